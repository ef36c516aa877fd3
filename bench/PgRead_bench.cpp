// A one-row read by key, as the program reads (a statement with bound
// parameters through db::Connection), against the bare engine reading it
// unprepared (PostgreSQL: text sent each time) and prepared (PostgreSQL:
// PQprepare once; SQLite: one prepared statement, reset each time).
#include "RatioReport.h"
#include "BenchDb.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>
#include <string>

namespace {

constexpr int kRows = 1000;

std::unique_ptr<bench::BenchDb> Open(int engine)
{
    auto b = engine == 0 ? bench::OpenSQLite() : bench::OpenPostgres();
    if (!b)
        return b;
    b->conn->Execute(QStringLiteral("CREATE TABLE item (id INTEGER PRIMARY KEY, name VARCHAR(50), rate DOUBLE PRECISION)"));
    QString sql = QStringLiteral("INSERT INTO item (id, name, rate) VALUES ");
    for (int i = 1; i <= kRows; ++i)
        sql += QStringLiteral("%1(%2, 'item %2', %3)").arg(i > 1 ? "," : "").arg(i).arg(i * 1.5);
    b->conn->Execute(sql);
    return b;
}

#define VJ_BENCH_OPEN(engine)                                                                \
    auto b = Open(engine);                                                                   \
    if (!b) {                                                                                \
        state.SkipWithError("no PostgreSQL test server (tools/pg-test-server start build/pgtest)"); \
        return;                                                                              \
    }

void BM_ReadThroughLayer(benchmark::State& state)
{
    VJ_BENCH_OPEN(int(state.range(0)));
    int i = 0;
    for (auto _ : state) {
        const QVariant v = b->conn->Scalar(QStringLiteral("SELECT name FROM item WHERE id = ?"), {i++ % kRows + 1});
        benchmark::DoNotOptimize(v);
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_ReadBareUnprepared(benchmark::State& state)
{
    VJ_BENCH_OPEN(1);
    int i = 0;
    for (auto _ : state) {
        const std::string id = std::to_string(i++ % kRows + 1);
        const char* params[] = {id.c_str()};
        PGresult* r = PQexecParams(b->pg, "SELECT name FROM item WHERE id = $1", 1, nullptr, params, nullptr, nullptr, 0);
        benchmark::DoNotOptimize(PQgetvalue(r, 0, 0));
        PQclear(r);
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_ReadBarePrepared(benchmark::State& state)
{
    VJ_BENCH_OPEN(int(state.range(0)));
    int i = 0;
    if (b->lite) {
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(b->lite, "SELECT name FROM item WHERE id = ?", -1, &st, nullptr);
        for (auto _ : state) {
            sqlite3_bind_int(st, 1, i++ % kRows + 1);
            sqlite3_step(st);
            benchmark::DoNotOptimize(sqlite3_column_text(st, 0));
            sqlite3_reset(st);
        }
        sqlite3_finalize(st);
    } else {
        PQclear(PQprepare(b->pg, "read_item", "SELECT name FROM item WHERE id = $1", 1, nullptr));
        for (auto _ : state) {
            const std::string id = std::to_string(i++ % kRows + 1);
            const char* params[] = {id.c_str()};
            PGresult* r = PQexecPrepared(b->pg, "read_item", 1, params, nullptr, nullptr, 0);
            benchmark::DoNotOptimize(PQgetvalue(r, 0, 0));
            PQclear(r);
        }
    }
    state.SetItemsProcessed(state.iterations());
}

} // namespace

BENCHMARK(BM_ReadThroughLayer)->ArgName("pg")->Arg(0)->Arg(1)->UseRealTime();
BENCHMARK(BM_ReadBareUnprepared)->ArgName("pg")->Arg(1)->UseRealTime();
BENCHMARK(BM_ReadBarePrepared)->ArgName("pg")->Arg(0)->Arg(1)->UseRealTime();

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    return bench::RunBenchmarks(argc, argv);
}
