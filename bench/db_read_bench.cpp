// Reading many rows through the database layer against the bare engine
// loop over the same rows: 1,000,000 rows of four columns, one summed.
//   build/bench/db_read_bench                 SQLite only
//   VJ_PG_TEST_DIR=<dir> build/bench/db_read_bench   also the server
// (<dir> as tools/pg-test-server start <dir> makes it).
#include "RatioReport.h"
#include "platform/db/Connection.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <charconv>
#include <cstdio>
#include <libpq-fe.h>
#include <map>
#include <sqlite3.h>
#include <sys/resource.h>

namespace {

constexpr int kRows = 1000000;
const QString kSelect = QStringLiteral("SELECT id, amount, name, day FROM readbench");
const QString kFill = QStringLiteral(
    "INSERT INTO readbench (id, amount, name, day) "
    "WITH RECURSIVE g(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM g WHERE n < %1) "
    "SELECT n, n * 0.25, 'Party ' || n, %2 FROM g");

QTemporaryDir gDir;
db::ConnectionPtr gLite, gPg;
std::map<std::string, double> gBest; // seconds per pass
double gExpected = 0;

long PeakKb()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss;
}

void Note(benchmark::State& state, const std::string& name, double seconds, double sum)
{
    if (sum != gExpected)
        state.SkipWithError("wrong sum");
    auto it = gBest.find(name);
    if (it == gBest.end() || seconds < it->second)
        gBest[name] = seconds;
}

template <class F>
void Timed(benchmark::State& state, const std::string& name, F pass)
{
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        const double sum = pass();
        const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        benchmark::DoNotOptimize(sum);
        state.SetIterationTime(s);
        Note(state, name, s, sum);
    }
}

db::PgParams PgTarget()
{
    db::PgParams p;
    p.host = qEnvironmentVariable("VJ_PG_TEST_DIR");
    p.port = 5439;
    p.dbname = QStringLiteral("vendora_test");
    p.user = QStringLiteral("postgres");
    p.searchPath = {QStringLiteral("readbench")};
    return p;
}

void Setup()
{
    gExpected = double(kRows) * (kRows + 1) / 2 * 0.25;
    gLite = db::Connection::OpenSQLite(gDir.filePath(QStringLiteral("read.db")), true);
    gLite->Execute(QStringLiteral("CREATE TABLE readbench (id INTEGER, amount REAL, name TEXT, day DATE)"));
    gLite->Execute(kFill.arg(kRows).arg(QStringLiteral("'2024-04-01'")));
    if (qEnvironmentVariableIsEmpty("VJ_PG_TEST_DIR"))
        return;
    db::PgParams admin = PgTarget();
    admin.searchPath.clear();
    auto a = db::Connection::OpenPostgres(admin);
    a->Execute(QStringLiteral("DROP SCHEMA IF EXISTS readbench CASCADE"));
    a->Execute(QStringLiteral("CREATE SCHEMA readbench"));
    gPg = db::Connection::OpenPostgres(PgTarget());
    gPg->Execute(QStringLiteral("CREATE TABLE readbench (id integer, amount double precision, name text, day date)"));
    gPg->Execute(kFill.arg(kRows).arg(QStringLiteral("DATE '2024-04-01'")));
    gPg->Execute(QStringLiteral("VACUUM ANALYZE readbench"));
}

// ------------------------------------------------------------------ SQLite

