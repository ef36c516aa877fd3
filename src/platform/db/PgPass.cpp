#include "platform/db/PgPass.h"
#include "platform/db/DbError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace db {
namespace {
QString Esc(QString s)
{
    s.replace(QLatin1Char('\\'), QLatin1String("\\\\")).replace(QLatin1Char(':'), QLatin1String("\\:"));
    return s;
}
} // namespace

void StorePgPassword(const QString& passFile, const QString& host, int port, const QString& dbname,
                     const QString& user, const QString& password)
{
    const QString prefix = QStringLiteral("%1:%2:%3:%4:").arg(Esc(host), QString::number(port), Esc(dbname), Esc(user));
    QStringList lines;
    QFile in(passFile);
    if (in.open(QIODevice::ReadOnly)) {
        for (const QString& l : QString::fromUtf8(in.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts))
            if (!l.startsWith(prefix))
                lines << l;
    }
    lines << prefix + Esc(password);
    QDir().mkpath(QFileInfo(passFile).absolutePath());
    QSaveFile out(passFile);
    if (!out.open(QIODevice::WriteOnly))
        throw DbError(QStringLiteral("Cannot write %1").arg(passFile));
    out.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    out.write((lines.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
    if (!out.commit())
        throw DbError(QStringLiteral("Cannot write %1").arg(passFile));
    QFile::setPermissions(passFile, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

} // namespace db
