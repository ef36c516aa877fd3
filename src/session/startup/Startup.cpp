#include "session/startup/Startup.h"
#include "platform/files/Settings.h"
#include "platform/msg/MsgBox.h"
#include "session/startup/Installation.h"
#include "session/startup/SQLServer.h"
#include "shared/general/SessionState.h"
#include "shared/general/mdlGeneral.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QLocale>

bool gStartupWindowLoaded = false;
QString gInfoDbPath;
QString gServerInfoDbPath;
QString gInvReportsFolder;
QString gInvDocumentsFolder;
QString gAccReportsFolder;
QString gAccDocumentsFolder;
QString gPrintRuleChar;
QString gPrintResetCodes;
QString gPrintLineEnd;

namespace startup {

StartupUi gStartupUi;

namespace {
QString WithSlash(QString s)
{
    if (!s.isEmpty() && !s.endsWith(QLatin1Char('/')))
        s += QLatin1Char('/');
    return s;
}

QString ReadDataLocation() { return installation::ReadDataLocation(*gInfoConn, gAppFolder); }

// The core database, checked: a file that is not a whole database throws.
db::ConnectionPtr OpenCoreDatabase(const QString& path)
{
    auto c = db::Connection::OpenSQLite(path);
    const QString check = c->Scalar(QStringLiteral("PRAGMA quick_check")).toString();
    if (check.compare(QLatin1String("ok"), Qt::CaseInsensitive) != 0)
        throw db::DbError(check);
    if (!c->TableExists(QStringLiteral("user master")) || !c->TableExists(QStringLiteral("company master")))
        throw db::DbError(QStringLiteral("it has no table of users or companies"));
    return c;
}
} // namespace

QString CoreDbPath() { return gDataLocation + installation::kCoreDbName; }

void SaveDataLocation(const QString& folder) { installation::WriteDataLocation(*gInfoConn, folder, gAppFolder); }

QString DataLocation() { return gInfoConn ? ReadDataLocation() : QString(); }

QString StatusDate(const QDate& d)
{
    return QLocale(QLocale::English).toString(d, QStringLiteral("dd MMM, yyyy"));
}

bool OpenDatabases()
{
    gStartupWindowLoaded = true;
    gAppFolder = WithSlash(settings::HomeFolder());
    gInfoDbPath = gAppFolder + installation::kInfoDbName;
    gDbType = 0;
    SQLServer::SetDialect();
    gCurrencyFormat = true;
    gPrintRuleChar = QString(QChar(0x2500));           // the printer's horizontal rule (code 196)
    gPrintResetCodes = QString(QChar(20)) + QChar(18); // DC4, DC2
    gPrintLineEnd = QStringLiteral("\r\n");
    const QString assets = settings::AssetsFolder();
    gInvReportsFolder = assets + QStringLiteral("/Voru/Inventory/Reports/");
    gInvDocumentsFolder = assets + QStringLiteral("/Voru/Inventory/Documents/");
    gAccReportsFolder = assets + QStringLiteral("/Voru/Accounts/Reports/");
    gAccDocumentsFolder = assets + QStringLiteral("/Voru/Accounts/Documents/");

    try {
        gInfoConn = installation::OpenInfoDatabase(gAppFolder);
        if (ReadDataLocation().trimmed().isEmpty())
            SaveDataLocation(QDir::cleanPath(gAppFolder));
    } catch (const installation::InstallError& e) {
        MsgBox(e.Message(), vbCritical);
        return false;
    } catch (const db::DbError& e) {
        MsgBox(QStringLiteral("The information database %1 cannot be read: %2\r\n"
                              "Restore it from a backup, or move it away to start a new installation.")
                   .arg(QDir::toNativeSeparators(gInfoDbPath), e.Description()),
               vbCritical);
        return false;
    }
    for (int tries = 0;; ++tries) {
        QString loc;
        try {
            loc = ReadDataLocation();
        } catch (const db::DbError& e) {
            MsgBox(QStringLiteral("The information database %1 cannot be read: %2").arg(QDir::toNativeSeparators(gInfoDbPath), e.Description()),
                   vbCritical);
            return false;
        }
        gDataLocation = WithSlash(loc);
        gServerInfoDbPath = gDataLocation + installation::kInfoDbName;
        if (!loc.trimmed().isEmpty() && QFileInfo::exists(CoreDbPath()))
            break;
        if (tries == 0)
            MsgBox(QStringLiteral("The data folder %1 has no core database (%2).\r\nLocate the data folder.")
                       .arg(QDir::toNativeSeparators(loc), installation::kCoreDbName),
                   vbExclamation);
        if (tries >= 1 || !gStartupUi.showDataLocation || !gStartupUi.showDataLocation()) {
            MsgBox(QStringLiteral("No data folder was chosen: the program ends.\r\n"
                                  "Start it again and locate the data folder, or start it with --make-demo to make the demo company."),
                   vbInformation);
            return false;
        }
    }
    try {
        gCoreConn = OpenCoreDatabase(CoreDbPath());
    } catch (const db::DbError& e) {
        gCoreConn.reset();
        const QString q = QStringLiteral("The core database %1 cannot be opened: %2\r\nDo you want to locate the data folder?")
                              .arg(QDir::toNativeSeparators(CoreDbPath()), e.Description());
        if (gStartupUi.askLocateServer ? gStartupUi.askLocateServer(q) : MsgBox(q, vbYesNo) == vbYes)
            if (gStartupUi.showDataLocation)
                gStartupUi.showDataLocation();
        return false;
    }
    return true;
}

} // namespace startup
