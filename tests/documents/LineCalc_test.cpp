#include "DocFixtures.h"
#include "support/TestSupport.h"

using namespace docfix;
using namespace documents::linecol;

namespace {

struct TaxCase {
    const char* name;
    std::function<void(DocSettings&)> settings;
    std::vector<std::pair<int, double>> cells;
    std::vector<std::pair<int, double>> expect;
    bool gst = false;
};

TEST(LineTax, ComputesTaxNetAndGstSplitByMode)
{
    auto exclusive = [](DocSettings&) {};
    auto mode = [](int m) { return [m](DocSettings& s) { s.calcTaxInclusive = m; }; };
    const std::vector<TaxCase> cases = {
        {"exclusive 5% on 1000", exclusive, {{Amount, 1000}, {TaxRate, 5}},
         {{TaxAmt, 50}, {NetValue, 1050}, {NetAmount, 1050}, {Taxable, 1000}}},
        {"inclusive mode 0, 18% in 1180", mode(0), {{Amount, 1180}, {TaxRate, 18}, {RateType, 1}},
         {{TaxAmt, 180}, {NetAmount, 1180}, {NetValue, 1180}, {Taxable, 1000}}},
        {"inclusive mode 1, 12%, 1120 less 10%", mode(1),
         {{Amount, 1120}, {DiscPct, 10}, {Discount, 55}, {TaxRate, 12}, {RateType, 1}},
         {{Discount, 100}, {TaxAmt, 109.29}, {NetAmount, 1020}, {Taxable, 910.71}}},
        {"inclusive mode 2, 12%, 1100 with 10%", mode(2), {{Amount, 1100}, {DiscPct, 10}, {TaxRate, 12}, {RateType, 1}},
         {{Discount, 100}, {TaxAmt, 107.14}, {NetAmount, 1000}}},
        {"rate 0 on an inclusive line", mode(0), {{Amount, 500}, {RateType, 1}},
         {{TaxAmt, 0}, {NetAmount, 500}, {NetValue, 500}}},
        {"rate 0 leaves the additional cess out", exclusive, {{Amount, 1000}, {AddlCessAmt, 10}},
         {{NetValue, 1000}, {NetAmount, 1000}}},
        {"inclusive rate -100 divides by nothing", mode(0), {{Amount, 100}, {TaxRate, -100}, {RateType, 1}},
         {{TaxAmt, 0}, {NetAmount, 100}}},
        {"inclusive mode 2 with discount -100", mode(2), {{Amount, 100}, {DiscPct, -100}, {TaxRate, 10}, {RateType, 1}},
         {{Discount, 0}, {TaxAmt, 9.09}, {NetAmount, 100}}},
        {"IGST 28 + cess 12 on 1000", [](DocSettings& s) { s.firstOr = 0; },
         {{Amount, 1000}, {TaxRate, 40}, {CessRate, 12}}, {{CessAmt, 120}, {TaxAmt, 280}, {Taxable, 1000}, {NetAmount, 1400}},
         true},
        {"CGST 9 + SGST 9 on 1000", [](DocSettings& s) { s.firstOr = 1; },
         {{Amount, 1000}, {TaxRate, 18}, {CgstRate, 9}, {SgstRate, 9}},
         {{CgstAmt, 90}, {SgstAmt, 90}, {TaxAmt, 180}, {Taxable, 1000}}, true},
        {"CGST 14 + SGST 14 in 3800: the halves add up to the tax", [](DocSettings& s) { s.firstOr = 1; },
         {{Amount, 3800}, {TaxRate, 28}, {CgstRate, 14}, {SgstRate, 14}, {RateType, 1}},
         {{TaxAmt, 831.25}, {CgstAmt, 415.62}, {SgstAmt, 415.63}, {Taxable, 2968.75}, {NetAmount, 3800}}, true},
    };
    for (const TaxCase& k : cases) {
        SCOPED_TRACE(k.name);
        StockDocument doc(Settings(k.settings));
        doc.flags.mGSTApplies = k.gst;
        const int r = AddLine(doc, k.cells);
        CalcLineCharges(doc, r);
        for (const auto& [col, v] : k.expect)
            EXPECT_NEAR(doc.lines.Num(r, col), v, 1e-9) << "column " << col;
    }
}

TEST(LineTax, CellsHoldValuesAndTheModelFormats)
{
    StockDocument doc(Settings());
    const int r = AddLine(doc, {{Amount, 1000}, {TaxRate, 5}});
    CalcLineCharges(doc, r);
    EXPECT_EQ(doc.lines.Line(r).cell[NetValue].typeId(), QMetaType::Double);
    EXPECT_EQ(doc.lines.DisplayText(r, NetAmount), "1,050.00");
    EXPECT_EQ(doc.lines.DisplayText(r, TaxAmt), "50.00");
    EXPECT_EQ(doc.lines.DisplayText(r, NetValue), "1050");
    EXPECT_EQ(doc.lines.data(doc.lines.index(0, NetAmount)).toString(), "1,050.00");
}

TEST(LineTax, WithoutLineTaxTheNetIsTheTaxableValue)
{
    StockDocument doc(Settings([](DocSettings& s) { s.lineTax = false; }));
    const int r = AddLine(doc, {{Amount, 1000}, {Discount, 100}, {TaxAmt, 7}});
    CalcLineCharges(doc, r);
    EXPECT_EQ(doc.lines.Num(r, TaxAmt), 7);
    EXPECT_EQ(doc.lines.Num(r, NetAmount), 900);
    EXPECT_EQ(doc.lines.Num(r, NetValue), 900);
}

// ---------------------------------------------------------------- charges

LineChargeList List(std::vector<LineCharge> items) { return {1, std::move(items)}; }

TEST(LineCharges, ValuesAndRunningTotals)
{
    auto s = Settings([](DocSettings& s) {
        s.charges.insert(1, Def(1, 0));
        s.charges.insert(2, Def(2, 1));
        s.charges.insert(3, Def(3, 0, 1));
        s.charges.insert(5, Def(5, 0));
    });
    struct Case {
        const char* name;
        double base, qty;
        std::vector<LineCharge> items;
        std::vector<double> values;
        double after;
    };
    const std::vector<Case> cases = {
        {"deducting 2% on 500", 500, 1, {{1, 2, 0, 0, -1, 0, 0}}, {10}, 490},
        {"1.50 a unit on 4 units", 999, 4, {{2, 1.5, 0, 0, 1, 0, 0}}, {6}, 1005},
        {"negative percentage gives 0", 100, 1, {{1, -5, 0, 0, 1, 0, 0}}, {0}, 100},
        {"running total, gross and surcharge", 200, 1,
         {{1, 10, 0, 0, 1, 0, 0}, {5, 10, 0, 0, 1, 0, 0}, {3, 10, 0, 0, -1, 0, 0}, {5, 10, 0, 0, 1, 1, 0}},
         {20, 22, 20, 2}, 224},
        {"whole numbers, halves to even", 125, 1, {{1, 10, 0, 0, 1, 0, 1}, {3, 10.8, 0, 0, 1, 0, 1}}, {12, 14}, 151},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        const LineChargesResult r = ComputeLineCharges(*s, k.base, k.qty, List(k.items));
        ASSERT_EQ(r.list.items.size(), k.values.size());
        for (size_t i = 0; i < k.values.size(); ++i)
            EXPECT_NEAR(r.list.items[i].value, k.values[i], 1e-9) << i;
        EXPECT_NEAR(r.valueAfter, k.after, 1e-9);
    }
}

TEST(LineCharges, EntriesFollowTheirChargeIdNotTheirPlace)
{
    // The set now lists 5 (per unit) before 7 (percentage); the stored list
    // has 7 first.
    auto s = Settings([](DocSettings& s) {
        s.charges.insert(5, Def(5, 1));
        s.charges.insert(7, Def(7, 0));
        s.chargeSets.insert(1, {5, 7});
    });
    const LineChargesResult r =
        ComputeLineCharges(*s, 100, 3, List({{7, 10, 0, 0, 1, 0, 0}, {5, 2, 0, 0, 1, 0, 0}}));
    EXPECT_EQ(r.list.items[0].value, 10); // 10 % of 100
    EXPECT_EQ(r.list.items[1].value, 6);  // 2 a unit on 3
}

TEST(LineCharges, ListTextSurvivesTheCodec)
{
    const QString text = QStringLiteral("3,5,2.00,12.40,105,1,0,0,7,10.00,1.24,106,1,5,0");
    const LineChargeList l = DecodeChargeList(text);
    ASSERT_EQ(l.items.size(), 2u);
    EXPECT_EQ(l.items[1].surchargeOf, 5);
    EXPECT_EQ(EncodeChargeList(l), text);
    EXPECT_TRUE(DecodeChargeList(QStringLiteral("x,1")).IsEmpty());
    EXPECT_EQ(EncodeChargeList({}), QString());

    const FieldRows serials{{"A1", "C,1", "2024"}, {"B2", "", ""}};
    EXPECT_EQ(DecodeFieldRows(EncodeFieldRows({{"A1", "C1"}, {"B2"}})), (FieldRows{{"A1", "C1"}, {"B2"}}));
    StockDocument doc(Settings());
    const int r = AddLine(doc, {});
    doc.lines.Line(r).cell[SerialList] = QVariant::fromValue(serials);
    EXPECT_EQ(doc.lines.Line(r).cell[SerialList].value<FieldRows>(), serials); // a "," inside a field stays
}

TEST(LineCharges, BeforeAndAfterTax)
{
    auto make = [](int type, bool postOff) {
        return Settings([=](DocSettings& s) {
            s.itemChargesType = type;
            s.lineChargesPostOff = postOff;
            s.charges.insert(1, Def(1, 0));
        });
    };
    {
        SCOPED_TRACE("before tax");
        StockDocument doc(make(0, false));
        const int r = AddLine(doc, {{Qty, 5}, {Rate, 100}, {Amount, 500}, {TaxRate, 5}});
        doc.lines.Line(r).charges = List({{1, 2, 0, 0, -1, 0, 0}});
        CalcLineCharges(doc, r);
        EXPECT_EQ(doc.lines.Line(r).charges.items[0].value, 10);
        EXPECT_EQ(doc.ItemNetValue, 490);
        EXPECT_EQ(doc.lines.Num(r, TaxAmt), 25); // the tax does not see the charges
        EXPECT_EQ(doc.lines.Num(r, NetAmount), 525);
        EXPECT_EQ(doc.lines.Num(r, Taxable), 500);
    }
    {
        SCOPED_TRACE("after tax");
        StockDocument doc(make(1, false));
        const int r = AddLine(doc, {{Qty, 5}, {Rate, 100}, {Amount, 500}, {TaxRate, 5}});
        doc.lines.Line(r).charges = List({{1, 2, 0, 0, -1, 0, 0}});
        CalcLineCharges(doc, r);
        EXPECT_EQ(doc.lines.Line(r).charges.items[0].value, 10.5);
        EXPECT_EQ(doc.lines.Num(r, NetAmount), 514.5);
        EXPECT_EQ(doc.lines.Num(r, NetValue), 525);
    }
    {
        SCOPED_TRACE("after tax, not posted line-wise");
        StockDocument doc(make(1, true));
        const int r = AddLine(doc, {{Qty, 5}, {Rate, 100}, {Amount, 500}, {TaxRate, 5}});
        doc.lines.Line(r).charges = List({{1, 2, 0, 0, -1, 0, 0}});
        CalcLineCharges(doc, r);
        EXPECT_EQ(doc.lines.Num(r, NetAmount), 525);
    }
}

// ---------------------------------------------------------------- walkers

TEST(RowWalkers, LastLineOfTheUnbrokenRun)
{
    struct Case {
        const char* name;
        bool batchStock;
        // item, hidden, qty, batch type, batch
        std::vector<std::tuple<int, bool, double, int, const char*>> rows;
        int last;
    };
    const std::vector<Case> cases = {
        {"no rows", false, {}, 0},
        {"three lines and the spare row", false, {{1, false, 1, 0, ""}, {2, false, 1, 0, ""}, {3, false, 2, 0, ""}, {0, false, 0, 0, ""}}, 3},
        {"a removed empty line does not stop the walk", false, {{1, false, 1, 0, ""}, {2, true, 0, 0, ""}, {3, false, 1, 0, ""}}, 3},
        {"an inserted empty row stops it", false, {{1, false, 1, 0, ""}, {2, false, 1, 0, ""}, {0, false, 0, 0, ""}, {3, false, 1, 0, ""}}, 2},
        {"an item without quantity stops it", false, {{1, false, 1, 0, ""}, {2, false, 0, 0, ""}}, 1},
        {"a negative quantity counts", false, {{1, false, -2, 0, ""}}, 1},
        {"batch item without batch", true, {{1, false, 1, 1, " "}}, 0},
        {"batch item without batch, batches off", false, {{1, false, 1, 1, ""}}, 1},
        {"hidden batch line without quantity", true, {{1, true, 0, 1, "B1"}}, 0},
        {"row 1 empty, last row a line", false, {{0, false, 0, 0, ""}, {2, false, 1, 0, ""}}, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        StockDocument doc(Settings([&](DocSettings& s) { s.batchStockOn = k.batchStock; }));
        for (const auto& [item, hidden, qty, btype, batch] : k.rows) {
            const int r = doc.lines.AddRow();
            DocLine& l = doc.lines.Line(r);
            l.itemId = item;
            l.hidden = hidden;
            l.Set(Qty, qty);
            l.Set(BatchType, btype);
            l.cell[Batch] = QString::fromLatin1(batch);
        }
        long count = 0;
        EXPECT_EQ(GetLastItemRow(doc, &count), k.last);
        EXPECT_EQ(count, k.last);
    }
    StockDocument doc(Settings());
    const int r = AddLine(doc, {});
    EXPECT_TRUE(RowHasItem(doc, r));
    EXPECT_FALSE(IsItemRowValid(doc, r));
}

} // namespace
