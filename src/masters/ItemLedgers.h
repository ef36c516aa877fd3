#pragma once
#include "masters/ItemRecord.h"
#include "platform/db/Connection.h"
#include "shared/lists/PickListQuery.h"

#include <QStringList>
#include <array>
#include <optional>

// An item's posting and tax ledgers derived from its GST or VAT rate.  The
// ledgers are the accounts of the chart that carry a fixed trade-type tag
// (Accmst.Act_TT); when several carry one, the highest Act_Id wins.  A tag
// that no account carries gives the empty ledger (id 0, name "").
namespace masters {

struct TaggedLedger {
    int id = 0;
    QString name;
};

// The account of a tag: its Act_Id (0 when none) and Act_Name ("" when
// none).  Throw db::DbError when the chart cannot be read.
int GetAccountID(db::Connection& conn, const QString& tag);
QString GetAccountName(db::Connection& conn, const QString& tag);
// The ledgers of several tags in one read; every tag asked for has an entry.
std::vector<std::pair<QString, TaggedLedger>> LedgersByTags(db::Connection& conn, const QStringList& tags);

// The item window's six tax-ledger labels, in this order.
enum TaxLabel { VipLabel, VopLabel, CgstInLabel, CgstOutLabel, SgstInLabel, SgstOutLabel, TaxLabelCount };

// One rate of the GST table: the rate and its half as tag text, and the
// Act_St codes of the accounts that serve as its six tax ledgers (in
// TaxLabel order).
struct GstRateRow {
    double rate;
    const char* full;
    const char* half;
    std::array<int, TaxLabelCount> saleTypes;
};
// The row of an exactly equal rate (3, 5, 12, 18, 28), or none.
const GstRateRow* GstRow(double rate);

// What applying a rate changes: the grid rows' accounts (index into the
// rows given) and the labels that get a ledger (none: left as they are).
struct RateLedgers {
    std::vector<std::pair<int, TaggedLedger>> rows;
    std::array<std::optional<TaggedLedger>, TaxLabelCount> labels;
    QString error; // the chart could not be read; nothing is to be applied
};

// The GST ledgers of a rate for the posting grid and the six labels.
RateLedgers GstLedgersForRate(db::Connection& conn, double rate, const std::vector<PostingRow>& rows);
// The VAT ledgers of a rate for the posting grid and the input and output labels.
RateLedgers VatLedgersForRate(db::Connection& conn, double rate, const std::vector<PostingRow>& rows);

// The accounts a tax-ledger button offers, as a bound query for the
// account pick list; none (empty select) when the rate offers no list.
// label: a TaxLabel, or 6 and 7 for the cess and additional cess ledgers.
lists::PickQuery TaxLedgerChoices(int label, bool gstOn, double rate);

} // namespace masters
