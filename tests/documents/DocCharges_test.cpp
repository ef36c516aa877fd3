#include "DocFixtures.h"
#include "shared/general/mdlGeneral.h"
#include "support/TestSupport.h"

using namespace docfix;
using namespace documents::linecol;

namespace {

// Lines given by their net amount and amount (quantity 1 each).
std::unique_ptr<StockDocument> DocWithLines(std::vector<std::pair<double, double>> netAndAmount,
                                            std::function<void(DocSettings&)> tweak = {})
{
    auto doc = std::make_unique<StockDocument>(Settings([&](DocSettings& s) {
        s.taxType = 0;
        if (tweak)
            tweak(s);
    }));
    for (const auto& [net, amount] : netAndAmount)
        AddLine(*doc, {{Qty, 1}, {NetAmount, net}, {Amount, amount}});
    doc->flags.HasDocCharges = true;
    return doc;
}

TEST(DocCharges, ComputedRowByRowOnTheRunningTotal)
{
    struct Case {
        const char* name;
        std::vector<ChargeRow> rows;
        std::vector<double> values;
        double net;
    };
    auto surcharge = [](int id, double rate, int of) {
        ChargeRow c = Charge(id, rate, true, 10);
        c.surchargeOf = of;
        return c;
    };
    ChargeRow adjust = Charge(30, 0, true, 11);
    ChargeRow rounded = Charge(12, 12.5, true, 7, 0, 2);
    rounded.roundFlag = 1;
    ChargeRow rounded2 = rounded;
    rounded2.rate = 13.5;
    const std::vector<Case> cases = {
        {"+5% then -2% on the net", {Charge(1, 5, true), Charge(2, 2, false)}, {50, -21}, 1029},
        {"-2% on the gross", {Charge(1, 5, true), Charge(2, 2, false, 4, 1)}, {50, -18}, 1032},
        {"per quantity", {Charge(1, 2, true, 7, 0, 1)}, {4}, 1004},
        {"fixed", {Charge(1, 100, true, 7, 0, 2)}, {100}, 1100},
        {"round flag, halves to even", {rounded, rounded2}, {12, 14}, 1026},
        {"a running total at 0 stops the rest",
         {Charge(1, 1000, false, 4, 0, 2), Charge(2, 5, true), Charge(3, 10, true, 7, 0, 2)}, {-1000, 0, 0}, 0},
        {"surcharges and their sum",
         {Charge(7, 50, true, 7, 0, 2), Charge(7, 20, true, 7, 0, 2), surcharge(8, 10, 7), surcharge(9, 5, 7), adjust},
         {50, 20, 7, 3.5, 10.5}, 1091},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        auto doc = DocWithLines({{600, 500}, {400, 400}});
        for (const ChargeRow& c : k.rows)
            doc->charges.Add(c);
        CalcCharges(*doc);
        for (size_t i = 0; i < k.values.size(); ++i)
            EXPECT_NEAR(doc->charges.Row(int(i) + 1).value, k.values[i], 1e-9) << "row " << i + 1;
        EXPECT_NEAR(doc->netAmount, k.net, 1e-9);
    }
}

TEST(DocCharges, SignsRunningTotalsAndTheNetShown)
{
    auto doc = DocWithLines({{1000, 900}});
    doc->charges.Add(Charge(1, 5, true));
    doc->charges.Add(Charge(2, 2, false));
    CalcCharges(*doc);
    const QAbstractItemModel& g = doc->charges;
    EXPECT_EQ(g.index(0, chargecol::Sign).data().toString(), "+");
    EXPECT_EQ(g.index(0, chargecol::Running).data().toString(), "1050.00");
    EXPECT_EQ(g.index(1, chargecol::Value).data().toString(), "-21.00");
    EXPECT_EQ(g.index(1, chargecol::Sign).data().toString(), "-");
    EXPECT_EQ(g.index(1, chargecol::Running).data().toString(), "1029.00");
    EXPECT_EQ(mdlGeneral::FormatAmount(doc->netAmount), "1,029.00");
}

TEST(DocCharges, NoLinesOrNoRows)
{
    auto none = DocWithLines({});
    none->charges.Add(Charge(1, 100, true, 7, 0, 2));
    CalcCharges(*none);
    EXPECT_EQ(none->charges.Row(1).value, 0);

    auto noRows = DocWithLines({{100, 100}});
    noRows->netAmount = 5;
    CalcCharges(*noRows);
    EXPECT_EQ(noRows->netAmount, 5);
}

TEST(DocCharges, VatOnTaxesTheLinesAtItsRate)
{
    auto doc = DocWithLines({});
    AddLine(*doc, {{Qty, 1}, {Amount, 200}, {NetAmount, 200}}, 1);
    AddLine(*doc, {{Qty, 1}, {Amount, 300}, {NetAmount, 300}}, 2);
    doc->lines.Line(1).itemPsTax = 5;
    doc->lines.Line(2).itemPsTax = 4.99999;
    doc->charges.Add(Charge(1, 5, true, 20));
    CalcCharges(*doc);
    EXPECT_EQ(doc->charges.Row(1).value, 10);
    EXPECT_EQ(SumLineBaseAtTaxRate(*doc, 2, 4.99999), 300);
}

TEST(BillRoundOff, RoundOffRowTakesTheDifference)
{
    struct Case { double net; int kind; double step; double rate, value, total; };
    const std::vector<Case> cases = {
        {1234.43, 0, 1, 0.43, -0.43, 1234}, {1234.43, 1, 1, -0.57, 0.57, 1235}, {1234.43, 2, 1, 0.43, -0.43, 1234},
        {1234.50, 0, 1, -0.5, 0.5, 1235},   {1234.30, 0, 0.5, -0.2, 0.2, 1234.5}, {1234.20, 0, 0.5, 0.2, -0.2, 1234},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.net << " kind " << k.kind << " step " << k.step);
        auto doc = DocWithLines({{k.net, k.net}}, [&](DocSettings& s) {
            s.roundedOffType = k.kind;
            s.roundedOffTo = k.step;
        });
        doc->charges.Add(Charge(9, 0, false, 9));
        doc->UpdateRoundOffRow();
        ASSERT_EQ(doc->flags.RoundOffRow, 1);
        CalcCharges(*doc);
        EXPECT_NEAR(doc->charges.Row(1).rate, k.rate, 1e-9);
        EXPECT_NEAR(doc->charges.Row(1).value, k.value, 1e-9);
        EXPECT_NEAR(doc->netAmount, k.total, 1e-9);
    }
    // Without a step the row keeps its rate and value.
    auto doc = DocWithLines({{1234.43, 1234.43}}, [](DocSettings& s) { s.roundedOffType = 1; });
    doc->charges.Add(Charge(1, 5, true));
    ChargeRow ro = Charge(9, 0.3, false, 9);
    doc->charges.Add(ro);
    doc->UpdateRoundOffRow();
    CalcCharges(*doc);
    EXPECT_EQ(doc->charges.Row(2).rate, 0.3);
    EXPECT_EQ(doc->charges.Row(2).running, doc->charges.Row(1).running);
}

