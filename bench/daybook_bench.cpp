// One month's day book (the four-column rows and the two-column lines)
// against the bare read of the same month's postings, on both engines.
#include "large_company.h"
#include "reports/accounts/DayBookReport.h"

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

const QDate kFrom = bench::LargeYearStart().addMonths(6);
const QDate kTo = kFrom.addMonths(1).addDays(-1);

void Bare(benchmark::State& state, db::Dialect e)
{
    bench::LargeCompany& co = Company(e);
    if (!co.conn) {
        state.SkipWithError("no server");
        return;
    }
    for (auto _ : state) {
        db::Recordset rs = co.conn->OpenRecordset(
            QStringLiteral("SELECT d.TRdate, a.Act_Name, d.Amount, d.Type, d.Doc_ID FROM daybook d "
                           "INNER JOIN Accmst a ON a.Act_Id = d.Act_ID WHERE d.TRdate BETWEEN ? AND ?"),
            {kFrom, kTo});
        benchmark::DoNotOptimize(reports::DataSet::FromRecordset(rs).RowCount());
    }
}

void Book(benchmark::State& state, db::Dialect e, int format)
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
    for (auto _ : state) {
        accounts::DayBookOptions o;
        o.formatNo = format;
        o.fromDate = kFrom;
        o.toDate = kTo;
        // The run's whole life: read, write its lines, delete them.
        accounts::DayBookResult r = Cls_AccReports(ctx).GetDaybookReport(o);
        if (r.result != -1)
            state.SkipWithError("the day book failed");
    }
}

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
        std::printf("\n%-12s %10s %14s %14s\n", "engine", "bare ms", "4-column x", "2-column x");
        for (const char* eng : {"SQLite", "PostgreSQL"}) {
            const QString s = QLatin1String(eng);
            double b = -1, f0 = -1, f2 = -1;
            for (auto it = m_ms.cbegin(); it != m_ms.cend(); ++it) {
                if (it.key().startsWith("Bare/" + s))
                    b = it.value();
                else if (it.key().startsWith("DayBook4/" + s))
                    f0 = it.value();
                else if (it.key().startsWith("DayBook2/" + s))
                    f2 = it.value();
            }
            if (b > 0)
                std::printf("%-12s %10.1f %14.2f %14.2f\n", eng, b, f0 / b, f2 / b);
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
        benchmark::RegisterBenchmark(("Bare/" + eng).c_str(), Bare, e)->Unit(benchmark::kMillisecond)->Iterations(5);
        benchmark::RegisterBenchmark(("DayBook4/" + eng).c_str(), Book, e, 0)->Unit(benchmark::kMillisecond)->Iterations(5);
        benchmark::RegisterBenchmark(("DayBook2/" + eng).c_str(), Book, e, 2)->Unit(benchmark::kMillisecond)->Iterations(5);
    }
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
