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

QString ReadDataLocation()
{
    return mdlGeneral::NullToStr(gInfoConn->Scalar(QStringLiteral("SELECT Data_Location FROM ServerLocation") + db::sql::Limit(1)));
}
} // namespace

QString CoreDbPath() { return gDataLocation + installation::kCoreDbName; }

void SaveDataLocation(const QString& folder)
{
    if (gInfoConn->Scalar(QStringLiteral("SELECT COUNT(*) FROM ServerLocation")).toInt() == 0)
        gInfoConn->Execute(QStringLiteral("INSERT INTO ServerLocation (Data_Location) VALUES (?)"), {folder});
    else
        gInfoConn->Execute(QStringLiteral("UPDATE ServerLocation SET Data_Location = ?"), {folder});
}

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
        gInfoConn = QFileInfo::exists(gInfoDbPath) ? db::Connection::OpenSQLite(gInfoDbPath)
                                                   : installation::CreateInfoDatabase(gInfoDbPath);
        if (ReadDataLocation().trimmed().isEmpty())
            SaveDataLocation(QDir::cleanPath(gAppFolder));
        for (int tries = 0;; ++tries) {
            const QString loc = ReadDataLocation();
            gDataLocation = WithSlash(loc);
            gServerInfoDbPath = gDataLocation + installation::kInfoDbName;
            if (!loc.trimmed().isEmpty() && QFileInfo::exists(CoreDbPath()))
                break;
            if (tries >= 1 || !gStartupUi.showDataLocation || !gStartupUi.showDataLocation()) {
                if (gStartupUi.showAbout)
                    gStartupUi.showAbout();
                return false;
            }
        }
    } catch (const db::DbError& e) {
        MsgBox(e.Description(), vbCritical);
        return false;
    }
    try {
        gCoreConn = db::Connection::OpenSQLite(CoreDbPath());
    } catch (const db::DbError& e) {
        const QString q = QStringLiteral("DataBase Server is Not Started or Invalid DataBase Server\r\nDo you want Locate the DataBase Server");
        if (gStartupUi.askLocateServer ? gStartupUi.askLocateServer(q) : MsgBox(q, vbYesNo) == vbYes)
            if (gStartupUi.showDataLocation)
                gStartupUi.showDataLocation();
        return false;
    }
    return true;
}

} // namespace startup
