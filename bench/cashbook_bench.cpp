// The cash book of the year (the cash account) against the bare read of the
// year's cash lines, on both engines.
#include "large_company.h"
#include "reports/accounts/CashBankReport.h"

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

const QDate kFrom = bench::LargeYearStart();
const QDate kTo = kFrom.addYears(1).addDays(-1);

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
                           "INNER JOIN Accmst a ON a.Act_Id = d.Act_ID WHERE d.TRdate BETWEEN ? AND ? "
                           "AND d.Type IN ('R','P')"),
            {kFrom, kTo});
        benchmark::DoNotOptimize(reports::DataSet::FromRecordset(rs).RowCount());
    }
}

// The entry query alone, read to the end.
void Entries(benchmark::State& state, db::Dialect e)
{
    bench::LargeCompany& co = Company(e);
    if (!co.conn) {
        state.SkipWithError("no server");
        return;
    }
    clsSQLACNT q;
    q.DbtypeName = int(e);
    const acntsql::Statement st = q.getCB001(6, kFrom, kTo, {});
    for (auto _ : state) {
        db::Recordset rs = co.conn->OpenRecordset(st.text, st.values);
        benchmark::DoNotOptimize(reports::DataSet::FromRecordset(rs).RowCount());
    }
}

void Book(benchmark::State& state, db::Dialect e)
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
        accounts::CashBankOptions o;
        o.acno = 6;
        o.fromDate = kFrom;
        o.toDate = kTo;
        // The run's whole life: read, write its rows, delete them.
        accounts::CashBankResult r = Cls_AccReports(ctx).FILL_CASHBOOK(o);
        if (r.result != -1)
            state.SkipWithError("the cash book failed");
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
        std::printf("\n%-12s %10s %14s\n", "engine", "bare ms", "cash book x");
        for (const char* eng : {"SQLite", "PostgreSQL"}) {
            const QString s = QLatin1String(eng);
            double b = -1, f = -1;
            for (auto it = m_ms.cbegin(); it != m_ms.cend(); ++it) {
                if (it.key().startsWith("Bare/" + s))
                    b = it.value();
                else if (it.key().startsWith("CashBook/" + s))
                    f = it.value();
            }
            if (b > 0)
                std::printf("%-12s %10.1f %14.2f\n", eng, b, f / b);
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
        benchmark::RegisterBenchmark(("Entries/" + eng).c_str(), Entries, e)->Unit(benchmark::kMillisecond)->Iterations(5);
        benchmark::RegisterBenchmark(("CashBook/" + eng).c_str(), Book, e)->Unit(benchmark::kMillisecond)->Iterations(5);
    }
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
