#include "setup/ui/Tran_Types.h"

#include "platform/msg/MsgBox.h"
#include "session/company/CompanyOptions.h"
#include "session/login/LoginOptions.h"
#include "platform/files/Settings.h"
#include "setup/TypeScreenRules.h"
#include "setup/ui/frmparameters.h"
#include "shared/lists/TreeRows.h"
#include "shared/lists/ui/SelectAcnt_SSF.h"
#include "shared/general/SessionState.h"
#include "shared/general/mdlGeneral.h"
#include "shared/general/ui/FormStyle.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDoubleValidator>
#include <QIntValidator>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

QGroupBox* Options(QWidget* parent, const QString& title, QButtonGroup*& group, const QStringList& captions)
{
    auto* box = new QGroupBox(title, parent);
    auto* h = new QHBoxLayout(box);
    group = new QButtonGroup(box);
    for (int i = 0; i < captions.size(); ++i) {
        auto* b = new QRadioButton(captions[i], box);
        group->addButton(b, i);
        h->addWidget(b);
    }
    h->addStretch();
    return box;
}

void Pick(QButtonGroup* g, int id)
{
    if (QAbstractButton* b = g->button(id))
        b->setChecked(true);
}

void Fill(QComboBox* c, const QList<ttypes::ListEntry>& l, bool blank)
{
    c->clear();
    if (blank)
        c->addItem(QStringLiteral(" "), 0);
    for (const ttypes::ListEntry& e : l)
        c->addItem(e.text, e.code);
}

void ByData(QComboBox* c, const QVariant& v)
{
    const int i = c->findData(v.toInt());
    c->setCurrentIndex(i >= 0 ? i : (c->count() > 0 ? 0 : -1));
}

QVariant Chosen(const QComboBox* c) { return c->currentIndex() >= 0 ? c->currentData() : QVariant(); }

} // namespace

Tran_Types::Tran_Types(db::ConnectionPtr conn, const QString& kind, bool edmode, int ttId, int lockId, QWidget* parent)
    : QDialog(parent), m_conn(std::move(conn)), m_kind(kind), m_edit(edmode), m_lockId(lockId)
{
    setObjectName(QStringLiteral("Tran_Types"));
    setWindowTitle(QStringLiteral("Document Type"));
    m_opt.gstOn = gGSTOn != 0;
    m_opt.subBookOn = gSubBookOn;
    m_opt.stockPointsOn = gStockPointsOn != 0;
    m_opt.vanSalesOn = gVansOn != 0;
    m_opt.transportOn = gTransportOn != 0;
    m_opt.viewModesOn = gViewModesOn;
    m_opt.taxType = gTaxType;
    m_opt.edition = gEdition;
    bool lineChargesUsed = false;
    try {
        if (m_edit) {
            ttypes::LoadResult l = ttypes::LoadTType(*m_conn, ttId, m_opt);
            if (!l.error.isEmpty()) {
                MsgBox(l.error, vbCritical);
                m_opened = false;
                return;
            }
            m_rec = l.rec;
            m_kind = m_rec.kind;
            m_inUse = l.inUse;
            lineChargesUsed = l.lineChargesUsed;
        } else {
            m_rec = ttypes::NewRecord(m_kind, m_opt);
        }
        m_lists = ttypes::LoadScreenLists(*m_conn, gCoreConn.get(), m_kind, m_edit ? ttId : 0);
        if (doctypes::IsStockKind(m_kind))
            m_groupRows = lists::ItemGroupRows(*m_conn, true, {}, 0, true, true, false);
    } catch (const db::DbError& e) {
        MsgBox(e.Description(), vbCritical);
        m_opened = false;
        return;
    }
    m_setup = ttypes::SetupForKind(m_kind, m_opt);
    Build();
    Show(m_rec);
    if (m_inUse)
        for (QWidget* w : InUseLocked())
            w->setEnabled(false);
    // Saved lines carry charges of the chosen set: the set stays.
    if (m_inUse && lineChargesUsed && Cmbichrg->currentIndex() > 0)
        Cmbichrg->setEnabled(false);
    mdlGeneral::SetFormStyle(this);
}

Tran_Types::~Tran_Types()
{
    if (m_lockId > 0)
        mdlGeneral::ReleaseEditLock(QStringLiteral("TT%1").arg(m_rec.ttId), m_lockId);
}

QList<QWidget*> Tran_Types::InUseLocked() const
{
    return {Cmb_UpdateDaybook, m_fraPack, m_fraTax, m_fraSale, m_fraMain, m_fraBilling, Fra_VatCharges, cmbStockpoint};
}

