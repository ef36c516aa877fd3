#include "vouchers/ui/frm_BillToBill.h"
#include "platform/msg/MsgBox.h"
#include "shared/controls/ui/NTBox.h"
#include "shared/general/mdlGeneral.h"
#include "shared/general/ui/FormStyle.h"
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {
QString Amount(double v)
{
    return mdlGeneral::FormatAmount(v, 2);
}
QString Plain(double v)
{
    return QString::number(v, 'f', 2);
}
} // namespace

frm_BillToBill::frm_BillToBill(db::Connection& conn, QWidget* parent) : QDialog(parent), m_conn(conn)
{
    setWindowTitle(QStringLiteral("Bill - Bill Adjustments"));
    auto* top = new QGridLayout;
    auto label = [&](const QString& caption, int r, int c) {
        top->addWidget(new QLabel(caption, this), r, c);
        auto* l = new QLabel(this);
        l->setFrameShape(QFrame::StyledPanel);
        l->setMinimumWidth(150);
        top->addWidget(l, r, c + 1);
        return l;
    };
    lblAccName = label(QStringLiteral("Account Name"), 0, 0);
    lblDocDate = label(QStringLiteral("Document Date"), 1, 0);
    lblDocNo = label(QStringLiteral("Document No."), 2, 0);
    lblOutstanding = label(QStringLiteral("Adjustable Amount "), 0, 2);
    lblAdjusted = label(QStringLiteral("Adjusted Amount "), 1, 2);
    Lbl_ToBeAdjusted = label(QStringLiteral("To Be Adjusted Amount"), 2, 2);
    for (QLabel* l : {lblOutstanding, lblAdjusted, Lbl_ToBeAdjusted})
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    grdOutStand = new QTableWidget(0, 6, this);
    grdOutStand->setHorizontalHeaderLabels(
        {QString(), QString(), QStringLiteral("Doc. Date"), QStringLiteral("Document No."),
         QStringLiteral("OutStandings"), QStringLiteral("Adjusted")});
    grdOutStand->setColumnHidden(0, true);
    grdOutStand->setColumnHidden(1, true);
    grdOutStand->verticalHeader()->hide();
    grdOutStand->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdOutStand->setSelectionMode(QAbstractItemView::SingleSelection);
    grdOutStand->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    grdOutStand->setMinimumSize(560, 220);

    txt_Amt = new NTBox(grdOutStand->viewport());
    txt_Amt->SetDecimals(2);
    txt_Amt->hide();

    cmdSave = new QPushButton(QStringLiteral("&Save"), this);
    cmdClose = new QPushButton(QStringLiteral("&Close"), this);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdSave);
    buttons->addWidget(cmdClose);

    auto* all = new QVBoxLayout(this);
    all->addLayout(top);
    all->addWidget(grdOutStand);
    all->addLayout(buttons);
    mdlGeneral::SetFormStyle(this);

    connect(grdOutStand, &QTableWidget::currentCellChanged, this, [this](int row, int col, int, int) {
        txt_Amt->hide();
        if (!m_filling && col == 5)
            EnterCell(row);
    });
    connect(txt_Amt, &NTBox::Change, this, &frm_BillToBill::BoxChanged);
    connect(txt_Amt, &NTBox::KeyDown, this, &frm_BillToBill::BoxKeyDown, Qt::DirectConnection);
    connect(cmdSave, &QPushButton::clicked, this, &frm_BillToBill::cmdSave_Click);
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::reject);
}

void frm_BillToBill::Load(qint64 srNo, qint64 oldSrNo, int deleteData, const QString& modeText)
{
    m_srNo = srNo;
    m_oldSrNo = oldSrNo;
    m_deleteData = deleteData;
    m_mode = modeText;
    m_model.Load(m_conn, srNo, oldSrNo, deleteData, modeText);
    const vouchers::AdjustingRow& r = m_model.Row();
    lblAccName->setText(r.actName);
    lblDocDate->setText(r.date.toString(QStringLiteral("dd/MMM/yyyy")));
    lblDocNo->setText(r.docNo);
    lblOutstanding->setText(Amount(r.found ? r.open : 0));
    FillGrid();
}

