#include "setup/ui/frmttypes.h"

#include "platform/msg/MsgBox.h"
#include "session/company/CompanyOptions.h"
#include "session/login/UserTasks.h"
#include "setup/TTypeRecord.h"
#include "setup/Tran_TypesLists.h"
#include "setup/ui/Tran_Types.h"
#include "shared/general/SessionState.h"
#include "shared/general/WindowRegistry.h"
#include "shared/general/mdlGeneral.h"
#include "shared/general/ui/FormStyle.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMenu>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {
constexpr int kKeyRole = Qt::UserRole;
const QStringList kFixedGroups = {QStringLiteral("GOpStock"), QStringLiteral("GOrders"), QStringLiteral("GIndents")};
} // namespace

frmttypes::frmttypes(db::ConnectionPtr conn, int regType, QWidget* parent)
    : QWidget(parent), m_conn(std::move(conn)), m_regType(regType), m_taskId(regType == 1 ? 223 : 206)
{
    setObjectName(QStringLiteral("frmttypes"));
    auto* v = new QVBoxLayout(this);
    Label1 = new QLabel(this);
    QFont f = Label1->font();
    f.setBold(true);
    f.setPointSizeF(f.pointSizeF() * 1.3);
    Label1->setFont(f);
    v->addWidget(Label1);
    tv = new QTreeWidget(this);
    tv->setHeaderHidden(true);
    tv->installEventFilter(this);
    v->addWidget(tv, 1);
    auto* h = new QHBoxLayout;
    h->addStretch();
    cmdnew = new QPushButton(QStringLiteral("&New"), this);
    cmdedit = new QPushButton(QStringLiteral("&Edit"), this);
    cmddel = new QPushButton(QStringLiteral("&Delete"), this);
    cmdrefresh = new QPushButton(QStringLiteral("&Refresh"), this);
    cmdclose = new QPushButton(QStringLiteral("&Close"), this);
    cmdhelp = new QPushButton(QStringLiteral("&Help"), this);
    for (QPushButton* b : {cmdnew, cmdedit, cmddel, cmdrefresh, cmdclose, cmdhelp})
        h->addWidget(b);
    h->addStretch();
    v->addLayout(h);
    connect(cmdnew, &QPushButton::clicked, this, &frmttypes::New_Click);
    connect(cmdedit, &QPushButton::clicked, this, &frmttypes::Edit_Click);
    connect(cmddel, &QPushButton::clicked, this, &frmttypes::Delete_Click);
    connect(cmdrefresh, &QPushButton::clicked, this, &frmttypes::Refresh_Click);
    connect(cmdclose, &QPushButton::clicked, this, &QWidget::close);
    connect(tv, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* n) { SetButtonsForNode(n); });
    connect(tv, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* n) {
        if (cmdedit->isEnabled() && (m_regType == 1 || Key(n).startsWith(QLatin1Char('A'))))
            Edit_Click();
    });
    tv->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(tv, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { ShowPopup(tv->viewport()->mapToGlobal(p)); });
    connect(tv, &QTreeWidget::itemCollapsed, this, [this] {
        for (QPushButton* b : {cmdnew, cmdedit, cmddel})
            b->setEnabled(false);
    });
    const QString title = m_regType == 1 ? QStringLiteral("Register Formats Creation") : QStringLiteral("Document Types");
    Label1->setText(title);
    setWindowTitle(title);
    mdlGeneral::SetFormStyle(this);
    Refresh_Click();
    // The first group's first type, when there is one.
    if (tv->topLevelItemCount() > 0 && tv->topLevelItem(0)->childCount() > 0)
        tv->setCurrentItem(tv->topLevelItem(0)->child(0));
}

QMenu* frmttypes::BuildPopup()
{
    auto* menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("Maintenance"));
    const struct {
        const char* text;
        QPushButton* button;
        void (frmttypes::*run)();
    } entries[] = {{"&New", cmdnew, &frmttypes::New_Click},
                   {"&Edit", cmdedit, &frmttypes::Edit_Click},
                   {"&Delete", cmddel, &frmttypes::Delete_Click}};
    for (const auto& e : entries) {
        QAction* a = menu->addAction(QString::fromLatin1(e.text));
        a->setEnabled(e.button->isEnabled());
        connect(a, &QAction::triggered, this, e.run);
    }
    menu->addSeparator();
    connect(menu->addAction(QStringLiteral("&Refresh")), &QAction::triggered, this, &frmttypes::Refresh_Click);
    connect(menu->addAction(QStringLiteral("&Close")), &QAction::triggered, this, &QWidget::close);
    return menu;
}

