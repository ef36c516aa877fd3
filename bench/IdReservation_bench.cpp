// Id reservations per second: NextDocMaxIds (one counter, one id, its own
// transaction) against the bare engine work, the same UPDATE ... RETURNING
// through the engine's own interface.
#include "RatioReport.h"
#include "BenchDb.h"
#include "platform/msg/MsgBox.h"
#include "session/schema/Schema.h"
#include "shared/general/SessionState.h"
#include "shared/general/mdlGeneral.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>
#include <cstdlib>

namespace {

std::unique_ptr<bench::BenchDb> Open(int engine)
{
    auto b = engine == 0 ? bench::OpenSQLite() : bench::OpenPostgres();
    if (b) {
        schema::EnsureTable(*b->conn, *schema::FindTable(QStringLiteral("doc_maxid")));
        b->conn->Execute(QStringLiteral("INSERT INTO doc_maxid (Id_Name, Max_Id) VALUES ('BENCH', 1)"));
    }
    return b;
}

void BM_NextDocMaxIds(benchmark::State& state)
{
    auto b = Open(int(state.range(0)));
    if (!b) {
        state.SkipWithError("no PostgreSQL test server (tools/pg-test-server start build/pgtest)");
        return;
    }
    gCompanyConn = b->conn;
    for (auto _ : state) {
        const QString id = mdlGeneral::NextDocMaxIds(QStringLiteral("BENCH"), QStringLiteral("1"));
        if (id.isEmpty())
            state.SkipWithError("reservation failed");
        benchmark::DoNotOptimize(id);
    }
    gCompanyConn.reset();
    state.SetItemsProcessed(state.iterations());
}

const char* kBareSql = "UPDATE doc_maxid SET Max_Id = COALESCE(Max_Id, 0) + 1 WHERE Id_Name = 'BENCH' "
                       "RETURNING Max_Id - 1";

void BM_BareUpdateReturning(benchmark::State& state)
{
    auto b = Open(int(state.range(0)));
    if (!b) {
        state.SkipWithError("no PostgreSQL test server (tools/pg-test-server start build/pgtest)");
        return;
    }
    if (b->lite) {
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(b->lite, kBareSql, -1, &st, nullptr);
        for (auto _ : state) {
            sqlite3_step(st);
            benchmark::DoNotOptimize(sqlite3_column_int64(st, 0));
            sqlite3_reset(st);
        }
        sqlite3_finalize(st);
    } else {
        for (auto _ : state) {
            PGresult* r = PQexec(b->pg, kBareSql);
            benchmark::DoNotOptimize(PQgetvalue(r, 0, 0));
            PQclear(r);
        }
    }
    state.SetItemsProcessed(state.iterations());
}

} // namespace

BENCHMARK(BM_NextDocMaxIds)->ArgName("pg")->Arg(0)->Arg(1)->UseRealTime();
BENCHMARK(BM_BareUpdateReturning)->ArgName("pg")->Arg(0)->Arg(1)->UseRealTime();

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    msg::SetHandler([](const QString& p, int, const QString&) {
        fprintf(stderr, "message: %s\n", qPrintable(p));
        return 1;
    });
    return bench::RunBenchmarks(argc, argv);
}
