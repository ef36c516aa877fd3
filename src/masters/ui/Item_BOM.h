#pragma once
#include "masters/ItemBom.h"
#include "platform/db/Connection.h"

#include <QDialog>
#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

// "Bill of Material Entry": the bill of the item the item master edits.
// Modal; it writes nothing itself: O&K hands its rows back to the item
// master, Can&cel (or Esc) drops every change.  F2 picks a component.
class Item_BOM : public QDialog {
    Q_OBJECT
public:
    Item_BOM(db::ConnectionPtr conn, int parentIcId, const QString& itemName, QWidget* parent = nullptr);

    // The rows to start from (the item master's bill record), instead of the
    // stored bill.
    void SetLines(const std::vector<masters::BomLine>& lines);
    std::vector<masters::BomLine> Lines() const { return m_bill.Lines(); }
    const masters::BillOfMaterial& Bill() const { return m_bill; }

    // The component picker: the chosen Ic_Id and name, 0 on Cancel (tests
    // replace it).  Its arguments: the window, the query and its values.
    using Picker = std::function<std::pair<int, QString>(QWidget*, const QString&, const QVariantList&)>;
    static Picker& ComponentPicker();

    void PickComponent();        // F2
    void EnterCell(int row);     // a click or a move to a row (1-based)
    void QtyEnter(bool forward); // Enter / Shift+Enter in the quantity box

    int ItemGrp_ID = 0;
    QString mItemName;
    QTableWidget* Msf_Bill = nullptr;
    QLineEdit* Txt_Qnty = nullptr;
    QPushButton* cmdnew = nullptr;
    QPushButton* cmdedit = nullptr;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void ShowRows();
    void PlaceQtyBox();
    int CurrentRow() const;

    db::ConnectionPtr m_conn;
    masters::BillOfMaterial m_bill;
    bool m_placing = false;
};

namespace mastersui {
// "Item_BOM" as a service: Parent, ItemName and Lines ({IcId, Qty} maps) in;
// Accepted and Lines back.
void RegisterItemBom();
} // namespace mastersui
