#include "printing/documentQueries.h"

#include "platform/db/Connection.h"
#include "printing/Module1.h"

#include <QLocale>

#include <type_traits>
#include <utility>

namespace {

using Cols = std::vector<std::pair<QString, QString>>; // alias, expression

// The kind's line table and its columns; stock kinds are sales and
// purchases, the others keep fewer columns.
struct LineTable {
    QString table, rate, id;
    bool sale = false, purchase = false, challan = false, van = false, order = false;
};

LineTable TableOf(int kind)
{
    switch (kind) {
    case kDocSale: return {QStringLiteral("Stock_Delv"), QStringLiteral("SRate"), QStringLiteral("Delv_Id"), true};
    case kDocPurchase:
    case kDocSalesReturn:
        return {QStringLiteral("Stock_Recd"), QStringLiteral("IRate"), QStringLiteral("Recd_Id"), false, true};
    case kDocChallanRecd:
        return {QStringLiteral("Dc_Recd"), QStringLiteral("Rate"), QStringLiteral("DcRecd_Id"), false, false, true};
    case kDocVanRecd:
        return {QStringLiteral("Van_Recd"), QStringLiteral("IRate"), QStringLiteral("VanRecd_Id"), false, false, false,
                true};
    case kDocVanDelv:
        return {QStringLiteral("Van_Delv"), QStringLiteral("SRate"), QStringLiteral("VanDelv_Id"), false, false, false,
                true};
    case kDocSaleOrder:
        return {QStringLiteral("Ord_Delv"), QStringLiteral("SRate"), QStringLiteral("OrdDelv_Id"), false, false, false,
                false, true};
    case kDocPurchaseOrder:
        return {QStringLiteral("Ord_Recd"), QStringLiteral("IRate"), QStringLiteral("OrdRecd_Id"), false, false, false,
                false, true};
    default: return {};
    }
}

// The alias of a LineKey column: k4 for key -4.
QString Key(int key) { return QStringLiteral("k%1").arg(-key); }

QString N(const QString& e) { return QStringLiteral("COALESCE(%1, 0)").arg(e); }

// The lines query of a kind: every column named by its code (c201) or its
// line key (k4); the codes that follow from the others (values after
// discount, taxable value, net rate ...) are worked out by
// CompleteLineCodes once the row is read.
QString LinesSql(const LineTable& t)
{
    const bool stock = t.sale || t.purchase;
    const QString r = QStringLiteral("d.") + t.rate;
    const QString qty = QStringLiteral("d.Bill_Qty"), fre = QStringLiteral("d.Bill_Free");
    const QString zero = QStringLiteral("0"), empty = QStringLiteral("''");

    Cols c{{QStringLiteral("doc_id"), QStringLiteral("d.Doc_Id")},
           {Key(LineKey::IcId), QStringLiteral("d.Ic_Id")},
           {Key(LineKey::DelvId), QStringLiteral("d.") + t.id},
           {Key(LineKey::BillQty), qty},
           {Key(LineKey::ThirdConv), QStringLiteral("g.ThirdConv")},
           {Key(LineKey::TrdType), stock ? QStringLiteral("d.Trdtype") : zero},
           {QStringLiteral("c201"), QStringLiteral("gr.Grp_Short")},
           {QStringLiteral("c202"), QStringLiteral("i.Item_Code")},
           {QStringLiteral("c203"), QStringLiteral("i.Item_Name")},
           {QStringLiteral("c204"), t.challan ? QStringLiteral("g.Sale_PACK")
                                              : QStringLiteral("CASE WHEN COALESCE(d.StockConv, 0) = 0 THEN "
                                                               "g.Sale_PACK ELSE g.Pur_PACK END")},
           {QStringLiteral("c208"), t.sale ? QStringLiteral("CASE WHEN g.Batch_Updation = 1 THEN d.MRP ELSE g.MRP END")
                                           : QStringLiteral("g.MRP")},
           {QStringLiteral("c209"), t.sale ? QStringLiteral("CASE WHEN COALESCE(d.PackandFarwardItem, 0) > 0 THEN 0 "
                                                            "ELSE d.Bill_Qty END")
                                           : qty},
           {QStringLiteral("c210"), fre},
           {QStringLiteral("c211"), r},
           {QStringLiteral("c212"), (stock || t.challan) ? QStringLiteral("d.Bl_value")
                                                         : N(qty) + QStringLiteral(" * ") + N(r)},
           {QStringLiteral("c213"), t.van ? zero : QStringLiteral("d.Discount")},
           {QStringLiteral("c220"), t.sale ? QStringLiteral("d.CDis") : zero},
           {QStringLiteral("c223"), t.order ? zero : QStringLiteral("d.Oth_Col2")},
           {QStringLiteral("c224"), t.order ? zero : QStringLiteral("d.Oth_Col3")},
           {QStringLiteral("c231"), t.order ? empty : QStringLiteral("st.Sale_Text")},
           {QStringLiteral("c233"), QStringLiteral("d.Lnno")},
           {QStringLiteral("c237"), QStringLiteral("g.PTR")},
           {QStringLiteral("c250"), QStringLiteral("i.Item_Description")},
           {QStringLiteral("c422"), QStringLiteral("gr.GRP_NAME")},
           {QStringLiteral("c470"), stock ? QStringLiteral("d.VAT_Rate") : zero},
           {QStringLiteral("c471"), stock ? QStringLiteral("d.VAT_Amt") : zero},
           {QStringLiteral("c617"), stock ? QStringLiteral("d.CGST_Tax") : zero},
           {QStringLiteral("c618"), stock ? QStringLiteral("d.CGST_TaxAmt") : zero},
           {QStringLiteral("c619"), stock ? QStringLiteral("d.SGST_Tax") : zero},
           {QStringLiteral("c620"), stock ? QStringLiteral("d.SGST_TaxAmt") : zero},
           {QStringLiteral("c621"), stock ? QStringLiteral("g.HSNCODE") : empty}};
    for (int code : {205, 206, 207, 230})
        c.push_back({QStringLiteral("c%1").arg(code), empty});
    for (int code : {216, 217, 219, 221, 222, 225, 226, 227, 228, 229})
        c.push_back({QStringLiteral("c%1").arg(code), zero});
    const auto add = [&c](auto alias, const QString& e) {
        if constexpr (std::is_enum_v<decltype(alias)>)
            c.push_back({Key(alias), e});
        else
            c.push_back({QString::fromLatin1(alias), e});
    };
    if (stock || t.challan)
        add("c214", QStringLiteral("d.Dis_value"));
    if (t.sale) {
        add("c243", QStringLiteral("d.Trdtype"));
        add("c251", QStringLiteral("d.Batch"));
        add("c526", QStringLiteral("g1.Grp_Short"));
        add("c15018", QStringLiteral("i.Item_Description"));
        add(LineKey::PackFwd, QStringLiteral("d.PackandFarwardItem"));
    }
    if (stock) {
        add("c404", QStringLiteral("g.ModelNo"));
        add("c6001", QStringLiteral("g.MRP"));
        add("c15019", QStringLiteral("d.Item_Description"));
        add(LineKey::BlValue, QStringLiteral("d.Bl_value"));
        add(LineKey::ItmSrNo, QStringLiteral("g.Itm_Srno"));
        add(LineKey::RateType, QStringLiteral("d.Rate_Type"));
        add(LineKey::ItemCd, QStringLiteral("d.Item_Cd"));
        add(LineKey::NetVal, QStringLiteral("d.Bl_Netval"));
        add(LineKey::LineMrp, QStringLiteral("d.MRP"));
        add(LineKey::DisValue, QStringLiteral("d.Dis_value"));
        add(LineKey::FldNum1, QStringLiteral("d.FldNum_1"));
    } else if (t.order || t.challan) {
        add(LineKey::DisValue, QStringLiteral("d.Dis_Value"));
        if (t.order)
            add(LineKey::LineMrp, QStringLiteral("d.MRP"));
    }

    QStringList select;
    for (const auto& [alias, expr] : c)
        select << expr + QStringLiteral(" AS ") + alias;
    QString sql = QStringLiteral("SELECT ") + select.join(QStringLiteral(", ")) + QStringLiteral(" FROM ") + t.table +
                  QStringLiteral(" d LEFT JOIN Item_Grp g ON g.IC_ID = d.Ic_Id "
                                 "LEFT JOIN Items i ON i.Item_ID = g.ITEM_ID "
                                 "LEFT JOIN Groups gr ON gr.Grp_Id = g.GRP_ID");
    if (!t.order)
        sql += QStringLiteral(" LEFT JOIN SALE_TYPES st ON st.Sale_Type = d.Sale_Type");
    if (t.sale)
        sql += QStringLiteral(" LEFT JOIN Groups g1 ON g1.Grp_Id = g.Cat_Id");
    sql += QStringLiteral(" WHERE d.Doc_Id = ?");
    // A sale leaves out the components of its bills of material; other kinds
    // the lines without quantity.
    sql += t.sale ? QStringLiteral(" AND COALESCE(d.Bom_Type, 0) = 0")
                  : QStringLiteral(" AND ") + N(qty) + QStringLiteral(" + ") + N(fre) + QStringLiteral(" > 0");
    sql += QStringLiteral(" ORDER BY d.Doc_Id, d.Lnno, d.") + t.id;
    return sql;
}

// A result's columns named by field code (c201) or line key (k4 for -4);
// the other columns are read by name where they are needed.
struct ColumnMap {
    std::vector<std::pair<int, int>> codes; // column, code or key
    explicit ColumnMap(const db::Recordset& rs)
    {
        for (int i = 0; i < rs.FieldCount(); ++i) {
            const QString name = rs.FieldName(i).toLower();
            const bool key = name.startsWith(QLatin1Char('k'));
            bool isCode = false;
            const int code = key || name.startsWith(QLatin1Char('c')) ? name.mid(1).toInt(&isCode) : 0;
            if (isCode)
                codes.push_back({i, key ? -code : code});
        }
    }
    void Read(const db::Recordset& rs, FieldRow& row) const
    {
        for (const auto& [i, code] : codes)
            row[code] = rs.Field(i);
    }
};

void ReadRow(const db::Recordset& rs, FieldRow& row) { ColumnMap(rs).Read(rs, row); }

QString NumberText(const QVariant& v) { return v.isNull() ? QString() : QString::number(v.toDouble()); }

void ReadHeader(db::Connection& c, DocumentRows& r)
{
    const bool van = r.kind == kDocVanRecd || r.kind == kDocVanDelv;
    const QString sql =
        van ? QStringLiteral(
                  "SELECT h.Doc_Id AS doc_id, 0 AS act_id, 0 AS partyaccno, 0 AS docmode, h.Bill_Amt AS amount, "
                  "h.TSeries AS series, h.TNo AS tno, h.TExtn AS textn, v.Van_Name AS c52, h.Doc_Date AS c102, "
                  "h.Doc_DueDate AS c103, s.SalesMan_Name AS c105, s.Salesman_Short AS c106, h.Ent_Uid AS c6777 "
                  "FROM VAN_HEADER h LEFT JOIN Van v ON v.Van_Id = h.Van_Id "
                  "LEFT JOIN SALESMEN s ON s.Salesman_Id = h.Salesman_Id WHERE h.Doc_Id = ?")
            : QStringLiteral(
                  "SELECT h.Doc_Id AS doc_id, h.Act_ID AS act_id, n.Act_ID AS partyaccno, h.Mode AS docmode, "
                  "h.Bill_Amt AS amount, h.TSeries AS series, h.TNo AS tno, h.TExtn AS textn, "
                  "n.Act_Name AS c52, n.Address AS c54, n.Act_Town AS c57, n.Act_Ph1 AS c60, n.Act_CstNo AS c62, "
                  "n.Act_SSTNo AS c63, n.Act_Vat_tinno AS c65, h.VisitDate AS c72, h.Doc_Date AS c102, "
                  "h.Doc_DueDate AS c103, "
                  "CASE h.Mode WHEN 0 THEN 'Cash' WHEN 1 THEN 'Credit' ELSE 'Sub' END AS c104, "
                  "s.SalesMan_Name AS c105, s.Salesman_Short AS c106, h.SP_ID AS c107, h.Supp_BillDate AS c108, "
                  "h.Narration AS c110, h.Cash_Discount AS c262, h.recd_amt AS c263, h.rended_amt AS c264, "
                  "n.AADHARNO AS c82, n.PANNO AS c83, n.GSTIN AS c85, h.Segment AS c537, h.AppNo AS c538, "
                  "h.AppDate AS c539, h.Ent_Uid AS c6777, h.Bill_Time AS c6888 "
                  "FROM Doc_Header h LEFT JOIN NAME_TRAN n ON n.Doc_Id = h.Doc_Id "
                  "LEFT JOIN SALESMEN s ON s.Salesman_Id = h.Salesman_Id WHERE h.Doc_Id = ?");
    const db::Recordset h = c.OpenRecordset(sql, {r.docId});
    if (h.Eof())
        return;
    r.found = true;
    // Codes a header row carries empty where its tables keep nothing.
    for (int code : {51, 53, 55, 56, 58, 59, 61, 64, 66, 67, 73, 75, 109, 253, 254, 255, 256, 257, 258, 259, 260, 261})
        r.header[code] = QString();
    if (van)
        for (int code = 53; code <= 67; ++code)
            r.header[code] = QString();
    ReadRow(h, r.header);
    const QString series = h.GetString("series");
    const QString number = NumberText(h.Field("tno")) + h.GetString("textn");
    r.header[179] = series;
    r.header[180] = number;
    r.header[101] = series + QLatin1Char(' ') + number;
    r.actId = h.GetInt64("act_id");
    r.partyAccNo = h.GetInt64("partyaccno");
    r.docMode = h.GetInt("docmode");
    r.billAmount = h.GetDouble("amount");
    r.docDate = db::Recordset::DateOf(r.header[102]);
    r.partyId = (r.actId == 0 || r.actId == 6) ? r.partyAccNo : r.actId;
}

void ReadParty(db::Connection& c, DocumentRows& r)
{
    if (r.partyId == 0)
        return;
    const db::Recordset p = c.OpenRecordset(
        QStringLiteral(
            "SELECT a.Act_CA AS act_ca, a.Act_Code AS c51, a.Act_Name AS c52, ad.Person AS c53, "
            "ad.Add_Line1 AS c54, ad.Add_Line2 AS c55, ad.Act_Town AS c57, ad.Act_District AS c58, "
            "ad.Act_state AS c59, ad.Act_Ph1 AS c60, ad.Act_Ph2 AS c61, ad.Act_cstno AS c62, ad.Act_sstno AS c63, "
            "ad.Act_VAT_TINNO AS c65, ad.Act_VAT_TINNO AS c15020, ad.d20b AS c66, ad.d21b AS c67, "
            "ar.Area_Name AS c73, ad.Act_PinNo AS c75, ad.Act_STD AS c76, ad.Act_Cell AS c77, "
            "ad.ship_Person AS c253, ad.ship_Add_Line1 AS c254, ad.ship_Add_Line2 AS c255, "
            "ad.ship_Act_Town AS c257, ad.ship_Act_District AS c258, ad.ship_Act_state AS c259, "
            "ad.ship_Act_Ph1 AS c260, ad.ship_Act_Ph2 AS c261, ad.AADHARNO AS c82, ad.d20b AS c83, ad.GSTIN AS c85 "
            "FROM Accmst a LEFT JOIN AccAdr ad ON ad.Act_id = a.Act_Id "
            "LEFT JOIN Areas ar ON ar.Area_Id = ad.area_id WHERE a.Act_Id = ?"),
        {r.partyId});
    if (p.Eof())
        return;
    r.hasParty = true;
    for (int code : {56, 64, 72, 256})
        r.party[code] = QString();
    ReadRow(p, r.party);
    r.partyInSecondBook = p.GetInt("act_ca") != 0;
}

// Every parameter code, empty unless the document gives it (read: false
// leaves them all empty).
void ReadParams(db::Connection& c, DocumentRows& r, bool read)
{
    const auto codeOf = [](int pm) {
        if (pm >= 1 && pm <= 9)
            return 110 + pm;
        if (pm == 255)
            return 157;
        if (pm >= 10 && pm <= 18)
            return 415 + pm;
        return 0;
    };
    for (int pm : {1, 2, 3, 4, 5, 6, 7, 8, 9, 255, 10, 11, 12, 13, 14, 15, 16, 17, 18})
        r.params[codeOf(pm)] = QString();
    if (!read)
        return;
    c.ForEachRow(QStringLiteral("SELECT PM_ID, Value FROM PVALUES WHERE Doc_Id = ?"), {r.docId},
                 [&](const db::Row& row) {
                     const int code = codeOf(int(row.GetInt64(0)));
                     const QString v = row.GetString(1);
                     if (code != 0 && v > r.params[code].toString())
                         r.params[code] = v;
                 });
}

void ReadLines(db::Connection& c, DocumentRows& r)
{
    if (!KindHasLines(r.kind))
        return;
    db::Recordset l = c.OpenRecordset(LinesSql(TableOf(r.kind)), {r.docId});
    const ColumnMap columns(l);
    for (; !l.Eof(); l.MoveNext()) {
        FieldRow line;
        columns.Read(l, line);
        CompleteLineCodes(r.kind, line);
        if (r.lines.empty()) // the lines come in line order
            r.firstItemIcId = line[LineKey::IcId].toLongLong();
        r.lines.push_back(std::move(line));
    }
}

void ReadCharges(db::Connection& c, DocumentRows& r)
{
    std::map<qint64, double> sums; // line charges by charge
    std::map<qint64, std::map<qint64, double>> byLine;
    c.ForEachRow(
        QStringLiteral("SELECT d.Ln_No, d.Chrg_Id, ch.Chrg_Name, d.Rate, d.Amount, ch.Chrg_Style, ch.Chrg_Type "
                       "FROM DOCCHDET d LEFT JOIN Charges ch ON ch.Chrg_Id = d.Chrg_Id "
                       "WHERE d.Doc_Id = ? ORDER BY d.Ln_No, d.CIndx"),
        {r.docId}, [&](const db::Row& row) {
            const qint64 ln = row.GetInt64(0);
            const qint64 id = row.GetInt64(1);
            const double amount = row.GetDouble(4);
            const int type = int(row.GetInt64(6));
            if (type == 4)
                r.chargeType4 += amount;
            else if (type == 9)
                r.chargeType9 += amount;
            else if (type == 11)
                r.chargeType11 += amount;
            if (ln == 0) {
                r.charges.push_back(DocumentCharge{row.GetString(2), row.GetDouble(3), amount, int(row.GetInt64(5)), type});
                return;
            }
            sums[id] += amount;
            byLine[ln][id] += amount;
            LineSideRows& side = r.lineSide[ln];
            side.chargeTotal += amount;
            if (type == 3 && !side.type3Rate)
                side.type3Rate = row.GetDouble(3);
        });
    r.chargeType11 = qAbs(r.chargeType11);
    for (const auto& [id, sum] : sums)
        r.lineChargeSums.push_back(sum);
    for (const auto& [ln, charges] : byLine)
        for (const auto& [id, amount] : charges)
            r.lineSide[ln].charges.push_back(amount);
}

void ReadLineSide(db::Connection& c, DocumentRows& r)
{
    c.ForEachRow(QStringLiteral("SELECT Ln_No, Sr_No, Ln_Mtrs, Ln_Index FROM Stock_Values WHERE Doc_Id = ? "
                                "ORDER BY Ln_No, Ln_Index"),
                 {r.docId}, [&](const db::Row& row) {
                     const qint64 ln = row.GetInt64(0);
                     const QString serial = row.GetString(1);
                     if (!serial.isEmpty())
                         r.lineSide[ln].serials << serial;
                     // Piece measures are kept under the line's record id.
                     if (row.IsNull(2))
                         return;
                     QString& m = r.measures[ln];
                     m += PlainNumber(row.GetDouble(2)) + QStringLiteral(" X ");
                     if (!row.IsNull(3))
                         m += PlainNumber(row.GetDouble(3));
                     m += QLatin1Char(',');
                 });
    for (auto& [ln, m] : r.measures)
        m.chop(1);
    c.ForEachRow(QStringLiteral("SELECT v.Ln_No, p.pm_name, v.Value FROM Param_Values v "
                                "INNER JOIN Param p ON p.pm_id = v.pm_id WHERE v.Doc_id = ? ORDER BY v.Ln_No, p.pm_id"),
                 {r.docId}, [&](const db::Row& row) {
                     r.lineSide[row.GetInt64(0)].params << Module1::FitText(row.GetString(1), 20, 0) +
                                                              QStringLiteral(" : ") +
                                                              Module1::FitText(row.GetString(2), 25, 0);
                 });
}

void ReadReceivedStock(db::Connection& c, DocumentRows& r)
{
    if (r.kind != kDocSale)
        return;
    c.ForEachRow(QStringLiteral("SELECT h.Supp_Billno, h.Supp_BillDate, (SELECT SUM(d.Bill_Qty) FROM Stock_Delv d "
                                "WHERE d.Doc_Id = ? AND d.Recd_Id = s.Recd_Id) AS qty "
                                "FROM Stock_Recd s INNER JOIN Doc_Header h ON h.Doc_Id = s.Doc_Id "
                                "WHERE s.Recd_Id IN (SELECT Recd_Id FROM Stock_Delv WHERE Doc_Id = ? AND Recd_Id > 0) "
                                "ORDER BY s.Recd_Id"),
                 {r.docId, r.docId}, [&](const db::Row& row) {
                     const QDate date = row.GetDate(1);
                     r.receivedStock << Module1::FitText(row.IsNull(0) ? QStringLiteral(" ") : row.GetString(0), 10, 0) +
                                            QStringLiteral("   ") +
                                            (date.isValid() ? QLocale::c().toString(date, QStringLiteral("dd/MMM/yyyy"))
                                                            : QString()) +
                                            QStringLiteral("     ") + QString::number(row.GetDouble(2)) +
                                            QStringLiteral(" kgs.");
                 });
}

} // namespace

