#pragma once
// The day book in its formats: each run hands back what the report windows
// need (the engine object with its rows or query, the parameters record for
// Refresh) and writes work-table rows only under its own run.
#include "reportengine/ClsDataBase.h"
#include "reports/accounts/Cls_AccReports.h"

namespace accounts {

struct DayBookOptions {
    int formatNo = 0;           // 0 4-column, 1 4-column (second), 2 two-column, 3 summary, 4 horizontal, 6 account-wise
    QDate fromDate, toDate;
    QString sMode;              // the view-mode set (empty: every series)
    int branchId = 0;           // 0: every branch
    int optscreen = 0;          // 0 the window, else the print preview
    int dcoord = 0;             // -1: debits before credits
    int continuesPrinting = 0;  // -1: continuous printing
    int startPageNo = 1;
    int withTown = 0;           // -1: ",town" after account names
    bool orderByDateAndName = false; // gDayBookByDateAndName
    bool subBookOn = false;          // gSubBookOn
};

// result -1: handed over (hand set), or a format without a day book
// (nothing shown, hand null); 0: "There is no data for Current Selection"
// was shown.  tree: show through GetRptScreen (the summary), else GetScreen.
struct DayBookResult {
    int result = 0;
    int reportId = 0;
    int preview = 0;
    int startPage = 1;
    bool tree = false;
    std::shared_ptr<ClsDataBase> hand;
    ClsRptParamsPtr params;
};

// The run's options from a kept parameters record (Refresh).
DayBookOptions DayBookOptionsFrom(const ClsRptParams& p);

} // namespace accounts
