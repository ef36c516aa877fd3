#include "documents/ui/Stk_Tran.h"
#include "documents/ui/Stk_TranDelegates.h"
#include "documents/GridEntry.h"
#include "platform/db/DbError.h"
#include "platform/msg/MsgBox.h"
#include "session/company/CompanyOptions.h"
#include "session/company/clsCompany.h"
#include "session/gst/GstSeeding.h"
#include "session/login/UserTasks.h"
#include "setup/DocTypeSettings.h"
#include "setup/doctypes/TypePickers.h"
#include "shared/general/DbHelpers.h"
#include "shared/general/SessionState.h"
#include "shared/general/WindowRegistry.h"
#include "shared/general/mdlGeneral.h"
#include "shared/general/ui/MdiChildren.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

using namespace documents;

namespace {

constexpr int kTwipsPerPixel = 15;
constexpr int kGridRows = 250;

bool Is(const QString& v, const char* name) { return v.compare(QLatin1String(name), Qt::CaseInsensitive) == 0; }

// The grid's headings and alignments for the type, over the line model.
class GridHeadings : public QIdentityProxyModel {
public:
    GridHeadings(const ItemGridFormat* f, const bool* readOnly, QObject* parent)
        : QIdentityProxyModel(parent), m_format(f), m_readOnly(readOnly)
    {
    }
    // A document opened for viewing gets no editor in any cell.
    Qt::ItemFlags flags(const QModelIndex& index) const override
    {
        const Qt::ItemFlags f = QIdentityProxyModel::flags(index);
        return *m_readOnly ? f & ~Qt::ItemIsEditable : f;
    }
    QVariant headerData(int section, Qt::Orientation o, int role) const override
    {
        if (o == Qt::Horizontal) {
            if (role == Qt::DisplayRole)
                return m_format->Caption(section);
            if (role == Qt::TextAlignmentRole)
                return QVariant::fromValue(m_format->Alignment(section));
        }
        return QIdentityProxyModel::headerData(section, o, role);
    }
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (role == Qt::TextAlignmentRole && index.column() != linecol::SNo)
            return QVariant::fromValue(m_format->Alignment(index.column()));
        return QIdentityProxyModel::data(index, role);
    }

private:
    const ItemGridFormat* m_format;
    const bool* m_readOnly;
};

QLabel* Label(const QString& text, const char* name)
{
    auto* l = new QLabel(text);
    l->setObjectName(QString::fromLatin1(name));
    return l;
}

QDateEdit* DatePicker(const char* name)
{
    auto* d = new QDateEdit;
    d->setObjectName(QString::fromLatin1(name));
    d->setDisplayFormat(QStringLiteral("dd/MMM/yyyy"));
    d->setCalendarPopup(true);
    return d;
}

template <class W>
W* Named(W* w, const char* name)
{
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

} // namespace

Stk_Tran::Stk_Tran(db::Connection& conn, QWidget* parent) : QWidget(parent), m_conn(conn)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Stok Transactions"));
}

Stk_Tran::~Stk_Tran()
{
    ReleaseLock();
    // The views go before the models and the headings they show.
    delete FG_Items;
    delete FG_Charges;
    delete m_gridProxy;
}

bool Stk_Tran::eventFilter(QObject* o, QEvent* e)
{
    if (FG_Items && o == FG_Items->viewport() && e->type() == QEvent::Resize)
        SetItemGridWidths();
    if (e->type() == QEvent::KeyPress && GridKey(o, static_cast<QKeyEvent*>(e)))
        return true;
    return QWidget::eventFilter(o, e);
}

QString Stk_Tran::LockKey() const
{
    const bool van = m_settings && Is(m_settings->vouchType, "Delivery Challan") && m_settings->salesType == 1;
    return (van ? QStringLiteral("VH'") : QStringLiteral("DH'")) + QString::number(m_documentId);
}

void Stk_Tran::ReleaseLock()
{
    if (m_edFileId > 0) {
        mdlGeneral::ReleaseEditLock(LockKey(), m_edFileId);
        m_edFileId = 0;
    }
}

QWidget* Stk_Tran::Control(const QString& name) const { return findChild<QWidget*>(name); }

