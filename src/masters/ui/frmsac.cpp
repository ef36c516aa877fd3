#include "masters/ui/frmsac.h"

#include "masters/AccountDelete.h"
#include "masters/AccountKinds.h"
#include "masters/AccountUse.h"
#include "masters/OpeningRows.h"
#include "masters/ui/setacc.h"
#include "platform/msg/MsgBox.h"
#include "session/login/LoginSession.h"
#include "session/login/UserTasks.h"
#include "session/login/mdl012.h"
#include "shared/general/SessionState.h"
#include "shared/general/mdlGeneral.h"
#include "shared/general/ui/FormStyle.h"
#include "shared/lists/ui/SelectAcnt_SSF.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace masters;

namespace {

const QString kTitle = QStringLiteral("VJ Vendora+ ");

enum Tab { General = 0, Address = 1, Budget = 2, Openings = 3, Special = 4 };

// A line edit whose typed characters pass a rule first.
class RuleFilter : public QObject {
public:
    RuleFilter(QLineEdit* box, QChar (*rule)(const QString&, int, QChar)) : QObject(box), m_rule(rule)
    {
        box->installEventFilter(this);
    }
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() != QEvent::KeyPress)
            return false;
        auto* k = static_cast<QKeyEvent*>(e);
        const QString t = k->text();
        if (t.size() != 1 || !t.at(0).isPrint())
            return false;
        auto* box = static_cast<QLineEdit*>(o);
        const int pos = box->hasSelectedText() ? box->selectionStart() : box->cursorPosition();
        const QChar c = m_rule(box->text(), pos, t.at(0));
        if (c.isNull())
            return true;
        if (c != t.at(0)) {
            box->insert(QString(c));
            return true;
        }
        return false;
    }

private:
    QChar (*m_rule)(const QString&, int, QChar);
};

double Num(const QLineEdit* e) { return OpeningRows::CellNumber(e->text()); }

} // namespace

frmsac::frmsac(db::ConnectionPtr conn, QWidget* parent)
    : QDialog(parent), m_conn(std::move(conn)), m_rows(new OpeningRows(this))
{
    setWindowTitle(QStringLiteral("Single Account Creation"));
    BuildControls();
    mdlGeneral::SetFormStyle(this);
}

frmsac::~frmsac() { ReleaseLock(); }

