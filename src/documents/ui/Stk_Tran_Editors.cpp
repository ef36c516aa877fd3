// The item grid's editors: the typed-key filter of the code and name boxes
// and the number cells that recompute their line.
#include "documents/ui/Stk_Tran_Editors.h"
#include "documents/DocCalc.h"
#include "shared/general/Stnd_Varables.h"

#include "platform/msg/MsgBox.h"

#include <QDoubleValidator>
#include <QKeyEvent>
#include <QLineEdit>

namespace documentsui {

namespace {

class NameKeyFilter : public QObject {
public:
    NameKeyFilter(QLineEdit* box, bool allUpper) : QObject(box), m_box(box), m_allUpper(allUpper) {}

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() != QEvent::KeyPress)
            return false;
        const QString t = static_cast<QKeyEvent*>(e)->text();
        if (t.size() != 1 || t.at(0).unicode() < 32 || t.at(0).unicode() > 126)
            return false;
        int key = t.at(0).unicode();
        const int caret = m_box->hasSelectedText() ? m_box->selectionStart() : m_box->cursorPosition();
        const int kept = Stnd_Varables::FilterNameKey(caret, key, true, true, m_allUpper);
        if (kept == t.at(0).unicode())
            return false;
        if (kept != 0)
            m_box->insert(QString(QChar(kept)));
        return true;
    }

private:
    QLineEdit* m_box;
    bool m_allUpper;
};

} // namespace

void InstallNameKeyFilter(QLineEdit* box, bool allUpper)
{
    if (box)
        box->installEventFilter(new NameKeyFilter(box, allUpper));
}

QWidget* NameCellDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QWidget* w = TextCellDelegate::createEditor(parent, option, index);
    auto* box = qobject_cast<QLineEdit*>(w);
    if (box)
        box->setMaxLength(40);
    InstallNameKeyFilter(box, false);
    return w;
}

void LineNumberDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    auto* box = qobject_cast<QLineEdit*>(editor);
    if (!box)
        return;
    const int row = index.row() + 1;
    if (row > m_doc.lines.LineCount() || !documents::RowHasItem(m_doc, row))
        return;
    if (!box->isModified() || box->text() == model->data(index, Qt::DisplayRole).toString())
        return; // nothing typed: walking through a cell changes nothing
    if (box->validator() && !box->hasAcceptableInput()) {
        // Beyond the cell's limits: the line stays as it was.
        const auto* v = qobject_cast<const QDoubleValidator*>(box->validator());
        MsgBox(v ? QStringLiteral("The value must be between %1 and %2.").arg(v->bottom()).arg(v->top())
                 : QStringLiteral("The value typed is not a number."),
               vbInformation);
        return;
    }
    documents::RecomputeLine(m_doc, row, index.column(), box->text());
    m_doc.lines.RowChanged(row);
}

} // namespace documentsui
