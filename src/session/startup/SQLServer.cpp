#include "session/startup/SQLServer.h"
#include "session/startup/CompanyId.h"
#include "platform/msg/MsgBox.h"
#include "session/startup/Installation.h"
#include "shared/general/SessionState.h"
#include "shared/general/mdlGeneral.h"

#include <QDir>

QString gAppFolder;
QString gProvider;
QString gDsnName;
QString gDbUser;
QString gSqlServerName;
int gSqlServerPort = 5432;
QString gSqlServerDb = QStringLiteral("vendora");
QString gCompanyDbName;
QString gCompanyDbPrefix;
QString gTempInClause;
QString gTempDbPrefix;
QString gNotCancelledFilter;

namespace SQLServer {

void SetDialect()
{
    if (gDbType == 0) {
        gDsnName = QStringLiteral("VB_kx2");
        gDbUser = QStringLiteral("admin");
        // Report work tables live in the info database, attached to each
        // company connection under this name.
        gTempInClause.clear();
        gTempDbPrefix = QStringLiteral("vjinfo.");
        gProvider = QStringLiteral("SQLite");
        gNotCancelledFilter = QStringLiteral(" and COALESCE(Doc_Cancel, 0) = 0");
    } else if (gDbType == 1) {
        gDsnName = QStringLiteral("JQGM");
        gTempInClause.clear();
        gTempDbPrefix = QStringLiteral("vjwork.");
        gCompanyDbPrefix.clear();
        gProvider = QStringLiteral("PostgreSQL");
        gNotCancelledFilter = QStringLiteral(" and COALESCE(Doc_Cancel, 0) = 0");
    }
}

void SetCompanyDbName(const QString& location)
{
    if (gDbType == 0) {
        QString loc = location;
        while (loc.endsWith(QLatin1Char('/')))
            loc.chop(1);
        gCompanyDbName = loc + QStringLiteral("/VJ_DB/") + gCompanyId + gFinYear + QStringLiteral(".mdb");
        gCompanyDbPrefix.clear();
        gDbUser = QStringLiteral("admin");
    } else if (gDbType == 1) {
        gCompanyDbName = (QStringLiteral("jq") + gCompanyId + gFinYear).toLower();
        gCompanyDbPrefix = gCompanyDbName + QLatin1Char('.');
    }
}

QString PasswordFile()
{
    return QDir(gAppFolder).filePath(QStringLiteral("pgpass"));
}

db::PgParams ServerParams(const QStringList& searchPath)
{
    db::PgParams p;
    p.host = gSqlServerName;
    p.port = gSqlServerPort;
    p.dbname = gSqlServerDb;
    p.user = gDbUser;
    p.passFile = PasswordFile();
    p.searchPath = searchPath;
    return p;
}

db::ConnectionPtr OpenDbConnection(int company, bool dsn, const QString& location)
{
    Q_UNUSED(dsn);
    try {
        if (company) {
            // The id names the file or schema: one that could reach
            // outside them is never used.
            const QString problem = company::CompanyIdProblem(gCompanyId);
            if (!problem.isEmpty())
                throw db::DbError(problem);
            SetCompanyDbName(location);
        }
        else
            SetDialect();
        if (gDbType == 0) {
            const QString target = company ? gCompanyDbName : gDataLocation + QStringLiteral("Ru_VAve.mdb");
            return db::Connection::OpenSQLite(target);
        }
        if (gDbType == 1)
            return db::Connection::OpenPostgres(
                ServerParams({company ? gCompanyDbName : QStringLiteral("jqmain")}));
        return nullptr;
    } catch (const db::DbError& e) {
        const QString target = gDbType == 1 ? QStringLiteral("%1 on the database server %2").arg(company ? gCompanyDbName : QStringLiteral("jqmain"), gSqlServerName)
                                            : QDir::toNativeSeparators(company ? gCompanyDbName : gDataLocation + QStringLiteral("Ru_VAve.mdb"));
        MsgBox(QStringLiteral("The database %1 cannot be opened: %2").arg(target, e.Description()), vbOKOnly + vbCritical);
        return nullptr;
    }
}

QString UncToServerPath(const QString& path, const QString& server)
{
    const QString lead = QStringLiteral("\\\\") + server;
    const int at = path.indexOf(lead, 0, Qt::CaseInsensitive);
    if (at < 0 || server.isEmpty())
        return path;
    const int restAt = at + lead.size();
    if (restAt >= path.size() || path[restAt] != QLatin1Char('\\'))
        return path; // another server whose name begins with this one
    const QString rest = path.mid(restAt + 1);
    const int slash = rest.indexOf(QLatin1Char('\\'));
    if (slash < 0)
        return rest + QLatin1Char(':');
    return rest.left(slash) + QLatin1Char(':') + rest.mid(slash);
}

} // namespace SQLServer