bool KindHasLines(int kind) { return !TableOf(kind).table.isEmpty(); }

DocumentReads DocumentReads::ForCodes(const std::vector<int>& layoutCodes)
{
    DocumentReads r;
    r.lineSide = r.receivedStock = false;
    for (int code : layoutCodes) {
        r.lineSide = r.lineSide || code == 405 || code == 423 || code == 468;
        r.receivedStock = r.receivedStock || code == 246;
    }
    return r;
}

DocumentRows ReadDocumentRows(db::Connection& company, int kind, qint64 docId, const DocumentReads& reads)
{
    DocumentRows r;
    r.kind = kind;
    r.docId = docId;
    ReadHeader(company, r);
    if (!r.found)
        return r;
    ReadParty(company, r);
    ReadLines(company, r);
    // Parameters, charges, serials and measures belong to Doc_Header
    // documents; a van document's id is numbered apart and may be the id of
    // another document there.
    const bool van = kind == kDocVanRecd || kind == kDocVanDelv;
    ReadParams(company, r, !van);
    if (van)
        return r;
    ReadCharges(company, r);
    if (reads.lineSide)
        ReadLineSide(company, r);
    if (reads.receivedStock)
        ReadReceivedStock(company, r);
    return r;
}

FieldRow ReadCompanyRow(db::Connection& core, const QString& cid)
{
    FieldRow out;
    const db::Recordset c = core.OpenRecordset(
        QStringLiteral("SELECT Companyname AS c1, Add1 AS c2, add2 AS c3, Town AS c4, District AS c5, phno1 AS c6, "
                       "phno2 AS c7, State AS c8, EMailid AS c9, CST AS c10, SST AS c11, MfgLicense AS c12, '' AS c13, "
                       "Pin AS c14, dl20b AS c15, dl21b AS c16, dl20b AS c407, AADHARNO AS c80, PANNO AS c81, "
                       "GSTIN AS c84 FROM ") +
            db::Ident(QStringLiteral("[company master]"), core.dialect()) + QStringLiteral(" WHERE cid = ?"),
        {cid});
    if (!c.Eof())
        ReadRow(c, out);
    return out;
}

double PartyHeldStock(db::Connection& company, qint64 icId, qint64 partyId, const QDate& upTo)
{
    static const QString kSide =
        QStringLiteral("SELECT SUM(COALESCE(l.Bill_Qty, 0) + COALESCE(l.Bill_Free, 0)) FROM %1 l "
                       "INNER JOIN Doc_Header h ON h.Doc_Id = l.Doc_Id WHERE COALESCE(l.%2, 0) = 0 AND l.Ic_Id = ? "
                       "AND h.Act_ID = ? AND h.Doc_Date <= ?");
    const QVariant v = company.Scalar(
        QStringLiteral("SELECT COALESCE((") + kSide.arg(QStringLiteral("Stock_Delv"), QStringLiteral("Dc_DelvId")) +
            QStringLiteral("), 0) - COALESCE((") + kSide.arg(QStringLiteral("Stock_Recd"), QStringLiteral("Dc_RecdId")) +
            QStringLiteral("), 0) AS BlaQty"),
        {icId, partyId, upTo, icId, partyId, upTo});
    return v.toDouble();
}
