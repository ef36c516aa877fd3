// Typing lines by the keyboard: entering a cell places the editor the entry
// rules name, and the screen's keys go through one ordered list of rules.
#include "documents/DocCalc.h"
#include "documents/GridEntry.h"
#include "documents/ui/Stk_Tran.h"
#include "platform/msg/MsgBox.h"
#include "session/company/CompanyOptions.h"
#include "session/login/LoginOptions.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QDoubleValidator>
#include <QIdentityProxyModel>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScopedValueRollback>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTimer>
#include <algorithm>
#include <exception>
#include <functional>

using namespace documents;

namespace {

// Sale type, trade type and size: a list of choices (a text box for a
// received size); the choice goes on the line through the document.
class ChoiceCellDelegate : public QStyledItemDelegate {
public:
    using Choices = std::function<std::vector<ComboChoice>(int row, int col)>;
    ChoiceCellDelegate(StockDocument& doc, Choices choices, QObject* parent)
        : QStyledItemDelegate(parent), m_doc(doc), m_choices(std::move(choices))
    {
    }
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const override
    {
        const int row = index.row() + 1;
        if (index.column() == linecol::Size && m_doc.S().inward) {
            auto* box = new QLineEdit(parent);
            box->setFrame(false);
            box->setMaxLength(kSizeMaxLength);
            return box;
        }
        auto* combo = new QComboBox(parent);
        combo->setFrame(false);
        for (const ComboChoice& c : m_choices(row, index.column()))
            combo->addItem(c.text, c.id);
        return combo;
    }
    void setEditorData(QWidget* editor, const QModelIndex& index) const override
    {
        auto* combo = qobject_cast<QComboBox*>(editor);
        if (!combo)
            return QStyledItemDelegate::setEditorData(editor, index);
        const int at = combo->findText(index.data(Qt::DisplayRole).toString());
        combo->setCurrentIndex(at >= 0 ? at : (combo->count() > 0 ? 0 : -1)); // the first is the one selected
    }
    void setModelData(QWidget* editor, QAbstractItemModel*, const QModelIndex& index) const override
    {
        const int row = index.row() + 1;
        if (row > m_doc.lines.LineCount() || !RowHasItem(m_doc, row))
            return;
        ComboChoice c;
        if (auto* combo = qobject_cast<QComboBox*>(editor)) {
            if (combo->currentIndex() < 0)
                return;
            c = {combo->currentData().toInt(), combo->currentText()};
        } else if (auto* box = qobject_cast<QLineEdit*>(editor)) {
            c.text = box->text();
        }
        ComboChosen(m_doc, row, index.column(), c);
    }

private:
    StockDocument& m_doc;
    Choices m_choices;
};

KeyFocus FocusOf(QObject* o, QTableView* grid, EditorKind editor)
{
    if (o == grid)
        return KeyFocus::Grid;
    if (qobject_cast<QComboBox*>(o))
        return KeyFocus::Combo;
    if (!qobject_cast<QLineEdit*>(o))
        return KeyFocus::Other;
    switch (editor) {
    case EditorKind::CodeBox: return KeyFocus::CodeBox;
    case EditorKind::NumberBox: return KeyFocus::NumberBox;
    default: return KeyFocus::TextBox;
    }
}

} // namespace

void Stk_Tran::SetupTyping()
{
    m_keyRules = WalkingRules();
    auto choices = [this](int row, int col) -> std::vector<ComboChoice> {
        try {
            if (col == linecol::SaleType)
                return SaleTypeChoices(m_conn);
            if (col == linecol::TradeType)
                return TradeTypeChoices();
            std::vector<ComboChoice> out;
            int i = 0;
            for (const QString& s : FillSizeList(m_conn, *m_doc, row, gQualityCodeOn != 0))
                out.push_back({i++, s});
            return out;
        } catch (const std::exception& e) {
            MsgBox(QString::fromUtf8(e.what()), vbInformation);
            return {};
        }
    };
    for (int col : {linecol::SaleType, linecol::TradeType, linecol::Size})
        FG_Items->setItemDelegateForColumn(col, new ChoiceCellDelegate(*m_doc, choices, FG_Items));
    // The editors are placed by the entry rules, not by the view on its own.
    if (!m_readOnly)
        FG_Items->setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    FG_Items->installEventFilter(this);
    connect(FG_Items->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current, const QModelIndex& previous) {
                if (m_entering || !current.isValid())
                    return;
                CellEntered(current, previous.isValid() ? previous.row() + 1 : current.row() + 1);
            });
    connect(&m_doc->lines, &QAbstractItemModel::dataChanged, this, [this] { ScheduleTotals(); });
}

void Stk_Tran::ScheduleTotals()
{
    if (m_totalsPending)
        return;
    m_totalsPending = true;
    QTimer::singleShot(0, this, [this] {
        m_totalsPending = false;
        ShowFillTotals();
    });
}