namespace dbmodule {

std::function<bool()> gShowServerOptions;

QString ServerLoginError()
{
    try {
        db::Connection::OpenPostgres(SQLServer::ServerParams({}));
        return {};
    } catch (const db::DbError& e) {
        const QString reason = e.Description().trimmed();
        return reason.isEmpty() ? QStringLiteral("the login was refused") : reason;
    }
}

bool TestSqlServerLogin() { return ServerLoginError().isEmpty(); }

void OfferServerInstallation()
{
    auto admin = db::Connection::OpenPostgres(SQLServer::ServerParams({}));
    if (!admin->Scalar(QStringLiteral("SELECT 1 FROM information_schema.schemata WHERE schema_name = 'jqmain'")).isNull())
        return;
    if (MsgBox(QStringLiteral("The database %1 on the server %2 has no tables of this program yet.\r\nDo you want to make them now?")
                   .arg(gSqlServerDb, gSqlServerName),
               vbYesNo + vbQuestion)
        == vbYes)
        installation::CreateServerInstallation(*admin);
}

bool SelectDbType(int code)
{
    try {
        if (code != 0) {
            gDbType = code;
        } else {
            if (!gCoreConn)
                return true;
            db::Recordset rs = gCoreConn->OpenRecordset(
                QStringLiteral("SELECT DbType FROM %1 WHERE Cid = ?").arg(db::Ident(QStringLiteral("[Company Master]"), gCoreConn->dialect())),
                {gCompanyId});
            if (rs.Eof())
                return true; // no row: everything stays as it was
            gDbType = int(mdlGeneral::NullToNum(rs.Field(QStringLiteral("DbType"))));
        }
        SQLServer::SetDialect();
        if (gDbType != 1)
            return true;
        for (int attempt = 0;; ++attempt) {
            if (gCoreConn) {
                db::Recordset rs = gCoreConn->OpenRecordset(QStringLiteral("SELECT * FROM sqlopt"));
                if (!rs.Eof()) {
                    gSqlServerName = rs.GetString(QStringLiteral("srvr_name"));
                    gDbUser = rs.GetString(QStringLiteral("srvr_User"));
                    if (rs.HasField(QStringLiteral("srvr_port")) && rs.GetInt(QStringLiteral("srvr_port")) > 0)
                        gSqlServerPort = rs.GetInt(QStringLiteral("srvr_port"));
                    if (rs.HasField(QStringLiteral("srvr_db")) && !rs.GetString(QStringLiteral("srvr_db")).isEmpty())
                        gSqlServerDb = rs.GetString(QStringLiteral("srvr_db"));
                }
            }
            const QString refused = ServerLoginError();
            if (refused.isEmpty())
                break;
            if (!gShowServerOptions || attempt >= 20 || !gShowServerOptions()) {
                MsgBox(QStringLiteral("The database server %1 (database %2) cannot be reached: %3")
                           .arg(gSqlServerName, gSqlServerDb, refused),
                       vbCritical);
                return false;
            }
        }
        SQLServer::SetDialect();
        return true;
    } catch (const db::DbError& e) {
        MsgBox(QStringLiteral("The database server %1 (database %2) cannot be used: %3").arg(gSqlServerName, gSqlServerDb, e.Description()),
               vbCritical);
        return false;
    }
}

} // namespace dbmodule
