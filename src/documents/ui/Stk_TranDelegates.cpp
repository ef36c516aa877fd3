#include "documents/ui/Stk_TranDelegates.h"
#include <QDoubleValidator>
#include <QLineEdit>

namespace documentsui {

QWidget* NumberCellDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const
{
    auto* e = new QLineEdit(parent);
    e->setAlignment(Qt::AlignRight);
    auto* v = new QDoubleValidator(e);
    v->setNotation(QDoubleValidator::StandardNotation);
    e->setValidator(v);
    e->setFrame(false);
    return e;
}

void NumberCellDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    option->displayAlignment = Qt::AlignRight | Qt::AlignVCenter;
}

QWidget* TextCellDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const
{
    auto* e = new QLineEdit(parent);
    e->setFrame(false);
    return e;
}

void ReadOnlyCellDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    option->displayAlignment = Qt::AlignHCenter | Qt::AlignVCenter;
}

} // namespace documentsui
