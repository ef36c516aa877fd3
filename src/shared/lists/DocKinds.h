#pragma once
#include "platform/db/Connection.h"
#include "shared/lists/TreeRows.h"

// The tree of document kinds on the left of the document register: document
// types grouped by voucher kind, or the stock points and parties by which
// some registers file their documents.
namespace lists {

// What the register lists (mTrnType):
//   0 goods outward types, 1 goods inward types, 2 financial voucher types
//   (each grouped under a node "G" + VouchType, bold, image 1);
//   3 stock points with transfer documents (under "GTransfer");
//   4 order types; 5 parties with lorry receipts (under "GLRS");
//   6 stock points with indents (under "GIndents");
//   7 scheduled-transaction types (financial, not saved to the books);
//   10 the schedule reminders node "GReminders" alone.
// Leaves are keyed "G" + id, carry image iconIndex and, as tag, the sale
// type (kind 2: ipstyle, trmode and DBSave joined as text).  ttStatus not 0
// adds the types of status 1 to kinds 0 and 1.  Document types that the
// user may not see (sessionhooks::DocTypeAllowed) are left out, except for
// administrators; the opening stock type shows in kind 1 only to user 1,
// administrators, or when the company option Disp_OpStock is on.  Delivery
// challans are left out of kinds 0 and 1 when they are switched off.
QList<NodeRow> MainDocTypeRows(db::Connection& conn, int mTrnType, int iconIndex = 2, int ttStatus = 0);

// The message when a kind has no node at all.
inline const QString kNoDocTypesMessage = QStringLiteral(
    "No One Transaction Type found to Create New Documents. Create Transaction Types from Setup Menu");

} // namespace lists
