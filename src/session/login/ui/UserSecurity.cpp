#include "session/login/ui/UserSecurity.h"
#include "platform/msg/MsgBox.h"
#include "shared/general/SessionState.h"
#include "shared/general/WindowRegistry.h"
#include "shared/general/ui/FormStyle.h"

#include <QApplication>
#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace usersecurity;

namespace {
const QString kAllowCaption = QStringLiteral("Select A Company to Allow to This User");
const QString kDeactivateCaption = QStringLiteral("Select A Company to DeActivate to This User");
constexpr int kNodeRole = Qt::UserRole;      // module index
constexpr int kPageRole = Qt::UserRole + 1;  // page index, -1 on a module
constexpr int kLeafRole = Qt::UserRole + 2;  // leaf index, -1 on a module or page

Qt::CheckState State(bool on) { return on ? Qt::Checked : Qt::Unchecked; }
} // namespace

UserSecurity::UserSecurity(db::Connection& core, QWidget* parent)
    : QDialog(parent), m_model(std::make_unique<UserSecurityModel>(core, gUserId, gCompanyId))
{
    setObjectName(QStringLiteral("UserSecurity"));
    setWindowTitle(QStringLiteral("Users Creation & Tasks Management"));
    setModal(true);

    Lst_Users = new QListWidget(this);
    Lst_Users->setSelectionMode(QAbstractItemView::SingleSelection);
    Fra_Command = new QGroupBox(this);
    auto* cmds = new QVBoxLayout(Fra_Command);
    Cmd_New = new QPushButton(QStringLiteral("&New"), Fra_Command);
    Cmd_Edit = new QPushButton(QStringLiteral("&Edit"), Fra_Command);
    Cmd_Delete = new QPushButton(QStringLiteral("&Delete"), Fra_Command);
    Cmd_Close = new QPushButton(QStringLiteral("&Close"), Fra_Command);
    Cmd_Help = new QPushButton(QStringLiteral("&Help"), Fra_Command);
    for (QPushButton* b : {Cmd_New, Cmd_Edit, Cmd_Delete, Cmd_Close, Cmd_Help})
        cmds->addWidget(b);
    cmds->addStretch();

    SSTab1 = new QTabWidget(this);
    Fra_General = new QWidget;
    Fra_Tasks = new QWidget;
    SSTab1->addTab(Fra_General, QStringLiteral("&General"));
    SSTab1->addTab(Fra_Tasks, QStringLiteral("&Tasks"));

    Txt_UserName = new QLineEdit(Fra_General);
    Txt_UserName->setMaxLength(15);
    Txt_Passward = new QLineEdit(Fra_General);
    Txt_Passward->setMaxLength(15);
    Txt_Passward->setEchoMode(QLineEdit::Password);
    Txt_ShortName = new QLineEdit(Fra_General);
    Txt_ShortName->setMaxLength(3);
    Lbl_CmpTitile = new QLabel(kAllowCaption, Fra_General);
    Lst_Comp = new QListWidget(Fra_General);
    Fra_DateRange = new QGroupBox(Fra_General);
    auto* dates = new QHBoxLayout(Fra_DateRange);
    DtpFrom = new QDateEdit(Fra_DateRange);
    DTPTo = new QDateEdit(Fra_DateRange);
    for (QDateEdit* d : {DtpFrom, DTPTo})
        d->setDisplayFormat(QStringLiteral("dd/MMM/yyyy"));
    dates->addWidget(DtpFrom);
    dates->addWidget(new QLabel(QStringLiteral("To"), Fra_DateRange));
    dates->addWidget(DTPTo);
    Fra_DateRange->hide(); // carries the validity dates only

    auto* general = new QFormLayout(Fra_General);
    general->addRow(QStringLiteral("User Name"), Txt_UserName);
    general->addRow(QStringLiteral("Password"), Txt_Passward);
    general->addRow(QStringLiteral("Short Name"), Txt_ShortName);
    general->addRow(Lbl_CmpTitile);
    general->addRow(Lst_Comp);
    general->addRow(Fra_DateRange);

    TV_Tasks = new QTreeWidget(Fra_Tasks);
    TV_Tasks->setHeaderHidden(true);
    auto* tasks = new QVBoxLayout(Fra_Tasks);
    tasks->addWidget(TV_Tasks);

    Cmd_Save = new QPushButton(QStringLiteral("&Save"), this);
    Cmd_Cancel = new QPushButton(QStringLiteral("Cance&l"), this);

    auto* left = new QVBoxLayout;
    left->addWidget(Lst_Users, 1);
    auto* right = new QVBoxLayout;
    right->addWidget(SSTab1, 1);
    auto* saveRow = new QHBoxLayout;
    saveRow->addStretch();
    saveRow->addWidget(Cmd_Save);
    saveRow->addWidget(Cmd_Cancel);
    right->addLayout(saveRow);
    auto* top = new QHBoxLayout(this);
    top->addLayout(left, 2);
    top->addWidget(Fra_Command);
    top->addLayout(right, 5);
    resize(760, 520);

    connect(Cmd_New, &QPushButton::clicked, this, &UserSecurity::Cmd_New_Click);
    connect(Cmd_Edit, &QPushButton::clicked, this, &UserSecurity::Cmd_Edit_Click);
    connect(Cmd_Delete, &QPushButton::clicked, this, &UserSecurity::Cmd_Delete_Click);
    connect(Cmd_Save, &QPushButton::clicked, this, &UserSecurity::Cmd_Save_Click);
    connect(Cmd_Cancel, &QPushButton::clicked, this, &UserSecurity::Cmd_Cancel_Click);
    connect(Cmd_Close, &QPushButton::clicked, this, &QDialog::reject);
    connect(Lst_Users, &QListWidget::currentRowChanged, this, [this] { UserRowChanged(); });
    connect(Lst_Comp, &QListWidget::itemClicked, this, &UserSecurity::Lst_Comp_Click);
    connect(TV_Tasks, &QTreeWidget::itemChanged, this, &UserSecurity::TreeItemChanged);

    mdlGeneral::SetFormStyle(this);

    // Opening.
    m_model->Refresh();
    FillUsers();
    FillCompanies();
    SSTab1->setEnabled(false);
    Cmd_Save->setEnabled(false);
    Cmd_Cancel->setEnabled(false);
    Fra_Command->setEnabled(true);
    ShowTree();
    if (!gCompanyName.isEmpty()) {
        for (QDateEdit* d : {DtpFrom, DTPTo})
            d->setDateRange(gFyStart, gFyEnd);
        DtpFrom->setDate(gFyStart);
        DTPTo->setDate(gFyEnd);
    } else {
        for (QDateEdit* d : {DtpFrom, DTPTo}) {
            d->setDateRange(gLoginDate.addDays(-365), gLoginDate.addDays(365));
            d->setDate(gLoginDate);
        }
    }
    m_tickHandling = true;
}

