#include "session/startup/Installation.h"
#include "session/startup/CompanyId.h"
#include "platform/files/Settings.h"
#include "platform/security/PasswordHash.h"
#include "session/schema/Schema.h"
#include "session/startup/SQLServer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QThread>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace installation {

namespace {
// The installation lock: an exclusive lock of a file in the installation
// folder, held while the installation is made or completed.  It dies with
// the program that holds it.
class InstallationLock {
public:
    explicit InstallationLock(const QString& home)
    {
        const QString path = QDir(home).filePath(QStringLiteral(".install.lock"));
        m_fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (m_fd < 0)
            throw InstallError(QStringLiteral("The installation folder %1 cannot be written (%2).\r\n"
                                              "Give yourself write rights to it, or set VJ_HOME to a folder you may write.")
                                   .arg(QDir::toNativeSeparators(home), QString::fromLocal8Bit(std::strerror(errno))));
        // Another program making the installation: wait for it, at most ten minutes.
        for (int waited = 0; ::flock(m_fd, LOCK_EX | LOCK_NB) != 0; waited += 100) {
            if (errno != EWOULDBLOCK && errno != EINTR)
                break; // no locking on this file system: go on unlocked
            if (waited >= 600000) {
                ::close(m_fd);
                throw InstallError(QStringLiteral("Another program has been making the installation in %1 for ten minutes.\r\n"
                                                  "Close it and start again.")
                                       .arg(QDir::toNativeSeparators(home)));
            }
            QThread::msleep(100);
        }
    }
    ~InstallationLock() { ::close(m_fd); }
    InstallationLock(const InstallationLock&) = delete;
    InstallationLock& operator=(const InstallationLock&) = delete;

private:
    int m_fd = -1;
};

// A name beside path that no other program uses.
QString TemporaryName(const QString& path)
{
    return QStringLiteral("%1.part-%2-%3").arg(path).arg(QCoreApplication::applicationPid()).arg(QRandomGenerator::system()->generate(), 8, 16, QLatin1Char('0'));
}

// Puts a finished database file (its connection closed) in place.
void PutInPlace(const QString& part, const QString& path)
{
    for (const char* suffix : {"-wal", "-shm"})
        QFile::remove(part + QLatin1String(suffix));
    MakePrivate(part);
    if (::rename(QFile::encodeName(part).constData(), QFile::encodeName(path).constData()) != 0)
        throw InstallError(QStringLiteral("The file %1 cannot be made (%2).")
                               .arg(QDir::toNativeSeparators(path), QString::fromLocal8Bit(std::strerror(errno))));
}

// A folder of the installation; one made here is its owner's only (an
// existing one keeps the rights its owner gave it).
void MakeFolder(const QString& folder)
{
    const bool made = !QFileInfo::exists(folder);
    if (!QDir().mkpath(folder) || ::access(QFile::encodeName(folder).constData(), W_OK) != 0)
        throw InstallError(QStringLiteral("The installation folder %1 cannot be written.\r\n"
                                          "Give yourself write rights to it, or set VJ_HOME to a folder you may write.")
                               .arg(QDir::toNativeSeparators(folder)));
    if (made)
        MakePrivate(folder);
}

// An info database that holds no table (left by an older program that
// failed while making it) holds nothing: it is made again.
void DropEmptyInfoDatabase(const QString& infoPath)
{
    if (!QFileInfo::exists(infoPath))
        return;
    bool empty = QFileInfo(infoPath).size() == 0;
    if (!empty) {
        auto c = db::Connection::OpenSQLite(infoPath);
        empty = c->Scalar(QStringLiteral("SELECT COUNT(*) FROM sqlite_master")).toInt() == 0;
    }
    if (empty)
        for (const char* suffix : {"", "-wal", "-shm"})
            QFile::remove(infoPath + QLatin1String(suffix));
}
} // namespace

QString ReadDataLocation(db::Connection& info, const QString& home)
{
    const QVariant v = info.Scalar(QStringLiteral("SELECT Data_Location FROM ServerLocation") + db::sql::Limit(1));
    return ResolvedLocation(v.isNull() ? QString() : v.toString().trimmed(), home);
}

void WriteDataLocation(db::Connection& info, const QString& folder, const QString& home)
{
    const QString stored = StoredLocation(folder, home);
    db::Transaction tr(info);
    if (info.Scalar(QStringLiteral("SELECT COUNT(*) FROM ServerLocation")).toInt() == 0)
        info.Execute(QStringLiteral("INSERT INTO ServerLocation (Data_Location) VALUES (?)"), {stored});
    else
        info.Execute(QStringLiteral("UPDATE ServerLocation SET Data_Location = ?"), {stored});
    tr.Commit();
}

QString StoredLocation(const QString& folder, const QString& home)
{
    if (folder.trimmed().isEmpty() || home.isEmpty())
        return folder;
    const QString h = QDir::cleanPath(QDir(home).absolutePath());
    const QString f = QDir::cleanPath(QDir(home).absoluteFilePath(folder));
    if (f == h)
        return QStringLiteral(".");
    if (f.startsWith(h + QLatin1Char('/')))
        return f.mid(h.size() + 1);
    return folder;
}

