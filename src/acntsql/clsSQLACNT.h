#pragma once
// The accounting query builder: every member returns a statement (text and
// bound values) with one meaning on both engines.  Reports, masters,
// documents and vouchers take their balance and register SQL from here.
#include "platform/db/Connection.h"
#include "platform/db/Dialect.h"
#include <QDate>
#include <QString>
#include <QHash>
#include <QStringList>
#include <QTime>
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


// Voucher entry and registers ------------------------------------------------

// The accounts a voucher line may take, beyond Act_Cat 'A': Act_Type among
// actTypes (empty: any type) and no id of excludeIds.
struct AccountChoice {
    QStringList actTypes;
    QList<int> excludeIds;
};

// Bill-wise outstanding -------------------------------------------------------

// The outstanding side: receivables are D and P postings, payables C and R.
enum class Side { Receivable, Payable };

// What the outstanding fill reads: the parties, the as-on date and its
// basis (true: the posting date; false: the document's due date, else the
// posting date), the posting rows (series classes and Div_No), and the
// salesmen whose documents count (empty: all; opening rows always count).
struct OutstandingQuery {
    Book book = Book::DayBook;
    Side side = Side::Receivable;
    QList<int> parties;
    QDate asOn;
    bool docDate = true;
    PostingFilter filter;
    QList<int> salesmen;
};

// An ageing run's open bills: the settled part of each posting the run
// covers, by Sr_No (postings the run does not name are not listed).
struct AgeingQuery {
    Book book = Book::DayBook;
    Side side = Side::Receivable;
    bool supplierBill = false; // the supplier's bill number in place of series, number, extension
    QDate asOn;
    int ageCalcOn = 0;         // 0: age from the posting date, else from the due date
    int branch = 0;            // Doc_Header.Branch_Id; 0: every branch
    QString modes;             // series classes of the documents
    int tagId = 0;
    int groupNo = 0;
    QHash<qint64, double> settled;
    QStringList actTypes;      // GetOUTW012: the accounts' types (empty: any)
    QStringList salesmanShorts; // GetOUTW011/012: empty for every salesman
};


// Account ledger, journal, party balances, day totals ----------------------

// What the account ledger reads: the accounts (or, with groups, the groups
// whose direct accounts are listed; empty: every one above id 8), the
// period, the book and its rows, and the name's suffixes.
struct LedgerQuery {
    Book book = Book::DayBook;
    QList<int> ids;
    QDate from, to;
    PostingFilter filter;
    bool groups = false;       // the group form: one ledger per group
    bool withTown = false;     // ",town" after the name
    bool withMobile = false;   // ",mobile" after the name (and town)
    bool byName = true;        // accounts by name, else by code
    bool movedOnly = false;    // only accounts with an opening or a positive posting
};

} // namespace acntsql

// Members are declared here and defined one unit per query family.
class clsSQLACNT {
public:
    using Statement = acntsql::Statement;

    // ---- Opening rows of accounts (clsSQLACNT_Accounts.cpp) ---------------
    // book: "daybook" or "tcbook" (any case); another name gives an empty
    // statement.  f: the series classes and branch (Div_No) of the rows.
    //
    // The bill-wise opening rows of an account, by Sr_No.  byDocId (the
    // trade type that keeps openings by document id): Doc_ID = -1 instead of
    // the date.
    Statement GetACNT002(int accNo, const QString& book, const acntsql::PostingFilter& f, const QDate& fyStart,
                         bool byDocId) const;
    // Deletes the opening rows of an account from one book; runs in the
    // caller's transaction.
    Statement GetACNT008(int accNo, const QString& book, const acntsql::PostingFilter& f, const QDate& fyStart) const;
    // One column "opbal": the day book's openings of every account but 5,
    // debits (D, P) positive.  Null when there are none.
    Statement GetACNT009(const acntsql::PostingFilter& f, const QDate& fyStart) const;
    // The amount and type of an account's single opening: the sub book when
    // controlAccNo > 0, else the day book.
    Statement GetACNT012(int controlAccNo, int accNo, const acntsql::PostingFilter& f, const QDate& fyStart) const;
    // ---- end of opening rows ------------------------------------------------

