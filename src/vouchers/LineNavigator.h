#pragma once
#include "vouchers/Voucher.h"
#include <functional>
#include <vector>

// The line grid's cursor without widgets: which cell may be entered, which
// editor opens there and with what, what leaving it writes into the line,
// and where the keys of the editors move.  The window forwards keys and
// shows the editor this describes.
namespace vouchers {

enum class EditorKind { None, Line, Amount, Discount };
enum class NavKey { Enter, ShiftEnter, Left, Right, Up, Down };

struct CellEditor {
    EditorKind kind = EditorKind::None;
    QString text;
    bool locked = false;
    int maxLength = 0;
    double maxValue = 999999999.99;
    QString help;
};

class LineNavigator {
public:
    // widths: the grid's base widths (0: hidden column).
    LineNavigator(Voucher& v, std::vector<int> widths, bool currencyFormat);

    int Row() const { return m_row; }
    int Col() const { return m_col; }
    const CellEditor& Editor() const { return m_ed; }
    bool ColumnHidden(int col) const;
    // The user's text in the open editor.
    void SetEditorText(const QString& text);
    // Moves the cursor: leaves the current cell and enters the new one.
    void MoveTo(int row, int col);
    // An editor key with the caret position; true when the cursor moved.
    bool Key(NavKey key, int caret);
    // Opens the current cell's editor again from the line (after a list
    // filled it), without writing the editor back.
    void Refresh() { Enter(); }
    // Writes the open editor into its cell (Save, focus leaving the grid).
    void CommitEditor();
    int lastMoveRight() const { return m_moveRight; }

    // Hooks the window fills.  resolveCode: a typed code on a line without
    // an account (true: the line was filled).  accountList: open the list.
    // chequeDetails: after the net amount of a bank line.  totals: the
    // footer changed.
    std::function<bool(int row, const QString& code)> resolveCode;
    std::function<void(int row)> accountList;
    std::function<void(int row)> chequeDetails;
    std::function<void()> totals;

private:
    void Leave();
    void Enter();
    bool LastCol() const { return m_col >= m_v.Type().ColumnCount() - 1; }
    double EditorNum() const;
    QString Entered(double x) const;

    Voucher& m_v;
    std::vector<int> m_w;
    bool m_currency;
    int m_row = 1, m_col = 1;
    int m_prevRow = 1, m_prevCol = 1;
    bool m_moveRight = true, m_moveUp = false;
    CellEditor m_ed;
};

} // namespace vouchers
