#include "documents/DocSettings.h"
#include "platform/db/DbError.h"
#include "shared/general/mdlGeneral.h"

namespace documents {

const ChargeDef* DocSettings::Charge(int id) const
{
    auto it = charges.constFind(id);
    return it == charges.constEnd() ? nullptr : &it.value();
}

bool DocSettings::IsVatOnType(int chargeTypeId) const
{
    return chargeTypeNames.value(chargeTypeId).left(6).toUpper() == QLatin1String("VAT ON");
}

namespace {

// One row read by column name; a column the database lacks reads as Null.
struct RowReader {
    const db::Recordset& rs;
    QVariant Get(const char* name) const
    {
        const int i = rs.FieldIndex(QString::fromLatin1(name));
        return i < 0 ? QVariant() : rs.Field(i);
    }
    double Num(const char* name) const { return mdlGeneral::NullToNum(Get(name)); }
    int Int(const char* name) const { return static_cast<int>(Num(name)); }
    bool Flag(const char* name) const { return Num(name) != 0; }
    QString Text(const char* name) const { return mdlGeneral::NullToStr(Get(name)); }
};

bool OneOf(const QString& v, std::initializer_list<const char*> names)
{
    for (const char* n : names)
        if (v.compare(QLatin1String(n), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

void ReadOptions(db::Connection& c, DocSettings& s, const DocUser& user)
{
    db::Recordset rs = c.OpenRecordset(QStringLiteral("SELECT * FROM Sysprm"));
    if (rs.Eof())
        return; // a company without its option row works with the defaults
    const RowReader r{rs};
    s.visitDate = r.Flag("Visit_Date");
    s.showStock = r.Int("Show_Stock");
    s.convFromZero = r.Int("ConvFromZero");
    s.showItemDet = r.Int("Show_ItemDet");
    s.onlyCust = r.Flag("only_cust");
    s.onlySupp = r.Flag("only_supp");
    s.lineChargeAccount = r.Int("linechrgAccount");
    s.salesmanChange = r.Int("SalesMan_Change");
    s.rBalInv = r.Flag("RBalInv");
    s.billMode = r.Int("BillMode");
    s.saleRateMsg = r.Num("SaleRateMsg");
    s.negBalance = r.Flag("neg_Balance");
    s.negStock = r.Flag("Neg_stock");
    s.creditLimit = r.Int("Credit_limit");
    s.valueEdit = r.Flag("Value_Edit");
    s.optFld1 = r.Int("Opt_Fld1");
    s.serialMode = r.Int("Opt_Fld3");
    s.qtyEquation = r.Int("Opt_Fld10");
    const bool admin = user.userType.compare(QLatin1String("ADMIN"), Qt::CaseInsensitive) == 0 || user.userId == 1;
    s.rateLocked = admin ? 0 : r.Int("Opt_fld11");
    s.optFld16 = r.Int("Opt_fld16");
    s.optFld19 = r.Int("Opt_fld19");
    s.discStructures = r.Int("Opt_Fld30");
    s.itemCodeOrder = r.Flag("Item_codeorder");
    s.recentDiscounts = r.Flag("Opt_Fld36");
    s.lockUserBackDate = r.Int("Lock_User_BackDate");
    s.doNotPickUpImeiSales = r.Int("DonotPickUp_IMIE_Sales");
    s.calcTaxInclusive = r.Int("CalcTaxInclu_Sales");
    s.taxType = r.Int("Opt_Fld2");
    s.businessType = r.Int("Opt_Fld8");
    s.freeAsFlag = r.Int("Opt_Fld6");
    s.multiDiscounts = r.Flag("EnableMultiDisc_Sales");
    s.lineChargesPostOff = r.Flag("LineWiseChrgsActPost_Off");
    s.thirdConversion = r.Int("opt_fld24");
    s.pcsTimesRate = r.Int("opt_fld42");
    s.amountEquation = r.Int("AmtColumnEquationType");
    s.mrpMinusRateDiscount = r.Flag("SetDiscAmt_MRP_Minus_SRate");
    s.serialToEdit = r.Flag("SrNoTo_Edit");
    s.batchStockOn = r.Flag("opt_Fld17");
    s.modelNoColumn = r.Int("Opt_Fld7") == 1;
    s.qtyDecimals = r.Int("opt_fld12");
    s.autoPriceHistory = r.Int("Auto_PriceHis") & 0xFF;
    s.itemSearchByCode = r.Int("ItemSearch_NameOrCode") & 0xFF;
    s.itemDueDays = r.Int("ItemDueDays") & 0xFF;
    s.pcsXIssConv = r.Int("PcsXIssConv") & 0xFF;
    s.actNameInOrders = r.Int("ActnameEntry_In_Orders") & 0xFF;
    s.showStockSpWise = r.Int("ShowStk_SPWise_StkLabel") & 0xFF;
    s.showAvgRateSpWise = r.Int("ShowAvgRate_SPWise_AvgRateLabel") & 0xFF;
    s.avgRateAsRate = r.Int("SetAvgRate_AsRate") & 0xFF;
    s.zeroAcc = r.Flag("ZeroAcc");
    s.indianGrouping = r.Get("CurrencyFormat").isNull() ? true : r.Flag("CurrencyFormat");
}

void ReadType(db::Connection& c, DocSettings& s, int ttId)
{
    db::Recordset rs = c.OpenRecordset(QStringLiteral("SELECT * FROM TTYPES WHERE TT_ID = ?"), {ttId});
    if (rs.Eof())
        throw db::DbError(QStringLiteral("Document type %1 is not in the document types.").arg(ttId), QString());
    const RowReader r{rs};
    s.ttId = ttId;
    s.vouchType = r.Text("VouchType");
    s.ttype = r.Text("TType");
    s.seriesType = r.Int("SeriesType");
    s.series = r.Text("Series");
    s.ztSeries = r.Text("ZtSeries");
    s.zSeriesType = r.Int("ZSeriesType");
    s.firstOr = r.Int("FirstOr");
    s.trMode = r.Int("trmode");
    s.dbSave = r.Int("DBSave");
    s.inward = r.Flag("InWard") && r.Int("InWard") > 0;
    s.itemSetNo = r.Int("itmsetno");
    s.vouSetNo = r.Int("vousetno");
    s.defDays = r.Int("Def_Days");
    s.wholesale = r.Text("Wrtype").compare(QLatin1String("W"), Qt::CaseInsensitive) == 0;
    s.salesType = r.Int("salestype");
    s.pack = r.Int("Pack");
    s.tGroups = r.Text("TGroups");
    s.spId = r.Int("Sp_Id") == 0 ? 1 : r.Int("Sp_Id");
    s.roundedOffType = r.Int("RoundedOffType");
    s.roundedOffTo = r.Num("RoundedOffTo");
    s.serviceType = r.Int("Service_Type");
    s.vatRateChange = r.Int("Vat_Rate_Change");
    s.rateType = r.Int("Rate_Type");
    s.itemChargesType = r.Int("item_charges_type");
    s.smsTemplateId = r.Int("Tt_SMSTMPID");
    s.srateBoxMarginEntry = r.Int("Tt_SrateBox_PRate_MarginEntry");
    s.vehChargeSetId = r.Int("Veh_ChrgsetID");
}

void ReadCharges(db::Connection& c, DocSettings& s)
{
    db::Recordset t = c.OpenRecordset(QStringLiteral("SELECT Chtp_Id, Chtp_Name FROM CHRG_TYPES"));
    for (; !t.Eof(); t.MoveNext())
        s.chargeTypeNames.insert(t.GetInt(QStringLiteral("Chtp_Id")), t.GetString(QStringLiteral("Chtp_Name")));

    db::Recordset rs = c.OpenRecordset(QStringLiteral(
        "SELECT c.Chrg_Id, c.Chrg_Name, c.Chrg_Type, c.Chrg_Rate, c.Chrg_Style, c.Chrg_Gross, c.Act_Id, "
        "c.PostDaybook, c.chrg_higher, c.Chrg_roundoff, t.Chtp_Op, t.Chtp_Name "
        "FROM Charges c LEFT JOIN CHRG_TYPES t ON t.Chtp_Id = c.Chrg_Type"));
    for (; !rs.Eof(); rs.MoveNext()) {
        const RowReader r{rs};
        ChargeDef d;
        d.id = r.Int("Chrg_Id");
        d.name = r.Text("Chrg_Name");
        d.typeId = r.Int("Chrg_Type");
        d.typeName = r.Text("Chtp_Name");
        d.adds = r.Flag("Chtp_Op");
        d.rate = r.Num("Chrg_Rate");
        d.style = r.Int("Chrg_Style");
        d.gross = r.Int("Chrg_Gross");
        d.accountId = r.Int("Act_Id");
        d.postDaybook = r.Int("PostDaybook");
        d.surchargeOf = r.Int("chrg_higher");
        d.roundOff = r.Flag("Chrg_roundoff");
        s.charges.insert(d.id, d);
    }

    db::Recordset sets = c.OpenRecordset(QStringLiteral("SELECT Set_No, chrg_Id FROM ChrgSets ORDER BY Set_No, Grd_Indx"));
    for (; !sets.Eof(); sets.MoveNext())
        s.chargeSets[sets.GetInt(QStringLiteral("Set_No"))].push_back(sets.GetInt(QStringLiteral("chrg_Id")));
}

} // namespace

std::shared_ptr<DocSettings> LoadDocSettings(db::Connection& c, int ttId, const DocUser& user,
                                             const SessionFormats& formats)
{
    auto s = std::make_shared<DocSettings>();
    s->rateDecimals = formats.rateDecimals <= 0 ? 2 : formats.rateDecimals;
    s->pcsDecimals = formats.pcsDecimals;
    s->gstOn = formats.gstOn;
    ReadOptions(c, *s, user);
    ReadType(c, *s, ttId);
    ReadCharges(c, *s);

    if (s->serviceType == 1)
        s->valueEdit = true;
    s->addCharges = OneOf(s->vouchType, {"Sales", "Purchase", "Sales Return", "Purchase Return"});
    s->lineTax = s->addCharges && s->taxType != 0 && (s->gstOn ? s->firstOr != 2 : s->firstOr == 1);
    if (s->vouchType.compare(QLatin1String("OpStock"), Qt::CaseInsensitive) == 0) {
        s->maxDate = user.fyStart.addDays(-1);
        s->minDate = s->maxDate.addYears(-10);
    } else {
        s->maxDate = user.loginDate;
        s->minDate = (user.userId > 1 && s->lockUserBackDate != 0) ? user.loginDate : user.entryDateFrom;
    }
    return s;
}

} // namespace documents
