#pragma once
#include <QDate>
#include <QString>

// The report period presets of the report option windows.
extern int gDateRangePreset; // 0 week, 1 month, 2 previous month, 3 quarter, 4 year to date, 5 custom

namespace dbmodule {

struct ReportRange {
    QDate minFrom;   // the earliest "From"
    QDate maxTo;     // the latest "To" (the login date)
    QDate from;
    QDate to;
    bool editable = false; // custom: the user types the dates
    QString popupTip;      // empty: leave the button's tip as it is
};

// The period of a preset for a report (ids 13232, 13270 and 15001 may start
// the day before the year, at the opening position).  A computed "From"
// before the earliest allowed stays at the login date, as a date picker
// refuses a value below its minimum.
ReportRange ComputeReportDateRange(int preset, int reportId, const QDate& fyStart, const QDate& loginDate);

} // namespace dbmodule
