#include "reportengine/ui/frmRegSetup.h"

#include "platform/msg/MsgBox.h"
#include "shared/general/SessionState.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include <exception>

namespace {
constexpr int kWidthRole = Qt::UserRole + 1;
constexpr int kTypeRole = Qt::UserRole + 2;
const QString kTitle = QStringLiteral("VJ Vendora+ ");

void Add(QListWidget* l, const regsetup::Column& c)
{
    auto* it = new QListWidgetItem(c.name, l);
    it->setData(kWidthRole, c.width);
    it->setData(kTypeRole, c.type);
}

regsetup::Column ColumnOf(const QListWidgetItem* it)
{
    return {it->text(), it->data(kWidthRole).toInt(), it->data(kTypeRole).toString()};
}
} // namespace

frmRegSetup::frmRegSetup(db::Connection& conn, const QString& vtype, int regId, const QString& registerType,
                         QWidget* parent)
    : QDialog(parent)
    , m_conn(conn)
    , m_vtype(vtype)
    , m_regId(regId)
{
    setWindowTitle(QStringLiteral("Register Setup"));
    auto* top = new QVBoxLayout(this);
    Label3 = new QLabel(this);
    Label3->setStyleSheet(QStringLiteral("color:#004000; font-weight:bold; font-size:14pt;"));
    top->addWidget(Label3);
    SSTab1 = new QTabWidget(this);
    top->addWidget(SSTab1, 1);

    auto* general = new QWidget;
    auto* g = new QGridLayout(general);
    g->addWidget(new QLabel(QStringLiteral("Transaction Types")), 0, 0);
    LstTtypes = new QListWidget;
    LstTtypes->setSelectionMode(QAbstractItemView::MultiSelection);
    g->addWidget(LstTtypes, 1, 0, 1, 2);
    Check1 = new QCheckBox(QStringLiteral("&Select All"));
    g->addWidget(Check1, 2, 0);
    g->addWidget(new QLabel(QStringLiteral("Register Format Name")), 3, 0);
    txtdoctitle = new QLineEdit;
    txtdoctitle->setMaxLength(100);
    g->addWidget(txtdoctitle, 3, 1);
    SSTab1->addTab(general, QStringLiteral("&1-General"));

    auto* columns = new QWidget;
    auto* c = new QGridLayout(columns);
    c->addWidget(new QLabel(QStringLiteral("Available Columns List")), 0, 0);
    c->addWidget(new QLabel(QStringLiteral("Selected Columns List")), 0, 2);
    lstAll = new QListWidget;
    lstAll->setSelectionMode(QAbstractItemView::ExtendedSelection);
    lstReport = new QListWidget;
    lstReport->setSelectionMode(QAbstractItemView::ExtendedSelection);
    c->addWidget(lstAll, 1, 0);
    auto* navs = new QVBoxLayout;
    navs->addStretch(1);
    const char* navText[4] = {">", ">>", "<", "<<"};
    for (int i = 0; i < 4; ++i) {
        cmdnav[i] = new QPushButton(QString::fromLatin1(navText[i]));
        navs->addWidget(cmdnav[i]);
        connect(cmdnav[i], &QPushButton::clicked, this, [this, i] { Move(i); });
    }
    navs->addStretch(1);
    c->addLayout(navs, 1, 1);
    c->addWidget(lstReport, 1, 2);
    SSTab1->addTab(columns, QStringLiteral("&2-Columns"));

    GrdPreview = new QTableWidget(4, 0);
    SSTab1->addTab(GrdPreview, QStringLiteral("&3-Preview"));

    auto* band = new QHBoxLayout;
    cmdhelp = new QPushButton(QStringLiteral("&Help"));
    band->addWidget(cmdhelp);
    band->addStretch(1);
    CmdOK = new QPushButton(QStringLiteral("O&K"));
    CmdCancel = new QPushButton(QStringLiteral("&Cancel"));
    band->addWidget(CmdOK);
    band->addWidget(CmdCancel);
    top->addLayout(band);

    // What is offered, and in edit mode what is stored.
    for (const regsetup::Column& f : regsetup::FixedFields(conn, vtype))
        Add(lstAll, f);
    for (const regsetup::DocType& t : regsetup::DocTypes(conn, registerType.isEmpty() ? vtype : registerType)) {
        auto* it = new QListWidgetItem(t.name, LstTtypes);
        it->setData(Qt::UserRole, t.id);
    }
    if (regId > 0) {
        const regsetup::Definition d = regsetup::LoadRegister(conn, regId);
        Label3->setText(QStringLiteral("Edit ") + d.title);
        txtdoctitle->setText(d.title);
        for (int i = 0; i < LstTtypes->count(); ++i)
            if (d.typeIds.contains(LstTtypes->item(i)->data(Qt::UserRole).toInt()))
                LstTtypes->item(i)->setSelected(true);
        for (const regsetup::Column& col : d.columns) {
            Add(lstReport, col);
            for (QListWidgetItem* dup : lstAll->findItems(col.name, Qt::MatchExactly))
                delete dup;
        }
    } else {
        Label3->setText(QStringLiteral("New Register Creation"));
    }
    CmdOK->setEnabled(!txtdoctitle->text().isEmpty());

    connect(Check1, &QCheckBox::toggled, this, [this](bool on) {
        Check1->setText(on ? QStringLiteral("&Select None") : QStringLiteral("&Select All"));
        for (int i = 0; i < LstTtypes->count(); ++i)
            LstTtypes->item(i)->setSelected(on);
    });
    connect(txtdoctitle, &QLineEdit::textChanged, this, [this](const QString& t) {
        // No leading blank, no double quote, the first letter upper-cased.
        QString v = t;
        v.remove(QLatin1Char('"'));
        while (v.startsWith(QLatin1Char(' ')))
            v.remove(0, 1);
        if (!v.isEmpty())
            v[0] = v[0].toUpper();
        if (v != t) {
            const QSignalBlocker quiet(txtdoctitle);
            txtdoctitle->setText(v);
        }
        CmdOK->setEnabled(!v.isEmpty());
    });
    connect(lstAll, &QListWidget::itemDoubleClicked, this, [this] { Move(0); });
    connect(lstReport, &QListWidget::itemDoubleClicked, this, [this] { Move(2); });
    connect(SSTab1, &QTabWidget::currentChanged, this, &frmRegSetup::TabChanged);
    connect(CmdOK, &QPushButton::clicked, this, &frmRegSetup::Save);
    connect(CmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    resize(640, 460);
}

void frmRegSetup::TabChanged(int tab)
{
    if (tab == 2) {
        GrdPreview->clear();
        GrdPreview->setColumnCount(lstReport->count());
        QStringList heads;
        for (int i = 0; i < lstReport->count(); ++i)
            heads << lstReport->item(i)->text();
        GrdPreview->setHorizontalHeaderLabels(heads);
        return;
    }
    if (m_extrasLoaded)
        return;
    const regsetup::Definition d = Current();
    if (d.typeIds.isEmpty()) {
        if (tab == 1) {
            MsgBox(QStringLiteral("Select atleast One Transaction type"), vbInformation);
            SSTab1->setCurrentIndex(0);
            LstTtypes->setFocus();
        }
        return;
    }
    for (int i = lstAll->count() - 1; i >= 0; --i)
        if (lstAll->item(i)->data(kTypeRole).toString() != QLatin1String("F"))
            delete lstAll->item(i);
    for (const regsetup::Column& col : regsetup::ChargesAndParameters(m_conn, d.typeIds))
        if (lstReport->findItems(col.name, Qt::MatchExactly).isEmpty())
            Add(lstAll, col);
    m_extrasLoaded = true;
}

void frmRegSetup::Move(int nav)
{
    QListWidget* from = nav < 2 ? lstAll : lstReport;
    QListWidget* to = nav < 2 ? lstReport : lstAll;
    const bool all = nav == 1 || nav == 3;
    for (int i = 0; i < from->count(); ++i)
        if (all || from->item(i)->isSelected())
            Add(to, ColumnOf(from->item(i)));
    for (int i = from->count() - 1; i >= 0; --i)
        if (all || from->item(i)->isSelected())
            delete from->item(i);
    if (nav < 2 && lstAll->count() > 0) {
        lstAll->setCurrentRow(0);
        lstAll->setFocus();
    }
}

regsetup::Definition frmRegSetup::Current() const
{
    regsetup::Definition d;
    d.regId = m_regId;
    d.vtype = m_vtype;
    d.title = txtdoctitle->text();
    for (int i = 0; i < LstTtypes->count(); ++i)
        if (LstTtypes->item(i)->isSelected())
            d.typeIds << LstTtypes->item(i)->data(Qt::UserRole).toInt();
    for (int i = 0; i < lstReport->count(); ++i)
        d.columns << ColumnOf(lstReport->item(i));
    return d;
}

void frmRegSetup::Save()
{
    regsetup::SaveResult r;
    try {
        r = regsetup::Save(m_conn, Current(), gLoginDate, gUserId);
    } catch (const std::exception& e) {
        MsgBox(QString::fromUtf8(e.what()), vbInformation, kTitle);
        return;
    }
    if (!r.ok) {
        MsgBox(r.message, vbInformation, kTitle);
        if (r.tab == 0) {
            SSTab1->setCurrentIndex(0);
            txtdoctitle->setFocus();
        } else if (r.tab == 1) {
            SSTab1->setCurrentIndex(1);
            if (lstAll->count() > 0)
                lstAll->setCurrentRow(0);
            lstAll->setFocus();
        }
        return;
    }
    SavedId = r.regId;
    accept();
}