void frmsac::BuildControls()
{
    auto edit = [](int max = 0) {
        auto* e = new QLineEdit;
        if (max > 0)
            e->setMaxLength(max);
        return e;
    };
    SSTab1 = new QTabWidget;

    // 1. General
    auto* general = new QWidget;
    auto* gl = new QGridLayout(general);
    txtname = edit(60);
    TXT_CODE = edit(10);
    new RuleFilter(txtname, NameKey);
    new RuleFilter(TXT_CODE, CodeKey);
    CmbAct_Type = new QComboBox;
    CmdFind = new QPushButton(QStringLiteral("&F"));
    CmdFind->setFixedWidth(32);
    acctree2 = new QTreeWidget;
    acctree2->setHeaderHidden(true);
    txtsubacc = edit();
    txtsubacc->setReadOnly(true);
    auto* nameRow = new QHBoxLayout;
    nameRow->addWidget(txtname, 1);
    nameRow->addWidget(CmdFind);
    gl->addWidget(new QLabel(QStringLiteral("Name")), 0, 0);
    gl->addLayout(nameRow, 0, 1);
    gl->addWidget(new QLabel(QStringLiteral("Code")), 1, 0);
    gl->addWidget(TXT_CODE, 1, 1);
    Lbl_ActType = new QLabel(QStringLiteral("Type"));
    gl->addWidget(Lbl_ActType, 2, 0);
    gl->addWidget(CmbAct_Type, 2, 1);
    gl->addWidget(new QLabel(QStringLiteral("Under Group")), 3, 0);
    gl->addWidget(txtsubacc, 3, 1);
    gl->addWidget(acctree2, 4, 0, 1, 2);

    auto* right = new QVBoxLayout;
    Frame1 = new QGroupBox(QStringLiteral(" Opening Balance "));
    auto* f1 = new QHBoxLayout(Frame1);
    TXTOBAL = edit();
    TXTOBAL->setAlignment(Qt::AlignRight);
    TXTOBAL->setText(QStringLiteral("0.00"));
    cmbsgn = new QComboBox;
    cmbsgn->addItems({QStringLiteral("Dr"), QStringLiteral("Cr")});
    f1->addWidget(TXTOBAL, 1);
    f1->addWidget(cmbsgn);
    right->addWidget(Frame1);
    CHK_OPBAL = new QCheckBox(QStringLiteral("Display Opening Balances as separate"));
    CHk_billtobill = new QCheckBox(QStringLiteral("Bill to Bill"));
    right->addWidget(CHK_OPBAL);
    right->addWidget(CHk_billtobill);
    lbl_controlAccount = new QLabel(QStringLiteral("Control Account"));
    cmb_ControlAccount = new QComboBox;
    right->addWidget(lbl_controlAccount);
    right->addWidget(cmb_ControlAccount);
    lbltt = new QLabel(QStringLiteral("Type"));
    cmbtt = new QComboBox;
    cmbtype = new QComboBox;
    cmbtype->setEditable(true);
    right->addWidget(lbltt);
    right->addWidget(cmbtt);
    right->addWidget(cmbtype);
    Frame6 = new QGroupBox(QStringLiteral(" Tax Rates "));
    auto* f6 = new QFormLayout(Frame6);
    text3 = edit();
    text4 = edit();
    txtccd = edit();
    txtadtax = edit();
    txtsch = edit();
    f6->addRow(QStringLiteral("S.S.T"), text3);
    f6->addRow(QStringLiteral("C.S.T"), text4);
    f6->addRow(QStringLiteral("Commodity"), txtccd);
    f6->addRow(QStringLiteral("Add. Tax"), txtadtax);
    f6->addRow(QStringLiteral("Surcharge"), txtsch);
    right->addWidget(Frame6);
    right->addStretch();
    gl->addLayout(right, 0, 2, 5, 1);
    gl->setColumnStretch(1, 1);
    SSTab1->addTab(general, QStringLiteral("&1.General"));

    // 2. Address
    auto* address = new QWidget;
    auto* al = new QHBoxLayout(address);
    auto* a1 = new QFormLayout;
    auto* a2 = new QFormLayout;
    Txt_Person = edit();
    Txt_Add_Line1 = edit();
    Txt_Add_Line2 = edit();
    Txt_Town = edit();
    Txt_District = edit();
    TXT_STATE = new QComboBox;
    TXT_STATE->setEditable(true);
    txt_pin = edit();
    txt_Ph1 = edit();
    txt_cell = edit();
    txt_email = edit();
    cmbgsttype = new QComboBox;
    cmbgsttype->addItems({QStringLiteral("Registered"), QStringLiteral("Unregistered"), QStringLiteral("Composition"),
                          QStringLiteral("Consumer")});
    txtGSTIN = edit(15);
    txtd20b = edit();
    txt_crLimit = edit();
    txt_CrDays = edit();
    Txt_Dues = edit();
    Txt_Transport = edit();
    cmbArea = new QComboBox;
    a1->addRow(QStringLiteral("Contact Person"), Txt_Person);
    a1->addRow(QStringLiteral("Address"), Txt_Add_Line1);
    a1->addRow(QString(), Txt_Add_Line2);
    a1->addRow(QStringLiteral("Town"), Txt_Town);
    a1->addRow(QStringLiteral("District"), Txt_District);
    a1->addRow(QStringLiteral("State"), TXT_STATE);
    a1->addRow(QStringLiteral("Pin"), txt_pin);
    a1->addRow(QStringLiteral("Phone"), txt_Ph1);
    a1->addRow(QStringLiteral("Cell"), txt_cell);
    a1->addRow(QStringLiteral("E-mail"), txt_email);
    a2->addRow(QStringLiteral("GST Type"), cmbgsttype);
    a2->addRow(QStringLiteral("GSTIN"), txtGSTIN);
    a2->addRow(QStringLiteral("PAN No."), txtd20b);
    a2->addRow(QStringLiteral("Area"), cmbArea);
    a2->addRow(QStringLiteral("Transport"), Txt_Transport);
    a2->addRow(QStringLiteral("Credit Limit"), txt_crLimit);
    a2->addRow(QStringLiteral("Credit Days"), txt_CrDays);
    a2->addRow(QStringLiteral("Dues Control Days"), Txt_Dues);
    al->addLayout(a1, 1);
    al->addLayout(a2, 1);
    SSTab1->addTab(address, QStringLiteral("&2.Address"));

    // 3. Budget
    BDG1 = new QTableWidget(12, 2);
    BDG1->setHorizontalHeaderLabels({QStringLiteral("Month"), QStringLiteral("Amount")});
    BDG1->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    BDG1->verticalHeader()->hide();
    SSTab1->addTab(BDG1, QStringLiteral("&3.Budget"));

    // 4. Opening balances
    grd_opbal = new QTableView;
    grd_opbal->setModel(m_rows);
    grd_opbal->verticalHeader()->hide();
    grd_opbal->verticalHeader()->setDefaultSectionSize(22);
    grd_opbal->setContextMenuPolicy(Qt::CustomContextMenu);
    grd_opbal->horizontalHeader()->setStretchLastSection(true);
    const int widths[] = {7, 20, 10, 5, 20, 25, 10};
    for (int c = 0; c < OpeningRows::ColCount; ++c)
        grd_opbal->setColumnWidth(c, widths[c] * 7);
    SSTab1->addTab(grd_opbal, QStringLiteral("&4.Opening Balances"));
    connect(grd_opbal, &QWidget::customContextMenuRequested, this, [this](const QPoint& p) {
        const int row = grd_opbal->indexAt(p).row();
        if (row < 0)
            return;
        QMenu menu(QStringLiteral("Opening Balances"), this);
        QAction* before = menu.addAction(QStringLiteral("Insert Row &Before"));
        QAction* after = menu.addAction(QStringLiteral("Insert Row &After"));
        QAction* del = menu.addAction(QStringLiteral("&Delete Row"));
        menu.addSeparator();
        menu.addAction(QStringLiteral("Cancel Menu"));
        QAction* chosen = menu.exec(grd_opbal->viewport()->mapToGlobal(p));
        if (chosen == before || chosen == after)
            m_rows->InsertRow(row, chosen == before);
        else if (chosen == del)
            m_rows->DeleteRow(row);
        TotalOpeningRows();
    });
    connect(m_rows, &QAbstractItemModel::dataChanged, this, [this] {
        if (CHK_OPBAL->isChecked())
            TotalOpeningRows();
    });

    // 5. Special options
    auto* special = new QWidget;
    auto* sl = new QGridLayout(special);
    auto* frame8 = new QGroupBox(QStringLiteral("Transaction Mode"));
    auto* f8 = new QHBoxLayout(frame8);
    const char* modes[] = {"Cash", "Credit", "Sub"};
    for (int i = 0; i < 3; ++i) {
        Optmode[i] = new QRadioButton(QLatin1String(modes[i]));
        f8->addWidget(Optmode[i]);
    }
    Optmode[1]->setChecked(true);
    Optmode[2]->setEnabled(false);
    cmb_Rate = new QComboBox;
    cmb_Rate->addItem(QStringLiteral("Purchase Rate"), 0);
    cmb_Rate->addItem(QStringLiteral("Sale Rate"), 1);
    CmdPhoto = new QPushButton(QStringLiteral("Select Photo"));
    Photo = new QLabel;
    Photo->setFixedSize(120, 140);
    Photo->setFrameShape(QFrame::Box);
    Photo->setAlignment(Qt::AlignCenter);
    sl->addWidget(frame8, 0, 0, 1, 2);
    sl->addWidget(new QLabel(QStringLiteral("Default Rate")), 1, 0);
    sl->addWidget(cmb_Rate, 1, 1);
    sl->addWidget(CmdPhoto, 2, 0);
    sl->addWidget(Photo, 2, 1, Qt::AlignLeft);
    sl->setRowStretch(3, 1);
    SSTab1->addTab(special, QStringLiteral("&5.Special Options"));

    // The buttons under the tabs.
    cmdnew = new QPushButton(QStringLiteral("&Another"));
    cmdok = new QPushButton(QStringLiteral("O&K"));
    cmdcancel = new QPushButton(QStringLiteral("&Close"));
    cmdhelp = new QPushButton(QStringLiteral("&Help"));
    cmdhelp->setEnabled(false); // the help viewer is not there yet
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton* b : {cmdnew, cmdok, cmdcancel, cmdhelp})
        buttons->addWidget(b);
    auto* lay = new QVBoxLayout(this);
    lay->addWidget(SSTab1, 1);
    lay->addLayout(buttons);
    resize(760, 520);

    connect(cmdok, &QPushButton::clicked, this, [this] { Ok_Click(); });
    connect(cmdnew, &QPushButton::clicked, this, [this] { New_Click(); });
    connect(cmdcancel, &QPushButton::clicked, this, [this] { Cancel_Click(); });
    connect(CmdFind, &QPushButton::clicked, this, [this] { Find_Click(); });
    connect(CmdPhoto, &QPushButton::clicked, this, [this] {
        const QString file = QFileDialog::getOpenFileName(this, QStringLiteral("Select Photo"), QString(),
                                                          QStringLiteral("Pictures (*.jpg *.jpeg *.bmp *.png *.gif)"));
        if (!file.isEmpty())
            ChoosePhoto(file);
    });
    connect(CmbAct_Type, &QComboBox::activated, this, [this] {
        if (CmbAct_Type->currentText() != m_nactype)
            ApplyAccountType(CmbAct_Type->currentText());
    });
    connect(acctree2, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* it) {
        if (!it)
            return;
        txtsubacc->setText(it->text(0));
        txtsubacc->setProperty("id", it->data(0, Qt::UserRole).toInt());
    });
    connect(CHK_OPBAL, &QCheckBox::toggled, this, [this](bool on) {
        Frame1->setEnabled(!on);
        SSTab1->setTabVisible(Openings, on);
        TotalOpeningRows();
    });
    connect(cmb_ControlAccount, &QComboBox::currentIndexChanged, this, [this](int i) {
        Optmode[2]->setEnabled(i > 0);
        Optmode[1]->setEnabled(i <= 0);
        Optmode[i > 0 ? 2 : 1]->setChecked(true);
    });
}

