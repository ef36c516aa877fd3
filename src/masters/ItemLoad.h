#pragma once
#include "masters/ItemRecord.h"
#include "platform/db/Connection.h"

#include <QStringList>

// Reading an item back into the record, and the lists and defaults the item
// window starts with.
namespace masters {

struct ItemLoadResult {
    bool found = false;                 // the Item_Grp row exists
    int sno = 0;                        // its Items.Item_ID (0: none)
    ItemRecord rec;
    bool hasReceipts = false;           // a Stock_Recd row uses it (batch flag locked)
    std::vector<ItemParamRow> params;
    std::vector<BomLine> bom;
};
ItemLoadResult LoadItem(db::Connection& conn, int icId);

// The name of an account, "" when there is none.
QString AccountName(db::Connection& conn, int actId);

struct ListEntry {
    QString text;
    int data = 0;
};

// The lists of the window.
std::vector<ListEntry> FillItemTypes(db::Connection& conn); // SALE_TYPES 201..250, then "I"
std::vector<ListEntry> ItemGroupsOfKind(db::Connection& conn, const QString& behave); // by name
QStringList HsnCodes(db::Connection& conn);                 // distinct trimmed codes, by text
const QStringList& UqcCodes();

// What a window opening takes from the items already stored.
struct ItemDefaults {
    int lastIcId = 0;                   // the item created last
    QString purPack, salePack;
    QString uqc = QStringLiteral("NOS-Numbers");
    bool taxSource = false;             // a source row for the rate was found
    double gstRate = 0;
    int vipId = 0, vopId = 0, cgstInId = 0, cgstOutId = 0, sgstInId = 0, sgstOutId = 0;
};
// editIcId: the edited item (its own tax), 0 for a new item (the newest
// item with a tax rate).
ItemDefaults LoadItemDefaults(db::Connection& conn, int editIcId);

} // namespace masters
