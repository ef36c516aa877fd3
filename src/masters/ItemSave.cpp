#include "masters/ItemSave.h"

#include "masters/ItemDependants.h"
#include "masters/ItemPostingGrid.h"
#include "platform/db/Locks.h"
#include "shared/general/mdlGeneral.h"

#include <QStringList>
#include <utility>

namespace masters {

namespace {

using Cols = std::vector<std::pair<QString, QVariant>>;

double R7(double v) { return mdlGeneral::Round(v, 7); }
int Flag(bool b) { return b ? 1 : 0; }

void AddBuildUp(Cols& c, const ratecalc::BuildUp& b, bool purchase, bool rateColumns)
{
    using namespace ratecalc;
    auto num = [&](const char* col, double v) { c.emplace_back(QString::fromLatin1(col), R7(v)); };
    auto mode = [&](const char* col, Row r) { c.emplace_back(QString::fromLatin1(col), ModeCode(b.rows[r].percent)); };
    if (purchase) {
        num("PGRate", b.gross);
        num("PLBExcise", b.rows[BasicExcise].rate);
        mode("PLBExcType", BasicExcise);
        num("Pdrate", b.rows[Discount].rate);
        mode("PDtype", Discount);
        num("Pexcise", b.rows[Excise].rate);
        mode("PEtype", Excise);
        if (rateColumns) {
            num("PcTax", b.rows[Cst].rate);
            mode("PCType", Cst);
            num("PsTax", b.rows[Sst].rate);
            mode("PSType", Sst);
        }
        num("PAdd", b.rows[Add].rate);
        num("PLess", b.rows[Less].rate);
        num("PDiff", b.diff);
        mode("PAddType", Add);
        mode("PLessType", Less);
    } else {
        num("SGRATE", b.gross);
        num("SDRATE", b.rows[Discount].rate);
        mode("SDtype", Discount);
        num("SEXCISE", b.rows[Excise].rate);
        mode("SEtype", Excise);
        num("SCTAX", b.rows[Cst].rate);
        mode("SCTYPE", Cst);
        num("SSTAX", b.rows[Sst].rate);
        mode("SSTYPE", Sst);
        mode("SAddType", Add);
        mode("SlessType", Less);
        num("sadd", b.rows[Add].rate);
        num("SLESS", b.rows[Less].rate);
        num("SDIFF", b.diff);
    }
}

// Later settings of a column replace earlier ones, as the record is laid down.
Cols Dedup(const Cols& in)
{
    Cols out;
    for (const auto& [k, v] : in) {
        bool found = false;
        for (auto& [k2, v2] : out)
            if (k2.compare(k, Qt::CaseInsensitive) == 0) {
                v2 = v;
                found = true;
            }
        if (!found)
            out.emplace_back(k, v);
    }
    return out;
}

void Write(db::Connection& conn, const QString& table, const QString& keyCol, int key, const Cols& cols, bool insert)
{
    QStringList names, marks;
    QVariantList values;
    for (const auto& [k, v] : cols) {
        names << k;
        marks << (insert ? QStringLiteral("?") : k + QStringLiteral(" = ?"));
        values << v;
    }
    if (insert) {
        conn.Execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(table, names.join(", "), marks.join(", ")),
                     values);
        return;
    }
    values << key;
    if (conn.Execute(QStringLiteral("UPDATE %1 SET %2 WHERE %3 = ?").arg(table, marks.join(", "), keyCol), values) < 1)
        throw db::DbError(QStringLiteral("The item is no longer there (%1 %2).").arg(keyCol).arg(key), QString());
}

} // namespace