void frmsac::SetVariables(const QVariantMap& v)
{
    m_ed = v.value(QStringLiteral("m_ed"), m_ed).toBool();
    m_accflg = v.value(QStringLiteral("m_accflg"), m_accflg).toBool();
    AccNo = v.value(QStringLiteral("AccNo"), AccNo).toInt();
    m_nactype = v.value(QStringLiteral("m_nactype"), m_nactype).toString();
    m_branchId = v.value(QStringLiteral("m_branchId"), m_branchId).toInt();
    FromOnscr = v.value(QStringLiteral("FromOnscr"), FromOnscr).toBool();
    SelectGroup = v.value(QStringLiteral("SelectGroup"), SelectGroup).toInt();
    FocusAccount = v.value(QStringLiteral("FocusAccount"), FocusAccount).toInt();
    LOCK_ID = v.value(QStringLiteral("LOCK_ID"), LOCK_ID).toInt();
    // A new node takes the kind of the list's selected node (AccNo names it
    // there), and is itself no row yet.
    if (!m_ed) {
        const int selected = AccNo > 0 ? AccNo : SelectGroup;
        if (m_nactype.isEmpty() && selected > 0)
            m_nactype = AccountKindOf(*m_conn, selected);
        AccNo = 0;
    }
    if (m_ed && AccNo > 0)
        m_nactype = AccountKindOf(*m_conn, AccNo);
}

