#include "masters/ItemLoad.h"

#include "masters/ItemBom.h"

#include "masters/ItemDependants.h"
#include "shared/general/mdlGeneral.h"

namespace masters {

namespace {

double Num(const db::Recordset& rs, const char* col) { return mdlGeneral::NullToNum(rs.Field(QString::fromLatin1(col))); }
int Int(const db::Recordset& rs, const char* col) { return int(Num(rs, col)); }
QString Str(const db::Recordset& rs, const char* col) { return mdlGeneral::NullToStr(rs.Field(QString::fromLatin1(col))); }
bool Percent(const db::Recordset& rs, const char* col) { return ratecalc::PercentFromCode(Str(rs, col), true); }

} // namespace

ItemLoadResult LoadItem(db::Connection& conn, int icId)
{
    ItemLoadResult res;
    ItemRecord& r = res.rec;
    db::Recordset g = conn.OpenRecordset(QStringLiteral("SELECT * FROM Item_Grp WHERE IC_ID = ?"), {icId});
    if (g.Eof())
        return res;
    res.found = true;
    res.sno = Int(g, "ITEM_ID");
    {
        db::Recordset n = conn.OpenRecordset(QStringLiteral("SELECT * FROM Items WHERE Item_ID = ?"), {res.sno});
        if (!n.Eof()) {
            r.name = Str(n, "Item_Name");
            r.code = Str(n, "Item_Code");
            r.description = Str(n, "Item_Description");
            r.type = Str(n, "Item_Type");
        }
    }
    r.grpId = Int(g, "GRP_ID");
    r.catId = Int(g, "Cat_Id");
    r.size = Str(g, "Itm_size");
    r.salePack = Str(g, "Sale_PACK");
    r.purPack = Str(g, "Pur_PACK");
    r.mrp = Num(g, "MRP");
    r.ptr = Num(g, "PTR");
    r.prate = Num(g, "PRate");
    r.srate = Num(g, "Srate");
    r.margin = Num(g, "item_margin");
    r.minStock = Num(g, "Min_Stock");
    r.maxStock = Num(g, "max_stock");
    r.stockInPurchasePack = Int(g, "StockConv") == 1;
    r.issueConv = Num(g, "IssueConv");
    r.thirdConv = mdlGeneral::Round(Num(g, "ThirdConv"), 3);
    r.wsDiscount = Num(g, "Ws_DisCount");
    r.rsDiscount = Num(g, "Rs_Discount");
    r.chrgSet = Int(g, "Chrg_Set");
    using namespace ratecalc;
    r.purchase.gross = Num(g, "PGRate");
    r.purchase.rows[BasicExcise] = {Num(g, "PLBExcise"), Percent(g, "PLBExcType")};
    r.purchase.rows[Discount] = {Num(g, "Pdrate"), Percent(g, "PDtype")};
    r.purchase.rows[Excise] = {Num(g, "Pexcise"), Percent(g, "PEtype")};
    r.purchase.rows[Cst] = {Num(g, "PcTax"), Percent(g, "PCType")};
    r.purchase.rows[Sst] = {Num(g, "PsTax"), Percent(g, "PSType")};
    r.purchase.rows[Add] = {Num(g, "PAdd"), Percent(g, "PAddType")};
    r.purchase.rows[Less] = {Num(g, "PLess"), Percent(g, "PLessType")};
    r.purchase.diff = Num(g, "PDiff");
    r.sale.gross = Num(g, "SGRATE");
    r.sale.rows[Discount] = {Num(g, "SDRATE"), Percent(g, "SDtype")};
    r.sale.rows[Excise] = {Num(g, "SEXCISE"), Percent(g, "SEtype")};
    r.sale.rows[Cst] = {Num(g, "SCTAX"), Percent(g, "SCTYPE")};
    r.sale.rows[Sst] = {Num(g, "SSTAX"), Percent(g, "SSTYPE")};
    r.sale.rows[Add] = {Num(g, "sadd"), Percent(g, "SAddType")};
    r.sale.rows[Less] = {Num(g, "SLESS"), Percent(g, "SlessType")};
    r.sale.diff = Num(g, "SDIFF");
    r.active = Int(g, "Itm_Stat") == 0;
    r.serialNos = Int(g, "Itm_Srno") == 1;
    r.modelNo = Str(g, "ModelNo");
    r.incentive = Num(g, "Incentive");
    r.batchWise = Int(g, "Batch_Updation") == 1;
    r.ppSaleRate = Num(g, "PP_SaleRate");
    r.spPurRate = Num(g, "SP_PurRate");
    r.reportPack = Str(g, "ReportPack");
    r.dueDays = Num(g, "due_days");
    for (int i = 0; i < 10; ++i)
        r.splRates[i] = mdlGeneral::NullToNum(g.Field(QStringLiteral("SplRate%1").arg(i + 1)));
    r.recdDisc = Num(g, "Recd_Disc");
    r.measure = Num(g, "Measure");
    r.diesel = Int(g, "IsDieselItem") == 1;
    r.gstRate = Num(g, "PsTax");
    r.vipId = Int(g, "Vip_Id");
    r.vopId = Int(g, "Vop_Id");
    r.cgstInId = Int(g, "CGST_InputID");
    r.cgstOutId = Int(g, "CGST_OutPutID");
    r.sgstInId = Int(g, "SGST_InputID");
    r.sgstOutId = Int(g, "SGST_OutPutID");
    r.cessActId = Int(g, "GSTCess_ActID");
    r.addlCessActId = Int(g, "GSTAddlCess_ActID");
    r.rateIncType = Int(g, "RateInc_Exclu_Type") == 1 ? 1 : 0;
    r.rateIncPer = Num(g, "RateInc_Exclu_Per");
    r.splDiscPer = Num(g, "SplDiscPer");
    r.packForward = Int(g, "IsPackandFarwardItem") == 1;
    r.rackNo = Str(g, "RackNo");
    r.disc2 = Num(g, "Disc2Per");
    r.hsnCode = Str(g, "HSNCODE").trimmed();
    r.cess = Num(g, "GSTCess");
    r.addlCess = Num(g, "GSTAddLCessRate");
    r.uqc = Str(g, "UQC").trimmed();
    if (r.uqc.isEmpty())
        r.uqc = QStringLiteral("NOS-Numbers");
    res.hasReceipts = conn.Scalar(QStringLiteral("SELECT COUNT(*) FROM Stock_Recd WHERE Ic_Id = ?"), {icId}).toInt() > 0;
    res.params = LoadItemParams(conn, icId);
    res.bom = LoadBillLines(conn, icId);
    return res;
}

QString AccountName(db::Connection& conn, int actId)
{
    if (actId <= 0)
        return {};
    return mdlGeneral::NullToStr(conn.Scalar(QStringLiteral("SELECT Act_Name FROM Accmst WHERE Act_Id = ?"), {actId}));
}

std::vector<ListEntry> FillItemTypes(db::Connection& conn)
{
    std::vector<ListEntry> out;
    for (db::Recordset rs = conn.OpenRecordset(
             QStringLiteral("SELECT Sale_Text, Sale_Type FROM SALE_TYPES WHERE Sale_Type > 200 AND Sale_Type <= 250"));
         !rs.Eof(); rs.MoveNext())
        out.push_back({mdlGeneral::NullToStr(rs.Field(0)), rs.Field(1).toInt()});
    out.push_back({QStringLiteral("I"), 0});
    return out;
}

std::vector<ListEntry> ItemGroupsOfKind(db::Connection& conn, const QString& behave)
{
    std::vector<ListEntry> out;
    for (db::Recordset rs = conn.OpenRecordset(
             QStringLiteral("SELECT Grp_Id, Grp_Name FROM Groups WHERE Grp_Behave = ? ORDER BY Grp_Name"), {behave});
         !rs.Eof(); rs.MoveNext())
        out.push_back({mdlGeneral::NullToStr(rs.Field(1)), rs.Field(0).toInt()});
    return out;
}

QStringList HsnCodes(db::Connection& conn)
{
    QStringList out;
    for (db::Recordset rs = conn.OpenRecordset(QStringLiteral(
             "SELECT DISTINCT TRIM(HSNCODE) FROM Item_Grp WHERE HSNCODE IS NOT NULL ORDER BY 1"));
         !rs.Eof(); rs.MoveNext())
        out << rs.Field(0).toString();
    out.removeAll(QString());
    out.removeDuplicates();
    return out;
}

const QStringList& UqcCodes()
{
    static const QStringList codes = {
        "BAG-BAG",       "BGS-BAGS",     "BKL-BUCKLES",      "BOU-BOU",      "BOX-BOX",
        "BTL-BOTTLES",   "BUN-BUNCHES",  "CBM-CUBIC METER",  "CCM-CUBIC CENTIMETER",
        "CIN-CUBIC INCHES", "CMS-CENTIMETER", "CQM-CUBIC METERS", "CTN-CARTON", "DOZ-DOZEN",
        "DRM-DRUM",      "FTS-FEET",     "GGR-GREAT GROSS",  "GMS-GRAMS",    "GRS-GROSS",
        "GYD-GROSS YARDS", "HKS-HANKS",  "INC-INCHES",       "KGS-Kilograms", "KLR-KILOLITER",
        "KME-KILOMETERS", "LBS-POUNDS",  "LOT-LOTS",         "LTR-LITERS",   "MGS-MILLI GRAMS",
        "MTR-METER",     "MTS-METRIC TON", "NOS-Numbers",    "ODD-ODDS",     "PAC-PACKS",
        "PCS-Pieces",    "PRS-PAIRS",    "QTL-QUINTAL",      "ROL-ROLLS",    "SDM-DECAMETER SQUARE",
        "SET-SETS",      "SHT-SHEETS",   "SQF-SQUARE FEET",  "SQI-SQUARE INCHES", "SQM-SQUARE METER",
        "SQY-SQUARE YARDS", "TBS-TABLETS", "THD-THOUSANDS",  "TOL-TOLA",     "TON-GREAT BRITAIN TON",
        "TUB-TUBES",     "UGS-US GALLONS", "UNT-UNITS",      "VLS-Vials",    "YDS-YARDS"};
    return codes;
}

ItemDefaults LoadItemDefaults(db::Connection& conn, int editIcId)
{
    ItemDefaults d;
    d.lastIcId = conn.Scalar(QStringLiteral("SELECT COALESCE(MAX(IC_ID), 0) FROM Item_Grp")).toInt();
    {
        db::Recordset rs = conn.OpenRecordset(QStringLiteral("SELECT Pur_PACK, Sale_PACK, UQC FROM Item_Grp WHERE IC_ID = ?"),
                                              {d.lastIcId});
        if (!rs.Eof()) {
            d.purPack = mdlGeneral::NullToStr(rs.Field(0));
            d.salePack = mdlGeneral::NullToStr(rs.Field(1));
            const QString u = mdlGeneral::NullToStr(rs.Field(2));
            if (!u.trimmed().isEmpty())
                d.uqc = u;
        }
    }
    const QString cols = QStringLiteral("SELECT Vip_Id, Vop_Id, PsTax, CGST_InputID, CGST_OutPutID, SGST_InputID, "
                                        "SGST_OutPutID FROM Item_Grp WHERE ");
    db::Recordset rs =
        editIcId > 0
            ? conn.OpenRecordset(cols + QStringLiteral("IC_ID = ?"), {editIcId})
            : conn.OpenRecordset(cols + QStringLiteral("ITEM_ID = (SELECT MAX(ITEM_ID) FROM Item_Grp WHERE PsTax > 0)"));
    for (; !rs.Eof(); rs.MoveNext()) {
        d.taxSource = true;
        auto id = [&](int i) { return int(mdlGeneral::NullToNum(rs.Field(i))); };
        d.vipId = id(0);
        d.vopId = id(1);
        d.gstRate = mdlGeneral::NullToNum(rs.Field(2));
        d.cgstInId = id(3);
        d.cgstOutId = id(4);
        d.sgstInId = id(5);
        d.sgstOutId = id(6);
    }
    return d;
}

} // namespace masters
