#pragma once
#include "platform/db/Connection.h"

#include <QString>
#include <optional>

// The rules that tie an item's rates together while they are typed: the
// per-sale-pack rates from the per-purchase-pack ones, the sale rate from
// the margin and the margin from the sale rate, the rate format and the
// discount limit.  Plain values in, texts out; none (std::nullopt) leaves
// the box as it is.
namespace itemrates {

// A rate box keeps four decimals: digits beyond are cut, not rounded.
constexpr int kRateBoxDecimals = 4;
constexpr double kDiscountLimit = 99;

// Cuts the decimals of a number's text beyond the given count.
QString CutDecimals(const QString& text, int decimals);
// The rate format ("#######0." and the company's rate decimals) as the box
// keeps it.
QString RateText(double v, int rateDecimals);
// The number's general decimal form: no grouping, no trailing zeros.
QString Plain(double v);

// The purchase and sale rates of a sale pack from those of a purchase pack
// (p, s) and the conversion c.  At c = 0 nothing changes; at 1 the values
// as plain text; otherwise divided, with two decimals and grouping.  With
// the sale rate calculator in use the sale rate is left to it.
struct SalePackRates {
    std::optional<QString> purRate;
    std::optional<QString> saleRate;
};
SalePackRates SalePackFromPurchasePack(double p, double s, double c, bool calcSrate, bool indianGrouping);

// Leaving the margin m: the sale rate of a purchase pack from the purchase
// rate p, always with upsalerates 1, otherwise only into an empty one (s 0).
std::optional<QString> SaleRateFromMargin(double p, double m, double s, int upsalerates);
// Leaving the sale rate of a purchase pack: the margin, when p and s are above 0.
std::optional<QString> MarginFromSaleRate(double p, double s, int rateDecimals);
// Leaving a discount box: "99" when the value exceeds the limit.
std::optional<QString> DiscountOnLeaving(double v);

// The company options the rules follow (Sysprm); all off when unreadable.
struct RateOptions {
    bool calcPrate = false;
    bool calcSrate = false;
    int upsalerates = 0;
};
RateOptions ReadRateOptions(db::Connection& conn);

} // namespace itemrates
