#include "masters/ui/FRM_COI.h"

#include "masters/ChartTree.h"
#include "masters/ItemDelete.h"
#include "masters/ItemList.h"
#include "masters/ui/SelectItem_SSF.h"
#include "masters/ui/ListWindowParts.h"
#include "platform/msg/MsgBox.h"
#include "session/login/UserTasks.h"
#include "session/login/mdl012.h"
#include "shared/general/HouseStyle.h"
#include "shared/general/SessionState.h"
#include "shared/general/ui/FormStyle.h"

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
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>

namespace {

QPointer<FRM_COI>& SharedInstance()
{
    static QPointer<FRM_COI> w;
    return w;
}

constexpr int kKeyRole = Qt::UserRole;

// The item pick list's rows for Find: every item by name, with its pack
// and rack; the last two parameters are the name and code patterns.
lists::Statement FindStatement()
{
    return {QStringLiteral("SELECT Item_Grp.IC_ID, Items.Item_Code, Items.Item_Name AS item_name, 0 AS stock, 0 AS rate, "
                           "Item_Grp.Sale_PACK, Item_Grp.RackNo FROM Groups INNER JOIN (Items INNER JOIN Item_Grp "
                           "ON Items.Item_ID = Item_Grp.ITEM_ID) ON Groups.Grp_Id = Item_Grp.GRP_ID "
                           "WHERE Items.Item_Name LIKE ?%1 OR Items.Item_Code LIKE ?%1 ORDER BY Items.Item_Name")
                .arg(lists::kLikeEscape),
            {QStringLiteral("%%"), QStringLiteral("%%")}};
}

} // namespace

FRM_COI::Hooks& FRM_COI::hooks()
{
    static Hooks h;
    return h;
}

FRM_COI::FRM_COI(db::ConnectionPtr conn, QWidget* parent) : QWidget(parent), m_conn(std::move(conn))
{
    listwindow::SetUpWindow(this, QStringLiteral("FRM_COI"), QStringLiteral("List Of Items"));
    QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);

    auto* top = new QHBoxLayout;
    top->addWidget(listwindow::Title(QStringLiteral("List of Items")));
    top->addStretch();
    auto* cat = new QGroupBox;
    auto* catLay = new QHBoxLayout(cat);
    m_byGroup = new QRadioButton(QStringLiteral("&Group or Category  wise"));
    m_byCompany = new QRadioButton(QStringLiteral("Company or &Brand wise"));
    m_byGroup->setChecked(true);
    catLay->addWidget(m_byGroup);
    catLay->addWidget(m_byCompany);
    top->addWidget(cat);

    m_header = new QLabel;
    m_header->setStyleSheet(QStringLiteral("background:#e8e8e8;"));
    m_tree = new QTreeWidget;
    listwindow::SetUpLineTree(m_tree, fixed);

    auto* buttons = new QHBoxLayout;
    auto make = [&](const QString& caption) { return listwindow::AddButton(buttons, caption); };
    m_refresh = make(QStringLiteral("&Refresh"));
    m_new = make(QStringLiteral("&New"));
    m_edit = make(QStringLiteral("&Edit"));
    m_delete = make(QStringLiteral("&Delete"));
    m_ledger = make(QStringLiteral("&Ledger"));
    m_find = make(QStringLiteral("&Find"));
    m_help = make(QStringLiteral("&Help"));
    m_close = make(QStringLiteral("&Close"));
    m_help->setEnabled(false);

    auto* lay = new QVBoxLayout(this);
    lay->addLayout(top);
    lay->addWidget(m_header);
    lay->addWidget(m_tree, 1);
    lay->addLayout(buttons);
    mdlGeneral::SetFormStyle(this);
    m_header->setFont(fixed);
    m_tree->setFont(fixed);
    m_header->setContentsMargins(m_tree->frameWidth() + 4, 0, 0, 0);

    connect(m_refresh, &QPushButton::clicked, this, [this] { Refresh_Click(); });
    connect(m_new, &QPushButton::clicked, this, [this] { New_Click(); });
    connect(m_edit, &QPushButton::clicked, this, [this] { Edit_Click(); });
    connect(m_delete, &QPushButton::clicked, this, [this] { Delete_Click(); });
    connect(m_ledger, &QPushButton::clicked, this, [this] { Ledger_Click(); });
    connect(m_find, &QPushButton::clicked, this, [this] { Find_Click(); });
    connect(m_close, &QPushButton::clicked, this, [this] { listwindow::CloseWindow(this); });
    connect(m_byGroup, &QRadioButton::clicked, this, [this] { FillTree(0); });
    connect(m_byCompany, &QRadioButton::clicked, this, [this] { FillTree(1); });
    connect(m_tree, &QTreeWidget::currentItemChanged, this, [this] { NodeClicked(); });
    connect(m_tree, &QTreeWidget::itemDoubleClicked, this, [this] {
        if (m_edit->isEnabled())
            Edit_Click();
    });

    m_tree->viewport()->installEventFilter(this);
    m_rights = UserTasks::GetTaskRights(gUserId, masters::kItemListTask);
    const bool master = bool(hooks().openItemMaster);
    m_new->setEnabled(master && UserTasks::RightsField(m_rights, 1) == 1);
    m_edit->setEnabled(master && UserTasks::RightsField(m_rights, 2) == 1);
    m_delete->setEnabled(UserTasks::RightsField(m_rights, 3) == 1);
    FillTree(0);
    NodeClicked();
}

