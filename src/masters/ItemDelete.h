#pragma once
#include "platform/db/Connection.h"
#include <QString>

// The one delete of an item (an Item_Grp row), used by the list of items and
// the item master.
namespace masters {

// The item master's edit lock on an item: a delete takes the same key, so an
// item open in the master on another desktop cannot go.
QString ItemLockKey(int icId);

enum class ItemDeleteOutcome { Deleted, Locked, InUse, Cancelled, Failed };

// Takes the lock "Item" + icId (holdsLock: the caller, the item master,
// already holds it), checks that no stock, challan, order or van document
// uses the item, asks "Do you want to delete this item ? " (ask false:
// skipped), then one transaction removes the Item_Grp row, its Ttype_Acnt
// and PM_Set rows and its own bill of material, and the Items row when no
// other Item_Grp row shares its ITEM_ID.  Every message goes through
// MsgBox, never inside the transaction; a failure rolls back.
ItemDeleteOutcome DeleteItem(db::Connection& conn, int icId, bool ask = true, bool holdsLock = false);

} // namespace masters