void frm_BillToBill::FillGrid()
{
    m_filling = true;
    txt_Amt->hide();
    m_current = -1;
    const auto& bills = m_model.Bills();
    grdOutStand->setRowCount(int(bills.size()));
    for (int i = 0; i < int(bills.size()); ++i) {
        const vouchers::BillLine& b = bills[size_t(i)];
        const QStringList cells{QString::number(b.srNo), QString::number(b.docId),
                                b.date.toString(QStringLiteral("dd/MMM/yyyy")), b.docNo, Amount(b.open),
                                b.alloc != 0 ? Plain(b.alloc) : QString()};
        for (int c = 0; c < 6; ++c) {
            auto* it = new QTableWidgetItem(cells[c]);
            it->setTextAlignment(c == 2 ? Qt::AlignCenter
                                 : c >= 4 ? int(Qt::AlignRight | Qt::AlignVCenter)
                                          : int(Qt::AlignLeft | Qt::AlignVCenter));
            grdOutStand->setItem(i, c, it);
        }
    }
    m_filling = false;
    RefreshTotals();
}

void frm_BillToBill::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (!m_activated) {
        m_activated = true;
        if (!m_model.Bills().empty())
            GoToBill(1);
    }
}

void frm_BillToBill::GoToBill(int row)
{
    if (row < 1 || row > grdOutStand->rowCount())
        return;
    if (grdOutStand->currentRow() == row - 1 && grdOutStand->currentColumn() == 5)
        EnterCell(row - 1);
    else
        grdOutStand->setCurrentCell(row - 1, 5);
}

void frm_BillToBill::EnterCell(int row)
{
    if (row < 0 || row >= int(m_model.Bills().size()))
        return;
    m_current = row;
    const double proposal = m_model.Enter(row);
    const double limit = m_model.Limit(row);
    // A maximum of 0 means no limit to the box: -1 accepts no digit.
    txt_Amt->SetMaxval(limit > 0 ? limit : -1);
    txt_Amt->SetText(Plain(proposal));
    const QRect cell = grdOutStand->visualRect(grdOutStand->model()->index(row, 5));
    txt_Amt->setGeometry(cell.adjusted(1, 1, -1, -1));
    txt_Amt->show();
    txt_Amt->raise();
    txt_Amt->Text1()->setFocus();
    txt_Amt->Text1()->selectAll();
}

void frm_BillToBill::BoxChanged()
{
    if (m_current < 0)
        return;
    if (!m_model.SetAllocation(m_current, txt_Amt->Value()))
        m_model.ForceAllocation(m_current, txt_Amt->Value());
    grdOutStand->item(m_current, 5)->setText(Plain(m_model.Bills()[size_t(m_current)].alloc));
    RefreshTotals();
}

void frm_BillToBill::BoxKeyDown(int& key, int& shift)
{
    Q_UNUSED(shift);
    if (key == 40 || key == 13) {
        key = 0;
        if (m_current + 1 < grdOutStand->rowCount())
            GoToBill(m_current + 2);
        else
            cmdSave->setFocus();
    } else if (key == 38) {
        key = 0;
        if (m_current > 0)
            GoToBill(m_current);
    }
}

void frm_BillToBill::RefreshTotals()
{
    lblAdjusted->setText(Amount(m_model.Adjusted()));
    Lbl_ToBeAdjusted->setText(Amount(m_model.ToBeAdjusted()));
}

void frm_BillToBill::cmdSave_Click()
{
    using R = vouchers::BillToBill::SaveResult;
    R r = R::Nothing;
    try {
        r = m_model.Save(m_conn);
    } catch (const db::DbError& e) {
        // Rolled back: say so, then show what stands now.
        MsgBox(e.Description(), vbCritical);
        Load(m_srNo, 0, m_deleteData, m_mode);
        if (!m_model.Bills().empty())
            GoToBill(1);
        return;
    }
    if (r == R::OverAllocated) {
        MsgBox(QStringLiteral("Adjusted amount must be less than outstanding amount. Check the adjustment amount. "),
               vbCritical);
        GoToBill(1);
        return;
    }
    m_saved = r == R::Saved;
    accept();
}
