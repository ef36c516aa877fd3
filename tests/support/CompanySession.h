#pragma once
// The session a company's windows and documents expect, set straight on the
// session globals (the resets of the shared level put them back after each
// test): company 001 open on a test database, its year, and an administrator.
#include "shared/general/SessionState.h"
#include "support/TestSupport.h"

#include <QDate>
#include <QString>

namespace testsupport {

// Company 001 open on the database for the year `finYear` ("2024"), its data
// folder the database's folder.
inline void OpenCompany(const TestDb& t, const QString& finYear)
{
    gCompanyConn = t.conn;
    gCompanyId = QStringLiteral("001");
    gFinYear = finYear;
    gFyDataLocation = t.dir.path();
}

// As OpenCompany, with the year's dates: 1 April of `year` to 31 March.
inline void OpenCompanyYear(const TestDb& t, int year)
{
    OpenCompany(t, QString::number(year));
    gFyStart = QDate(year, 4, 1);
    gFyEnd = QDate(year + 1, 3, 31);
}

// User 1, an administrator, logged in on `loginDate` (none: left as it is).
inline void LogInAdmin(const QDate& loginDate = {})
{
    gUserId = 1;
    gUserType = QStringLiteral("ADMIN");
    if (loginDate.isValid())
        gLoginDate = loginDate;
}

} // namespace testsupport
