#include "session/startup/Installation.h"
#include "session/company/CompanyId.h"
#include "platform/files/Settings.h"
#include "platform/security/PasswordHash.h"
#include "session/schema/Schema.h"
#include "session/startup/SQLServer.h"

#include <QDir>
#include <QFileInfo>

namespace installation {

QDate FinancialYearStart(const QDate& d)
{
    return QDate(d.month() >= 4 ? d.year() : d.year() - 1, 4, 1);
}

db::ConnectionPtr CreateInfoDatabase(const QString& path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    auto c = db::Connection::OpenSQLite(path, true);
    schema::CreateDatabase(*c, schema::DbKind::Info);
    schema::CreateDatabase(*c, schema::DbKind::Work);
    return c;
}

void CreateCoreDatabase(db::Connection& conn)
{
    db::Transaction tr(conn);
    schema::CreateDatabase(conn, schema::DbKind::Core);
    const QString um = db::Ident(QStringLiteral("[user master]"), conn.dialect());
    if (conn.Scalar(QStringLiteral("SELECT uid FROM %1 WHERE uid = 1").arg(um)).isNull()) {
        const QString first = settings::Value(QStringLiteral("install/first_admin_password")).toString();
        conn.Execute(QStringLiteral("INSERT INTO %1 (uid, uname, password, user_short, user_type) VALUES (1, ?, ?, ?, ?)").arg(um),
                     {QStringLiteral("admin"), security::HashPassword(first), QStringLiteral("ADM"), QStringLiteral("ADMIN")});
    }
    tr.Commit();
}

void CreateCompanyDatabase(db::Connection& conn)
{
    schema::CreateDatabase(conn, schema::DbKind::Company);
}

void CreateServerInstallation(db::Connection& admin)
{
    for (const char* s : {"jqmain", "vjwork"})
        schema::CreatePgSchema(admin, QString::fromLatin1(s));
    db::PgParams p = admin.Params();
    p.searchPath = {QStringLiteral("jqmain")};
    auto core = db::Connection::OpenPostgres(p);
    CreateCoreDatabase(*core);
    p.searchPath = {QStringLiteral("vjwork")};
    auto work = db::Connection::OpenPostgres(p);
    schema::CreateDatabase(*work, schema::DbKind::Work);
}

db::ConnectionPtr CreateCompanyYear(db::Connection& core, const QString& cid, const QString& name,
                                    const QDate& fyStart, const QString& dataLocation, int dbType)
{
    // Checked before anything is made: the id becomes a file or schema name.
    const QString problem = company::CompanyIdProblem(cid);
    if (!problem.isEmpty())
        throw db::DbError(problem);
    const QDate fyEnd = fyStart.addYears(1).addDays(-1);
    const QString year = QString::number(fyStart.year());
    db::ConnectionPtr company;
    if (dbType == 1) {
        // On the installation's database server (the login of sqlopt and
        // the password file).
        const QString schemaName = (QStringLiteral("jq") + cid + year).toLower();
        auto admin = db::Connection::OpenPostgres(SQLServer::ServerParams({}));
        schema::CreatePgSchema(*admin, schemaName);
        company = db::Connection::OpenPostgres(SQLServer::ServerParams({schemaName}));
    } else {
        const QString folder = QDir(dataLocation).filePath(QStringLiteral("VJ_DB"));
        QDir().mkpath(folder);
        company = db::Connection::OpenSQLite(QDir(folder).filePath(cid + year + QStringLiteral(".mdb")), true);
    }
    CreateCompanyDatabase(*company);

    db::Transaction tr(core);
    const QString cm = db::Ident(QStringLiteral("[company master]"), core.dialect());
    if (core.Scalar(QStringLiteral("SELECT cid FROM %1 WHERE cid = ?").arg(cm), {cid}).isNull())
        core.Execute(QStringLiteral("INSERT INTO %1 (cid, Companyname, DbType, deactive) VALUES (?, ?, ?, 0)").arg(cm),
                     {cid, name, dbType});
    const QString cu = db::Ident(QStringLiteral("[company users]"), core.dialect());
    if (core.TableExists(QStringLiteral("company users"))
        && core.Scalar(QStringLiteral("SELECT uid FROM %1 WHERE cid = ? AND uid = 1").arg(cu), {cid}).isNull())
        core.Execute(QStringLiteral("INSERT INTO %1 (cid, uid) VALUES (?, 1)").arg(cu), {cid});
    if (core.Scalar(QStringLiteral("SELECT cid FROM fy WHERE cid = ? AND fy = ?"), {cid, fyStart.year()}).isNull()) {
        core.Execute(QStringLiteral("INSERT INTO fy (cid, fy, startdt, enddt, Data_Location) VALUES (?, ?, ?, ?, ?)"),
                     {cid, fyStart.year(), fyStart, fyEnd, dataLocation});
    }
    tr.Commit();
    return company;
}

bool MakeDemoInstallation(const QString& home)
{
    const QString infoPath = QDir(home).filePath(kInfoDbName);
    if (QFileInfo::exists(infoPath))
        return false;
    const QString data = QDir(home).filePath(QStringLiteral("data"));
    QDir().mkpath(data);
    auto core = db::Connection::OpenSQLite(QDir(data).filePath(kCoreDbName), true);
    CreateCoreDatabase(*core);
    auto company = CreateCompanyYear(*core, QStringLiteral("001"), QStringLiteral("Demo Traders"),
                                     FinancialYearStart(QDate::currentDate()), data);
    // The info database last: its presence marks a finished installation.
    auto info = CreateInfoDatabase(infoPath + QStringLiteral(".part"));
    info->Execute(QStringLiteral("UPDATE ServerLocation SET Data_Location = ?"), {data});
    info.reset();
    QFile::rename(infoPath + QStringLiteral(".part"), infoPath);
    for (const char* suffix : {"-wal", "-shm"})
        QFile::remove(infoPath + QStringLiteral(".part") + QLatin1String(suffix));
    return true;
}

} // namespace installation
