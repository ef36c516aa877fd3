#pragma once
#include "platform/reports/ReportData.h"
#include "platform/reports/ReportDocument.h"
#include "printing/DocumentValues.h"

#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <memory>

class ReportRun;
namespace db {
class Connection;
}

namespace reports {
class FormulaRegistry;
}

// The formula functions document layouts may name besides the built-ins:
// CompanyStateCode, PartyStateText, PlaceOfSupply, ShipName, ShipAddr1,
// ShipAddr2, ShipPhone, ShipGSTIN, ShipState (the bill-to party's when the
// document names no ship-to party), BalanceLine ("Party Balance: " and the
// balance, when printed), RoundOff (the bill value less the lines'
// amounts and the listed charges) and InvoiceTotal (the bill value as a
// number).
std::shared_ptr<const reports::FormulaRegistry> DesignedDocumentFormulas();

// Where a designed document goes: the windows layer gives the printers, the
// printer and the viewer window; tests give their own.
class DesignedOutput {
public:
    virtual ~DesignedOutput() = default;
    // How many printers the machine has.
    virtual int PrinterCount() = 0;
    // Prints every page (all copies) as one job on the named printer (empty:
    // the default printer); true once the job was accepted.  A failure has
    // been said to the user.
    virtual bool Print(std::shared_ptr<const reports::Document> doc, const QString& printer) = 0;
    // Shows the pages (all copies) in one viewer window, which keeps the run
    // (and so its work-table rows) until it closes.
    virtual void Preview(std::shared_ptr<const reports::Document> doc, std::shared_ptr<ReportRun> run,
                         const QString& caption) = 0;
    // The layout chooser of a type that asks for its format: the chosen
    // title, or current on Cancel.
    virtual QString ChooseLayout(const QStringList& titles, const QString& current)
    {
        Q_UNUSED(titles);
        return current;
    }
};

// One request to print or preview saved stock documents on their types'
// designed layouts.
struct DesignedPrintRequest {
    QString docIds;       // one document id, or ids joined by commas
    int dest = 0;         // 0 the viewer window, 1 the printer
    QString heading = QStringLiteral("Invoice");
    QString workPrefix;   // where the report work tables are ("vjinfo.", "vjwork.")
};

// The print members of a stock document print on designed layouts.
class InvTranDesigned {
public:
    InvTranDesigned(db::Connection& core, db::Connection& company, DesignedDocOptions options, DesignedOutput& out);

    // Each document in turn: its values, its lines into the work tables under
    // a run of its own, its copies on its layout, then the viewer or the
    // printer.  Printing with no printer installed: only the message (a
    // preview needs none).  A document that
    // cannot be printed is said and the next one goes on.  Returns how many
    // documents were shown or printed.
    int PreviewDocuments(const DesignedPrintRequest& req);

    // The number of installed printers; none: "No Printers Installed. First
    // Install the Printer.".
    int PrintersFound();

    // The caption of copy n: the company's own caption when not blank, else
    // "0riginal", "Duplicate", "Triplicate", "Quadruplicate", "Extra Copy";
    // upper case.
    static QString GetCopyCaption(int n, const DesignedDocOptions& o);

    // The layout of a layout file name ("Sales1.rpt" -> the shipped
    // documents/Sales1.json); empty when the name is not a plain file name.
    static QString LayoutPath(const QString& layoutFile);

    // Lays out max(copies, 1) copies of the document, each with its caption
    // (noofcopies) when captions are on, as one document of all their pages.
    // On failure the message is in *error and nothing is returned.
    std::shared_ptr<const reports::Document> RunDesignedDocument(const QString& layoutPath, const QString& heading,
                                                                 const DocumentValues& v, const reports::ReportData& rows,
                                                                 QString* error) const;

    // The parameters of a document's layout: its values with the report's
    // heading (head), and the company name and address (cname, cadd), empty
    // when the company prints no header.
    QVariantMap Parameters(const DocumentValues& v, const QString& heading) const;

private:
    bool PrintOne(qint64 docId, const DesignedPrintRequest& req);

    db::Connection& m_core;
    db::Connection& m_company;
    DesignedDocOptions m_options;
    DesignedOutput& m_out;
};
