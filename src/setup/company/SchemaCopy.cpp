#include "setup/company/SchemaCopy.h"
#include "session/schema/Schema.h"
#include "session/startup/SQLServer.h"

#include <QFile>

#include <QStringList>

namespace setup {

bool PgSchemaExists(db::Connection& admin, const QString& name)
{
    return !admin.Scalar(QStringLiteral("SELECT 1 FROM information_schema.schemata WHERE schema_name = ?"),
                         {name.toLower()})
                .isNull();
}

void DropPgSchema(db::Connection& admin, const QString& name)
{
    admin.Execute(QStringLiteral("DROP SCHEMA IF EXISTS %1 CASCADE").arg(db::Ident(name.toLower(), admin.dialect())));
}

void RemoveMadeDatabase(const QString& target, bool server)
{
    if (server) {
        try {
            auto admin = db::Connection::OpenPostgres(SQLServer::ServerParams({}));
            DropPgSchema(*admin, target);
        } catch (const db::DbError&) {
        }
        return;
    }
    for (const char* suffix : {"", "-wal", "-shm", "-journal"})
        QFile::remove(target + QLatin1String(suffix));
}

void CopyPgSchema(db::Connection& admin, const QString& from, const QString& to)
{
    const QString src = db::Ident(from.toLower(), admin.dialect());
    const QString dst = db::Ident(to.toLower(), admin.dialect());
    QStringList tables;
    for (db::Recordset rs = admin.OpenRecordset(
             QStringLiteral("SELECT table_name FROM information_schema.tables WHERE table_schema = ? "
                            "AND table_type = 'BASE TABLE' ORDER BY table_name"),
             {from.toLower()});
         !rs.Eof(); rs.MoveNext())
        tables << rs.Field(0).toString();
    schema::CreatePgSchema(admin, to);
    db::Transaction tr(admin);
    for (const QString& t : tables) {
        const QString name = db::Ident(t, admin.dialect());
        admin.Execute(QStringLiteral("CREATE TABLE %1.%2 (LIKE %3.%2 INCLUDING ALL)").arg(dst, name, src));
        admin.Execute(QStringLiteral("INSERT INTO %1.%2 SELECT * FROM %3.%2").arg(dst, name, src));
    }
    tr.Commit();
}

} // namespace setup
