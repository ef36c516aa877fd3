// The header of the entry window: number block, dates, party, payment mode
// and balance.  The rules live in documents/DocNumber, DocParty and
// SupBillNo; this file only moves values between them and the controls.
#include "documents/DocNumber.h"
#include "documents/DocParty.h"
#include "documents/SupBillNo.h"
#include "documents/ui/Stk_Tran.h"
#include "platform/db/DbError.h"
#include "platform/msg/MsgBox.h"
#include "session/company/CompanyOptions.h"
#include "session/company/clsCompany.h"
#include "session/login/LoginOptions.h"
#include "setup/company/ui/frmnewc.h"
#include "shared/general/SessionState.h"
#include "shared/general/WindowRegistry.h"
#include "shared/lists/ui/SelectAcnt_SSF.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QTabWidget>

using namespace documents;

namespace {
const char* kLedgerWindow = "SingleAccountLedger";
const char* kOutstandingWindow = "PartyOutstanding";

bool Is(const QString& a, const char* b) { return a.compare(QLatin1String(b), Qt::CaseInsensitive) == 0; }

NumberingOptions NumberOpts() { return {gViewModesOn, gCheckSalesSeries == 1}; }

// The extension box: capitals and the digits 1 to 9; a first small letter
// becomes a capital.
class ExtnValidator : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int&) const override
    {
        QString out;
        for (int i = 0; i < input.size(); ++i) {
            const QChar ch = FilterExtnKey(out, i, input.at(i));
            if (ch.isNull())
                return Invalid;
            out += ch;
        }
        input = out;
        return Acceptable;
    }
};
} // namespace

