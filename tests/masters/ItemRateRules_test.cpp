#include "masters/ItemRateRules.h"

#include <gtest/gtest.h>

using namespace itemrates;

namespace {

TEST(ItemRateRules, MarginDerivesTheSaleRate)
{
    struct Case {
        double p, m, s;
        int up;
        const char* want; // nullptr: the box stays
    } cases[] = {
        {100, 20, 0, 0, "120"},   {100, 20, 130, 0, nullptr}, {100, 20, 130, 1, "120"},
        {0, 20, 0, 0, nullptr},   {100, 0, 0, 1, nullptr},
    };
    for (const Case& k : cases) {
        const auto got = SaleRateFromMargin(k.p, k.m, k.s, k.up);
        EXPECT_EQ(got.has_value(), k.want != nullptr) << k.p << " " << k.s << " " << k.up;
        if (k.want && got)
            EXPECT_EQ(*got, k.want);
    }
    EXPECT_EQ(MarginFromSaleRate(100, 90, 2).value_or("none"), "-10.00");
    EXPECT_FALSE(MarginFromSaleRate(0, 90, 2).has_value());
}

TEST(ItemRateRules, SalePackRatesFollowThePurchasePack)
{
    SalePackRates r = SalePackFromPurchasePack(250, 300, 10, false, true);
    EXPECT_EQ(r.purRate.value_or("none"), "25.00");
    EXPECT_EQ(r.saleRate.value_or("none"), "30.00");
    r = SalePackFromPurchasePack(250, 300, 1, false, true);
    EXPECT_EQ(r.purRate.value_or("none"), "250");
    EXPECT_EQ(r.saleRate.value_or("none"), "300");
    // With the sale rate calculator the sale rate is left to it.
    r = SalePackFromPurchasePack(250, 300, 10, true, true);
    EXPECT_EQ(r.purRate.value_or("none"), "25.00");
    EXPECT_FALSE(r.saleRate.has_value());
    r = SalePackFromPurchasePack(250, 300, 0, false, true);
    EXPECT_FALSE(r.purRate.has_value());
    EXPECT_FALSE(r.saleRate.has_value());
}

TEST(ItemRateRules, RateFormatCutsAndDiscountLimit)
{
    EXPECT_EQ(RateText(12.345678, 6), "12.3456");
    EXPECT_EQ(RateText(12.34, 2), "12.34");
    EXPECT_EQ(RateText(0, 2), "0.00");
    EXPECT_EQ(CutDecimals("1.999999", 2), "1.99");
    EXPECT_EQ(DiscountOnLeaving(150).value_or("none"), "99");
    EXPECT_FALSE(DiscountOnLeaving(99).has_value());
}

} // namespace
