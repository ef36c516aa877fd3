// The cash book of the year (the cash account) against the bare read of the
// year's cash lines, on both engines.
#include "RatioReport.h"
#include "LargeReport.h"
#include "reports/accounts/CashBankReport.h"

#include <benchmark/benchmark.h>
#include <QCoreApplication>
#include <cstdio>

namespace {
const QDate kFrom = bench::LargeYearStart();
const QDate kTo = kFrom.addYears(1).addDays(-1);

void Bare(benchmark::State& state, db::Dialect e)
{
    bench::LargeCompany* co = bench::CompanyOrSkip(state, e);
    if (!co)
        return;
    for (auto _ : state) {
        db::Recordset rs = co->conn->OpenRecordset(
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
    bench::LargeCompany* co = bench::CompanyOrSkip(state, e);
    if (!co)
        return;
    clsSQLACNT q;
    q.DbtypeName = int(e);
    const acntsql::Statement st = q.getCB001(6, kFrom, kTo, {});
    for (auto _ : state) {
        db::Recordset rs = co->conn->OpenRecordset(st.text, st.values);
        benchmark::DoNotOptimize(reports::DataSet::FromRecordset(rs).RowCount());
    }
}

void Book(benchmark::State& state, db::Dialect e)
{
    bench::LargeCompany* co = bench::CompanyOrSkip(state, e);
    if (!co)
        return;
    accounts::ReportContext ctx = bench::ReportContextOf(*co, e);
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

// The cash book's time as a multiple of the bare read's.
void PrintRatios(const bench::RunTimes& t)
{
    std::printf("\n%-12s %10s %14s\n", "engine", "bare ms", "cash book x");
    for (db::Dialect e : bench::kEngines) {
        const QString s = QLatin1String(bench::EngineName(e));
        const double b = t.Find("Bare/" + s), f = t.Find("CashBook/" + s);
        if (b > 0)
            std::printf("%-12s %10.1f %14.2f\n", bench::EngineName(e), b, f / b);
    }
}
} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    for (db::Dialect e : bench::kEngines) {
        const std::string eng = bench::EngineName(e);
        bench::RegisterMs("Bare/" + eng, 5, Bare, e);
        bench::RegisterMs("Entries/" + eng, 5, Entries, e);
        bench::RegisterMs("CashBook/" + eng, 5, Book, e);
    }
    bench::RatioReporter reporter(PrintRatios);
    return bench::RunBenchmarks(argc, argv, &reporter);
}