FRM_COI::~FRM_COI() = default;

FRM_COI* FRM_COI::Shared() { return SharedInstance(); }

FRM_COI* FRM_COI::ShowShared(QMdiArea* area, db::ConnectionPtr conn)
{
    return listwindow::ShowShared(SharedInstance(), area, std::move(conn));
}

int FRM_COI::Screen_ResWise_Width()
{
    return masters::Screen_ResWise_Width(gScreenWidthPx);
}

int FRM_COI::View() const
{
    return m_byGroup->isChecked() ? 0 : 1;
}

int FRM_COI::ExtraWidth() const
{
    // The window's inner width in twips (15 per pixel).
    return masters::ItemListNameExtra(Screen_ResWise_Width(), width() * 15);
}

void FRM_COI::FillTree(int view, int focus)
{
    Q_UNUSED(focus);
    masters::ItemListTree list;
    try {
        list = masters::LoadItemList(*m_conn, view == 0, ExtraWidth());
    } catch (const db::DbError& e) {
        MsgBox(e.Description(), vbCritical);
        return;
    }
    // Refresh keeps the selection at the same position.
    int position = -1;
    if (QTreeWidgetItem* cur = m_tree->currentItem()) {
        int i = 0;
        for (QTreeWidgetItemIterator it(m_tree); *it; ++it, ++i)
            if (*it == cur)
                position = i;
    }
    m_lastExtra = ExtraWidth();
    m_tree->setUpdatesEnabled(false);
    m_tree->clear();
    QHash<QString, QTreeWidgetItem*> nodes;
    QList<QTreeWidgetItem*> top;
    for (const masters::ItemListLine& l : list.lines) {
        QTreeWidgetItem* parent = l.parentKey.isEmpty() ? nullptr : nodes.value(l.parentKey);
        auto* item = new QTreeWidgetItem;
        item->setText(0, l.text);
        item->setData(0, kKeyRole, l.key);
        item->setForeground(0, l.item ? QColor(0, 0, 255) : QColor(128, 0, 0));
        if (l.even)
            item->setBackground(0, QColor(249, 249, 234));
        if (parent)
            parent->addChild(item);
        else
            top << item;
        if (!l.item)
            nodes.insert(l.key, item);
    }
    m_tree->addTopLevelItems(top);
    m_tree->expandAll();
    m_tree->setUpdatesEnabled(true);
    m_header->setText(list.header);
    if (position >= 0) {
        int i = 0;
        for (QTreeWidgetItemIterator it(m_tree); *it; ++it, ++i)
            if (i == position) {
                m_tree->setCurrentItem(*it);
                m_tree->scrollToItem(*it);
                break;
            }
    }
    NodeClicked();
}

QTreeWidgetItem* FRM_COI::ItemByKey(const QString& key) const
{
    for (QTreeWidgetItemIterator it(m_tree); *it; ++it)
        if ((*it)->data(0, kKeyRole).toString() == key)
            return *it;
    return nullptr;
}

bool FRM_COI::SelectKey(const QString& key)
{
    QTreeWidgetItem* item = ItemByKey(key);
    if (!item)
        return false;
    m_tree->setCurrentItem(item);
    m_tree->scrollToItem(item);
    return true;
}

QString FRM_COI::SelectedKey() const
{
    QTreeWidgetItem* it = m_tree->currentItem();
    return it ? it->data(0, kKeyRole).toString() : QString();
}

QPushButton* FRM_COI::Button(const QString& caption) const
{
    return listwindow::FindButton(this, caption);
}

void FRM_COI::NodeClicked()
{
    m_ledger->setEnabled(SelectedKey().startsWith(QLatin1Char('I')) && bool(hooks().openStockLedger));
}

void FRM_COI::New_Click()
{
    if (!m_new->isEnabled())
        return;
    QVariantMap vars{{"FromList", true}, {"Editmode", false}};
    if (QTreeWidgetItem* it = m_tree->currentItem()) {
        const QString key = it->data(0, kKeyRole).toString();
        if (key.startsWith(QLatin1Char('I'))) {
            const QString parentKey = it->parent() ? it->parent()->data(0, kKeyRole).toString() : QString();
            if (!parentKey.isEmpty())
                vars.insert(View() == 0 ? QStringLiteral("GrpNo") : QStringLiteral("CatNo"), parentKey.mid(1).toInt());
        } else {
            vars.insert(key.startsWith(QLatin1Char('G')) ? QStringLiteral("GrpNo") : QStringLiteral("CatNo"),
                        key.mid(1).toInt());
        }
    }
    FocusIndx = 0;
    hooks().openItemMaster(vars);
    m_tree->setFocus();
    if (FocusIndx > 0) {
        int i = 1;
        for (QTreeWidgetItemIterator it(m_tree); *it; ++it, ++i)
            if (i == FocusIndx) {
                m_tree->setCurrentItem(*it);
                break;
            }
    }
}