void WriteItemRows(db::Connection& conn, const ItemSaveRequest& req, int sno, int isno)
{
    const ItemRecord& r = req.rec;
    const ItemOptions& o = req.opt;
    const bool insert = !req.editing;

    Cols items;
    if (insert)
        items.emplace_back(QStringLiteral("Item_ID"), sno);
    items.emplace_back(QStringLiteral("Item_Code"), r.code);
    items.emplace_back(QStringLiteral("Item_Name"), r.name);
    items.emplace_back(QStringLiteral("ENT_DATE"), req.loginDate);
    items.emplace_back(QStringLiteral("Item_Type"),
                       o.tradeType == 5 && !r.type.isEmpty() ? r.type : QStringLiteral("I"));
    items.emplace_back(QStringLiteral("Item_Description"), r.description);
    Write(conn, QStringLiteral("Items"), QStringLiteral("Item_ID"), sno, items, insert);

    Cols g;
    auto num = [&](const char* col, double v) { g.emplace_back(QString::fromLatin1(col), R7(v)); };
    auto val = [&](const char* col, const QVariant& v) { g.emplace_back(QString::fromLatin1(col), v); };
    if (insert) {
        val("IC_ID", isno);
        val("ITEM_ID", sno);
    }
    if (r.grpId > 0)
        val("GRP_ID", r.grpId);
    if (r.catId > 0)
        val("Cat_Id", r.catId);
    val("Sale_PACK", r.salePack.trimmed());
    val("Pur_PACK", r.purPack.trimmed());
    num("MRP", r.mrp);
    num("PTR", r.ptr);
    num("PRate", r.prate);
    num("Srate", r.srate);
    val("Itm_size", r.size);
    num("item_margin", r.margin);
    num("Ws_DisCount", r.wsDiscount);
    num("Rs_Discount", r.rsDiscount);
    num("Min_Stock", r.minStock);
    num("max_stock", r.maxStock);
    val("IssueConv", r.issueConv > 0 ? mdlGeneral::Round(r.issueConv, o.qtyDecimals) : 1.0);
    val("StockConv", Flag(r.stockInPurchasePack));
    val("ThirdConv", mdlGeneral::Round(r.thirdConv, o.qtyDecimals));
    if (o.calcPrate)
        AddBuildUp(g, r.purchase, true, o.taxType == 0);
    if (o.calcSrate)
        AddBuildUp(g, r.sale, false, true);
    val("Chrg_Set", r.chrgSet);
    val("Itm_Stat", r.active ? 0 : 1);
    val("ModelNo", r.modelNo);
    val("Itm_Srno", Flag(r.serialNos));
    num("Incentive", r.incentive);
    val("Trdtype", 0);
    if (o.batchStockOn)
        val("Batch_Updation", Flag(r.batchWise));
    num("PP_SaleRate", r.ppSaleRate);
    num("SP_PurRate", r.spPurRate);
    val("ReportPack", r.reportPack);
    num("due_days", r.dueDays);
    if (o.taxType != 0) {
        num("PsTax", r.gstRate);
        num("SSTAX", r.gstRate);
        val("Vip_Id", r.vipId);
        val("Vop_Id", r.vopId);
    }
    val("ENT_DATE", req.today);
    val("ENT_UID", req.userId);
    if (o.splRatesOn)
        for (int i = 0; i < 10; ++i)
            g.emplace_back(QStringLiteral("SplRate%1").arg(i + 1), R7(r.splRates[i]));
    num("Recd_Disc", r.recdDisc);
    if (o.measureOn)
        num("Measure", r.measure);
    if (o.transportOn)
        val("IsDieselItem", Flag(r.diesel));
    val("RateInc_Exclu_Type", r.rateIncType);
    num("RateInc_Exclu_Per", r.rateIncPer);
    num("SplDiscPer", r.splDiscPer);
    val("IsPackandFarwardItem", Flag(r.packForward));
    val("RackNo", r.rackNo);
    num("Disc2Per", r.disc2);
    num("IGST", r.gstRate);
    g.emplace_back(QStringLiteral("CGST"), r.gstRate / 2);
    g.emplace_back(QStringLiteral("SGST"), r.gstRate / 2);
    val("CGST_InputID", r.cgstInId);
    val("CGST_OutPutID", r.cgstOutId);
    val("SGST_InputID", r.sgstInId);
    val("SGST_OutPutID", r.sgstOutId);
    val("HSNCODE", r.hsnCode);
    num("GSTCess", r.cess);
    val("GSTCess_ActID", r.cessActId);
    num("GSTAddLCessRate", r.addlCess);
    val("GSTAddlCess_ActID", r.addlCessActId);
    val("UQC", r.uqc);
    Write(conn, QStringLiteral("Item_Grp"), QStringLiteral("IC_ID"), isno, Dedup(g), insert);

    if (req.bom)
        WriteItemBom(conn, isno, *req.bom);
    WriteTtypeAccounts(conn, isno, req.posting, req.today, req.userId);
    if (o.paramsOn && req.params)
        WriteItemParams(conn, isno, *req.params);
}

