#pragma once
// The period statements beside the ledger: monthly balances, the journal
// book.  Each entry point builds a hand-over (see HandOverRun) without a
// window; ShowHandOver shows it.
#include "reports/accounts/AccountLedger.h"

#include <QDate>
#include <QList>
#include <QString>

namespace accounts {

constexpr int kMonthlyBalancesId = 13271;
constexpr int kJournalBookId = 13207;

struct MonthlyBalanceOptions {
    QList<int> accnos;      // accounts (groups with grpAcc); empty: every account with postings
    QDate fromDate, toDate;
    QString sMode;          // the user's view-mode set
    int branchId = 0;       // 0: every branch
    int grpAcc = 0;         // not 0: per group, over the accounts directly under it
};

struct JournalBookOptions {
    QDate fromDate, toDate;
    int mode = 0;           // 0 the day book, else the sub book (with types only)
    QList<int> ttIds;       // transaction types; empty: every D and C row of the day book
    QString sMode;
    int branchId = 0;
};

// The options a journal book record was made with.
JournalBookOptions JournalOptionsFrom(const ClsRptParams& p);

// Registers the routines Refresh runs for the period statements.
void RegisterPeriodStatementRoutines(std::function<ReportContext()> ctx);

} // namespace accounts
