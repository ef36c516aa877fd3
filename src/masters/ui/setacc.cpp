#include "masters/ui/setacc.h"

#include "masters/AccountDelete.h"
#include "masters/ChartTree.h"
#include "masters/ui/ListWindowParts.h"
#include "platform/msg/MsgBox.h"
#include "session/login/UserTasks.h"
#include "shared/general/HouseStyle.h"
#include "shared/general/SessionState.h"
#include "shared/general/mdlGeneral.h"
#include "shared/general/ui/FormStyle.h"
#include "shared/lists/TreeRows.h"

#include <QComboBox>
#include <QFontDatabase>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

QPointer<setacc>& SharedInstance()
{
    static QPointer<setacc> w;
    return w;
}

constexpr int kIdRole = Qt::UserRole;
constexpr int kNameRole = Qt::UserRole + 1;
constexpr int kCodeRole = Qt::UserRole + 2;
constexpr int kDepthRole = Qt::UserRole + 3;

} // namespace

setacc::Hooks& setacc::hooks()
{
    static Hooks h;
    return h;
}

setacc::setacc(db::ConnectionPtr conn, QWidget* parent) : QWidget(parent), m_conn(std::move(conn))
{
    listwindow::SetUpWindow(this, QStringLiteral("setacc"), QStringLiteral("List of Accounts"));
    QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);

    auto* top = new QHBoxLayout;
    top->addWidget(listwindow::Title(QStringLiteral("List of Accounts")));
    top->addStretch();
    m_branchLabel = new QLabel(QStringLiteral("Branch"));
    m_branch = new QComboBox;
    m_branch->setMinimumWidth(200);
    top->addWidget(m_branchLabel);
    top->addWidget(m_branch);
    auto* sortBy = new QGroupBox(QStringLiteral("Sort By"));
    auto* sortLay = new QHBoxLayout(sortBy);
    auto* byName = new QRadioButton(QStringLiteral("Account Name"));
    byName->setChecked(true);
    sortLay->addWidget(byName);
    sortLay->addWidget(new QRadioButton(QStringLiteral("Code")));
    top->addWidget(sortBy);

    m_header = new QLabel;
    m_footer = new QLabel;
    m_tree = new QTreeWidget;
    m_header->setStyleSheet(QStringLiteral("background:#e8e8e8;"));
    m_footer->setStyleSheet(QStringLiteral("background:#e8e8e8;"));
    listwindow::SetUpLineTree(m_tree, fixed);

    auto* buttons = new QHBoxLayout;
    auto make = [&](const QString& caption) { return listwindow::AddButton(buttons, caption); };
    m_refresh = make(QStringLiteral("&Refresh"));
    m_new = make(QStringLiteral("&New A/c"));
    m_group = make(QStringLiteral("New &Group"));
    m_edit = make(QStringLiteral("&Edit"));
    m_delete = make(QStringLiteral("&Delete"));
    m_ledger = make(QStringLiteral("&Ledger"));
    m_find = make(QStringLiteral("&Find"));
    m_help = make(QStringLiteral("&Help"));
    m_close = make(QStringLiteral("&Close"));
    m_find->setEnabled(false); // the account pick list is reached through the window registry
    m_help->setEnabled(false);

    auto* lay = new QVBoxLayout(this);
    lay->addLayout(top);
    lay->addWidget(m_header);
    lay->addWidget(m_tree, 1);
    lay->addWidget(m_footer);
    lay->addLayout(buttons);
    mdlGeneral::SetFormStyle(this);
    // The lines are columns of fixed width: one fixed-pitch font for all three.
    for (QWidget* w : {static_cast<QWidget*>(m_header), static_cast<QWidget*>(m_footer), static_cast<QWidget*>(m_tree)})
        w->setFont(fixed);
    m_header->setContentsMargins(m_tree->frameWidth() + 4, 0, 0, 0);
    m_footer->setContentsMargins(m_tree->frameWidth() + 4, 0, 0, 0);

    connect(m_refresh, &QPushButton::clicked, this, [this] { Refresh_Click(); });
    connect(m_new, &QPushButton::clicked, this, [this] { New_Click(false); });
    connect(m_group, &QPushButton::clicked, this, [this] { New_Click(true); });
    connect(m_edit, &QPushButton::clicked, this, [this] { Edit_Click(); });
    connect(m_delete, &QPushButton::clicked, this, [this] { Delete_Click(); });
    connect(m_ledger, &QPushButton::clicked, this, [this] { Ledger_Click(); });
    connect(m_close, &QPushButton::clicked, this, [this] { listwindow::CloseWindow(this); });
    connect(m_tree, &QTreeWidget::currentItemChanged, this, [this] { NodeClicked(); });
    connect(m_tree, &QTreeWidget::itemDoubleClicked, this, [this] {
        if (m_edit->isEnabled())
            Edit_Click();
    });

    m_rights = UserTasks::GetTaskRights(gUserId, masters::kAccountsTask);
    if (gBranchesOn == 1) {
        for (const lists::ComboRow& r : lists::BranchRows(*m_conn, true))
            m_branch->addItem(r.text, r.id);
        if (m_branch->count() > 0)
            m_branch->setCurrentIndex(0);
    } else {
        m_branchLabel->hide();
        m_branch->hide();
    }
    connect(m_branch, &QComboBox::activated, this, [this] {
        FillTree(BranchId(), 0);
        m_tree->setFocus();
        ApplyButtonsRule();
    });
    FillTree(BranchId(), 0);
    ApplyButtonsRule();
    NodeClicked();
}

