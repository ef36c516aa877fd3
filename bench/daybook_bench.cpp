// One month's day book (the four-column rows and the two-column lines)
// against the bare read of the same month's postings, on both engines.
#include "RatioReport.h"
#include "LargeReport.h"
#include "reports/accounts/DayBookReport.h"

#include <benchmark/benchmark.h>
#include <QCoreApplication>
#include <cstdio>

namespace {
const QDate kFrom = bench::LargeYearStart().addMonths(6);
const QDate kTo = kFrom.addMonths(1).addDays(-1);

void Bare(benchmark::State& state, db::Dialect e)
{
    bench::LargeCompany* co = bench::CompanyOrSkip(state, e);
    if (!co)
        return;
    for (auto _ : state) {
        db::Recordset rs = co->conn->OpenRecordset(
            QStringLiteral("SELECT d.TRdate, a.Act_Name, d.Amount, d.Type, d.Doc_ID FROM daybook d "
                           "INNER JOIN Accmst a ON a.Act_Id = d.Act_ID WHERE d.TRdate BETWEEN ? AND ?"),
            {kFrom, kTo});
        benchmark::DoNotOptimize(reports::DataSet::FromRecordset(rs).RowCount());
    }
}

void Book(benchmark::State& state, db::Dialect e, int format)
{
    bench::LargeCompany* co = bench::CompanyOrSkip(state, e);
    if (!co)
        return;
    accounts::ReportContext ctx = bench::ReportContextOf(*co, e);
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

// Each day book's time as a multiple of the bare read's.
void PrintRatios(const bench::RunTimes& t)
{
    std::printf("\n%-12s %10s %14s %14s\n", "engine", "bare ms", "4-column x", "2-column x");
    for (db::Dialect e : bench::kEngines) {
        const QString s = QLatin1String(bench::EngineName(e));
        const double b = t.Find("Bare/" + s), f0 = t.Find("DayBook4/" + s), f2 = t.Find("DayBook2/" + s);
        if (b > 0)
            std::printf("%-12s %10.1f %14.2f %14.2f\n", bench::EngineName(e), b, f0 / b, f2 / b);
    }
}
} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    for (db::Dialect e : bench::kEngines) {
        const std::string eng = bench::EngineName(e);
        bench::RegisterMs("Bare/" + eng, 5, Bare, e);
        bench::RegisterMs("DayBook4/" + eng, 5, Book, e, 0);
        bench::RegisterMs("DayBook2/" + eng, 5, Book, e, 2);
    }
    bench::RatioReporter reporter(PrintRatios);
    return bench::RunBenchmarks(argc, argv, &reporter);
}
