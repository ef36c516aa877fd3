#pragma once
#include "support/TestSupport.h"
#include <unistd.h>

namespace testserver {

// A database of its own on the test server (with citext), dropped at the
// end: for tests that make the installation's schemas, which no other test
// may see.
class PrivateServerDb {
public:
    explicit PrivateServerDb(const QString& stem)
    {
        params = testsupport::PgParams({});
        params.dbname = QStringLiteral("%1_%2").arg(stem).arg(::getpid());
        Admin()->Execute(QStringLiteral("DROP DATABASE IF EXISTS ") + params.dbname);
        Admin()->Execute(QStringLiteral("CREATE DATABASE ") + params.dbname);
        db::Connection::OpenPostgres(params)->Execute(QStringLiteral("CREATE EXTENSION IF NOT EXISTS citext"));
    }
    ~PrivateServerDb() { Admin()->Execute(QStringLiteral("DROP DATABASE IF EXISTS ") + params.dbname); }
    db::PgParams params;

private:
    db::ConnectionPtr Admin() const
    {
        db::PgParams p = params;
        p.dbname = QStringLiteral("postgres");
        return db::Connection::OpenPostgres(p);
    }
};

} // namespace testserver