void Stk_Tran::WireHeader()
{
    // The party details page.
    auto* fra2 = findChild<QWidget*>(QStringLiteral("Fra_2"));
    auto* g = new QGridLayout(fra2);
    auto add = [&](const char* caption, QWidget* w, const char* name, int row, int col) {
        w->setObjectName(QLatin1String(name));
        auto* l = new QLabel(QLatin1String(caption));
        g->addWidget(l, row, col * 2);
        g->addWidget(w, row, col * 2 + 1);
    };
    add("CST No", Txt_Cst = new QLineEdit, "Txt_Cst", 0, 0);
    add("SST/ GRN  No", Txt_SST = new QLineEdit, "Txt_SST", 0, 1);
    add("TIN No.", TXt_Tin = new QLineEdit, "TXt_Tin", 1, 0);
    add("GSTIN", txtGSTIn = new QLineEdit, "txtGSTIn", 1, 1);
    add("PAN No", txtPANNO = new QLineEdit, "txtPANNO", 2, 0);
    add("GST Tax Type", cmbgsttype = new QComboBox, "cmbgsttype", 2, 1);
    add("State/POS", TXT_STATE = new QComboBox, "TXT_STATE", 3, 0);
    g->setRowStretch(4, 1);
    cmbgsttype->addItems({QStringLiteral("Registered"), QStringLiteral("Composition"), QStringLiteral("Un-Registered"),
                          QStringLiteral("Others")});
    cmbgsttype->setCurrentIndex(2);
    TXT_STATE->addItems(frmnewc::States());
    TXT_STATE->setCurrentText(gCompanyState);
    lbl_AccCode = new QLabel;
    lbl_AccCode->setObjectName(QStringLiteral("lbl_AccCode"));
    lblCrLimit = new QLabel;
    lblCrLimit->setObjectName(QStringLiteral("lblCrLimit"));
    if (auto* pg = qobject_cast<QGridLayout*>(Txt_Name->parentWidget()->layout())) {
        pg->addWidget(new QLabel(QStringLiteral("Cr. Limit")), 9, 0);
        pg->addWidget(lblCrLimit, 9, 1);
        pg->addWidget(lbl_AccCode, 9, 2);
    }
    // A date series has eight characters.
    Txt_Series->setMaximumWidth(Txt_Series->fontMetrics().horizontalAdvance(QStringLiteral("00000000")) + 16);
    Txt_Series->setMinimumWidth(Txt_Series->maximumWidth());
    Txt_Extn->setValidator(new ExtnValidator(Txt_Extn));
    Txt_Series->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[A-Za-z0-9/_-]*")), Txt_Series));
    Txt_Number->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,9}")), Txt_Number));

    DocHeader& h = m_doc->header;
    h.date = DTP_Date->date();
    h.dueDate = DTP_Duedate->date();
    h.creditDays = m_settings->CreditDays();
    h.party.state = TXT_STATE->currentText();
    for (int i = 0; i < 4; ++i)
        if (Opt_Mode[i]->isChecked())
            h.mode = i;

    // Number block.
    connect(Txt_Series, &QLineEdit::editingFinished, this, [this] {
        const QString text = Txt_Series->text().trimmed();
        if (text.isEmpty()) {
            MsgBox(QStringLiteral("Voucher Series Must be Entered"), vbInformation, msg::DefaultTitle());
            Txt_Series->setFocus();
            return;
        }
        if (text == Txt_Series->property("Tag").toString())
            return;
        GetNextDocNo(text, m_sMode.toInt() != 0);
        Txt_Series->setProperty("Tag", Txt_Series->text());
    });
    connect(Txt_Number, &QLineEdit::editingFinished, this, [this] { ValidateNumberBox(Txt_Number); });
    connect(Txt_Extn, &QLineEdit::editingFinished, this, [this] { ValidateNumberBox(Txt_Extn); });

    // Dates.
    connect(DTP_Date, &QDateEdit::dateChanged, this, [this](const QDate& d) {
        DocHeader& hd = m_doc->header;
        hd.date = d;
        m_doc->flags.DocChanged = true;
        if (!Is(m_settings->vouchType, "OpStock") && hd.mode != 0) {
            DTP_Duedate->setMinimumDate(d);
            DTP_Duedate->setDate(d.addDays(hd.creditDays));
        }
        Dtp_VisitDate->setMinimumDate(d);
        if (m_settings->seriesType != 1 && m_loaded)
            GetNextDocNo(Txt_Series->text(), m_sMode.toInt() == 0);
    });
    connect(DTP_Duedate, &QDateEdit::dateChanged, this, [this](const QDate& d) {
        if (d < DTP_Date->date())
            DTP_Duedate->setDate(DTP_Date->date());
        m_doc->header.dueDate = DTP_Duedate->date();
        m_doc->flags.DocChanged = true;
    });
    dtpSupDate->setMinimumDate(gFyStart.addDays(-365));
    if (!m_settings->IsSales())
        dtpSupDate->setMaximumDate(gLoginDate);

    // Party and payment mode.
    for (int i = 0; i < 4; ++i)
        connect(Opt_Mode[i], &QRadioButton::clicked, this, [this, i] { OptModeClicked(i); });
    connect(Cmd_Acnt, &QPushButton::clicked, this, &Stk_Tran::PickParty);
    for (QLineEdit* e : {Txt_Name, Txt_Addr, Txt_Town, Txt_Cst, Txt_SST})
        connect(e, &QLineEdit::textEdited, this, &Stk_Tran::PartyBoxEdited);
    connect(Txt_BillNo, &QLineEdit::editingFinished, this, &Stk_Tran::Check_Duplicate_SupBillno);
    connect(txtNarration, &QLineEdit::textEdited, this, [this](const QString& t) {
        m_doc->header.narration = t;
        m_doc->flags.DocChanged = true;
    });

    // Ledger and outstanding open the report windows when they are there.
    cmdLedger->setText(QStringLiteral("A/c &Ledger"));
    cmdLedger->setEnabled(registry::HasOpener(QLatin1String(kLedgerWindow)));
    cmdOutstanding->setEnabled(registry::HasOpener(QLatin1String(kOutstandingWindow)));
    connect(cmdLedger, &QPushButton::clicked, this, [this] {
        const int id = m_doc->header.partyId;
        if (!m_doc->flags.mGridReady || id <= 0)
            return;
        registry::Open(QLatin1String(kLedgerWindow),
                       {{QStringLiteral("ActId"), id}, {QStringLiteral("RpStartDate"), gFyStart},
                        {QStringLiteral("RpEnddate"), DTP_Date->date()},
                        {QStringLiteral("Modes"), m_sMode.toInt() == 0 ? QStringLiteral("0,1") : QStringLiteral("1,2,3")}});
    });
    connect(cmdOutstanding, &QPushButton::clicked, this, [this] {
        const int id = m_doc->header.partyId;
        if (id <= 0)
            return;
        QString type;
        try {
            type = m_conn.Scalar(QStringLiteral("SELECT Act_Type FROM Accmst WHERE Act_Id = ?"), {id}).toString();
        } catch (const db::DbError& e) {
            MsgBox(e.Message(), vbInformation, msg::DefaultTitle());
            return;
        }
        if (!Is(type, "Supplier") && !Is(type, "Customer") && !Is(type, "Customer-Supplier")) {
            MsgBox(QStringLiteral("Outstanding Report will Generate for Customers and Suppliers Only."), vbInformation,
                   msg::DefaultTitle());
            return;
        }
        registry::Open(QLatin1String(kOutstandingWindow),
                       {{QStringLiteral("ActId"), id}, {QStringLiteral("Receivables"), !Is(type, "Supplier")},
                        {QStringLiteral("AsOn"), DTP_Date->date()},
                        {QStringLiteral("Modes"), m_sMode.toInt() == 0 ? QStringLiteral("0,1") : QStringLiteral("1,2,3")}});
    });

    if (!m_edmode)
        GetNextDocNo(QString(), true);
}

