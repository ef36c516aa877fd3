#pragma once
#include "platform/db/Connection.h"
#include "vouchers/Voucher.h"
#include <QString>
#include <vector>

// After a voucher is saved: the rows of bill-wise parties on the side that
// settles bills, each with the id its line's row had before an edit, and the
// bill-to-bill window for each of them in turn.
namespace vouchers {

struct BillAdjustmentStep {
    qint64 srNo = 0;
    qint64 oldSrNo = 0;  // 0: a new line, or a row no line wrote (header, discount)
};

// The day-book rows of the saved voucher to offer, in Sr_No order: a
// "Customer" or "Customer-Supplier" kept bill by bill on its credit side,
// a "Supplier" kept bill by bill on its debit side.  Each row is paired with
// the line that wrote it (its id less firstPostingId), not with the n-th
// line, so a hidden line never lends its old id to another row.
std::vector<BillAdjustmentStep> PlanBillAdjustments(db::Connection& conn, const Voucher& v, int docId,
                                                    qint64 firstPostingId);

// Opens the window for each step (no transaction may be open) and then
// discards the pairs held under the step's old id.
void OpenBillAdjustment(db::Connection& conn, const std::vector<BillAdjustmentStep>& steps, const QString& modeText);

} // namespace vouchers
