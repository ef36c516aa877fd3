#include "platform/files/Settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <memory>

namespace settings {
namespace {
QString& Home()
{
    static QString h;
    return h;
}
QString& Assets()
{
    static QString a;
    return a;
}
std::unique_ptr<QSettings>& User()
{
    static std::unique_ptr<QSettings> s;
    return s;
}
std::unique_ptr<QSettings>& Shipped()
{
    static std::unique_ptr<QSettings> s;
    return s;
}
} // namespace

QString HomeFolder()
{
    if (Home().isEmpty()) {
        QString h = qEnvironmentVariable("VJ_HOME");
        if (h.isEmpty())
            h = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
        if (h.isEmpty())
            h = QDir::home().filePath(QStringLiteral(".vendora"));
        QDir().mkpath(h);
        Home() = QDir(h).absolutePath();
    }
    return Home();
}

QString AssetsFolder()
{
    if (Assets().isEmpty()) {
        QStringList candidates;
        if (qEnvironmentVariableIsSet("VJ_ASSETS"))
            candidates << qEnvironmentVariable("VJ_ASSETS");
        if (QCoreApplication::instance()) {
            const QString app = QCoreApplication::applicationDirPath();
            candidates << app + QStringLiteral("/assets") << app + QStringLiteral("/../share/vendora/assets");
        }
#ifdef VJ_SOURCE_ASSETS
        candidates << QStringLiteral(VJ_SOURCE_ASSETS);
#endif
        for (const QString& c : candidates)
            if (QFileInfo(c).isDir()) {
                Assets() = QDir(c).absolutePath();
                break;
            }
    }
    return Assets();
}

QVariant Value(const QString& key, const QVariant& def)
{
    if (!User())
        User() = std::make_unique<QSettings>(QDir(HomeFolder()).filePath(QStringLiteral("vendora.ini")),
                                             QSettings::IniFormat);
    if (User()->contains(key))
        return User()->value(key);
    if (!Shipped()) {
        const QString f = QDir(AssetsFolder()).filePath(QStringLiteral("settings/vendora.ini"));
        Shipped() = std::make_unique<QSettings>(f, QSettings::IniFormat);
    }
    return Shipped()->value(key, def);
}

void SetValue(const QString& key, const QVariant& value)
{
    Value(key); // opens the files
    User()->setValue(key, value);
    User()->sync();
}

void Reset()
{
    User().reset();
    Shipped().reset();
    Home().clear();
    Assets().clear();
}

} // namespace settings
