#include "vouchers/ui/BillWindows.h"
#include "platform/msg/MsgBox.h"
#include "session/login/UserTasks.h"
#include "session/login/mdl012.h"
#include "shared/general/SessionState.h"
#include "shared/general/WindowRegistry.h"
#include "shared/general/mdlGeneral.h"
#include "shared/general/ui/FormStyle.h"
#include "shared/lists/ui/SelectAcnt_SSF.h"
#include "vouchers/ClsAccBalances.h"
#include "vouchers/ui/frm_BillToBill.h"
#include <QApplication>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {
constexpr int kAdjustTask = 410;
const QString kTitle = QStringLiteral("VJ Vendora+ ");

QTableWidget* OutstandingGrid(QWidget* parent)
{
    auto* g = new QTableWidget(0, 5, parent);
    g->setHorizontalHeaderLabels({QStringLiteral("SrNo"), QStringLiteral("DocId"), QStringLiteral("Doc. Date"),
                                  QStringLiteral("Document No."), QStringLiteral("UnAdjusted")});
    g->setColumnHidden(0, true);
    g->setColumnHidden(1, true);
    g->verticalHeader()->hide();
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    return g;
}
} // namespace

// ------------------------------------------------------------ frmAdjBills

frmAdjBills::frmAdjBills(db::Connection& conn, QWidget* parent) : QDialog(parent), m_conn(conn)
{
    setWindowTitle(QStringLiteral("Adjustment of Unadjusted Debits - Credits"));
    Cmd_Acnt = new QPushButton(QStringLiteral("&A"), this);
    lblAccName = new QLabel(this);
    lblAccName->setFrameShape(QFrame::StyledPanel);
    lblAccName->setMinimumWidth(250);
    CmdAll = new QPushButton(QStringLiteral("&All"), this);
    cmdRefresh = new QPushButton(QStringLiteral("&Refresh"), this);
    cmdClose = new QPushButton(QStringLiteral("&Close"), this);
    grdOutStandDebit = OutstandingGrid(this);
    grdOutStandCredit = OutstandingGrid(this);

    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("Account Name"), this));
    top->addWidget(lblAccName, 1);
    top->addWidget(Cmd_Acnt);
    auto* grids = new QHBoxLayout;
    auto box = [&](const QString& caption, QTableWidget* g) {
        auto* gb = new QGroupBox(caption, this);
        auto* l = new QVBoxLayout(gb);
        l->addWidget(g);
        grids->addWidget(gb);
    };
    box(QStringLiteral(" UnAdjusted Debits"), grdOutStandDebit);
    box(QStringLiteral(" UnAdjusted Credits"), grdOutStandCredit);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(new QLabel(QStringLiteral("Clear A/c Bill to Bill Adjustments"), this));
    bottom->addWidget(CmdAll);
    bottom->addStretch();
    bottom->addWidget(cmdRefresh);
    bottom->addWidget(cmdClose);
    auto* all = new QVBoxLayout(this);
    all->addLayout(top);
    all->addLayout(grids);
    all->addLayout(bottom);
    resize(760, 420);
    mdlGeneral::SetFormStyle(this);
    // "All" is offered only with the right; it is checked again where it runs.
    CmdAll->setEnabled(UserTasks::HasRight(kAdjustTask, UserTasks::Allow));

    connect(Cmd_Acnt, &QPushButton::clicked, this, &frmAdjBills::Cmd_Acnt_Click);
    connect(CmdAll, &QPushButton::clicked, this, &frmAdjBills::CmdAll_Click);
    connect(cmdRefresh, &QPushButton::clicked, this, &frmAdjBills::FillOutStandGrids);
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::reject);
    connect(grdOutStandDebit, &QTableWidget::cellDoubleClicked, this, [this] { AdjustRow(false); });
    connect(grdOutStandCredit, &QTableWidget::cellDoubleClicked, this, [this] { AdjustRow(true); });
}

void frmAdjBills::SetAccount(int id, const QString& name)
{
    actId = id > 0 ? id : 0;
    lblAccName->setText(actId ? name : QString());
    if (actId)
        FillOutStandGrids();
}

