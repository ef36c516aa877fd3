#pragma once
#include "masters/ItemRecord.h"
#include "platform/db/Connection.h"

// Writing an item: its Items and Item_Grp rows, its bill of material, its
// posting accounts per document type and its parameters, in one
// transaction.  Nothing here shows a message; the caller shows what comes
// back and keeps its window as typed on a failure.
namespace masters {

struct ItemSaveRequest {
    bool editing = false;
    int sno = 0;                          // Items.Item_ID of an edited item
    int isno = 0;                         // Item_Grp.Ic_Id of an edited item
    ItemRecord rec;
    std::vector<PostingRow> posting;      // the posting grid
    // What the parameter and bill windows hold for this item; empty: the
    // window was neither opened nor loaded for it, and the stored rows stay.
    std::optional<std::vector<ItemParamRow>> params;
    std::optional<std::vector<BomLine>> bom;
    ItemOptions opt;
    QDate loginDate;                      // Items.ENT_DATE
    QDate today;                          // Item_Grp.ENT_DATE and the posting rows' date
    int userId = 0;
};

struct ItemSaveResult {
    bool saved = false;
    QString message;                      // the refusal or the failure
    int sno = 0;
    int isno = 0;
};

// The save.  A new item takes the highest Item_ID and Ic_Id plus one, read
// inside the transaction under the write lock "Items".  Without a group
// nothing is written.
ItemSaveResult SaveItem(db::Connection& conn, const ItemSaveRequest& req);

// The rows of one item with the given ids, inside the caller's transaction
// (the save, and the writer of later years, which uses the same ids in each
// year's database).  Throws on failure.
void WriteItemRows(db::Connection& conn, const ItemSaveRequest& req, int sno, int isno);

// The proposed code of a new item: the highest Ic_Id + 1001, or the
// highest leading number of the codes + 1 when that is more.
QString NextItemCode(db::Connection& conn);
// The leading number of a code (0 when it does not begin with one).
double LeadingNumber(const QString& code);

// Another item already has the name (or the code); exceptItemId: the
// edited item's Item_ID, 0 for a new one.
bool ItemNameExists(db::Connection& conn, const QString& name, int exceptItemId);
bool ItemCodeExists(db::Connection& conn, const QString& code, int exceptItemId);

} // namespace masters
