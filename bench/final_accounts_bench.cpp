// The year's trial balance against the bare covering GROUP BY of the same
// day book, on both engines; and the same with a view-mode and branch filter.
#include "large_company.h"
#include "reports/accounts/Cls_AccReports.h"

#include <benchmark/benchmark.h>
#include <QCoreApplication>
#include <QMap>
#include <cstdio>

namespace {
bench::LargeCompany& Company(db::Dialect e)
{
    static QMap<int, bench::LargeCompany> open;
    if (!open.contains(int(e)))
        open.insert(int(e), bench::OpenLargeCompany(e));
    return open[int(e)];
}

const QDate kYearEnd = bench::LargeYearStart().addYears(1).addDays(-1);

// kind 0: everything; 1: series 1,2,3 of branch 1.
void Bare(benchmark::State& state, db::Dialect e, int kind)
{
    bench::LargeCompany& co = Company(e);
    if (!co.conn) {
        state.SkipWithError("no server");
        return;
    }
    const QString filter = kind ? QStringLiteral(" AND Doc_Type IN (1,2,3) AND Div_No = 1") : QString();
    for (auto _ : state) {
        db::Recordset rs = co.conn->OpenRecordset(
            QStringLiteral("SELECT Act_ID, SUM(Amount) AS s FROM daybook WHERE TRdate <= ?%1 GROUP BY Act_ID").arg(filter),
            {kYearEnd}, db::Plan::EachRun);
        benchmark::DoNotOptimize(rs.RecordCount());
    }
}

void TrialBalance(benchmark::State& state, db::Dialect e, int kind)
{
    bench::LargeCompany& co = Company(e);
    if (!co.conn) {
        state.SkipWithError("no server");
        return;
    }
    accounts::ReportContext ctx;
    ctx.conn = co.conn.get();
    ctx.workPrefix = co.workPrefix;
    ctx.dbType = int(e);
    ctx.fyStart = bench::LargeYearStart();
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

// Prints each figure and the ratio of the trial balance to the bare work.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs)
            if (!r.error_occurred && r.iterations > 0)
                m_ms[QString::fromStdString(r.benchmark_name())] = r.GetAdjustedRealTime();
    }
    void Finalize() override
    {
        ConsoleReporter::Finalize();
        std::printf("\n%-34s %12s %12s %8s\n", "engine / rows", "bare ms", "TB ms", "ratio");
        for (const char* eng : {"SQLite", "PostgreSQL"})
            for (const char* kind : {"all", "filtered"}) {
                const QString suffix = QStringLiteral("/%1/%2").arg(QLatin1String(eng), QLatin1String(kind));
                const QString bare = QStringLiteral("Bare") + suffix, tb = QStringLiteral("TrialBalance") + suffix;
                for (auto it = m_ms.cbegin(); it != m_ms.cend(); ++it) {
                    if (!it.key().startsWith(bare))
                        continue;
                    const double b = it.value();
                    const double t = m_ms.value(tb + it.key().mid(bare.size()), -1);
                    if (t > 0)
                        std::printf("%-34s %12.1f %12.1f %8.2f\n", qPrintable(QStringLiteral("%1 %2").arg(QLatin1String(eng), QLatin1String(kind))), b, t, t / b);
                }
            }
    }

private:
    QMap<QString, double> m_ms;
};
} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    for (db::Dialect e : {db::Dialect::SQLite, db::Dialect::PostgreSQL}) {
        const std::string eng = e == db::Dialect::SQLite ? "SQLite" : "PostgreSQL";
        // Ten runs: the server settles on how it runs a statement it was
        // given several times only after the fifth.
        for (int kind : {0, 1}) {
            const std::string k = kind ? "filtered" : "all";
            benchmark::RegisterBenchmark(("Bare/" + eng + "/" + k).c_str(), Bare, e, kind)
                ->Unit(benchmark::kMillisecond)->Iterations(10);
            benchmark::RegisterBenchmark(("TrialBalance/" + eng + "/" + k).c_str(), TrialBalance, e, kind)
                ->Unit(benchmark::kMillisecond)->Iterations(10);
        }
    }
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