void frmAdjBills::Fill(QTableWidget* g, const std::vector<vouchers::OpenRow>& rows)
{
    g->setRowCount(int(rows.size()));
    for (int i = 0; i < int(rows.size()); ++i) {
        const vouchers::OpenRow& o = rows[size_t(i)];
        const QStringList cells{QString::number(o.srNo), QString::number(o.docId),
                                o.date.toString(QStringLiteral("dd/MMM/yyyy")), o.docNo,
                                mdlGeneral::FormatAmount(o.open, 2)};
        for (int c = 0; c < 5; ++c) {
            auto* it = new QTableWidgetItem(cells[c]);
            if (c == 4)
                it->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            g->setItem(i, c, it);
        }
    }
    if (!rows.empty())
        g->selectRow(0);
}

void frmAdjBills::FillOutStandGrids()
{
    const vouchers::UnadjustedRows u = vouchers::LoadUnadjusted(m_conn, actId, sMode);
    Fill(grdOutStandDebit, u.debits);
    Fill(grdOutStandCredit, u.credits);
    const bool credits = u.CreditsActive();
    grdOutStandCredit->setEnabled(credits);
    grdOutStandDebit->setEnabled(!credits);
    const QString active = QStringLiteral("QTableWidget { background: rgb(224,224,224); }");
    grdOutStandCredit->setStyleSheet(credits ? active : QString());
    grdOutStandDebit->setStyleSheet(credits ? QString() : active);
}

bool frmAdjBills::event(QEvent* e)
{
    if (e->type() == QEvent::WindowActivate)
        mdl012::ShowModeCaption(sMode, 3);
    return QDialog::event(e);
}

void frmAdjBills::keyPressEvent(QKeyEvent* e)
{
    int key = mdl012::KeyCodeOf(e->key());
    int shift = mdl012::ShiftCodeOf(int(e->modifiers()));
    const QString mode = mdl012::CheckModeHotKey(key, shift, sMode, false, 1, true);
    if (mode != sMode) {
        sMode = mode;
        if (actId)
            FillOutStandGrids();
        return;
    }
    QDialog::keyPressEvent(e);
}

void frmAdjBills::Cmd_Acnt_Click()
{
    const int id = vouchersui::GetAccountsRs(m_conn, true, this);
    if (id > 0)
        SetAccount(id, gSelectedName);
    else
        SetAccount(0, {});
}

void frmAdjBills::AdjustRow(bool credit)
{
    QTableWidget* g = credit ? grdOutStandCredit : grdOutStandDebit;
    QTableWidget* other = credit ? grdOutStandDebit : grdOutStandCredit;
    if (g->rowCount() == 0)
        return;
    if (other->rowCount() == 0) {
        MsgBox(credit ? QStringLiteral("No Debits to be adjusted") : QStringLiteral("No Credits to be adjusted"),
               vbInformation, kTitle);
        return;
    }
    const int row = std::max(0, g->currentRow());
    const qint64 sr = g->item(row, 0)->text().toLongLong();
    if (vouchers::ClsAccBalances::GetBilltoBillAdj(m_conn, sr, 0, credit ? 1 : 0, {}))
        FillOutStandGrids();
}

void frmAdjBills::CmdAll_Click()
{
    if (!UserTasks::HasRight(kAdjustTask, UserTasks::Allow)) {
        MsgBox(QStringLiteral("You have no right to clear bill to bill adjustments."), vbInformation, kTitle);
        return;
    }
    const QString q = QStringLiteral("Are you Sure. Do You want to clear All Bill to Bill  for this party adjustments");
    for (int i = 0; i < 2; ++i)
        if (MsgBox(q, vbYesNo | vbDefaultButton2 | vbInformation, kTitle) != vbYes)
            return;
    try {
        vouchers::ClearAccountAdjustments(m_conn, actId, sMode);
    } catch (const db::DbError& e) {
        MsgBox(e.Description(), vbCritical);
    }
    if (actId)
        FillOutStandGrids();
}

// ------------------------------------------------------------- frmBankDet

