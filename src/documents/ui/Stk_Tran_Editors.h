#pragma once
#include "documents/ui/Stk_TranDelegates.h"

class QLineEdit;
namespace documents { class StockDocument; }

// The editors laid over the item grid's cells.
namespace documentsui {

// Typed characters of the code and name boxes: no double quote, no leading
// blank, the first letter a capital, every letter in the code column.
void InstallNameKeyFilter(QLineEdit* box, bool allUpper);

// The name cell: a text box with the name filter.
class NameCellDelegate : public TextCellDelegate {
public:
    using TextCellDelegate::TextCellDelegate;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

// Number cells: a typed value goes through the line computation, never
// straight into the cell.
class LineNumberDelegate : public NumberCellDelegate {
public:
    LineNumberDelegate(documents::StockDocument& doc, QObject* parent) : NumberCellDelegate(parent), m_doc(doc) {}
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

private:
    documents::StockDocument& m_doc;
};

} // namespace documentsui
