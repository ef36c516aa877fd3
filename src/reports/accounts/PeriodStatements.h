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
constexpr int kAccountSummaryId = 13213;
constexpr int kDayToDayTotalsId = 13221;
constexpr int kBudgetVarianceId = 50967;
constexpr int kAnalysisId = 13275;
constexpr int kPartywiseSalesId = 4300;

struct AnalysisOptions {
    int branchId = 0;        // below 1: every branch
    bool branchesOn = false; // branch-wise transactions: the branch heads the report
    int paramId = 0;         // detailed style: the parameter analysed
    QDate fromDate, toDate;
    QString sMode;
    int repStyle = 0;        // 0 summary; 1 detailed (per account)
    int actId = 0;           // above 0: that account's rows only
    QList<int> paramIds;     // summary: the parameters shown; empty: all
    QString analysisCaption = QStringLiteral("Cost Centre");
};

struct DayToDayOptions {
    QDate fromDate, toDate;
    QString sMode;
    int branchId = 0;
};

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

struct AccountSummaryOptions {
    QList<int> actIds;      // accounts (groups with grpAcc); empty: all
    QDate fromDate, toDate;
    int branchId = 0;
    QString sMode;
    int grpAcc = 0;         // not 0: per group, over the accounts directly under it
    int donotshowzerobalact = 0; // -1: leave out closing balances of 0
};

// The tree window (optscreen 0) or the preview over a run; "There is no
// data for Current Selection" without rows.  False when nothing was shown.
bool ShowTreeHandOver(const HandOverRun& run, int optscreen);

// The options a record was made with.
AccountSummaryOptions SummaryOptionsFrom(const ClsRptParams& p);
JournalBookOptions JournalOptionsFrom(const ClsRptParams& p);

// Registers the routines Refresh runs for the period statements.
void RegisterPeriodStatementRoutines(std::function<ReportContext()> ctx);

} // namespace accounts
