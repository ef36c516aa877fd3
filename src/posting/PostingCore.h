#pragma once
#include "platform/db/Connection.h"
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <vector>

// The one writer of day-book and sub-book rows, their cheque and analysis
// rows, bill-wise adjustment pairs and the edit audit of document headers.
// Every call runs inside the caller's transaction and throws db::DbError
// (PostingError for a refused document); it shows no window.  Ids come from
// the caller, reserved before its transaction opened; gaps are allowed.
namespace posting {

enum class Book { DayBook, TcBook };
QString BookTable(Book b);
// bnktran.Mode of a row of the book: 0 day book, 1 sub book.
inline int BookMode(Book b) { return b == Book::TcBook ? 1 : 0; }

// A refused document: nothing of it may be committed.
class PostingError : public db::DbError {
public:
    using db::DbError::DbError;
};

// One posting row.  An invalid QVariant is a column the row does not write
// (it keeps its default, or Null).
struct BookRow {
    qint64 srNo = 0;
    QDate trDate;
    int actId = 0;
    double amount = 0;    // stored as its absolute value
    QString type;         // D, C, P or R (first letter kept)
    int contraId = 0;
    int docId = 0;
    QString narration;
    double discount = 0;
    QVariant divNo;
    QVariant adjId;
    QVariant allowMinusVal;
    QVariant tseries, tno, textn;
    QVariant docType;     // the view-mode series class
    QVariant importCollectionId;
    QString vtype;        // "" for an ordinary row
    QVariant entDate;
    QVariant entUid;
    QVariant billQty;     // a stock document's quantity on the account
};

// The cheque details of one posting row (bnktran).
struct ChequeRow {
    qint64 srNo = 0;
    QString chqType, chqNo, bankName, bankPlace, status;
    QDate chqDate, depositDate, hrDate;  // null: stored as Null
};

// One analysis pair of a line (APM_VALUES).
struct AnalysisRow {
    int docId = 0;
    int lnNo = 0;
    qint64 srNo = 0;
    int apmId = 0;
    QString apmValue;
    int actId = 0;
};

// The vtype values a writer owns in a document ("" stands for Null and the
// empty text).  A re-post touches only rows of these kinds: the vouchers
// own {"", "D"}; advance (D_ADV) and charge (D_CHG) rows belong to others.
struct RowKinds {
    QStringList vtypes;
    // " AND (<alias>Vtype IS NULL OR <alias>Vtype IN ('',...))"; the kinds
    // are our own constants, bound as values.
    QString Sql(const QString& alias, QVariantList& values) const;
};

// A document's posting: the rows of one book and their side rows.
struct DocumentPosting {
    Book book = Book::DayBook;
    int docId = 0;
    RowKinds kinds;
    // The caller knows the document has no rows in the book (a new document,
    // or one whose rows it removed in this transaction): nothing to replace,
    // and the balance is checked on the rows themselves.
    bool fresh = false;
    std::vector<BookRow> rows;
    std::vector<ChequeRow> cheques;
    std::vector<AnalysisRow> analysis;
};

// Debits (D, P) less credits (C, R) of the rows that need a second side:
// P and R rows balance against cash, which gets no row, so they count 0.
double Imbalance(const std::vector<BookRow>& rows);

// Refuses rows with an amount on an account id of 0 or below.
void CheckAccounts(const std::vector<BookRow>& rows);

// Refuses the document when the debits and credits of its rows in the
// book differ (to the paisa, half to even).
void CheckBalanced(db::Connection& conn, Book book, int docId);

// Replaces the document's rows of its kinds by `p.rows`: a row whose Sr_No
// is already one of the document's rows of those kinds is updated in place
// (its Sr_No, and the adjustment pairs pointing to it, stay); the others are
// added (one round trip per block on the server); rows of those kinds that
// the new posting no longer has are removed together with their cheque rows,
// analysis values and adjustment pairs.  Then the cheque and analysis rows are written and the
// document's balance is checked.
void PostDocument(db::Connection& conn, const DocumentPosting& p);

// Removes the document's rows of the kinds from the book, with their cheque
// rows (and, when analysis is true, the document's APM_VALUES).  Their own
// adjustment pairs must have been removed first (RemoveDocumentPairs).
void RemoveDocumentRows(db::Connection& conn, Book book, int docId, const RowKinds& kinds);

// Rows for one table of a block.
struct TableRows {
    QString table;
    QStringList columns;
    std::vector<QVariantList> rows;
};
// Appends the rows of several tables: on the server in one statement (one
// round trip) while the block is of a size one statement can carry, on
// SQLite through its prepared statements.
void InsertBlock(db::Connection& conn, const std::vector<TableRows>& tables);

// Appends one posting row.
void InsertDayBookRow(db::Connection& conn, Book book, const BookRow& row);
// Appends many rows, one statement per block on the server.
void InsertBookRows(db::Connection& conn, Book book, const std::vector<BookRow>& rows);
void InsertChequeRows(db::Connection& conn, Book book, const std::vector<ChequeRow>& rows);
void InsertAnalysisRows(db::Connection& conn, const std::vector<AnalysisRow>& rows);

// ---- Bill-wise adjustment pairs (day book) --------------------------------
// A pair says that row srNo settles amount of row relSrNo; adding to a
// pair that exists raises its amount (one ADJUST row per pair).  Bl_Adjusted of
// a row is always the sum of the pairs it is part of, on either side.
void AddAdjustPair(db::Connection& conn, qint64 srNo, qint64 relSrNo, double amount);
// Removes the pairs whose Sr_No is one of the document's day-book rows (the
// rows' own pairs), lowering Bl_Adjusted of both rows of each pair.  With
// holdCopy the pairs are first copied into `adjusted`, where the
// bill-to-bill window finds them again.
void RemoveDocumentPairs(db::Connection& conn, int docId, bool holdCopy);
// The same for one row.
void RemoveRowPairs(db::Connection& conn, qint64 srNo, bool holdCopy);
// Removes every pair in which one of the rows takes part, on either side,
// lowering Bl_Adjusted of both rows of each pair.
void RemoveAllPairsOf(db::Connection& conn, const QList<qint64>& srNos);

// ---- Edit audit of document headers (TMPDoc_Header) ----------------------
struct AuditEntry {
    qint64 mDocId = 0;    // from the TMPDOC_HEADER counter
    int docId = 0;
    int mode = 0;         // 0 changed, any other value deleted
    QString nSeries;
    int nTno = 0;
    QString nExtn;
    int nActId = 0;
    double nBillAmt = 0;
    int userId = 0;
    QDateTime entDate;    // the working date with the time of day
};
// Records the header's stored values and, for a change, the new ones.
// Writes nothing when donotSave (the company option
// DonotSave_DeletedBills) is on, or when the header row is gone.
void UpdateTmpDoc_Header(db::Connection& conn, const AuditEntry& e, bool donotSave);

// The TMPDOC_HEADER counter row, seeded from the log when a company made
// before it has none.  Call it before reserving its ids.
void EnsureAuditCounter(db::Connection& conn);

} // namespace posting