frmBankDet::frmBankDet(db::Connection& conn, const vouchers::ClsChqDet& in, const QDate& loginDate, QWidget* parent)
    : QDialog(parent), m_conn(conn)
{
    setWindowTitle(QStringLiteral("Cheque / DD Details"));
    form.Load(conn, in, loginDate);
    m_result = form.obj;
    auto date = [&] {
        auto* d = new QDateEdit(this);
        d->setDisplayFormat(QStringLiteral("dd/MMM/yyyy"));
        d->setCalendarPopup(true);
        d->setMinimumDate(QDate(1900, 1, 1));
        d->setSpecialValueText(QStringLiteral(" "));  // the minimum stands for no date
        return d;
    };
    lblBillNo = new QLabel(this);
    lblBillDate = new QLabel(this);
    lblParty = new QLabel(this);
    auto* fraType = new QGroupBox(QStringLiteral("Type"), this);
    OPt_Chq = new QRadioButton(QStringLiteral("Cheque"), fraType);
    OPt_DD = new QRadioButton(QStringLiteral("DD"), fraType);
    auto* tl = new QHBoxLayout(fraType);
    tl->addWidget(OPt_Chq);
    tl->addWidget(OPt_DD);
    TxtChqNo = new QLineEdit(this);
    DtpChqDate = date();
    fra_Deposit = new QGroupBox(this);
    TxtBank = new QLineEdit(fra_Deposit);
    TxtPlace = new QLineEdit(fra_Deposit);
    DtpDepositDate = date();
    auto* dl = new QGridLayout(fra_Deposit);
    dl->addWidget(new QLabel(QStringLiteral("Bank Name"), fra_Deposit), 0, 0);
    dl->addWidget(TxtBank, 0, 1);
    dl->addWidget(new QLabel(QStringLiteral("Place"), fra_Deposit), 1, 0);
    dl->addWidget(TxtPlace, 1, 1);
    dl->addWidget(new QLabel(QStringLiteral("Deposit Date"), fra_Deposit), 2, 0);
    dl->addWidget(DtpDepositDate, 2, 1);
    fra_Status = new QGroupBox(QStringLiteral("Status"), this);
    auto* sl = new QHBoxLayout(fra_Status);
    const char* caps[] = {"On Hand", "Deposited", "Honored", "Returns", "Stop Payment"};
    for (int i = 0; i < 5; ++i) {
        Opt_Status[i] = new QRadioButton(QString::fromLatin1(caps[i]), fra_Status);
        sl->addWidget(Opt_Status[i]);
        connect(Opt_Status[i], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on && !m_showing) {
                Take();
                form.ChooseStatus(i);
                Show();
            }
        });
    }
    DtpHonDate = date();
    // The cheque date lies within the year's start and 180 days past the
    // working date; a stored date outside stays as it is (the day before the
    // range stands for no date).
    if (gFyStart.isValid() && loginDate.isValid()) {
        QDate lo = gFyStart, hi = loginDate.addDays(180);
        if (form.chqDate.isValid())
            lo = std::min(lo, form.chqDate), hi = std::max(hi, form.chqDate);
        DtpChqDate->setDateRange(lo.addDays(-1), hi);
    }
    cmdok = new QPushButton(QStringLiteral("&OK"), this);
    cmdcancel = new QPushButton(QStringLiteral("&Cancel"), this);

    auto* g = new QGridLayout(this);
    int r = 0;
    g->addWidget(new QLabel(QStringLiteral("Bill No."), this), r, 0);
    g->addWidget(lblBillNo, r, 1);
    g->addWidget(new QLabel(QStringLiteral("Date"), this), r, 2);
    g->addWidget(lblBillDate, r++, 3);
    g->addWidget(new QLabel(QStringLiteral("Party"), this), r, 0);
    g->addWidget(lblParty, r++, 1, 1, 3);
    g->addWidget(fraType, r++, 0, 1, 4);
    g->addWidget(new QLabel(QStringLiteral("DD/Chq.No."), this), r, 0);
    g->addWidget(TxtChqNo, r, 1);
    g->addWidget(new QLabel(QStringLiteral("DD/ Chq .Date"), this), r, 2);
    g->addWidget(DtpChqDate, r++, 3);
    g->addWidget(fra_Deposit, r++, 0, 1, 4);
    g->addWidget(fra_Status, r++, 0, 1, 4);
    g->addWidget(new QLabel(QStringLiteral("Honour / Return Date"), this), r, 0);
    g->addWidget(DtpHonDate, r++, 1);
    auto* b = new QHBoxLayout;
    b->addStretch();
    b->addWidget(cmdok);
    b->addWidget(cmdcancel);
    g->addLayout(b, r, 0, 1, 4);
    mdlGeneral::SetFormStyle(this);
    // The deposit frame belongs to receipts; payments are never on hand,
    // receipts never stopped.
    fra_Deposit->setVisible(form.obj.Rec_Pay);
    Opt_Status[vouchers::ChequeForm::OnHand]->setVisible(form.Offered(vouchers::ChequeForm::OnHand));
    Opt_Status[vouchers::ChequeForm::StopPayment]->setVisible(form.Offered(vouchers::ChequeForm::StopPayment));

    connect(OPt_DD, &QRadioButton::toggled, this, [this](bool on) {
        if (!m_showing) {
            Take();
            form.ChooseKind(on);
            Show();
        }
    });
    connect(DtpDepositDate, &QDateEdit::dateChanged, this, [this](const QDate& d) {
        if (!m_showing) {
            Take();
            form.SetDepositDate(d > DtpDepositDate->minimumDate() ? d : QDate());
            Show();
        }
    });
    connect(cmdok, &QPushButton::clicked, this, &frmBankDet::cmdok_Click);
    connect(cmdcancel, &QPushButton::clicked, this, &QDialog::reject);
    Show();
}

