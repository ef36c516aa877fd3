#include "BenchDb.h"
#include "support/PgTestServer.h"
#include <unistd.h>

namespace bench {

db::PgParams ServerParams(const QString& schema)
{
    db::PgParams p = testsupport::PgServerParams(schema);
    const QString own = qEnvironmentVariable("VJ_BENCH_PG_DIR");
    if (!own.isEmpty())
        p.host = own;
    return p;
}

namespace {
db::PgParams Params(const QString& schema) { return ServerParams(schema); }
} // namespace

BenchDb::~BenchDb()
{
    conn.reset();
    if (lite)
        sqlite3_close(lite);
    if (pg) {
        PQclear(PQexec(pg, ("SET client_min_messages = warning; DROP SCHEMA IF EXISTS " + schema.toStdString()
                            + " CASCADE").c_str()));
        PQfinish(pg);
    }
}

std::unique_ptr<BenchDb> OpenSQLite()
{
    auto b = std::make_unique<BenchDb>();
    b->dir = std::make_unique<QTemporaryDir>();
    const QString path = b->dir->filePath(QStringLiteral("bench.db"));
    b->conn = db::Connection::OpenSQLite(path, true);
    sqlite3_open(path.toUtf8().constData(), &b->lite);
    sqlite3_busy_timeout(b->lite, 5000);
    return b;
}

std::unique_ptr<BenchDb> OpenPostgres()
{
    if (Params({}).host.isEmpty())
        return nullptr;
    auto b = std::make_unique<BenchDb>();
    b->schema = QStringLiteral("bench_%1").arg(::getpid());
    try {
        auto admin = db::Connection::OpenPostgres(Params({}));
        admin->Execute(QStringLiteral("CREATE SCHEMA IF NOT EXISTS ") + b->schema);
        b->conn = db::Connection::OpenPostgres(Params(b->schema));
    } catch (const db::DbError&) {
        return nullptr;
    }
    b->pg = PQconnectdb(Params(b->schema).ConnInfo().toUtf8().constData());
    if (PQstatus(b->pg) != CONNECTION_OK)
        return nullptr;
    PQclear(PQexec(b->pg, ("SET search_path TO " + b->schema.toStdString() + ", public").c_str()));
    return b;
}

} // namespace bench
