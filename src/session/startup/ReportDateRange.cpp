#include "session/startup/ReportDateRange.h"

int gDateRangePreset = 1;

namespace dbmodule {

ReportRange ComputeReportDateRange(int preset, int reportId, const QDate& fyStart, const QDate& loginDate)
{
    ReportRange r;
    const bool openingDay = reportId == 13232 || reportId == 13270 || reportId == 15001;
    r.minFrom = openingDay ? fyStart.addDays(-1) : fyStart;
    r.maxTo = loginDate;
    r.from = r.to = loginDate;
    auto setFrom = [&](const QDate& d) {
        if (d.isValid() && d >= r.minFrom && d <= r.maxTo)
            r.from = d;
    };
    auto setTo = [&](const QDate& d) {
        if (d.isValid() && d <= r.maxTo)
            r.to = d;
    };
    switch (preset) {
    case 0: // weeks start on Sunday
        setFrom(loginDate.addDays(-(loginDate.dayOfWeek() % 7)));
        r.popupTip = QStringLiteral("Report will be generated from the start of this week till today");
        break;
    case 1:
        setFrom(QDate(loginDate.year(), loginDate.month(), 1));
        r.popupTip = QStringLiteral("Report will be generated from the start of this month till today");
        break;
    case 2:
        setTo(loginDate.addDays(-loginDate.day()));
        setFrom(QDate(r.to.year(), r.to.month(), 1));
        r.popupTip = QStringLiteral("Report will be generated for previous month");
        break;
    case 3: {
        const int m = loginDate.month();
        const int startMonth = m >= 4 && m <= 6 ? 4 : m >= 7 && m <= 9 ? 7 : m >= 10 ? 10 : 1;
        const QDate qs(loginDate.year(), startMonth, 1);
        const QDate qe = qs.addMonths(3).addDays(-1);
        setFrom(qs);
        setTo(qe < loginDate ? qe : loginDate);
        r.popupTip = QStringLiteral("Report will be generated from start of this quarter till today");
        break;
    }
    case 4:
        setFrom(r.minFrom);
        r.popupTip = QStringLiteral("Report will be generated from start of this year till today");
        break;
    case 5:
        r.editable = true;
        r.popupTip = QStringLiteral("Report will be generated for the period specified");
        break;
    default:
        break;
    }
    return r;
}

} // namespace dbmodule
