#pragma once
#include "platform/db/Connection.h"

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

} // namespace masters