void frmttypes::ShowPopup(const QPoint& globalPos)
{
    QMenu* menu = BuildPopup();
    menu->exec(globalPos);
    menu->deleteLater();
}

bool frmttypes::eventFilter(QObject* watched, QEvent* e)
{
    // The context-menu key pops the menu up at the selected node.
    if (watched == tv && e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Menu) {
        const QRect r = tv->visualItemRect(tv->currentItem());
        ShowPopup(tv->viewport()->mapToGlobal(r.isValid() ? r.center() : QPoint()));
        return true;
    }
    return QWidget::eventFilter(watched, e);
}

bool frmttypes::ChildCommand(const QString& name, const QVariantList& args)
{
    Q_UNUSED(args);
    if (name == childcmd::New_Click)
        New_Click();
    else if (name == childcmd::Edit_Click)
        Edit_Click();
    else if (name == childcmd::Delete_Click)
        Delete_Click();
    else if (name == childcmd::Refresh_Click)
        Refresh_Click();
    else if (name == childcmd::Close_Click)
        close();
    else if (name == childcmd::Help_Click)
        cmdhelp->click();
    else
        return name == childcmd::Options_Click;
    return true;
}

QString frmttypes::Key(QTreeWidgetItem* n) const { return n ? n->data(0, kKeyRole).toString() : QString(); }

bool frmttypes::SelectKey(const QString& key)
{
    for (QTreeWidgetItemIterator it(tv); *it; ++it)
        if (Key(*it) == key) {
            tv->setCurrentItem(*it);
            return true;
        }
    return false;
}

void frmttypes::FillTypesTree()
{
    tv->clear();
    ttypes::TreeOptions o;
    o.dcOn = gDcOn != 0;
    o.ordersOn = gOrdersOn != 0;
    o.indentsOn = gIndentsOn != 0;
    o.edition = gEdition;
    QList<ttypes::KindNode> kinds;
    try {
        kinds = ttypes::LoadTypesTree(*m_conn, o);
    } catch (const db::DbError& e) {
        MsgBox(e.Description(), vbCritical);
    }
    for (const ttypes::KindNode& k : kinds) {
        auto* g = new QTreeWidgetItem(tv, {k.display});
        g->setData(0, kKeyRole, QStringLiteral("G") + k.kind);
        QFont f = g->font(0);
        f.setBold(true);
        g->setFont(0, f);
        for (const ttypes::ListEntry& t : k.types) {
            auto* n = new QTreeWidgetItem(g, {t.text});
            n->setData(0, kKeyRole, QStringLiteral("A%1").arg(t.code));
        }
    }
    tv->expandAll();
}

void frmttypes::FillRegisterTree()
{
    tv->clear();
    const struct {
        const char* key;
        const char* text;
        QStringList kinds;
    } dirs[] = {{"I", "Inward", {"Purchase", "Sales Return", "Transfer Inward"}},
                {"O", "Outward", {"Sales", "Purchase Return", "Transfer Outward"}}};
    QList<ttypes::RegisterFormat> regs;
    try {
        regs = ttypes::LoadRegisterFormats(*m_conn);
    } catch (const db::DbError& e) {
        MsgBox(e.Description(), vbCritical);
    }
    for (const auto& d : dirs) {
        auto* top = new QTreeWidgetItem(tv, {QString::fromLatin1(d.text)});
        top->setData(0, kKeyRole, QString::fromLatin1(d.key));
        QFont f = top->font(0);
        f.setBold(true);
        top->setFont(0, f);
        top->setForeground(0, QColor(0x78, 0x00, 0x08));
        for (const QString& k : d.kinds) {
            auto* kn = new QTreeWidgetItem(top, {k});
            kn->setData(0, kKeyRole, k);
            kn->setForeground(0, Qt::blue);
            for (const ttypes::RegisterFormat& r : regs)
                if (r.vtype == k) {
                    auto* rn = new QTreeWidgetItem(kn, {r.title});
                    rn->setData(0, kKeyRole, QStringLiteral("RG%1").arg(r.id));
                }
        }
    }
    tv->expandAll();
}