TEST(DocTotals, TaxSummaryBuckets)
{
    struct Case {
        const char* name;
        bool gst;
        int firstOr;
        std::vector<std::pair<int, double>> line;
        int bucket;
        QString caption;
        double taxable, tax, sgst;
    };
    const std::vector<Case> cases = {
        {"CGST+SGST 18%", true, 1, {{TaxRate, 18}, {NetAmount, 1180}, {TaxAmt, 180}, {CgstAmt, 90}, {SgstAmt, 90}}, 4,
         "18% Rate", 1000, 90, 90},
        {"CGST+SGST keeps the cess", true, 1, {{TaxRate, 18}, {NetAmount, 1180}, {TaxAmt, 180}, {CessAmt, 10}}, 4,
         "18% Rate", 1000, 0, 0},
        {"IGST takes the cess out", true, 0, {{TaxRate, 18}, {NetAmount, 1180}, {TaxAmt, 180}, {CessAmt, 10}}, 4,
         "18% Rate", 990, 180, 0},
        {"GST 40% goes with 28%", true, 0, {{TaxRate, 40}, {NetAmount, 140}, {TaxAmt, 40}}, 5, "28% Rate", 100, 40, 0},
        {"VAT 4%", false, 1, {{TaxRate, 4}, {NetAmount, 104}, {TaxAmt, 4}}, 2, "5% Rate", 100, 4, 0},
        {"VAT 12.5%", false, 1, {{TaxRate, 12.5}, {NetAmount, 112.5}, {TaxAmt, 12.5}}, 3, "14.5% Rate", 100, 12.5, 0},
        {"VAT 14.5%", false, 1, {{TaxRate, 14.5}, {NetAmount, 114.5}, {TaxAmt, 14.5}}, 3, "14.5% Rate", 100, 14.5, 0},
        {"VAT 2%", false, 1, {{TaxRate, 2}, {NetAmount, 102}, {TaxAmt, 2}}, 4, "Spl. Rate", 100, 2, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        StockDocument doc(Settings([&](DocSettings& s) { s.firstOr = k.firstOr; }));
        doc.flags.mGSTApplies = k.gst;
        auto cells = k.line;
        cells.push_back({Qty, 1});
        AddLine(doc, cells);
        const DocTotals t = CalcDocTotals(doc, true, 1, true);
        EXPECT_EQ(t.buckets[k.bucket].caption, k.caption);
        EXPECT_NEAR(t.buckets[k.bucket].taxable, k.taxable, 1e-9);
        EXPECT_NEAR(t.buckets[k.bucket].tax, k.tax, 1e-9);
        EXPECT_NEAR(t.buckets[k.bucket].sgst, k.sgst, 1e-9);
        if (k.gst)
            EXPECT_EQ(t.taxTitle, k.firstOr == 1 ? "CGST Tax Amt" : "IGST Tax Amt");
    }
}

TEST(DocTotals, SumsVisibleLinesAndSignedCharges)
{
    auto doc = DocWithLines({{100, 90}, {300, 280}, {50, 50}}, [](DocSettings& s) { s.qtyDecimals = 2; });
    doc->lines.Line(2).Set(Taxable, 250);
    doc->lines.Line(3).hidden = true;
    doc->lines.Line(1).Set(PRate, 60);
    ChargeRow deduct = Charge(1, 5, false);
    deduct.value = 50;
    deduct.valueBlank = false;
    ChargeRow negRate = Charge(2, -2, true);
    negRate.value = 20;
    negRate.valueBlank = false;
    ChargeRow raise = Charge(3, -1, false);
    raise.value = 7;
    raise.valueBlank = false;
    for (const ChargeRow& c : {deduct, negRate, raise})
        doc->charges.Add(c);
    EXPECT_EQ(CalcDocTotals(*doc, true, 3, true).docTotal, 400 - 50 - 20 + 7);
    EXPECT_EQ(CalcDocTotals(*doc, false, 3, true).docTotal, 400);
    EXPECT_EQ(CalcDocTotals(*doc, false, 3, false).docTotal, 370);
    doc->flags.HasDocCharges = false;
    EXPECT_EQ(CalcDocTotals(*doc, true, 3, true).docTotal, 400);
    const DocTotals t = CalcDocTotals(*doc, false, 3, false);
    EXPECT_EQ(t.linesGross, 370);
    EXPECT_EQ(t.qty, 2);
    EXPECT_EQ(t.purchaseValue, 60);
    auto tax1 = DocWithLines({{100, 90}, {300, 280}}, [](DocSettings& s) { s.taxType = 1; });
    tax1->lines.Line(2).Set(Taxable, 250);
    EXPECT_EQ(CalcDocTotals(*tax1, false, 2, false).docTotal, 250);
    EXPECT_EQ(CalcDocTotals(*tax1, false, 0, false).docTotal, 0);
}

TEST(SpreadNetDifference, SharesTheChargesOverTheLines)
{
    struct Case { const char* name; std::vector<std::pair<double, double>> lines; ChargeRow charge; std::vector<double> spread; };
    const std::vector<Case> cases = {
        {"freight 20", {{100, 100}, {300, 300}}, Charge(1, 20, true, 7, 0, 2), {105, 315}},
        {"discount 40", {{100, 100}, {300, 300}}, Charge(1, 40, false, 4, 0, 2), {90, 270}},
        {"lines summing to 0", {{100, 100}, {-100, 100}}, Charge(1, 40, false, 4, 0, 2), {100, -100}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        auto doc = DocWithLines(k.lines);
        doc->charges.Add(k.charge);
        CalcCharges(*doc);
        SpreadNetDifference(*doc);
        for (size_t i = 0; i < k.spread.size(); ++i)
            EXPECT_NEAR(doc->lines.Num(int(i) + 1, SpreadNet), k.spread[i], 1e-9);
    }
}

TEST(GridSums, ChargeValueByIdAndColumnSum)
{
    auto doc = DocWithLines({{100, 100}});
    for (auto [id, value, post] : {std::tuple{7, 10.0, 1}, {7, 15.0, 0}, {8, 4.0, 2}}) {
        ChargeRow c = Charge(id, 0, true);
        c.value = value;
        c.valueBlank = false;
        c.postDaybook = post;
        doc->charges.Add(c);
    }
    EXPECT_EQ(ChargeValueById(*doc, 7), 25);
    EXPECT_EQ(ChargeValueById(*doc, 99), 0);
    EXPECT_EQ(SumGridColumn(doc->charges, chargecol::Value, chargecol::PostDaybook, 1), 14);
    EXPECT_EQ(SumGridColumn(doc->charges, chargecol::Value, chargecol::PostDaybook, 3), 4);
}

} // namespace
