#include "platform/db/Locks.h"

#include <QCryptographicHash>
#include <QFile>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace db {

int TryLockFile(const QString& path)
{
    const QByteArray p = QFile::encodeName(path);
    // A holder may delete the file between our open and our lock; then the
    // descriptor names a file that is gone and the lock guards nothing, so
    // try again on the new file.
    for (int attempt = 0; attempt < 20; ++attempt) {
        const int fd = ::open(p.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
        if (fd < 0)
            throw DbError(QStringLiteral("Cannot create the lock file %1: %2").arg(path, QString::fromLocal8Bit(std::strerror(errno))));
        struct flock fl;
        std::memset(&fl, 0, sizeof fl);
        fl.l_type = F_WRLCK;
        fl.l_whence = SEEK_SET;
        if (::fcntl(fd, F_SETLK, &fl) != 0) {
            ::close(fd);
            if (errno == EACCES || errno == EAGAIN)
                return -1;
            throw DbError(QStringLiteral("Cannot lock %1: %2").arg(path, QString::fromLocal8Bit(std::strerror(errno))));
        }
        struct stat byFd, byPath;
        if (::fstat(fd, &byFd) == 0 && ::stat(p.constData(), &byPath) == 0 && byFd.st_ino == byPath.st_ino
            && byFd.st_dev == byPath.st_dev)
            return fd;
        ::close(fd);
    }
    return -1;
}

void UnlockFile(int fd, const QString& path)
{
    if (fd < 0)
        return;
    ::unlink(QFile::encodeName(path).constData());
    ::close(fd);
}

namespace {
qint64 KeyHash(const QString& key)
{
    const QByteArray h = QCryptographicHash::hash(key.toUtf8(), QCryptographicHash::Sha1);
    qint64 v = 0;
    std::memcpy(&v, h.constData(), sizeof v);
    return v;
}
} // namespace

bool PgTryAdvisoryLock(Connection& conn, const QString& key)
{
    return conn.Scalar(QStringLiteral("SELECT CASE WHEN pg_try_advisory_lock(?) THEN 1 ELSE 0 END"), {KeyHash(key)})
               .toInt()
        == 1;
}

void PgAdvisoryUnlock(Connection& conn, const QString& key)
{
    conn.Scalar(QStringLiteral("SELECT pg_advisory_unlock(?)"), {KeyHash(key)});
}

void LockForWrite(Connection& conn, const QString& key)
{
    if (conn.TransDepth() == 0)
        throw DbError(QStringLiteral("A write lock needs an open transaction (%1).").arg(key));
    if (!conn.IsPostgres())
        return;
    conn.Execute(QStringLiteral("SET LOCAL lock_timeout = '60s'"));
    conn.OpenRecordset(QStringLiteral("SELECT pg_advisory_xact_lock(hashtext(?))"),
                       {key + QLatin1Char('|') + conn.Schema()});
}

} // namespace db
