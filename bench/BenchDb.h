#pragma once
// The databases the benchmarks run on: an SQLite file in a temporary folder
// and, when the private test server runs (VJ_PG_TEST_DIR, see
// tools/pg-test-server), a schema of its own on it, dropped at the end.
#include "platform/db/Connection.h"
#include <QString>
#include <QTemporaryDir>
#include <libpq-fe.h>
#include <sqlite3.h>
#include <memory>

namespace bench {

struct BenchDb {
    db::ConnectionPtr conn;   // through the program's database layer
    sqlite3* lite = nullptr;  // the same SQLite file, bare
    PGconn* pg = nullptr;     // the same server schema, bare
    QString schema;
    std::unique_ptr<QTemporaryDir> dir;
    ~BenchDb();
};

// The benchmark server (the socket folder VJ_BENCH_PG_DIR names, else the
// private test server's), with the schema first on the search path; an
// empty host when neither is set.
db::PgParams ServerParams(const QString& schema);

// Null for PostgreSQL when no test server runs.
std::unique_ptr<BenchDb> OpenSQLite();
std::unique_ptr<BenchDb> OpenPostgres();

} // namespace bench