void Stk_Tran::GetNextDocNo(const QString& series, bool recompute)
{
    try {
        const NextDocNo n =
            documents::GetNextDocNo(m_conn, *m_settings, NumberOpts(), m_sMode, series, recompute, DTP_Date->date());
        Txt_Series->setReadOnly(false);
        Txt_Series->setText(n.series);
        Txt_Number->setText(QString::number(n.number));
        Txt_Series->setFocusPolicy(Qt::StrongFocus);
        if (n.seriesLocked) {
            Txt_Series->setReadOnly(true);
            Txt_Series->setFocusPolicy(Qt::ClickFocus);
        }
        m_doc->header.series = n.series;
        m_doc->header.tno = n.number;
    } catch (const db::DbError& e) {
        MsgBox(e.Message(), vbInformation, QStringLiteral("GetNextDocNo"));
    }
}

bool Stk_Tran::DocNoExists()
{
    try {
        return documents::DocNoExists(m_conn, *m_settings, NumberOpts(), Txt_Series->text(), Txt_Number->text().toInt(),
                                      Txt_Extn->text(), m_edmode ? m_documentId : 0);
    } catch (const db::DbError& e) {
        MsgBox(e.Message(), vbInformation, QStringLiteral("DocNoExists"));
        return false;
    }
}

bool Stk_Tran::ValidateNumberBox(QWidget* box)
{
    if (box == Txt_Number && Txt_Number->text().toInt() == 0) {
        MsgBox(QStringLiteral("Voucher Number must be entered"), vbInformation, msg::DefaultTitle());
        Txt_Number->setFocus();
        return false;
    }
    if (DocNoExists()) {
        MsgBox(QStringLiteral("Document Already Exists With this Number"), vbInformation, msg::DefaultTitle());
        if (box == Txt_Extn)
            Txt_Extn->setFocus();
        return false;
    }
    m_doc->header.tno = Txt_Number->text().toInt();
    m_doc->header.extn = Txt_Extn->text();
    return true;
}

namespace {
PartyOptions PartyOpts(const QString& sMode, bool edited)
{
    PartyOptions o;
    o.viewModesOn = gViewModesOn;
    o.sMode = sMode;
    o.subBookOn = gSubBookOn;
    o.currencyFormat = gCurrencyFormat;
    o.companyState = gCompanyState;
    o.edited = edited;
    return o;
}
} // namespace

