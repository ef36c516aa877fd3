#pragma once
#include <QDate>
#include <QString>
#include <QVariant>
#include <QVariantMap>

#include <utility>
#include <vector>

namespace db {
class Connection;
}

// What decides the values of a document printed on a designed layout: the
// company, the session's view mode and the company's print options.
struct DesignedDocOptions {
    QString companyId, companyName, companyAddress;
    // Company id and year: the work-table rows of companies and years that
    // share one work database stay apart.
    QString dbName;
    // View mode whose series the party balances count (a mode text of mdl012).
    QString modeText;
    bool gstOn = false;
    bool aadhaarPan = false;      // company and party Aadhaar and PAN numbers
    bool companyTown = false;     // the company's address in separate values
    bool delvDateAdvance = false; // delivery date and advance
    bool waybill = false;         // supplier's way bill number and date
    bool actNameInOrders = false; // orders may name a party without an account
    bool partyTown = false;       // the party's address in separate values
    bool partyStateCode = false;
    bool shipment = false;        // the ship-to address in separate values
    bool partyOutstanding = false;
    bool partyCode = false;
    bool areaName = false;
    bool contactPerson = false;
    bool outstandingExclBill = false;
    bool transport = false;       // vehicle, owner, destination, trip dates
    bool userName = false;        // the entering user and the bill time
    bool billCount = false;       // how often the document went to the printer
    bool invNo = false;           // the bare document number
    bool salesExempt = false;
    bool indianAmounts = true;    // lakh and crore grouping of tax summaries
    bool copyCaptions = false;    // each copy carries its caption
    bool noCompanyHeader = false; // the company's name and address stay off the page
    QString copyCaption[5];       // the company's own captions, copy 1..4 and every later one
    int businessType = 0;         // 2: lines carry piece measures
};

// The options of the open company and the session (the one place that reads
// them from the session's globals).
DesignedDocOptions DesignedDocOptionsFromSession(const QString& modeText);

// The named values of one saved document, in the order they were made, and
// what the run needs besides them.
struct DocumentValues {
    bool found = false;
    std::vector<std::pair<QString, QVariant>> entries;

    void Add(const QString& name, const QVariant& value);
    // The value of a name (without regard to case); Empty when absent.
    QVariant Value(const QString& name) const;
    bool Has(const QString& name) const;
    // Name to value for the report engine's parameters.
    QVariantMap Map() const;

    qint64 docId = 0;
    int typeId = 0;
    QString kind;          // TTYPES.VouchType: "Sales", "Orders", "Delivery Challan", ...
    bool inward = false;   // TTYPES.InWard = 1
    int payMode = 0;       // 0 cash, 1 credit, 2 sub account, 3 credit card
    qint64 partyId = 0;    // the account of the party (of NAME_TRAN for cash)
    QString partyCode;
    bool partyInSecondBook = false; // the party posts to TcBook (Act_CA not 0)
    QDate docDate;
    qint64 tno = 0;
    QString docNoText;     // series, number, extension
    QString layoutTitle;   // TTYPES.docfrmt
    QString layoutFile;    // def_layouts.layoutname of the title, "Sales1.rpt" when none
    QString printer;       // TTYPES.Printer_1, trimmed; empty: the default printer
    int copies = 0;        // TTYPES.Bl_Copies_1
    int hsnSwitch = 0;     // TTYPES.PrintHSNwise_TaxSum
    int salesType = 0;     // TTYPES.salestype: 1 prints the sales line's Rate
    bool askFormat = false;
};

// Builds every value of the document: company, heading, party and ship-to,
// balances, parameters, charges, VAT and GST summaries and footers.  toPrinter:
// the run goes to the printer, so the print count shown includes it (the
// count itself is raised by invtran::RaiseBillPrinted once the job is accepted).
// found is false when the document or its type is not there.  Throws
// db::DbError.
DocumentValues BuildDocumentValues(db::Connection& core, db::Connection& company, qint64 docId, bool toPrinter,
                                   const DesignedDocOptions& o);

// Adds the party's transport (Act_Transport) when it is not blank.
void AddNew_FormulaFileds(DocumentValues& v, const QString& Act_Transport);

// The layout file of a title: def_layouts.layoutname of its first row, or
// "Sales1.rpt".
QString LayoutFileOf(db::Connection& company, const QString& title);

// "-1,500.00 Cr", "0.00 Dr": thousands grouping whatever the company's
// currency format.
QString BalanceText(double balance);

