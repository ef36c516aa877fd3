// The entry window's item lines: the code cell places an item through the
// line fill, F2 opens the item pick list.
#include "documents/DocCalc.h"
#include "documents/ui/Stk_Tran.h"
#include "documents/ui/Stk_TranDelegates.h"
#include "documents/ui/Stk_Tran_Editors.h"
#include "documents/GridEntry.h"
#include "platform/db/DbError.h"
#include "platform/msg/MsgBox.h"
#include "session/company/CompanyOptions.h"
#include "shared/general/SessionState.h"
#include "shared/general/WindowRegistry.h"
#include "shared/general/mdlGeneral.h"
#include "shared/lists/ui/ItemPickList.h"

#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QIdentityProxyModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>
#include <QTableView>
#include <QTimer>
#include <functional>

using namespace documents;

namespace {

const QString kAppTitle = QStringLiteral("VJ Vendora+ ");

// The code cell: a typed code that differs from the row's is handed to the
// window after the editor closed; F2 asks for the pick list.
class CodeCellDelegate : public documentsui::TextCellDelegate {
public:
    CodeCellDelegate(QObject* parent, std::function<void(int, QString)> fill, std::function<void(int)> pick)
        : documentsui::TextCellDelegate(parent), m_fill(std::move(fill)), m_pick(std::move(pick))
    {
    }
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override
    {
        auto* box = qobject_cast<QLineEdit*>(editor);
        if (!box)
            return documentsui::TextCellDelegate::setModelData(editor, model, index);
        const QString typed = box->text();
        if (!typed.isEmpty() && typed == model->data(index, Qt::EditRole).toString())
            return;
        const int row = index.row() + 1;
        QTimer::singleShot(0, parent(), [fill = m_fill, row, typed] { fill(row, typed); });
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_F2 &&
            static_cast<QKeyEvent*>(e)->modifiers() == Qt::NoModifier) {
            auto* editor = qobject_cast<QWidget*>(o);
            const int row = editor ? editor->property("vjRow").toInt() : 0;
            emit closeEditor(editor, QAbstractItemDelegate::NoHint);
            QTimer::singleShot(0, parent(), [pick = m_pick, row] { pick(row); });
            return true;
        }
        return documentsui::TextCellDelegate::eventFilter(o, e);
    }
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QWidget* w = documentsui::TextCellDelegate::createEditor(parent, option, index);
        if (w)
            w->setProperty("vjRow", index.row() + 1);
        if (auto* box = qobject_cast<QLineEdit*>(w)) {
            box->setMaxLength(15);
            documentsui::InstallNameKeyFilter(box, true);
        }
        return w;
    }

private:
    std::function<void(int, QString)> m_fill;
    std::function<void(int)> m_pick;
};

} // namespace

void Stk_Tran::SetupItemLines()
{
    m_doc->flags.mGSTApplies = m_settings->gstOn;
    FG_Items->setItemDelegateForColumn(
        linecol::Code, new CodeCellDelegate(
                           FG_Items, [this](int row, const QString& code) { FillItemLine(row, code); },
                           [this](int row) { PickItem(row); }));
    FG_Items->setItemDelegateForColumn(linecol::ItemName, new documentsui::NameCellDelegate(FG_Items));
    for (int col = linecol::Pieces; col < kShownColumns; ++col)
        if (col != linecol::Batch && col != linecol::NetAmount)
            FG_Items->setItemDelegateForColumn(col, new documentsui::LineNumberDelegate(*m_doc, FG_Items));
    SetupTyping();
}

FillInputs Stk_Tran::LineFillInputs(int column) const
{
    FillInputs in;
    in.column = column;
    in.partyId = m_doc->header.partyId;
    in.creditCard = Opt_Mode[3] && Opt_Mode[3]->isChecked();
    if (CmbStock_Point && CmbStock_Point->count() > 0) {
        in.stockPointId = CmbStock_Point->currentIndex() >= 0 ? CmbStock_Point->currentData().toInt() : 0;
        in.firstStockPointId = CmbStock_Point->itemData(0).toInt();
    } else {
        in.firstStockPointId = m_settings->spId;
    }
    in.stockPointsOn = gStockPointsOn == 1;
    in.editMode = m_edmode;
    in.modeText = m_sMode;
    in.widths = m_colWidths;
    return in;
}

