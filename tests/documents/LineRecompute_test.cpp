#include "DocFixtures.h"
#include "support/TestSupport.h"

using namespace docfix;
using namespace documents::linecol;
using testsupport::ScriptedMsgBox;

namespace {

struct TypedCase {
    const char* name;
    std::function<void(DocSettings&)> settings;
    std::vector<std::pair<int, double>> cells;
    int column;
    QVariant typed;
    std::vector<std::pair<int, double>> expect;
};

TEST(RecomputeLine, DerivesTheLineFromTheTypedCell)
{
    auto general = [](DocSettings&) {};
    auto cotton = [](DocSettings& s) { s.businessType = 3; };
    const std::vector<TypedCase> cases = {
        {"quantity x rate", general, {{Rate, 12.5}}, Qty, 10, {{Qty, 10}, {Amount, 125}}},
        {"quantity less free in business type 3", cotton, {{Rate, 12.5}, {Free, 2}}, Qty, 10, {{Amount, 100}}},
        {"free typed in business type 3", cotton, {{Rate, 12.5}, {Qty, 10}}, Free, 2, {{Amount, 100}}},
        {"amount typed gives the rate", general, {{Qty, 10}}, Amount, 250, {{Rate, 25}, {Amount, 250}}},
        {"amount 0 gives rate 0", general, {{Qty, 10}, {Rate, 7}}, Amount, 0, {{Rate, 0}}},
        {"quantity all free leaves the rate", cotton, {{Qty, 2}, {Free, 2}, {Rate, 7}}, Amount, 50, {{Rate, 7}}},
        {"discount % gives the discount", general, {{Qty, 10}, {Rate, 100}, {Amount, 1000}}, DiscPct, 10, {{Discount, 100}}},
        {"discount gives the discount %", general, {{Qty, 10}, {Rate, 100}, {Amount, 1000}}, Discount, 50,
         {{DiscPct, 5}}},
        {"discount % from an inclusive amount", [](DocSettings& s) { s.calcTaxInclusive = 1; s.rateType = 1; },
         {{Qty, 1}, {Rate, 1180}, {Amount, 1180}, {TaxRate, 18}, {RateType, 1}}, Discount, 100, {{DiscPct, 10}}},
        {"tax amount gives the tax rate", general, {{Qty, 1}, {Rate, 100}, {Amount, 100}, {Taxable, 100}}, TaxAmt, 18,
         {{TaxRate, 18}}},
        {"tax amount on taxable 0 leaves the rate", general, {{TaxRate, 5}}, TaxAmt, 18, {{TaxRate, 5}}},
        {"amount equation 1", [](DocSettings& s) { s.amountEquation = 1; }, {{Pieces, 3}, {Rate, 5}}, Qty, 2,
         {{Amount, 30}}},
        {"pieces with quantity equation 3", [](DocSettings& s) { s.qtyEquation = 3; },
         {{Size, 2}, {Measure, 1.5}, {Rate, 10}}, Pieces, 3, {{Qty, 9}, {Amount, 90}}},
        {"serial range from the first number", [](DocSettings& s) { s.serialMode = 1; s.serialToEdit = true; },
         {{SerialFrom, 1001}}, Pieces, 10, {{SerialTo, 1010}}},
        {"serial count from the last number", [](DocSettings& s) { s.serialMode = 1; s.serialToEdit = true; },
         {{SerialFrom, 1001}}, SerialTo, 1010, {{Pieces, 10}}},
        {"MRP less sale rate", [](DocSettings& s) { s.mrpMinusRateDiscount = true; },
         {{Mrp, 120}, {SRate, 100}, {Rate, 100}}, Qty, 3, {{Discount, 60}, {DiscPct, 20}}},
        {"additional cess per unit", general, {{Rate, 10}, {AddlCessRate, 1.5}}, Qty, 4, {{AddlCessAmt, 6}}},
    };
    for (const TypedCase& k : cases) {
        SCOPED_TRACE(k.name);
        StockDocument doc(Settings(k.settings));
        doc.flags.inclusive = doc.S().rateType != 0;
        const int r = AddLine(doc, k.cells);
        const RecomputeResult res = RecomputeLine(doc, r, k.column, k.typed);
        EXPECT_TRUE(res.ran);
        EXPECT_TRUE(doc.flags.DocChanged);
        for (const auto& [col, v] : k.expect)
            EXPECT_NEAR(doc.lines.Num(r, col), v, 1e-9) << "column " << col;
    }
}

TEST(RecomputeLine, FormatsCellsByTheirPatterns)
{
    StockDocument doc(Settings());
    const int r = AddLine(doc, {{Rate, 12.5}});
    RecomputeLine(doc, r, Qty, QStringLiteral("10"));
    EXPECT_EQ(doc.lines.DisplayText(r, Amount), "125.00");
    RecomputeLine(doc, r, Amount, QStringLiteral("250"));
    EXPECT_EQ(doc.lines.DisplayText(r, Rate), "25.00");
    EXPECT_EQ(doc.netAmount, 250);
    EXPECT_EQ(doc.totals.linesGross, 250);
}

TEST(RecomputeLine, AmountOverTheLimitIsRefused)
{
    ScriptedMsgBox::Instance().Reset();
    ScriptedMsgBox::Instance().Expect(QStringLiteral("Value Column is Exceeding Its Limit"));
    StockDocument doc(Settings());
    const int r = AddLine(doc, {{Rate, 10000.01}, {DiscPct, 10}});
    const RecomputeResult res = RecomputeLine(doc, r, Qty, 100000);
    ScriptedMsgBox::Instance().VerifyDone();
    EXPECT_EQ(ScriptedMsgBox::Instance().Shown().value(0),
              "Value Column is Exceeding Its Limit. Check Your Quantity and Rate Values ");
    EXPECT_TRUE(res.limitHit);
    EXPECT_EQ(doc.lines.Num(r, Qty), 0);
    EXPECT_EQ(doc.lines.DisplayText(r, Amount), "0.00");
    EXPECT_EQ(doc.lines.Num(r, Discount), 0);
}

TEST(RecomputeLine, RowsWithoutItemOrQuantityChangeNothingElse)
{
    StockDocument doc(Settings());
    const int empty = doc.lines.AddRow();
    EXPECT_FALSE(RecomputeLine(doc, empty, Qty, 5).ran);
    EXPECT_FALSE(doc.flags.DocChanged);

    const int r = AddLine(doc, {{Rate, 5}});
    doc.netAmount = 77;
    const RecomputeResult res = RecomputeLine(doc, r, Amount, 50);
    EXPECT_TRUE(res.stopped);
    EXPECT_EQ(doc.lines.Num(r, Amount), 50);
    EXPECT_EQ(doc.lines.Num(r, Rate), 5);
    EXPECT_EQ(doc.netAmount, 77);
}

TEST(RecomputeLine, RecomputesDocumentChargesAndTotals)
{
    StockDocument doc(Settings([](DocSettings& s) { s.lineTax = false; }));
    const int r1 = AddLine(doc, {{Qty, 1}, {Rate, 600}, {Amount, 600}});
    const int r2 = AddLine(doc, {{Rate, 40}});
    CalcLineCharges(doc, r1);
    doc.charges.Add(Charge(1, 5, true));
    doc.flags.HasDocCharges = true;
    RecomputeLine(doc, r2, Qty, 10);
    EXPECT_EQ(doc.charges.Row(1).value, 50);
    EXPECT_EQ(doc.netAmount, 1050);
}

TEST(MeasureQty, ByEquation)
{
    auto on = Settings([](DocSettings& s) { s.thirdConversion = 1; });
    auto off = Settings();
    struct Case { int eq; double size, pcs, third, measure; bool thirdOn; double qty; };
    const std::vector<Case> cases = {
        {1, 2.5, 4, 0, 0, false, 10}, {3, 2, 3, 0, 0, false, 6},  {3, 2, 3, 0, 1.5, false, 9},
        {2, 0, 4, 0.25, 0, true, 1},  {2, 0, 4, 0.25, 0, false, 0}, {0, 2, 3, 1, 1, false, 0}, {7, 2, 3, 1, 1, false, 0},
    };
    for (const Case& k : cases)
        EXPECT_DOUBLE_EQ(CalcMeasureQty(k.thirdOn ? *on : *off, k.eq, k.size, k.pcs, k.third, k.measure), k.qty)
            << "equation " << k.eq;
}

TEST(NetRateAndPayable, CurrentLineAndReceivedAmount)
{
    StockDocument doc(Settings());
    const int r = AddLine(doc, {{Rate, 100}, {Discount, 50}, {Qty, 10}});
    EXPECT_EQ(GetLineWiseItemNetRate(doc, r), 95);
    doc.lines.Line(r).Set(Qty, 0);
    EXPECT_EQ(GetLineWiseItemNetRate(doc, r), 50);
    doc.netAmount = 1234.5;
    doc.header.received = 1000;
    EXPECT_EQ(PayableAmount(doc), -234.5);
    doc.header.received = 0;
    EXPECT_EQ(PayableAmount(doc), -1234.5);
}

} // namespace
