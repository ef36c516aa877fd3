#include "setup/company/ui/CompanyToolWindows.h"
#include "platform/msg/MsgBox.h"
#include "setup/ui/SetupWindows.h"
#include "session/startup/SQLServer.h"
#include "setup/company/CompanyWriter.h"
#include "setup/company/Templates.h"
#include "shared/controls/ui/KeyFilters.h"
#include "shared/general/SessionState.h"

#include <QDateEdit>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace setup;

namespace {

// Companies by name, each with its cid as item data.
void FillCompanies(db::Connection& core, QListWidget* list)
{
    const QString cm = db::Ident(QStringLiteral("[company master]"), core.dialect());
    for (db::Recordset rs = core.OpenRecordset(QStringLiteral("SELECT cid, CompanyName FROM %1 ORDER BY CompanyName").arg(cm));
         !rs.Eof(); rs.MoveNext()) {
        auto* item = new QListWidgetItem(rs.Field(1).toString(), list);
        item->setData(Qt::UserRole, rs.Field(0).toString());
    }
    if (list->count() > 0)
        list->setCurrentRow(0);
}

// The latest year's database of a company, opened.
db::ConnectionPtr OpenLatestYear(db::Connection& core, const QString& cid)
{
    const QString cm = db::Ident(QStringLiteral("[company master]"), core.dialect());
    db::Recordset rs = core.OpenRecordset(
        QStringLiteral("SELECT fy.fy, fy.startdt, fy.Data_Location, m.DbType FROM fy INNER JOIN %1 m ON m.cid = fy.cid "
                       "WHERE fy.cid = ? ORDER BY fy.fy DESC")
            .arg(cm),
        {cid});
    if (rs.Eof())
        throw db::DbError(QStringLiteral("The company has no financial year"));
    const int dbType = rs.Field(3).toInt();
    const QString name = CompanyDatabaseName(cid, QDate(rs.Field(0).toInt(), 4, 1), rs.Field(2).toString(), dbType);
    if (dbType == 1)
        return db::Connection::OpenPostgres(SQLServer::ServerParams({name}));
    return db::Connection::OpenSQLite(name);
}
} // namespace

// ---- frmsat ---------------------------------------------------------------

frmsat::frmsat(db::ConnectionPtr core, db::ConnectionPtr company, bool cinuse, QWidget* parent)
    : QDialog(parent), m_core(std::move(core)), m_company(std::move(company)), m_cinuse(cinuse && m_company)
{
    setWindowTitle(QStringLiteral("Save Company as Template"));
    Text1 = new QLineEdit;
    Stnd_Varables::AttachNameFilter(Text1);
    List1 = new QListWidget;
    Label2 = new QLabel(QStringLiteral("Company Name"));
    cmdok = new QPushButton(QStringLiteral("O&K"));
    cmdcancel = new QPushButton(QStringLiteral("&Cancel"));
    Command1 = new QPushButton(QStringLiteral("&Help"));
    auto* top = new QVBoxLayout(this);
    top->addWidget(new QLabel(QStringLiteral("New Template Name")));
    top->addWidget(Text1);
    top->addWidget(Label2);
    top->addWidget(List1, 1);
    top->addLayout(setupui::ButtonRow({cmdok, cmdcancel, Command1}));
    resize(380, 300);
    if (m_cinuse) {
        List1->hide();
        Label2->setText(QStringLiteral("Present Company will be saved as Template.\nIt can be used to create other companies "));
    } else {
        try {
            FillCompanies(*m_core, List1);
        } catch (const db::DbError& e) {
            MsgBox(e.Description(), vbCritical);
        }
        if (List1->count() == 0)
            MsgBox(QStringLiteral("There are no Companies Created"));
    }
    cmdok->setEnabled(false);
    connect(Text1, &QLineEdit::textChanged, this, [this](const QString& t) { cmdok->setEnabled(!t.trimmed().isEmpty()); });
    connect(cmdok, &QPushButton::clicked, this, [this] { Ok(); });
    connect(cmdcancel, &QPushButton::clicked, this, &QDialog::reject);
}

void frmsat::Ok()
{
    Text1->setText(Text1->text().trimmed());
    if (Text1->text().isEmpty()) {
        MsgBox(QStringLiteral("Template Name must be entered"), vbInformation);
        return;
    }
    SetupResult r;
    try {
        db::ConnectionPtr source = m_company;
        if (!m_cinuse) {
            if (!List1->currentItem())
                return;
            source = OpenLatestYear(*m_core, List1->currentItem()->data(Qt::UserRole).toString());
        }
        r = SaveCompanyAsTemplate(*m_core, *source, Text1->text(), gDataLocation);
    } catch (const db::DbError& e) {
        r.message = e.Description();
    }
    if (!r.ok) {
        MsgBox(r.message, vbInformation);
        return;
    }
    accept();
}

// ---- frmdelfy -------------------------------------------------------------

