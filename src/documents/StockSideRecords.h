#pragma once
#include "documents/StockDocument.h"
#include "platform/db/Connection.h"
#include <QHash>
#include <vector>

// The side records of a stock document, written by the save and read back
// by the load as pairs: line and document charges (DOCCHDET), analysis
// values (APM_VALUES), parameters (PVALUES), installments (doc_split) and
// the card (CreditCard).
//
// A line's records are kept under the number (Lnno) its line is saved
// with: the lines the save stores, numbered 1, 2, ... in grid order.  A
// removed line has none, so the records of the lines after it stay on
// their own lines.  Number 0 holds the document's own records.
namespace documents {

// A line the save stores: an item on a row that was not removed.
inline bool IsSavedLine(const DocLine& l) { return !l.hidden && l.itemId > 0; }

// Which kinds keep which records.  Orders keep no charges; transfers,
// opening stock, challans, orders and indents no analysis values.  Orders
// and opening stock read neither back.
bool SavesCharges(const DocSettings& s);
bool SavesAnalysis(const DocSettings& s);
bool LoadsChargesAndAnalysis(const DocSettings& s);
// Installments belong to credit sales when the company keeps them.
bool KeepsInstallments(const StockDocument& doc);

// A line's analysis values, whichever form its cell holds.
FieldRows LineAnalysis(const DocLine& l);

// Writes the records inside the caller's transaction (an edited document's
// earlier rows of each kind it keeps go first), one insert per table.
// Lines 1..lastRow.  Throws db::DbError.
void WriteSideRecords(db::Connection& c, const StockDocument& doc, int docId, int lastRow, bool edit);

// One stored charge row.
struct StoredCharge {
    int chargeId = 0;
    double rate = 0;
    double amount = 0;
    int accountId = 0;
};

// What the load reads: one query per table.
struct SideRecords {
    QHash<int, std::vector<StoredCharge>> charges;  // by Lnno, in CIndx order
    QHash<int, FieldRows> analysis;                 // by Lnno, in apm_id order
    std::vector<DocParam> params;
    std::vector<Installment> installments;
    CardDetails card;
    int partySrNo = 0;                              // the party's day-book row
};
SideRecords ReadSideRecords(db::Connection& c, const DocSettings& s, int docId, int mode, int partyId);

// The parameters the type declares, in Pid order, with the values document
// `docId` gives them (0: a new document, every parameter at its start).
std::vector<DocParam> ReadDocParams(db::Connection& c, int ttId, int docId);

// Sets up the document charge rows: the stored ones in their order, else
// the type's charge set.  A stored document's rows start at rate and value
// 0 and take its rates, values and accounts; a new document's take the
// masters' rates.  A stored charge no longer in the masters is left out.
void LoadDocCharges(StockDocument& doc, const std::vector<StoredCharge>& stored, bool storedDocument = true);

// A line's charge list with the stored rates, values and accounts of its
// charges; a charge without a stored row keeps rate 0, value 0 and the
// set's account, a stored charge outside the set is ignored.
LineChargeList MergeStoredCharges(LineChargeList list, const std::vector<StoredCharge>& stored);

} // namespace documents
