#pragma once
#include "masters/ItemSave.h"
#include "platform/db/Connection.h"

#include <QStringList>
#include <functional>

// A new item of a company whose open year is not its latest goes into the
// open year and every later year under the same ids; its name and code are
// checked, and its code proposed, over those years.  Every year is reached
// through a connection of its own, handed in by the caller's opener; the
// company connection of the session is never swapped.
namespace masters {

struct FinYear {
    QString cid;
    int fy = 0;       // the year's key, naming its database
    QDate start;
};

// The company's years starting on or after the open year's start, oldest
// first (the open year included).  Throws db::DbError.
std::vector<FinYear> YearsFrom(db::Connection& core, const QString& cid, const QDate& fyStart);

// Opens one year's database (a file on SQLite, the schema jq<cid><FY> on the
// server); throws db::DbError when it cannot.
using YearOpener = std::function<db::ConnectionPtr(const FinYear&)>;
// The opener of the session's back end: the year file under the data
// location, or the year's schema through the installation's server login.
YearOpener SessionYearOpener(const QString& location);

// The first year holding the name (or the code), with the message to show;
// found false when none does.  A year that cannot be opened or read is
// reported as the failure.
struct YearsCheck {
    bool found = false;
    int fy = 0;
    QString message;
    QString failure;
};
YearsCheck ItemNameInYears(const std::vector<FinYear>& years, const YearOpener& open, const QString& name);
YearsCheck ItemCodeInYears(const std::vector<FinYear>& years, const YearOpener& open, const QString& code);

// The highest Ic_Id over the years + 1001; a year that cannot be read is
// passed over.
QString NextItemCodeInYears(const std::vector<FinYear>& years, const YearOpener& open);

struct YearsSaveResult {
    bool saved = false;           // written in every year
    QString message;              // the refusal or failure
    int sno = 0;
    int isno = 0;
    QStringList uncommitted;      // years whose commit failed (by FY)
    QString leftOut;              // posting rows a later year could not take
};

// Writes the new item into every year under ids free in all of them.  Each
// year is locked oldest first and written in its own transaction; all stay
// open until every year is written, so a failure before the commits leaves
// the item in none.  A year that already holds the item under these ids is
// passed over, so a save after a failed commit completes what a year lacks.
YearsSaveResult SaveNewItemInYears(const std::vector<FinYear>& years, const YearOpener& open,
                                   const ItemSaveRequest& req);

} // namespace masters
