#pragma once
#include "platform/db/Connection.h"
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>

// Questions the general helper module puts to a database.
namespace mdlGeneral {

// Whether the table has the column (names without regard to case).  False
// for a table that does not exist and on any failure.
bool ColumnExists(const QString& table, const QString& column, db::Connection& conn);

// The current date and time for the entry-date columns (ENT_DATE): the
// computer's clock on the file engine, the server's clock when the company
// is on the database server.
QDateTime GetServerDate();

// Whether accounts (Act_Cat 'A') exist: of one of the given kinds
// (Act_Type, such as "Bank") at least one; without kinds more than two (the
// built-in ledgers do not count as a chart of accounts).  An empty conn
// uses gCompanyConn and is left holding it.
bool AccountsExist(const QStringList& types, db::ConnectionPtr& conn);
bool AccountsExist(const QStringList& types = {});

// Whether a date lies in the company's archived range (both ends included;
// the time of day does not count).  False when archiving is off or a bound
// is empty.  A bound that is not a date is reported and gives false.
bool IsArchivedDate(const QDate& date);
inline bool IsArchivedDate(const QDateTime& dt) { return IsArchivedDate(dt.date()); }

// Marks (TempID = 1) the rows of the balance-sheet work table of run tag
// that lie anywhere below the group: the rows directly under it and under
// each of its sub-groups, at any depth.  The group's own row is not marked.
// One read and one update on the work connection (gInfoConn when conn is
// not given).
void MarkSubGroups(int groupId, int tag, db::Connection* conn = nullptr);

// A path handed to an outside program.  There are no short (8.3) forms
// here: the full path of the existing file or folder; a missing one throws
// std::runtime_error ("File not found" / "Path not found").
QString ShortFileName(const QString& path);
QString ShortFolderName(const QString& path);

} // namespace mdlGeneral
