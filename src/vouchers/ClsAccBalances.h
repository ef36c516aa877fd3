#pragma once
#include "platform/db/Connection.h"
#include <QString>

// Account utilities of the vouchers: opening the bill-to-bill window for a
// saved row, removing a row's adjustments, the chart order and the use check.
namespace vouchers::ClsAccBalances {

// When the row has something to adjust (BillToBill.h), opens the window
// "frm_BillToBill" (window registry) modally with Sr_no, old_srno (when above
// 0), DeleteData and the mode set; true when it was shown.  Call it with no
// transaction open.
bool GetBilltoBillAdj(db::Connection& conn, qint64 srNo, qint64 oldSrNo, int deleteData, const QString& modeText);

// The row's own adjustments removed (both rows of each pair lowered).
void DeleteBilltoBillAdj(db::Connection& conn, qint64 srNo);

// Renumbers the chart of accounts (Rec_order) in the one tree order.
void Refill(db::Connection& conn);

// Whether the account is in use (the masters' check).
bool isaccountavilable(db::Connection& conn, int accNo, bool editCheck, const QString& modeText);

} // namespace vouchers::ClsAccBalances