UserSecurity::~UserSecurity() = default;

bool UserSecurity::Allowed()
{
    if (m_model->MayManage())
        return true;
    MsgBox(QStringLiteral("Only an administrator can manage users."), vbInformation);
    return false;
}

void UserSecurity::FillUsers()
{
    Lst_Users->clear();
    for (const UserRow& u : m_model->users) {
        auto* it = new QListWidgetItem(u.name, Lst_Users);
        it->setData(Qt::UserRole, u.uid);
    }
    if (Lst_Users->count() > 0)
        Lst_Users->setCurrentRow(0);
    UserRowChanged();
}

void UserSecurity::FillCompanies()
{
    Lst_Comp->clear();
    for (const CompanyRow& c : m_model->companies) {
        auto* it = new QListWidgetItem(c.name, Lst_Comp);
        it->setData(Qt::UserRole, c.cid);
        it->setFlags(it->flags() | Qt::ItemIsUserCheckable);
        it->setCheckState(Qt::Unchecked);
    }
    Lbl_CmpTitile->setVisible(gCompanyName.isEmpty());
}

int UserSecurity::HighlightedUid() const
{
    const QListWidgetItem* it = Lst_Users->currentItem();
    return it ? it->data(Qt::UserRole).toInt() : 0;
}

void UserSecurity::UserRowChanged()
{
    if (Lst_Users->currentRow() < 0 && Lst_Users->count() > 0)
        Lst_Users->setCurrentRow(0);
    if (m_model->mode == Mode::Browsing)
        Cmd_Delete->setEnabled(HighlightedUid() > 1);
}