    // ---- Account ledger, journal, party balances, day totals (clsSQLACNT_Ledger.cpp)
    // The ledger rows: per account an opening row at q.from (columns 997
    // and 998 the debit or credit opening, 2 decimals) and its postings
    // from q.from to q.to in date order.  Columns named by the ledger
    // layout's field codes: 1, date1, 601, 603, 604, 610, 997, 998, 607,
    // 602, 999, 611, zoomcol, Doc_type, rptOrder, Act_id, Code, TN, srno,
    // Tseries, DateOrd, ChqNo, ChqDate, doc_Duedate.
    // Ordered by the name (or the code, Null as empty; both in code-point
    // order), the account id, the opening row first, then date, series,
    // number (Null first), Sr_No: the same on both engines.  Made of the
    // three parts below, which the ledger routine reads on their own.
    Statement GetLDG002(const acntsql::LedgerQuery& q) const;
    // The accounts (groups) that get an opening row: Act_Id, nm (the
    // ledger's name with its suffixes), Code, ChqAmt and B, the
    // debit-positive sum of the rows before q.from (2 decimals).
    Statement GetLDG003(const acntsql::LedgerQuery& q) const;
    // The accounts whose postings the ledger lists: Act_Id (the posting
    // account), owner (its ledger: the account, or its group in the group
    // form), nm (the ledger's name with the posting account's suffixes)
    // and Code (the ledger's).
    Statement GetLDG004(const acntsql::LedgerQuery& q) const;
    // The postings of the period, unordered, with their documents: Act_ID,
    // TRdate, Side (1 a debit: D, P; -1 a credit: R, C; else 0), Amount, Narration, Bill_Qty, Doc_ID, Doc_Type, Sr_No and
    // the header's HDoc_Id, HTSeries, HTNo, HTExtn, HChqAmt, HDueDate and
    // HTt_Id.  Rows of accounts GetLDG004 does not list may come too (the
    // caller keeps the listed ones).
    Statement GetLDG005(const acntsql::LedgerQuery& q) const;
    // Whether each transaction type is inward (InWard -1: no due date on
    // the ledger): TT_ID, InWard.
    Statement GetLDG006() const;
    // The journal book: the D and C rows of the day book from..to (GetJV001)
    // or of a book's documents of the types tids (GetJV002; none: no
    // statement).  Columns 1 (date dd/Mon/yyyy), 804 account, 805
    // narration, 807 credit, 806 debit, 803 document number, zoomcol.
    // Ordered by date, series, number (as a number), extension, then the
    // account name (accorder 1) or the posting's Sr_No.
    Statement GetJV001(const QDate& from, const QDate& to, int accorder, const acntsql::PostingFilter& f) const;
    Statement GetJV002(const QDate& from, const QDate& to, int accorder, acntsql::Book book, const QList<int>& tids,
                       const acntsql::PostingFilter& f) const;
    // One row per party of accnos (customers and suppliers) with its
    // balance on asOn: Act_Id, name (withPhone -1: " - Ph : phone(std)"
    // after it), Act_Town, type, balance (debtors: debit positive, else
    // credit positive), doc_date, area_id, act_code, Act_PH1, Act_Cell.
    // withOpbal: every posting up to asOn, else from fyStart.  The sub book
    // keeps only sub accounts.  No accounts: no statement.
    Statement GetDBT001(const QDate& asOn, acntsql::Book book, bool withOpbal, bool debtors, const acntsql::PostingFilter& f,
                        const QList<int>& accnos, const QDate& fyStart, int withPhone) const;
    // One row per day with postings from..to: trdate, rsum, psum, csum,
    // dsum.  actIds empty: every account.
    Statement GetDTDT002(const QDate& from, const QDate& to, const acntsql::PostingFilter& f, const QList<int>& actIds) const;
    // The month sums of accounts (groups: of the accounts directly under
    // them, named by the group) up to `to`: Act_Id, Act_Name, ym (0 for
    // the rows before `from`, else year * 100 + month), debit (D, P),
    // credit (C, R), lastdate.  ids empty: every account.
    Statement GetMTB001(const QDate& from, const QDate& to, const QList<int>& ids, bool groups,
                        const acntsql::PostingFilter& f) const;
    // The account summary per group over the accounts directly under it,
    // in GetRECPAY005's columns (town empty, gno the group); groups of ids
    // (empty: every group with accounts), by name.
    Statement GetRECPAY007(const QList<int>& groups, const QDate& from, const QDate& to,
                           const acntsql::PostingFilter& f) const;
    // Budgets and actuals of accounts in one statement: k 0 budget rows
    // (Act_id, Act_Name, Mon_index as n, Month as txt, BdgAmt as amt), k 1
    // the debit-positive sums per account and month (n: year * 100 +
    // month), k 2 the accounts.  branch above 0: its day-book rows only.
    // No accounts: no statement.
    Statement GetBDG001(const QList<int>& accnos, int branch) const;
    // Analysis values from..to, each paired with its own day-book row
    // (APM_VALUES.Sr_no = daybook.Sr_No), debit-positive by the row's type.
    // Summary (detailed false): every parameter of params (empty: all) with
    // apm_id, apm_name, rec_higher, Rec_level, apm_type, Rec_Order, net
    // (Null without values), in tree order.  Detailed: per account the net
    // of parameter paramId: apm_id (the account), apmname, net.  actId
    // above 0: that account's rows only.
    Statement GetAPM010(bool detailed, const QList<int>& params, int paramId, const QDate& from, const QDate& to,
                        int actId, const acntsql::PostingFilter& f) const;
    // Party-wise sales and receipts: per account with an address and a debit
    // balance on `to` (every branch), its D and P ("4302") and R and C
    // ("4303") rows of sales and receipt documents dated from..to (branch
    // above 0: that branch's documents), with the balance ("4304").
    // f: the series classes of the rows.
    Statement GetPWS001(const QDate& from, const QDate& to, int branch, const acntsql::PostingFilter& f) const;
    // ---- end of account ledger ----------------------------------------------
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

