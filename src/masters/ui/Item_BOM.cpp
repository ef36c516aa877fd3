#include "masters/ui/Item_BOM.h"

#include "masters/ui/SelectItem_SSF.h"
#include "platform/msg/MsgBox.h"
#include "shared/general/SessionState.h"
#include "shared/general/WindowRegistry.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace masters;

Item_BOM::Picker& Item_BOM::ComponentPicker()
{
    static Picker fn = [](QWidget* parent, const QString& sql, const QVariantList& params) {
        SelectItem_SSF pick(parent);
        pick.StockCol = 0;
        pick.SRateCol = 0;
        pick.FillGrid(sql, params);
        pick.PackCol = 1;
        pick.exec();
        return std::make_pair(int(gSelectedIcId), gSelectedItemName);
    };
    return fn;
}

Item_BOM::Item_BOM(db::ConnectionPtr conn, int parentIcId, const QString& itemName, QWidget* parent)
    : QDialog(parent), ItemGrp_ID(parentIcId), mItemName(itemName), m_conn(std::move(conn))
{
    setWindowTitle(QStringLiteral("Bill of Material Entry"));
    auto* top = new QVBoxLayout(this);
    auto* lbl_title = new QLabel(QStringLiteral("Bill of Material for ") + mItemName, this);
    lbl_title->setObjectName(QStringLiteral("lbl_title"));
    QFont f = lbl_title->font();
    f.setBold(true);
    f.setPointSize(f.pointSize() + 2);
    lbl_title->setFont(f);
    top->addWidget(lbl_title);
    Msf_Bill = new QTableWidget(0, 3, this);
    Msf_Bill->setObjectName(QStringLiteral("Msf_Bill"));
    Msf_Bill->setHorizontalHeaderLabels({QStringLiteral("SNo"), QStringLiteral("Item Name"), QStringLiteral("Quantity")});
    Msf_Bill->verticalHeader()->hide();
    Msf_Bill->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Msf_Bill->setSelectionMode(QAbstractItemView::SingleSelection);
    Msf_Bill->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    Msf_Bill->setColumnWidth(0, 50);
    Msf_Bill->setColumnWidth(2, 110);
    top->addWidget(Msf_Bill, 1);
    Txt_Qnty = new QLineEdit(Msf_Bill->viewport());
    Txt_Qnty->setObjectName(QStringLiteral("Txt_Qnty"));
    Txt_Qnty->setAlignment(Qt::AlignRight);
    Txt_Qnty->hide();
    Txt_Qnty->installEventFilter(this);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(new QLabel(QStringLiteral("Press F2 for Items Selection"), this), 1);
    cmdnew = new QPushButton(QStringLiteral("O&K"), this);
    cmdedit = new QPushButton(QStringLiteral("Can&cel"), this);
    cmdnew->setAutoDefault(false);
    cmdedit->setAutoDefault(false);
    bottom->addWidget(cmdnew);
    bottom->addWidget(cmdedit);
    top->addLayout(bottom);
    resize(560, 420);

    connect(cmdnew, &QPushButton::clicked, this, &QDialog::accept);
    connect(cmdedit, &QPushButton::clicked, this, &QDialog::reject);
    connect(Msf_Bill, &QTableWidget::cellClicked, this, [this](int r, int) { EnterCell(r + 1); });
    connect(Txt_Qnty, &QLineEdit::textChanged, this, [this](const QString& t) {
        if (m_placing)
            return;
        const int row = CurrentRow();
        m_bill.SetQty(row, t);
        if (auto* it = Msf_Bill->item(row - 1, 2))
            it->setText(t);
    });
    try {
        m_bill.SetRows(LoadBillRows(*m_conn, ItemGrp_ID));
    } catch (const db::DbError& e) {
        MsgBox(e.Description(), vbCritical);
    }
    ShowRows();
    m_placing = true;
    Msf_Bill->setCurrentCell(0, 2);
    m_placing = false;
}

