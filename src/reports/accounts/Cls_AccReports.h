#pragma once
#include "acntsql/clsSQLACNT.h"
#include "reports/accounts/AccountLedger.h"
#include "reports/accounts/PeriodStatements.h"
#include "platform/db/Connection.h"
#include "shared/general/ReportRun.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

// The accounting reports: each run fills its work-table rows under its own
// run number and hands back the run and what its window needs.  No window
// here: the report windows show the rows of a result.
namespace accounts {

// The value of the closing stock at a date, for a branch (0: all) and a
// view-mode set; supplied by the inventory side.
using ClosingStockFn = std::function<double(const QDate& asOn, int branchId, const QString& sMode)>;

// What every run takes from the session, passed in rather than read from
// globals so that a report can run for any company.
struct ReportContext {
    db::Connection* conn = nullptr; // the company connection
    QString workPrefix;             // where the work tables are ("vjinfo.", "vjwork.")
    int dbType = 0;                 // the query builder's dialect
    QDate fyStart;                  // the open year's first day
    bool viewModesOn = false;       // the mode set filters postings only while on
    int sundryDebtorsGroup = 0;     // gDefaultDebtorsActId
    int sundryCreditorsGroup = 0;   // gDefaultCreditorsActId
    ClosingStockFn closingStock;    // empty: no stock values to be had
    std::shared_ptr<db::Connection> layouts; // the report layouts (the core database); null: conn
    bool designedLedger = false;    // the ledger previews in its designed layout (gLedgerDesignedReport)
};

// One row of the balance sheet work table.
struct BalanceRow {
    int actId = 0;
    QString actName;
    QString actMg;
    QString actCat;
    int recHigher = 0, recLevel = 0, recIndex = 0, recOrder = 0;
    double credit = 0, debit = 0;
    std::optional<int> signType; // none on total and result rows
    double balance = 0;
    QString balSign;
    int totOrder = 0;
    std::optional<int> flag;
    std::optional<int> tempId;
};

// The switches of one fill (flags -1 true, 0 false).
struct BalanceOptions {
    QDate asOn;
    int branchId = 0;
    QString sMode;
    int withOpbal = -1;          // -1: everything up to asOn; else from fromDate
    int withTownColumn = 0;      // -1: ",town" after account names
    int updateNetProfit = 0;     // -1: the net result goes to account 7
    int addNetProfitRecord = 0;  // non-zero: a net result row
    QDate fromDate;
    double closingStockValue = 0; // a value chosen by the user; 0: from the inventory
    int reportType = 1;           // 0 balance sheet, 1 trial balance, 2 profit and loss, 3 trading
    int showGp = 0;               // -1: the gross result inside the profit and loss account
};

// What the final accounts viewer is given with the rows.
struct ViewerFields {
    int rptType = 0;
    int branchId = 0;
    QDate fromDate, toDate;
    int withOpbal = 0;
    int optb = 0;
    QString sMode;
    int detailedRpt = 0;
    int withZeroBalances = 0;
    int repStyle = 0;
    int showGp = 0;
};

// The outcome of an entry point: result -1 when the report is ready (its
// rows are in the work table under run->Number() until run goes), 0 when
// there was nothing to show or the fill failed (the message was shown).
struct ReportResult {
    int result = 0;
    bool show = false; // the caller asked for the window (optscreen -1)
    QString title;
    ViewerFields viewer;
    std::shared_ptr<ReportRun> run;
};

struct TrialBalanceOptions {
    int branchId = 0;
    QDate fromDate, asOn;
    int withZeroBal = 0;
    int withOpbal = -1;
    int withTown = 0;
    QString sMode;
    int optb = 0;           // non-zero: the opening trial balance
    int optscreen = -1;     // -1: show the window
    int detailedRpt = 0;
    int showSundryDtrGroup = -1; // 0 hides the sundry debtors' sub-tree
    int showSundryCtrGroup = -1;
};

struct BalanceSheetOptions {
    int branchId = 0;
    QDate fromDate, asOn;
    int withOpbal = -1; // for the viewer only
    int withTown = 0;
    QString sMode;
    int rptStyle = 0;
    int optscreen = -1;
    int detailedRpt = 0;
    int showSundryDtrGroup = -1;
    int showSundryCtrGroup = -1;
};

struct ProfitAndLossOptions {
    int branchId = 0;
    QDate fromDate, toDate;
    int showGp = 0;
    int optscreen = -1;
    QString sMode;
    int plrep = -1; // -1 profit and loss, else the trading account
    int detailedRpt = 0;
    int openBalAlso = 0; // -1: postings before fromDate count too
};

// The day book (DayBookReport.h).
struct DayBookOptions;
struct DayBookResult;
// The cash book and the bank book (CashBankReport.h).
struct CashBankOptions;
struct CashBankResult;
// The fixed-layout outputs (DesignedReports.h).
struct DesignedArgs;
struct DesignedOutput;

// "dd/MMM/yyyy" in English whatever the locale.
QString DateText(const QDate& d);

// The branch line of a report heading, when the company keeps branches:
// its caption and the branch's name (0: "All Branches").
void BranchHeading(db::Connection& c, int branch, QStringList& caps, QStringList& vals);

} // namespace accounts