bool frmsac::CanRun(int right) const { return UserTasks::HasRight(kAccountsTask, right); }

void frmsac::SetUp()
{
    sMode = 3;
    m_closeAfterSave = true;
    m_foundByFind = false;
    m_photoFolder = QDir(gFyDataLocation).filePath(QStringLiteral("VJ_DB/") + gCompanyId + QStringLiteral("Photos"));
    cmbgsttype->setCurrentIndex(0);
    const QString state = gCompanyState.trimmed();
    TXT_STATE->setCurrentText(state.isEmpty() ? QStringLiteral("37-Andhra Pradesh") : state);
    if (!m_ed)
        TXT_CODE->setText(NextAccountCode(*m_conn));
    SSTab1->setTabVisible(Budget, false);
    if (m_accflg) {
        if (m_nactype.isEmpty())
            m_nactype = QStringLiteral("Customer");
        FillAccountTypes(m_nactype);
        FillControlAccounts();
        cmbArea->clear();
        cmbArea->addItem(QString(), 0);
        for (const Choice& c : AreaChoices(*m_conn))
            cmbArea->addItem(c.text, c.id);
        cmbtype->clear();
        cmbtype->addItems(GroupingTypes(*m_conn, m_nactype));
        cmbtype->setCurrentText(QString());
        ApplyAccountType(m_nactype);
    } else {
        cmbtt->clear();
        for (const Choice& c : SaleTypeChoices(*m_conn))
            cmbtt->addItem(c.text, c.id);
        CmbAct_Type->hide();
        Lbl_ActType->hide();
        FillGroupTree(m_nactype);
        for (int t : {Address, Budget, Openings, Special})
            SSTab1->setTabVisible(t, false);
        for (QWidget* w : std::initializer_list<QWidget*>{Frame1, CHK_OPBAL, CHk_billtobill, lbl_controlAccount,
                                                          cmb_ControlAccount, lbltt, cmbtt, cmbtype, Frame6})
            w->hide();
    }
    if (m_ed) {
        const AccountLoadResult r = LoadAccount(*m_conn, AccNo, m_branchId,
                                                gViewModesOn ? QString::number(sMode) : QString(),
                                                gFyStart);
        if (r.found)
            ShowAccount(r);
        if (FromOnscr)
            cmdnew->setEnabled(false);
    }
    CmdFind->setVisible(m_accflg && (CanRun(UserTasks::Edit) || CanRun(UserTasks::Delete)));
    setWindowTitle(m_accflg ? (m_ed ? QStringLiteral("Editing Account") : QStringLiteral("Account Creation.."))
                            : (m_ed ? QStringLiteral("Editing Group ") : QStringLiteral("Account Group Creation")));
    SSTab1->setCurrentIndex(General);
}

void frmsac::FillAccountTypes(const QString& kind)
{
    CmbAct_Type->clear();
    CmbAct_Type->addItems(OfferedKinds(*m_conn, AccNo, m_ed, kind, m_tradeType));
    const int at = CmbAct_Type->findText(kind);
    CmbAct_Type->setCurrentIndex(at >= 0 ? at : 0);
}