bool Stk_Tran::LoadLineFill()
{
    if (m_fillLoaded)
        return true;
    try {
        m_fill.Load(m_conn, *m_settings);
        m_fill.Items(m_conn, *m_settings);
        m_fillLoaded = true;
    } catch (const db::DbError& e) {
        MsgBox(QString::fromUtf8(e.what()), vbCritical, kAppTitle);
    }
    return m_fillLoaded;
}

FillResult Stk_Tran::FillItemLine(int row, const QString& code, int column)
{
    FillResult res;
    if (row < 1 || row > m_doc->lines.LineCount())
        return res;
    if (!LoadLineFill())
        return res;
    FillInputs in = LineFillInputs(column);
    in.codeBoxText = code;
    if (in.partyId > 0 && !in.creditCard)
        in.partyRateType = PartyRateType(m_conn, in.partyId);
    res = documents::FillItemLine(*m_doc, row, code, Context(), m_fill, in);
    switch (res.next) {
    case FillNext::NotFound:
        if (!res.message.isEmpty())
            MsgBox(res.message, vbInformation, res.message == kNoItemsMessage ? QString() : kAppTitle);
        return res;
    case FillNext::Quiet:
        // Codes and names are searched: the pick list offers what holds the text.
        PickItem(row, code);
        return res;
    case FillNext::OpenPickList:
        PickItem(row);
        return res;
    case FillNext::SelectBatch:
        // The batch dialog comes with the cell rules: the line waits on its batch.
        res.column = linecol::Batch;
        break;
    case FillNext::PieceLengths:
    case FillNext::Placed:
        break;
    }
    if (res.stockPointChosen && CmbStock_Point && CmbStock_Point->count() > 0 && CmbStock_Point->currentIndex() < 0)
        CmbStock_Point->setCurrentIndex(0);
    if (Fra_Rate)
        Fra_Rate->setEnabled(false);
    ShowFillTotals();
    FG_Items->setCurrentIndex(m_gridProxy->index(res.row - 1, res.column));
    return res;
}

bool Stk_Tran::PickItem(int row, const QString& typed)
{
    if (row < 1 || row > m_doc->lines.LineCount())
        return false;
    if (!LoadLineFill())
        return false;
    std::unique_ptr<QWidget> w(registry::Create(kItemPickListName, this));
    auto* list = dynamic_cast<ItemPickList*>(w.get());
    auto* dlg = qobject_cast<QDialog*>(w.get());
    if (!list || !dlg) {
        MsgBox(QStringLiteral("The item list is not available in this program."), vbInformation);
        return false;
    }
    ItemListOptions o;
    o.purchasePack = m_settings->pack != 0;
    o.groups = m_settings->tGroups;
    o.codeOrder = m_settings->itemCodeOrder;
    o.typed = typed;
    const ItemListStatement st = ItemListSql(m_conn, o);
    const int before = m_doc->lines.Line(row).itemId;
    gSelectedIcId = before;
    list->FillGrid(st.sql, st.params);
    dlg->exec();
    const int picked = gSelectedIcId;
    if (picked <= 0 || picked == before)
        return false;
    for (const ItemListRow& r : m_fill.Items(m_conn, *m_settings))
        if (r.icId == picked) {
            m_doc->lines.Line(row).cell[linecol::Code] = r.code;
            return FillItemLine(row, r.code).next == FillNext::Placed;
        }
    return false;
}

void Stk_Tran::ShowFillTotals()
{
    const int last = GetLastItemRow(*m_doc);
    const DocTotals gross = CalcDocTotals(*m_doc, false, last, false);
    LblGross->setText(mdlGeneral::FormatAmount(gross.docTotal, 2, false, m_settings->indianGrouping));
    lblQtyTot->setText(QString::number(mdlGeneral::Round(m_doc->totals.qty, m_settings->qtyDecimals), 'f',
                                       m_settings->qtyDecimals));
    Lbl_NetAmt->setText(mdlGeneral::FormatAmount(m_doc->netAmount, 2, false, m_settings->indianGrouping));
}
