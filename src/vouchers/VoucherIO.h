#pragma once
#include "platform/db/Connection.h"
#include "posting/PostingCore.h"
#include "vouchers/Voucher.h"
#include <QDateTime>
#include <functional>
#include <memory>

// Numbering, checking, saving, posting and loading a voucher.  Each takes
// the company connection and the session values it needs; the ids come
// from the id counters of that company (mdlGeneral::NextDocMaxIds).
namespace vouchers {

// The session values the save and the load read.
struct VoucherContext {
    int userId = 0;
    QDate loginDate;          // the working date of the audit row
    bool viewModesOn = false;
    bool billToBillOn = false;
    bool negBalanceCheck = false;      // SYSPRM.neg_Balance on
    bool donotSaveDeletedBills = false;// SYSPRM.DonotSave_DeletedBills on
    bool currencyFormat = true;
    bool archiveOn = false;
    QDate archiveFrom, archiveTo;
    // The New or Edit right of the voucher task; null: the logged-in user's
    // rights on task 403 (UserTasks::HasRight).
    std::function<bool(bool edit)> hasRight;
    // The entry date and time (ENT_DATE); null: the clock.
    std::function<QDateTime()> now;
};

// Reads the type (exists false when it is gone).  docType: the kind the
// opener gives ("R", "P", "J", "DN", "CN").
VoucherType LoadVoucherType(db::Connection& conn, int tid, const QString& docType);
// The company options the save reads, into the context.
void ReadVoucherOptions(db::Connection& conn, VoucherContext& ctx);

// ---- Numbering ------------------------------------------------------------
struct NumberProposal {
    bool changed = false;     // false: both boxes keep what they hold
    QString series;
    int number = 0;
};
// The series and next number for the voucher: seriesGiven fixed (empty:
// the series box), useSeriesType: the kind comes from the type.
NumberProposal GetNextVoucherNo(db::Connection& conn, const Voucher& v, const QString& seriesGiven,
                                bool useSeriesType);
// True when the number is 0 or another voucher of the type has the same
// series, number and extension (an empty extension matches empty or Null).
bool checkvoucher(db::Connection& conn, const Voucher& v, const QString& series, int number, const QString& extn);
// The number lock's key: DH'<type>'<series>'<number>'<extension>.
QString NumberLockKey(int tid, const QString& series, int number, const QString& extn);

// ---- Posting ---------------------------------------------------------------
// The count of posting ids the voucher reserves (gaps allowed).
int PostingIdCount(const Voucher& v);
// The voucher's rows with ids from firstId on, as posted to its book.
posting::DocumentPosting BuildVoucherPosting(const Voucher& v, const VoucherContext& ctx, int docId, qint64 firstId);
// The rows a voucher owns in its book (a re-post leaves other kinds alone).
posting::RowKinds VoucherRowKinds();

// ---- Save ------------------------------------------------------------------
enum class SaveCommand { Save, SaveAndPrint };
// The voucher task's New right (a new voucher) or Edit right (edit true):
// the context's hook, else the logged-in user's rights.
bool HasVoucherRight(const VoucherContext& ctx, bool edit);
enum class Focus { None, Date, HeaderAccount, Series, Number, LineCode, LastCell, Close };
struct VoucherSaveResult {
    bool saved = false;
    int docId = 0;
    int tno = 0;
    QString message;          // shown through MsgBox already
    Focus focus = Focus::None;
    int row = 0;              // the line the cursor goes to
    qint64 firstPostingId = 0; // the posting row of line r is firstPostingId + r - 1
};
// Checks (with their messages and the negative-cash question), reserves the
// ids, then writes in one transaction: number under its lock, audit row and
// removal of an edited voucher's rows, header, parameters, posting, cheque
// and analysis rows; the document must balance.  A database error rolls
// everything back and is reported.  The number lock is released on return.
VoucherSaveResult SaveVoucher(db::Connection& conn, const VoucherContext& ctx, Voucher& v, SaveCommand cmd);

// ---- Load ------------------------------------------------------------------
// Reads a saved voucher into a new model; a message and nothing when its
// header row is gone.
std::unique_ptr<Voucher> LoadVoucher(db::Connection& conn, const VoucherContext& ctx, const VoucherType& type,
                                     int docId);

} // namespace vouchers
