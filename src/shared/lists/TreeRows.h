#pragma once
#include "platform/db/Connection.h"
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

// The rows of the master trees that report option screens, masters and the
// document register show, worked out from the company database without a
// window.  A node is keyed by a short prefix and the record's id:
//   "GG" + id  item groups and categories, batches, racks, parties
//   "GI" + id  items
//   "G"  + id  areas, document types
//   "A"  + id  salesmen, account groups
// The windows layer (lists/ui) turns these rows into tree nodes; pickers
// and the tree selection collector find nodes by these keys.
namespace lists {

struct NodeRow {
    QString key;
    QString text;
    QString parentKey;     // empty: a top-level node
    QVariant tag;          // the node's tag (party code, document type flags)
    bool expanded = false; // expanded when added
    int image = 0;         // image index in the caller's image list; 0 none
    bool bold = false;
};

// The rows of a four-column query (id, text, parent id, unused): key "G" +
// id; the parent is read as a number after a leading key letter is dropped
// ("G12" -> 12, "7" -> 7): 0 is the top level, any other value the node
// keyed "G" + the parent exactly as the row gives it.
QList<NodeRow> DataTreeRows(db::Connection& conn, const QString& sql, const QVariantList& params = {},
                            bool expandAll = true, int nodeImage = 0);

// Areas in their stored order (keys "G" + Area_id).
QList<NodeRow> AreaRows(db::Connection& conn);
// Salesmen in their stored order (keys "A" + Salesman_id), every node expanded.
QList<NodeRow> SalesmanRows(db::Connection& conn);
// Batches of stock received (keys "GG" + batch), in batch order.
QList<NodeRow> BatchRows(db::Connection& conn);
// Racks (keys "GG" + rack, text the rack) with the items on them (keys "GI" +
// Ic_Id, text the item name); items without a rack nowhere.  Racks that
// differ only in case are one rack.
QList<NodeRow> RackRows(db::Connection& conn);
// Account groups in their stored order (keys "A" + Act_ID, trimmed names);
// groups not yet numbered (Null Rec_order) are left out.
QList<NodeRow> AccountGroupRows(db::Connection& conn);
// Parties of one kind ("CUSTOMER", "SUPPLIER", "CUSTOMERS AND SUPPLIERS",
// without regard to case; any other text: none) in name order, all top
// level, keyed "GG" [+ Act_MG when accTypeAlso] + Act_ID, tag the code.
QList<NodeRow> CustomerRows(db::Connection& conn, const QString& ctype, bool accTypeAlso);

// The item-group tree: groups (mCatagery true) or categories (false) that
// hold items, with every group above them, keyed "GG" + id, then the items
// ("GI" + Ic_Id) under their group unless fillOnlyGroups.  Items count when
// they pass the status filter (sessionhooks::ItemStatusFilter), are in use
// (Item_Usage 1) unless displayAllItems, and have a group (category).
// iTypes, when given, keeps (inNotIn 0) or leaves out (any other value)
// the items of those Item_Type values.  Groups come first, in display
// order, then items by their group's display order and name.
QList<NodeRow> ItemGroupRows(db::Connection& conn, bool mCatagery, const QStringList& iTypes = {}, int inNotIn = 0,
                             bool fillOnlyGroups = false, bool displayAllItems = false, bool expandAll = true);

// One entry of a combo box: the text, and the record id.
struct ComboRow {
    QString text;
    QVariant id; // invalid: the entry carries no id
};
// The branches by name, after "All Branches " (id 0) when withAll.
QList<ComboRow> BranchRows(db::Connection& conn, bool withAll);

} // namespace lists

namespace mdlFill {
// The branch line of a report heading for a branch number (0: all); sets
// gBranchCaption and gBranchName.  A company without branches: all empty.
// A branch number that is not a branch is reported (std::invalid_argument).
void BranchHeading(int branch, QString& heading);
} // namespace mdlFill
