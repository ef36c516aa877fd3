// The final accounts entry points: trial balance (and the opening trial
// balance), balance sheet, profit and loss account and trading account.
#include "reports/accounts/Cls_AccReports.h"
#include "platform/msg/MsgBox.h"

#include <algorithm>

using namespace accounts;

ReportResult Cls_AccReports::Produce(BalanceOptions fill, const std::function<bool(const BalanceRow&)>& counts,
                                     bool showWhenEmpty, int hideDtr, int hideCtr)
{
    ReportResult out;
    try {
        std::vector<BalanceRow> rows = BuildAccountsBalances(fill);
        for (int g : {hideDtr, hideCtr})
            if (g > 0)
                MarkSubGroups(rows, g);
        if (!showWhenEmpty && std::none_of(rows.begin(), rows.end(), counts)) {
            MsgBox(QStringLiteral("There is no data for Current Selection"), vbInformation,
                   QStringLiteral("VJ Vendora+ "));
            return out;
        }
        out.run = std::make_shared<ReportRun>(*m_ctx.conn, m_ctx.workPrefix);
        WriteAccountsBalances(*out.run, rows);
        out.result = -1;
    } catch (const db::DbError& e) {
        out.run.reset();
        MsgBox(e.Description(), vbCritical);
    }
    return out;
}

namespace {
bool HasAmount(const BalanceRow& r) { return r.debit > 0 || r.credit > 0; }
int Hidden(int show, int group) { return show == 0 ? group : 0; }

BalanceOptions Fill(int branchId, const QDate& from, const QDate& asOn, const QString& sMode)
{
    BalanceOptions f;
    f.branchId = branchId;
    f.fromDate = from;
    f.asOn = asOn;
    f.sMode = sMode;
    return f;
}

// What every final accounts window is given.
void Common(ReportResult& r, int optscreen, int branchId, const QDate& from, const QDate& to, const QString& sMode,
            int detailedRpt)
{
    r.show = optscreen == -1;
    r.viewer.branchId = branchId;
    r.viewer.fromDate = from;
    r.viewer.toDate = to;
    r.viewer.sMode = sMode;
    r.viewer.detailedRpt = detailedRpt;
}
} // namespace

ReportResult Cls_AccReports::gettb(const TrialBalanceOptions& o)
{
    BalanceOptions fill = Fill(o.branchId, o.fromDate, o.asOn, o.sMode);
    fill.withOpbal = o.withOpbal;
    fill.withTownColumn = o.withTown;
    fill.reportType = 1;
    ReportResult r = Produce(fill, HasAmount, o.withZeroBal != 0, Hidden(o.showSundryDtrGroup, m_ctx.sundryDebtorsGroup),
                             Hidden(o.showSundryCtrGroup, m_ctx.sundryCreditorsGroup));
    if (r.result == 0)
        return r;
    Common(r, o.optscreen, o.branchId, o.fromDate, o.asOn, o.sMode, o.detailedRpt);
    r.viewer.rptType = 1;
    r.viewer.withOpbal = o.withOpbal;
    r.viewer.optb = o.optb;
    r.viewer.withZeroBalances = o.withZeroBal;
    if (o.optb != 0)
        r.title = QStringLiteral("Opening Trial Balance on ") + DateText(o.asOn);
    else if (o.fromDate != m_ctx.fyStart)
        r.title = QStringLiteral("Trial Balance from  ") + DateText(o.fromDate) + QStringLiteral(" to ") + DateText(o.asOn);
    else
        r.title = QStringLiteral("Trial Balance As On ") + DateText(o.asOn);
    return r;
}

ReportResult Cls_AccReports::GetBalanceSheet(const BalanceSheetOptions& o)
{
    BalanceOptions fill = Fill(o.branchId, o.fromDate, o.asOn, o.sMode);
    fill.withOpbal = -1;
    fill.withTownColumn = o.withTown;
    fill.updateNetProfit = -1;
    fill.reportType = 0;
    const auto counts = [](const BalanceRow& r) {
        return (r.actMg == QLatin1String("L") || r.actMg == QLatin1String("A")) && HasAmount(r);
    };
    ReportResult r = Produce(fill, counts, false, Hidden(o.showSundryDtrGroup, m_ctx.sundryDebtorsGroup),
                             Hidden(o.showSundryCtrGroup, m_ctx.sundryCreditorsGroup));
    if (r.result == 0)
        return r;
    Common(r, o.optscreen, o.branchId, o.fromDate, o.asOn, o.sMode, o.detailedRpt);
    r.viewer.rptType = 0;
    r.viewer.withOpbal = o.withOpbal;
    r.viewer.repStyle = o.rptStyle;
    r.title = QStringLiteral("Balance Sheet As On ") + DateText(o.asOn);
    return r;
}

ReportResult Cls_AccReports::FillProfitandLossReport(const ProfitAndLossOptions& o)
{
    const bool pl = o.plrep == -1;
    BalanceOptions fill = Fill(o.branchId, o.fromDate, o.toDate, o.sMode);
    fill.withOpbal = o.openBalAlso;
    if (pl) {
        fill.reportType = 2;
        fill.showGp = o.showGp;
        fill.updateNetProfit = -1;
        fill.addNetProfitRecord = -1;
        fill.withTownColumn = -1;
    } else {
        fill.reportType = 3;
    }
    const auto counts = [pl](const BalanceRow& r) {
        return (r.actMg == QLatin1String("I") || (pl && r.actMg == QLatin1String("E"))) && HasAmount(r);
    };
    ReportResult r = Produce(fill, counts, false, 0, 0);
    if (r.result == 0)
        return r;
    Common(r, o.optscreen, o.branchId, o.fromDate, o.toDate, o.sMode, o.detailedRpt);
    r.viewer.rptType = pl ? 2 : 3;
    r.viewer.showGp = pl ? o.showGp : 0;
    r.title = (pl ? QStringLiteral("Profit and Loss A/c from ") : QStringLiteral("Trading A/c from "))
        + DateText(o.fromDate) + QStringLiteral(" to ") + DateText(o.toDate);
    return r;
}
