#include "reportengine/ReportExportNames.h"
#include "platform/files/Settings.h"
#include <QDir>

namespace reportexport {

QString BaseName(const QString& caption)
{
    if (caption.trimmed().isEmpty())
        return QStringLiteral("Rpt1");
    QString base = caption.left(6).trimmed();
    // The name stays a plain file name inside the folder.
    static const QString bad = QStringLiteral("/\\:*?\"<>|");
    for (QChar& c : base)
        if (bad.contains(c) || c.unicode() < 32)
            c = '_';
    if (base == QLatin1String(".") || base == QLatin1String(".."))
        base = QStringLiteral("Rpt1");
    return base;
}

QString Folder()
{
    const QString dir = QDir(settings::HomeFolder()).filePath(QStringLiteral("Voru"));
    QDir().mkpath(dir);
    return dir;
}

QString FileName(const QString& caption, const QString& suffix)
{
    return QDir(Folder()).filePath(BaseName(caption) + '.' + suffix);
}

} // namespace reportexport