void Stk_Tran::BuildControls()
{
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(6, 6, 6, 6);
    root->setSpacing(4);

    Lbl_Head = Label(QString(), "Lbl_Head");
    QFont hf = Lbl_Head->font();
    hf.setBold(true);
    hf.setPointSizeF(hf.pointSizeF() + 2);
    Lbl_Head->setFont(hf);

    auto* top = new QHBoxLayout;
    top->addWidget(Lbl_Head, 1);
    top->addWidget(Lbl_Date = Label(QStringLiteral("Date"), "Lbl_Date"));
    top->addWidget(DTP_Date = DatePicker("DTP_Date"));
    top->addWidget(Lbl_Number = Label(QStringLiteral("Number"), "Lbl_Number"));
    top->addWidget(Txt_Series = Named(new QLineEdit, "Txt_Series"));
    top->addWidget(Txt_Number = Named(new QLineEdit, "Txt_Number"));
    top->addWidget(Txt_Extn = Named(new QLineEdit, "Txt_Extn"));
    Txt_Series->setMaximumWidth(50);
    Txt_Number->setMaximumWidth(80);
    Txt_Extn->setMaximumWidth(40);
    top->addWidget(LblStock_Point = Label(QStringLiteral("Stock Point"), "LblStock_Point"));
    top->addWidget(CmbStock_Point = Named(new QComboBox, "CmbStock_Point"));
    top->addWidget(Lbl_branch = Label(QStringLiteral("Branch"), "Lbl_branch"));
    top->addWidget(Cmb_branch = Named(new QComboBox, "Cmb_branch"));
    root->addLayout(top);

    // Party side (left half) and the other tabs (right half).
    auto* halves = new QHBoxLayout;
    SST_Party = Named(new QTabWidget, "SST_Party");
    auto* fra1 = Named(new QWidget, "Fra_1");
    auto* g = new QGridLayout(fra1);
    g->setContentsMargins(4, 4, 4, 4);
    Fra_Mode = Named(new QGroupBox, "Fra_Mode");
    auto* modes = new QHBoxLayout(Fra_Mode);
    modes->setContentsMargins(4, 0, 4, 0);
    modes->addWidget(LblMode = Label(QStringLiteral("Mode"), "LblMode"));
    const char* modeNames[] = {"Cash", "Credit", "Sub A/c", "Credit Card"};
    auto* modeGroup = new QButtonGroup(this);
    for (int i = 0; i < 4; ++i) {
        Opt_Mode[i] = new QRadioButton(QString::fromLatin1(modeNames[i]));
        Opt_Mode[i]->setObjectName(QStringLiteral("Opt_Mode%1").arg(i));
        modeGroup->addButton(Opt_Mode[i], i);
        modes->addWidget(Opt_Mode[i]);
    }
    modes->addStretch();
    g->addWidget(Fra_Mode, 0, 0, 1, 4);
    g->addWidget(Lbl_Name = Label(QStringLiteral("A/c Name"), "Lbl_Name"), 1, 0);
    g->addWidget(Txt_Name = Named(new QLineEdit, "Txt_Name"), 1, 1, 1, 2);
    g->addWidget(Cmd_Acnt = Named(new QPushButton(QStringLiteral("&A")), "Cmd_Acnt"), 1, 3);
    g->addWidget(Txt_Addr = Named(new QLineEdit, "Txt_Addr"), 2, 1, 1, 3);
    g->addWidget(Lbl_Town = Label(QStringLiteral("Town"), "Lbl_Town"), 3, 0);
    g->addWidget(Txt_Town = Named(new QLineEdit, "Txt_Town"), 3, 1);
    g->addWidget(Lbl_Phone = Label(QStringLiteral("Phone"), "Lbl_Phone"), 3, 2);
    g->addWidget(Txt_phone = Named(new QLineEdit, "Txt_phone"), 3, 3);
    Txt_Cell = Named(new QLineEdit, "Txt_Cell");
    Txt_Cell->hide();
    g->addWidget(lblrefno = Label(QStringLiteral("Supplier  Bill No."), "lblrefno"), 4, 0);
    g->addWidget(Txt_BillNo = Named(new QLineEdit, "Txt_BillNo"), 4, 1);
    g->addWidget(lblBillDate = Label(QStringLiteral("Bill Date"), "lblBillDate"), 4, 2);
    g->addWidget(dtpSupDate = DatePicker("dtpSupDate"), 4, 3);
    g->addWidget(Lbl_DueDate = Label(QStringLiteral("Due Date"), "Lbl_DueDate"), 5, 0);
    g->addWidget(DTP_Duedate = DatePicker("DTP_Duedate"), 5, 1);
    g->addWidget(Lbl_SM = Label(QStringLiteral("Salesman"), "Lbl_SM"), 5, 2);
    g->addWidget(Cmb_Salesman = Named(new QComboBox, "Cmb_Salesman"), 5, 3);
    g->addWidget(lblplumber = Label(QStringLiteral("Plumber"), "lblplumber"), 6, 0);
    g->addWidget(cmbplumber = Named(new QComboBox, "cmbplumber"), 6, 1);
    g->addWidget(Lbl_Van = Label(QStringLiteral("Select  VAN"), "Lbl_Van"), 6, 2);
    g->addWidget(cmb_Van = Named(new QComboBox, "cmb_Van"), 6, 3);
    g->addWidget(Lbl_visitDate = Label(QStringLiteral("Visit"), "Lbl_visitDate"), 7, 0);
    g->addWidget(Dtp_VisitDate = DatePicker("Dtp_VisitDate"), 7, 1);
    g->addWidget(Lbl_Status = Label(QStringLiteral("Status"), "Lbl_Status"), 7, 2);
    g->addWidget(cmbStatus = Named(new QComboBox, "cmbStatus"), 7, 3);
    cmbStatus->addItems({QString(), QStringLiteral("Executed"), QStringLiteral("Cancelled")});
    g->addWidget(lblBalCaption = Label(QStringLiteral("Balance"), "lblBalCaption"), 8, 0);
    g->addWidget(lblBalance = Label(QString(), "lblBalance"), 8, 1);
    cmdLedger = Named(new QPushButton(QStringLiteral("&Ledger")), "cmdLedger");
    cmdOutstanding = Named(new QPushButton(QStringLiteral("&Outstanding")), "cmdOutstanding");
    g->addWidget(cmdLedger, 8, 2);
    g->addWidget(cmdOutstanding, 8, 3);
    for (QWidget* w : std::initializer_list<QWidget*>{Lbl_Van, cmb_Van, Lbl_Status, cmbStatus, lblplumber, cmbplumber})
        w->hide();
    SST_Party->addTab(fra1, QStringLiteral("&1 - Party"));
    SST_Party->addTab(Named(new QWidget, "Fra_2"), QStringLiteral("&2 - Address"));

    Fra_Party = Named(new QGroupBox(QStringLiteral("Transfer")), "Fra_Party");
    auto* tg = new QGridLayout(Fra_Party);
    tg->addWidget(Label(QStringLiteral("From Branch"), "Lbl_FromBranch"), 0, 0);
    tg->addWidget(Cmb_branchfrom = Named(new QComboBox, "Cmb_branchfrom"), 0, 1);
    tg->addWidget(Label(QStringLiteral("To Branch"), "Lbl_ToBranch"), 1, 0);
    tg->addWidget(Cmb_branchTo = Named(new QComboBox, "Cmb_branchTo"), 1, 1);
    tg->addWidget(Label(QStringLiteral("From Stock Point"), "Lbl_FromSP"), 2, 0);
    tg->addWidget(Cmb_Stk_from = Named(new QComboBox, "Cmb_Stk_from"), 2, 1);
    tg->addWidget(Label(QStringLiteral("To Stock Point"), "Lbl_ToSP"), 3, 0);
    tg->addWidget(Cmb_stk_to = Named(new QComboBox, "Cmb_stk_to"), 3, 1);
    Fra_Party->hide();
    auto* left = new QVBoxLayout;
    left->addWidget(SST_Party);
    left->addWidget(Fra_Party);
    halves->addLayout(left, 1);

    SST_Others = Named(new QTabWidget, "SST_Others");
    auto* narr = new QWidget;
    auto* nl = new QVBoxLayout(narr);
    nl->addWidget(txtNarration = Named(new QLineEdit, "txtNarration"));
    nl->addStretch();
    SST_Others->addTab(narr, QStringLiteral("&3 - Narration"));
    auto* taxes = Named(new QWidget, "Fra_Taxes");
    auto* tl = new QVBoxLayout(taxes);
    Fra_Rate = Named(new QGroupBox(QStringLiteral("Rate")), "Fra_Rate");
    auto* rl = new QHBoxLayout(Fra_Rate);
    rl->addWidget(Opt_Rate[0] = Named(new QRadioButton(QStringLiteral("&Exclusive")), "Opt_Rate0"));
    rl->addWidget(Opt_Rate[1] = Named(new QRadioButton(QStringLiteral("&Inclusive")), "Opt_Rate1"));
    tl->addWidget(Fra_Rate);
    tl->addStretch();
    SST_Others->addTab(taxes, QStringLiteral("&5 - Tax Information"));
    auto* others = new QWidget;
    auto* ol = new QHBoxLayout(others);
    ol->addWidget(Label(QStringLiteral("Delivery"), "Lbl_DelvDate"));
    ol->addWidget(dtp_delvdate = DatePicker("dtp_delvdate"));
    ol->addStretch();
    SST_Others->addTab(others, QStringLiteral("&9.Others"));
    halves->addWidget(SST_Others, 1);
    root->addLayout(halves);

    FG_Items = Named(new QTableView, "FG_Items");
    FG_Items->setSelectionMode(QAbstractItemView::SingleSelection);
    FG_Items->setEditTriggers(QAbstractItemView::AllEditTriggers);
    FG_Items->verticalHeader()->hide();
    FG_Items->verticalHeader()->setDefaultSectionSize(22);
    FG_Items->horizontalHeader()->setHighlightSections(false);
    FG_Items->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    root->addWidget(FG_Items, 1);

    Fra_Totals = Named(new QFrame, "Fra_Totals");
    Fra_Totals->setFixedHeight(22);
    Label17 = Label(QStringLiteral("Totals"), "Label17");
    lblQtyTot = Label(QStringLiteral("0"), "lblQtyTot");
    LblGross = Label(QStringLiteral("0.00"), "LblGross");
    Lbl_NetAmt = Label(QStringLiteral("0.00"), "Lbl_NetAmt");
    for (QLabel* l : {Label17, lblQtyTot, LblGross, Lbl_NetAmt}) {
        l->setParent(Fra_Totals);
        if (l != Label17)
            l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    root->addWidget(Fra_Totals);

    auto* bottom = new QHBoxLayout;
    Fra_Charges = Named(new QGroupBox(QStringLiteral("Charges")), "Fra_Charges");
    auto* cl = new QVBoxLayout(Fra_Charges);
    FG_Charges = Named(new QTableView, "FG_Charges");
    FG_Charges->verticalHeader()->hide();
    FG_Charges->setMaximumHeight(90);
    cl->addWidget(FG_Charges);
    bottom->addStretch(1);
    bottom->addWidget(Fra_Charges, 1);
    root->addLayout(bottom);

    auto* cmds = new QHBoxLayout;
    cmds->addStretch();
    m_save = Named(new QPushButton(QStringLiteral("&Save")), "Cmd_Butn1");
    m_savePrint = Named(new QPushButton(QStringLiteral("Save && &Print")), "Cmd_Butn2");
    m_close = Named(new QPushButton(QStringLiteral("&Close")), "Cmd_Butn3");
    cmds->addWidget(m_save);
    cmds->addWidget(m_savePrint);
    cmds->addWidget(m_close);
    root->addLayout(cmds);
    connect(m_close, &QPushButton::clicked, this, &QWidget::close);
}

bool Stk_Tran::Load()
{
    DocUser user;
    user.userId = gUserId;
    user.userType = gUserType;
    user.loginDate = gLoginDate;
    user.entryDateFrom = gEntryDateFrom;
    user.fyStart = gFyStart;
    user.fyEnd = gFyEnd;
    SessionFormats formats;
    formats.rateDecimals = gRateFormat.size();
    formats.pcsDecimals = gPcsFormat.size();
    formats.gstOn = gGSTOn != 0;
    try {
        m_settings = LoadDocSettings(m_conn, m_transId, user, formats);
        m_format = BuildItemGridFormat(m_conn, *m_settings);
        m_colWidths = LoadItemColWidths(m_conn, *m_settings);
    } catch (const db::DbError& e) {
        MsgBox(e.Message(), vbCritical, msg::DefaultTitle());
        return false;
    }
    const DocSettings& s = *m_settings;
    if (m_sMode.isEmpty())
        m_sMode = DefaultViewMode(s);
    m_doc = std::make_unique<StockDocument>(m_settings);
    m_doc->flags.mLineTax = s.lineTax;
    m_taskId = DocTaskId(s, m_transId);

    BuildControls();
    m_gridProxy = new GridHeadings(&m_format, &m_readOnly, this);
    m_gridProxy->setSourceModel(&m_doc->lines);
    for (int i = 0; i < kGridRows; ++i)
        m_doc->lines.AddRow();
    FG_Items->setModel(m_gridProxy);
    FG_Items->viewport()->installEventFilter(this);
    FG_Items->setItemDelegateForColumn(linecol::SNo, new documentsui::ReadOnlyCellDelegate(FG_Items));
    for (int col = 1; col < kShownColumns; ++col) {
        const bool text = col <= linecol::Oth1 || col == linecol::Size || col == linecol::Batch;
        FG_Items->setItemDelegateForColumn(col, text ? static_cast<QAbstractItemDelegate*>(new documentsui::TextCellDelegate(FG_Items))
                                                     : new documentsui::NumberCellDelegate(FG_Items));
    }
    for (int col = kShownColumns; col < linecol::Count; ++col)
        FG_Items->setColumnHidden(col, true);
    SetupItemLines();
    FG_Charges->setModel(&m_doc->charges);
    connect(&m_doc->lines, &QAbstractItemModel::dataChanged, this, [this] {
        if (m_doc->flags.mGridReady)
            m_doc->flags.DocChanged = true;
    });

    // Dates: the working date within the type's bounds; the delivery date
    // from the server's clock.
    const QDate today = mdlGeneral::GetServerDate().date();
    dtp_delvdate->setDate(today.isValid() ? today : gLoginDate);
    DTP_Date->setDateRange(s.minDate, s.maxDate);
    DTP_Date->setDate(gLoginDate);
    DTP_Date->setProperty("Tag", QString::number(s.CreditDays()));
    DTP_Duedate->setMaximumDate(gFyEnd.addDays(365));
    DTP_Duedate->setDate(gLoginDate);
    dtpSupDate->setMaximumDate(gFyEnd.addDays(365));
    Dtp_VisitDate->setMaximumDate(gFyEnd.addDays(365));
    dtpSupDate->setDate(gLoginDate);
    Dtp_VisitDate->setDate(gLoginDate);
    if (Is(s.vouchType, "OpStock")) {
        DTP_Date->setDate(gFyStart.addDays(-1));
        DTP_Duedate->setDate(gFyStart.addDays(-1));
    }
    Opt_Rate[s.rateType != 0 ? 1 : 0]->setChecked(true);
    if (s.trMode >= 0 && s.trMode < 4)
        Opt_Mode[s.trMode]->setChecked(true);
    if (s.dbSave == 1)
        Opt_Mode[2]->hide();
    if (s.seriesType != 1) {
        Txt_Series->setReadOnly(true);
        Txt_Series->setFocusPolicy(Qt::ClickFocus);
    }
    Fra_Rate->setVisible(s.lineTax);
    SST_Others->setTabVisible(1, s.lineTax);
    const bool transfer = m_transId == -2 || m_transId == -3;
    LblStock_Point->setVisible(gStockPointsOn == 1 && m_transId != -3);
    CmbStock_Point->setVisible(gStockPointsOn == 1 && m_transId != -3);
    Lbl_branch->setVisible(gBranchesOn == 1);
    Cmb_branch->setVisible(gBranchesOn == 1);
    if (transfer) {
        for (const char* n : {"Lbl_FromBranch", "Lbl_ToBranch"})
            Control(QString::fromLatin1(n))->setVisible(gBranchesOn == 1);
        Cmb_branchfrom->setVisible(gBranchesOn == 1);
        Cmb_branchTo->setVisible(gBranchesOn == 1);
        for (const char* n : {"Lbl_FromSP", "Lbl_ToSP"})
            Control(QString::fromLatin1(n))->setVisible(gStockPointsOn == 1);
        Cmb_Stk_from->setVisible(gStockPointsOn == 1);
        Cmb_stk_to->setVisible(gStockPointsOn == 1);
    }
    Fra_Charges->setVisible(s.addCharges);
    Lbl_SM->setText(m_format.salesmanCaption);

    SetTypeCaptions();
    ApplyFieldPositions();

    if (m_copyAnotherDoc)
        m_edmode = false; // the loaded document starts a new one
    const QString caption = (m_edmode ? QStringLiteral("Edit") : QStringLiteral("New")) + QStringLiteral(" : ") + s.ttype;
    setWindowTitle(caption);
    Lbl_Head->setText(caption);
    ApplyRights();
    WireHeader();
    WireSave();
    BuildSideRecords();
    if (m_documentId > 0 && (m_edmode || m_copyAnotherDoc || m_readOnly) && !LoadStoredDocument())
        return false;
    m_doc->flags.DocChanged = false;
    m_doc->flags.mGridReady = true;
    m_loaded = true;
    return true;
}

void Stk_Tran::SetTypeCaptions()
{
    const DocSettings& s = *m_settings;
    const QString& v = s.vouchType;
    auto credit = [&] { Opt_Mode[1]->setChecked(true); };
    auto hideMode = [&] {
        Fra_Mode->hide();
        credit();
    };
    auto showSalesman = [&] {
        Lbl_SM->show();
        Cmb_Salesman->show();
    };
    mCreditLimit = -1;
    if ((Is(v, "Delivery Challan") || Is(v, "Sales")) && s.salesType == 1) {
        Lbl_Van->show();
        cmb_Van->show();
    }
    if (s.inward && !Is(v, "Purchase")) {
        lblrefno->setText(QStringLiteral("Reference No"));
        lblBillDate->setText(QStringLiteral("Dated"));
    }
    if (Is(v, "OpStock")) {
        hideMode();
        lblrefno->setText(QStringLiteral("Supplier  Bill No."));
        Lbl_SM->hide();
        Cmb_Salesman->hide();
        mPartyFields = false;
    } else if (Is(v, "Indents")) {
        hideMode();
        lblrefno->hide();
        mPartyFields = false;
        Fra_Party->hide();
        LblStock_Point->setText(QStringLiteral("Indent for"));
        Lbl_SM->setText(QStringLiteral("Incharge"));
        showSalesman();
    } else if (Is(v, "Transfer") || Is(v, "Orders")) {
        hideMode();
        lblrefno->hide();
        if (Is(v, "Orders")) {
            Lbl_Status->show();
            cmbStatus->show();
            Lbl_visitDate->setText(QStringLiteral("Date"));
            Lbl_visitDate->setVisible(m_edmode);
            Dtp_VisitDate->setVisible(m_edmode);
        }
        if (m_transId == -3) {
            mPartyFields = false;
            Fra_Party->show();
            for (QWidget* w : std::initializer_list<QWidget*>{LblStock_Point, CmbStock_Point, Lbl_branch, Cmb_branch})
                w->hide();
            Lbl_SM->setText(QStringLiteral("Incharge"));
        }
        showSalesman();
    } else if (Is(v, "Delivery Challan")) {
        hideMode();
        lblrefno->hide();
        showSalesman();
        if (s.salesType == 1) {
            Lbl_Date->setText(s.inward ? QStringLiteral("CIS Date") : QStringLiteral("GP Date"));
            Lbl_Number->setText(s.inward ? QStringLiteral("CIS Number") : QStringLiteral("GP Number"));
            mPartyFields = false;
        } else {
            Lbl_Date->setText(QStringLiteral("Dc Date"));
            Lbl_Number->setText(QStringLiteral("Dc Number"));
        }
    } else if (Is(v, "Sales")) {
        lblrefno->setText(QStringLiteral("Way Bill No"));
        lblBillDate->setText(QStringLiteral("Way Bill Date"));
        if (s.salesType == 1 || s.serviceType == 1)
            lblrefno->hide();
        mCreditLimit = s.creditLimit;
        Lbl_visitDate->setVisible(s.visitDate);
        Dtp_VisitDate->setVisible(s.visitDate);
        Dtp_VisitDate->setMinimumDate(gFyStart.addYears(-1));
        showSalesman();
    } else if (Is(v, "Sales Return")) {
        showSalesman();
    } else if (Is(v, "Purchase") || Is(v, "Purchase Return")) {
        Lbl_SM->hide();
        Cmb_Salesman->hide();
        if (Is(v, "Purchase") && s.serviceType == 1)
            lblrefno->hide();
    }
    if (!Is(v, "Sales"))
        Lbl_visitDate->setVisible(Is(v, "Orders") && m_edmode), Dtp_VisitDate->setVisible(Is(v, "Orders") && m_edmode);
    const bool ref = !lblrefno->isHidden();
    Txt_BillNo->setVisible(ref);
    lblBillDate->setVisible(ref);
    dtpSupDate->setVisible(ref);
    if (!mPartyFields) {
        for (QWidget* w : std::initializer_list<QWidget*>{Txt_Town, Lbl_Name, Lbl_Phone, Txt_phone, Txt_Cell, Lbl_Town,
                                                          Cmd_Acnt, cmdLedger, cmdOutstanding, lblBalance, lblBalCaption,
                                                          Txt_Name, Txt_Addr})
            w->hide();
        SST_Party->setTabVisible(1, false);
    }
    if (m_transId == -3 || Is(v, "Indents"))
        for (QRadioButton* r : Opt_Mode)
            r->hide();
    if (Is(v, "Orders")) {
        Lbl_DueDate->setText(QStringLiteral("Expiry Date"));
        Lbl_DueDate->show();
        DTP_Duedate->show();
    } else {
        const bool due = !Is(v, "OpStock") && Opt_Mode[1]->isChecked() && !Fra_Mode->isHidden();
        Lbl_DueDate->setVisible(due);
        DTP_Duedate->setVisible(due);
    }
}

void Stk_Tran::ApplyFieldPositions()
{
    doctypes::TabOptions opts;
    try {
        opts = doctypes::ReadTabOptions(m_conn, m_transId);
    } catch (const db::DbError&) {
        return; // the fields keep their designed tab order
    }
    if (!opts.stored)
        return;
    auto stop = [](QWidget* w, bool on) { w->setFocusPolicy(on ? Qt::StrongFocus : Qt::ClickFocus); };
    const QList<std::pair<const char*, std::vector<QWidget*>>> map = {
        {"StockPoint", {CmbStock_Point}}, {"DocDate", {DTP_Date}},     {"DueDate", {DTP_Duedate}},
        {"Party", {Txt_Name, Cmd_Acnt}},  {"Address", {Txt_Addr}},      {"Town", {Txt_Town}},
        {"SalesMan", {Cmb_Salesman}},     {"VanName", {cmb_Van}},       {"Narration", {txtNarration}},
        {"SBillNo", {Txt_BillNo}},        {"SBillDate", {dtpSupDate}},  {"Plumber", {cmbplumber}},
    };
    for (const auto& [key, widgets] : map)
        for (QWidget* w : widgets)
            stop(w, opts.IsStop(QString::fromLatin1(key)));
    const bool doc = opts.IsStop(QStringLiteral("DocNo"));
    if (Txt_Series->focusPolicy() == Qt::StrongFocus)
        stop(Txt_Series, doc);
    stop(Txt_Number, doc);
    stop(Txt_Extn, doc);
    if (!opts.IsStop(QStringLiteral("Mode")))
        for (int i = 0; i < 3; ++i)
            stop(Opt_Mode[i], false);
}

void Stk_Tran::ApplyRights()
{
    // New documents follow the New right of the task, existing ones the
    // Edit right; the save checks again.
    const bool right = UserTasks::HasRight(m_taskId, m_edmode ? UserTasks::Edit : UserTasks::New);
    for (QPushButton* b : {m_save, m_savePrint}) {
        b->setEnabled(right);
        b->setVisible(right && !m_readOnly);
    }
    if (m_readOnly)
        FG_Items->setEditTriggers(QAbstractItemView::NoEditTriggers);
}

int Stk_Tran::ShownColumnWidth(int col) const
{
    return FG_Items->isColumnHidden(col) ? 0 : FG_Items->columnWidth(col);
}

void Stk_Tran::SetItemGridWidths()
{
    if (!m_loaded)
        return;
    ColWidths w = m_colWidths;
    // A shown column is at least as wide as its heading: a type's own
    // caption ("Discount (%)") may be longer than the column's width.
    const QHeaderView* head = FG_Items->horizontalHeader();
    const QFontMetrics fm(head->font());
    const int margin = 2 * head->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, head) + 2;
    for (int col = 0; col < kShownColumns; ++col)
        if (w[col] > 0)
            w[col] = std::max(w[col], (fm.horizontalAdvance(m_format.Caption(col)) + margin) * kTwipsPerPixel);
    FitColumnWidths(FG_Items->viewport()->width() * kTwipsPerPixel - 50, w, linecol::ItemName);
    for (int col = 0; col < kShownColumns; ++col) {
        FG_Items->setColumnHidden(col, w[col] <= 0);
        if (w[col] > 0)
            FG_Items->setColumnWidth(col, w[col] / kTwipsPerPixel);
    }
    auto place = [&](QLabel* l, int col) {
        if (FG_Items->isColumnHidden(col)) {
            l->hide();
            return;
        }
        l->setGeometry(FG_Items->columnViewportPosition(col) + FG_Items->frameWidth(), 0, FG_Items->columnWidth(col) - 4,
                       Fra_Totals->height());
        l->show();
    };
    place(lblQtyTot, linecol::Qty);
    place(LblGross, linecol::Amount);
    place(Lbl_NetAmt, linecol::NetAmount);
    Label17->move(FG_Items->columnViewportPosition(linecol::ItemName) + 4, 3);
}