void FRM_COI::Edit_Click()
{
    const QString key = SelectedKey();
    if (!m_edit->isEnabled() || !key.startsWith(QLatin1Char('I')))
        return;
    try {
        hooks().openItemMaster({{"Editmode", true}, {"Isno", key.mid(1).toLongLong()}, {"FromList", true}});
    } catch (const std::exception& e) {
        MsgBox(QString::fromUtf8(e.what()), vbInformation, QStringLiteral(" "));
    }
    m_tree->setFocus();
}

void FRM_COI::Delete_Click()
{
    QTreeWidgetItem* it = m_tree->currentItem();
    if (!m_delete->isEnabled() || !it)
        return;
    const QString key = SelectedKey();
    if (!key.startsWith(QLatin1Char('I'))) {
        MsgBox(QStringLiteral("Group can't be Deleted"), vbInformation);
    } else if (masters::DeleteItem(*m_conn, key.mid(1).toInt()) == masters::ItemDeleteOutcome::Deleted) {
        delete it;
    }
    m_tree->setFocus();
}

void FRM_COI::Ledger_Click()
{
    const QString key = SelectedKey();
    if (!key.startsWith(QLatin1Char('I')))
        return;
    const qint64 id = key.mid(1).toLongLong();
    try {
        if (!masters::ItemHasTransactions(*m_conn, id)) {
            MsgBox(QStringLiteral("No Transactions found for this Item"), vbInformation);
            return;
        }
    } catch (const db::DbError& e) {
        MsgBox(e.Description(), vbCritical);
        return;
    }
    if (hooks().openStockLedger)
        hooks().openStockLedger(id, gFyStart, gFyEnd,
                                mdl012::GetModeFilter(QStringLiteral("3"), true, false, false));
}

void FRM_COI::Find_Click()
{
    SelectItem_SSF pick(this);
    pick.StockCol = 0;
    pick.SRateCol = 0;
    pick.PackCol = 1;
    pick.NameOrCode = true;
    const lists::Statement st = FindStatement();
    pick.FillGrid(st.sql, st.params);
    pick.exec();
    if (gSelectedIcId > 0 && SelectKey(QStringLiteral("I") + QString::number(gSelectedIcId)))
        m_tree->setFocus();
}

void FRM_COI::Refresh_Click()
{
    FillTree(View());
    m_tree->setFocus();
}

void FRM_COI::WriteBackItem(qint64 icId, bool isNew, int grpId, int catId, const QString& text)
{
    const QString key = QStringLiteral("I") + QString::number(icId);
    if (!isNew) {
        if (View() == 0)
            if (QTreeWidgetItem* it = m_tree->currentItem())
                it->setText(0, text);
        return;
    }
    QString parentKey;
    if (View() == 0)
        parentKey = QStringLiteral("G") + QString::number(grpId);
    else if (catId != 0)
        parentKey = QStringLiteral("C") + QString::number(catId);
    else
        return;
    QTreeWidgetItem* parent = ItemByKey(parentKey);
    if (!parent)
        return;
    auto* item = new QTreeWidgetItem(parent);
    item->setText(0, text);
    item->setData(0, kKeyRole, key);
    item->setForeground(0, QColor(0, 0, 255));
    int count = 0;
    for (QTreeWidgetItemIterator it(m_tree); *it; ++it)
        ++count;
    FocusIndx = count;
}

bool FRM_COI::ChildCommand(const QString& name, const QVariantList& args)
{
    Q_UNUSED(args);
    listwindow::Handlers h;
    h.newItem = [this] { New_Click(); };
    h.edit = [this] { Edit_Click(); };
    h.del = [this] { Delete_Click(); };
    h.ledger = [this] { Ledger_Click(); };
    h.find = [this] { Find_Click(); };
    h.close = [this] { m_close->click(); };
    return listwindow::ListCommand(m_tree, name, h);
}

bool FRM_COI::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_tree->viewport() && event->type() == QEvent::MouseButtonPress && m_tree->topLevelItemCount() == 0) {
        MsgBox(QStringLiteral(" There is no company to view company items"), vbInformation);
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void FRM_COI::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_F7) {
        if (m_new->isVisible() && m_new->isEnabled())
            New_Click();
        e->accept();
        return;
    }
    QWidget::keyPressEvent(e);
}

void FRM_COI::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    // The name column widens with the window.
    if (ExtraWidth() != m_lastExtra && m_tree->topLevelItemCount() > 0) {
        const QString key = SelectedKey();
        FillTree(View());
        if (!key.isEmpty())
            SelectKey(key);
    }
}
