#pragma once
#include "printing/documentPrint.h"

#include <QList>
#include <QString>
#include <functional>

namespace db {
class Connection;
}

// The print dispatch of saved stock documents (clsInvTran's DocumentPrint):
// from the document's type it decides whether the documents print as text on
// the type's designed layout or through the pre-printed stationery plugin,
// and with which layout, kind, printer and copies.  No widget here: the
// layout chooser and the text viewer are handed in by the caller.
namespace invtran {

// Layout ids that stand for the pre-printed stationery plugins.
constexpr int kPrePrintedLayout = 100001;
constexpr int kPrePrintedLayout1 = 100002;
// The plugin of a reserved layout: "Stenvo.PreInv", and with "1" appended.
QString PrePrintedPluginName(int layoutId);

// Header kinds a caller passes (the DocType argument).
constexpr int kHeaderDocument = 0;   // Doc_Header
constexpr int kHeaderVan = 11;       // VAN_HEADER
constexpr int kHeaderIndentOrder = 9; // purchase order made from a stock indent


// The document kind the text printer is given, by the type's VouchType
// (exact text), salestype and InWard; 0 for any other combination.
int DocumentKind(const QString& vouchType, int salesType, int inWard);

struct DispatchArgs {
    QString docId;      // one id, or several separated by commas
    bool preview = false;
    int docType = kHeaderDocument;
    bool fromOrders = false;
    QString companyId;  // cid of the company master
    QString modeText;   // the session's view mode (printed balances)
};

enum class PrintRoute {
    NotFound,   // nothing to print: no header row, a bad id list, another DocType
    NoLayout,   // the type names no layout
    Designed,   // the text printer on a designed layout
    PrePrinted, // the pre-printed stationery plugin
};

// What one print of the documents does.  The request is complete for the
// designed route; askFormat says the user picks the layout first (the
// chosen one replaces request.layoutId, the printer stays the type's).
struct DispatchPlan {
    PrintRoute route = PrintRoute::NotFound;
    int ttId = 0;
    int typeLayoutId = 0;    // TTYPES.DocumentType_Id
    int swapLayoutId = 0;    // TTYPES.Dd_Id when the separate series swaps, else 0
    bool askFormat = false;
    DocumentPrintRequest request;
};

// Reads the headers and the type once (bound ids) and plans the print.
DispatchPlan PlanDocumentPrint(db::Connection& company, const DispatchArgs& args);

// Print counts: each listed Doc_Header row rises by one, never past 255.
void RaiseBillPrinted(db::Connection& company, const QList<qint64>& docIds);

// What the dispatch needs from outside the logic.
struct DocumentPrintServices {
    // The layout chooser: the layout to print on, given the current one
    // (the current one back when the user cancels).
    std::function<int(int currentLayout)> chooseLayout;
    // Opens a finished text file in the text viewer.
    std::function<void(const QString& path)> showTextFile;
    // The folder the stationery plugins are looked for in.
    QString pluginFolder;
    // Company details given to a stationery plugin.
    QString companyName, companyAddress;
    bool currencyFormat = true;
};

struct DocumentPrintOutcome {
    PrintRoute route = PrintRoute::NotFound;
    bool done = false; // printed, or shown in the viewer
    QString fileName;  // the text file written, when one was
};

// Prints or shows the documents.  The messages of a missing layout, a
// missing plugin or a list that names no document are shown here and end
// the print.  A print to the printer that the spooler accepted raises the
// documents' print counts; a preview or a failed print leaves them.
DocumentPrintOutcome DocumentPrint(db::Connection& core, db::Connection& company, const DispatchArgs& args,
                                   const DocumentPrintServices& services);

} // namespace invtran
