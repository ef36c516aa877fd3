#include "session/mainwindow/MainSession.h"
#include "platform/msg/MsgBox.h"
#include "shared/general/SessionState.h"
#include "shared/general/mdlGeneral.h"

#include <QHostAddress>
#include <QSysInfo>

namespace mainsession {

QString SQLSrvName;
QString ComputerName;
bool cinuse = false;
std::function<bool()> gShowLogin;
std::function<void()> gWeeklyBackup;
std::function<void(const std::function<void(menus::MainMenus&)>&)> gEditMenus;

void EditMenus(const std::function<void(menus::MainMenus&)>& change)
{
    if (gEditMenus)
        gEditMenus(change);
}

QString GetSystemName()
{
    const QString name = QSysInfo::machineHostName();
    return name.isEmpty() ? QStringLiteral("N/A") : name;
}

void LoadServerNames()
{
    SQLSrvName.clear();
    if (gCoreConn) {
        try {
            SQLSrvName = mdlGeneral::NullToStr(gCoreConn->Scalar(QStringLiteral("SELECT srvr_name FROM sqlopt")));
        } catch (const db::DbError&) {
            SQLSrvName.clear(); // no server options: this computer counts as a client only on the server
        }
    }
    ComputerName = GetSystemName();
}

bool ChkSQLServerName()
{
    if (gDbType != 1)
        return true;
    const QString server = SQLSrvName.trimmed();
    if (server.startsWith(QLatin1Char('/')) || server.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    const QHostAddress address(server);
    if (!address.isNull() && address.isLoopback())
        return true;
    return ComputerName.toUpper() == server.toUpper();
}

int CountCompanies()
{
    const int n = int(mdlGeneral::NullToNum(gCoreConn->Scalar(
        QStringLiteral("SELECT COUNT(*) AS result FROM ") + db::Ident(QStringLiteral("[company master]"), gCoreConn->dialect()))));
    if (n == 0)
        MsgBox(QStringLiteral("Companies not Found!"), vbInformation, msg::DefaultTitle());
    return n;
}

bool HasStockTransactions()
{
    if (!gCompanyConn)
        return false;
    return !gCompanyConn->Scalar(QStringLiteral("SELECT 1 FROM stock_delv") + db::sql::Limit(1)).isNull()
        || !gCompanyConn->Scalar(QStringLiteral("SELECT 1 FROM stock_recd") + db::sql::Limit(1)).isNull();
}

} // namespace mainsession