void Stk_Tran::ShowHeaderParty()
{
    const DocHeader& h = m_doc->header;
    const PartyFields& p = h.party;
    const bool was = h.partyLoading;
    m_doc->header.partyLoading = true; // filling the boxes is no typing
    lbl_AccCode->setText(p.code);
    Txt_Name->setText(p.name);
    Txt_Name->setProperty("Tag", QString::number(h.partyId));
    Txt_Addr->setText(QString(p.address).replace(QLatin1String("\r\n"), QLatin1String(", ")));
    Txt_Town->setText(p.town);
    Txt_Cst->setText(p.cst);
    Txt_SST->setText(p.sst);
    Txt_phone->setText(p.phone);
    Txt_Cell->setText(p.cell);
    TXt_Tin->setText(p.tin);
    txtPANNO->setText(p.pan);
    txtGSTIn->setText(p.gstin);
    cmbgsttype->setCurrentIndex(p.gstType);
    if (!p.state.isEmpty())
        TXT_STATE->setCurrentText(p.state);
    lblCrLimit->setText(h.balanceShown ? CreditLimitText(h.creditLimit) : QString());
    lblCrLimit->setProperty("Tag", h.balanceShown ? QString::number(h.creditLimit) : QString());
    lblBalance->setText(h.balanceShown ? BalanceText(h.balance, gCurrencyFormat) : QString());
    lblBalance->setProperty("Tag", h.balanceShown ? QString::number(h.balance) : QString());
    lblBalance->setVisible(m_settings->rBalInv);
    lblBalCaption->setVisible(m_settings->rBalInv);
    if (DTP_Duedate->date() != h.dueDate && h.dueDate.isValid())
        DTP_Duedate->setDate(h.dueDate);
    DTP_Date->setProperty("Tag", QString::number(h.creditDays));
    m_doc->header.partyLoading = was;
}

void Stk_Tran::ShowPartyBalance(int actId)
{
    try {
        documents::ShowPartyBalance(m_conn, *m_doc, actId, PartyOpts(m_sMode, m_edmode));
    } catch (const db::DbError& e) {
        MsgBox(e.Message(), vbInformation, msg::DefaultTitle());
    }
    ShowHeaderParty();
}

void Stk_Tran::LoadParty(int actId)
{
    LoadPartyResult r;
    try {
        r = documents::LoadParty(m_conn, *m_doc, actId, PartyOpts(m_sMode, m_edmode), frmnewc::States());
    } catch (const db::DbError& e) {
        MsgBox(e.Message(), vbInformation, msg::DefaultTitle());
        return;
    }
    if (!r.found)
        return;
    for (const PartyMessage& m : r.errors)
        MsgBox(m.text, vbInformation, msg::DefaultTitle());
    for (int i = 0; i < 4; ++i)
        if (r.modeVisible[i] >= 0)
            Opt_Mode[i]->setVisible(r.modeVisible[i] == 1);
    if (r.selectMode >= 0)
        Opt_Mode[r.selectMode]->setChecked(true);
    if (r.areaFound) {
        const int ix = Cmb_Salesman->findData(r.salesmanId);
        Cmb_Salesman->setCurrentIndex(ix);
        if (m_settings->visitDate)
            Dtp_VisitDate->setDate(r.visitDate);
    }
    auto* fra1 = findChild<QWidget*>(QStringLiteral("Fra_1"));
    fra1->setAutoFillBackground(r.tinColoured);
    if (r.tinColoured) {
        QPalette pal = fra1->palette();
        pal.setColor(QPalette::Window, QColor(255, 224, 192));
        fra1->setPalette(pal);
    } else {
        fra1->setPalette(QPalette());
    }
    ShowHeaderParty();
}

void Stk_Tran::PickParty()
{
    DocHeader& h = m_doc->header;
    SelectAcnt_SSF list(this);
    gSelectedId = h.partyId;
    gSelectedName.clear();
    list.AccountOnly = false;
    list.FormHide = true;
    PartyModeFilter(h.mode, list.Filterstring, list.FilterParams);
    if (!list.FillGrid(PartyAccountQuery(*m_settings)))
        return;
    const lists::PickResult pick = list.Pick();
    const int id = pick.chosen ? pick.id : h.partyId; // Cancel loads the current party again
    try {
        for (const PartyMessage& m : PartyPickMessages(m_conn, *m_settings, id))
            MsgBox(m.text, vbInformation, m.title.isEmpty() ? msg::DefaultTitle() : m.title);
    } catch (const db::DbError& e) {
        MsgBox(e.Message(), vbInformation, msg::DefaultTitle());
    }
    if (id > 0) {
        h.partyLoading = true;
        LoadParty(id);
        if (h.mode == 0)
            ShowPartyBalance(6);
        h.partyLoading = false;
        SST_Others->setCurrentIndex(0);
        m_doc->flags.DocChanged = true;
    }
}