    // Voucher lists, next number, account pick list (clsSQLACNT_Vouchers.cpp)
    // Document register: vouchers of a type (ttId), dated fromDate..toDate,
    // of a series (empty: any), numbered fromNo..toNo (fromNo 0: any
    // number; toNo below fromNo: from fromNo on).  f: series classes and
    // branch (Branch_Id) of the documents.
    Statement GetFINVOU001(const QString& docSeries, int ttId, const QDate& fromDate, const QDate& toDate,
                           const PostingFilter& f, int fromNo, int toNo) const;
    // Journal vouchers: one row per voucher, "Amount" the sum of its D rows.
    // displayNarration non-zero: one row per voucher of the type with its
    // narration and bill amount (the header alone, so a voucher without a
    // party still comes).
    Statement GetFINVOU002(const QString& series, int ttId, const QDate& fromDate, const QDate& toDate,
                           const PostingFilter& f, int fromNo, int toNo, int displayNarration = 0) const;
    // Column "cnt": the highest number of a type and series (series matched
    // without regard to case), Null when the series has none.
    Statement GetFINVOU003(const QString& series, int tid) const;
    // The accounts a voucher line may take, with "balance" as "1234.50 Dr"
    // (an account without rows: "0.00 Dr").  accOrd 1: by code, else by name.
    // f: the rows of the book that count.
    Statement GetREC008(Book book, const acntsql::AccountChoice& choice, const PostingFilter& f, int accOrd) const;

    // Scheduled transactions of a type started from..to: doc_id (SID),
    // docdate, documentno (last date), doc_mode (period), Name (debit
    // account), TownName (credit account), amount, Tseries and textn (last
    // and first date as yyyyMMdd), tno.  f: series classes of the schedules.
    Statement GetSHED005(int ttId, const QDate& fromDate, const QDate& toDate, const PostingFilter& f) const;
    // The posted occurrences of a type's schedules up to toDate, newest first.
    Statement GetSHED007(int ttId, const QDate& toDate) const;
    // The documents of a type posted from schedules; "mode" the schedule id.
    Statement GetSHED004(const QDate& fromDate, const QDate& toDate, int ttId, const PostingFilter& f) const;
    // Sub-book sums of one type for the re-posting into the day book: journal
    // vouchers (003), receipts and payments of transaction modes 0 and 2
    // (004), of mode 1 one row per posting (005), debit and credit notes
    // (006).  f: the sub book's series classes and Div_No; a mode set also
    // splits the sums by Doc_Type (view modes on).
    Statement GetVOU003(const QDate& fromDate, const QDate& toDate, int ttId, const PostingFilter& f) const;
    Statement GetVOU004(const QDate& fromDate, const QDate& toDate, int ttId, const PostingFilter& f) const;
    Statement GetVOU005(const QDate& fromDate, const QDate& toDate, int ttId, const PostingFilter& f) const;
    Statement GetVOU006(const QDate& fromDate, const QDate& toDate, int ttId, const PostingFilter& f) const;