void frmsac::ApplyAccountType(const QString& kind)
{
    m_nactype = kind;
    const KindLayout l = LayoutOf(kind, m_accflg, m_ed, AccNo);
    FillGroupTree(kind);
    SSTab1->setTabVisible(Address, m_accflg && l.addressTab);
    SSTab1->setTabVisible(Budget, l.budgetTab);
    if (l.budgetTab)
        SSTab1->setTabText(Budget, l.budgetCaption);
    SSTab1->setTabVisible(Special, m_accflg && l.specialTab);
    SSTab1->setTabVisible(Openings, l.customerBlock && CHK_OPBAL->isChecked());
    CHK_OPBAL->setVisible(l.customerBlock);
    CHk_billtobill->setVisible(l.customerBlock);
    if (!l.customerBlock)
        CHk_billtobill->setChecked(false);
    lbl_controlAccount->setVisible(l.customerBlock);
    cmb_ControlAccount->setVisible(l.customerBlock);
    lbltt->setVisible(l.customerBlock || l.budgetTab);
    lbltt->setText(l.budgetTab ? QStringLiteral("Trade Type") : QStringLiteral("Type"));
    cmbtype->setVisible(l.customerBlock);
    cmbtt->setVisible(l.budgetTab);
    Frame6->setVisible(l.budgetTab);
    if (l.budgetTab && cmbtt->count() == 0)
        for (const Choice& c : SaleTypeChoices(*m_conn))
            cmbtt->addItem(c.text, c.id);
    if (l.budgetTab && !m_ed)
        for (int m = 0; m < 12; ++m) {
            const QDate d = gFyStart.addMonths(m);
            BDG1->setItem(m, 0, new QTableWidgetItem(QLocale::c().monthName(d.month()) + QLatin1Char(' ') +
                                                     QString::number(d.year())));
            BDG1->setItem(m, 1, new QTableWidgetItem(QStringLiteral("0.00")));
        }
    if (l.rateIndex >= 0)
        cmb_Rate->setCurrentIndex(l.rateIndex);
    cmbsgn->setCurrentText(l.sign);
    TXTOBAL->setEnabled(!l.openingLocked);
    cmbsgn->setEnabled(!l.openingLocked);
}

void frmsac::FillGroupTree(const QString& kind)
{
    const KindLayout l = LayoutOf(kind, m_accflg, m_ed, AccNo);
    acctree2->clear();
    QHash<int, QTreeWidgetItem*> nodes;
    for (const GroupNode& g : OfferedGroups(*m_conn, l.groupLetters, m_accflg, m_accflg ? 0 : (m_ed ? AccNo : 0))) {
        QTreeWidgetItem* parent = g.level <= 1 ? nullptr : nodes.value(g.higher);
        auto* it = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(acctree2);
        it->setText(0, g.name);
        it->setData(0, Qt::UserRole, g.id);
        nodes.insert(g.id, it);
    }
    acctree2->expandAll();
    if (SelectGroup < 1)
        SelectGroup = l.defaultGroup;
    QTreeWidgetItem* pick = nodes.value(SelectGroup);
    if (!pick && acctree2->topLevelItemCount() > 0)
        pick = acctree2->topLevelItem(0);
    if (pick)
        acctree2->setCurrentItem(pick);
}

void frmsac::FillControlAccounts()
{
    cmb_ControlAccount->clear();
    cmb_ControlAccount->addItem(QString(), 0);
    for (const Choice& c : ControlAccountChoices(*m_conn, AccNo))
        cmb_ControlAccount->addItem(c.text, c.id);
    cmb_ControlAccount->setCurrentIndex(0);
}

