#pragma once
#include "platform/db/Connection.h"
#include <QStringList>
#include <functional>
#include <optional>

// The default posting accounts of every item by its GST rate: the item's
// tax ledgers and its accounts in the purchase and sales document types.
namespace prefs {

struct Ledger {
    int id = 0;
    QString name;
};
// Finds the ledger that carries a tax text (Accmst.Act_TT); none when no
// account carries it.
using LedgerByTag = std::function<std::optional<Ledger>(db::Connection&, const QString& tag)>;

// The tax texts of the ledgers, e.g. "IGST Output 18%", "CGST Input 2.5%".
QString LedgerTag(const char* role, double rate);
extern const QString kPurchaseExempt; // "Purchase – Exempted"
extern const QString kSalesExempt;    // "Sales – Exempt"

struct DefaultAccountsResult {
    bool ok = false;
    QString error;        // a failure: nothing was changed
    QStringList missing;  // tax texts that no account carries: what they would set kept as it was
    int items = 0;        // item records covered
};

// Sets the ledgers of every item record at once, in one transaction:
// rates 3, 5, 12, 18 and 28 take their GST ledgers, any other rate the
// exempt accounts and no tax ledgers.  Types with FirstOr 0 (IGST) and 1
// (CGST and SGST) of the kinds Purchase, Purchase Return, Sales and Sales
// Return are covered; every other type keeps its accounts.
DefaultAccountsResult SetDefaultItemAccounts(db::Connection& conn, const LedgerByTag& ledgerByTag);

// The message that names the missing ledgers ("" when none is missing).
QString MissingLedgersMessage(const QStringList& missing);

} // namespace prefs