    // Receipts and payments summary (clsSQLACNT_Summaries.cpp) -------------
    // f: series classes and Div_No of the day book.
    // Cash receipts (R) and payments (P) per account: Accno, Account, Debit, Credit, Town.
    Statement GetRECPAY001(const QDate& from, const QDate& to, const PostingFilter& f) const;
    // One account's rows per contra account: Accno, Account, Credit, Debit, Town.
    Statement GetRECPAY002(int accNo, const QDate& from, const QDate& to, const PostingFilter& f) const;
    // The accounts given with OBAL (debit-positive, before from), Debit and
    // Credit (from..to); accounts without rows read 0.  No accounts: no statement.
    Statement GetRECPAY003(const QList<int>& accs, const QDate& from, const QDate& to, const PostingFilter& f) const;
    // One row: OBAL (receipts less payments before from), Debit, Credit; Null without rows.
    Statement GetRECPAY004(const QDate& from, const QDate& to, const PostingFilter& f) const;
    // The ten columns of the account summary work table, by town (accs
    // empty: every account, groups included).
    Statement GetRECPAY005(const QList<int>& accs, const QDate& from, const QDate& to, const PostingFilter& f) const;
    // The account summary's report rows from the work table (prefix and
    // name); hideZero leaves out closing balances of 0; tag above 0: the
    // rows of that report run only.
    Statement GetRECPAY006(const QString& workTable, bool hideZero, int tag = 0) const;

    // Receipt and payment registers (clsSQLACNT_Registers.cpp) ------------
    // One row per posting line of the receipt and payment vouchers dated
    // from..to.  mainBook: billamount = Amount + Discount, netAmount =
    // Amount; else billamount = Amount, netAmount = Amount - Discount.
    // Mode: "Cash", "Bank" or "Sub".  f: the book's series classes; branch
    // on Doc_Header.Branch_Id.  An empty selection gives no statement.
    Statement GetRecReg001(const QDate& from, const QDate& to, bool mainBook, Book book, const QList<int>& areas,
                           const PostingFilter& f) const;
    Statement GetRecReg002(const QDate& from, const QDate& to, bool mainBook, Book book, const QList<int>& salesmen,
                           const PostingFilter& f) const;
    // receipts: posting types D and R, else C and P.
    Statement GetRecReg003(const QDate& from, const QDate& to, bool mainBook, Book book, const QStringList& series,
                           const QList<int>& tids, const PostingFilter& f, bool receipts) const;
    // The series of the documents of the types (empty: every type) in the period.
    Statement GetRecReg004(const QList<int>& tids, const QDate& from, const QDate& to, const PostingFilter& f) const;

    // Bill-wise outstanding (clsSQLACNT_Outstanding.cpp) -------------------
    // "Act_id", "Balance" (2 decimals): the parties whose balance is above 0.
    Statement GetOUTW003(const acntsql::OutstandingQuery& q) const;
    // "Sr_No", "Act_id", "TranDate", "Amount", "Adjusted": every bill of the
    // outstanding side, by party, newest first (equal dates: newest Sr_No first).
    Statement GetOUTW004(const acntsql::OutstandingQuery& q) const;
    // "Act_id" of the parties with a balance above 0.
    Statement GetOUTW007(const acntsql::OutstandingQuery& q) const;
    // The 23 columns of RepAgStmt for the open bills of a run.
    Statement GetOUTW010(const acntsql::AgeingQuery& q) const;
    // The same rows under their salesman (011) or their party limited to the
    // salesmen (012, accounts of actTypes), taken by posting date; only
    // documents with a salesman.
    Statement GetOUTW011(const acntsql::AgeingQuery& q) const;
    Statement GetOUTW012(const acntsql::AgeingQuery& q) const;