void UserSecurity::ShowTree()
{
    const bool keep = m_tickHandling;
    m_tickHandling = false;
    TV_Tasks->clear();
    const RightsTree& t = m_model->tree;
    for (int m = 0; m < t.modules.size(); ++m) {
        const RightsModule& mod = t.modules[m];
        auto* mi = new QTreeWidgetItem(TV_Tasks, {mod.name});
        mi->setData(0, kNodeRole, m);
        mi->setData(0, kPageRole, -1);
        mi->setData(0, kLeafRole, -1);
        mi->setFlags(mi->flags() | Qt::ItemIsUserCheckable);
        mi->setCheckState(0, State(mod.ticked));
        for (int p = 0; p < mod.pages.size(); ++p) {
            const RightsPage& page = mod.pages[p];
            auto* pi = new QTreeWidgetItem(mi, {page.name});
            pi->setData(0, kNodeRole, m);
            pi->setData(0, kPageRole, p);
            pi->setData(0, kLeafRole, -1);
            pi->setFlags(pi->flags() | Qt::ItemIsUserCheckable);
            pi->setCheckState(0, State(page.ticked));
            for (int l = 0; l < page.words.size(); ++l) {
                auto* li = new QTreeWidgetItem(pi, {page.words[l]});
                li->setData(0, kNodeRole, m);
                li->setData(0, kPageRole, p);
                li->setData(0, kLeafRole, l);
                li->setFlags(li->flags() | Qt::ItemIsUserCheckable);
                li->setCheckState(0, State(page.leaves[l]));
            }
        }
    }
    m_tickHandling = keep;
}

void UserSecurity::TreeItemChanged(QTreeWidgetItem* item)
{
    if (!m_tickHandling)
        return;
    const bool on = item->checkState(0) == Qt::Checked;
    const int m = item->data(0, kNodeRole).toInt();
    const int p = item->data(0, kPageRole).toInt();
    const int l = item->data(0, kLeafRole).toInt();
    RightsTree& t = m_model->tree;
    if (p < 0)
        t.TickModule(m, on);
    else if (l < 0)
        t.TickPage(m, p, on);
    else
        t.TickLeaf(m, p, l, on);
    // The ticks below follow without being propagated again.
    m_tickHandling = false;
    const auto sync = [&](QTreeWidgetItem* page, const RightsPage& rp) {
        page->setCheckState(0, State(rp.ticked));
        for (int i = 0; i < page->childCount(); ++i)
            page->child(i)->setCheckState(0, State(rp.leaves[i]));
    };
    QTreeWidgetItem* mi = TV_Tasks->topLevelItem(m);
    if (p < 0) {
        for (int i = 0; i < mi->childCount(); ++i)
            sync(mi->child(i), t.modules[m].pages[i]);
    } else if (l < 0) {
        sync(mi->child(p), t.modules[m].pages[p]);
    }
    m_tickHandling = true;
}

void UserSecurity::ShowEntry()
{
    Txt_UserName->setText(m_model->userName);
    Txt_Passward->clear();
    Txt_ShortName->setText(m_model->shortName);
    for (int i = 0; i < Lst_Comp->count(); ++i) {
        QListWidgetItem* it = Lst_Comp->item(i);
        it->setCheckState(State(m_model->tickedCids.contains(it->data(Qt::UserRole).toString(), Qt::CaseInsensitive)));
    }
    ShowTree();
}

void UserSecurity::Cmd_New_Click()
{
    m_model->New();
    ShowEntry();
    SSTab1->setEnabled(true);
    Lbl_CmpTitile->setText(kAllowCaption);
    if (gCompanyName.isEmpty()) {
        Lbl_CmpTitile->show();
        Lst_Comp->show();
    }
    SSTab1->setTabVisible(1, true);
    SSTab1->setCurrentIndex(0);
    Cmd_Save->setEnabled(true);
    Cmd_Cancel->setEnabled(true);
    Txt_UserName->setEnabled(true);
    Txt_UserName->setFocus();
    Lst_Users->setEnabled(false);
    Fra_Command->setEnabled(false);
}