setacc::~setacc() = default;

setacc* setacc::Shared() { return SharedInstance(); }

setacc* setacc::ShowShared(QMdiArea* area, db::ConnectionPtr conn)
{
    return listwindow::ShowShared(SharedInstance(), area, std::move(conn));
}

int setacc::BranchId() const
{
    return m_branch->isVisible() || gBranchesOn == 1 ? m_branch->currentData().toInt() : 0;
}

int setacc::ExtraWidth() const
{
    // The window's inner width in twips (15 per pixel), as the lines were laid out.
    return masters::ExtraNameWidth(masters::Screen_ResWise_Width(gScreenWidthPx), width() * 15);
}

void setacc::FillTree(int branchId, int focusAccount)
{
    masters::ChartTree chart;
    try {
        chart = masters::LoadChartTree(*m_conn, branchId, gViewModesOn, ExtraWidth());
    } catch (const db::DbError& e) {
        MsgBox(e.Description(), vbCritical);
        return;
    }
    m_lastExtra = ExtraWidth();
    m_tree->clear();
    QHash<int, QTreeWidgetItem*> groups;
    QTreeWidgetItem* focus = nullptr;
    int position = 0;
    for (const masters::ChartLine& l : chart.lines) {
        QTreeWidgetItem* parent = l.parent ? groups.value(l.parent) : nullptr;
        auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(m_tree);
        item->setText(0, l.text);
        item->setData(0, kIdRole, l.key);
        item->setData(0, kNameRole, l.name);
        item->setData(0, kCodeRole, l.code);
        item->setData(0, kDepthRole, l.depth);
        item->setForeground(0, l.group ? QColor(128, 0, 0) : QColor(0, 0, 255));
        if (++position % 2 == 0)
            item->setBackground(0, QColor(249, 249, 234));
        if (l.group)
            groups.insert(l.id, item);
        if (focusAccount > 0 && l.id == focusAccount)
            focus = item;
    }
    m_tree->expandAll();
    m_header->setText(chart.header);
    m_footer->setText(chart.footer);
    if (focus) {
        m_tree->setCurrentItem(focus);
        m_tree->scrollToItem(focus);
    }
}

void setacc::GetTotals(int branchId)
{
    const masters::ChartTotals t = masters::LoadChartTotals(*m_conn, branchId, gViewModesOn);
    m_footer->setText(masters::ChartFooter(t, 40));
    const auto found = m_tree->findItems(QStringLiteral("*"), Qt::MatchWildcard | Qt::MatchRecursive);
    for (QTreeWidgetItem* item : found)
        if (item->data(0, kIdRole).toString() == QLatin1String("A5"))
            item->setText(0, masters::DifferenceLine(item->data(0, kNameRole).toString(),
                                                     item->data(0, kCodeRole).toString(),
                                                     item->data(0, kDepthRole).toInt(), t));
}

int setacc::SelectedId() const
{
    QTreeWidgetItem* it = m_tree->currentItem();
    return it ? it->data(0, kIdRole).toString().mid(1).toInt() : 0;
}

bool setacc::SelectKey(const QString& key)
{
    const auto all = m_tree->findItems(QStringLiteral("*"), Qt::MatchWildcard | Qt::MatchRecursive);
    for (QTreeWidgetItem* item : all)
        if (item->data(0, kIdRole).toString() == key) {
            m_tree->setCurrentItem(item);
            m_tree->scrollToItem(item);
            return true;
        }
    return false;
}

QPushButton* setacc::Button(const QString& caption) const
{
    return listwindow::FindButton(this, caption);
}

void setacc::ApplyButtonsRule()
{
    auto flag = [&](int i) { return UserTasks::RightsField(m_rights, i) == 1; };
    const bool realBranch = !(gBranchesOn == 1 && m_branch->count() > 1) || BranchId() != 0;
    const bool master = bool(hooks().openAccountMaster);
    m_new->setEnabled(master && flag(1) && realBranch);
    m_group->setEnabled(master && flag(1));
    m_edit->setEnabled(master && flag(2) && realBranch);
    NodeClicked();
}

