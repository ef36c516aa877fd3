#include "printing/documentQueries.h"

#include "platform/db/Connection.h"

namespace {
std::map<int, QVariant> ByCode(const db::Recordset& rs, std::initializer_list<int> codes)
{
    std::map<int, QVariant> out;
    for (int c : codes)
        out[c] = rs.Field(QStringLiteral("c%1").arg(c));
    return out;
}
} // namespace

SaleDocumentRows ReadSaleDocument(db::Connection& company, qint64 docId)
{
    SaleDocumentRows r;
    const db::Recordset h = company.OpenRecordset(
        QStringLiteral(
            "SELECT h.Act_ID AS act_id, n.Act_ID AS party_accno, h.Mode AS doc_mode, h.Bill_Amt AS bill_amt, "
            "n.Act_Name AS c52, n.Address AS c54, n.Act_Town AS c57, n.GSTIN AS c85, "
            "h.TSeries AS c179, h.TNo AS c180, h.TExtn AS c181, h.Doc_Date AS c102, h.Doc_DueDate AS c103, "
            "CASE h.Mode WHEN 0 THEN 'Cash' WHEN 1 THEN 'Credit' ELSE 'Sub' END AS c104, h.Narration AS c110 "
            "FROM Doc_Header h LEFT JOIN NAME_TRAN n ON n.Doc_Id = h.Doc_Id WHERE h.Doc_Id = ?"),
        {docId});
    if (h.Eof())
        return r;
    r.found = true;
    r.header = ByCode(h, {52, 54, 57, 85, 102, 103, 104, 110, 179});
    const QString number = QString::number(h.GetInt64("c180")) + h.GetString("c181");
    r.header[180] = number;
    r.header[101] = h.GetString("c179") + QLatin1Char(' ') + number;
    r.actId = h.GetInt64("act_id");
    r.partyAccNo = h.GetInt64("party_accno");
    r.docMode = h.GetInt("doc_mode");
    r.billAmount = h.GetDouble("bill_amt");

    db::Recordset l = company.OpenRecordset(
        QStringLiteral(
            "SELECT i.Item_Code AS c202, i.Item_Name AS c203, d.Bill_Qty AS c209, d.Bill_Free AS c210, "
            "d.SRate AS c211, d.Bl_value AS c212, d.Discount AS c213, d.Dis_value AS c214, d.VAT_Rate AS c470, "
            "d.VAT_Amt AS c471, d.Bl_value - COALESCE(d.Dis_value, 0) AS c489, d.CGST_Tax AS c617, "
            "d.CGST_TaxAmt AS c618, d.SGST_Tax AS c619, d.SGST_TaxAmt AS c620, g.HSNCODE AS c621 "
            "FROM (Stock_Delv d LEFT JOIN Item_Grp g ON g.IC_ID = d.Ic_Id) LEFT JOIN Items i ON i.Item_ID = g.ITEM_ID "
            "WHERE d.Doc_Id = ? AND COALESCE(d.Bom_Type, 0) = 0 ORDER BY d.Lnno, d.Delv_Id"),
        {docId});
    for (; !l.Eof(); l.MoveNext())
        r.lines.push_back(
            ByCode(l, {202, 203, 209, 210, 211, 212, 213, 214, 470, 471, 489, 617, 618, 619, 620, 621}));
    return r;
}