void Stk_Tran::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    ApplyFieldPositions();
    SetItemGridWidths();
}

void Stk_Tran::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    SetItemGridWidths();
}

bool Stk_Tran::ChildCommand(const QString& name, const QVariantList& args)
{
    if (!m_loaded)
        return false;
    const int row = FG_Items->currentIndex().isValid() ? FG_Items->currentIndex().row() + 1 : 0;
    if (name == childcmd::DeleteRow) {
        if (row <= 0 || m_readOnly)
            return true;
        DeleteContext ctx;
        ctx.lineTable = m_settings->inward ? QStringLiteral("Stock_Recd") : QStringLiteral("Stock_Delv");
        ctx.conn = &m_conn;
        DeleteResult r;
        try {
            r = DeleteItemRow(*m_doc, row, ctx);
        } catch (const db::DbError& e) {
            MsgBox(e.Message(), vbInformation);
            return true;
        }
        if (!r.message.isEmpty()) {
            MsgBox(r.message, vbInformation, r.title);
            return true;
        }
        if (r.deleted) {
            FG_Items->setRowHidden(row - 1, true);
            if (Fra_Rate)
                Fra_Rate->setEnabled(r.lastLine < 1);
            ShowFillTotals();
        }
        return true;
    }
    if (name == childcmd::InsertRow) {
        if (m_readOnly)
            return true;
        const int at = InsertItemRow(*m_doc, row > 0 ? row : 1, row > 0 ? args.value(0).toBool() : true);
        FG_Items->setCurrentIndex(m_gridProxy->index(at - 1, linecol::Code));
        return true;
    }
    return false;
}

