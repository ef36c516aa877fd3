// A keystroke in a line of a large document: the line, its charges and tax,
// five document charges and the totals, recomputed from the model alone.
// Beside it, the bare arithmetic of the same rows (one pass summing the
// cells the totals read).
#include "documents/DocCalc.h"
#include <benchmark/benchmark.h>

using namespace documents;
using namespace documents::linecol;

namespace {

std::shared_ptr<DocSettings> MakeSettings()
{
    auto s = std::make_shared<DocSettings>();
    s->vouchType = QStringLiteral("Sales");
    s->gstOn = true;
    s->firstOr = 1;
    s->taxType = 1;
    s->lineTax = true;
    s->qtyDecimals = 2;
    s->roundedOffType = 0;
    s->roundedOffTo = 1;
    s->chargeTypeNames = {{7, QStringLiteral("Freight & Other Charges")}, {4, QStringLiteral("Discount")},
                          {9, QStringLiteral("Round Off")}, {10, QStringLiteral("Surcharge")}};
    for (int id = 1; id <= 3; ++id) {
        ChargeDef d;
        d.id = id;
        d.style = id == 2 ? 1 : 0;
        s->charges.insert(id, d);
    }
    s->chargeSets.insert(1, {1, 2, 3});
    return s;
}

struct BigDoc {
    std::shared_ptr<DocSettings> s = MakeSettings();
    StockDocument doc{s};
    BigDoc()
    {
        for (int r = 1; r <= 250; ++r) {
            doc.lines.AddRow();
            DocLine& l = doc.lines.Line(r);
            l.itemId = r;
            l.Set(Qty, 1 + r % 7);
            l.Set(Rate, 10.5 + r);
            l.Set(DiscPct, r % 3);
            l.Set(TaxRate, 18);
            l.Set(CgstRate, 9);
            l.Set(SgstRate, 9);
            l.charges.setNo = 1;
            l.charges.items = {{1, 2, 0, 0, 1, 0, 0}, {2, 0.5, 0, 0, -1, 0, 0}, {3, 10, 0, 0, 1, 1, 0}};
            RecomputeLine(doc, r, Qty, l.Num(Qty));
        }
        auto add = [&](int id, double rate, bool adds, int type, int gross = 0, int sur = 0) {
            ChargeRow c;
            c.chargeId = id;
            c.rate = rate;
            c.adds = adds;
            c.typeId = type;
            c.gross = gross;
            c.surchargeOf = sur;
            doc.charges.Add(c);
        };
        add(11, 5, true, 7);
        add(12, 2, false, 4, 1);
        add(13, 10, true, 10, 0, 11);
        add(14, 1.5, true, 7);
        add(15, 0, false, 9);
        doc.flags.HasDocCharges = true;
        doc.UpdateRoundOffRow();
    }
};

void BM_RecomputeLine(benchmark::State& state)
{
    BigDoc b;
    int i = 0;
    for (auto _ : state) {
        RecomputeLine(b.doc, 125, Qty, 10 + (i++ % 5));
        benchmark::DoNotOptimize(b.doc.netAmount);
    }
}
BENCHMARK(BM_RecomputeLine)->Unit(benchmark::kMicrosecond);

void BM_BareLineSums(benchmark::State& state)
{
    BigDoc b;
    for (auto _ : state) {
        double sum = 0;
        for (int r = 1; r <= b.doc.lines.LineCount(); ++r) {
            const DocLine& l = b.doc.lines.Line(r);
            for (int c : {Pieces, Qty, Free, Amount, Discount, TaxRate, TaxAmt, CgstAmt, SgstAmt, CessAmt,
                          AddlCessAmt, NetAmount, PRate, Taxable})
                sum += l.Num(c);
        }
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_BareLineSums)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
