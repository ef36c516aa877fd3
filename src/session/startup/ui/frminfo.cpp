#include "session/startup/ui/frminfo.h"
#include "shared/general/ui/FormStyle.h"
#include "shared/general/SessionState.h"
#include "shared/general/mdlGeneral.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {
QString Dmy(const QDate& d) { return QLocale(QLocale::English).toString(d, QStringLiteral("dd/MMM/yyyy")); }
} // namespace

frminfo::frminfo(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frminfo"));
    setWindowTitle(QStringLiteral("Current Information"));
    mdlGeneral::SetFormStyle(this);

    auto* frame = new QGroupBox(this);
    auto value = [frame](const char* name) {
        auto* l = new QLabel(frame);
        l->setObjectName(QLatin1String(name));
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
        l->setTextInteractionFlags(Qt::TextSelectableByMouse);
        return l;
    };
    lblcname = value("lblcname");
    lblfy = value("lblfy");
    lbllogdt = value("lbllogdt");
    lbluser = value("lbluser");
    auto* form = new QFormLayout(frame);
    form->addRow(QStringLiteral("Company Name"), lblcname);
    form->addRow(QStringLiteral("Financial Year"), lblfy);
    form->addRow(QStringLiteral("Login Date"), lbllogdt);
    form->addRow(QStringLiteral("User Name"), lbluser);

    lstfy = new QTableWidget(0, 3, this);
    lstfy->setObjectName(QStringLiteral("lstfy"));
    lstfy->setHorizontalHeaderLabels({QStringLiteral("Financial Year"), QStringLiteral("Start Date"), QStringLiteral("End Date")});
    QFont bold = lstfy->horizontalHeader()->font();
    bold.setBold(true);
    lstfy->horizontalHeader()->setFont(bold);
    lstfy->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    lstfy->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    lstfy->verticalHeader()->hide();
    lstfy->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lstfy->setSelectionBehavior(QAbstractItemView::SelectRows);
    lstfy->setMinimumSize(420, 140);

    Command1 = new QPushButton(QStringLiteral("O&K"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setDefault(true);
    connect(Command1, &QPushButton::clicked, this, &QDialog::accept);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(Command1);

    auto* all = new QVBoxLayout(this);
    all->addWidget(frame);
    all->addWidget(lstfy, 1);
    all->addLayout(buttons);

    Fill();
}

void frminfo::Fill()
{
    lblcname->setText(gCompanyName);
    if (gFyStart.isValid() && gFyEnd.isValid())
        lblfy->setText(Dmy(gFyStart) + QStringLiteral(" To ") + Dmy(gFyEnd));
    if (gLoginDate.isValid())
        lbllogdt->setText(Dmy(gLoginDate) + QStringLiteral("  "));
    lbluser->setText(gUserName);
    if (!gCoreConn || gCompanyId.isEmpty())
        return;
    try {
        db::Recordset rs = gCoreConn->OpenRecordset(
            QStringLiteral("SELECT yindex, fy, startdt, enddt FROM fy WHERE cid = ? ORDER BY startdt, fy, yindex"), {gCompanyId});
        for (; !rs.Eof(); rs.MoveNext()) {
            const int row = lstfy->rowCount();
            lstfy->insertRow(row);
            lstfy->setItem(row, 0, new QTableWidgetItem(mdlGeneral::NullToStr(rs.Field(QStringLiteral("yindex")))
                                                        + mdlGeneral::NullToStr(rs.Field(QStringLiteral("fy")))));
            lstfy->setItem(row, 1, new QTableWidgetItem(Dmy(rs.GetDate(QStringLiteral("startdt")))));
            lstfy->setItem(row, 2, new QTableWidgetItem(Dmy(rs.GetDate(QStringLiteral("enddt")))));
        }
    } catch (const db::DbError&) {
        // an unreadable year list leaves the grid as far as it got
    }
}