void UserSecurity::Cmd_Edit_Click()
{
    const int uid = HighlightedUid();
    if (uid == 0)
        return;
    m_tickHandling = false;
    try {
        if (!m_model->Edit(uid)) {
            m_tickHandling = true;
            return;
        }
    } catch (const db::DbError& e) {
        m_tickHandling = true;
        MsgBox(e.Description(), vbInformation);
        return;
    }
    ShowEntry();
    Lst_Users->setEnabled(false);
    Fra_Command->setEnabled(true);
    SSTab1->setEnabled(true);
    SSTab1->setCurrentIndex(0);
    SSTab1->setTabVisible(1, m_model->ShowsRights());
    Cmd_Save->setEnabled(true);
    Cmd_Cancel->setEnabled(true);
    Lbl_CmpTitile->setText(m_model->IsDeactivationAccount() ? kDeactivateCaption : kAllowCaption);
    Lbl_CmpTitile->show();
    Lst_Comp->show();
    Txt_UserName->setEnabled(!m_model->editedIsAdministrator);
    Cmd_Delete->setEnabled(!m_model->editedIsAdministrator);
    Cmd_New->setEnabled(true);
    if (m_model->editedIsAdministrator)
        Txt_Passward->setFocus();
    else
        Txt_UserName->setFocus();
    m_tickHandling = true;
}

void UserSecurity::Lst_Comp_Click(QListWidgetItem* item)
{
    if (!item)
        return;
    const QString cid = item->data(Qt::UserRole).toString();
    m_tickHandling = false;
    try {
        m_model->CompanyClicked(cid);
    } catch (const db::DbError& e) {
        MsgBox(e.Description(), vbInformation);
    }
    ShowTree();
    m_tickHandling = true;
}

void UserSecurity::Focus(Field f)
{
    QWidget* w = nullptr;
    switch (f) {
    case Field::UserName: w = Txt_UserName; break;
    case Field::Password: w = Txt_Passward; break;
    case Field::ShortName: w = Txt_ShortName; break;
    case Field::Companies: w = Lst_Comp; break;
    case Field::None: break;
    }
    if (w) {
        w->setEnabled(true);
        w->setFocus();
    }
}

void UserSecurity::Cmd_Save_Click()
{
    m_model->userName = Txt_UserName->text();
    m_model->password = Txt_Passward->text();
    m_model->shortName = Txt_ShortName->text();
    m_model->tickedCids.clear();
    for (int i = 0; i < Lst_Comp->count(); ++i)
        if (Lst_Comp->item(i)->checkState() == Qt::Checked)
            m_model->tickedCids << Lst_Comp->item(i)->data(Qt::UserRole).toString();
    m_model->validFrom = DtpFrom->date();
    m_model->validTo = DTPTo->date();
    const Outcome o = m_model->Save();
    if (!o.ok) {
        if (!o.message.isEmpty())
            MsgBox(o.message, vbInformation, o.title);
        if (o.generalTab)
            SSTab1->setCurrentIndex(0);
        Focus(o.focus);
        return;
    }
    Txt_Passward->clear();
    FillUsers();
    Browse();
}

void UserSecurity::Cmd_Delete_Click()
{
    const int uid = HighlightedUid();
    if (uid == 0)
        return;
    if (uid == 1) {
        MsgBox(QStringLiteral(" System Defined User Could Not be Deleted"), vbInformation);
        return;
    }
    const QString name = Lst_Users->currentItem()->text();
    if (MsgBox(QStringLiteral("Are U Sure Want to Delete the User '") + name + QStringLiteral("' Including All Permissions "),
               vbOKCancel + vbInformation)
        != vbOK)
        return;
    const Outcome o = m_model->Delete(uid);
    if (!o.ok) {
        MsgBox(o.message, vbInformation);
        return;
    }
    m_model->Cancel();
    ShowEntry();
    FillUsers();
    Browse();
}

void UserSecurity::Cmd_Cancel_Click()
{
    m_model->Cancel();
    ShowEntry();
    Browse();
}

void UserSecurity::Browse()
{
    SSTab1->setEnabled(false);
    SSTab1->setCurrentIndex(0);
    Cmd_Save->setEnabled(false);
    Cmd_Cancel->setEnabled(false);
    Fra_Command->setEnabled(true);
    Cmd_New->setEnabled(true);
    Cmd_Edit->setEnabled(true);
    Lst_Users->setEnabled(true);
    if (Lst_Users->count() > 0)
        Lst_Users->setCurrentRow(0);
    UserRowChanged();
    Lst_Users->setFocus();
}

namespace loginui {

void RegisterUserSecurity()
{
    registry::RegisterOpener(QStringLiteral("UserSecurity"), [](const registry::Vars&) {
        if (!gCoreConn)
            return;
        UserSecurity f(*gCoreConn, QApplication::activeWindow());
        if (f.Allowed())
            f.exec();
    });
}

} // namespace loginui
