#pragma once
#include "platform/db/Connection.h"
#include "shared/lists/PickListQuery.h"
#include <QList>
#include <QString>
#include <QStringList>
#include <vector>

// What the item pick list hands back, besides gSelectedIcId.
extern QString gSelectedItemCode;
extern QString gSelectedItemName;
extern double gGrpWsDiscount;
extern double gGrpRsDiscount;
extern double gItmWsDiscount;
extern double gItmRsDiscount;

// The logic of the item pick list ("Select Item"), without a window: the
// jump search over a column, the re-query statement and the column layout.
namespace masters {

// Jump search over one column: the texts are trimmed and upper-cased once
// when the list is filled, so a keystroke only compares.
class JumpIndex {
public:
    void Build(const QStringList& texts);
    void Clear() { m_keys.clear(); }
    int Size() const { return int(m_keys.size()); }
    // The first row whose text begins with the typed text (trimmed, without
    // regard to case); an empty text finds row 0; -1 when nothing matches.
    int Find(const QString& typed) const;
    // Whether the row's whole text is the typed text.
    bool IsWhole(int row, const QString& typed) const;

private:
    std::vector<QString> m_keys;
};

// The list's statement run again for typed text: the statement's last two
// parameters (the name and code patterns) become "%" + text + "%", with
// "%", "_" and "\" found literally.  The caller's SQL text is not touched.
lists::Statement ItemRequery(const QString& sql, const QVariantList& params, const QString& typed);

// Column widths in twips for a list of usable width U (the shares below of
// U, rounded): code 15 %, name (A + B + C - D) % with A 45 (30 with the
// stock column), B 10 without the pack column, C 15 without the rate
// columns, D 10 with the rack column; pack 10 %, rack 10 %, rate and MRP 15 %
// each, stock 15 %, each only when shown.  Every other column is 0.
QList<int> ItemPickColumnWidths(int U, int stockCol, int packCol, int sRateCol, int rackNoOn, int columnCount);

// Size mode: column 0 carries Items.Item_ID, and the choice is the first
// Item_Grp row of that item (lowest IC_ID); 0 when there is none.
int FirstIcIdOfItem(db::Connection& conn, qint64 itemId);

} // namespace masters