QString ResolvedLocation(const QString& stored, const QString& home)
{
    const QString s = stored.trimmed();
    if (s.isEmpty() || QDir::isAbsolutePath(s) || s.startsWith(QLatin1String("\\")) || home.isEmpty())
        return stored;
    return QDir::cleanPath(QDir(home).filePath(s));
}

void MakePrivate(const QString& path)
{
    const QFileInfo fi(path);
    if (fi.isDir())
        ::chmod(QFile::encodeName(path).constData(), 0700);
    else if (fi.exists())
        ::chmod(QFile::encodeName(path).constData(), 0600);
}

void PrepareHomeFolder(const QString& home)
{
    MakeFolder(home);
}

db::ConnectionPtr OpenInfoDatabase(const QString& home)
{
    const QString infoPath = QDir(home).filePath(kInfoDbName);
    if (QFileInfo(infoPath).size() > 0)
        return db::Connection::OpenSQLite(infoPath);
    PrepareHomeFolder(home);
    InstallationLock lock(home);
    DropEmptyInfoDatabase(infoPath);
    if (!QFileInfo::exists(infoPath)) {
        const QString part = TemporaryName(infoPath);
        CreateInfoDatabase(part).reset();
        PutInPlace(part, infoPath);
    }
    return db::Connection::OpenSQLite(infoPath);
}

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
                     {cid, fyStart.year(), fyStart, fyEnd, StoredLocation(dataLocation, settings::HomeFolder())});
    }
    tr.Commit();
    return company;
}

db::PgParams ParseServer(const QString& text)
{
    db::PgParams p;
    p.dbname = QStringLiteral("vendora");
    // A socket folder is itself a path: the port follows its last ':'.
    QString hostPort = text;
    const int colon = text.lastIndexOf(QLatin1Char(':'));
    if (colon > 0) {
        hostPort = text.left(colon);
        const QStringList parts = text.mid(colon + 1).split(QLatin1Char('/'));
        p.port = parts.value(0).toInt() > 0 ? parts.value(0).toInt() : 5432;
        if (!parts.value(1).isEmpty())
            p.dbname = parts.value(1);
        p.user = parts.value(2);
    }
    p.host = hostPort;
    return p;
}

namespace {
bool MakeDemo(const QString& home, const db::PgParams* server)
{
    const QString infoPath = QDir(home).filePath(kInfoDbName);
    PrepareHomeFolder(home);
    InstallationLock lock(home);
    DropEmptyInfoDatabase(infoPath);
    db::ConnectionPtr info;
    if (QFileInfo::exists(infoPath)) {
        info = db::Connection::OpenSQLite(infoPath);
        const QString loc = ReadDataLocation(*info, home);
        if (!loc.isEmpty() && QFileInfo::exists(QDir(loc).filePath(kCoreDbName)))
            return false; // finished
    }
    const QString data = QDir(home).filePath(QStringLiteral("data"));
    MakeFolder(data);
    MakeFolder(QDir(data).filePath(QStringLiteral("VJ_DB")));
    const QString corePath = QDir(data).filePath(kCoreDbName);
    if (!QFileInfo::exists(corePath)) {
        const QString part = TemporaryName(corePath);
        auto core = db::Connection::OpenSQLite(part, true);
        CreateCoreDatabase(*core);
        const QDate fy = FinancialYearStart(QDate::currentDate());
        if (server) {
            gSqlServerName = server->host;
            gSqlServerPort = server->port;
            gSqlServerDb = server->dbname;
            gDbUser = server->user;
            core->Execute(QStringLiteral("INSERT INTO sqlopt (srvr_name, srvr_User, srvr_port, srvr_db) VALUES (?, ?, ?, ?)"),
                          {server->host, server->user, server->port, server->dbname});
            auto admin = db::Connection::OpenPostgres(SQLServer::ServerParams({}));
            if (admin->Scalar(QStringLiteral("SELECT 1 FROM information_schema.schemata WHERE schema_name = 'jqmain'")).isNull())
                CreateServerInstallation(*admin);
            CreateCompanyYear(*core, QStringLiteral("001"), QStringLiteral("Demo Traders"), fy, data, 1);
        } else {
            auto company = CreateCompanyYear(*core, QStringLiteral("001"), QStringLiteral("Demo Traders"), fy, data);
            MakePrivate(company->FilePath());
        }
        core.reset();
        PutInPlace(part, corePath);
    }
    // The info database last: its data location marks a finished installation.
    if (!info) {
        const QString part = TemporaryName(infoPath);
        auto made = CreateInfoDatabase(part);
        WriteDataLocation(*made, data, home);
        made.reset();
        PutInPlace(part, infoPath);
    } else {
        WriteDataLocation(*info, data, home);
    }
    return true;
}
} // namespace

bool MakeDemoInstallation(const QString& home) { return MakeDemo(home, nullptr); }
bool MakeDemoInstallation(const QString& home, const db::PgParams& server) { return MakeDemo(home, &server); }

} // namespace installation