void Tran_Types::Build()
{
    const ttypes::KindSetup& s = m_setup;
    auto* v = new QVBoxLayout(this);
    auto* heading = new QLabel(m_edit ? m_rec.name + QStringLiteral(" ( Edit ) ") : QStringLiteral("New ( %1 )").arg(m_kind), this);
    QFont hf = heading->font();
    hf.setBold(true);
    heading->setFont(hf);
    v->addWidget(heading);
    SSt_TType = new QTabWidget(this);
    v->addWidget(SSt_TType, 1);

    // General.
    auto* gen = new QWidget;
    auto* gf = new QFormLayout(gen);
    txtttname = new QLineEdit(gen);
    Txt_short = new QLineEdit(gen);
    connect(Txt_short, &QLineEdit::textEdited, Txt_short, [this](const QString& t) {
        const int pos = Txt_short->cursorPosition();
        Txt_short->setText(t.toUpper());
        Txt_short->setCursorPosition(pos);
    });
    gf->addRow(QStringLiteral("Document Name"), txtttname);
    gf->addRow(QStringLiteral("Short Name"), Txt_short);
    cmbseries = new QComboBox(gen);
    for (const ttypes::Choice& ch : ttypes::SeriesChoices())
        cmbseries->addItem(ch.text, ch.code);
    txtseries = new QLineEdit(gen);
    auto* sr = new QHBoxLayout;
    sr->addWidget(cmbseries);
    sr->addWidget(new QLabel(QStringLiteral("Series"), gen));
    sr->addWidget(txtseries);
    gf->addRow(QStringLiteral("Voucher Series"), sr);
    connect(cmbseries, &QComboBox::currentIndexChanged, this,
            [this] { txtseries->setEnabled(cmbseries->currentText().toUpper() == QLatin1String("MANUAL")); });
    QStringList modes(std::begin(s.modeCaptions), std::end(s.modeCaptions));
    auto* fraMode = Options(gen, QString(), oprecepits, modes);
    oprecepits->button(2)->setVisible(s.showSubMode);
    oprecepits->button(3)->setVisible(s.showCardModes);
    if (!s.showCardModes)
        oprecepits->button(2)->setVisible(false);
    gf->addRow(QStringLiteral("Document Mode"), fraMode);
    fraMode->setVisible(s.showMode);
    gf->labelForField(fraMode)->setVisible(s.showMode);
    auto* fraMain = Options(gen, QString(), Opt_Main, {s.movementCaptions[0], s.movementCaptions[1]});
    m_fraMain = fraMain;
    gf->addRow(s.movementLabel, fraMain);
    fraMain->setVisible(s.showMovement);
    gf->labelForField(fraMain)->setVisible(s.showMovement);
    Cmb_UpdateDaybook = new QComboBox(gen);
    for (const ttypes::Choice& ch : ttypes::DaybookChoices())
        Cmb_UpdateDaybook->addItem(ch.text, ch.code);
    gf->addRow(QStringLiteral("Posting"), Cmb_UpdateDaybook);
    Cmb_UpdateDaybook->setVisible(s.showDaybook);
    gf->labelForField(Cmb_UpdateDaybook)->setVisible(s.showDaybook);
    connect(oprecepits, &QButtonGroup::idClicked, this, [this](int id) {
        if (m_setup.stock && Cmb_UpdateDaybook->isEnabled())
            ByData(Cmb_UpdateDaybook, id == 2 ? 0 : 1);
        if (m_kind == QLatin1String("Receipts") || m_kind == QLatin1String("Payments"))
            Fill(Cmb_DefAcnt, id == 1 ? m_lists.bankAccounts : m_lists.defAccounts, false);
    });
    cmbStockpoint = new QComboBox(gen);
    Fill(cmbStockpoint, m_lists.stockPoints, !s.stock);
    gf->addRow(s.stockPointLabel, cmbStockpoint);
    cmbStockpoint->setVisible(s.showStockPoint);
    gf->labelForField(cmbStockpoint)->setVisible(s.showStockPoint);
    // Rates and pack, or a voucher's default account.
    auto* rateRow = new QHBoxLayout;
    cmb_Rate = new QComboBox(gen);
    for (const ttypes::Choice& ch : ttypes::RateChoices())
        cmb_Rate->addItem(ch.text, ch.code);
    m_fraPack = Options(gen, QStringLiteral("Pack"), optpack, {QStringLiteral("Sale"), QStringLiteral("Purchase")});
    Cmb_DefAcnt = new QComboBox(gen);
    Fill(Cmb_DefAcnt, m_lists.defAccounts, m_kind == QLatin1String("Credit Note") || m_kind == QLatin1String("Debit Note"));
    rateRow->addWidget(cmb_Rate);
    rateRow->addWidget(m_fraPack);
    rateRow->addWidget(Cmb_DefAcnt);
    LblRate = new QLabel(QString(s.rateLabel).replace(QLatin1String("&&"), QLatin1String("&")), gen);
    gf->addRow(LblRate, rateRow);
    cmb_Rate->setVisible(s.showRate);
    m_fraPack->setVisible(s.showRate);
    Cmb_DefAcnt->setVisible(s.showDefAccount);
    LblRate->setVisible(!s.rateLabel.isEmpty() && (s.showRate || s.showDefAccount));
    auto* fraRate = Options(gen, QStringLiteral("Tax Calc Type"), Opt_Rate,
                            {QStringLiteral("Exclusive TAx"), QStringLiteral("Inclusive TAx")});
    fraRate->setVisible(s.showRateType);
    gf->addRow(fraRate);
    m_fraTax = Options(gen, QStringLiteral("Tax Type"), OPt_Tax, {s.taxCaptions[0], s.taxCaptions[1], s.taxCaptions[2]});
    OPt_Tax->button(2)->setVisible(s.showExempted);
    m_fraTax->setVisible(s.showTaxType);
    gf->addRow(m_fraTax);
    m_fraSale = Options(gen, QStringLiteral("Sales Type"), Optw, {QStringLiteral("WholeSale"), QStringLiteral("Retail")});
    m_fraSale->setVisible(s.showSalesType);
    gf->addRow(m_fraSale);
    m_fraBilling = Options(gen, QStringLiteral("Billing Type"), saltype, {QStringLiteral("Direct"), QStringLiteral("Van")});
    saltype->button(1)->setVisible(s.showVan);
    m_fraBilling->setVisible(s.showBilling);
    gf->addRow(m_fraBilling);
    Chk_VATRAte = new QCheckBox(QStringLiteral("Allow to Modify VAT Rate in Invoice Entry"), gen);
    Chk_ServiceBill = new QCheckBox(QStringLiteral("Service Bill (Yes/No )"), gen);
    Chk_CashAccounts = new QCheckBox(QStringLiteral("Allow Cash and Bank Accounts "), gen);
    Chk_VATRAte->setVisible(s.showVatRate);
    Chk_ServiceBill->setVisible(s.showServiceBill);
    Chk_CashAccounts->setVisible(s.showCashAccounts);
    gf->addRow(Chk_VATRAte);
    gf->addRow(Chk_ServiceBill);
    gf->addRow(Chk_CashAccounts);
    SSt_TType->addTab(gen, QStringLiteral("&General"));

    // Charges.
    auto* chg = new QWidget;
    auto* cf = new QFormLayout(chg);
    Cmbichrg = new QComboBox(chg);
    Cmbvchrg = new QComboBox(chg);
    Fill(Cmbichrg, m_lists.chargeSets, true);
    Fill(Cmbvchrg, m_lists.chargeSets, true);
    cf->addRow(QStringLiteral("Charge set effect for each Item in Bill"), Cmbichrg);
    Fra_VatCharges = Options(chg, QStringLiteral("Calculate Above Item Wise Charges as "), OptCharges,
                             {QStringLiteral("Before of VAT "), QStringLiteral("After of VAT ")});
    cf->addRow(Fra_VatCharges);
    connect(Cmbichrg, &QComboBox::currentIndexChanged, this,
            [this] { Fra_VatCharges->setVisible(Cmbichrg->currentData().toInt() > 0); });
    cf->addRow(QStringLiteral("Charge set effect at the end of Bill"), Cmbvchrg);
    auto* fraRound = Options(chg, QStringLiteral("Round off Type"), Roundoff,
                             {QStringLiteral("Automatic"), QStringLiteral("Next"), QStringLiteral("Previous")});
    Txt_Round = new QLineEdit(fraRound);
    Txt_Round->setValidator(new QDoubleValidator(0, 1e6, 2, Txt_Round));
    Txt_Round->setMaximumWidth(80);
    auto* roundRow = static_cast<QHBoxLayout*>(fraRound->layout());
    roundRow->insertWidget(roundRow->count() - 1, new QLabel(QStringLiteral("Rounding to"), fraRound));
    roundRow->insertWidget(roundRow->count() - 1, Txt_Round);
    cf->addRow(fraRound);
    cmbTransSet = new QComboBox(chg);
    Fill(cmbTransSet, s.showTransport ? m_lists.chargeSets : QList<ttypes::ListEntry>{}, true);
    cf->addRow(QStringLiteral("Transport Chargeset"), cmbTransSet);
    cmbTransSet->setVisible(s.showTransport);
    cf->labelForField(cmbTransSet)->setVisible(s.showTransport);
    ChkSrateBox_PRate_MarginEntry = new QCheckBox(QStringLiteral("Show Sales Caluculation Form"), chg);
    ChkSrateBox_PRate_MarginEntry->setToolTip(QStringLiteral("Calculate Sale Rate (Pur.Rate+Margin) entry"));
    ChkSrateBox_PRate_MarginEntry->setVisible(m_opt.edition != 2);
    cf->addRow(ChkSrateBox_PRate_MarginEntry);
    // A new type's posting accounts: one account for all items, or those of
    // a type of the same kind.
    auto* fraAcc = new QGroupBox(chg);
    auto* av = new QVBoxLayout(fraAcc);
    auto* ah = new QHBoxLayout;
    cmdfnd = new QPushButton(QStringLiteral("&Find Account"), fraAcc);
    Lbl_Accont = new QLabel(QStringLiteral("Account Name"), fraAcc);
    Lbl_Accont->setObjectName(QStringLiteral("Lbl_Accont"));
    ah->addWidget(cmdfnd);
    ah->addWidget(Lbl_Accont, 1);
    av->addLayout(ah);
    av->addWidget(new QLabel(QStringLiteral("[ Above Selected Account will be Set to this Transaction type for all Items]"), fraAcc));
    auto* th = new QHBoxLayout;
    CmbTtype = new QComboBox(fraAcc);
    Fill(CmbTtype, m_lists.similarTypes, true);
    th->addWidget(new QLabel(QStringLiteral("Transaction Type Like"), fraAcc));
    th->addWidget(CmbTtype, 1);
    av->addLayout(th);
    av->addWidget(new QLabel(QStringLiteral("[ Transaction Type for Setting Accounts to All Items ]"), fraAcc));
    cf->addRow(fraAcc);
    // Only a new type takes posting accounts.
    fraAcc->setVisible(!m_edit && (s.showSimilarType || s.showFindAccount));
    cmdfnd->setVisible(s.showFindAccount);
    connect(cmdfnd, &QPushButton::clicked, this, &Tran_Types::cmdfnd_Click);
    SSt_TType->addTab(chg, QStringLiteral("Ch&arges"));

    // Parameters.
    auto* prm = new QWidget;
    auto* pv = new QVBoxLayout(prm);
    grd = new QTableWidget(0, 6, prm);
    grd->setHorizontalHeaderLabels({QStringLiteral("Parameter Name"), QStringLiteral("Type"), QStringLiteral("PrintParam"),
                                    QStringLiteral("Def.Value"), QStringLiteral("FieldNum"), QStringLiteral("Fieldvalue")});
    for (int c : {2, 4, 5})
        grd->setColumnHidden(c, true);
    grd->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    grd->setSelectionBehavior(QAbstractItemView::SelectRows);
    grd->setSelectionMode(QAbstractItemView::SingleSelection);
    grd->setEditTriggers(QAbstractItemView::NoEditTriggers);
    pv->addWidget(grd);
    auto* ph = new QHBoxLayout;
    cmdParamNew = new QPushButton(QStringLiteral("&New"), prm);
    cmdParamEdit = new QPushButton(QStringLiteral("&Edit"), prm);
    cmdParamDelete = new QPushButton(QStringLiteral("&Delete"), prm);
    ph->addStretch();
    ph->addWidget(cmdParamNew);
    ph->addWidget(cmdParamEdit);
    ph->addWidget(cmdParamDelete);
    pv->addLayout(ph);
    connect(cmdParamNew, &QPushButton::clicked, this, &Tran_Types::ParamNew);
    connect(cmdParamEdit, &QPushButton::clicked, this, &Tran_Types::ParamEdit);
    connect(cmdParamDelete, &QPushButton::clicked, this, &Tran_Types::ParamDelete);
    connect(grd, &QTableWidget::cellDoubleClicked, this, &Tran_Types::ParamEdit);
    SSt_TType->addTab(prm, QStringLiteral("&Parameters"));

    // Foot notes.
    auto* fn = new QWidget;
    auto* ff = new QFormLayout(fn);
    TXTTITLE = new QLineEdit(fn);
    ff->addRow(QStringLiteral("Document Title"), TXTTITLE);
    for (int i = 0; i < 4; ++i) {
        txtfnote1[i] = new QLineEdit(fn);
        ff->addRow(QStringLiteral("Foot Note %1").arg(i + 1), txtfnote1[i]);
    }
    cmb_Form21 = new QComboBox(fn);
    Fill(cmb_Form21, m_lists.textLayouts, false);
    ff->addRow(QStringLiteral("Select Form21 Format"), cmb_Form21);
    SSt_TType->addTab(fn, QStringLiteral("&Foot Notes"));

    // Groups: the item groups of the type.
    auto* grp = new QWidget;
    auto* gv = new QVBoxLayout(grp);
    TvGroups = new QTreeWidget(grp);
    TvGroups->setHeaderHidden(true);
    for (const lists::NodeRow& n : m_groupRows) {
        QTreeWidgetItem* parent = nullptr;
        if (!n.parentKey.isEmpty())
            for (QTreeWidgetItemIterator it(TvGroups); *it; ++it)
                if ((*it)->data(0, Qt::UserRole).toString() == n.parentKey) {
                    parent = *it;
                    break;
                }
        auto* it = parent ? new QTreeWidgetItem(parent, {n.text}) : new QTreeWidgetItem(TvGroups, {n.text});
        it->setData(0, Qt::UserRole, n.key);
        it->setFlags(it->flags() | Qt::ItemIsUserCheckable);
        it->setCheckState(0, Qt::Unchecked);
    }
    connect(TvGroups, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* it, int column) {
        if (column != 0 || m_ticking)
            return;
        m_ticking = true;
        TvGroups->setCurrentItem(it);
        const Qt::CheckState st = it->checkState(0);
        QList<QTreeWidgetItem*> todo{it};
        while (!todo.isEmpty()) {
            QTreeWidgetItem* n = todo.takeLast();
            for (int i = 0; i < n->childCount(); ++i) {
                n->child(i)->setCheckState(0, st);
                todo << n->child(i);
            }
        }
        m_ticking = false;
    });
    gv->addWidget(TvGroups);
    SSt_TType->addTab(grp, QStringLiteral("G&roups"));

    // Printing.
    auto* pr = new QWidget;
    auto* prf = new QFormLayout(pr);
    cmbSMSTemp = new QComboBox(pr);
    Fill(cmbSMSTemp, m_lists.smsTemplates, true);
    prf->addRow(QStringLiteral("SMS Template "), cmbSMSTemp);
    cmbSMSTemp->setVisible(m_opt.edition != 2);
    prf->labelForField(cmbSMSTemp)->setVisible(m_opt.edition != 2);
    Cmb_BLFormat = new QComboBox(pr);
    Fill(Cmb_BLFormat, m_lists.textLayouts, !s.stock);
    prf->addRow(QStringLiteral("Bill Format"), Cmb_BLFormat);
    cmb_BLPrint = new QComboBox(pr);
    cmb_BLPrint->addItem(QString());
    cmb_BLPrint->addItems(QPrinterInfo::availablePrinterNames());
    cmb_BLPrint->setCurrentText(QPrinterInfo::defaultPrinterName());
    prf->addRow(QStringLiteral("Printer for Bill"), cmb_BLPrint);
    Txt_BLCopies = new QLineEdit(pr);
    prf->addRow(QStringLiteral("No of Copies"), Txt_BLCopies);
    cmbdoctypes = new QComboBox(pr);
    cmbdoctypes->addItems(s.stock ? m_lists.documentLayouts
                                  : (m_opt.edition == 2 ? QStringList{}
                                                        : ttypes::VoucherReportFiles(m_kind, settings::AssetsFolder())));
    prf->addRow(QStringLiteral("Document"), cmbdoctypes);
    for (QComboBox* tip : {Cmb_BLFormat, cmbdoctypes})
        connect(tip, &QComboBox::currentIndexChanged, tip, [tip] { tip->setToolTip(tip->currentText()); });
    // Estimates: the separately numbered series of view modes.
    auto* est = new QGroupBox(pr);
    Fra_AccBill = est;
    auto* ef = new QFormLayout(est);
    Cmb_EstFormat = new QComboBox(est);
    Fill(Cmb_EstFormat, m_lists.textLayouts, false);
    ef->addRow(QStringLiteral("Estimate Format"), Cmb_EstFormat);
    cmb_EstPrint = new QComboBox(est);
    cmb_EstPrint->addItem(QString());
    cmb_EstPrint->addItems(QPrinterInfo::availablePrinterNames());
    cmb_EstPrint->setCurrentText(QPrinterInfo::defaultPrinterName());
    ef->addRow(QStringLiteral("Printer for Estimate"), cmb_EstPrint);
    Txt_EstCopies = new QLineEdit(est);
    Txt_EstCopies->setValidator(new QIntValidator(0, 99, Txt_EstCopies));
    ef->addRow(QStringLiteral("No of Copies"), Txt_EstCopies);
    prf->addRow(est);
    est->setVisible(s.stock && s.showEstimate);
    prf->addRow(Options(pr, QStringLiteral("Default Printing Destination "), OPt_Print,
                        {QStringLiteral("Pre&view"), QStringLiteral("&Print")}));
    prf->addRow(Options(pr, QStringLiteral("Default Printing Mode"), OPt_PrnType, {QStringLiteral("Dos"), QStringLiteral("Windows")}));
    Chk_AskFormat = new QCheckBox(QStringLiteral("Ask Document Format while Printing"), pr);
    prf->addRow(Chk_AskFormat);
    chkPrintHSNwise_TaxSum = new QCheckBox(QStringLiteral("Print HSN wise Tax Summary"), pr);
    chkPrintHSNwise_TaxSum->setToolTip(QStringLiteral("Print HSN wise Tax Summary (Checked->yes,Un-Checked->NO)"));
    chkPrintHSNwise_TaxSum->setVisible(m_opt.edition != 2);
    prf->addRow(chkPrintHSNwise_TaxSum);
    SSt_TType->addTab(pr, QStringLiteral("Pri&nting"));

    // Columns.
    auto* col = new QWidget;
    auto* cv = new QVBoxLayout(col);
    ChkActive = new QCheckBox(QStringLiteral("Active"), col);
    cv->addWidget(ChkActive);
    Cmb_ItemDescription = new QComboBox(col);
    for (const ttypes::Choice& ch : ttypes::ItemDescriptionChoices())
        Cmb_ItemDescription->addItem(ch.text, ch.code);
    cv->addWidget(Cmb_ItemDescription);
    LstCols = new QTreeWidget(col);
    LstCols->setHeaderLabels({QStringLiteral("Column Name"), QStringLiteral("Description")});
    LstCols->setRootIsDecorated(false);
    LstCols->setEditTriggers(QAbstractItemView::EditKeyPressed);
    cv->addWidget(LstCols, 1);
    cv->addWidget(new QLabel(QStringLiteral("Press F2 to Change selected Column's Caption "), col));
    connect(LstCols, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* it, int column) {
        if (column != 0)
            return;
        const QString old = it->data(0, Qt::UserRole + 1).toString();
        if (it->text(0).isEmpty()) {
            MsgBox(QStringLiteral("Caption should not be empty"), vbInformation);
            it->setText(0, old);
            return;
        }
        it->setData(0, Qt::UserRole + 1, it->text(0));
    });
    SSt_TType->addTab(col, QStringLiteral("Co&lumns"));
    for (int t = 0; t < ttypes::TabCount; ++t)
        SSt_TType->setTabVisible(t, s.tabs[t]);

    auto* h = new QHBoxLayout;
    h->addStretch();
    cmdok = new QPushButton(QStringLiteral("O&K"), this);
    cmdcancel = new QPushButton(QStringLiteral("&Cancel"), this);
    h->addWidget(cmdok);
    h->addWidget(cmdcancel);
    v->addLayout(h);
    connect(cmdok, &QPushButton::clicked, this, &Tran_Types::cmdok_Click);
    connect(cmdcancel, &QPushButton::clicked, this, &QDialog::reject);
}