void frmsac::ShowAccount(const AccountLoadResult& r)
{
    const AccountForm& f = r.form;
    m_loaded = f;
    txtname->setText(f.rec.name);
    TXT_CODE->setText(f.rec.code);
    m_oldName = f.oldName;
    m_recHigher = r.recHigher;
    SelectGroup = r.recHigher;
    m_photoFile = f.photoFile;
    if (m_accflg) {
        m_nactype = f.rec.type;
        FillAccountTypes(f.rec.type);
        ApplyAccountType(f.rec.type);
        FillControlAccounts();
        const int ca = cmb_ControlAccount->findData(f.rec.controlAcc);
        cmb_ControlAccount->setCurrentIndex(ca > 0 ? ca : 0);
        // An account in use, or one that controls others, keeps its place
        // between the books.
        cmb_ControlAccount->setEnabled(!isaccountavilable(*m_conn, f.accNo, true, QString::number(sMode)));
        if (TakesGroupingType(f.rec.type))
            cmbtype->setCurrentText(f.rec.tradeType);
        const int st = cmbtt->findData(f.rec.subType);
        if (st >= 0)
            cmbtt->setCurrentIndex(st);
        CHK_OPBAL->setChecked(f.billWise);
        CHk_billtobill->setChecked(f.rec.billMode != 0);
        if (f.billWise) {
            m_rows->Load(f.rows);
            TotalOpeningRows();
        } else {
            m_rows->Clear();
            TXTOBAL->setText(mdlGeneral::FormatAmount(f.amount, 2, false, gCurrencyFormat));
            if (!f.sign.trimmed().isEmpty() && f.sign != QLatin1String("r"))
                cmbsgn->setCurrentText(f.sign);
        }
        const AccountAddress& a = f.address;
        const std::pair<QLineEdit*, QString> texts[] = {
            {Txt_Person, a.Person},   {Txt_Add_Line1, a.Add_Line1}, {Txt_Add_Line2, a.Add_Line2},
            {Txt_Town, a.Act_Town},   {Txt_District, a.Act_District}, {txt_pin, a.Act_PinNo},
            {txt_Ph1, a.Act_Ph1},     {txt_cell, a.Act_Cell},       {txt_email, a.Act_email},
            {txtGSTIN, a.GSTIN},      {txtd20b, a.d20b},            {Txt_Transport, a.Act_Transport},
            {text3, QString::number(f.sst)}, {text4, QString::number(f.cst)}, {txtccd, f.commodity},
            {txtadtax, QString::number(f.addTax)}, {txtsch, QString::number(f.surCharge)},
            {txt_crLimit, QString::number(a.Act_credit)}, {txt_CrDays, QString::number(a.Act_CrDays)},
            {Txt_Dues, QString::number(a.Act_DuesControlDays)}};
        for (const auto& [box, text] : texts)
            box->setText(text);
        if (!a.Act_state.isEmpty())
            TXT_STATE->setCurrentText(a.Act_state);
        cmbgsttype->setCurrentIndex(qBound(0, a.GstTaxType, cmbgsttype->count() - 1));
        const int area = cmbArea->findData(a.area_id);
        cmbArea->setCurrentIndex(area >= 0 ? area : 0);
        Optmode[qBound(0, a.Act_Mode, 2)]->setChecked(true);
        cmb_Rate->setCurrentIndex(qMax(0, cmb_Rate->findData(a.Act_RATE)));
        const QPixmap pic(m_photoFile);
        Photo->setPixmap(pic.isNull() ? QPixmap() : pic.scaled(Photo->size(), Qt::KeepAspectRatio));
        for (int m = 0; m < 12; ++m)
            BDG1->setItem(m, 1, new QTableWidgetItem(mdlGeneral::FormatAmount(f.budget[size_t(m)], 2)));
    } else {
        FillGroupTree(m_nactype);
        // A top-level group has no parent to choose.
        txtsubacc->setVisible(r.level > 0);
        acctree2->setVisible(r.level > 0);
    }
}

void frmsac::TotalOpeningRows()
{
    const OpeningRows::Total t = m_rows->Totals();
    TXTOBAL->setText(t.amountText);
    cmbsgn->setCurrentText(t.sign);
}

void frmsac::ClearForm()
{
    txtname->clear();
    TXT_CODE->clear();
    if (!m_accflg)
        return;
    TXTOBAL->setText(QStringLiteral("0.00"));
    text3->setText(QStringLiteral("0"));
    text4->setText(QStringLiteral("0"));
    for (QLineEdit* e : {txtccd, txtadtax, txtGSTIN, txtsch, Txt_Person, Txt_Add_Line1, Txt_Add_Line2, Txt_Town,
                         Txt_District, txt_pin, txt_Ph1, txt_cell, txt_email, Txt_Transport, txtd20b})
        e->clear();
    for (QLineEdit* e : {txt_crLimit, txt_CrDays, Txt_Dues})
        e->setText(QStringLiteral("0"));
    m_oldName.clear();
    m_recHigher = 0;
    m_loaded = AccountForm();
    cmbgsttype->setCurrentIndex(0);
    m_rows->Clear();
    m_photoFile.clear();
    m_chosenPhoto.clear();
    CmdPhoto->setText(QStringLiteral("Select Photo"));
    Photo->clear();
    for (int m = 0; m < 12; ++m)
        if (BDG1->item(m, 1))
            BDG1->item(m, 1)->setText(QStringLiteral("0.00"));
    if (TakesGroupingType(CmbAct_Type->currentText()))
        FillControlAccounts();
}

void frmsac::ReleaseLock()
{
    if (LOCK_ID > 0)
        mdlGeneral::ReleaseEditLock(QStringLiteral("ACC") + QString::number(AccNo), LOCK_ID);
    LOCK_ID = 0;
}

