#include "printing/DesignedWorkTables.h"

#include "platform/db/Connection.h"
#include "printing/DocumentValues.h"
#include "shared/general/ReportRun.h"

#include <QStringList>

namespace {

const QStringList kInvoiceColumns = {
    "Doc_Id",     "Ln_No",        "IC_ID",      "ITEM_CODE",   "ITEM_NAME",     "Pack",        "SaleType_Id",
    "SaleType",   "Qty",          "Free",       "RATE",        "Discount",      "DisValue",    "LValue",
    "Item_Description", "Oth_Col1", "Oth_Col2", "Oth_Col3",    "Oth_Col4",      "Oth_Col5",    "Oth_Col6",
    "Oth_Col8",   "MRP",          "PTR",        "DELER",       "Vat_rate",      "Vat_amount",  "GrossAmt",
    "Batch",      "Elect_Serialnos", "Grp_Code", "Grp_Name",   "Disc1",         "DiscValue1",  "Disc2",
    "DiscValue2", "Disc3",        "DiscValue3", "QtyDisc",     "QtyDiscValue",  "dbname",      "IssueConv",
    "CGST_Tax",   "CGST_TaxAmt",  "SGST_Tax",   "SGST_TaxAmt", "GST_Type",      "HSNCODE",     "Cess_Tax",
    "Cess_Amt",   "AddLCess_Rate", "AddLCess_Amt", "NetAmount", "rate_Type",    "PrintHsnwise_TaxSum", "IGST",
    "IGSTAmt",    "Tag"};

// The line source of a document: its table and the expression of each
// Invoice column (in kInvoiceColumns' order, "?" for the dbname text).
struct LineSource {
    QString table;
    QStringList exprs;
    QString where; // besides the document
    QString order;
};

LineSource Source(const DocumentValues& v, int hsnFlag, int tag)
{
    const QString hsn = QString::number(hsnFlag), run = QString::number(tag);
    const bool orders = v.kind == QLatin1String("Orders");
    const QString pack =
        QStringLiteral("CASE WHEN l.StockConv = 0 THEN g.Sale_PACK ELSE g.Pur_PACK END");
    const QString mrpOwn = QStringLiteral("CASE WHEN l.MRP <= 0 THEN g.MRP ELSE l.MRP END");
    const QStringList oth = {"l.Oth_Col1", "l.Oth_Col2", "l.Oth_Col3", "l.Oth_Col4", "l.Oth_Col5",
                             "CAST(l.Oth_Col6 AS TEXT)", "l.Oth_Col8"};
    const QStringList noOth = {"''", "''", "''", "''", "''", "''", "''"};
    const QStringList zeros8 = {"0", "0", "0", "0", "0", "0", "0", "0"};
    LineSource s;
    QStringList e;
    if (!v.inward && !orders) {
        // Sales, challans, transfers and the other issues; no BOM component rows.
        s.table = QStringLiteral("Stock_Delv");
        s.where = QStringLiteral(" AND COALESCE(l.Bom_Type, 0) = 0");
        s.order = QStringLiteral(" ORDER BY l.Lnno");
        const QString rate = v.salesType == 1 ? QStringLiteral("l.Rate") : QStringLiteral("l.SRate");
        e << "l.Doc_Id" << "l.Lnno" << "l.Ic_Id" << "i.ITEM_CODE" << "i.ITEM_NAME" << pack << "l.Sale_Type" << "' '"
          << "l.Bill_Qty" << "l.Bill_Free" << rate << "l.Discount" << "l.Dis_value"
          << "((l.Bill_Qty * l.SRate) - COALESCE(l.Dis_value, 0)) - CASE WHEN l.Rate_Type = 1 THEN COALESCE(l.VAT_Amt, 0) ELSE 0 END"
          << "l.Item_Description" << oth << mrpOwn << "g.PTR" << "0" << "l.VAT_Rate" << "l.VAT_Amt" << "l.Bl_value"
          << "l.Batch" << "l.Elect_Serialnos" << "gr.Grp_Short" << "gr.GRP_NAME"
          << QStringList{"l.Disc1", "l.DiscValue1", "l.Disc2", "l.DiscValue2", "l.Disc3", "l.DiscValue3", "l.QtyDisc", "l.QtyDiscValue"}
          << "?" << "g.IssueConv" << "l.CGST_Tax" << "l.CGST_TaxAmt" << "l.SGST_Tax" << "l.SGST_TaxAmt" << "l.GST_Type"
          << "g.HSNCODE" << "l.Cess_Tax" << "l.Cess_Amt" << "l.AddLCess_Rate" << "l.AddLCess_Amt" << "l.Bl_Netval"
          << "l.Rate_Type" << hsn << "COALESCE(l.VAT_Rate, 0) - COALESCE(l.Cess_Tax, 0)" << "l.VAT_Amt";
    } else if (v.inward && !orders && v.kind != QLatin1String("Indents")) {
        s.table = QStringLiteral("Stock_Recd");
        s.order = QStringLiteral(" ORDER BY l.Lnno");
        e << "l.Doc_Id" << "l.Lnno" << "l.Ic_Id" << "i.ITEM_CODE" << "i.ITEM_NAME" << pack << "l.Sale_Type" << "' '"
          << "l.Bill_Qty" << "l.Bill_Free" << "l.IRate" << "l.Discount" << "(l.Bl_value * l.Discount / 100)"
          << "((l.Bill_Qty * l.IRate) - COALESCE(l.Dis_value, 0)) - CASE WHEN l.Rate_Type = 1 THEN COALESCE(l.VAT_Amt, 0) ELSE 0 END"
          << "l.Item_Description" << oth << "g.MRP" << "g.PTR" << "0" << "l.VAT_Rate" << "l.VAT_Amt" << "l.Bl_value"
          << "l.Batch" << "l.Elect_Serialnos" << "gr.Grp_Short" << "gr.GRP_NAME"
          << QStringList{"l.Disc1_Recd", "l.DiscValue1_Recd", "l.Disc2_Recd", "l.DiscValue2_Recd", "l.Disc3_Recd",
                         "l.DiscValue3_Recd", "l.QtyDisc_Recd", "l.QtyDiscValue_Recd"}
          << "?" << "g.IssueConv" << "l.CGST_Tax" << "l.CGST_TaxAmt" << "l.SGST_Tax" << "l.SGST_TaxAmt" << "l.GST_Type"
          << "g.HSNCODE" << "l.Cess_Tax" << "l.Cess_Amt" << "l.AddLCess_Rate" << "l.AddLCess_Amt" << "l.Bl_Netval"
          << "l.Rate_Type" << hsn << "COALESCE(l.VAT_Rate, 0) - COALESCE(l.Cess_Tax, 0)" << "l.VAT_Amt";
    } else {
        // Orders (sale or purchase) and indents: no tax columns of their own.
        const bool indent = !orders;
        const bool sale = orders && !v.inward;
        s.table = indent ? QStringLiteral("Indents") : sale ? QStringLiteral("Ord_Delv") : QStringLiteral("Ord_Recd");
        s.order = sale ? QStringLiteral(" ORDER BY l.Lnno") : QString();
        const QString rate = sale ? (v.salesType == 1 ? QStringLiteral("l.Rate") : QStringLiteral("l.SRate"))
                                  : QStringLiteral("l.IRate");
        const QString gross = QStringLiteral("(l.Bill_Qty * %1)").arg(sale ? QStringLiteral("l.SRate") : QStringLiteral("l.IRate"));
        e << "l.Doc_Id" << "l.Lnno" << "l.Ic_Id" << "i.ITEM_CODE" << "i.ITEM_NAME" << pack << "0" << "' '"
          << "l.Bill_Qty" << "l.Bill_Free" << rate << "l.Discount" << "l.Dis_value"
          << QStringLiteral("%1 - COALESCE(l.Dis_value, 0)").arg(gross)
          << (indent ? QStringLiteral("''") : QStringLiteral("i.Item_Description")) << noOth
          << (indent ? QStringLiteral("g.MRP") : mrpOwn) << "g.PTR" << "0"
          << (indent ? QStringLiteral("0") : QStringLiteral("g.SSTAX")) << "0" << gross
          << (sale ? QStringLiteral("l.Batch") : QStringLiteral("''")) << "''" << "gr.Grp_Short" << "gr.GRP_NAME"
          << zeros8 << "?" << "g.IssueConv" << "0" << "0" << "0" << "0" << "0" << "''" << "0" << "0" << "0" << "0"
          << gross << "0" << hsn << "0" << "0";
    }
    e << run;
    s.exprs = e;
    return s;
}

} // namespace