frmdelfy::frmdelfy(db::ConnectionPtr core, QWidget* parent) : QDialog(parent), m_core(std::move(core))
{
    setWindowTitle(QStringLiteral("Delete Financial Year"));
    List1 = new QListWidget;
    lstfy = new QTableWidget(0, 3);
    lstfy->setHorizontalHeaderLabels({QStringLiteral("Financial Year"), QStringLiteral("Start Date"), QStringLiteral("End Date")});
    lstfy->verticalHeader()->hide();
    lstfy->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lstfy->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    auto* frame = new QGroupBox(QStringLiteral(" Select Financial Year to Delete"));
    optlat = new QRadioButton(QStringLiteral("&Latest Financial Year"));
    optold = new QRadioButton(QStringLiteral("&Oldest Financial Year"));
    optlat->setChecked(true);
    auto* opts = new QHBoxLayout(frame);
    opts->addWidget(optlat);
    opts->addWidget(optold);
    cmdok = new QPushButton(QStringLiteral("O&K"));
    cmdcancel = new QPushButton(QStringLiteral("&Cancel"));
    cmdhlp = new QPushButton(QStringLiteral("&Help"));
    auto* top = new QVBoxLayout(this);
    auto* lists = new QHBoxLayout;
    lists->addWidget(List1, 1);
    lists->addWidget(lstfy, 2);
    top->addLayout(lists, 1);
    top->addWidget(frame);
    top->addLayout(setupui::ButtonRow({cmdok, cmdcancel, cmdhlp}));
    resize(560, 300);
    try {
        FillCompanies(*m_core, List1);
    } catch (const db::DbError& e) {
        MsgBox(e.Description(), vbCritical);
    }
    if (List1->count() == 0)
        MsgBox(QStringLiteral("Companies not available"), vbInformation);
    connect(List1, &QListWidget::currentRowChanged, this, [this] { SetGrd(); });
    connect(cmdok, &QPushButton::clicked, this, [this] { Ok(); });
    connect(cmdcancel, &QPushButton::clicked, this, &QDialog::reject);
    SetGrd();
}

bool frmdelfy::HasCompanies() const
{
    return List1->count() > 0;
}

void frmdelfy::SetGrd()
{
    lstfy->setRowCount(0);
    if (!List1->currentItem())
        return;
    try {
        for (const YearRow& y : ListYears(*m_core, List1->currentItem()->data(Qt::UserRole).toString())) {
            const int r = lstfy->rowCount();
            lstfy->insertRow(r);
            lstfy->setItem(r, 0, new QTableWidgetItem(y.yindex + QString::number(y.fy)));
            lstfy->setItem(r, 1, new QTableWidgetItem(y.start.toString(QStringLiteral("dd/MMM/yyyy"))));
            lstfy->setItem(r, 2, new QTableWidgetItem(y.end.toString(QStringLiteral("dd/MMM/yyyy"))));
        }
    } catch (const db::DbError& e) {
        MsgBox(e.Description(), vbCritical);
    }
}

void frmdelfy::Ok()
{
    if (!List1->currentItem())
        return;
    const QString cid = List1->currentItem()->data(Qt::UserRole).toString();
    if (lstfy->rowCount() == 1) {
        MsgBox(QStringLiteral(" Selected company has only one financial year. You can't delete it"), vbInformation);
        reject();
        return;
    }
    if (MsgBox(QStringLiteral("Are you sure you want to delete selected Financial year?"),
               vbYesNo + vbQuestion + vbDefaultButton2)
        != vbYes)
        return;
    const SetupResult r = DeleteFinancialYear(*m_core, cid, optold->isChecked(), gCompanyId, gFinYear.right(4).toInt());
    if (!r.ok) {
        MsgBox(r.message, vbInformation);
        return;
    }
    accept();
}

// ---- FrmCloseDaybook ------------------------------------------------------

FrmCloseDaybook::FrmCloseDaybook(db::ConnectionPtr core, QWidget* parent) : QDialog(parent), m_core(std::move(core))
{
    setWindowTitle(QStringLiteral("DayBook Closing"));
    DtClose = new QDateEdit(gLoginDate);
    DtClose->setDisplayFormat(QStringLiteral("dd/MMM/yyyy"));
    DtClose->setCalendarPopup(true);
    auto* note = new QLabel(QStringLiteral("Once if You Closed the Daybook of Above Date . You can't Move or Modify or "
                                           "Delete the Documents Before of the above Date"));
    note->setWordWrap(true);
    cmdOk = new QPushButton(QStringLiteral("&OK"));
    cmdcancel = new QPushButton(QStringLiteral("&Cancel"));
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(QStringLiteral("DayBook Closing Date :")));
    row->addWidget(DtClose);
    row->addStretch(1);
    auto* noteRow = new QHBoxLayout;
    noteRow->addWidget(new QLabel(QStringLiteral("Note :")), 0, Qt::AlignTop);
    noteRow->addWidget(note, 1);
    auto* top = new QVBoxLayout(this);
    top->addLayout(row);
    top->addLayout(noteRow);
    top->addLayout(setupui::ButtonRow({cmdOk, cmdcancel}));
    resize(400, 150);
    connect(cmdOk, &QPushButton::clicked, this, [this] { Ok(); });
    connect(cmdcancel, &QPushButton::clicked, this, &QDialog::reject);
}

void FrmCloseDaybook::Ok()
{
    const QString when = DtClose->date().toString(QStringLiteral("dd/MMM/yyyy"));
    if (MsgBox(QStringLiteral("Are you Sure. Do You want to Close the Daybook till then ") + when, vbYesNo + vbInformation)
        != vbYes)
        return;
    const SetupResult r = CloseDayBook(*m_core, gCompanyId, gFinYear.right(4).toInt(), DtClose->date());
    if (!r.ok) {
        MsgBox(r.message, vbCritical);
        return;
    }
    MsgBox(QStringLiteral("sucessfully DayBook closed as on ") + when, vbInformation);
    accept();
}
