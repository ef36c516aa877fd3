#pragma once
#include "platform/db/Connection.h"
#include <QDate>
#include <QString>
#include <vector>

// Company templates (core table Templates), the deletion of a company's
// oldest or latest year and the day-book closing of the open year.
namespace setup {

struct TemplateRow {
    int id = 0;
    QString name;  // tmpname, shown as the business type
    QString fname; // tmpfname: tmpl<id>.mdb in <data>/Templates, or the schema tmpl<id>
};

// The templates a new company can start from on the engine: the files that
// are present (dbType 0) or the schemas that exist (dbType 1), in id order.
std::vector<TemplateRow> ListTemplates(db::Connection& core, const QString& dataLocation, int dbType);
// The file or schema a template row names on the engine.
QString TemplatePath(const QString& dataLocation, const QString& fname);

struct SetupResult {
    bool ok = false;
    QString message;
    int id = 0;
    QString target; // the template's file or schema
};

// Saves a company year as a template: the next TmpId (highest + 1 under the
// write lock), a copy of the year's database (VACUUM INTO the templates
// folder, or a schema copy on the server) emptied of its transactions with
// the openings zeroed.  A failed copy leaves neither the row nor the copy.
// The source connection stays open and usable.  Needs task 18.
SetupResult SaveCompanyAsTemplate(db::Connection& core, db::Connection& company, const QString& name,
                                  const QString& dataLocation);

// The years of a company in the table's order.
struct YearRow {
    QString yindex;
    int fy = 0;
    QDate start, end;
};
std::vector<YearRow> ListYears(db::Connection& core, const QString& cid);

// Removes the company's oldest or latest year row (by start date).  Refuses
// a company with one year, and the year open in this session (openCid,
// openFy).  The year's database stays.  Needs task 9.
SetupResult DeleteFinancialYear(db::Connection& core, const QString& cid, bool oldest, const QString& openCid,
                                int openFy);

// Closes the day book of a year up to the picked date: ClosingDate becomes
// the day after.  Fails when the year row is not there.
SetupResult CloseDayBook(db::Connection& core, const QString& cid, int fy, const QDate& picked);

} // namespace setup
