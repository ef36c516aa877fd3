// The account ledger: the query over the chosen accounts, read once, and
// the hand-over to the ledger window with this run's layout choices.
#include "reports/accounts/AccountLedger.h"
#include "reports/accounts/Cls_AccReports.h"
#include "reports/accounts/DesignedReports.h"
#include "reportengine/ClsLedger.h"
#include "platform/msg/MsgBox.h"
#include "shared/general/WindowRegistry.h"

#include <QStringList>

using accounts::AccountLedgerOptions;
using accounts::AccountLedgerRun;

namespace {

// The record the window keeps; the option screen reads it back on Change
// Selection, Refresh runs the ledger again from it.
ClsRptParamsPtr ParamsOf(const AccountLedgerOptions& o)
{
    auto p = std::make_shared<ClsRptParams>();
    p->Rptid = accounts::kAccountLedgerId;
    p->M_IcIds = accounts::IdText(o.actIds);
    p->m_branchId = o.branchId;
    p->m_FromDate = o.fromDate;
    p->m_ToDate = o.toDate;
    p->M_Smode = o.sMode;
    p->M_SmId = o.mode;
    p->m_GroupOrCompany = o.withRunningbal != 0;
    p->M_DocDatebase = o.debitFirst == -1;
    p->Rate1 = o.movedAccsOnly == -1 ? 1 : 0;
    p->Rate2 = o.printPageIndex == -1 ? 1 : 0;
    p->Rate3 = o.continuesPages == -1 ? 1 : 0;
    p->M_RptOrder = o.acNameOrder == -1;
    p->Amount = o.startingPage;
    p->M_WithTown = o.printTown == -1;
    p->M_rptTType = o.grpType;
    p->m_withStd = o.mobileNoWithActname != 0;
    return p;
}

} // namespace

namespace accounts {

QString IdText(const QList<int>& ids)
{
    QStringList out;
    for (int id : ids)
        out << QString::number(id);
    return out.join(QLatin1Char(','));
}

QList<int> IdsFromText(const QString& text)
{
    QList<int> out;
    for (const QString& part : text.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool ok = false;
        const int id = part.trimmed().toInt(&ok);
        if (ok)
            out << id;
    }
    return out;
}

AccountLedgerOptions LedgerOptionsFrom(const ClsRptParams& p)
{
    AccountLedgerOptions o;
    o.actIds = IdsFromText(p.M_IcIds);
    o.branchId = p.m_branchId;
    o.fromDate = p.m_FromDate;
    o.toDate = p.m_ToDate;
    o.sMode = p.M_Smode;
    o.mode = p.M_SmId;
    o.withRunningbal = p.m_GroupOrCompany ? -1 : 0;
    o.debitFirst = p.M_DocDatebase ? -1 : 0;
    o.movedAccsOnly = p.Rate1 == 1 ? -1 : 0;
    o.printPageIndex = p.Rate2 == 1 ? -1 : 0;
    o.continuesPages = p.Rate3 == 1 ? -1 : 0;
    o.acNameOrder = p.M_RptOrder ? -1 : 0;
    o.startingPage = int(p.Amount);
    o.printTown = p.M_WithTown ? -1 : 0;
    o.grpType = p.M_rptTType;
    o.mobileNoWithActname = p.m_withStd ? 1 : 0;
    return o;
}

void RegisterLedgerRoutines(std::function<ReportContext()> ctx,
                            std::function<std::shared_ptr<db::Connection>()> layouts)
{
    registry::RegisterReportRoutine(kAccountLedgerId, [ctx, layouts](const registry::Vars& vars) {
        const ClsRptParamsPtr p = vars.value(QStringLiteral("Objparams")).value<ClsRptParamsPtr>();
        if (!p)
            return;
        AccountLedgerOptions o = LedgerOptionsFrom(*p);
        o.optscreen = vars.value(QStringLiteral("optscreen"), 0).toInt();
        if (layouts)
            o.layouts = layouts();
        const ReportContext c = ctx();
        o.designedLayout = c.designedLedger;
        Cls_AccReports(c).ShowAccountLedger(o);
    });
}

} // namespace accounts