bool PrintsHsnSummary(const DocumentValues& v, const DesignedDocOptions& o) { return o.gstOn && v.hsnSwitch > 0; }

void WriteDocumentWorkTables(ReportRun& run, const DocumentValues& v, const DesignedDocOptions& o)
{
    db::Connection& c = run.Conn();
    const QString tag = QString::number(run.Number()), doc = QString::number(v.docId);
    const LineSource src = Source(v, PrintsHsnSummary(v, o) ? 1 : 0, run.Number());
    for (const char* t : {"Invoice", "Paramvalues", "LinewiseCharges", "Stockvalues"})
        run.Writes(QString::fromLatin1(t));

    db::Transaction tr(c);
    c.Execute(QStringLiteral("INSERT INTO %1 (%2) SELECT %3 FROM ((%4 l INNER JOIN Item_Grp g ON g.IC_ID = l.Ic_Id) "
                             "INNER JOIN Items i ON i.ITEM_ID = g.ITEM_ID) LEFT JOIN Groups gr ON gr.Grp_Id = g.GRP_ID "
                             "WHERE l.Doc_Id = %5%6%7")
                  .arg(run.Table(QStringLiteral("Invoice")), kInvoiceColumns.join(QStringLiteral(", ")),
                       src.exprs.join(QStringLiteral(", ")), src.table, doc, src.where, src.order),
              {o.dbName});
    c.Execute(QStringLiteral("INSERT INTO %1 (doc_id, ln_no, Pm_Name, pm_Value, Tag) SELECT pv.Doc_id, pv.Ln_No, "
                             "p.pm_name, pv.Value, %2 FROM Param p INNER JOIN Param_Values pv ON p.pm_id = pv.pm_id "
                             "WHERE pv.Doc_id = %3")
                  .arg(run.Table(QStringLiteral("Paramvalues")), tag, doc));
    c.Execute(QStringLiteral("INSERT INTO %1 (doc_id, ln_no, Chrg_Name, Chrg_Id, Chrg_Type, Chrg_Rate, Chrg_Gross, "
                             "Act_ID, colno, Tag) SELECT d.Doc_Id, d.Ln_No, ch.Chrg_Name, d.Chrg_Id, ch.Chrg_Type, d.Rate, "
                             "d.Amount, d.Act_Id, d.CIndx, %2 FROM CHARGES ch INNER JOIN Docchdet d ON ch.Chrg_Id = "
                             "d.Chrg_Id WHERE d.Ln_No > 0 AND d.Doc_Id = %3 ORDER BY d.Doc_Id, d.Ln_No, d.CIndx")
                  .arg(run.Table(QStringLiteral("LinewiseCharges")), tag, doc));
    if (o.businessType == 2) {
        // Piece measures, one text per line: "1 X 12.5,2 X 10,".
        std::vector<QVariantList> rows;
        db::Recordset p = c.OpenRecordset(
            QStringLiteral("SELECT v.Ln_Index, v.Ln_Mtrs, d.Lnno FROM Stock_Values v INNER JOIN Stock_Delv d ON "
                           "d.Delv_Id = v.Ln_No WHERE v.Doc_Id = ? ORDER BY d.Lnno, v.Ln_Index"),
            {v.docId});
        QString text;
        int line = 0;
        for (; !p.Eof(); p.MoveNext()) {
            const int ln = p.GetInt("Lnno");
            if (!text.isEmpty() && ln != line) {
                rows.push_back({v.docId, line, text, run.Number()});
                text.clear();
            }
            line = ln;
            text += QString::number(p.GetDouble("Ln_Index")) +
                    QStringLiteral(" X ") + QString::number(p.GetDouble("Ln_Mtrs")) + QLatin1Char(',');
        }
        if (!text.isEmpty())
            rows.push_back({v.docId, line, text, run.Number()});
        if (!rows.empty())
            c.InsertRows(run.Table(QStringLiteral("Stockvalues")), {"doc_id", "ln_no", "stk_value", "Tag"}, rows);
    }
    tr.Commit();
}