void Item_BOM::SetLines(const std::vector<BomLine>& lines)
{
    try {
        m_bill.SetRows(NameBillLines(*m_conn, lines));
    } catch (const db::DbError& e) {
        MsgBox(e.Description(), vbCritical);
    }
    ShowRows();
}

void Item_BOM::ShowRows()
{
    const auto& rows = m_bill.Rows();
    Msf_Bill->setRowCount(int(rows.size()));
    for (int i = 0; i < int(rows.size()); ++i) {
        const bool filled = rows[i].icId > 0 || !rows[i].qty.isEmpty();
        auto* sno = new QTableWidgetItem(filled ? QString::number(i + 1) : QString());
        auto* qty = new QTableWidgetItem(rows[i].qty);
        qty->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        Msf_Bill->setItem(i, 0, sno);
        Msf_Bill->setItem(i, 1, new QTableWidgetItem(rows[i].name));
        Msf_Bill->setItem(i, 2, qty);
    }
}

int Item_BOM::CurrentRow() const { return std::max(1, Msf_Bill->currentRow() + 1); }

void Item_BOM::PlaceQtyBox()
{
    const int row = CurrentRow();
    m_placing = true;
    Msf_Bill->scrollToItem(Msf_Bill->item(row - 1, 2));
    Txt_Qnty->setGeometry(Msf_Bill->visualRect(Msf_Bill->model()->index(row - 1, 2)));
    Txt_Qnty->setText(m_bill.Rows()[row - 1].qty);
    m_placing = false;
    Txt_Qnty->show();
    Txt_Qnty->setFocus();
}

void Item_BOM::EnterCell(int row)
{
    Msf_Bill->setCurrentCell(m_bill.EnterRow(row) - 1, 2);
    PlaceQtyBox();
}

void Item_BOM::PickComponent()
{
    const int row = m_bill.PickRow(CurrentRow());
    Msf_Bill->setCurrentCell(row - 1, 2);
    const auto [icId, name] = ComponentPicker()(this, BillPickSql(), BillPickParams(ItemGrp_ID));
    if (!m_bill.Pick(row, icId, name))
        return;
    ShowRows();
    Msf_Bill->setCurrentCell(row - 1, 2);
    PlaceQtyBox();
}

void Item_BOM::QtyEnter(bool forward)
{
    const int row = m_bill.Move(CurrentRow(), forward);
    ShowRows();
    EnterCell(row);
}

bool Item_BOM::eventFilter(QObject* o, QEvent* e)
{
    if (o == Txt_Qnty && e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            QtyEnter(k->modifiers() == Qt::NoModifier || k->modifiers() == Qt::KeypadModifier);
            return true;
        }
        if (k->key() == Qt::Key_F2) {
            PickComponent();
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}

void Item_BOM::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_F2) {
        PickComponent();
        return;
    }
    QDialog::keyPressEvent(e); // Esc cancels
}

namespace mastersui {

void RegisterItemBom()
{
    registry::RegisterService(QStringLiteral("Item_BOM"), [](const QVariantMap& a) -> QVariant {
        if (!gCompanyConn)
            return {};
        Item_BOM w(gCompanyConn, a.value(QStringLiteral("Parent")).toInt(), a.value(QStringLiteral("ItemName")).toString(),
                   QApplication::activeWindow());
        if (a.contains(QStringLiteral("Lines"))) {
            std::vector<BomLine> lines;
            for (const QVariant& v : a.value(QStringLiteral("Lines")).toList()) {
                const QVariantMap m = v.toMap();
                lines.push_back({m.value(QStringLiteral("IcId")).toInt(), m.value(QStringLiteral("Qty")).toDouble()});
            }
            w.SetLines(lines);
        }
        const bool ok = w.exec() == QDialog::Accepted;
        QVariantList out;
        for (const BomLine& l : w.Lines())
            out << QVariantMap{{QStringLiteral("IcId"), l.icId}, {QStringLiteral("Qty"), l.qty}};
        return QVariantMap{{QStringLiteral("Accepted"), ok}, {QStringLiteral("Lines"), out}};
    });
}

} // namespace mastersui
