#pragma once
#include <QHash>
#include <QString>

namespace db {
class Connection;
}

// A document's taxable values and taxes by rate, as the VAT and GST
// registers count them: each line counts under the rate whose ledger
// sub-type (Accmst.Act_ST) its sales or purchase ledger, or its tax ledger,
// carries.  Taxable value is the line's net value less its tax.  The same
// statement and meaning on both engines.
struct TaxSummary {
    bool found = false; // the document has lines
    QHash<QString, double> columns; // by lower-case column name
    double Col(const QString& name) const { return columns.value(name.toLower()); }
};

// Columns VatExempted, vat1, vat4, vat125, vatSP, vat1Tax, vat4Tax,
// vat125Tax, vatSPTax, TotalVAT, TotDiscount, pcs.  Lines of Stock_Recd for
// an inward document, of Stock_Delv otherwise.
TaxSummary ReadVatSummary(db::Connection& company, qint64 docId, bool inward);
// Columns GST<r>, IGST<r> (taxable values), GST<r>_CGST, GST<r>_SGST,
// IGST<r>_TAX for r = 3, 5, 12, 18, 28; also VatExempted, vatSP, pcs,
// TotalVAT, TotDiscount.
TaxSummary ReadGstSummary(db::Connection& company, qint64 docId, bool inward);
