#pragma once
#include "platform/db/Connection.h"
#include <QString>

// Whether a master is in use anywhere in the company database, asked before
// it is deleted (or, for an account, before it changes between a main and a
// sub account).  "avilable" in the names means "in use".
namespace masters {

// The account check.  editCheck true: silent, for the account window's
// change of control account (opening rows do not count).  false: the delete
// check, which shows what uses the account (information message) on the
// first use found.  modeText: the caller's view-mode set for the postings.
// A failing read is shown and counts as in use.
bool isaccountavilable(db::Connection& conn, int accNo, bool editCheck, const QString& modeText);

// The checks of the stock point, van, salesman and item masters.
bool isstockpointavilable(db::Connection& conn, int spId);
bool isVanavilable(db::Connection& conn, int vanId);
bool isSalesManAvilable(db::Connection& conn, int salesmanId);
bool isitemavilable(db::Connection& conn, int icId);

} // namespace masters