void Tran_Types::Show(const ttypes::TTypeRecord& r)
{
    txtttname->setText(r.name);
    Txt_short->setText(r.shortName);
    ByData(cmbseries, r.seriesType);
    txtseries->setText(r.series);
    txtseries->setEnabled(r.seriesType == 1);
    Pick(oprecepits, r.trmode);
    if (!m_setup.stock)
        Fill(Cmb_DefAcnt, r.trmode == 1 ? m_lists.bankAccounts : m_lists.defAccounts,
             m_kind == QLatin1String("Credit Note") || m_kind == QLatin1String("Debit Note"));
    Pick(Opt_Main, m_setup.stock ? r.inward : ttypes::VoucherBookOption(r.dbSave));
    ByData(Cmb_UpdateDaybook, r.dbSave);
    if (m_setup.stock) {
        if (m_edit)
            ByData(cmbStockpoint, r.spId);
    } else {
        ByData(cmbStockpoint, r.discountAccount);
        ByData(Cmb_DefAcnt, r.cashAccount);
    }
    ByData(cmb_Rate, r.typeRate);
    Pick(optpack, r.pack);
    Pick(Opt_Rate, r.rateType);
    Pick(OPt_Tax, r.firstor);
    Pick(Optw, r.wrtype == QLatin1String("W") ? 0 : 1);
    Pick(saltype, m_setup.stock ? std::min(r.salestype, 1) : 0);
    Chk_VATRAte->setChecked(r.vatRateChange != 0);
    Chk_ServiceBill->setChecked(r.serviceType != 0);
    Chk_CashAccounts->setChecked(!m_setup.stock && r.salestype != 0);
    ByData(Cmbichrg, r.itmsetno);
    ByData(Cmbvchrg, r.vousetno);
    Fra_VatCharges->setVisible(Cmbichrg->currentData().toInt() > 0);
    Pick(OptCharges, r.itemChargesType);
    Pick(Roundoff, r.roundedOffType);
    Txt_Round->setText(m_edit ? QString::number(r.roundedOffTo) : QString());
    ByData(cmbTransSet, r.vehChrgsetId);
    ChkSrateBox_PRate_MarginEntry->setChecked(r.srateBox != 0);
    ByData(cmbSMSTemp, r.smsTmpId);
    ByData(cmb_Form21, r.form21);
    ByData(Cmb_EstFormat, r.ddId);
    if (m_edit && cmb_EstPrint->findText(r.printer2) >= 0)
        cmb_EstPrint->setCurrentText(r.printer2);
    Txt_EstCopies->setText(QString::number(r.copies2));
    chkPrintHSNwise_TaxSum->setChecked(r.printHsn != 0);
    {
        QStringList treeIds;
        for (QTreeWidgetItemIterator it(TvGroups); *it; ++it)
            treeIds << (*it)->data(0, Qt::UserRole).toString().mid(2);
        const QSet<QString> ticked = ttypes::TickedGroups(r.tgroups, treeIds);
        m_ticking = true;
        for (QTreeWidgetItemIterator it(TvGroups); *it; ++it)
            (*it)->setCheckState(0, ticked.contains((*it)->data(0, Qt::UserRole).toString().mid(2)) ? Qt::Checked
                                                                                                   : Qt::Unchecked);
        m_ticking = false;
    }
    grd->setRowCount(0);
    for (const ttypes::Parameter& p : r.params) {
        const int row = grd->rowCount();
        grd->insertRow(row);
        const QStringList cells = {p.name, ttypes::ParamTypeText(p.type), QString::number(p.printOpt), p.defValue,
                                   QString::number(p.field), ttypes::ParamFieldNames().value(p.field)};
        for (int c = 0; c < 6; ++c)
            grd->setItem(row, c, new QTableWidgetItem(cells[c]));
        grd->item(row, 0)->setData(Qt::UserRole, p.pid);
        grd->item(row, 1)->setData(Qt::UserRole, p.type);
    }
    TXTTITLE->setText(r.docTitle);
    for (int i = 0; i < 4; ++i)
        txtfnote1[i]->setText(r.footNotes[i]);
    if (m_edit) {
        ByData(Cmb_BLFormat, r.documentTypeId);
        if (cmb_BLPrint->findText(r.printer1) >= 0)
            cmb_BLPrint->setCurrentText(r.printer1);
    }
    cmbdoctypes->setCurrentIndex(r.docfrmt.isEmpty() ? (m_edit ? -1 : cmbdoctypes->currentIndex())
                                                     : cmbdoctypes->findText(r.docfrmt));
    Txt_BLCopies->setText(QString::number(r.copies1));
    Pick(OPt_Print, r.printDest);
    // A mode the options do not offer (2: ask at each print) shows neither
    // option and is saved back unchanged unless one is chosen.
    if (OPt_PrnType->button(r.printMode)) {
        Pick(OPt_PrnType, r.printMode);
    } else if (QAbstractButton* b = OPt_PrnType->checkedButton()) {
        OPt_PrnType->setExclusive(false);
        b->setChecked(false);
        OPt_PrnType->setExclusive(true);
    }
    Chk_AskFormat->setChecked(r.askFormat != 0);
    ChkActive->setChecked(r.status <= 0);
    Cmb_ItemDescription->setCurrentIndex(r.defDays.isValid() ? Cmb_ItemDescription->findData(r.defDays.toInt()) : -1);
    LstCols->clear();
    for (const doctypes::ColumnSetting& c : r.columns) {
        auto* it = new QTreeWidgetItem(LstCols, {c.caption, doctypes::DefaultColumn(c.id, m_kind).description});
        it->setData(0, Qt::UserRole, c.id);
        it->setData(0, Qt::UserRole + 1, c.caption);
        it->setFlags(it->flags() | Qt::ItemIsUserCheckable | Qt::ItemIsEditable);
        it->setCheckState(0, c.shown ? Qt::Checked : Qt::Unchecked);
    }
    if (LstCols->topLevelItemCount() > 0)
        LstCols->setCurrentItem(LstCols->topLevelItem(0));
}