AccountForm frmsac::ReadForm() const
{
    AccountForm f = m_loaded;
    f.editing = m_ed;
    f.account = m_accflg;
    f.accNo = AccNo;
    f.oldName = m_oldName;
    f.photoFile = m_photoFile;
    AccountRecord& a = f.rec;
    a.name = txtname->text();
    a.type = m_nactype;
    a.code = TXT_CODE->text();
    a.tradeType = TakesGroupingType(m_nactype) ? cmbtype->currentText() : cmbtt->currentText();
    a.controlAcc = cmb_ControlAccount->isVisible() || (!isVisible() && !cmb_ControlAccount->isHidden())
        ? cmb_ControlAccount->currentData().toInt()
        : 0;
    a.subType = IsTradingKind(m_nactype) && cmbtt->count() > 0 ? cmbtt->currentData().toInt() : 0;
    a.billMode = !CHk_billtobill->isHidden() && CHk_billtobill->isChecked() ? 1 : 0;
    f.parentId = txtsubacc->property("id").toInt();
    f.billWise = !CHK_OPBAL->isHidden() && CHK_OPBAL->isChecked();
    a.opSplit = CHK_OPBAL->isChecked();
    f.rows = f.billWise ? m_rows->Lines() : QList<OpeningLine>();
    f.amount = Num(TXTOBAL);
    f.sign = cmbsgn->currentText();
    AccountAddress& x = f.address;
    x.Person = Txt_Person->text();
    x.Add_Line1 = Txt_Add_Line1->text();
    x.Add_Line2 = Txt_Add_Line2->text();
    x.Act_Town = Txt_Town->text();
    x.Act_District = Txt_District->text();
    x.Act_state = TXT_STATE->currentText();
    x.Act_PinNo = txt_pin->text();
    x.Act_Ph1 = txt_Ph1->text();
    x.Act_Cell = txt_cell->text();
    x.Act_email = txt_email->text();
    x.Act_credit = Num(txt_crLimit);
    x.Act_CrDays = int(std::nearbyint(Num(txt_CrDays)));
    x.area_id = cmbArea->currentData().toInt();
    x.Act_Transport = Txt_Transport->text();
    x.Act_Mode = Optmode[0]->isChecked() ? 0 : Optmode[1]->isChecked() ? 1 : 2;
    x.Act_RATE = cmb_Rate->currentData().toInt();
    x.d20b = txtd20b->text();
    x.GSTIN = txtGSTIN->text();
    x.GstTaxType = cmbgsttype->currentIndex();
    x.Act_DuesControlDays = int(std::nearbyint(Num(Txt_Dues)));
    f.sst = Num(text3);
    f.cst = Num(text4);
    f.commodity = txtccd->text();
    f.addTax = Num(txtadtax);
    f.surCharge = Num(txtsch);
    for (int m = 0; m < 12; ++m)
        f.budget[size_t(m)] = BDG1->item(m, 1) ? OpeningRows::CellNumber(BDG1->item(m, 1)->text()) : 0;
    return f;
}

void frmsac::Ok_Click()
{
    SaveRequest req;
    req.form = ReadForm();
    req.branch = m_branchId;
    req.sMode = sMode;
    req.photoSource = m_chosenPhoto;
    req.photoFolder = m_photoFolder;
    if (req.form.billWise)
        req.rowsCheck = m_rows->Validate();
    TXT_CODE->setText(TXT_CODE->text().trimmed());
    const SaveResult r = SaveAccount(*m_conn, req, SessionCoaContext());
    if (!r.saved) {
        MsgBox(r.message, r.focus == SaveResult::Failure ? vbCritical : vbInformation, kTitle);
        switch (r.focus) {
        case SaveResult::Code:
            SSTab1->setCurrentIndex(General);
            TXT_CODE->setFocus();
            break;
        case SaveResult::Name:
            SSTab1->setCurrentIndex(General);
            txtname->setFocus();
            break;
        case SaveResult::Group:
            txtsubacc->setFocus();
            break;
        case SaveResult::Rows:
            SSTab1->setCurrentIndex(Openings);
            grd_opbal->setCurrentIndex(m_rows->index(r.row - 1, OpeningRows::Series));
            grd_opbal->setFocus();
            break;
        default:
            break;
        }
        return;
    }
    if (!r.message.isEmpty()) // saved, but the photo stayed behind
        MsgBox(r.message, vbExclamation, kTitle);
    ReleaseLock(); // after the commit
    AccNo = r.accNo;
    if (FromOnscr && onSaved) {
        SavedNode n;
        n.key = (m_accflg ? QStringLiteral("A") : QStringLiteral("G")) + QString::number(r.accNo);
        n.parentKey = QStringLiteral("G") + QString::number(r.parentId);
        n.line = txtname->text();
        n.branch = m_branchId;
        n.focus = m_ed ? (r.groupChanged ? FocusAccount : r.accNo) : r.accNo;
        onSaved(n);
    }
    if (m_closeAfterSave || r.topLevelRename) {
        accept();
        return;
    }
    CmdFind->setEnabled(true);
    AccNo = 0;
    ClearForm();
    m_ed = false;
    TXT_CODE->setText(NextAccountCode(*m_conn));
    SSTab1->setCurrentIndex(General);
    txtname->setFocus();
}

void frmsac::ToNewAccount()
{
    m_ed = false;
    CmdFind->setEnabled(true);
    AccNo = 0;
    ClearForm();
    TXT_CODE->setText(NextAccountCode(*m_conn));
    SSTab1->setCurrentIndex(General);
    txtname->setFocus();
}

