#pragma once
#include "platform/db/Connection.h"
#include <QDate>
#include <QHash>
#include <QString>
#include <memory>
#include <vector>

// What a stock document entry reads from the company options (Sysprm) and
// its document type (TTYPES), copied once when the document is opened.  The
// line, charge and total services work from this snapshot only, so a
// keystroke never reads the database.
namespace documents {

// One charge of the CHARGES master with its type.
struct ChargeDef {
    int id = 0;
    QString name;
    int typeId = 0;      // CHRG_TYPES.Chtp_Id
    QString typeName;    // CHRG_TYPES.Chtp_Name
    bool adds = true;    // CHRG_TYPES.Chtp_Op
    double rate = 0;
    int style = 0;       // 0 percentage, 1 per quantity, 3 per piece, else fixed
    int gross = 0;       // non-zero: on the lines' gross
    int accountId = 0;
    int postDaybook = 0;
    int surchargeOf = 0; // chrg_higher
    bool roundOff = false;
};

struct DocSettings {
    // ---- company options (Sysprm) ----
    bool visitDate = false;
    int showStock = 0, convFromZero = 0, showItemDet = 0;
    bool onlyCust = false, onlySupp = false;
    int lineChargeAccount = 0, salesmanChange = 0, billMode = 0;
    bool rBalInv = false;
    double saleRateMsg = 0;
    bool negBalance = false, negStock = false;
    int creditLimit = 0;
    bool valueEdit = false;
    int optFld1 = 0;
    int serialMode = 0;          // Opt_Fld3
    int qtyEquation = 0;         // Opt_Fld10
    int rateLocked = 0;          // Opt_fld11 (0 for administrators)
    int optFld16 = 0, optFld19 = 0, discStructures = 0; // Opt_fld16, Opt_fld19, Opt_Fld30
    bool itemCodeOrder = false, recentDiscounts = false; // Item_codeorder, Opt_Fld36
    int lockUserBackDate = 0, doNotPickUpImeiSales = 0;
    int calcTaxInclusive = 0;    // CalcTaxInclu_Sales: 0, 1 or 2
    int taxType = 0;             // Opt_Fld2
    int businessType = 0;        // Opt_Fld8
    int freeAsFlag = 0;          // Opt_Fld6
    bool multiDiscounts = false; // EnableMultiDisc_Sales
    bool lineChargesPostOff = false; // LineWiseChrgsActPost_Off
    int thirdConversion = 0;     // opt_fld24
    int pcsTimesRate = 0;        // opt_fld42
    int amountEquation = 0;      // AmtColumnEquationType
    bool mrpMinusRateDiscount = false; // SetDiscAmt_MRP_Minus_SRate
    bool serialToEdit = false;   // SrNoTo_Edit
    bool batchStockOn = false;   // opt_Fld17
    bool modelNoColumn = false;  // Opt_Fld7 = 1
    // The entry window's own option reads (each a byte; a failed read is 0).
    int autoPriceHistory = 0;    // Auto_PriceHis
    int itemSearchByCode = 0;    // ItemSearch_NameOrCode
    int itemDueDays = 0;         // ItemDueDays
    int pcsXIssConv = 0;         // PcsXIssConv
    int actNameInOrders = 0;     // ActnameEntry_In_Orders
    int showStockSpWise = 0;     // ShowStk_SPWise_StkLabel
    int showAvgRateSpWise = 0;   // ShowAvgRate_SPWise_AvgRateLabel
    int avgRateAsRate = 0;       // SetAvgRate_AsRate
    bool zeroAcc = false;        // ZeroAcc: new documents start in view mode "3"
    // Formats.
    int qtyDecimals = 0;         // opt_fld12
    int rateDecimals = 2;
    int pcsDecimals = 2;
    bool indianGrouping = true;  // CurrencyFormat

    // ---- document type (TTYPES) ----
    int ttId = 0;
    QString vouchType, ttype;
    int seriesType = 0;
    QString series, ztSeries;
    int zSeriesType = 0;
    int firstOr = 0;             // 1 CGST+SGST, 0 IGST, 2 no line GST
    int trMode = 0, dbSave = 0;
    bool inward = false;
    int itemSetNo = 0, vouSetNo = 0, defDays = 0;
    bool wholesale = false;
    int salesType = 0, pack = 0;
    QString tGroups;
    int spId = 1;
    int roundedOffType = 0;
    double roundedOffTo = 0;
    int serviceType = 0, vatRateChange = 0, rateType = 0, itemChargesType = 0;
    int smsTemplateId = 0, srateBoxMarginEntry = 0, vehChargeSetId = 0;

    // ---- derived ----
    bool gstOn = false;          // the company's GST switch when opened
    bool addCharges = false;     // Sales, Purchase and their returns
    bool lineTax = false;        // taxes are worked line by line
    QDate minDate, maxDate;
    int CreditDays() const { return defDays; }  // Def_Days, as credit days
    int DescMode() const { return defDays; }    // Def_Days, as the item description mode

    // ---- charge masters ----
    QHash<int, ChargeDef> charges;            // by Chrg_Id
    QHash<int, std::vector<int>> chargeSets;  // set_no -> charge ids in Grd_Indx order
    QHash<int, QString> chargeTypeNames;      // Chtp_Id -> Chtp_Name

    const ChargeDef* Charge(int id) const;
    bool IsSales() const { return vouchType.compare(QLatin1String("Sales"), Qt::CaseInsensitive) == 0; }
    // "VAT ON ..." charge types tax the lines at the charge's rate.
    bool IsVatOnType(int chargeTypeId) const;
};

// Who works and when: the session values a document needs.
struct DocUser {
    int userId = 1;
    QString userType;            // "ADMIN" for administrators
    QDate loginDate, entryDateFrom, fyStart, fyEnd;
};

// What every document service takes instead of globals.
struct DocContext {
    db::Connection* conn = nullptr;
    std::shared_ptr<const DocSettings> settings;
    DocUser user;
};

// Formats and switches kept by the session (read at login and company
// opening); the loader copies them so that the services need no globals.
struct SessionFormats {
    int rateDecimals = 2;
    int pcsDecimals = 2;
    bool gstOn = false;
};

// Reads the company options, the type's settings and the charge masters.
// Throws db::DbError; a missing type row gives a clear error.
std::shared_ptr<DocSettings> LoadDocSettings(db::Connection& c, int ttId, const DocUser& user,
                                             const SessionFormats& formats);

} // namespace documents
