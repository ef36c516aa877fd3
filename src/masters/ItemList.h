#pragma once
#include "platform/db/Connection.h"
#include "shared/lists/PickListQuery.h"
#include <QString>
#include <vector>

// The list of items without its window: every group (or company) of one
// kind with its items under it, as fixed-width lines.
namespace masters {

// Task of the list of items (New, Edit, Delete rights).
constexpr int kItemListTask = 211;

struct ItemListLine {
    QString key;       // "G"/"C" + Grp_Id for a node of the kind, "I" + IC_ID for an item
    QString parentKey; // empty at the top level
    bool item = false;
    qint64 id = 0;
    int depth = 0; // ancestors shown above the line
    QString text;
    bool even = false; // an even position in the query's result (shaded)
};

struct ItemListTree {
    std::vector<ItemListLine> lines; // parents before their members
    QString header;
};

// Groups (groupView) or companies with their items in one statement, the
// same rows and order on both engines: a node at its Rec_Order + 1, its
// items at that Rec_Order + 2, ties by Rec_Order, then name.
lists::Statement ItemTreeStatement(db::Dialect d, bool groupView);

// The widening of the name column: 0 in a window of 12000 twips or less;
// else 22 without a screen allowance, the allowance + 23 with one.
int ItemListNameExtra(int screenAllowance, int innerWidthTwips);
// The column header line.
QString ItemListHeader(int extra);
// One line: name (32 - 2 x depth + extra), code 11, HSN 8, tax 4 + blank,
// purchase rate 8 + blank, sale rate, MRP 10 + blank each, dealer price 10;
// zeros blank; rates with plain thousands grouping, cut to their width.
QString ItemListRow(const QString& name, const QString& code, const QString& hsn, double vat, double prate,
                    double srate, double mrp, double ptr, int depth, int extra);

// Reads the tree in one query.  A line whose parent is not listed (its node
// is of the other kind, or missing) goes to the top level.
ItemListTree LoadItemList(db::Connection& conn, bool groupView, int extra);

// Whether the item has a receipt or an issue row.
bool ItemHasTransactions(db::Connection& conn, qint64 icId);

} // namespace masters