    // Payments, analysis parameters, interest, depreciation (clsSQLACNT_Statutory.cpp)
    // Receipts (receipts true: R rows, D rows of Cash accounts, and of Bank
    // accounts with bankAlso) or payments (P, C) from..to with amounts
    // minVal..maxVal: trdate, accname, narration, amount, Tseries, Tno, Textn,
    // type, doc_id.  f: series classes and Div_No of the day book.
    Statement GetPAY001(const QDate& from, const QDate& to, double minVal, double maxVal, bool receipts,
                        const PostingFilter& f, bool bankAlso) const;
    // The report rows of the large receipts and payments work table (prefix
    // and name) that GetPAY001's rows were copied into.
    Statement GetPAY002(const QString& workTable) const;
    // The values a document parameter took on documents of a type from..to
    // (Value, PM_ID), and the documents carrying one value (empty: every
    // value): Doc_id, Value, PM_ID.  f: series classes of the documents.
    Statement GetParamValues001(int ttId, int paramId, const QDate& from, const QDate& to,
                                const PostingFilter& f) const;
    Statement GetParamValues002(int ttId, int paramId, const QString& value, const QDate& from, const QDate& to,
                                const PostingFilter& f) const;
    // Sales accounts (tax type containing "Sales") with their tax rates;
    // "exmpt" the position of "First" in the tax type, 0 without.
    Statement GetFA2001() const;
    // Postings on second-purchase accounts from..to with the supplier's details.
    Statement GetFOE002(const QDate& from, const QDate& to, const PostingFilter& f) const;
    // One row: APSales (sub-types 51, 56, 57) and OSSales (53), credits positive.
    Statement GetFORMVI001(const QDate& from, const QDate& to, const PostingFilter& f) const;
    // Totals per parameter and account: apm_id, apm_name, apm_value, Act_Name.
    // f: series classes of the documents.
    Statement GetAPM001(const QList<int>& params, const QDate& from, const QDate& to, const PostingFilter& f) const;
    // Crosstab of GetAPM001: Act_Name, totvalue, then one column per
    // parameter name (ascending); built from the names in the data, read on conn.
    Statement GetAPM003(db::Connection& conn, const QList<int>& params, const QDate& from, const QDate& to,
                        const PostingFilter& f) const;
    // Totals per parameter and month: apmname, apmvalue, type, apr1 .. mar1.
    Statement GetAPM006(const QList<int>& params, const QDate& from, const QDate& to, const PostingFilter& f) const;
    // Column "result": the number of an account's postings from..to.
    Statement GetLDG001(int accNo, const QDate& from, const QDate& to, Book book, const PostingFilter& f) const;
    // Column "rbal": debit-positive balance of an account before a date, unrounded.
    Statement GetINT001(int acno, const QDate& dtFrom, Book book, const PostingFilter& f) const;
    // The account's entries with "trdate1" (the date interest runs from) and
    // "doc_duedate1".  docDateBased: the posting date from..to; else the due
    // date.  tradeType 5 (document-date form): no ttype_short column.
    Statement GetINT003(int acno, const QDate& from, const QDate& to, Book book, bool docDateBased, int tradeType,
                        const PostingFilter& f) const;
    // Depreciation: "Drbal", "Crbal", "result" (0 when not positive) of the
    // year's additions before (GetDEP001) and from (GetDEP002) 1 September of
    // the year the financial year starts in; GetDEP003: "result", the sum before the year.
    Statement GetDEP001(int accNo, const QDate& fyStart, const PostingFilter& f) const;
    Statement GetDEP002(int accNo, const QDate& fyStart, const PostingFilter& f) const;
    Statement GetDEP003(int accNo, const QDate& fyStart, const PostingFilter& f) const;

    // ---- Day book (clsSQLACNT_DayBook.cpp) --------------------------------
    // f: series classes and Div_No of the day book (the summaries: of the
    // documents, branch on Branch_Id).  Rows of amount 0 and opening rows
    // (Doc_ID -1) never come.
    //
    // The day book rows: dformatNo 0 and 5 (the same columns: "1" the date
    // as dd/Mon/yyyy, ttype, "102" R, "103" C, "104" name (",town" with
    // withTown -1), "105" narration, "106" D, "107" P, "121" type and
    // number), 4 the horizontal layout ("132681".."132689", never the
    // town); "999", zoomcol (Doc_ID) and TRdate on all.  Any other layout:
    // no statement.  By date, then receipts, payments, the rest, then the
    // document.  orderByDateAndName: credit sales bills (and rows without a
    // document) stay out, and the day is ordered purchases, purchase
    // returns, sales, sales returns, receipts, payments, the rest.
    Statement GetDAY002(const QDate& sDate, const QDate& eDate, const PostingFilter& f, int dformatNo, int withTown,
                        bool orderByDateAndName) const;
    // A heading row per date and account (ord 0) before its entries (ord 1).
    Statement GetDAY008(const QDate& sDate, const QDate& eDate, const PostingFilter& f) const;
    // One row per transaction type (tt_id, ttype, totbills, cash, credit,
    // sub, creditcard; 006/007 no creditcard), by type name: inventory
    // documents by payment mode (003), vouchers of the main (004) and sub
    // (005) book, journal vouchers of the main (006) and sub (007) book.
    Statement GetDAY003(const QDate& from, const QDate& to, const PostingFilter& f) const;
    Statement GetDAY004(const QDate& from, const QDate& to, const PostingFilter& f) const;
    Statement GetDAY005(const QDate& from, const QDate& to, const PostingFilter& f) const;
    Statement GetDAY006(const QDate& from, const QDate& to, const PostingFilter& f) const;
    Statement GetDAY007(const QDate& from, const QDate& to, const PostingFilter& f) const;
    // The two-column day book's source: every posting with its account
    // name, type and document, by date, document and line.
    Statement GetDayBookLines(const QDate& from, const QDate& to, const PostingFilter& f) const;
    // ---- end of day book --------------------------------------------------

