#pragma once
// The accounting query builder: every member returns a statement (text and
// bound values) with one meaning on both engines.  Reports, masters,
// documents and vouchers take their balance and register SQL from here.
#include "platform/db/Dialect.h"
#include <QDate>
#include <QString>
#include <QVariantList>

namespace acntsql {

// A statement ready for db::Connection::OpenRecordset(text, values).
// An empty text means there is nothing to run (an unknown dialect, or an
// empty selection that can give no rows).
struct Statement {
    QString text;
    QVariantList values;
    bool IsEmpty() const { return text.isEmpty(); }
};

// Final accounts and balances ------------------------------------------------

// The posting table a balance member reads.
enum class Book { DayBook, TcBook };
QString BookTable(Book b);

// The rows of a posting table a report takes, beyond its dates: the
// view-mode set (one of the known mode texts; empty: every series; any other
// text matches no row) and the branch (Div_No; 0: every branch).  Callers
// pass the mode set only while view modes are on.
struct PostingFilter {
    QString modes;
    int branch = 0;
    // " AND <alias>.Doc_Type IN (...)" and " AND <alias>.Div_No = ?",
    // appending the bound value.
    QString Sql(const QString& alias, QVariantList& values) const;
};

} // namespace acntsql

// Members are declared here and defined one unit per query family.
class clsSQLACNT {
public:
    using Statement = acntsql::Statement;

    // ---- Opening rows of accounts (Doc_ID -1, dated before the year start) --
    // book: "daybook" or "tcbook" (any case); another name gives an empty
    // statement.  modeCond: a view-mode condition from mdl012::GetModeFilter
    // (our own text, never user input), appended as it stands.  branch > 0
    // limits the rows to that Div_No.
    //
    // The bill-wise opening rows of an account, by Sr_No.  byDocId (the
    // trade type that keeps openings by document id): Doc_ID = -1 instead of
    // the date.
    Statement GetACNT002(int accNo, const QString& book, const QString& modeCond, int branch,
                         const QDate& fyStart, bool byDocId) const;
    // Deletes the opening rows of an account from one book.
    Statement GetACNT008(int accNo, const QString& book, const QString& modeCond, int branch,
                         const QDate& fyStart) const;
    // One column "opbal": the day book's openings of every account but 5,
    // debits (D, P) positive.  Null when there are none.
    Statement GetACNT009(const QString& modeCond, int branch, const QDate& fyStart) const;
    // The amount and type of an account's single opening: the sub book when
    // controlAccNo > 0, else the day book.
    Statement GetACNT012(int controlAccNo, int accNo, const QString& modeCond, int branch,
                         const QDate& fyStart) const;
    // ---- end of opening rows ------------------------------------------------
    using PostingFilter = acntsql::PostingFilter;
    using Book = acntsql::Book;

    // 0: the file engine (SQLite), 1: the server (PostgreSQL); any other
    // value makes every member return an empty statement.
    int DbtypeName = 0;

    // Final accounts and balances (clsSQLACNT_FinalAccounts.cpp) -------------
    // Flags are -1 true, 0 false, as the callers keep them.

    // Cash in hand, column Result: receipts and cash debits less payments and
    // cash credits.  withOpbal -1: everything before toDate (the opening
    // cash); otherwise the movement from fromDate to toDate, both included.
    Statement GetTB001(const QDate& fromDate, const QDate& toDate, int withOpbal, const PostingFilter& f) const;
    // The two halves of the cash balance before a date, column chksum.
    Statement GetCashRec001(const QDate& asOnDate, const PostingFilter& f) const;
    Statement GetCashPay001(const QDate& asOnDate, const PostingFilter& f) const;
    // Every Accmst row with its credit and debit sums into the work table
    // (prefix and name, e.g. "vjinfo.BalanceSheet") under run tag.
    // withOpbal -1: postings up to asOnDate; otherwise from fromDate.
    // townAlso -1 adds ",town"; withZeroBalance 0 keeps only accounts with a
    // balance, the groups and accounts 1 to 8.
    Statement GetBS001(int withOpbal, const QDate& asOnDate, int townAlso, const QString& workTable,
                       const PostingFilter& f, const QDate& fromDate, int withZeroBalance, int tag) const;
    // Credit-positive balance of an account over a period, column result.
    Statement GetBAL001(int acno, const QDate& dtFrom, const QDate& dtTo, Book book, const PostingFilter& f) const;
    // Debit-positive balance of an account before a date, column result.
    Statement GetBAL003(int acno, const QDate& dtFrom, Book book, const PostingFilter& f) const;
    // Income and expense ledgers for the standard profit and loss statement.
    Statement GetProfit001(const QDate& fromDate, const QDate& toDate, int stockType, const PostingFilter& f,
                           int includeZeroes, int pAndLAlso) const;
    // Net debit of the income and expense ledgers, column Result.
    Statement GetProfit002(const QDate& fromDate, const QDate& toDate, int stockType, const PostingFilter& f,
                           int rptType) const;
    // Debit-positive net of the ledgers of the main groups given ("I", "E").
    Statement GetProfit004(const QDate& fromDate, const QDate& toDate, const PostingFilter& f,
                           const QStringList& mainGroups) const;
    // The same for the profit and loss account (7) alone.
    Statement GetProfit005(const QDate& fromDate, const QDate& toDate, const PostingFilter& f) const;
    // The children of a group with their debit-positive balances.
    Statement getGroupBalance001(int mgroupNo, const QDate& fromDate, const QDate& toDate, const PostingFilter& f,
                                 int withOpbal, int withPhoneNo) const;
    // The sums per account and side that the final accounts are made from:
    // columns Act_ID, Type, Amt.  The covering index of the day book serves
    // it in its own order.
    Statement GetFinalSums(const QDate& fromDate, const QDate& asOnDate, int withOpbal, const PostingFilter& f) const;
};
