#pragma once
#include "documents/StockDocument.h"
#include "posting/PostingCore.h"
#include <QDateTime>
#include <QHash>
#include <vector>

// The day-book rows of a stock document: the party, each line's account,
// its taxes and cess, and the document charges, gathered by account in the
// order they first appear.  Reads the model only.
namespace documents {

struct PostingEntry {
    int actId = 0;
    double amount = 0;   // debit positive
    double qty = 0;
    bool hasQty = false;
};

struct StockPostingPlan {
    int party = 0;                       // 6 for a cash document
    std::vector<PostingEntry> entries;   // the party first
    double debits = 0, credits = 0;      // over accounts above 0, to the paisa
    bool balanced = true;
    int RowCount() const { return static_cast<int>(entries.size()); }
};

// The trial posting: what the document would post, and whether it balances.
StockPostingPlan GatherStockPosting(const StockDocument& doc);

// The rows a stock document's posting owns in its book (advance and charge
// rows are written by their own writers).
posting::RowKinds StockRowKinds();

// True for the kinds whose posting is tested for balance and written.
bool KindPosts(const QString& vouchType);

struct StockPostingInput {
    int docId = 0;
    qint64 firstSrNo = 0;
    int userId = 0;
    QDateTime entDate;
    QString supBillDate;  // "dd/MM/yyyy" of the supplier's bill, purchases
    // An edited document's rows by account: rewritten in place, so the
    // adjustments made against them stay.
    QHash<int, qint64> storedSrNo;
};
// The rows of the plan (cash rows leave out the cash account itself).
posting::DocumentPosting BuildStockPosting(const StockDocument& doc, const StockPostingPlan& plan,
                                           const StockPostingInput& in);

// The advance rows of the document charges marked for the day book: two
// rows of the party for each such charge with a value, always in the day
// book, of their own kind (kChargeAdvanceVtype).
extern const char* const kChargeAdvanceVtype;
int ChargeAdvanceRowCount(const StockDocument& doc);
std::vector<posting::BookRow> ChargeAdvanceRows(const StockDocument& doc, const StockPostingInput& in);

// The line and party narrations of a document without a typed narration.
struct StockNarrations {
    QString line, party;
};
StockNarrations MakeStockNarrations(const StockDocument& doc, const QString& supBillDate = {});

} // namespace documents