void frmBankDet::Show()
{
    m_showing = true;
    auto put = [](QDateEdit* e, const QDate& d) { e->setDate(d.isValid() ? d : e->minimumDate()); };
    lblBillNo->setText(form.obj.billno);
    lblBillDate->setText(form.obj.BillDate);
    lblParty->setText(form.obj.partyName);
    (form.dd ? OPt_DD : OPt_Chq)->setChecked(true);
    TxtChqNo->setText(form.chqno);
    TxtBank->setText(form.bankName);
    TxtPlace->setText(form.bankPlace);
    put(DtpChqDate, form.chqDate);
    put(DtpDepositDate, form.depositDate);
    put(DtpHonDate, form.honDate);
    for (int i = 0; i < 5; ++i) {
        Opt_Status[i]->setAutoExclusive(false);
        Opt_Status[i]->setChecked(i == form.status);
        Opt_Status[i]->setAutoExclusive(true);
    }
    fra_Status->setEnabled(form.statusEnabled);
    DtpHonDate->setEnabled(form.honourEnabled);
    DtpDepositDate->setEnabled(form.depositEnabled);
    m_showing = false;
}

void frmBankDet::Take()
{
    auto get = [](QDateEdit* e) { return e->date() > e->minimumDate() ? e->date() : QDate(); };
    form.chqno = TxtChqNo->text();
    form.bankName = TxtBank->text();
    form.bankPlace = TxtPlace->text();
    form.chqDate = get(DtpChqDate);
    form.depositDate = get(DtpDepositDate);
    form.honDate = get(DtpHonDate);
}

void frmBankDet::cmdok_Click()
{
    Take();
    if (form.honourRequired && !form.honDate.isValid()) {
        MsgBox(QStringLiteral("Enter the honour or return date."), vbInformation);
        DtpHonDate->setFocus();
        return;
    }
    try {
        m_result = form.Ok(m_conn);
    } catch (const db::DbError& e) {
        MsgBox(e.Description(), vbCritical);
        return;
    }
    accept();
}

// ----------------------------------------------------------- frmapmvalues