void Stk_Tran::closeEvent(QCloseEvent* e)
{
    if (m_loaded) {
        bool exists = true;
        try {
            exists = DocTypeExists(m_conn, m_transId);
        } catch (const db::DbError&) {
        }
        const bool firstHasItem = m_doc->lines.LineCount() > 0 && m_doc->lines.Line(1).itemId > 0;
        if (NeedsCloseQuestion(exists, m_save->isVisible(), m_edmode, m_doc->flags.DocChanged, firstHasItem)) {
            const int a = MsgBox(QStringLiteral("\r\nAre You sure You want to Close the Document\t\r\n\r\n"),
                                 vbYesNo | vbQuestion | vbDefaultButton2, msg::DefaultTitle());
            if (a != vbYes) {
                e->ignore(); // the window, its lock and its reservations stay
                return;
            }
        }
    }
    ReleaseLock();
    e->accept();
}

Stk_Tran* Stk_Tran::OpenStockDocument(const QVariantMap& vars, db::Connection& conn, QWidget* parent)
{
    const bool edmode = vars.value(QStringLiteral("edmode")).toBool();
    const int docId = vars.value(QStringLiteral("DocumentId")).toInt();
    int lock = vars.value(QStringLiteral("EdFileId")).toInt();
    auto* w = new Stk_Tran(conn, parent);
    w->setEdmode(edmode);
    w->setTransId(vars.value(QStringLiteral("TransId")).toInt());
    w->setReadOnlyDocument(vars.value(QStringLiteral("ReadOnlyDocument")).toBool());
    w->setCopyAnotherDoc(vars.value(QStringLiteral("CopyAnotherDoc")).toBool());
    if (vars.contains(QStringLiteral("sMode")))
        w->setSMode(vars.value(QStringLiteral("sMode")).toString());
    if (edmode) {
        w->setDocumentId(docId);
        if (lock <= 0 && !w->m_readOnly) {
            lock = mdlGeneral::AcquireEditLock(QStringLiteral("DH'") + QString::number(docId));
            if (lock == 0) {
                delete w;
                MsgBox(QStringLiteral("This Document is Modifying by Another User"), vbInformation, msg::DefaultTitle());
                return nullptr;
            }
        }
        w->setEdFileId(lock); // released by the window from now on
    }
    if (!w->Load()) {
        delete w; // releases the lock it was handed
        return nullptr;
    }
    return w;
}

