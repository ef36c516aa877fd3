#pragma once
// The account ledger (report 2500): its options and what a run hands to the
// ledger window.
#include "reportengine/ClsDataBase.h"
#include "reportengine/ClsRptParams.h"

#include <QDate>
#include <QList>
#include <QString>
#include <functional>
#include <memory>

namespace accounts {

struct ReportContext;

constexpr int kAccountLedgerId = 2500;

// Flags are -1 true, 0 false, as the option screen keeps them.
struct AccountLedgerOptions {
    QList<int> actIds;           // accounts (groups with grpType); empty: every account above 8
    QDate fromDate, toDate;      // both days included
    QString sMode;               // the user's view-mode set
    int mode = 0;                // 0 the day book, else the sub book
    int printTown = 0;           // -1: ",town" after the name
    int branchId = 0;            // 0: every branch
    int withRunningbal = -1;     // 0: no running balance column
    int debitFirst = -1;         // -1: debit column before credit
    int continuesPages = 0;      // -1: no new page per account
    int printPageIndex = 0;      // -1: the alphabetical index of accounts too
    int startingPage = 1;
    int acNameOrder = -1;        // -1: by name, else by code
    int movedAccsOnly = 0;       // -1: only accounts with an opening or a positive posting
    int optscreen = 0;           // 0: the ledger window, 1: preview
    int grpType = 0;             // not 0: one ledger per group
    int mobileNoWithActname = 0; // not 0: ",mobile" after the name
    bool designedLayout = false; // the company prints the designed ledger layout
    std::shared_ptr<db::Connection> layouts; // where layout 2500 is (the core database); null: the company
};

// A report run: the hand-over for the report window (query, rows read
// once, caption, hidden columns, per-run layout choices) and the parameters
// record the window keeps for Refresh (none: no Refresh).  result: there
// are rows.  No data (an error was shown): nothing to hand over.
struct HandOverRun {
    int reportId = 0;
    bool result = false;
    int rowCount = 0;
    std::shared_ptr<ClsDataBase> data;
    ClsRptParamsPtr params;
};
using AccountLedgerRun = HandOverRun;

// Hands a run to the ledger-style window (optscreen 0) or its preview;
// "There is no data for Current Selection" without rows.  An error is shown
// once.  False when nothing was shown.
bool ShowHandOver(const HandOverRun& run, int optscreen, int startingPage = 1);

// Id lists as a parameters record keeps them ("10001,10003"); text that is
// not a number is skipped.
QString IdText(const QList<int>& ids);
QList<int> IdsFromText(const QString& text);

// The options a parameters record of report 2500 was made with.
AccountLedgerOptions LedgerOptionsFrom(const ClsRptParams& p);

// Registers the routine Refresh runs for report 2500; ctx gives the
// session's context at the time of the run.
void RegisterLedgerRoutines(std::function<ReportContext()> ctx,
                            std::function<std::shared_ptr<db::Connection>()> layouts = {});

} // namespace accounts