AccountLedgerRun Cls_AccReports::GetAccountLedger(const AccountLedgerOptions& o)
{
    AccountLedgerRun run;
    try {
        acntsql::LedgerQuery q;
        q.book = o.mode == 0 ? acntsql::Book::DayBook : acntsql::Book::TcBook;
        q.ids = o.actIds;
        q.from = o.fromDate;
        q.to = o.toDate;
        q.filter = acntsql::PostingFilter{m_ctx.viewModesOn ? o.sMode : QString(), o.branchId};
        q.groups = o.grpType != 0;
        q.withTown = o.printTown == -1;
        q.withMobile = o.mobileNoWithActname != 0;
        q.byName = o.acNameOrder == -1;
        q.movedOnly = o.movedAccsOnly == -1;
        const acntsql::Statement st = m_sql.GetLDG002(q);

        auto d = std::make_shared<ClsDataBase>();
        // The company connection lives as long as the session's windows.
        d->Cnn = std::shared_ptr<db::Connection>(m_ctx.conn, [](db::Connection*) {});
        d->LayoutCnn = o.layouts ? o.layouts : m_ctx.layouts;
        d->QryStr = {st.text, st.values};
        // The rows are read once here; the window takes them as they are.
        d->RstData = reports::DataSet::FromRecordset(m_ctx.conn->OpenRecordset(st.text, st.values));
        d->QryExeMethod = 0;
        d->RptCaption = QStringLiteral("Ledger From %1 TO %2").arg(accounts::DateText(o.fromDate),
                                                                 accounts::DateText(o.toDate));
        d->ExcludeIDs = o.withRunningbal == 0 ? QStringLiteral("|999|") : QString();
        // This run's layout choices; the shared layout rows stay as they are.
        d->Overrides.left.insert(QStringLiteral("997"), o.debitFirst == -1 ? 5 : 6);
        d->Overrides.left.insert(QStringLiteral("998"), o.debitFirst == -1 ? 6 : 5);
        d->Overrides.width.insert(QStringLiteral("602"), 0);
        d->Overrides.pageBreak = o.continuesPages == -1 ? 0 : 1;
        d->Overrides.pageIndex = o.printPageIndex == -1 ? 1 : 0;
        QStringList caps, vals;
        accounts::BranchHeading(*m_ctx.conn, o.branchId, caps, vals);
        d->HeadOpt = caps.join(QLatin1Char('|'));
        d->HeadOptVal = vals.join(QLatin1Char('|'));
        d->DesignedActLdg = o.designedLayout;
        d->mBranchId = o.branchId;
        d->mAct_Ids = accounts::IdText(o.actIds);
        d->m_FromDate = o.fromDate;
        d->m_ToDate = o.toDate;

        run.reportId = accounts::kAccountLedgerId;
        run.rowCount = d->RstData->RowCount();
        run.result = run.rowCount > 0;
        run.data = std::move(d);
        run.params = ParamsOf(o);
    } catch (const std::exception& e) {
        MsgBox(QString::fromUtf8(e.what()), vbOKOnly);
        run = {};
    }
    return run;
}

bool Cls_AccReports::ShowAccountLedger(const AccountLedgerOptions& o)
{
    const AccountLedgerRun run = GetAccountLedger(o);
    // The preview of a company that prints the designed ledger: its rows as
    // read, with this run's paging.
    if (o.optscreen == 1 && o.designedLayout && run.data && registry::HasService(accounts::kActLdgDesigned)) {
        const ClsDataBase& d = *run.data;
        return registry::Call(accounts::kActLdgDesigned,
                              {{QStringLiteral("Query"), d.QryStr.sql},
                               {QStringLiteral("Values"), d.QryStr.values},
                               {QStringLiteral("Rows"), QVariant::fromValue(DataSetPtr(
                                                            std::make_shared<const reports::DataSet>(
                                                                d.RstData.value_or(reports::DataSet()))))},
                               {QStringLiteral("Title"), d.RptCaption},
                               {QStringLiteral("StartPageNO"), o.startingPage},
                               {QStringLiteral("PageBreak"), d.Overrides.pageBreak.value_or(1)},
                               {QStringLiteral("HeadOptVal"), d.HeadOptVal}})
            .toBool();
    }
    return accounts::ShowHandOver(run, o.optscreen, o.startingPage);
}

bool accounts::ShowHandOver(const HandOverRun& run, int optscreen, int startingPage)
{
    if (!run.data)
        return false;
    try {
        const ClsDataBase::Result r =
            run.data->GetScreen(run.reportId, optscreen, run.rowCount, startingPage, run.params);
        return run.result && r.ledger != nullptr;
    } catch (const std::exception& e) {
        MsgBox(QString::fromUtf8(e.what()), vbOKOnly);
        return false;
    }
}
