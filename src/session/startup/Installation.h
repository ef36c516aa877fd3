#pragma once
#include "platform/db/Connection.h"
#include <QDate>
#include <QString>
#include <stdexcept>

// Making new databases from the table catalogue, and the demo installation.
namespace installation {

// File names of the installation.
inline const QString kInfoDbName = QStringLiteral("Di_vode.ziz");
inline const QString kCoreDbName = QStringLiteral("Ru_VAve.mdb");

// The financial year (April to March) that holds a date.
QDate FinancialYearStart(const QDate& d);

// A new info database file (its own tables and the report work tables).
db::ConnectionPtr CreateInfoDatabase(const QString& path);
// The core tables on an empty database, with the administrator (user 1)
// whose first password is the installation setting install/first_admin_password.
void CreateCoreDatabase(db::Connection& conn);
// The company tables with their built-in rows on an empty database.
void CreateCompanyDatabase(db::Connection& conn);
// On the server: the schemas of the installation (jqmain, vjwork) with their tables.
void CreateServerInstallation(db::Connection& admin);

// A company and one financial year: its rows in the core database and its
// year's database (a file under <dataLocation>/VJ_DB, or, for dbType 1, a
// schema on the database server that SQLServer::ServerParams names).
// Returns the year's connection.
db::ConnectionPtr CreateCompanyYear(db::Connection& core, const QString& cid, const QString& name,
                                    const QDate& fyStart, const QString& dataLocation, int dbType = 0);

// An installation that cannot be made or read: the message names the file
// or folder and says what to do.
class InstallError : public std::runtime_error {
public:
    explicit InstallError(const QString& message) : std::runtime_error(message.toStdString()), m_message(message) {}
    const QString& Message() const { return m_message; }

private:
    QString m_message;
};

// A data location as the installation keeps it: a folder inside home is kept
// relative to it ("data", "." for home itself), so that a copied installation
// opens its own files; any other folder stays as it is.
QString StoredLocation(const QString& folder, const QString& home);
// The folder a kept location names (a relative one under home); "" stays "".
QString ResolvedLocation(const QString& stored, const QString& home);
// The info database's data location, as a folder ("" when none is kept).
QString ReadDataLocation(db::Connection& info, const QString& home);
// Keeps folder as the info database's data location (relative inside home).
void WriteDataLocation(db::Connection& info, const QString& folder, const QString& home);

// The installation folder, made when missing and readable by its owner only.
// Throws InstallError when it cannot be made or written.
void PrepareHomeFolder(const QString& home);
// A file or folder the installation made, for its owner only.
void MakePrivate(const QString& path);

// The info database of home, made when missing: under the installation lock,
// into a file of its own renamed into place when complete, so that programs
// starting at once all open the same whole database.
db::ConnectionPtr OpenInfoDatabase(const QString& home);

// A ready installation in home: the info database pointing at home/data,
// the core database with the administrator, and the company "Demo Traders"
// for the financial year of today.  Made under the installation lock (a
// second program waits, then uses what the first made).  An installation is
// finished when its data location holds a core database; an unfinished one
// (an info database without a data location) is completed.  Returns false
// when it was finished already; throws InstallError or db::DbError.
bool MakeDemoInstallation(const QString& home);
// The same with the demo company's year on a PostgreSQL server: the core
// database stays in home/data and names the server (sqlopt); the server's
// installation schemas are made when the database has none.
bool MakeDemoInstallation(const QString& home, const db::PgParams& server);
// "host-or-socket-folder[:port[/database[/user]]]" as server parameters
// (database "vendora" and the login's own user when not given).
db::PgParams ParseServer(const QString& text);

} // namespace installation
