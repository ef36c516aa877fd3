#include "vouchers/LineNavigator.h"
#include "shared/general/mdlGeneral.h"
#include <cmath>

namespace vouchers {

using mdlGeneral::FormatAmount;

namespace {
const QString kSaveHelp = QStringLiteral(" F3 -> Save , F10 -> Save and Print ");
const QString kAmountHelp = QStringLiteral(" F3 -> Save , F5 -> Analysis Parameter Values ");
const QString kListHelp = QStringLiteral(" Press F2 for Display  Accounts List ......");
const QString kNarrationHelp = QStringLiteral(" Press F4 for Display  Standard Narrations List ......");
constexpr double kMaxAmount = 999999999.99;

QString Pattern2(double x) { return QString::number(x, 'f', 2); }
} // namespace

LineNavigator::LineNavigator(Voucher& v, std::vector<int> widths, bool currencyFormat)
    : m_v(v), m_w(std::move(widths)), m_currency(currencyFormat)
{
    m_w.resize(size_t(v.Type().ColumnCount()), 0);
    Enter();
}

bool LineNavigator::ColumnHidden(int col) const { return col < 0 || col >= int(m_w.size()) || m_w[size_t(col)] == 0; }

double LineNavigator::EditorNum() const
{
    return mdlGeneral::NullToNum(QVariant(QString(m_ed.text).remove(QLatin1Char(','))));
}

// An amount as the user entered it: Indian grouping always, zero blank.
QString LineNavigator::Entered(double x) const { return FormatAmount(x, 2, true, true); }

void LineNavigator::SetEditorText(const QString& text)
{
    if (m_ed.kind == EditorKind::None || m_ed.locked)
        return;
    const QString old = m_ed.text;
    m_ed.text = text;
    if (m_ed.kind != EditorKind::Line && EditorNum() > m_ed.maxValue) {
        m_ed.text = old; // the numeric box refuses the key
        return;
    }
    if (m_ed.kind == EditorKind::Line)
        m_ed.text.truncate(m_ed.maxLength > 0 ? m_ed.maxLength : text.size());
    if (m_ed.kind == EditorKind::Amount && m_v.Type().IsReceiptOrPayment())
        m_v.SetText(m_row, vcol::AllowMinusVals, EditorNum() > 0 ? QStringLiteral("N") : QStringLiteral("Y"));
}

void LineNavigator::CommitEditor()
{
    Leave();
    m_ed = CellEditor{};
}

void LineNavigator::MoveTo(int row, int col)
{
    Leave();
    m_row = std::clamp(row, 1, m_v.Rows() - 1);
    m_col = std::clamp(col, 0, m_v.Type().ColumnCount() - 1);
    Enter();
}

void LineNavigator::Leave()
{
    if (m_ed.kind == EditorKind::None || m_row < 1)
        return;
    const LineColumns& c = m_v.Cols();
    const bool journal = m_v.Type().IsJournal();
    const int r = m_row;
    if (m_v.IsLineFilled(r)) {
        m_prevRow = r;
        m_prevCol = m_col;
    } else {
        m_prevRow = std::max(1, m_v.GetLastLineRow());
        m_prevCol = m_col;
    }
    if (m_ed.locked && m_ed.kind != EditorKind::Line)
        return; // a journal line's other side stays as it is
    const QString text = m_ed.text;
    if (m_col == vcol::BillNo) {
        m_v.SetText(r, vcol::BillNo, text);
    } else if (m_col == c.code) {
        if (text.trimmed().isEmpty())
            m_v.Line(r).accountId = 0;
        m_v.SetText(r, c.code, text);
    } else if (m_col == c.account) {
        if (text.trimmed().isEmpty())
            m_v.Line(r).accountId = 0;
        else
            m_v.SetText(r, c.account, text);
    } else if (m_col == c.amount) {
        const double x = EditorNum();
        if (!(text.isEmpty() && x == 0)) {
            m_v.SetText(r, c.amount, Entered(x));
            if (journal) {
                m_v.SetText(r, vcol::Sign, QStringLiteral("D"));
                m_v.SetText(r, c.netAmount, FormatAmount(m_v.Num(r, c.amount), 2, false, m_currency));
            } else {
                m_v.SetText(r, c.netAmount,
                            FormatAmount(m_v.Num(r, c.amount) - m_v.Num(r, c.discount), 2, false, m_currency));
            }
        } else {
            m_v.SetText(r, c.amount, QString());
        }
        if (totals)
            totals();
    } else if (m_col == c.discount) {
        const double x = EditorNum();
        if (text.isEmpty() && x == 0) {
            m_v.SetText(r, c.discount, QString());
        } else {
            m_v.SetText(r, c.discount, FormatAmount(x, 2, true, m_currency));
            if (journal) {
                m_v.SetText(r, vcol::Sign, QStringLiteral("C"));
                m_v.SetText(r, c.netAmount, FormatAmount(x, 2, false, m_currency));
            }
        }
        if (!journal)
            m_v.SetText(r, c.netAmount,
                        FormatAmount(m_v.Num(r, c.amount) - m_v.Num(r, c.discount), 2, false, m_currency));
        if (totals)
            totals();
    } else if (m_col == c.netAmount) {
        const double x = EditorNum();
        if (m_v.Line(r).accountId == 0 || journal || x == 0)
            return;
        m_v.SetText(r, c.netAmount, Entered(x));
        if (chequeDetails && m_v.Type().IsReceiptOrPayment() && m_v.Type().trmode == 1)
            chequeDetails(r);
        m_v.SetText(r, c.amount, FormatAmount(m_v.Num(r, c.netAmount) + m_v.Num(r, c.discount), 2, false, m_currency));
        if (totals)
            totals();
    } else if (m_col == c.narration) {
        m_v.SetText(r, c.narration, text.trimmed());
    }
}

void LineNavigator::Enter()
{
    m_ed = CellEditor{};
    if (m_row < 1)
        return;
    const LineColumns& c = m_v.Cols();
    const int cols = m_v.Type().ColumnCount();
    const int rows = m_v.Rows();
    // Skip hidden rows and columns until the cursor rests; bounded, so a
    // grid without any visible cell cannot loop.
    for (int guard = 0; guard < 4 * cols * 2; ++guard) {
        if (m_col == c.netAmount && m_v.Line(m_row).accountId == 0 &&
            !(m_prevRow == m_row && m_prevCol == m_col)) {
            m_row = m_prevRow;
            m_col = m_prevCol;
            continue;
        }
        if (m_v.Line(m_row).hidden) {
            if (m_moveUp && m_row > 1)
                --m_row;
            else if (m_row < rows - 1)
                ++m_row;
            else
                --m_row;
            continue;
        }
        if ((ColumnHidden(m_col) || m_col == c.town) && m_col < cols - 1) {
            if (m_moveRight || m_col <= 1)
                ++m_col;
            else
                --m_col;
            if (m_col <= 1 && !m_moveRight && ColumnHidden(m_col))
                m_moveRight = true; // nothing visible to the left: turn round
            continue;
        }
        if (m_col == cols - 1) {
            m_col = 1;
            if (m_row < rows - 1)
                ++m_row;
            m_moveRight = true;
            continue;
        }
        if (m_row > m_v.GetLastLineRow() + 1) {
            m_row = std::max(1, m_prevRow);
            m_col = m_prevCol;
            if (m_row > m_v.GetLastLineRow() + 1)
                m_row = m_v.GetLastLineRow() + 1;
            continue;
        }
        break;
    }
    const int r = m_row;
    const bool journal = m_v.Type().IsJournal();
    const bool hasAccount = m_v.Line(r).accountId != 0;
    m_ed.help = kSaveHelp;
    if (m_col == c.code || m_col == c.account) {
        m_ed.kind = EditorKind::Line;
        m_ed.maxLength = m_col == c.code ? 15 : 50;
        m_ed.locked = m_col == c.account;
        m_ed.text = m_v.Text(r, m_col);
        m_ed.help = kListHelp;
    } else if (m_col == c.amount || m_col == c.netAmount) {
        if (!hasAccount)
            return;
        m_ed.kind = EditorKind::Amount;
        m_ed.help = kAmountHelp;
        m_ed.text = Pattern2(m_v.Num(r, m_col));
        if (journal && m_col == c.amount && m_v.Num(r, c.discount) > 0) {
            m_ed.locked = true;
            m_ed.text = QStringLiteral("0");
        }
    } else if (m_col == c.discount) {
        if (!hasAccount)
            return;
        m_ed.kind = EditorKind::Discount;
        const double amount = m_v.Num(r, c.amount);
        m_ed.maxValue = !journal && amount != 0 ? amount : kMaxAmount;
        m_ed.text = Pattern2(m_v.Num(r, c.discount));
        if (journal && amount > 0) {
            m_ed.locked = true;
            m_ed.text = QStringLiteral("0");
        }
    } else {
        m_ed.kind = EditorKind::Line;
        m_ed.maxLength = m_col == c.narration ? 249 : 15;
        m_ed.text = m_v.Text(r, m_col);
        if (m_col == c.narration)
            m_ed.help = kNarrationHelp;
    }
}

bool LineNavigator::Key(NavKey key, int caret)
{
    if (key == NavKey::ShiftEnter)
        key = NavKey::Left;
    const LineColumns& c = m_v.Cols();
    const int r = m_row;
    const bool hasAccount = m_v.Line(r).accountId != 0;
    const bool last = LastCol();
    const int lastRow = m_v.Rows() - 1;
    const EditorKind kind = m_ed.kind;

    if (kind == EditorKind::Line && m_col == c.code && !hasAccount &&
        (key == NavKey::Up || key == NavKey::Right || key == NavKey::Enter) && resolveCode &&
        !m_ed.text.trimmed().isEmpty()) {
        if (resolveCode(r, m_ed.text)) {
            m_ed.text = m_v.Text(r, c.code);
            m_moveRight = true;
            MoveTo(r, c.amount);
            return true;
        }
        if (accountList)
            accountList(r);
        return false;
    }
    auto up = [&] {
        m_moveUp = true;
        if (r < 2)
            return false;
        int to = r - 1;
        if (to > 1 && m_v.Line(to).accountId == 0 && std::round(m_v.Num(to, c.netAmount)) == 0)
            --to;
        MoveTo(to, m_col);
        return true;
    };
    auto newLine = [&] {
        if (m_v.IsLineFilled(r) && r < lastRow && !m_v.IsLineFilled(r + 1)) {
            m_moveRight = true;
            MoveTo(r + 1, 1);
            return true;
        }
        return false;
    };
    auto down = [&] {
        m_moveUp = false;
        if (r >= lastRow)
            return false;
        const int filled = m_v.GetLastLineRow();
        if (r < filled) {
            MoveTo(r + 1, m_col);
            return true;
        }
        if (r == filled) {
            if (kind == EditorKind::Line && m_col < c.amount && m_col != c.narration) {
                MoveTo(r + 1, m_col);
                return true;
            }
            if (kind == EditorKind::Amount && m_col == c.amount && m_v.Line(r + 1).accountId != 0) {
                MoveTo(r + 1, m_col);
                return true;
            }
            return newLine();
        }
        return false;
    };
    auto right = [&] {
        m_moveRight = true;
        MoveTo(r, m_col + 1);
        return true;
    };
    auto left = [&] {
        m_moveRight = false;
        MoveTo(r, m_col - 1);
        return true;
    };

    switch (key) {
    case NavKey::Enter:
        if (kind == EditorKind::Line && m_col == vcol::BillNo)
            return false; // a sale bill is picked by the window
        if (kind == EditorKind::Line && m_col == c.account && !hasAccount) {
            if (accountList)
                accountList(r);
            return false;
        }
        return last ? false : right();
    case NavKey::Left:
        if (kind == EditorKind::Line && m_col != c.account && caret != 0)
            return false;
        if (kind != EditorKind::Line && caret != 0)
            return false;
        return m_col > 1 ? left() : false;
    case NavKey::Right:
        if (last)
            return false;
        if (kind == EditorKind::Line && m_col == c.account)
            return hasAccount ? right() : false;
        if (caret < m_ed.text.trimmed().size())
            return false;
        if (kind == EditorKind::Amount && m_col == c.netAmount && (EditorNum() <= 0 || !hasAccount))
            return false;
        return right();
    case NavKey::Up:
        return up();
    case NavKey::Down:
        return down();
    default:
        return false;
    }
}

} // namespace vouchers