CellEntryState Stk_Tran::EntryState(int row, int col, int fromRow) const
{
    CellEntryState st;
    st.row = row;
    st.col = col;
    st.itemRow = fromRow;
    st.movingBack = m_movingBack;
    st.readOnly = m_readOnly;
    st.editMode = m_edmode;
    // The widths as the grid shows them (twips).
    for (int c = 0; c < kShownColumns; ++c)
        st.widths[c] = FG_Items->isColumnHidden(c) ? 0 : std::max(1, FG_Items->columnWidth(c)) * 15;
    if (row >= 1 && row <= m_doc->lines.LineCount())
        st.stockShown = m_doc->lines.Num(row, linecol::Stock);
    st.stopBillNegStock = gStopBillNegStock != 0;
    st.chkMaxDiscInSale = gCheckMaxDiscount != 0;
    st.cashDiscPerPcs = gCdCalcMode != 0;
    return st;
}

void Stk_Tran::CellEntered(const QModelIndex& current, int fromRow)
{
    QScopedValueRollback guard(m_entering, true);
    try {
        m_entry = EnterCell(*m_doc, EntryState(current.row() + 1, current.column(), fromRow));
    } catch (const std::exception& e) {
        MsgBox(QString::fromUtf8(e.what()), vbInformation);
        return;
    }
    const QModelIndex at = m_gridProxy->index(m_entry.row - 1, m_entry.col);
    if (at != current)
        FG_Items->setCurrentIndex(at);
    PlaceEditor(at);
}

void Stk_Tran::PlaceEditor(const QModelIndex& at)
{
    if (m_entry.editor == EditorKind::None || FG_Items->indexWidget(at))
        return;
    FG_Items->edit(at);
    QWidget* w = FG_Items->indexWidget(at);
    if (!w)
        return;
    w->installEventFilter(this); // before the delegate's own keys
    auto* box = qobject_cast<QLineEdit*>(w);
    if (!box) {
        w->setEnabled(!m_entry.locked);
        return;
    }
    box->setProperty("vjTag", box->text());
    if (m_entry.maxLength > 0)
        box->setMaxLength(m_entry.maxLength);
    bool typing = !m_entry.locked;
    if (m_entry.editor == EditorKind::NumberBox) {
        if (m_entry.maxVal > 0) {
            auto* v = new QDoubleValidator(m_entry.allowMinus ? -m_entry.maxVal : 0, m_entry.maxVal, m_entry.decimals, box);
            v->setNotation(QDoubleValidator::StandardNotation);
            v->setLocale(QLocale::c());
            box->setValidator(v);
        } else if (m_entry.maxVal < 0) {
            typing = false; // nothing to type here yet
        }
        typing = typing && NumberBoxTakesTyping(*m_settings, m_entry.col);
    }
    box->setReadOnly(!typing);
    box->selectAll();
}

bool Stk_Tran::GridKey(QObject* o, QKeyEvent* e)
{
    if (!m_loaded || m_readOnly || !FG_Items)
        return false;
    auto* editor = qobject_cast<QWidget*>(o);
    if (o != FG_Items && (!editor || editor->parentWidget() != FG_Items->viewport()))
        return false;
    const QModelIndex cur = FG_Items->currentIndex();
    if (!cur.isValid())
        return false;
    KeyEvent k;
    k.key = e->key();
    k.shift = e->modifiers() & Qt::ShiftModifier;
    k.focus = FocusOf(o, FG_Items, m_entry.editor);
    k.row = cur.row() + 1;
    k.col = cur.column();
    k.rows = m_doc->lines.Rows();
    k.col23Hidden = FG_Items->isColumnHidden(linecol::Discount);
    auto* box = qobject_cast<QLineEdit*>(o);
    if (box) {
        k.text = box->text();
        k.tag = box->property("vjTag").toString();
        k.caret = box->cursorPosition();
        k.selection = box->hasSelectedText();
    }
    if (auto* combo = qobject_cast<QComboBox*>(o))
        k.comboListOpen = combo->view() && combo->view()->isVisible();
    KeyOutcome out = RunKeyRules(m_keyRules, *m_doc, k);
    const bool noEditor = m_entry.editor == EditorKind::None || m_entry.row != k.row || m_entry.col != k.col;
    if (o == FG_Items && noEditor && !out.consumed && out.row == k.row && out.col == k.col && !e->text().isEmpty() &&
        e->text().at(0).isPrint())
        return true; // a cell without an editor takes no typing
    if (!out.consumed && !out.ended && k.focus == KeyFocus::NumberBox)
        out = RunKeyRules(NumberBoxRules(), *m_doc, k);
    QAbstractItemDelegate* delegate = FG_Items->itemDelegateForIndex(cur);
    const bool isEditor = o != FG_Items;
    if (out.fillItem) {
        // The code box's item goes on the line; the fill moves the cursor.
        if (isEditor)
            emit delegate->closeEditor(editor, QAbstractItemDelegate::NoHint);
        const QString code = k.text;
        QTimer::singleShot(0, this, [this, row = k.row, code] { FillItemLine(row, code); });
        return true;
    }
    if (!out.setText.isEmpty() && box)
        box->setText(out.setText);
    if (out.row == k.row && out.col == k.col)
        return out.consumed;
    if (isEditor) {
        try {
            emit delegate->commitData(editor); // a typed value goes through the line first
        } catch (const std::exception& ex) {
            MsgBox(QString::fromUtf8(ex.what()), vbInformation);
        }
        emit delegate->closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
    m_movingBack = out.movingBack.value_or(out.row < k.row || (out.row == k.row && out.col < k.col));
    FG_Items->setCurrentIndex(m_gridProxy->index(out.row - 1, out.col));
    m_movingBack = false;
    return true;
}