void setacc::NodeClicked()
{
    const int id = SelectedId();
    QTreeWidgetItem* it = m_tree->currentItem();
    const bool group = it && it->data(0, kIdRole).toString().startsWith(QLatin1Char('G'));
    m_delete->setEnabled(id > 5 && UserTasks::RightsField(m_rights, 3) == 1);
    m_ledger->setEnabled(id > 5 && !group && bool(hooks().openLedger));
}

void setacc::New_Click(bool group)
{
    QPushButton* b = group ? m_group : m_new;
    QTreeWidgetItem* it = m_tree->currentItem();
    if (!b->isEnabled() || !it)
        return;
    const QString key = it->data(0, kIdRole).toString();
    const int id = key.mid(1).toInt();
    int parentGroup = id;
    if (!key.startsWith(QLatin1Char('G')))
        parentGroup = it->parent() ? it->parent()->data(0, kIdRole).toString().mid(1).toInt() : 1;
    hooks().openAccountMaster({{"FromOnscr", true},
                               {"m_ed", false},
                               {"m_accflg", !group},
                               {"SelectGroup", parentGroup},
                               {"m_branchId", BranchId()},
                               {"AccNo", id}});
    m_tree->setFocus();
}

void setacc::Edit_Click()
{
    QTreeWidgetItem* it = m_tree->currentItem();
    if (!m_edit->isEnabled() || !it)
        return;
    const int id = SelectedId();
    if (id <= 5) {
        MsgBox(QStringLiteral("This is System defined account or group. You can't modified."), vbInformation);
        m_tree->setFocus();
        return;
    }
    m_lockData = mdlGeneral::AcquireEditLock(QStringLiteral("ACC") + QString::number(id));
    if (m_lockData <= 0) {
        MsgBox(QStringLiteral("Another user is modifying this Record"), vbCritical);
        m_tree->setFocus();
        return;
    }
    // The node after this one among its siblings gets the focus after a save.
    QTreeWidgetItem* parent = it->parent();
    const int at = parent ? parent->indexOfChild(it) : m_tree->indexOfTopLevelItem(it);
    QTreeWidgetItem* next = parent ? parent->child(at + 1) : m_tree->topLevelItem(at + 1);
    hooks().openAccountMaster({{"FromOnscr", true},
                               {"m_ed", true},
                               {"m_accflg", !it->data(0, kIdRole).toString().startsWith(QLatin1Char('G'))},
                               {"m_branchId", BranchId()},
                               {"FocusAccount", next ? next->data(0, kIdRole).toString().mid(1).toInt() : 0},
                               {"LOCK_ID", m_lockData},
                               {"AccNo", id}});
    m_tree->setFocus();
}

void setacc::Delete_Click()
{
    QTreeWidgetItem* it = m_tree->currentItem();
    if (!m_delete->isEnabled() || !it)
        return;
    if (masters::DeleteAccount(*m_conn, SelectedId()))
        delete it;
    m_tree->setFocus();
}

void setacc::Ledger_Click()
{
    if (m_ledger->isEnabled() && SelectedId() > 0)
        hooks().openLedger(SelectedId(), BranchId());
}

void setacc::Refresh_Click()
{
    QTreeWidgetItem* it = m_tree->currentItem();
    if (!it)
        return;
    const QString key = it->data(0, kIdRole).toString();
    FillTree(BranchId(), 0);
    SelectKey(key);
    m_tree->setFocus();
}

bool setacc::ChildCommand(const QString& name, const QVariantList& args)
{
    Q_UNUSED(args);
    listwindow::Handlers h;
    h.newItem = [this] { New_Click(false); };
    h.edit = [this] { Edit_Click(); };
    h.del = [this] { Delete_Click(); };
    h.ledger = [this] { Ledger_Click(); };
    h.close = [this] { m_close->click(); };
    return listwindow::ListCommand(m_tree, name, h);
}

void setacc::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_F6) {
        if (m_new->isVisible() && m_new->isEnabled())
            New_Click(false);
        e->accept();
        return;
    }
    QWidget::keyPressEvent(e);
}

void setacc::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    // The name column widens with the window.
    if (ExtraWidth() != m_lastExtra && m_tree->topLevelItemCount() > 0) {
        const QString key = m_tree->currentItem() ? m_tree->currentItem()->data(0, kIdRole).toString() : QString();
        FillTree(BranchId(), 0);
        if (!key.isEmpty())
            SelectKey(key);
    }
}
