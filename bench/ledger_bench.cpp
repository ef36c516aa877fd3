// The account ledger against the bare read of the same postings, on both
// engines: one busy account's year, and one month of every account.
#include "RatioReport.h"
#include "LargeReport.h"
#include "reports/accounts/Cls_AccReports.h"
#include "session/schema/Schema.h"

#include <benchmark/benchmark.h>
#include <QCoreApplication>
#include <cstdio>

namespace {
// The company, its indexes made sure of; null, the run skipped, without a server.
bench::LargeCompany* Company(benchmark::State& state, db::Dialect e)
{
    return bench::CompanyOrSkip(state, e, [](bench::LargeCompany& c) {
        // Kept data made before an index was declared gets it, as opening
        // the company in the program does; the planner learns of it.
        if (c.conn && !schema::EnsureIndexes(*c.conn, schema::TablesOf(schema::DbKind::Company)).isEmpty())
            c.conn->Execute(QStringLiteral("ANALYZE"));
    });
}

const QDate kYearEnd = bench::LargeYearStart().addYears(1).addDays(-1);

// The busiest ledger account above 8 (the parties' and banks' side).
int BusyAccount(db::Connection& c)
{
    static QMap<db::Connection*, int> found;
    if (!found.contains(&c))
        found.insert(&c, c.Scalar(QStringLiteral("SELECT d.Act_ID FROM daybook d INNER JOIN Accmst a ON a.Act_Id = d.Act_ID "
                                                 "WHERE a.Act_Cat = 'A' AND a.Act_Id > 8 GROUP BY d.Act_ID "
                                                 "ORDER BY COUNT(*) DESC, d.Act_ID") + db::sql::Limit(1))
                                .toInt());
    return found.value(&c);
}

// kind 0: one account's year; 1: every account's month.
QDate From(int kind) { return kind ? kYearEnd.addMonths(-1).addDays(1) : bench::LargeYearStart(); }

void Bare(benchmark::State& state, db::Dialect e, int kind)
{
    bench::LargeCompany* co = Company(state, e);
    if (!co)
        return;
    const int acc = BusyAccount(*co->conn);
    for (auto _ : state) {
        const reports::DataSet rows = reports::DataSet::FromRecordset(
            kind ? co->conn->OpenRecordset(QStringLiteral("SELECT TRdate, Type, Amount FROM daybook WHERE TRdate "
                                                         "BETWEEN ? AND ?"),
                                          {From(kind), kYearEnd})
                 : co->conn->OpenRecordset(QStringLiteral("SELECT TRdate, Type, Amount FROM daybook WHERE Act_ID = ? "
                                                         "AND TRdate BETWEEN ? AND ?"),
                                          {acc, From(kind), kYearEnd}));
        benchmark::DoNotOptimize(rows.RowCount());
    }
}

void Ledger(benchmark::State& state, db::Dialect e, int kind)
{
    bench::LargeCompany* co = Company(state, e);
    if (!co)
        return;
    accounts::ReportContext ctx = bench::ReportContextOf(*co, e);
    const int acc = BusyAccount(*co->conn);
    for (auto _ : state) {
        accounts::AccountLedgerOptions o;
        if (!kind)
            o.actIds = {acc};
        o.fromDate = From(kind);
        o.toDate = kYearEnd;
        const accounts::AccountLedgerRun r = Cls_AccReports(ctx).GetAccountLedger(o);
        if (!r.result)
            state.SkipWithError("the ledger failed");
        benchmark::DoNotOptimize(r.rowCount);
    }
}

// Where the ledger's time goes: the statements it reads (the opening
// balances, the period's postings with their documents), each read to the
// last cell but not put together.  They run after the ledger's own runs:
// on the server a statement run more than five times may get the server's
// generic plan, which for the busy account is slower than the ledger's.
void Step(benchmark::State& state, db::Dialect e, int kind, int step)
{
    bench::LargeCompany* co = Company(state, e);
    if (!co)
        return;
    clsSQLACNT sql;
    sql.DbtypeName = int(e);
    acntsql::LedgerQuery q;
    if (!kind)
        q.ids = {BusyAccount(*co->conn)};
    q.from = From(kind);
    q.to = kYearEnd;
    const acntsql::Statement st = step ? sql.GetLDG005(q) : sql.GetLDG003(q);
    for (auto _ : state) {
        int cells = 0;
        co->conn->ForEachRow(st.text, st.values, [&](const db::Row& r) {
            for (int i = 0; i < r.FieldCount(); ++i)
                cells += r.Field(i).isNull() ? 0 : 1;
        }, db::Plan::EachRun);
        benchmark::DoNotOptimize(cells);
    }
}

// The ratio of the ledger (and of its reads) to the bare read.
void PrintRatios(const bench::RunTimes& t)
{
    bench::PrintRatioHeading("ledger");
    for (db::Dialect e : bench::kEngines)
        for (const char* kind : {"account-year", "month-all"}) {
            const char* eng = bench::EngineName(e);
            const QString suffix = QStringLiteral("/%1/%2").arg(QLatin1String(eng), QLatin1String(kind));
            const double b = t.Find(QStringLiteral("Bare") + suffix), l = t.Find(QStringLiteral("Ledger") + suffix);
            if (b > 0 && l > 0)
                bench::PrintRatioRow(QStringLiteral("%1 %2").arg(QLatin1String(eng), QLatin1String(kind)), b, l, l / b);
            for (const char* step : {"openings", "postings"}) {
                const double s = t.Find(QStringLiteral("Step%1/%2").arg(suffix, QLatin1String(step)));
                if (b > 0 && s > 0)
                    bench::PrintRatioRow(QStringLiteral("  read of the %1").arg(QLatin1String(step)), -1, s, s / b);
            }
        }
}
} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    for (db::Dialect e : bench::kEngines) {
        const std::string eng = bench::EngineName(e);
        for (int kind : {0, 1}) {
            const std::string k = kind ? "month-all" : "account-year";
            bench::RegisterMs("Bare/" + eng + "/" + k, 5, Bare, e, kind);
            bench::RegisterMs("Ledger/" + eng + "/" + k, 5, Ledger, e, kind);
            for (int step : {0, 1})
                bench::RegisterMs("Step/" + eng + "/" + k + (step ? "/postings" : "/openings"), 5, Step, e, kind, step);
        }
    }
    bench::RatioReporter reporter(PrintRatios);
    return bench::RunBenchmarks(argc, argv, &reporter);
}
