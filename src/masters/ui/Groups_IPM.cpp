#include "masters/ui/Groups_IPM.h"

#include "masters/EditLock.h"
#include "masters/ui/ListWindowParts.h"
#include "platform/msg/MsgBox.h"
#include "session/login/UserTasks.h"
#include "shared/controls/ui/KeyFilters.h"
#include "shared/general/SessionState.h"
#include "shared/general/mdlGeneral.h"
#include "shared/general/ui/FormStyle.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDoubleValidator>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>

namespace {

QPointer<Groups_IPM>& SharedInstance()
{
    static QPointer<Groups_IPM> w;
    return w;
}

constexpr int kIdRole = Qt::UserRole;

QLineEdit* Box(int maxLength)
{
    auto* b = new QLineEdit;
    b->setMaxLength(maxLength);
    return b;
}

QString Number(double v)
{
    return QString::number(v);
}

} // namespace

Groups_IPM::Groups_IPM(db::ConnectionPtr conn, QWidget* parent) : QWidget(parent), m_conn(std::move(conn))
{
    setObjectName(QStringLiteral("Groups_IPM"));
    setWindowTitle(QStringLiteral("Product/Item Manufactures "));
    setAttribute(Qt::WA_DeleteOnClose);

    Lbl_Head = listwindow::Title(QStringLiteral("Product/ItemGroups/MNF"));
    Opt_Group = new QRadioButton(QStringLiteral("&Group"));
    Opt_Company = new QRadioButton(QStringLiteral("C&ompany/Brand/MNF"));
    Opt_Group->setChecked(true);
    auto* head = new QHBoxLayout;
    head->addWidget(Lbl_Head);
    head->addStretch();
    head->addWidget(Opt_Group);
    head->addWidget(Opt_Company);

    TV_Groups = new QTreeWidget;
    TV_Groups->setHeaderHidden(true);
    TV_Groups->setMinimumWidth(280);

    Lbl_Title = new QLabel;
    QFont bf = Lbl_Title->font();
    bf.setBold(true);
    Lbl_Title->setFont(bf);
    Txt_Name = Box(50);
    Txt_Type = Box(8);
    Cmb_Group = new QComboBox;
    Cmb_ChargeSet = new QComboBox;
    Txt_RSDiscount = Box(10);
    Txt_WSDiscount = Box(10);
    for (QLineEdit* b : {Txt_RSDiscount, Txt_WSDiscount})
        b->setValidator(new QDoubleValidator(0, 100, 4, b));
    Opt_TrdFirst = new QRadioButton(QStringLiteral("&First"));
    Opt_TrdSecond = new QRadioButton(QStringLiteral("&Second"));
    Opt_TrdSecond->setChecked(true);
    Txt_StrdPack = Box(15);
    TxtPrintOrder = Box(12);
    TxtPrintOrder->setValidator(new QDoubleValidator(TxtPrintOrder));
    Opt_Direct = new QRadioButton(QStringLiteral("&Direct"));
    Opt_Sub = new QRadioButton(QStringLiteral("&Sub"));
    Txt_Address = Box(150);
    Txt_Rep = Box(35);
    Txt_AM = Box(35);
    Txt_Phone = Box(30);

    auto* fields = new QGroupBox;
    auto* form = new QFormLayout(fields);
    form->addRow(Lbl_Title);
    m_nameLabel = new QLabel(QStringLiteral("Group Name"));
    m_underLabel = new QLabel(QStringLiteral("Group Under"));
    form->addRow(m_nameLabel, Txt_Name);
    form->addRow(QStringLiteral("Short Name"), Txt_Type);
    form->addRow(m_underLabel, Cmb_Group);
    form->addRow(QStringLiteral(" R.S.D in %"), Txt_RSDiscount);
    form->addRow(QStringLiteral("W.S.D in % "), Txt_WSDiscount);
    m_groupFields = new QWidget;
    auto* gf = new QFormLayout(m_groupFields);
    gf->setContentsMargins(0, 0, 0, 0);
    gf->addRow(QStringLiteral("Charge Set "), Cmb_ChargeSet);
    auto* trd = new QWidget;
    auto* trdLay = new QHBoxLayout(trd);
    trdLay->setContentsMargins(0, 0, 0, 0);
    trdLay->addWidget(Opt_TrdFirst);
    trdLay->addWidget(Opt_TrdSecond);
    trdLay->addStretch();
    gf->addRow(QStringLiteral("Trade Type"), trd);
    gf->addRow(QStringLiteral("Standard Pack"), Txt_StrdPack);
    gf->addRow(QStringLiteral("Print Order"), TxtPrintOrder);
    form->addRow(m_groupFields);
    m_companyFields = new QWidget;
    auto* cf = new QFormLayout(m_companyFields);
    cf->setContentsMargins(0, 0, 0, 0);
    auto* dir = new QWidget;
    auto* dirLay = new QHBoxLayout(dir);
    dirLay->setContentsMargins(0, 0, 0, 0);
    dirLay->addWidget(Opt_Direct);
    dirLay->addWidget(Opt_Sub);
    dirLay->addStretch();
    cf->addRow(QStringLiteral("Trading"), dir);
    cf->addRow(QStringLiteral("Address"), Txt_Address);
    cf->addRow(QStringLiteral("Representative"), Txt_Rep);
    cf->addRow(QStringLiteral("Area Manager"), Txt_AM);
    cf->addRow(QStringLiteral("Phone"), Txt_Phone);
    form->addRow(m_companyFields);
    Cmd_OK = new QPushButton(QStringLiteral("O&K"));
    Cmd_Cancel = new QPushButton(QStringLiteral("&Cancel"));
    auto* okRow = new QHBoxLayout;
    okRow->addStretch();
    okRow->addWidget(Cmd_OK);
    okRow->addWidget(Cmd_Cancel);
    form->addRow(okRow);

    auto* middle = new QHBoxLayout;
    middle->addWidget(TV_Groups, 1);
    middle->addWidget(fields, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    auto make = [&](const QString& caption) {
        auto* b = new QPushButton(caption);
        buttons->addWidget(b);
        return b;
    };
    Cmd_New = make(QStringLiteral("&New"));
    Cmd_Edit = make(QStringLiteral("&Edit"));
    Cmd_Delete = make(QStringLiteral("&Delete"));
    Cmd_Refresh = make(QStringLiteral("&Refresh"));
    Cmd_Close = make(QStringLiteral("&Close"));
    Cmd_Help = make(QStringLiteral("&Help"));
    Cmd_Help->setEnabled(false);
    buttons->addStretch();

    auto* lay = new QVBoxLayout(this);
    lay->addLayout(head);
    lay->addLayout(middle, 1);
    lay->addLayout(buttons);
    mdlGeneral::SetFormStyle(this);

    Stnd_Varables::AttachNameFilter(Txt_Name, true, true, false);
    Stnd_Varables::AttachNameFilter(Txt_Type, true, true, true);
    for (QLineEdit* b : {Txt_Address, Txt_Rep, Txt_AM})
        Stnd_Varables::AttachNameFilter(b, true, true, false);
    Txt_Name->installEventFilter(this);

    connect(Opt_Group, &QRadioButton::clicked, this, [this] { SwitchView(); });
    connect(Opt_Company, &QRadioButton::clicked, this, [this] { SwitchView(); });
    connect(TV_Groups, &QTreeWidget::currentItemChanged, this, [this] { ShowNode(); });
    connect(TV_Groups, &QTreeWidget::itemDoubleClicked, this, [this] {
        if (Cmd_Edit->isEnabled())
            Edit_Click();
    });
    connect(Cmd_New, &QPushButton::clicked, this, [this] { New_Click(); });
    connect(Cmd_Edit, &QPushButton::clicked, this, [this] { Edit_Click(); });
    connect(Cmd_Delete, &QPushButton::clicked, this, [this] { Delete_Click(); });
    connect(Cmd_Refresh, &QPushButton::clicked, this, [this] { Refresh_Click(); });
    connect(Cmd_Close, &QPushButton::clicked, this, [this] { listwindow::CloseWindow(this); });
    connect(Cmd_OK, &QPushButton::clicked, this, [this] { Ok_Click(); });
    connect(Cmd_Cancel, &QPushButton::clicked, this, [this] { Cancel_Click(); });
    connect(Cmb_Group, &QComboBox::activated, this, [this] {
        const QString deep = masters::ParentDepthRefusal(*m_conn, Cmb_Group->currentData().toInt());
        if (!deep.isEmpty()) {
            MsgBox(deep, vbInformation);
            Cmb_Group->setCurrentIndex(0);
        }
    });

    m_rights = UserTasks::GetTaskRights(gUserId, masters::kGroupsTask);
    for (const masters::GroupChoice& ch : masters::ChargeSetChoices(*m_conn))
        Cmb_ChargeSet->addItem(ch.name, ch.id);
    m_companyFields->hide();
    FillTree(true);
    SetEntering(false);
    if (TV_Groups->topLevelItemCount() > 0)
        TV_Groups->setCurrentItem(TV_Groups->topLevelItem(0));
}

Groups_IPM::~Groups_IPM()
{
    ReleaseLock();
}

Groups_IPM* Groups_IPM::ShowShared(QMdiArea* area, db::ConnectionPtr conn)
{
    QPointer<Groups_IPM>& w = SharedInstance();
    const bool isNew = !w;
    if (isNew)
        w = new Groups_IPM(std::move(conn));
    listwindow::ShowInArea(w, area, isNew);
    return w;
}

bool Groups_IPM::GroupView() const
{
    return Opt_Group->isChecked();
}

void Groups_IPM::FillTree(bool groupView)
{
    TV_Groups->clear();
    QHash<int, QTreeWidgetItem*> nodes;
    QList<QTreeWidgetItem*> pending;
    QList<masters::ItemGroupNode> rows;
    try {
        rows = masters::LoadGroupTree(*m_conn, groupView);
    } catch (const db::DbError& e) {
        MsgBox(e.Description(), vbCritical);
        return;
    }
    for (const masters::ItemGroupNode& n : rows) {
        auto* item = new QTreeWidgetItem(QStringList{n.name});
        item->setData(0, kIdRole, n.id);
        nodes.insert(n.id, item);
    }
    // Parents first by Rec_Order; a node whose parent is missing stays at the top.
    for (const masters::ItemGroupNode& n : rows) {
        QTreeWidgetItem* parent = n.parent != 0 ? nodes.value(n.parent) : nullptr;
        if (parent && parent != nodes.value(n.id))
            parent->addChild(nodes.value(n.id));
        else
            TV_Groups->addTopLevelItem(nodes.value(n.id));
    }
    TV_Groups->expandAll();
}

bool Groups_IPM::SelectId(int id)
{
    for (QTreeWidgetItemIterator it(TV_Groups); *it; ++it)
        if ((*it)->data(0, kIdRole).toInt() == id) {
            TV_Groups->setCurrentItem(*it);
            return true;
        }
    return false;
}

int Groups_IPM::SelectedId() const
{
    QTreeWidgetItem* it = TV_Groups->currentItem();
    return it ? it->data(0, kIdRole).toInt() : 0;
}

void Groups_IPM::ShowNode()
{
    if (m_entering)
        return;
    const int id = SelectedId();
    masters::GroupRecord r;
    if (id == 0 || !masters::LoadGroup(*m_conn, id, r)) {
        Lbl_Title->clear();
        return;
    }
    // The parent list shows every node of the kind while browsing.
    Cmb_Group->clear();
    Cmb_Group->addItem(QString(), 0);
    for (const masters::ItemGroupNode& n : masters::LoadGroupTree(*m_conn, GroupView()))
        Cmb_Group->addItem(n.name, n.id);
    Txt_Name->setText(r.name);
    Txt_Type->setText(r.shortName);
    Cmb_Group->setCurrentIndex(std::max(0, Cmb_Group->findData(r.parent)));
    Cmb_ChargeSet->setCurrentIndex(std::max(0, Cmb_ChargeSet->findData(r.chrgSet)));
    Txt_WSDiscount->setText(Number(r.wsDiscount));
    Txt_RSDiscount->setText(Number(r.rsDiscount));
    TxtPrintOrder->setText(Number(r.printOrder));
    Txt_StrdPack->setText(r.strdPack);
    (r.trdType == 1 ? Opt_TrdFirst : Opt_TrdSecond)->setChecked(true);
    if (r.direct == QLatin1String("D"))
        Opt_Direct->setChecked(true);
    else if (r.direct == QLatin1String("S"))
        Opt_Sub->setChecked(true);
    Txt_Address->setText(r.address);
    Txt_Rep->setText(r.rep);
    Txt_AM->setText(r.am);
    Txt_Phone->setText(r.phone);
    Lbl_Title->setText(r.name);
}

void Groups_IPM::SwitchView()
{
    const bool g = GroupView();
    m_groupFields->setVisible(g);
    m_companyFields->setVisible(!g);
    Lbl_Head->setText(g ? QStringLiteral("Item/Product Groups") : QStringLiteral("Item/Product Companies"));
    m_nameLabel->setText(g ? QStringLiteral("Group Name") : QStringLiteral("Company Name"));
    m_underLabel->setText(g ? QStringLiteral("Group Under") : QStringLiteral("Company Under"));
    if (!g && !Opt_Sub->isChecked())
        Opt_Direct->setChecked(true);
    FillTree(g);
    if (TV_Groups->topLevelItemCount() > 0)
        TV_Groups->setCurrentItem(TV_Groups->topLevelItem(0));
    else
        ShowNode();
}

void Groups_IPM::SetEntering(bool on)
{
    m_entering = on;
    for (QWidget* w : std::initializer_list<QWidget*>{Txt_Name, Txt_Type, Cmb_Group, Cmb_ChargeSet, Txt_RSDiscount,
                                                       Txt_WSDiscount, Opt_TrdFirst, Opt_TrdSecond, Txt_StrdPack,
                                                       TxtPrintOrder, Opt_Direct, Opt_Sub, Txt_Address, Txt_Rep, Txt_AM,
                                                       Txt_Phone, Cmd_OK, Cmd_Cancel})
        w->setEnabled(on);
    // A company sits at the top level.
    Cmb_Group->setEnabled(on && GroupView());
    for (QWidget* w : std::initializer_list<QWidget*>{TV_Groups, Opt_Group, Opt_Company, Cmd_Refresh, Cmd_Close})
        w->setEnabled(!on);
    ApplyRights();
}

void Groups_IPM::ApplyRights()
{
    auto allowed = [this](int flag) { return !m_entering && UserTasks::RightsField(m_rights, flag) == 1; };
    Cmd_New->setEnabled(allowed(1));
    Cmd_Edit->setEnabled(allowed(2));
    Cmd_Delete->setEnabled(allowed(3));
}

void Groups_IPM::FillParents(int editingId)
{
    Cmb_Group->clear();
    for (const masters::GroupChoice& ch : masters::ParentChoices(*m_conn, GroupView(), editingId))
        Cmb_Group->addItem(ch.name, ch.id);
    Cmb_Group->setCurrentIndex(0);
}

void Groups_IPM::New_Click()
{
    if (!Cmd_New->isEnabled())
        return;
    m_editId = 0;
    FillParents(0);
    for (QLineEdit* b : {Txt_Name, Txt_Type, Txt_StrdPack, Txt_Address, Txt_Rep, Txt_AM, Txt_Phone})
        b->clear();
    Txt_WSDiscount->setText(QStringLiteral("0"));
    Txt_RSDiscount->setText(QStringLiteral("0"));
    Lbl_Title->setText(GroupView() ? QStringLiteral("New Group") : QStringLiteral("New Company"));
    SetEntering(true);
    Txt_Name->setFocus();
}

void Groups_IPM::Edit_Click()
{
    const int id = SelectedId();
    if (!Cmd_Edit->isEnabled() || id == 0)
        return;
    m_lockHandle = mdlGeneral::AcquireEditLock(masters::GroupLockKey(id));
    if (m_lockHandle <= 0) {
        m_lockHandle = 0;
        MsgBox(QStringLiteral("This Group is Modifying by Another User"), vbInformation);
        return;
    }
    masters::GroupRecord r;
    masters::LoadGroup(*m_conn, id, r);
    m_editId = id;
    FillParents(id);
    Cmb_Group->setCurrentIndex(Cmb_Group->findData(r.parent));
    Lbl_Title->setText(QStringLiteral("Edit ") + r.name.trimmed());
    SetEntering(true);
    Txt_Name->setFocus();
}

void Groups_IPM::Focus(masters::GroupField f)
{
    QWidget* w = f == masters::GroupField::Name ? static_cast<QWidget*>(Txt_Name)
        : f == masters::GroupField::Short        ? static_cast<QWidget*>(Txt_Type)
                                                 : static_cast<QWidget*>(Cmb_Group);
    w->setFocus();
    if (auto* box = qobject_cast<QLineEdit*>(w))
        box->setSelection(0, box->text().trimmed().size());
}

void Groups_IPM::Ok_Click()
{
    if (!m_entering)
        return;
    if (Cmb_Group->currentIndex() < 0) {
        MsgBox(QStringLiteral("Select any Group "), vbInformation);
        Cmb_Group->setFocus();
        return;
    }
    masters::GroupRecord r;
    if (m_editId != 0)
        masters::LoadGroup(*m_conn, m_editId, r); // keeps what the window does not show
    r.id = m_editId;
    r.name = Txt_Name->text();
    r.shortName = Txt_Type->text();
    r.behave = GroupView() ? QStringLiteral("G") : QStringLiteral("C");
    r.parent = GroupView() ? Cmb_Group->currentData().toInt() : 0;
    r.trdType = Opt_TrdSecond->isChecked() ? 0 : 1;
    r.chrgSet = Cmb_ChargeSet->currentData().toInt();
    r.wsDiscount = mdlGeneral::NullToNum(Txt_WSDiscount->text());
    r.rsDiscount = mdlGeneral::NullToNum(Txt_RSDiscount->text());
    r.direct = Opt_Direct->isChecked() ? QStringLiteral("D") : (Opt_Sub->isChecked() ? QStringLiteral("S") : QStringLiteral(" "));
    r.printOrder = mdlGeneral::NullToNum(TxtPrintOrder->text());
    r.strdPack = Txt_StrdPack->text();
    r.address = Txt_Address->text();
    r.rep = Txt_Rep->text();
    r.am = Txt_AM->text();
    r.phone = Txt_Phone->text();
    const masters::GroupCheck check = masters::CheckGroup(*m_conn, r);
    if (!check.Ok()) {
        MsgBox(check.message, vbInformation);
        Focus(check.field);
        return;
    }
    if (m_editId == 0 && r.IsCompany() && r.direct == QLatin1String(" "))
        return; // a new company needs Direct or Sub
    const masters::GroupSaveResult res = masters::SaveGroup(*m_conn, r, gUserId, QDate::currentDate());
    if (!res.ok) {
        MsgBox(res.message, vbCritical);
        return;
    }
    ReleaseLock();
    SetEntering(false);
    FillTree(GroupView());
    SelectId(res.id);
    ShowNode();
    TV_Groups->setFocus();
}

void Groups_IPM::Cancel_Click()
{
    if (!m_entering)
        return;
    ReleaseLock();
    SetEntering(false);
    ShowNode();
    TV_Groups->setFocus();
}

void Groups_IPM::Delete_Click()
{
    QTreeWidgetItem* it = TV_Groups->currentItem();
    if (!Cmd_Delete->isEnabled() || !it)
        return;
    QTreeWidgetItem* parent = it->parent();
    const int at = parent ? parent->indexOfChild(it) : TV_Groups->indexOfTopLevelItem(it);
    QTreeWidgetItem* next = parent ? parent->child(at + 1) : TV_Groups->topLevelItem(at + 1);
    QTreeWidgetItem* before = at > 0 ? (parent ? parent->child(at - 1) : TV_Groups->topLevelItem(at - 1)) : nullptr;
    Lbl_Title->setText(QStringLiteral("Delete ") + it->text(0).trimmed());
    if (masters::DeleteGroup(*m_conn, SelectedId())) {
        QTreeWidgetItem* select = next ? next : (before ? before : parent);
        delete it;
        if (select)
            TV_Groups->setCurrentItem(select);
        ShowNode();
    } else {
        Lbl_Title->setText(it->text(0).trimmed());
    }
    TV_Groups->setFocus();
}

void Groups_IPM::Refresh_Click()
{
    FillTree(GroupView());
    if (TV_Groups->topLevelItemCount() > 0)
        TV_Groups->setCurrentItem(TV_Groups->topLevelItem(0));
    TV_Groups->setFocus();
}

void Groups_IPM::ReleaseLock()
{
    if (m_lockHandle > 0)
        mdlGeneral::ReleaseEditLock(masters::GroupLockKey(m_editId), m_lockHandle);
    m_lockHandle = 0;
}

void Groups_IPM::closeEvent(QCloseEvent* e)
{
    ReleaseLock();
    QWidget::closeEvent(e);
}

bool Groups_IPM::eventFilter(QObject* watched, QEvent* event)
{
    // Leaving the name proposes its initials as the short name.
    if (watched == Txt_Name && event->type() == QEvent::FocusOut && m_entering && !Txt_Name->text().isEmpty() &&
        Txt_Type->text().isEmpty())
        Txt_Type->setText(mdlGeneral::NameInitials(Txt_Name->text()));
    return QWidget::eventFilter(watched, event);
}

bool Groups_IPM::ChildCommand(const QString& name, const QVariantList& args)
{
    Q_UNUSED(args);
    if (name == childcmd::Refresh_Click) {
        Refresh_Click();
        return true;
    }
    listwindow::Handlers h;
    h.newItem = [this] { New_Click(); };
    h.edit = [this] { Edit_Click(); };
    h.del = [this] { Delete_Click(); };
    h.close = [this] { Cmd_Close->click(); };
    return listwindow::ListCommand(TV_Groups, name, h);
}
