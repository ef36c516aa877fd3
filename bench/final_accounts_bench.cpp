// The year's trial balance against the bare covering GROUP BY of the same
// day book, on both engines; and the same with a view-mode and branch filter.
#include "RatioReport.h"
#include "LargeReport.h"
#include "reports/accounts/Cls_AccReports.h"

#include <benchmark/benchmark.h>
#include <QCoreApplication>
#include <cstdio>

namespace {
const QDate kYearEnd = bench::LargeYearStart().addYears(1).addDays(-1);

// kind 0: everything; 1: series 1,2,3 of branch 1.
void Bare(benchmark::State& state, db::Dialect e, int kind)
{
    bench::LargeCompany* co = bench::CompanyOrSkip(state, e);
    if (!co)
        return;
    const QString filter = kind ? QStringLiteral(" AND Doc_Type IN (1,2,3) AND Div_No = 1") : QString();
    for (auto _ : state) {
        db::Recordset rs = co->conn->OpenRecordset(
            QStringLiteral("SELECT Act_ID, SUM(Amount) AS s FROM daybook WHERE TRdate <= ?%1 GROUP BY Act_ID").arg(filter),
            {kYearEnd}, db::Plan::EachRun);
        benchmark::DoNotOptimize(rs.RecordCount());
    }
}

void TrialBalance(benchmark::State& state, db::Dialect e, int kind)
{
    bench::LargeCompany* co = bench::CompanyOrSkip(state, e);
    if (!co)
        return;
    accounts::ReportContext ctx = bench::ReportContextOf(*co, e);
    ctx.viewModesOn = kind != 0;
    for (auto _ : state) {
        accounts::TrialBalanceOptions o;
        o.fromDate = bench::LargeYearStart();
        o.asOn = kYearEnd;
        o.withOpbal = -1;
        if (kind) {
            o.sMode = QStringLiteral("1,2,3");
            o.branchId = 1;
        }
        // The fill, what the window waits for.  The run's rows go when its
        // window closes, outside the figure.
        accounts::ReportResult r = Cls_AccReports(ctx).gettb(o);
        if (r.result != -1)
            state.SkipWithError("the trial balance failed");
        state.PauseTiming();
        r.run.reset();
        state.ResumeTiming();
    }
}

// The ratio of the trial balance to the bare work, for each engine and rows.
void PrintRatios(const bench::RunTimes& t)
{
    bench::PrintRatioHeading("TB");
    for (db::Dialect e : bench::kEngines)
        for (const char* kind : {"all", "filtered"}) {
            const char* eng = bench::EngineName(e);
            const QString suffix = QStringLiteral("/%1/%2").arg(QLatin1String(eng), QLatin1String(kind));
            const QString bare = QStringLiteral("Bare") + suffix, tb = QStringLiteral("TrialBalance") + suffix;
            for (auto it = t.ms.cbegin(); it != t.ms.cend(); ++it) {
                if (!it.key().startsWith(bare))
                    continue;
                const double b = it.value();
                const double tt = t.ms.value(tb + it.key().mid(bare.size()), -1);
                if (tt > 0)
                    bench::PrintRatioRow(QStringLiteral("%1 %2").arg(QLatin1String(eng), QLatin1String(kind)), b, tt, tt / b);
            }
        }
}
} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    for (db::Dialect e : bench::kEngines) {
        const std::string eng = bench::EngineName(e);
        // Ten runs: the server settles on how it runs a statement it was
        // given several times only after the fifth.
        for (int kind : {0, 1}) {
            const std::string k = kind ? "filtered" : "all";
            bench::RegisterMs("Bare/" + eng + "/" + k, 10, Bare, e, kind);
            bench::RegisterMs("TrialBalance/" + eng + "/" + k, 10, TrialBalance, e, kind);
        }
    }
    bench::RatioReporter reporter(PrintRatios);
    return bench::RunBenchmarks(argc, argv, &reporter);
}
