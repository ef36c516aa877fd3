#pragma once
#include "platform/db/Connection.h"
#include <QString>
#include <functional>

// The back-end switch: names, connection targets and the globals that differ
// between company years kept in files (gDbType 0) and on the database server
// (gDbType 1).
extern QString gAppFolder;        // VJ_HOME: the installation's own writable folder
extern QString gProvider;
extern QString gDsnName;
extern QString gDbUser;
extern QString gSqlServerName;    // the server's host, or its socket folder
extern int gSqlServerPort;
extern QString gSqlServerDb;      // the installation's one database on the server
extern QString gCompanyDbName;    // the open year's file, or its schema on the server
extern QString gCompanyDbPrefix;  // "" or "<schema>." before a company table
extern QString gTempInClause;     // what follows a report work table's name
extern QString gTempDbPrefix;     // what goes before it
extern QString gNotCancelledFilter;

namespace SQLServer {

// Sets the globals that depend on gDbType.
void SetDialect();
// Names the company database of gCompanyId and gFinYear under a location.
void SetCompanyDbName(const QString& location);
// A company's year (company non-zero) or the core database; none (and a
// message) when it cannot be opened.  dsn is accepted for the callers that
// pass it: there are no data sources here.
db::ConnectionPtr OpenDbConnection(int company, bool dsn, const QString& location);
// The server target of the installation with a search path.
db::PgParams ServerParams(const QStringList& searchPath);
// The password file of the installation (mode 0600).
QString PasswordFile();
// "\\SRV\D\Data\X.bak" on server SRV -> "D:\Data\X.bak".
QString UncToServerPath(const QString& path, const QString& server);

} // namespace SQLServer

namespace dbmodule {
// Fixes the back end of the company being opened: a non-zero code as given,
// 0 from the company's row in the core database.  On the server it reads the
// login and tests it, offering the server options window while it fails;
// false, after a message naming the server and its reason, when the user gave
// up.
bool SelectDbType(int code);
bool TestSqlServerLogin();
// "" when the installation's server login works, else the server's reason.
QString ServerLoginError();
// When the installation's server database has no schemas of the program yet,
// asks whether to make them and makes them on Yes.  Throws db::DbError.
void OfferServerInstallation();
// The server options window, installed by the windows layer; true when the
// user saved new settings, false on Cancel.
extern std::function<bool()> gShowServerOptions;
} // namespace dbmodule