ttypes::TTypeRecord Tran_Types::Collect() const
{
    ttypes::TTypeRecord r = m_rec;
    r.name = txtttname->text();
    r.shortName = Txt_short->text();
    r.seriesType = cmbseries->currentData().toInt();
    r.series = txtseries->text();
    r.trmode = std::max(0, oprecepits->checkedId());
    if (m_setup.stock) {
        r.inward = std::max(0, Opt_Main->checkedId());
        r.dbSave = Cmb_UpdateDaybook->currentData().toInt();
        r.spId = Chosen(cmbStockpoint);
        r.salestype = std::max(0, saltype->checkedId());
    } else {
        r.dbSave = ttypes::VoucherDbSave(Opt_Main->checkedId());
        r.discountAccount = Chosen(cmbStockpoint);
        r.cashAccount = Chosen(Cmb_DefAcnt);
        r.salestype = Chk_CashAccounts->isChecked() ? 1 : 0;
    }
    r.typeRate = cmb_Rate->currentData().toInt();
    r.pack = std::max(0, optpack->checkedId());
    r.rateType = std::max(0, Opt_Rate->checkedId());
    r.firstor = std::max(0, OPt_Tax->checkedId());
    r.wrtype = Optw->checkedId() == 1 ? QStringLiteral("R") : QStringLiteral("W");
    r.vatRateChange = Chk_VATRAte->isChecked() ? 1 : 0;
    r.serviceType = Chk_ServiceBill->isChecked() ? 1 : 0;
    r.itmsetno = Cmbichrg->currentData().toInt();
    r.vousetno = Cmbvchrg->currentData().toInt();
    r.copyFrom = CmbTtype->currentData().toInt();
    r.allItemsAccount = m_accountId;
    r.itemChargesType = std::max(0, OptCharges->checkedId());
    r.roundedOffType = std::max(0, Roundoff->checkedId());
    r.roundedOffTo = Txt_Round->text().toDouble();
    if (cmbTransSet->currentIndex() >= 0)
        r.vehChrgsetId = cmbTransSet->currentData().toInt();
    r.srateBox = ChkSrateBox_PRate_MarginEntry->isChecked() ? 1 : 0;
    r.smsTmpId = cmbSMSTemp->currentData().toInt();
    r.form21 = cmb_Form21->currentData().toInt();
    r.ddId = Cmb_EstFormat->currentData().toInt();
    r.printer2 = cmb_EstPrint->currentText();
    r.copies2 = Txt_EstCopies->text().toInt();
    r.printHsn = chkPrintHSNwise_TaxSum->isChecked() ? 1 : 0;
    if (m_setup.tabs[ttypes::TabGroups])
        r.tgroups = ttypes::GroupsText(TickedGroupIds());
    r.params.clear();
    for (int row = 0; row < grd->rowCount(); ++row) {
        auto cell = [&](int c) { return grd->item(row, c) ? grd->item(row, c)->text() : QString(); };
        if (cell(0).isEmpty())
            break;
        ttypes::Parameter p;
        p.pid = grd->item(row, 0)->data(Qt::UserRole).toInt();
        p.name = cell(0);
        p.type = grd->item(row, 1) ? grd->item(row, 1)->data(Qt::UserRole).toInt() : 1;
        p.printOpt = cell(2).toInt();
        p.defValue = cell(3);
        p.field = cell(4).toInt();
        r.params << p;
    }
    r.docTitle = TXTTITLE->text();
    for (int i = 0; i < 4; ++i)
        r.footNotes[i] = txtfnote1[i]->text();
    r.documentTypeId = Cmb_BLFormat->currentData().toInt();
    r.printer1 = cmb_BLPrint->currentText();
    // A stored layout the list no longer offers is kept, not blanked.
    r.docfrmt = cmbdoctypes->currentIndex() >= 0 ? cmbdoctypes->currentText() : m_rec.docfrmt;
    r.copies1 = Txt_BLCopies->text().toInt();
    r.printDest = std::max(0, OPt_Print->checkedId());
    r.printMode = OPt_PrnType->checkedId() >= 0 ? OPt_PrnType->checkedId() : m_rec.printMode;
    r.askFormat = Chk_AskFormat->isChecked() ? 1 : 0;
    r.status = ChkActive->isChecked() ? 0 : 1;
    r.defDays = Chosen(Cmb_ItemDescription);
    r.columns.clear();
    for (int i = 0; i < LstCols->topLevelItemCount(); ++i) {
        QTreeWidgetItem* it = LstCols->topLevelItem(i);
        r.columns << doctypes::ColumnSetting{it->data(0, Qt::UserRole).toInt(), it->checkState(0) == Qt::Checked, it->text(0)};
    }
    return r;
}

