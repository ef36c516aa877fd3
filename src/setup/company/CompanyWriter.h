#pragma once
#include "platform/db/Connection.h"
#include <QDate>
#include <QString>
#include <functional>
#include <utility>

// Creating a company with its first financial year, and changing the open
// company's details.  Logic only: the wizard (ui/frmnewc) collects the
// values, these functions check and write them.
namespace setup {

// What the wizard collects about a company ([company master] columns).
struct CompanyDetails {
    QString cid; // short name: 1 to 3 letters or digits, upper-cased
    QString name;
    QString add1, add2, town, district, state, pin, phone1, phone2, email;
    QString sst, cst, dl20b, gstin, pan, aadhar;
    int gstType = 0; // 0 Registered, 1 Composition, 2 Un-Registered, 3 Others
    QString tempName; // the business type shown (templates.tmpname)
};

// Where and how the first year is made.
struct NewCompanyYear {
    QDate start, end;
    QString dataLocation; // the folder that receives VJ_DB
    int dbType = 0;       // 0: a SQLite file; 1: a schema on the installation's server
    // The template: a database file (dbType 0) or a schema (dbType 1); empty:
    // a fresh database from the table catalogue.
    QString templateFile;
    QString templateSchema;
};

struct CompanyResult {
    bool ok = false;
    QString message;  // the refusal or failure, for a message box
    QString database; // the year's file or schema
};

// The default first year around the login date: April to March.
std::pair<QDate, QDate> DefaultFinancialYear(const QDate& loginDate);
// The year that a start date opens: twelve months less a day.
QDate YearEndFor(const QDate& start);
// True when the text holds exactly one "@".
bool checkEmail(const QString& text);
// Empty when the short name can name files and schemas; else the message.
QString ShortNameProblem(const QString& cid);
// The year's database: <location>/VJ_DB/<cid><year>.mdb, or jq<cid><year>.
QString CompanyDatabaseName(const QString& cid, const QDate& start, const QString& dataLocation, int dbType);
// The data location as stored in fy: without a trailing separator.
QString StoredDataLocation(const QString& dataLocation);

// Name and short name checks of a new company (without regard to case).
// Empty when both are free; else the message.
QString DuplicateProblem(db::Connection& core, const QString& name, const QString& cid);

// A new company: the year's database (from the template or fresh), then in
// one core transaction the [company master], [company users] (cid, 1) and fy
// rows.  All or nothing: any failure removes the database it made.
// beforeCommit runs inside the core transaction after the rows are written
// (tests inject a failure there).  Needs the New Company right (task 1).
CompanyResult CreateNewCompany(db::Connection& core, const CompanyDetails& d, const NewCompanyYear& y,
                               const std::function<void()>& beforeCommit = {});

// The open company's details; cid, TempName, DbType, Deactive and the
// company users stay.  The year row is found by company and year; its dates
// and place stay.  Needs the Modify Company right (task 4).
CompanyResult ModifyCompany(db::Connection& core, const QString& cid, int finYear, const CompanyDetails& d);

} // namespace setup