class Cls_AccReports {
public:
    explicit Cls_AccReports(accounts::ReportContext ctx);

    // Final accounts (Cls_AccReports_FinalAccounts.cpp).
    accounts::ReportResult gettb(const accounts::TrialBalanceOptions& o);
    accounts::ReportResult GetBalanceSheet(const accounts::BalanceSheetOptions& o);
    accounts::ReportResult FillProfitandLossReport(const accounts::ProfitAndLossOptions& o);

    // The balance sheet rows (Cls_AccReports_Balances.cpp): one read of the
    // chart and one of the day book, the rest in memory.  Throws DbError.
    std::vector<accounts::BalanceRow> BuildAccountsBalances(const accounts::BalanceOptions& o);
    // Writes the rows under the run in one transaction.  Throws DbError
    // (nothing written).
    void WriteAccountsBalances(ReportRun& run, const std::vector<accounts::BalanceRow>& rows);
    // Both; a failure shows its message, leaves no row and returns false.
    bool UpdateAccountsBalances(ReportRun& run, const accounts::BalanceOptions& o);

    // ---- Day book (Cls_AccReports_DayBook.cpp; types in DayBookReport.h) --
    accounts::DayBookResult GetDaybookReport(const accounts::DayBookOptions& o);
    // ---- end of day book ------------------------------------------------
    // ---- Cash and bank books (Cls_AccReports_CashBank.cpp; CashBankReport.h)
    accounts::CashBankResult FILL_CASHBOOK(const accounts::CashBankOptions& o);
    accounts::CashBankResult FILL_BANKBOOK(const accounts::CashBankOptions& o);
    // ---- end of cash and bank books ------------------------------------
    // ---- Account ledger (AccountLedger.cpp) ----------------------------------
    // Builds the ledger and reads its rows once; no window.  An error is
    // shown once and gives a run without result.
    accounts::AccountLedgerRun GetAccountLedger(const accounts::AccountLedgerOptions& o);
    // The same, then the ledger window (or preview) over it; false when
    // there was nothing to show.
    bool ShowAccountLedger(const accounts::AccountLedgerOptions& o);
    // Monthly balances: per account an opening row (postings before the
    // from-date), a row per month of the period (by year and month), and a
    // closing row (postings up to the to-date).
    accounts::HandOverRun Getmtlybal(const accounts::MonthlyBalanceOptions& o);
    // The journal book: the D and C rows of the period.
    accounts::HandOverRun GetJournalBook(const accounts::JournalBookOptions& o);
    // The account summary: its rows under a report run of its own (they go
    // with the hand-over), opening, debits, credits and closing per account
    // or per group.
    accounts::HandOverRun GetAccountSummary(const accounts::AccountSummaryOptions& o);
    // Day-to-day totals: per day with postings the cash opening, receipts,
    // payments, debits, credits and the cash closing, under a report run.
    accounts::HandOverRun getDaytoDaytotal(const accounts::DayToDayOptions& o);
    // Budget variance: per account a line, then per budget month the actual
    // of that year's month against the budget.
    accounts::HandOverRun GetBDG_Variance(const QList<int>& accnos, int branchId);
    // Analysis by parameters: the run's repanalysis rows (summary: the
    // tree with a one-level roll-up; detailed: per account) and the report
    // over them, with the branch and account or parameter in the heading.
    accounts::HandOverRun FillParameterValues(const accounts::AnalysisOptions& o);
    // Party-wise sales and collections of the period with each party's
    // outstanding balance (all branches) on the to-date.
    accounts::HandOverRun partywiseSales(int branchId, const QDate& fromDate, const QDate& toDate,
                                         const QString& sMode);
    // ---- end of account ledger ----------------------------------------------

    // ---- Fixed-layout outputs (Cls_AccReports_Designed.cpp; DesignedReports.h)
    // The ledger's rows (the given ones, else its query on the company)
    // with layout ActLdg; the day book's (second format) with
    // Daybook_FORMAT2; the run's open RepAgStmt bills with Rec_Outstand.
    // No rows or a failure: the message instead of a report.
    accounts::DesignedOutput Get_ActLdg_DesignedReport(const accounts::DesignedArgs& a);
    accounts::DesignedOutput Get_Daybook_Format2_DesignedReport(const accounts::DesignedArgs& a);
    accounts::DesignedOutput Get_RecOutstnd_Areawise_DesignedReport(const accounts::DesignedArgs& a);

private:
    // Marks (TempID 1) the rows anywhere below the group.
    static void MarkSubGroups(std::vector<accounts::BalanceRow>& rows, int groupId);
    accounts::ReportResult Produce(accounts::BalanceOptions fill, const std::function<bool(const accounts::BalanceRow&)>& counts,
                                   bool showWhenEmpty, int hideDtr, int hideCtr);
    accounts::ReportContext m_ctx;
    clsSQLACNT m_sql;
};
