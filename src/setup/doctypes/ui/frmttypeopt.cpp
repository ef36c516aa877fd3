#include "setup/doctypes/ui/frmttypeopt.h"
#include "platform/msg/MsgBox.h"
#include "setup/ui/SetupWindows.h"
#include "setup/stockpoints/StockPoints.h"
#include "session/company/CompanyOptions.h"
#include "shared/general/SessionState.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QListWidget>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace setup;

namespace {
QHBoxLayout* ButtonRow(QPushButton*& ok, QPushButton*& cancel, QPushButton*& help)
{
    ok = new QPushButton(QStringLiteral("O&K"));
    cancel = new QPushButton(QStringLiteral("&Cancel"));
    help = new QPushButton(QStringLiteral("&Help"));
    ok->setDefault(true);
    return setupui::ButtonRow({ok, cancel, help});
}
} // namespace

frmttypeopt::frmttypeopt(db::ConnectionPtr conn, int Scrn_type, bool inoutward, QWidget* parent,
                         const std::vector<PointStock>& rs, int Ic_Id)
    : QDialog(parent), m_conn(std::move(conn)), m_mode(Scrn_type)
{
    auto* frame = new QGroupBox;
    auto* inner = new QVBoxLayout(frame);
    auto* top = new QVBoxLayout(this);
    top->addWidget(frame, 1);
    top->addLayout(ButtonRow(cmdok, cmdcancel, cmd_Help));
    resize(360, 320);
    try {
        if (m_mode == 1) {
            setWindowTitle(QStringLiteral("Stock Point wise Stock"));
            frame->setTitle(windowTitle());
            ltvStock = new QTreeWidget;
            ltvStock->setRootIsDecorated(false);
            ltvStock->setHeaderLabels({QStringLiteral("Stock Point"), QStringLiteral("Stock")});
            ltvStock->headerItem()->setTextAlignment(1, Qt::AlignRight);
            for (const PointStock& p : StockOfItem(rs, Ic_Id)) {
                auto* item = new QTreeWidgetItem(ltvStock, {p.name, QString::number(p.stock)});
                item->setData(0, Qt::UserRole, p.spId);
                item->setTextAlignment(1, Qt::AlignRight);
                if (p.spId == gLineStockPointId)
                    ltvStock->setCurrentItem(item);
            }
            if (!ltvStock->currentItem() && ltvStock->topLevelItemCount() > 0)
                ltvStock->setCurrentItem(ltvStock->topLevelItem(0));
            ltvStock->header()->setStretchLastSection(false);
            ltvStock->header()->setSectionResizeMode(0, QHeaderView::Stretch);
            ltvStock->header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
            inner->addWidget(ltvStock);
            connect(ltvStock, &QTreeWidget::itemDoubleClicked, this, [this] { Ok(); });
        } else {
            lstttypes = new QListWidget;
            inner->addWidget(lstttypes);
            if (m_mode == 2) {
                setWindowTitle(QStringLiteral("Select Stock Point"));
                for (const PointEntry& e : ListPoints(*m_conn, PointKind::StockPoint)) {
                    auto* item = new QListWidgetItem(e.name, lstttypes);
                    item->setData(Qt::UserRole, e.id);
                    if (e.id == gLineStockPointId)
                        lstttypes->setCurrentItem(item);
                }
            } else {
                setWindowTitle((inoutward ? QStringLiteral("Goods Inward") : QStringLiteral("Goods Outward"))
                               + QStringLiteral(" - Transaction Types"));
                for (const TypeEntry& e : StockDocumentTypes(*m_conn, inoutward,
                                                             gUserType.compare(QStringLiteral("ADMIN"), Qt::CaseInsensitive) == 0,
                                                             gDcOn != 0)) {
                    auto* item = new QListWidgetItem(e.name, lstttypes);
                    item->setData(Qt::UserRole, e.id);
                }
            }
            frame->setTitle(windowTitle());
            if (!lstttypes->currentItem() && lstttypes->count() > 0)
                lstttypes->setCurrentRow(0);
            connect(lstttypes, &QListWidget::itemDoubleClicked, this, [this] { Ok(); });
        }
    } catch (const db::DbError& e) {
        MsgBox(e.Description(), vbCritical);
    }
    connect(cmdok, &QPushButton::clicked, this, [this] { Ok(); });
    connect(cmdcancel, &QPushButton::clicked, this, &QDialog::reject);
}

void frmttypeopt::Ok()
{
    if (m_mode == 1) {
        if (!ltvStock->currentItem())
            return;
        gLineStockPointId = ltvStock->currentItem()->data(0, Qt::UserRole).toInt();
        m_picked = true;
        accept();
        return;
    }
    if (!lstttypes->currentItem())
        return;
    const int id = lstttypes->currentItem()->data(Qt::UserRole).toInt();
    if (m_mode == 2) {
        gLineStockPointId = id;
        m_picked = true;
        accept();
        return;
    }
    hide();
    if (pickerhooks::openStockDocument)
        pickerhooks::openStockDocument(id, 0, 0);
    accept();
}

void frmttypeopt::done(int r)
{
    // Cancel, Esc or the close box: the line keeps its stock point.
    if (m_mode != 0 && !m_picked)
        gLineStockPointId = 0;
    QDialog::done(r);
}

frmVouchertypes::frmVouchertypes(db::ConnectionPtr conn, QWidget* parent) : QDialog(parent), m_conn(std::move(conn))
{
    setWindowTitle(QStringLiteral("Voucher Types"));
    auto* frame = new QGroupBox(QStringLiteral("Voucher Types"));
    auto* inner = new QVBoxLayout(frame);
    lstttypes = new QListWidget;
    inner->addWidget(lstttypes);
    auto* top = new QVBoxLayout(this);
    top->addWidget(frame, 1);
    top->addLayout(ButtonRow(cmdok, cmdcancel, cmdhelp));
    resize(360, 320);
    try {
        m_types = VoucherTypes(*m_conn);
    } catch (const db::DbError& e) {
        MsgBox(e.Description(), vbCritical);
    }
    for (const TypeEntry& e : m_types)
        lstttypes->addItem(e.name);
    if (lstttypes->count() > 0)
        lstttypes->setCurrentRow(0);
    connect(lstttypes, &QListWidget::itemDoubleClicked, this, [this] { Ok(); });
    connect(cmdok, &QPushButton::clicked, this, [this] { Ok(); });
    connect(cmdcancel, &QPushButton::clicked, this, &QDialog::reject);
}

void frmVouchertypes::Ok()
{
    const int row = lstttypes->currentRow();
    if (row < 0 || row >= int(m_types.size())) {
        MsgBox(QStringLiteral("No Transaction Types Found "), vbInformation);
        return;
    }
    const TypeEntry& t = m_types[size_t(row)];
    QString problem;
    try {
        problem = VoucherTypeProblem(*m_conn, t);
    } catch (const db::DbError& e) {
        problem = e.Description();
    }
    if (!problem.isEmpty()) {
        MsgBox(problem, vbInformation);
        return;
    }
    hide();
    if (pickerhooks::openVoucher)
        pickerhooks::openVoucher(VoucherDocType(t.vouchType), t.id, t.name + QStringLiteral(" ( New )"), 0);
    accept();
}