void frmttypes::SetButtonsForNode(QTreeWidgetItem* node)
{
    const QString key = Key(node);
    if (m_regType == 1) {
        const bool regSetup = registry::IsRegistered(QStringLiteral("frmRegSetup"));
        cmdnew->setEnabled(regSetup && node && node->parent());
        cmdedit->setEnabled(regSetup && key.startsWith(QLatin1String("RG")));
        cmddel->setEnabled(key.startsWith(QLatin1String("RG")));
    } else {
        const bool type = key.startsWith(QLatin1Char('A'));
        const QString group = type && node->parent() ? Key(node->parent()) : key;
        const bool fixed = kFixedGroups.contains(group);
        cmdedit->setEnabled(type);
        cmddel->setEnabled(type && !fixed);
        cmdnew->setEnabled(node && !fixed);
        if (UserTasks::HoldsEveryRight(gUserId) && gUserType.toUpper() == QLatin1String("ADMIN")) {
            cmdnew->setEnabled(node != nullptr);
            cmdedit->setEnabled(type);
            cmddel->setEnabled(type);
            return;
        }
    }
    if (!UserTasks::HoldsEveryRight(gUserId)) {
        const QString rights = UserTasks::GetTaskRights(gUserId, m_taskId);
        QPushButton* b[] = {cmdnew, cmdedit, cmddel};
        for (int i = 0; i < 3; ++i)
            if (UserTasks::RightsField(rights, i + 1) != 1)
                b[i]->setEnabled(false);
    }
}

void frmttypes::OpenTypeScreen(const QString& kind, bool edit, int id, int lock)
{
    Tran_Types dlg(m_conn, kind, edit, id, lock, this);
    if (!dlg.Opened())
        return;
    if (dlg.exec() != QDialog::Accepted)
        return;
    // The tree keeps its state: the edited node is renamed, a new type is
    // added under its group and selected.
    QTreeWidgetItem* n = tv->currentItem();
    if (!n)
        return;
    if (edit) {
        n->setText(0, dlg.SavedName());
        return;
    }
    QTreeWidgetItem* group = Key(n).startsWith(QLatin1Char('G')) ? n : n->parent();
    if (!group)
        return;
    auto* added = new QTreeWidgetItem(group, {dlg.SavedName()});
    added->setData(0, kKeyRole, QStringLiteral("A%1").arg(dlg.TtId()));
    group->setExpanded(true);
    tv->setCurrentItem(added);
}

void frmttypes::New_Click()
{
    QTreeWidgetItem* n = tv->currentItem();
    if (!n)
        return;
    if (!UserTasks::HasRight(m_taskId, UserTasks::New)) {
        MsgBox(QStringLiteral("You have no right to create here."), vbInformation);
        return;
    }
    if (m_regType == 1) {
        if (!n->parent())
            return;
        const QString kind = Key(n).startsWith(QLatin1String("RG")) ? Key(n->parent()) : Key(n);
        registry::Open(QStringLiteral("frmRegSetup"), {{QStringLiteral("edmode"), false},
                                                        {QStringLiteral("vtype"), kind},
                                                        {QStringLiteral("Reg_Id"), 0},
                                                        {QStringLiteral("LOCK_ID"), 0},
                                                        {QStringLiteral("FROMENTRYSCREEN"), true}});
        Refresh_Click();
        return;
    }
    QTreeWidgetItem* g = Key(n).startsWith(QLatin1Char('G')) ? n : n->parent();
    if (!g)
        return;
    OpenTypeScreen(Key(g).mid(1), false, 0, 0);
    tv->setFocus();
}