reports::ReportData ReadDocumentWorkTables(const ReportRun& run, const DocumentValues& v, const DesignedDocOptions& o)
{
    const QString inv = run.Table(QStringLiteral("Invoice"));
    // Tax shown per line: CGST and SGST on a local sale, the whole GST as
    // IGST on an inter-state one.
    const QString local = QStringLiteral("(COALESCE(i.CGST_TaxAmt, 0) <> 0 OR COALESCE(i.SGST_TaxAmt, 0) <> 0)");
    const QString display =
        QStringLiteral("COALESCE(i.Vat_rate, 0) - COALESCE(i.Cess_Tax, 0) AS TaxRate, i.LValue AS Taxable, "
                       "CASE WHEN %1 THEN 0 ELSE i.IGST END AS IGST_Rate, "
                       "CASE WHEN %1 THEN 0 ELSE i.IGSTAmt END AS IGST_Amount")
            .arg(local);
    reports::ReportQuery q;
    if (o.businessType == 2)
        q.main.sql = QStringLiteral("SELECT i.*, %1, sv.stk_value FROM %2 i LEFT JOIN %3 sv ON sv.Tag = i.Tag AND "
                                    "sv.doc_id = i.Doc_Id AND sv.ln_no = i.Ln_No WHERE i.Tag = ? ORDER BY i.Ln_No")
                         .arg(display, inv, run.Table(QStringLiteral("Stockvalues")));
    else
        q.main.sql = QStringLiteral("SELECT i.*, %1 FROM %2 i WHERE i.Tag = ? ORDER BY i.Ln_No").arg(display, inv);
    q.main.values = {run.Number()};
    q.subsets.insert(QStringLiteral("hsn"),
                     {QStringLiteral("SELECT i.HSNCODE, COALESCE(i.CGST_Tax, 0) AS CGST_Rate, COALESCE(i.SGST_Tax, 0) "
                                     "AS SGST_Rate, MAX(CASE WHEN %1 THEN 0 ELSE i.IGST END) AS IGST_Rate, "
                                     "SUM(i.LValue) AS Taxable, SUM(COALESCE(i.CGST_TaxAmt, 0)) AS CGST_Amount, "
                                     "SUM(COALESCE(i.SGST_TaxAmt, 0)) AS SGST_Amount, SUM(CASE WHEN %1 THEN 0 ELSE "
                                     "COALESCE(i.IGSTAmt, 0) END) AS IGST_Amount, SUM(COALESCE(i.CGST_TaxAmt, 0) + "
                                     "COALESCE(i.SGST_TaxAmt, 0) + CASE WHEN %1 THEN 0 ELSE COALESCE(i.IGSTAmt, 0) END) "
                                     "AS Tax_Amount FROM %2 i WHERE i.Tag = ? AND ? = 1 GROUP BY i.HSNCODE, "
                                     "COALESCE(i.CGST_Tax, 0), COALESCE(i.SGST_Tax, 0) ORDER BY i.HSNCODE")
                          .arg(local, inv),
                      {run.Number(), PrintsHsnSummary(v, o) ? 1 : 0}});
    q.subsets.insert(QStringLiteral("params"),
                     {QStringLiteral("SELECT doc_id, ln_no, Pm_Name, pm_Value FROM %1 WHERE Tag = ? ORDER BY ln_no")
                          .arg(run.Table(QStringLiteral("Paramvalues"))),
                      {run.Number()}});
    q.subsets.insert(QStringLiteral("charges"),
                     {QStringLiteral("SELECT doc_id, ln_no, Chrg_Name, Chrg_Id, Chrg_Type, Chrg_Rate, Chrg_Gross, "
                                     "Act_ID, colno FROM %1 WHERE Tag = ? ORDER BY ln_no, colno")
                          .arg(run.Table(QStringLiteral("LinewiseCharges"))),
                      {run.Number()}});
    return reports::LoadData(run.Conn(), q);
}
