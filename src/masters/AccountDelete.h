#pragma once
#include "platform/db/Connection.h"
#include <QDate>

// Deleting an account or group from the list of accounts: the checks in
// their order with their messages, the question, then the edit lock
// "ACC" + id and one transaction that removes the opening rows, address, tax
// rates, budget and the chart row.  A failure rolls back, gives the lock up
// and keeps everything.
namespace masters {

// Task of the list of accounts (New, Edit, Delete rights).
constexpr int kAccountsTask = 201;

// Debit minus credit over every row of the account in its book (the sub
// book for a sub account).
double GetAccountBalance(db::Connection& conn, int accNo);

// True when the row was deleted.  Shows every refusal and the question
// through MsgBox; never while the transaction is open.  Without the delete
// right of the accounts task nothing happens.
bool DeleteAccount(db::Connection& conn, int accNo);

// The account window's delete of the account it opened through Find and
// holds under the edit lock lockId ("ACC" + id).  Refuses an account with a
// single opening amount (Act_Opbal) or one in use, asks first, then removes
// its openings of both books, address, budget, tax rates and chart row in one
// transaction and closes the gap in Rec_order (and in Rec_index among its
// siblings).  The lock is given up on every return but the "Another user"
// one (lockId becomes 0).  Without the delete right nothing happens.
bool DeleteFoundAccount(db::Connection& conn, int accNo, int& lockId, const QDate& fyStart);

} // namespace masters
