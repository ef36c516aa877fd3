#include "masters/RateBuildUp.h"

#include <gtest/gtest.h>

using namespace ratecalc;

namespace {
BuildUp Make(double gross, std::initializer_list<std::tuple<Row, double, bool>> rows, double diff = 0)
{
    BuildUp b;
    b.gross = gross;
    for (const auto& [row, rate, percent] : rows)
        b.rows[row] = {rate, percent};
    b.diff = diff;
    return b;
}
QStringList Values(const Result& r) { return QStringList(r.values.begin(), r.values.end()); }
} // namespace

TEST(RateBuildUp, Purchase)
{
    // The worked example: every component in its turn.
    const Result full = CalcPurchase(Make(100, {{BasicExcise, 10, true}, {Discount, 5, true}, {Excise, 10, true},
                                                {Cst, 2, true}, {Add, 5, false}, {Less, 1, true}},
                                          0.47),
                                     true);
    EXPECT_EQ(Values(full), (QStringList{"10.00", "4.50", "9.55", "2.10", "", "5.00", "1.12"}));
    EXPECT_EQ(full.netText, QStringLiteral("111.50"));

    // Basic excise without a discount: it is not itself deducted.
    const Result bex = CalcPurchase(Make(100, {{BasicExcise, 10, true}}), true);
    EXPECT_EQ(bex.values[BasicExcise], QStringLiteral("10.00"));
    EXPECT_EQ(bex.values[Discount], QStringLiteral("0"));
    EXPECT_EQ(bex.netText, QStringLiteral("100.00"));
    EXPECT_TRUE(bex.rateCleared[Add]);
    EXPECT_TRUE(bex.rateCleared[Less]);
    EXPECT_EQ(CalcPurchase(Make(100, {{BasicExcise, 10, true}, {Discount, 5, false}}), true).net, 95.0);
    // Grouping of the net rate.
    EXPECT_EQ(CalcPurchase(Make(1234567, {}), true).netText, QStringLiteral("12,34,567.00"));
    EXPECT_EQ(CalcPurchase(Make(1234567, {}), false).netText, QStringLiteral("1,234,567.00"));
}

TEST(RateBuildUp, Sale)
{
    struct Row_ { BuildUp b; QStringList values; QString net; };
    const Row_ rows[] = {
        // A fresh calculator given a gross rate.
        {Make(100, {}), {"", "", "", "", "", "0", "0"}, "100.00"},
        // The discount raises the rate.
        {Make(100, {{Discount, 10, true}}), {"", "10.00", "", "", "", "0", "0"}, "110.00"},
        {Make(100, {{Discount, 10, true}, {Excise, 10, true}, {Cst, 2, true}, {Sst, 4, true}, {Add, 5, false},
                    {Less, 10, true}},
              0.5),
         {"", "10.00", "11.00", "2.42", "4.94", "5.00", "13.34"}, "120.52"},
        // Unrounded amounts carried: rounding each row first would give 5.27.
        {Make(10.05, {{Cst, 5, true}, {Less, 50, true}}), {"", "", "", "0.50", "", "0", "5.28"}, "5.28"},
        {Make(100, {}, 0), {"", "", "", "", "", "0", "0"}, "100.00"},
        {Make(-20, {}), {"", "", "", "", "", "0", "0"}, "-20.00"},
    };
    for (const Row_& r : rows) {
        const Result res = CalcSale(r.b);
        EXPECT_EQ(Values(res), r.values) << r.net.toStdString();
        EXPECT_EQ(res.netText, r.net);
    }
    EXPECT_FALSE(CalcSale(Make(100, {{Less, 10, true}})).rateCleared[Less]);
    EXPECT_TRUE(PercentFromCode(QStringLiteral("P"), false));
    EXPECT_FALSE(PercentFromCode(QStringLiteral("A"), true));
    EXPECT_TRUE(PercentFromCode(QString(), true));
}
