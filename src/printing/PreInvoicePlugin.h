#pragma once
#include <QString>
#include <QtPlugin>

namespace db {
class Connection;
}

// A pre-printed stationery writer: a plugin in the program's plugin folder,
// named "Stenvo.PreInv" (layout 100001) or "Stenvo.PreInv1" (100002).  The
// print dispatch loads it for each print, hands it the connections and the
// company's details and asks it to write the text of the listed documents
// into outputFile; what it writes is then printed or shown as it stands.
struct PreInvoiceContext {
    db::Connection* data_cn = nullptr; // the company's year
    db::Connection* Main_Cn = nullptr; // the core database
    QString compnam;                   // company name
    QString CName;                     // company id
    bool CurrencyFormat = true;        // Indian digit grouping
    QString MsgboxTitle;               // title for its own messages
    QString CAddr;                     // company address
    QString outputFile;                // where the text goes (absent beforehand)
};

class PreInvoicePlugin {
public:
    virtual ~PreInvoicePlugin() = default;
    // docId: the dispatch's id list as received ("12" or "12 , 13").
    virtual void PrintInvoice(const PreInvoiceContext& ctx, QString& docId) = 0;
};

#define VJ_PREINVOICE_PLUGIN_IID "in.vjvendora.PreInvoicePlugin/1"
Q_DECLARE_INTERFACE(PreInvoicePlugin, VJ_PREINVOICE_PLUGIN_IID)
