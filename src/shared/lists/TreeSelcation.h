#pragma once
#include "platform/db/Connection.h"
#include <QList>
#include <QString>

// Turns the ticked nodes of a check-box tree (groups keyed "GG" + id, other
// nodes with any other two-letter prefix + id) into id lists, a quoted name
// list and a report heading.  The windows layer reads a tree into nodes and
// hands them here in tree order.
namespace TreeSelcation {

struct Node {
    QString key;
    QString text;
    bool checked = false;
    bool hasParent = false;
    QString parentText;
};

struct Selection {
    QString groupList; // ids of the ticked group nodes, "," between
    QString otherList; // ids of the other ticked nodes
    QString heading;   // as passed when nothing is ticked
    QString names;     // what was passed, then each ticked node's text quoted, "," between
    int selectNode = -1;       // the node to make the tree's selected node; -1 none
    QList<qint64> groupIds;    // the ticked groups' ids as numbers (for the marks)
};

// numericIds: each id is written as a number (its leading digits, 0 when
// none); otherwise the key's remainder is quoted as text so that the list
// is safe in SQL.  Heading: one ticked group or one other node: "Group /
// Item : " + the group's text (or the first other node's parent text);
// more than one: "Groups / Items : Selected", or "Groups / Items : All"
// when every node is ticked.
Selection GetTreeSelection(const QList<Node>& nodes, bool numericIds, const QString& heading = {},
                           const QString& names = {});

// Sets Rpt_Sel = 1 on the accounts of the ticked group nodes (one
// statement); the caller clears the marks beforehand.
void MarkAccounts(db::Connection& conn, const QList<qint64>& ids);

// The texts of the ticked nodes, "," between, without quotes.
QString CheckedTexts(const QList<Node>& nodes);

} // namespace TreeSelcation
