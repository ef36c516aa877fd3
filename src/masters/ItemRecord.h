#pragma once
#include "masters/RateBuildUp.h"

#include <QDate>
#include <QString>
#include <array>
#include <optional>
#include <vector>

// One stock item as the item master holds it: its Items row (name level) and
// its Item_Grp row (packs, rates, taxes, ledgers, flags), with the item's
// posting accounts per document type, its parameters and its bill of
// material.  Plain values; the window and the writers read and fill them.
namespace masters {

struct ItemRecord {
    // Items
    QString code;
    QString name;
    QString type = QStringLiteral("I"); // the item-type list's text (trade type 5)
    QString description;
    // Item_Grp
    int grpId = 0;                      // 0: no group chosen
    int catId = 0;                      // 0: no company or brand
    QString salePack, purPack;
    double mrp = 0, ptr = 0, prate = 0, srate = 0;
    QString size;
    double margin = 0, wsDiscount = 0, rsDiscount = 0;
    double minStock = 0, maxStock = 0;
    double issueConv = 1;               // sale packs in one purchase pack
    bool stockInPurchasePack = true;    // stockconv 1; false: sale pack (0)
    double thirdConv = 0;
    ratecalc::BuildUp purchase;         // the net purchase rate build-up
    ratecalc::BuildUp sale;             // the net sale rate build-up
    int chrgSet = 0;
    bool active = true;                 // Itm_Stat 0
    QString modelNo;
    bool serialNos = false;
    double incentive = 0;
    bool batchWise = false;
    double ppSaleRate = 0, spPurRate = 0;
    QString reportPack;
    double dueDays = 0;
    double gstRate = 0;                 // the rate box: PsTax/SSTAX, IGST, half each CGST and SGST
    int vipId = 0, vopId = 0;           // input and output ledgers (IGST under GST)
    std::array<double, 10> splRates{};
    double recdDisc = 0, measure = 0;
    bool diesel = false;
    int rateIncType = 0;                // 0 "Add", 1 "Less"
    double rateIncPer = 0, splDiscPer = 0;
    bool packForward = false;
    QString rackNo;
    double disc2 = 0;
    int cgstInId = 0, cgstOutId = 0, sgstInId = 0, sgstOutId = 0;
    QString hsnCode;
    double cess = 0;
    int cessActId = 0;
    double addlCess = 0;
    int addlCessActId = 0;
    QString uqc = QStringLiteral("NOS-Numbers");
};

// The company options the record's writer and loader follow.
struct ItemOptions {
    int tradeType = 0;
    int taxType = 0;
    bool gstOn = false;
    bool batchStockOn = false;
    bool splRatesOn = false;
    bool measureOn = false;
    bool transportOn = false;
    bool paramsOn = false;
    int bomOn = 0;
    int qtyDecimals = 2;
    bool calcPrate = false;             // Sysprm.Calc_Prate
    bool calcSrate = false;             // Sysprm.Calc_Srate
};

// One row of the posting grid: a heading of a kind (ttId -1) or a document
// type with its posting account and charge set.
struct PostingRow {
    int ttId = -1;
    QString kind;                       // VouchType
    QString typeName;                   // TTYPES.TType
    int firstOr = 0;
    int actId = 0;
    QString actName;
    int setNo = 0;
    QString setName;
    bool Heading() const { return ttId < 0; }
};

// One parameter attached to an item, with its default for the item.
struct ItemParamRow {
    int pmId = 0;
    QString def;
};

// One component of a bill of material.
struct BomLine {
    int icId = 0;                       // the component; 0: an empty row, not written
    double qty = 0;
};

} // namespace masters
