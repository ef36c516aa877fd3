#include "printing/documentQueries.h"

#include "platform/db/Connection.h"
#include "printing/documentFields.h"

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
            "n.Act_Ph1 AS c60, n.Act_CstNo AS c62, n.Act_SSTNo AS c63, n.Act_Vat_tinno AS c65, n.AADHARNO AS c82, "
            "n.PANNO AS c83, h.VisitDate AS c72, s.SalesMan_Name AS c105, s.Salesman_Short AS c106, "
            "h.SP_ID AS c107, h.Supp_BillDate AS c108, h.Cash_Discount AS c262, h.recd_amt AS c263, "
            "h.rended_amt AS c264, "
            "h.TSeries AS c179, h.TNo AS c180, h.TExtn AS c181, h.Doc_Date AS c102, h.Doc_DueDate AS c103, "
            "CASE h.Mode WHEN 0 THEN 'Cash' WHEN 1 THEN 'Credit' ELSE 'Sub' END AS c104, h.Narration AS c110 "
            "FROM (Doc_Header h LEFT JOIN NAME_TRAN n ON n.Doc_Id = h.Doc_Id) "
            "LEFT JOIN SALESMEN s ON s.Salesman_Id = h.Salesman_Id WHERE h.Doc_Id = ?"),
        {docId});
    if (h.Eof())
        return r;
    r.found = true;
    r.header = ByCode(h, {52, 54, 57, 60, 62, 63, 65, 72, 82, 83, 85, 102, 103, 104, 105, 106, 107, 108, 110, 179, 262,
                           263, 264});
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
            "d.VAT_Amt AS c471, d.Bl_value - COALESCE(d.Dis_value, 0) - "
            "CASE WHEN COALESCE(d.Rate_Type, 0) = 0 THEN 0 ELSE COALESCE(d.VAT_Amt, 0) END AS c489, "
            "d.CGST_Tax AS c617, "
            "d.CGST_TaxAmt AS c618, d.SGST_Tax AS c619, d.SGST_TaxAmt AS c620, g.HSNCODE AS c621, "
            "d.Lnno AS c233, d.Trdtype AS c243, d.CDis AS c220, d.Oth_Col2 AS c223, d.Oth_Col3 AS c224, "
            "d.Batch AS c251, d.Item_Description AS c15019, i.Item_Description AS c250, g.ModelNo AS c404, "
            "g.MRP AS c6001, d.Delv_Id AS delv_id, d.Rate_Type AS rate_type, d.Item_Cd AS item_cd, "
            "d.MRP AS line_mrp, g.ThirdConv AS third_conv, d.PackandFarwardItem AS pack_fwd, d.Bl_Netval AS net_val, "
            "d.Ic_Id AS ic_id, "
            "gr.Grp_Short AS c201, gr.GRP_NAME AS c422, cat.Grp_Short AS c526, st.Sale_Text AS c231, g.PTR AS c237, "
            "CASE WHEN COALESCE(d.StockConv, 0) = 0 THEN g.Sale_PACK ELSE g.Pur_PACK END AS c204, "
            "CASE WHEN g.Batch_Updation = 1 THEN d.MRP ELSE g.MRP END AS c208, i.Item_Description AS c15018 "
            "FROM ((((Stock_Delv d LEFT JOIN Item_Grp g ON g.IC_ID = d.Ic_Id) "
            "LEFT JOIN Items i ON i.Item_ID = g.ITEM_ID) "
            "LEFT JOIN Groups gr ON gr.Grp_Id = g.GRP_ID) LEFT JOIN Groups cat ON cat.Grp_Id = g.Cat_Id) "
            "LEFT JOIN SALE_TYPES st ON st.Sale_Type = d.Sale_Type "
            "WHERE d.Doc_Id = ? AND COALESCE(d.Bom_Type, 0) = 0 ORDER BY d.Lnno, d.Delv_Id"),
        {docId});
    for (; !l.Eof(); l.MoveNext()) {
        auto line = ByCode(l, {201, 202, 203, 204, 208, 209, 210, 211, 212, 213, 214, 220, 223, 224, 231, 233, 237,
                               243, 250, 251, 404, 422, 470, 471, 489, 526, 617, 618, 619, 620, 621, 6001, 15018,
                               15019});
        for (const auto& [key, name] : {std::pair{LineKey::DelvId, "delv_id"}, {LineKey::RateType, "rate_type"},
                                        {LineKey::ItemCd, "item_cd"}, {LineKey::LineMrp, "line_mrp"},
                                        {LineKey::ThirdConv, "third_conv"}, {LineKey::PackFwd, "pack_fwd"},
                                        {LineKey::NetVal, "net_val"}, {LineKey::IcId, "ic_id"}})
            line[key] = l.Field(QString::fromLatin1(name));
        r.lines.push_back(std::move(line));
    }
    return r;
}