void frmttypes::Edit_Click()
{
    QTreeWidgetItem* n = tv->currentItem();
    const QString key = Key(n);
    if (!UserTasks::HasRight(m_taskId, UserTasks::Edit)) {
        MsgBox(QStringLiteral("You have no right to edit here."), vbInformation);
        return;
    }
    if (m_regType == 1) {
        if (!key.startsWith(QLatin1String("RG")))
            return;
        const int id = key.mid(2).toInt();
        const int lock = mdlGeneral::AcquireEditLock(QStringLiteral("RG%1").arg(id));
        if (lock == 0) {
            MsgBox(QStringLiteral("Another User Is Modifying this Register"), vbCritical);
            return;
        }
        const bool opened = registry::Open(QStringLiteral("frmRegSetup"), {{QStringLiteral("edmode"), true},
                                                                            {QStringLiteral("vtype"), Key(n->parent())},
                                                                            {QStringLiteral("Reg_Id"), id},
                                                                            {QStringLiteral("LOCK_ID"), lock},
                                                                            {QStringLiteral("FROMENTRYSCREEN"), true}});
        if (!opened)
            mdlGeneral::ReleaseEditLock(QStringLiteral("RG%1").arg(id), lock);
        Refresh_Click();
        return;
    }
    if (!key.startsWith(QLatin1Char('A')))
        return;
    const int id = key.mid(1).toInt();
    const int lock = mdlGeneral::AcquireEditLock(QStringLiteral("TT%1").arg(id));
    if (lock == 0) {
        MsgBox(QStringLiteral("Another User is Modifying this Transaction Type"), vbCritical);
        return;
    }
    OpenTypeScreen(Key(n->parent()).mid(1), true, id, lock);
    tv->setFocus();
}

void frmttypes::Delete_Click()
{
    QTreeWidgetItem* n = tv->currentItem();
    const QString key = Key(n);
    if (!UserTasks::HasRight(m_taskId, UserTasks::Delete)) {
        MsgBox(QStringLiteral("You have no right to delete here."), vbInformation);
        return;
    }
    const bool reg = m_regType == 1;
    if (reg ? !key.startsWith(QLatin1String("RG")) : !key.startsWith(QLatin1Char('A')))
        return;
    const int id = key.mid(reg ? 2 : 1).toInt();
    if (!reg) {
        const QString refusal = ttypes::DeleteRefusalBeforeLock(id);
        if (!refusal.isEmpty()) {
            MsgBox(refusal, vbInformation);
            tv->setFocus();
            return;
        }
    }
    const QString lockKey = (reg ? QStringLiteral("RG%1") : QStringLiteral("TT%1")).arg(id);
    const int lock = mdlGeneral::AcquireEditLock(lockKey);
    if (lock == 0) {
        MsgBox(reg ? QStringLiteral("Another User Is Modifying this Register")
                   : QStringLiteral("Another User is Modifying this Trasaction Type"),
               vbCritical);
        return;
    }
    bool removed = false;
    const int answer = MsgBox(reg ? QStringLiteral(" Are you Sure. Do You want to delete this Register")
                                  : QStringLiteral("Are you sure you want to delete this Transaction"),
                              vbYesNo | vbInformation | vbDefaultButton2);
    if (answer == vbYes) {
        QString refusal;
        try {
            if (reg)
                ttypes::DeleteRegisterFormat(*m_conn, id);
            else
                refusal = ttypes::DeleteTType(*m_conn, id, n->text(0));
            removed = refusal.isEmpty();
        } catch (const db::DbError& e) {
            refusal = e.Description();
        }
        if (!refusal.isEmpty())
            MsgBox(refusal, vbInformation);
    }
    mdlGeneral::ReleaseEditLock(lockKey, lock);
    if (removed) {
        QTreeWidgetItem* parent = n->parent();
        const int at = parent->indexOfChild(n);
        delete n;
        QTreeWidgetItem* next = parent->child(at) ? parent->child(at) : parent->child(at - 1);
        tv->setCurrentItem(next ? next : parent);
        SetButtonsForNode(tv->currentItem());
    }
    tv->setFocus();
}

void frmttypes::Refresh_Click()
{
    if (m_regType == 1)
        FillRegisterTree();
    else
        FillTypesTree();
    if (tv->topLevelItemCount() > 0)
        tv->setCurrentItem(tv->topLevelItem(0));
    SetButtonsForNode(tv->currentItem());
    tv->setFocus();
}
