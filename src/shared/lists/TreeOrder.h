#pragma once
#include "platform/db/Connection.h"
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <vector>

// Masters kept as a tree in a flat table (accounts, areas, salesmen, cost
// centres, item groups).  Each row names its parent (Rec_higher, 0 at the
// top), its depth (Rec_level, 0 at the top), its place among its siblings
// (Rec_index, from 1) and its place in a depth-first walk of the whole tree
// (Rec_order, from 1; 0 = not reached from the top).  Every list, tree and
// report shows these masters by Rec_order, so every change of the tree goes
// through here: one query reads the whole table, the new numbers are worked
// out in memory, and the changed rows are written back in batches, all in
// one transaction.  The order is worked out here, not by the engine, so it
// is the same on both engines.
namespace lists {

// Which table and which columns hold the tree.
struct TreeTable {
    QString table;
    QString idCol;
    QString higherCol = QStringLiteral("Rec_higher");
    QString levelCol = QStringLiteral("Rec_level"); // empty: the table keeps no depth
    QString indexCol = QStringLiteral("Rec_index");
    QString orderCol = QStringLiteral("Rec_order");
    // Siblings follow indexCol, then these columns (text without regard to
    // case), then the id.  Without an indexCol the siblings follow orderCol.
    QStringList tieCols;
    // Depth of a top-level row (Groups counts from 1).
    int topLevel = 0;
};

// The masters of the program.
TreeTable AccountsTree();   // Accmst: siblings by Rec_index, then name
TreeTable AreasTree();      // Areas: siblings by Rec_index
TreeTable SalesmenTree();   // SALESMEN: siblings by Rec_index
TreeTable CostCentresTree(); // APM_MASTER
// Groups: item groups and companies in one table; Rec_index is the depth
// (1 at the top) and siblings follow Rec_Order, which runs over both kinds
// and may have gaps.
TreeTable ItemGroupsTree();

struct TreeRow {
    qint64 id = 0;
    qint64 higher = 0;
    bool higherNull = false; // a Null parent: reached from nowhere
    int level = 0;
    int index = 0;
    int order = 0;
    bool orderNull = false;
    QVariantList ties;
};

// The whole tree of one table in memory.
class TreeImage {
public:
    // Reads every row in one query.  lockRows: on the server the rows stay
    // locked until the caller's transaction ends, so that two desktops do not
    // renumber at once.
    static TreeImage Load(db::Connection& conn, const TreeTable& t, bool lockRows = false);

    const TreeTable& Table() const { return m_table; }
    int Size() const { return int(m_rows.size()); }
    const TreeRow& At(int i) const { return m_rows[size_t(i)]; }
    const TreeRow* Find(qint64 id) const;

    // The children of a row (0: the top level), in sibling order.
    QList<qint64> Children(qint64 parent) const;
    // The row and every row below it, in tree order, the row first; empty
    // for an id that is not in the table.  Safe on a table with a cycle.
    QList<qint64> Subtree(qint64 id) const;
    // True when ancestor is the row itself or stands above it.
    bool IsWithin(qint64 id, qint64 ancestor) const;

    // Puts a row (already in the table) under parent at position (0-based
    // among the new siblings; -1 or past the end: last).  Its subtree's
    // depths follow; the old and new siblings are indexed 1..n again.
    // Refuses (false, with the reason) a parent that is not in the table or
    // that lies within the row's own subtree.
    bool Place(qint64 id, qint64 parent, int position, QString* why = nullptr);

    // The largest order among the row's subtree and the rows that name a
    // member of it as parent; for 0, the largest order of the table.  0 when
    // there is none.
    int SubtreeEnd(qint64 id) const;
    // Makes room for a new last child of parent (0: the top level): every
    // order after the parent's subtree end moves up by 1.  Returns the order
    // of the new row (end + 1).
    int OpenGapAfter(qint64 parent);
    // Moves a row with its subtree to just after the new parent's subtree,
    // keeping the block's inner order; rows after that point move past the
    // block, and the orders the block left stay free.  Depths follow.
    // Refuses (false, with the reason) what Place refuses.
    bool MoveAfter(qint64 id, qint64 parent, QString* why = nullptr);

    // Pre-order numbers from 1 over the rows reached from the top level;
    // every other row (a missing or Null parent, a cycle) gets 0.
    void Renumber();

    // Writes the rows whose numbers differ from what was read, in batches.
    // Returns the number of rows written.
    int Save(db::Connection& conn);

private:
    bool CheckParent(qint64 id, qint64 parent, QString* why) const;
    void SetDepths(qint64 id, qint64 parent);
    bool Less(const TreeRow& a, const TreeRow& b) const;
    void SortSiblings(QList<qint64>& ids) const;

    TreeTable m_table;
    std::vector<TreeRow> m_rows;
    std::vector<TreeRow> m_read; // as read, to find what changed
    QHash<qint64, int> m_pos;    // id -> row
};

// Renumbers Rec_order of the whole table in one transaction; returns how
// many rows were reached from the top level.
int RenumberTree(db::Connection& conn, const TreeTable& t);

// Places a row under a parent (see TreeImage::Place) and renumbers, in one
// transaction.  False (nothing changed) with the reason when refused.
bool PlaceNode(db::Connection& conn, const TreeTable& t, qint64 id, qint64 parent, int position = -1,
               QString* why = nullptr);

// The ids of a row and everything below it, in tree order.
QList<qint64> CollectSubtree(db::Connection& conn, const TreeTable& t, qint64 id);

} // namespace lists

// Renumbering by table name, for the data import console.
namespace InventoryModule {
// Siblings follow orderCol, then the id.
void RenumberTree(const QString& table, const QString& idCol, const QString& orderCol);
// Rows of TTYPES whose Inward equals inward (1 goods inward, 0 goods
// outward, -1 financial vouchers), built-in types included.
int CountTranTypes(int inward);
} // namespace InventoryModule