void SqliteRaw(benchmark::State& state)
{
    sqlite3* db = nullptr;
    sqlite3_open_v2(gDir.filePath(QStringLiteral("read.db")).toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    Timed(state, "sqlite raw", [&] {
        sqlite3_stmt* st = nullptr;
        const QByteArray q = kSelect.toUtf8();
        sqlite3_prepare_v2(db, q.constData(), -1, &st, nullptr);
        double sum = 0;
        while (sqlite3_step(st) == SQLITE_ROW)
            sum += sqlite3_column_double(st, 1);
        sqlite3_finalize(st);
        return sum;
    });
    sqlite3_close(db);
}

void SqliteForEachRow(benchmark::State& state)
{
    Timed(state, "sqlite ForEachRow", [&] {
        double sum = 0;
        gLite->ForEachRow(kSelect, {}, [&](const db::Row& r) { sum += r.GetDouble(1); });
        return sum;
    });
}

void SqliteRecordset(benchmark::State& state)
{
    Timed(state, "sqlite OpenRecordset", [&] {
        double sum = 0;
        db::Recordset rs = gLite->OpenRecordset(kSelect);
        for (; !rs.Eof(); rs.MoveNext())
            sum += rs.Field(1).toDouble();
        return sum;
    });
}

// -------------------------------------------------------------- PostgreSQL

void PgRaw(benchmark::State& state)
{
    if (!gPg) {
        state.SkipWithError("no server (VJ_PG_TEST_DIR)");
        return;
    }
    PGconn* c = PQconnectdb(PgTarget().ConnInfo().toUtf8().constData());
    PQclear(PQexec(c, "SET search_path TO readbench"));
    Timed(state, "pg raw", [&] {
        PGresult* r = PQexec(c, kSelect.toUtf8().constData());
        double sum = 0;
        const int n = PQntuples(r);
        for (int i = 0; i < n; ++i) {
            const char* v = PQgetvalue(r, i, 1);
            double d = 0;
            std::from_chars(v, v + PQgetlength(r, i, 1), d);
            sum += d;
        }
        PQclear(r);
        return sum;
    });
    PQfinish(c);
}

void PgForEachRow(benchmark::State& state)
{
    if (!gPg) {
        state.SkipWithError("no server (VJ_PG_TEST_DIR)");
        return;
    }
    Timed(state, "pg ForEachRow", [&] {
        double sum = 0;
        gPg->ForEachRow(kSelect, {}, [&](const db::Row& r) { sum += r.GetDouble(1); });
        return sum;
    });
}

void PgRecordset(benchmark::State& state)
{
    if (!gPg) {
        state.SkipWithError("no server (VJ_PG_TEST_DIR)");
        return;
    }
    Timed(state, "pg OpenRecordset", [&] {
        double sum = 0;
        db::Recordset rs = gPg->OpenRecordset(kSelect);
        for (; !rs.Eof(); rs.MoveNext())
            sum += rs.Field(1).toDouble();
        return sum;
    });
}

long gPeakAfterStreaming = 0;
void MarkPeak(benchmark::State& state)
{
    for (auto _ : state)
        gPeakAfterStreaming = PeakKb();
}

} // namespace

int main(int argc, char** argv)
{
    Setup();
    const long base = PeakKb();
    // The streaming readers first, so the peak memory after them shows what
    // they held; the readers that keep every row (the bare server loop
    // among them) come after.
    auto timed = [](const char* name, void (*fn)(benchmark::State&)) {
        benchmark::RegisterBenchmark(name, fn)->UseManualTime()->Iterations(1)->Repetitions(3)->Unit(benchmark::kMillisecond);
    };
    timed("sqlite/ForEachRow", SqliteForEachRow);
    timed("pg/ForEachRow", PgForEachRow);
    benchmark::RegisterBenchmark("peak", MarkPeak)->Iterations(1);
    timed("sqlite/raw", SqliteRaw);
    timed("pg/raw", PgRaw);
    timed("sqlite/OpenRecordset", SqliteRecordset);
    timed("pg/OpenRecordset", PgRecordset);
    bench::RunBenchmarks(argc, argv);

    std::printf("\n%d rows x 4 columns, one summed; best of the passes:\n", kRows);
    for (const char* engine : {"sqlite", "pg"}) {
        const auto raw = gBest.find(std::string(engine) + " raw");
        if (raw == gBest.end())
            continue;
        for (const char* how : {"ForEachRow", "OpenRecordset"}) {
            const auto it = gBest.find(std::string(engine) + ' ' + how);
            if (it != gBest.end())
                std::printf("  %-6s %-13s %8.1f ms   raw loop %8.1f ms   ratio %.2f\n", engine, how, it->second * 1e3,
                            raw->second * 1e3, it->second / raw->second);
        }
    }
    std::printf("  peak memory: %ld MB after the data was made, %ld MB after the streaming readers\n",
                base / 1024, gPeakAfterStreaming / 1024);
    return 0;
}
