#include "session/startup/ReportDateRange.h"
#include "support/TestSupport.h"

using dbmodule::ComputeReportDateRange;

TEST(ReportDateRange, Presets)
{
    const QDate fy(2018, 4, 1);
    struct R { int preset; int report; QDate login; QDate from; QDate to; };
    const R rows[] = {
        {0, 0, QDate(2018, 8, 15), QDate(2018, 8, 12), QDate(2018, 8, 15)},
        {1, 0, QDate(2018, 8, 15), QDate(2018, 8, 1), QDate(2018, 8, 15)},
        {2, 0, QDate(2018, 8, 15), QDate(2018, 7, 1), QDate(2018, 7, 31)},
        {3, 0, QDate(2018, 8, 15), QDate(2018, 7, 1), QDate(2018, 8, 15)},
        {4, 0, QDate(2018, 8, 15), QDate(2018, 4, 1), QDate(2018, 8, 15)},
        {4, 13232, QDate(2018, 8, 15), QDate(2018, 3, 31), QDate(2018, 8, 15)},
        {3, 0, QDate(2019, 2, 20), QDate(2019, 1, 1), QDate(2019, 2, 20)},
        {2, 0, QDate(2018, 4, 10), QDate(2018, 4, 10), QDate(2018, 3, 31)}, // the month before the year
        {5, 0, QDate(2018, 8, 15), QDate(2018, 8, 15), QDate(2018, 8, 15)},
    };
    for (const R& r : rows) {
        const auto got = ComputeReportDateRange(r.preset, r.report, fy, r.login);
        EXPECT_EQ(got.from, r.from) << "preset " << r.preset << " login " << r.login.toString().toStdString();
        EXPECT_EQ(got.to, r.to) << "preset " << r.preset << " login " << r.login.toString().toStdString();
        EXPECT_EQ(got.editable, r.preset == 5);
    }
    // The week's Sunday lies before the year: "From" stays at the login date.
    const auto week = ComputeReportDateRange(0, 0, QDate(2019, 4, 1), QDate(2019, 4, 3));
    EXPECT_EQ(week.from, QDate(2019, 4, 3));
}