void Stk_Tran::OptModeClicked(int mode)
{
    const DocSettings& s = *m_settings;
    const bool typedName = (Is(s.vouchType, "Orders") && s.actNameInOrders == 1);
    const ModeSwitch m = OnModeChanged(*m_doc, mode, typedName, s.optFld1 == 1);
    for (QWidget* w : std::initializer_list<QWidget*>{Txt_Addr, Txt_Town, Txt_Cst, Txt_SST, TXt_Tin, Txt_phone, Txt_Cell,
                                                      txtPANNO, txtGSTIn, cmbgsttype, TXT_STATE})
        w->setEnabled(m.partyFieldsEnabled);
    Txt_Name->setReadOnly(!m.partyFieldsEnabled);
    const bool notIndent = !Is(s.vouchType, "Indents");
    cmdLedger->setVisible(m.ledgerButtons && notIndent);
    cmdOutstanding->setVisible(m.ledgerButtons && notIndent);
    Txt_phone->setReadOnly(m.phoneLocked);
    Txt_Cell->setReadOnly(m.phoneLocked);
    DTP_Duedate->setVisible(m.dueDateVisible);
    Lbl_DueDate->setVisible(m.dueDateVisible);
    Cmd_Acnt->setFocusPolicy(m.partyButtonTabStop ? Qt::StrongFocus : Qt::ClickFocus);
    ShowHeaderParty();
    if (m.openPicker)
        PickParty();
    else if (m.showCashBalance)
        ShowPartyBalance(6);
    else
        ShowPartyBalance(m_doc->header.partyId);
}

void Stk_Tran::PartyBoxEdited()
{
    DocHeader& h = m_doc->header;
    h.party.name = Txt_Name->text();
    h.party.address = Txt_Addr->text();
    h.party.town = Txt_Town->text();
    h.party.cst = Txt_Cst->text();
    h.party.sst = Txt_SST->text();
    if (ClearPartyAccount(*m_doc)) {
        Txt_Name->setProperty("Tag", QStringLiteral("0"));
        lbl_AccCode->clear();
        lblCrLimit->clear();
    }
    m_doc->flags.DocChanged = true;
}

void Stk_Tran::Check_Duplicate_SupBillno()
{
    m_doc->header.supBillNo = Txt_BillNo->text();
    try {
        const auto msgs = CheckSupBillNo(m_conn, *m_settings, {gCheckDupSupBillNo == 1, gCheckDupSupBillNoPerSupplier == 1},
                                         Txt_BillNo->text(), m_doc->header.partyId, m_documentId);
        for (const PartyMessage& m : msgs)
            MsgBox(m.text, vbInformation, m.title);
        if (!msgs.empty())
            dtpSupDate->setFocus();
    } catch (const db::DbError& e) {
        MsgBox(e.Message(), vbInformation, QStringLiteral("Check_Duplicate_SupBillno"));
    }
}

void Stk_Tran::ClearForNewDoc()
{
    const int rows = std::max(m_doc->lines.LineCount(), 1);
    documents::ClearForNewDoc(*m_doc, rows);
    m_documentId = 0;
    m_doc->header.partyLoading = true;
    for (QLineEdit* e : findChildren<QLineEdit*>())
        if (e != Txt_Series && e != Txt_Number && !e->inherits("QAbstractSpinBox") &&
            qobject_cast<QDateEdit*>(e->parentWidget()) == nullptr)
            e->clear();
    Txt_Extn->setProperty("Tag", QString());
    m_doc->header.partyLoading = false;
    Txt_Name->setProperty("Tag", QStringLiteral("0"));
    cmbgsttype->setCurrentIndex(2);
    ShowHeaderParty();
    ShowSideRecords();
    GetNextDocNo(Txt_Series->text(), m_sMode.toInt() != 0);
    if (Cmd_Acnt->isEnabled() && Cmd_Acnt->isVisible())
        Cmd_Acnt->setFocus();
}