void frmsac::New_Click()
{
    if (!m_foundByFind) {
        m_closeAfterSave = false;
        Ok_Click();
        m_closeAfterSave = true;
        return;
    }
    if (m_ed) {
        int lock = LOCK_ID;
        if (!FromOnscr)
            DeleteFoundAccount(*m_conn, AccNo, lock, gFyStart);
        LOCK_ID = lock;
        ReleaseLock();
        ToNewAccount();
        return;
    }
    SSTab1->setCurrentIndex(General);
    txtname->setFocus();
}

void frmsac::Cancel_Click()
{
    if (m_foundByFind && m_ed) {
        ReleaseLock();
        ToNewAccount();
        FillAccountTypes(m_nactype);
        cmdcancel->setText(QStringLiteral("&Close"));
        return;
    }
    reject();
}

void frmsac::Find_Click()
{
    gSelectedId = 0;
    gSelectedName.clear();
    SelectAcnt_SSF list(this);
    list.WithBal = false;
    if (!list.FillGrid(FindAccountsQuery(m_nactype)))
        return;
    list.exec();
    if (gSelectedId > 0)
        OpenFound(gSelectedId);
}

void frmsac::OpenFound(int accNo)
{
    int lock = 0;
    if (!(accNo == AccNo && LOCK_ID > 0)) {
        lock = mdlGeneral::AcquireEditLock(QStringLiteral("ACC") + QString::number(accNo));
        if (lock <= 0) {
            MsgBox(QStringLiteral("Another user is Modifying this Account"), vbCritical, kTitle);
            return;
        }
        ReleaseLock();
    } else
        lock = LOCK_ID;
    LOCK_ID = lock;
    m_ed = true;
    CmdFind->setEnabled(false);
    AccNo = accNo;
    ClearForm();
    ShowAccount(LoadAccount(*m_conn, AccNo, m_branchId,
                            gViewModesOn ? QString::number(sMode) : QString(), gFyStart));
    m_foundByFind = true;
    // Only a user with the delete right is offered the delete.
    if (CanRun(UserTasks::Delete))
        cmdnew->setText(QStringLiteral("&Delete"));
    else
        cmdnew->setEnabled(false);
    cmdcancel->setText(QStringLiteral("&Cancel"));
    txtname->setFocus();
}

void frmsac::ChoosePhoto(const QString& file)
{
    const QPixmap pic(file);
    m_chosenPhoto = file;
    CmdPhoto->setText(QStringLiteral("Change Photo"));
    Photo->setPixmap(pic.isNull() ? QPixmap() : pic.scaled(Photo->size(), Qt::KeepAspectRatio));
}

void frmsac::keyPressEvent(QKeyEvent* e)
{
    // F9 removes the current opening row, on the opening tab only.
    if (e->key() == Qt::Key_F9) {
        if (SSTab1->currentIndex() == Openings && grd_opbal->currentIndex().isValid()) {
            m_rows->DeleteRow(grd_opbal->currentIndex().row());
            TotalOpeningRows();
        }
        return;
    }
    if (gViewModesOn) {
        int key = mdl012::KeyCodeOf(e->key());
        int shift = mdl012::ShiftCodeOf(int(e->modifiers()));
        bool ok = false;
        const int mode = mdl012::CheckModeHotKey(key, shift, QString::number(sMode), true, 1, true).toInt(&ok);
        if (ok && mode != sMode) {
            sMode = mode;
            if (m_ed && m_accflg)
                ShowAccount(LoadAccount(*m_conn, AccNo, m_branchId,
                                        gViewModesOn ? QString::number(sMode) : QString(),
                                        gFyStart));
            return;
        }
    }
    QDialog::keyPressEvent(e);
}

void frmsac::closeEvent(QCloseEvent* e)
{
    ReleaseLock();
    QDialog::closeEvent(e);
}

void frmsac::OpenWithVariables(db::ConnectionPtr conn, const QVariantMap& vars, QWidget* parent)
{
    frmsac w(std::move(conn), parent ? parent : setacc::Shared());
    w.SetVariables(vars);
    w.SetUp();
    w.onSaved = [](const SavedNode& n) {
        if (setacc* list = setacc::Shared()) {
            list->FillTree(n.branch, n.focus);
            list->GetTotals(n.branch);
        }
    };
    w.exec();
}

void frmsac::OpenFromMenu(db::ConnectionPtr conn, QWidget* parent)
{
    frmsac w(conn, parent);
    w.m_ed = false;
    w.m_accflg = true;
    w.m_branchId = gBranchesOn == 1 ? LowestBranch(*conn) : 0;
    w.m_nactype = QStringLiteral("Customer");
    w.FromOnscr = false;
    w.SetUp();
    w.exec();
}
