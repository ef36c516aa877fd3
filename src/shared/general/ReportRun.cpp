#include "shared/general/ReportRun.h"
#include "platform/db/Locks.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>

namespace {
// The numbers this program holds: a lock taken twice in one process does
// not conflict with itself (fcntl and server session locks alike).
QSet<QString>& HeldHere()
{
    static QSet<QString> s;
    return s;
}

// The file of the work database on the file engine: the attached database
// the prefix names, or the connection's own file.
QString WorkFile(db::Connection& conn, const QString& prefix)
{
    const QString schema = prefix.endsWith(QLatin1Char('.')) ? prefix.chopped(1) : QStringLiteral("main");
    for (db::Recordset rs = conn.OpenRecordset(QStringLiteral("PRAGMA database_list")); !rs.Eof(); rs.MoveNext())
        if (rs.GetString(QStringLiteral("name")).compare(schema, Qt::CaseInsensitive) == 0)
            return rs.GetString(QStringLiteral("file"));
    return conn.FilePath();
}

QString LockKey(db::Connection& conn, const QString& prefix, int n)
{
    if (conn.IsPostgres())
        return QStringLiteral("vjrun|%1|%2").arg(prefix).arg(n);
    const QFileInfo fi(WorkFile(conn, prefix));
    return fi.absolutePath() + QStringLiteral("/VJRUN%1.VJS").arg(n);
}

void CheckPrefix(const QString& prefix)
{
    static const QRegularExpression ok(QStringLiteral("^([A-Za-z_][A-Za-z0-9_]*\\.)?$"));
    if (!ok.match(prefix).hasMatch())
        throw db::DbError(QStringLiteral("Not a work database name: %1").arg(prefix), {});
}
} // namespace

ReportRun::ReportRun(db::Connection& conn, const QString& workPrefix) : m_conn(conn), m_prefix(workPrefix)
{
    CheckPrefix(m_prefix);
    const db::Recordset rs = m_conn.OpenRecordset(
        QStringLiteral("UPDATE %1ReportRunNo SET Run_No = Run_No + 1 RETURNING Run_No").arg(m_prefix));
    if (rs.Eof())
        throw db::DbError(QStringLiteral("The report run counter is missing from the work tables."), {});
    m_number = rs.GetInt(QStringLiteral("Run_No"));
    m_lockKey = LockKey(m_conn, m_prefix, m_number);
    bool held = false;
    if (m_conn.IsPostgres()) {
        held = db::PgTryAdvisoryLock(m_conn, m_lockKey);
    } else {
        m_fd = db::TryLockFile(m_lockKey);
        held = m_fd >= 0;
    }
    // A fresh number is nobody's: a held lock means a stale file of a
    // counter that went back (a restored work database); run without it.
    if (held)
        HeldHere().insert(m_lockKey);
}

ReportRun::~ReportRun()
{
    try {
        DeleteRows();
    } catch (const db::DbError&) {
        // The rows stay for a repair: the lock below goes, so the run reads as dead.
    }
    if (!HeldHere().remove(m_lockKey))
        return;
    try {
        if (m_conn.IsPostgres())
            db::PgAdvisoryUnlock(m_conn, m_lockKey);
        else
            db::UnlockFile(m_fd, m_lockKey);
    } catch (const db::DbError&) {
        // The server drops the lock with the session.
    }
}

void ReportRun::Writes(const QString& table)
{
    if (!m_tables.contains(table, Qt::CaseInsensitive))
        m_tables << table;
}

void ReportRun::DeleteRows()
{
    for (const QString& t : std::as_const(m_tables))
        m_conn.Execute(QStringLiteral("DELETE FROM %1 WHERE Tag = ?").arg(Table(t)), {m_number});
}

bool ReportRun::IsAlive(db::Connection& conn, const QString& workPrefix, int n)
{
    CheckPrefix(workPrefix);
    const QString key = LockKey(conn, workPrefix, n);
    if (HeldHere().contains(key))
        return true;
    if (conn.IsPostgres()) {
        if (!db::PgTryAdvisoryLock(conn, key))
            return true;
        db::PgAdvisoryUnlock(conn, key);
        return false;
    }
    const int fd = db::TryLockFile(key);
    if (fd < 0)
        return true;
    db::UnlockFile(fd, key);
    return false;
}