void Tran_Types::ParamNew()
{
    frmparameters dlg(*m_conn, grd, false, false, this);
    dlg.exec();
}

void Tran_Types::ParamEdit()
{
    const int row = grd->currentRow();
    if (row < 0 || !grd->item(row, 0))
        return;
    bool locked = false;
    try {
        locked = m_edit && ttypes::ParameterInUse(*m_conn, m_rec.ttId, grd->item(row, 0)->data(Qt::UserRole).toInt());
    } catch (const db::DbError& e) {
        MsgBox(e.Description(), vbCritical);
        return;
    }
    frmparameters dlg(*m_conn, grd, true, locked, this);
    dlg.exec();
}

QStringList Tran_Types::TickedGroupIds() const
{
    QStringList out;
    for (QTreeWidgetItemIterator it(TvGroups); *it; ++it)
        if ((*it)->checkState(0) == Qt::Checked)
            out << (*it)->data(0, Qt::UserRole).toString().mid(2);
    return out;
}

void Tran_Types::cmdfnd_Click()
{
    gSelectedId = 0;
    gSelectedName.clear();
    SelectAcnt_SSF pick(this);
    if (!pick.FillGrid(ttypes::PostingAccountPickQuery()))
        return;
    pick.exec();
    m_accountId = std::max(0, gSelectedId);
    Lbl_Accont->setText(m_accountId > 0 ? gSelectedName : QStringLiteral("Account Name"));
}