frmapmvalues::frmapmvalues(db::Connection& conn, int accNo, const QString& accName, double amount,
                           const QString& values, QWidget* parent)
    : QDialog(parent), m_amount(amount), m_values(values)
{
    setWindowTitle(QStringLiteral("Analysis Parameter Values"));
    m_params = vouchers::ListAnalysisParameters(conn, accNo);
    lblacname = new QLabel(accName, this);
    Lbl_Amount = new QLabel(mdlGeneral::FormatAmount(amount, 2), this);
    lblsubtotal = new QLabel(this);
    LblDiff = new QLabel(this);
    grdvalues = new QTableWidget(int(m_params.size()), 2, this);
    grdvalues->setHorizontalHeaderLabels({QStringLiteral("Sub Parameter"), QStringLiteral("Value")});
    grdvalues->verticalHeader()->hide();
    grdvalues->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    const QList<vouchers::AnalysisPair> held = vouchers::ParseAnalysisValues(values);
    for (int i = 0; i < m_params.size(); ++i) {
        auto* name = new QTableWidgetItem(m_params[i].name);
        name->setFlags(name->flags() & ~Qt::ItemIsEditable);
        grdvalues->setItem(i, 0, name);
        QString v;
        for (const vouchers::AnalysisPair& p : held)
            if (p.apmId == m_params[i].apmId) {
                v = p.value;
                break;
            }
        auto* val = new QTableWidgetItem(v);
        val->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grdvalues->setItem(i, 1, val);
    }
    Command1 = new QPushButton(QStringLiteral("O&K"), this);
    Command2 = new QPushButton(QStringLiteral("&Cancel"), this);
    auto* g = new QGridLayout(this);
    g->addWidget(lblacname, 0, 0, 1, 2);
    g->addWidget(new QLabel(QStringLiteral("Parameter Amount"), this), 1, 0);
    g->addWidget(Lbl_Amount, 1, 1);
    g->addWidget(grdvalues, 2, 0, 1, 2);
    g->addWidget(new QLabel(QStringLiteral("Total:"), this), 3, 0);
    g->addWidget(lblsubtotal, 3, 1);
    g->addWidget(new QLabel(QStringLiteral("Differnece : "), this), 4, 0);
    g->addWidget(LblDiff, 4, 1);
    auto* b = new QHBoxLayout;
    b->addStretch();
    b->addWidget(Command1);
    b->addWidget(Command2);
    g->addLayout(b, 5, 0, 1, 2);
    mdlGeneral::SetFormStyle(this);
    Totals();
    connect(grdvalues, &QTableWidget::itemChanged, this, [this] { Totals(); });
    connect(Command1, &QPushButton::clicked, this, &frmapmvalues::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &QDialog::reject);
}

QList<vouchers::AnalysisPair> frmapmvalues::Pairs() const
{
    QList<vouchers::AnalysisPair> out;
    for (int i = 0; i < m_params.size(); ++i)
        out.append({m_params[i].apmId, grdvalues->item(i, 1) ? grdvalues->item(i, 1)->text() : QString()});
    return out;
}

void frmapmvalues::Totals()
{
    if (!lblsubtotal)
        return;
    const double sum = vouchers::SumAnalysisValues(Pairs());
    lblsubtotal->setText(mdlGeneral::FormatAmount(sum, 2));
    LblDiff->setText(mdlGeneral::FormatAmount(m_amount - sum, 2));
}

void frmapmvalues::Command1_Click()
{
    const QList<vouchers::AnalysisPair> pairs = Pairs();
    const QString problem = vouchers::CheckAnalysisSplit(pairs, m_amount);
    if (!problem.isEmpty()) {
        MsgBox(problem, vbExclamation);
        grdvalues->setFocus();
        return;
    }
    m_values = vouchers::BuildAnalysisValues(pairs);
    accept();
}

// -------------------------------------------------------------- registry