namespace documentsui {

namespace {
void ShowInMainWindow(Stk_Tran* w)
{
    if (!w)
        return;
    if (QMdiArea* area = mdlGeneral::MainMdiArea()) {
        QMdiSubWindow* sub = area->addSubWindow(w);
        sub->resize(1100, 680);
        sub->show();
        area->setActiveSubWindow(sub);
    } else {
        w->resize(1100, 680);
        w->show();
        w->raise();
    }
}
} // namespace

void RegisterWindows()
{
    registry::RegisterOpener(QStringLiteral("OpenStockDocument"), [](const registry::Vars& vars) {
        if (gCompanyConn)
            ShowInMainWindow(Stk_Tran::OpenStockDocument(vars, *gCompanyConn, nullptr));
    });
    setup::pickerhooks::openStockDocument = [](int ttId, int edmode, int docId) {
        registry::Open(QStringLiteral("OpenStockDocument"), {{QStringLiteral("TransId"), ttId},
                                                            {QStringLiteral("edmode"), edmode != 0},
                                                            {QStringLiteral("DocumentId"), docId}});
    };
}

} // namespace documentsui

documents::DocContext Stk_Tran::Context() const
{
    DocContext ctx;
    ctx.conn = &m_conn;
    ctx.settings = m_settings;
    ctx.user.userId = gUserId;
    ctx.user.userType = gUserType;
    ctx.user.loginDate = gLoginDate;
    return ctx;
}
