#pragma once
#include "platform/db/Connection.h"
#include "setup/TTypeRecord.h"

#include <QList>
#include <QString>

// The lists the document type screen offers, read before it shows.
namespace ttypes {

struct ListEntry {
    QString text;
    int code = 0;
};

struct ScreenLists {
    QList<ListEntry> stockPoints;   // stock kinds: by name; voucher kinds: the discount accounts
    QList<ListEntry> defAccounts;   // voucher kinds: "Cash" accounts (Receipts/Payments) or note accounts
    QList<ListEntry> bankAccounts;  // Receipts/Payments: the "Bank" accounts
    QList<ListEntry> chargeSets;    // by name
    QList<ListEntry> similarTypes;  // other types of the kind
    QList<ListEntry> smsTemplates;
    QList<ListEntry> textLayouts;   // ddp_page document layouts (core database)
    QStringList documentLayouts;    // def_layouts titles (stock kinds)
};

// core may be null (no text layouts then).  editId leaves the edited type
// out of the similar types (0 for a new type).
ScreenLists LoadScreenLists(db::Connection& company, db::Connection* core, const QString& kind, int editId);

// The browser's tree: kinds (vtypes, display order) and their types by name.
struct KindNode {
    QString kind;
    QString display;
    QList<ListEntry> types;
};
struct TreeOptions {
    bool dcOn = false, ordersOn = false, indentsOn = false;
    int edition = 1;
};
QList<KindNode> LoadTypesTree(db::Connection& c, const TreeOptions& o);

} // namespace ttypes

namespace ttypes {
struct RegisterFormat {
    int id = 0;
    QString title;
    QString vtype; // the kind node it hangs under
};
QList<RegisterFormat> LoadRegisterFormats(db::Connection& c);
// Deletes the register format and its columns in one transaction.
void DeleteRegisterFormat(db::Connection& c, int regId);
} // namespace ttypes