namespace vouchersui {

int GetAccountsRs(db::Connection& conn, bool billWiseOnly, QWidget* parent)
{
    gSelectedId = 0;
    gSelectedCode.clear();
    gSelectedName.clear();
    SelectAcnt_SSF picker(parent);
    picker.FillGrid(vouchers::PartyAccountsQuery(billWiseOnly));
    const lists::PickResult r = picker.Pick();
    if (!r.chosen || r.id <= 0) {
        gSelectedId = 0;
        gSelectedName.clear();
        return 0;
    }
    gSelectedId = r.id;
    gSelectedCode = r.code;
    gSelectedName = r.name;
    return r.id;
}

void RegisterWindows()
{
    registry::RegisterOpener(QStringLiteral("frm_BillToBill"), [](const registry::Vars& v) {
        if (!gCompanyConn)
            return;
        frm_BillToBill f(*gCompanyConn, QApplication::activeWindow());
        f.Load(v.value(QStringLiteral("Sr_no")).toLongLong(), v.value(QStringLiteral("old_srno")).toLongLong(),
               v.value(QStringLiteral("DeleteData")).toInt(), v.value(QStringLiteral("sMode")).toString());
        f.exec();
    });
    registry::RegisterService(QStringLiteral("GetBilltoBillAdj"), [](const QVariantMap& a) {
        if (!gCompanyConn)
            return QVariant(false);
        // A caller's ready condition is held to the view-mode conditions we build.
        QString mode = a.value(QStringLiteral("sMode")).toString();
        if (mode.isEmpty())
            mode = vouchers::ModeOfDayBookFilter(a.value(QStringLiteral("Szcond")).toString());
        return QVariant(vouchers::ClsAccBalances::GetBilltoBillAdj(
            *gCompanyConn, a.value(QStringLiteral("Sr_no")).toLongLong(),
            a.value(QStringLiteral("old_srno")).toLongLong(), a.value(QStringLiteral("DeleteData")).toInt(), mode));
    });
    registry::RegisterOpener(QStringLiteral("frmAdjBills"), [](const registry::Vars&) {
        if (!gCompanyConn)
            return;
        frmAdjBills f(*gCompanyConn, QApplication::activeWindow());
        f.exec();
    });
    registry::RegisterService(QStringLiteral("GetAccountsRs"), [](const QVariantMap& a) {
        if (!gCompanyConn)
            return QVariant(0);
        return QVariant(GetAccountsRs(*gCompanyConn, a.value(QStringLiteral("BToBAccounts"), true).toBool(),
                                      QApplication::activeWindow()));
    });
    // Cheque details: the object's fields in, the edited ones back.
    registry::RegisterService(QStringLiteral("frmBankDet"), [](const QVariantMap& a) {
        if (!gCompanyConn)
            return QVariant();
        vouchers::ClsChqDet in;
        in.Srno = a.value(QStringLiteral("Srno")).toLongLong();
        in.SaveData = a.value(QStringLiteral("SaveData")).toBool();
        in.btype = a.value(QStringLiteral("btype")).toString();
        in.ChqDate = a.value(QStringLiteral("ChqDate")).toDate();
        in.DepositDate = a.value(QStringLiteral("DepositDate")).toDate();
        in.HonDate = a.value(QStringLiteral("HonDate")).toDate();
        in.chqno = a.value(QStringLiteral("chqno")).toString();
        in.BankName = a.value(QStringLiteral("BankName")).toString();
        in.BankPlace = a.value(QStringLiteral("BankPlace")).toString();
        in.ChqStatus = a.value(QStringLiteral("ChqStatus")).toString();
        in.Rec_Pay = a.value(QStringLiteral("Rec_Pay")).toBool();
        in.billno = a.value(QStringLiteral("billno")).toString();
        in.BillDate = a.value(QStringLiteral("BillDate")).toString();
        in.Mode = a.value(QStringLiteral("Mode")).toInt();
        in.FrmType = a.value(QStringLiteral("FrmType")).toInt();
        frmBankDet f(*gCompanyConn, in, gLoginDate, QApplication::activeWindow());
        if (f.exec() != QDialog::Accepted)
            return QVariant();
        const vouchers::ClsChqDet o = f.Result();
        return QVariant(QVariantMap{{QStringLiteral("btype"), o.btype},
                                    {QStringLiteral("ChqDate"), o.ChqDate},
                                    {QStringLiteral("DepositDate"), o.DepositDate},
                                    {QStringLiteral("HonDate"), o.HonDate},
                                    {QStringLiteral("chqno"), o.chqno},
                                    {QStringLiteral("BankName"), o.BankName},
                                    {QStringLiteral("BankPlace"), o.BankPlace},
                                    {QStringLiteral("ChqStatus"), o.ChqStatus}});
    });
    // Analysis values: AccNo, AccName, Amount and Values in; the new text
    // back, or the one given when cancelled.
    registry::RegisterService(QStringLiteral("frmapmvalues"), [](const QVariantMap& a) {
        const QString given = a.value(QStringLiteral("Values")).toString();
        if (!gCompanyConn)
            return QVariant(given);
        frmapmvalues f(*gCompanyConn, a.value(QStringLiteral("AccNo")).toInt(),
                       a.value(QStringLiteral("AccName")).toString(), a.value(QStringLiteral("Amount")).toDouble(),
                       given, QApplication::activeWindow());
        return QVariant(f.exec() == QDialog::Accepted ? f.Values() : given);
    });
}

} // namespace vouchersui
