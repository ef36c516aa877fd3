#pragma once
#include <QList>
#include <QString>

namespace db {
class Connection;
}

// Saved stock documents printed as text on a layout designed in the layout
// tables: the one entry of the print dispatch into the text printer.
struct DocumentPrintRequest {
    QString companyId;   // cid of the company master (core database)
    QList<qint64> docIds; // in the order given; each document starts on a page of its own
    int docKind = 4;     // where the lines are: 1 and 2 Stock_Recd, 4 Stock_Delv, 5 Dc_Recd, 9/10 orders,
                         // 11/12 van documents (VAN_HEADER); other kinds print no lines
    int headerKind = 0;  // 0 Doc_Header, 11 VAN_HEADER, 9 a purchase order of the stock indent
    int layoutId = 0;    // ddp_page.dd_id
    int copies = 1;
    int destination = 1; // 0 one raw job to the printer, other values a text file
    QString fileName;    // empty: a file of its own in the text-file folder
    QString printer;     // empty: the default printer
    QString modeText;    // view mode whose series the printed balances count
};

struct DocumentPrintResult {
    bool ok = false;
    QString fileName; // the text file written (file output)
};

// Every document of the list on the layout, each on pages of its own, into
// one output.  False when no document could be read, or when the output or a
// step failed (said to the user; the run ends there).
DocumentPrintResult PrintStockDocuments(db::Connection& core, db::Connection& company, const DocumentPrintRequest& req);
