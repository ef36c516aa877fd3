#pragma once
#include "platform/db/Connection.h"
#include <QDate>
#include <QString>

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

// A ready installation in home: the info database pointing at home/data,
// the core database with the administrator, and the company "Demo Traders"
// for the financial year of today.  Nothing is changed when home already has
// an info database.  Returns false when it was there already.
bool MakeDemoInstallation(const QString& home);

} // namespace installation
