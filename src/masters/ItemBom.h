#pragma once
#include "masters/ItemRecord.h"
#include "platform/db/Connection.h"

// The bill of material of one parent item as its entry window edits it:
// numbered rows of components (hidden Ic_Id, name, quantity as typed) and
// the row counter, how many rows count as filled.  Row numbers start at 1.
namespace masters {

struct BillRow {
    int icId = 0;       // 0: no component
    QString name;
    QString qty;        // as typed
};

// The stored bill of a parent with the components' names; a row whose
// component is no longer an item is left out.
std::vector<BillRow> LoadBillRows(db::Connection& conn, int parentIcId);
// The same rows for the writer.
std::vector<BomLine> LoadBillLines(db::Connection& conn, int parentIcId);
// The names of the given lines' components, in their order; lines whose
// component is gone are left out.
std::vector<BillRow> NameBillLines(db::Connection& conn, const std::vector<BomLine>& lines);

// The pick list of components: every item but the parent, by name, in the
// item pick list's columns.  The last two parameters are the name and code
// patterns the pick list binds.
QString BillPickSql();
QVariantList BillPickParams(int parentIcId);

class BillOfMaterial {
public:
    static constexpr int kEntryRows = 99;

    void SetRows(std::vector<BillRow> rows);
    const std::vector<BillRow>& Rows() const { return m_rows; }
    int RowCounter() const { return m_counter; }
    // Grid rows (entry rows), grown as rows are added at the end.
    int RowCount() const { return int(m_rows.size()); }

    // Where a cell entry lands: never beyond counter + 1.
    int EnterRow(int row) const;
    // Where F2 puts its pick: beyond the counter, counter + 1.
    int PickRow(int row) const;
    // The component already stands in a row above row.
    bool IsAlreadyInBill(int row, int icId) const;
    // Puts the chosen component into the row (keeping its quantity) and
    // raises the counter; false (nothing changed) for a cancelled pick or a
    // component above.
    bool Pick(int row, int icId, const QString& name);
    void SetQty(int row, const QString& qty);
    // Enter (forward) or Shift+Enter: the next row, a row added at the end of
    // the grid when needed, never above row 1 nor beyond counter + 1.
    int Move(int row, bool forward);
    // What the item master writes: rows with a component, quantities read as
    // numbers (blank or not a number: 0).
    std::vector<BomLine> Lines() const;

private:
    BillRow& At(int row);
    std::vector<BillRow> m_rows = std::vector<BillRow>(kEntryRows);
    int m_counter = 0;
};

} // namespace masters