void Tran_Types::ParamDelete()
{
    const int row = grd->currentRow();
    if (grd->rowCount() == 0 || row < 0)
        return;
    if (MsgBox(QStringLiteral("Are you sure you want to delete this Parameter"), vbYesNo | vbQuestion) != vbYes)
        return;
    grd->removeRow(row);
}

void Tran_Types::cmdok_Click()
{
    ttypes::TTypeRecord r = Collect();
    try {
        const ttypes::CheckResult x = ttypes::CheckTType(*m_conn, r, !m_edit);
        if (!x.Ok()) {
            MsgBox(x.message, x.style);
            SSt_TType->setCurrentIndex(x.tab);
            if (x.focus == QLatin1String("name"))
                txtttname->setFocus();
            else if (x.focus == QLatin1String("short"))
                Txt_short->setFocus();
            else if (x.focus == QLatin1String("series"))
                txtseries->setFocus();
            else if (x.focus.startsWith(QLatin1String("param:")))
                grd->selectRow(x.focus.mid(6).toInt());
            return;
        }
        if (!m_edit) {
            const QString id = mdlGeneral::NextDocMaxIds(QStringLiteral("TTYPES"), QStringLiteral("1"));
            if (id.isEmpty())
                return; // the counter has reported its failure
            r.ttId = id.toInt();
        }
        ttypes::SaveTType(*m_conn, r, !m_edit, {gUserId, QDate::currentDate()});
    } catch (const ttypes::Refused& e) {
        MsgBox(e.message, vbCritical);
        SSt_TType->setCurrentIndex(ttypes::TabGeneral);
        return;
    } catch (const db::DbError& e) {
        MsgBox(e.Description(), vbCritical);
        return;
    }
    m_rec = r;
    accept();
}