    // ---- Cash and bank books (clsSQLACNT_CashBank.cpp) --------------------
    // The entries of an account's cash book from..to, in the book's order:
    // TRDATE, Act_id, AMOUNT, TYPE, Contra_ID, Act_Name, Narration, TSeries,
    // TNo, TExtn, ttype_short, DOC_ID, tt_id, vouchtype, Sr_No.  For the cash
    // account (6) the cash lines (R, P) of every account, Act_Name the row's
    // own account; sales, purchase returns and receipts first within a day.
    // For another account the rows posting to it or against it but the
    // document's own header-account row, Act_Name the other side's name.
    Statement getCB001(int accNo, const QDate& from, const QDate& to, const PostingFilter& f) const;
    // The entries of a bank account from..to with their cheque (chqno,
    // chqdate, bname), the document's tt_id, TSeries, TNo, TExtn, the other
    // side's Act_Name, Doc_ID and the type's ttype_short and vouchtype.
    Statement GetBNK001(int acno, const QDate& from, const QDate& to, const PostingFilter& f) const;
    // Act_Id, Act_Name, Amount: the debit-positive balance before fromDate of
    // each account listed (0 for one without rows).  No accounts: no statement.
    Statement GetREC007(const QList<int>& accounts, const QDate& fromDate, const PostingFilter& f) const;
    // ---- end of cash and bank books ----------------------------------------

    // Reminders, narrations, lists (clsSQLACNT_Reminders.cpp) --------------
    // The reminders of a day due at a time of day, latest first.  Times are
    // kept as "hh:mm AM" text and compared as times of day.
    Statement getRemind001(const QDate& day, const QTime& now) const;
    Statement getRemind002(const QDate& day, const QTime& time, int remid) const;
    Statement getRemind003(const QDate& from) const;
    // Inserts a reminder, the message as typed.
    Statement getRemind006(int id, const QDate& day, const QTime& time, const QString& msg) const;
    // A repetition of a reminder: the same insert.
    Statement getRemind004(int id, const QDate& day, const QTime& time, const QString& msg) const;
    // The reminders of a day due by the database server's clock, latest first.
    Statement getRemind008(const QDate& day) const;
    Statement getRemind005(const QDate& day, const QTime& time, const QString& msg, int remid) const;
    // A standard narration (narrAcc empty: Null account name), dated today.
    Statement getNarr001(int userId, const QString& narr, const QString& narrAcc, int nrAcc, const QDate& today) const;
    // Accounts above 8 with their addresses; partiesOnly: customers and
    // suppliers.  accOrd 1: by code, else by name.
    Statement GetACNT001(bool partiesOnly, int accOrd) const;
    // Address rows (15 columns) of accounts (style 0: ids), areas (1: ids,
    // actType when not empty) or towns (2: names).
    Statement GetAdlist001(const QList<int>& ids, const QStringList& towns, int style, const QString& actType) const;
    // Sales bills with a supplier bill number, first line only, for the way
    // bill register; modes: the documents' series classes (empty: all);
    // excludeDocIds: bills the register already holds.
    Statement GetREG002(const QString& modes, const QList<int>& excludeDocIds) const;
    // Instalments from..to (byDate: the instalment date, else its due date)
    // as a tree: a heading row per party and instalment number, then the
    // bills.  parties empty: every party; branch 0: every branch.
    Statement GetDocSplit000(const QList<int>& parties, const QDate& from, const QDate& to, bool byDate,
                             int branch) const;
    // Column "Result": the sale type of a document, -1 for a voucher.
    Statement GetDoctype000(int docId) const;

private:
    Statement DaySummary(int section, const QDate& from, const QDate& to, const PostingFilter& f) const;
};