ItemSaveResult SaveItem(db::Connection& conn, const ItemSaveRequest& req)
{
    ItemSaveResult res;
    if (req.rec.grpId <= 0) {
        res.message = QStringLiteral("Select the Item Group of this Item.");
        return res;
    }
    try {
        db::Transaction tr(conn);
        int sno = req.sno, isno = req.isno;
        if (!req.editing) {
            db::LockForWrite(conn, QStringLiteral("Items"));
            sno = conn.Scalar(QStringLiteral("SELECT COALESCE(MAX(Item_ID), 0) + 1 FROM Items")).toInt();
            isno = conn.Scalar(QStringLiteral("SELECT COALESCE(MAX(IC_ID), 0) + 1 FROM Item_Grp")).toInt();
        }
        WriteItemRows(conn, req, sno, isno);
        tr.Commit();
        res.saved = true;
        res.sno = sno;
        res.isno = isno;
    } catch (const db::DbError& e) {
        res.message = e.Description();
    }
    return res;
}

double LeadingNumber(const QString& code)
{
    const QString t = code.trimmed();
    int i = 0;
    if (i < t.size() && (t[i] == QLatin1Char('+') || t[i] == QLatin1Char('-')))
        ++i;
    const int digitsFrom = i;
    while (i < t.size() && (t[i].isDigit() || t[i] == QLatin1Char('.')))
        ++i;
    if (i == digitsFrom)
        return 0;
    bool ok = false;
    const double v = t.left(i).toDouble(&ok);
    return ok ? v : 0;
}

QString NextItemCode(db::Connection& conn)
{
    qint64 a = 0, b = 0;
    try {
        a = conn.Scalar(QStringLiteral("SELECT COALESCE(MAX(IC_ID), 0) FROM Item_Grp")).toLongLong() + 1001;
    } catch (const db::DbError&) {
    }
    try {
        double best = 0;
        for (db::Recordset rs = conn.OpenRecordset(QStringLiteral("SELECT Item_Code FROM Items")); !rs.Eof();
             rs.MoveNext())
            best = std::max(best, LeadingNumber(rs.Field(0).toString()));
        b = qint64(best) + 1;
    } catch (const db::DbError&) {
    }
    return QString::number(a >= b ? a : b);
}

bool ItemNameExists(db::Connection& conn, const QString& name, int exceptItemId)
{
    if (name.isEmpty())
        return false;
    return conn.Scalar(QStringLiteral("SELECT COUNT(*) FROM Items WHERE Item_Name = ? AND Item_ID <> ?"),
                       {name, exceptItemId})
               .toInt() > 0;
}

bool ItemCodeExists(db::Connection& conn, const QString& code, int exceptItemId)
{
    if (code.isEmpty())
        return false;
    return conn.Scalar(QStringLiteral("SELECT COUNT(*) FROM Items WHERE Item_Code = ? AND Item_ID <> ?"),
                       {code, exceptItemId})
               .toInt() > 0;
}

} // namespace masters
