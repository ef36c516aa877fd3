#include "printing/DocumentTaxSummary.h"

#include "platform/db/Connection.h"

#include <QStringList>

namespace {

// Ledger sub-types, the sales side's and the purchase side's: a line's
// ledgers are of one side only, so both lists can be tested at once.
struct Rule {
    const char* column;
    const char* value;    // what is summed
    const char* subTypes; // of any of the line's three ledgers
};

const char* const kTaxable = "COALESCE(l.Bl_Netval, 0) - COALESCE(l.VAT_Amt, 0)";

const Rule kVat[] = {
    {"vat1", kTaxable, "55, 32"},
    {"vat4", kTaxable, "56, 33"},
    {"vat125", kTaxable, "57, 34"},
    {"vat1Tax", "COALESCE(l.VAT_Amt, 0)", "95, 72"},
    {"vat4Tax", "COALESCE(l.VAT_Amt, 0)", "96, 73"},
    {"vat125Tax", "COALESCE(l.VAT_Amt, 0)", "97, 74"},
};
const char* const kVatKnown = "51, 31, 55, 32, 56, 33, 57, 34, 95, 72, 96, 73, 97, 74";

const Rule kGst[] = {
    {"GST3", kTaxable, "280, 279"},    {"IGST3", kTaxable, "291, 289"},   {"GST5", kTaxable, "271, 263"},
    {"IGST5", kTaxable, "243, 219"},   {"GST12", kTaxable, "273, 265"},   {"IGST12", kTaxable, "249, 225"},
    {"GST18", kTaxable, "275, 267"},   {"IGST18", kTaxable, "255, 231"},  {"GST28", kTaxable, "277, 269"},
    {"IGST28", kTaxable, "261, 237"},
    {"GST3_CGST", "COALESCE(l.CGST_TaxAmt, 0)", "284, 282"},  {"GST5_CGST", "COALESCE(l.CGST_TaxAmt, 0)", "240, 216"},
    {"GST12_CGST", "COALESCE(l.CGST_TaxAmt, 0)", "246, 222"}, {"GST18_CGST", "COALESCE(l.CGST_TaxAmt, 0)", "252, 228"},
    {"GST28_CGST", "COALESCE(l.CGST_TaxAmt, 0)", "258, 234"},
    {"GST3_SGST", "COALESCE(l.SGST_TaxAmt, 0)", "288, 286"},  {"GST5_SGST", "COALESCE(l.SGST_TaxAmt, 0)", "242, 218"},
    {"GST12_SGST", "COALESCE(l.SGST_TaxAmt, 0)", "248, 224"}, {"GST18_SGST", "COALESCE(l.SGST_TaxAmt, 0)", "254, 230"},
    {"GST28_SGST", "COALESCE(l.SGST_TaxAmt, 0)", "260, 236"},
    {"IGST3_TAX", "COALESCE(l.VAT_Amt, 0)", "292, 290"},      {"IGST5_TAX", "COALESCE(l.VAT_Amt, 0)", "244, 220"},
    {"IGST12_TAX", "COALESCE(l.VAT_Amt, 0)", "250, 226"},     {"IGST18_TAX", "COALESCE(l.VAT_Amt, 0)", "256, 232"},
    {"IGST28_TAX", "COALESCE(l.VAT_Amt, 0)", "262, 238"},
};

QString Sum(const Rule& r)
{
    const QString in = QString::fromLatin1(r.subTypes);
    return QStringLiteral("SUM(CASE WHEN a.Act_ST IN (%1) OR v.Act_ST IN (%1) OR s.Act_ST IN (%1) THEN %2 ELSE 0 END) AS %3")
        .arg(in, QString::fromLatin1(r.value), QString::fromLatin1(r.column));
}

// The columns both registers share.
QStringList Common()
{
    const QString known = QString::fromLatin1(kVatKnown);
    return {
        QStringLiteral("SUM(CASE WHEN a.Act_ST IS NULL OR a.Act_ST IN (0, 51, 31) THEN %1 ELSE 0 END) AS VatExempted")
            .arg(QString::fromLatin1(kTaxable)),
        QStringLiteral("SUM(CASE WHEN a.Act_ST NOT IN (0, %1) THEN %2 ELSE 0 END) AS vatSP").arg(known, QString::fromLatin1(kTaxable)),
        QStringLiteral("SUM(CASE WHEN v.Act_ST NOT IN (0, %1) THEN COALESCE(l.VAT_Amt, 0) ELSE 0 END) AS vatSPTax").arg(known),
        QStringLiteral("SUM(COALESCE(l.Bill_Qty, 0)) AS pcs"),
        QStringLiteral("SUM(COALESCE(l.VAT_Amt, 0)) AS TotalVAT"),
        QStringLiteral("SUM(COALESCE(l.Dis_value, 0)) AS TotDiscount"),
    };
}

template <size_t N>
TaxSummary Read(db::Connection& company, qint64 docId, bool inward, const Rule (&rules)[N])
{
    QStringList cols = Common();
    for (const Rule& r : rules)
        cols << Sum(r);
    const QString sql =
        QStringLiteral("SELECT COUNT(*) AS nlines, %1 FROM ((%2 l LEFT JOIN Accmst a ON a.Act_Id = l.Act_id) "
                       "LEFT JOIN Accmst v ON v.Act_Id = l.VAT_ID) LEFT JOIN Accmst s ON s.Act_Id = l.SGST_TaxID "
                       "WHERE l.Doc_Id = ?")
            .arg(cols.join(QStringLiteral(", ")), inward ? QStringLiteral("Stock_Recd") : QStringLiteral("Stock_Delv"));
    const db::Recordset rs = company.OpenRecordset(sql, {docId});
    TaxSummary out;
    if (rs.Eof() || rs.GetInt("nlines") == 0)
        return out;
    out.found = true;
    for (int i = 0; i < rs.FieldCount(); ++i)
        out.columns.insert(rs.FieldName(i).toLower(), rs.Field(i).toDouble());
    return out;
}

} // namespace

TaxSummary ReadVatSummary(db::Connection& company, qint64 docId, bool inward)
{
    return Read(company, docId, inward, kVat);
}

TaxSummary ReadGstSummary(db::Connection& company, qint64 docId, bool inward)
{
    return Read(company, docId, inward, kGst);
}
