#pragma once
#include "platform/db/Connection.h"
#include "shared/lists/PickListQuery.h"
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <vector>

// Bill-to-bill adjustment: which day-book rows settle which bills of the
// same account.  The record is ADJUST with Bl_Adjusted of both rows of each
// pair, written only through the posting core's adjustment writer, so that
// a row's Bl_Adjusted is always the sum of its pairs.  Amounts are compared
// in paise.
namespace vouchers {

// Amount in paise (half away from zero).
qint64 Paise(double amount);

// The view-mode condition of a mode set on the day book (empty when view
// modes are off or the set is empty).  The set is one of the known mode
// texts; any other text matches no row.
QString DayBookModeFilter(const QString& modeText);
// The mode set whose day-book condition is the given text: a caller that
// hands over a ready condition is held to the conditions we build.  Empty
// text gives empty; an unknown text gives "?" (matches no row).
QString ModeOfDayBookFilter(const QString& condition);

// The posting types of a side: "D","P" or "C","R".
QStringList OwnSide(const QString& type);
QStringList OppositeSide(const QString& type);

// Whether the row has anything to adjust: its open amount plus its own
// pairs above 0, and an open amount on the opposite side of its account
// (within the mode set).
bool HasSomethingToAdjust(db::Connection& conn, qint64 srNo, const QString& modeText);

// Removes the row's own pairs (the bills it settled), lowering Bl_Adjusted
// of both rows of each pair; pairs in which the row is the settled bill
// stay.  One transaction.
void DeleteBilltoBillAdj(db::Connection& conn, qint64 srNo);

// A bill listed for adjustment.
struct BillLine {
    qint64 srNo = 0;
    int docId = 0;
    QDate date;
    QString docNo;
    double open = 0;   // Amount - Bl_Adjusted as read
    double alloc = 0;  // the allocation to it (0: none)
};

// The row being adjusted.
struct AdjustingRow {
    bool found = false;
    qint64 srNo = 0;
    int actId = 0;
    QString actName;
    QDate date;
    QString docNo;
    double open = 0;
    QString type;
};

// Why a save was refused.
class AdjustConflict : public db::DbError {
public:
    using db::DbError::DbError;
};

// The bill-to-bill window's model: the adjusting row, its open bills oldest
// first, the proposals and the box limit, and Save.
class BillToBill {
public:
    enum class SaveResult { Saved, OverAllocated, Nothing };

    // deleteData 0 replaces the row's adjustments on Save, 1 adds to them.
    // oldSrNo: the row's id before its document was rewritten; its held
    // pairs (table adjusted) are pre-filled.
    void Load(db::Connection& conn, qint64 srNo, qint64 oldSrNo, int deleteData, const QString& modeText);

    const AdjustingRow& Row() const { return m_row; }
    const std::vector<BillLine>& Bills() const { return m_bills; }
    int DeleteData() const { return m_deleteData; }
    double Adjustable() const { return m_row.open; }
    double Adjusted() const;
    double ToBeAdjusted() const { return Adjustable() - Adjusted(); }

    // The most bill i can take: its open amount, and what the other bills
    // leave of the adjustable amount (never below 0).
    double Limit(int i) const;
    // Entering bill i: an empty allocation becomes the proposal (the lesser
    // of To Be Adjusted and the bill's open amount, 0 when nothing is left).
    // Returns the allocation.
    double Enter(int i);
    // Sets bill i's allocation; false (unchanged) above its limit or below 0.
    bool SetAllocation(int i, double amount);
    // Sets it without the limit (held allocations, tests).
    void ForceAllocation(int i, double amount);

    // Records the allocations in one transaction.  OverAllocated (nothing
    // written) when they exceed the adjustable amount; Nothing when there is
    // nothing to write (no bill listed).  Throws AdjustConflict when another
    // desktop adjusted the row or a bill meanwhile so that an allocation no
    // longer fits (rolled back; reload and try again).
    SaveResult Save(db::Connection& conn);

private:
    AdjustingRow m_row;
    std::vector<BillLine> m_bills;
    int m_deleteData = 0;
    QString m_mode;
};

// ---- Unadjusted debits and credits of one account ----------------------
struct OpenRow {
    qint64 srNo = 0;
    int docId = 0;
    QDate date;
    QString docNo;  // "Opening Balance" for an opening row
    double open = 0;
};
struct UnadjustedRows {
    QString actType;
    std::vector<OpenRow> debits;
    std::vector<OpenRow> credits;
    // "Customer" and "Customer-Supplier" adjust their credits (receipts)
    // against the debits; every other party the other way round.
    bool CreditsActive() const;
};
// The rows of the account whose open amount, rounded to paise, is above 0,
// oldest first, within the mode set.
UnadjustedRows LoadUnadjusted(db::Connection& conn, int actId, const QString& modeText);

// Clears every adjustment of the account's rows within the mode set: every
// pair in which one of them takes part is removed (both rows lowered), and
// their report column Adjusted is reset.  One transaction.  Returns the
// number of rows cleared.
int ClearAccountAdjustments(db::Connection& conn, int actId, const QString& modeText);

// ---- Party accounts for the picker ------------------------------------
// Customer, Supplier, Customer-Supplier and Goldsmith accounts with their
// addresses, by name; billWiseOnly keeps those kept bill by bill.
lists::PickQuery PartyAccountsQuery(bool billWiseOnly);

} // namespace vouchers
