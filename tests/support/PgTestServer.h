#pragma once
#include "platform/db/Connection.h"
#include <QFileInfo>
#include <QString>

// Where the private server of a test run listens (tools/pg-test-server):
// the folder VJ_PG_TEST_DIR links to (resolved, so the socket's path stays
// short), port 5439, database vendora_test, user postgres.  Header-only: the
// tests and the benchmarks both reach the server through it.
namespace testsupport {

inline QString PgDir()
{
    const QString dir = qEnvironmentVariable("VJ_PG_TEST_DIR");
    const QString real = dir.isEmpty() ? QString() : QFileInfo(dir).canonicalFilePath();
    return real.isEmpty() ? dir : real;
}

// Connection parameters, with the schema first on the search path.
inline db::PgParams PgServerParams(const QString& schema)
{
    db::PgParams p;
    p.host = PgDir();
    p.port = 5439;
    p.dbname = QStringLiteral("vendora_test");
    p.user = QStringLiteral("postgres");
    if (!schema.isEmpty())
        p.searchPath = {schema};
    return p;
}

} // namespace testsupport
