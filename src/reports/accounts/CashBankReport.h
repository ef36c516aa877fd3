#pragma once
// The cash book and the bank book: each run writes its entries under its own
// run number and hands back what the report windows need (the engine object
// with its query, the parameters record for Refresh).
#include "reportengine/ClsDataBase.h"
#include "reports/accounts/Cls_AccReports.h"

namespace accounts {

// Flags are -1 on, 0 off, as the option window keeps them.
struct CashBankOptions {
    int acno = 0;               // the account; 6 is the cash account
    QDate fromDate, toDate;
    int runBal = -1;            // -1: the running balance column
    int toByOpt = 0;            // -1: "To " / "By " before each name
    int pgSkip = 0;             // -1: page break on
    int depositFirst = -1;      // 0: payments (withdrawals) before receipts (deposits)
    int startPage = 1;
    int entryOrder = 0;         // accepted, no effect
    int namesOrder = 0;         // accepted, no effect
    int onScreen = -1;          // -1: the window, else the print preview
    QString sMode;              // the view-mode set (empty: every series)
    int branchId = 0;           // 0: every branch
    int chngColor = 0;          // cash book: -1 colours credit balances
    int showDetails = 0;        // non-zero: the vouchers alone
};

// result -1: handed over; 0: "There is no data for Current Selection" (or
// the failure) was shown and nothing is handed over.  tree: show through
// GetRptScreen (the cash book's details view), else GetScreen.
struct CashBankResult {
    int result = 0;
    int reportId = 0;
    int preview = 0;
    int startPage = 1;
    bool tree = false;
    QString accountName;        // for gSelectedName
    double opening = 0;         // debit-positive, unrounded
    std::shared_ptr<ClsDataBase> hand;
    ClsRptParamsPtr params;
};

// The run's options from a kept parameters record (Refresh): the account,
// period, running balance, modes and branch; the rest as a refresh runs.
CashBankOptions CashBankOptionsFrom(const ClsRptParams& p);

} // namespace accounts
