#include "masters/ui/frmchsel.h"

#include "platform/msg/MsgBox.h"
#include "shared/general/SessionState.h"
#include "shared/general/ui/FormStyle.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>

frmchsel::frmchsel(db::Connection& conn, const QList<int>& onDocument, int qtyDecimals, QWidget* parent)
    : QDialog(parent), m_conn(conn), m_onDocument(onDocument), m_qtyDecimals(qtyDecimals)
{
    setWindowTitle(QStringLiteral("Charge Selection"));
    setWindowFlags(windowFlags() & ~(Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    lstchrgType = new QListWidget(this);
    grdCharge = new QTableWidget(0, 5, this);
    grdCharge->setHorizontalHeaderLabels(
        {QString(), QStringLiteral("Charge Name"), QStringLiteral("Rate"), QStringLiteral("Style"), QStringLiteral("Gross")});
    grdCharge->setColumnHidden(0, true);
    grdCharge->setColumnWidth(1, 182);
    grdCharge->setColumnWidth(2, 55);
    grdCharge->setColumnWidth(3, 63);
    grdCharge->setColumnWidth(4, 40);
    grdCharge->horizontalHeader()->setStretchLastSection(true);
    grdCharge->verticalHeader()->hide();
    grdCharge->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdCharge->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdCharge->setSelectionMode(QAbstractItemView::SingleSelection);
    connect(grdCharge, &QTableWidget::cellDoubleClicked, this, [this] {
        if (cmdOK->isEnabled())
            accept();
    });
    connect(lstchrgType, &QListWidget::currentRowChanged, this, [this] { FillChargeGrid(); });

    cmdOK = new QPushButton(QStringLiteral("O&K"), this);
    cmdOK->setDefault(true);
    auto* cancel = new QPushButton(QStringLiteral("&Cancel"), this);
    auto* refresh = new QPushButton(QStringLiteral("&Refresh"), this);
    refresh->setAutoDefault(false);
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(refresh, &QPushButton::clicked, this, [this] { Refresh(); });

    auto* g = new QGridLayout(this);
    g->addWidget(new QLabel(QStringLiteral("Charge Type"), this), 0, 0);
    g->addWidget(new QLabel(QStringLiteral("Charges"), this), 0, 1);
    g->addWidget(lstchrgType, 1, 0);
    g->addWidget(grdCharge, 1, 1);
    g->setColumnStretch(1, 2);
    auto* bar = new QHBoxLayout;
    bar->addWidget(refresh);
    bar->addStretch();
    bar->addWidget(cmdOK);
    bar->addWidget(cancel);
    g->addLayout(bar, 2, 0, 1, 2);
    mdlGeneral::SetFormStyle(this);

    try {
        for (const charges::ChargeType& t : charges::ChargeTypes(m_conn)) {
            auto* item = new QListWidgetItem(t.name, lstchrgType);
            item->setData(Qt::UserRole, t.id);
        }
        m_snapshot = charges::ChargesNotIn(m_conn, m_onDocument);
    } catch (const std::exception& e) {
        MsgBox(QString::fromUtf8(e.what()), vbExclamation);
    }
    if (lstchrgType->count())
        lstchrgType->setCurrentRow(0);
    else
        FillChargeGrid();
    resize(560, 340);
}

void frmchsel::FillChargeGrid()
{
    const QListWidgetItem* type = lstchrgType->currentItem();
    const int typeId = type ? type->data(Qt::UserRole).toInt() : -1;
    m_shown.clear();
    for (const charges::Charge& c : m_snapshot)
        if (c.type == typeId)
            m_shown << c;
    grdCharge->setRowCount(static_cast<int>(m_shown.size()));
    for (int r = 0; r < m_shown.size(); ++r) {
        const charges::Charge& c = m_shown[r];
        const QStringList cells = {QString::number(c.id), c.name, QString::number(c.rate, 'f', 2),
                                   c.style == 0 ? QStringLiteral("Percentage") : QStringLiteral("Amount"),
                                   charges::CalcOnText(c.gross)};
        for (int col = 0; col < cells.size(); ++col) {
            auto* item = new QTableWidgetItem(cells[col]);
            if (col == 2)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            grdCharge->setItem(r, col, item);
        }
    }
    cmdOK->setEnabled(!m_shown.isEmpty());
    if (!m_shown.isEmpty())
        grdCharge->selectRow(0);
}

void frmchsel::Refresh()
{
    try {
        m_snapshot = charges::ChargesNotIn(m_conn, m_onDocument);
    } catch (const std::exception& e) {
        MsgBox(QString::fromUtf8(e.what()), vbExclamation);
        return;
    }
    FillChargeGrid();
}

void frmchsel::done(int r)
{
    m_picked = {};
    gSelectedName.clear();
    const int row = grdCharge->currentRow();
    if (r == QDialog::Accepted) {
        if (row < 0 || row >= m_shown.size())
            return; // nothing to choose: O&K does nothing
        const QListWidgetItem* type = lstchrgType->currentItem();
        m_picked = charges::Pick(m_shown[row], type ? type->data(Qt::UserRole).toInt() : 0);
        gSelectedName = m_picked.GridRow(m_qtyDecimals);
    }
    QDialog::done(r);
}

void frmchsel::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_F5) {
        Refresh();
        return;
    }
    QDialog::keyPressEvent(e);
}
