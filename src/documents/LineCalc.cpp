// Row walkers, a line's charges and tax.
#include "documents/DocCalc.h"
#include "shared/general/mdlGeneral.h"
#include <cmath>

namespace documents {

using namespace linecol;
using mdlGeneral::Round;
using mdlGeneral::RoundMode;

namespace {
double RoundEven(double v, int decimals = 2) { return Round(v, decimals, RoundMode::HalfToEven); }
// A plain number as its text would keep it.
double Clean(double v) { return Round(v, 7); }
} // namespace

// ---------------------------------------------------------------- walkers

bool RowHasItem(const StockDocument& doc, int row)
{
    return row >= 1 && row <= doc.lines.LineCount() && doc.lines.Line(row).itemId != 0;
}

bool IsItemRowValid(const StockDocument& doc, int row)
{
    if (!RowHasItem(doc, row))
        return false;
    const DocLine& l = doc.lines.Line(row);
    const bool moved = l.Num(Qty) != 0 || l.Num(Free) != 0 || l.Num(Amount) != 0;
    if (l.Num(BatchType) != 0 && doc.S().batchStockOn)
        return !l.Text(Batch).trimmed().isEmpty() && moved;
    return l.hidden || moved;
}

int GetLastItemRow(const StockDocument& doc, long* count)
{
    const int n = doc.lines.LineCount();
    for (int r = 1; r <= n; ++r) {
        if (!IsItemRowValid(doc, r))
            return r - 1;
        if (count)
            ++*count;
    }
    return n;
}

// ---------------------------------------------------------------- line charges

LineChargesResult ComputeLineCharges(const DocSettings& s, double base, double qty, const LineChargeList& list)
{
    LineChargesResult res;
    if (list.IsEmpty())
        return res;
    res.ran = true;
    res.list = list;
    double running = base;
    auto& items = res.list.items;
    for (size_t n = 0; n < items.size(); ++n) {
        LineCharge& c = items[n];
        const ChargeDef* def = s.Charge(c.chargeId);
        const int style = def ? def->style : 0;
        const int gross = def ? def->gross : 0;
        const int sign = c.operation == 1 ? 1 : -1;
        double b = running;
        if (n == 0) {
            b = base;
        } else if (c.surchargeOf != 0) {
            b = 0;
            for (const LineCharge& o : items)
                if (o.chargeId == c.surchargeOf)
                    b += o.value;
        } else if (gross != 0) {
            b = base;
        }
        const double raw = style == 0 ? b * c.rate / 100 : style == 1 ? qty * c.rate : c.rate;
        const double v = c.roundOff == 1 ? RoundEven(raw, 0) : (raw > 0 ? raw : 0);
        c.rate = Round(c.rate, 2);
        c.value = Round(std::fabs(v), 2);
        running = Round(c.value * sign + running, 2);
    }
    res.valueAfter = running;
    return res;
}

namespace {

// The tax, net value and net amount of a line from its taxable value.
void CalcLineTax(StockDocument& doc, DocLine& l, double v0, bool hasList)
{
    const DocSettings& s = doc.S();
    const bool restoreV0 = hasList && s.itemChargesType == 0;
    if (!doc.flags.mLineTax) {
        l.Set(NetAmount, Round(l.Num(Taxable), 2));
        l.Set(NetValue, l.Num(Taxable));
        return;
    }
    const double rate = l.Num(TaxRate);
    if (rate > 0 && l.Num(RateType) > 0) {
        const double amount = l.Num(Amount);
        const double discPct = l.Num(DiscPct);
        const bool rateOk = rate + 100 != 0;
        auto taxOf = [&](double v) { return rateOk ? RoundEven(rate * v / (rate + 100)) : 0.0; };
        if (s.calcTaxInclusive == 0) {
            l.Set(TaxAmt, taxOf(l.Num(Taxable)));
        } else if (s.calcTaxInclusive == 1) {
            const double a = rateOk ? RoundEven(amount * 100 / (rate + 100)) : amount;
            const double d = RoundEven(discPct * a / 100);
            const double v = RoundEven(amount - d);
            l.Set(TaxAmt, taxOf(v));
            l.Set(Taxable, v);
            l.Set(Discount, d);
        } else {
            const double v = discPct + 100 != 0 ? RoundEven(amount * 100 / (discPct + 100)) : amount;
            l.Set(TaxAmt, taxOf(v));
            l.Set(Taxable, v);
            l.Set(Discount, Clean(amount - v));
        }
        l.Set(NetAmount, Round(l.Num(Taxable) + l.Num(AddlCessAmt), 2));
        l.Set(NetValue, l.Num(NetAmount));
        l.Set(Taxable, Clean(l.Num(NetAmount) - l.Num(TaxAmt)));
        if (restoreV0)
            l.Set(Taxable, Clean(v0 - l.Num(TaxAmt)));
        return;
    }
    if (rate <= 0) {
        l.Set(TaxAmt, 0.0);
        l.Set(NetValue, l.Num(Taxable));
    } else {
        l.Set(TaxAmt, Round(rate * l.Num(Taxable) / 100, 2));
        l.Set(NetValue, Clean(l.Num(Taxable) + l.Num(TaxAmt) + l.Num(AddlCessAmt)));
    }
    l.Set(NetAmount, Round(l.Num(NetValue), 2));
    if (restoreV0)
        l.Set(Taxable, v0);
}

// CGST, SGST and cess parts of a GST line's tax.
void SplitLineGst(const StockDocument& doc, DocLine& l)
{
    const double rate = l.Num(TaxRate);
    if (rate <= 0 || !doc.flags.mGSTApplies)
        return;
    const int firstOr = doc.S().firstOr;
    const double tax = l.Num(TaxAmt);
    l.Set(CessAmt, RoundEven(l.Num(CessRate) * tax / rate));
    if (firstOr == 1) {
        l.Set(CgstAmt, RoundEven(l.Num(CgstRate) * tax / rate));
        // When the parts make up the whole rate, SGST takes the paisa the
        // halving leaves over: CGST, SGST and cess add up to the line's tax
        // (831.25 is 415.62 and 415.63, not twice 415.62).
        if (std::fabs(l.Num(CgstRate) + l.Num(SgstRate) + l.Num(CessRate) - rate) < 1e-9)
            l.Set(SgstAmt, Clean(tax - l.Num(CgstAmt) - l.Num(CessAmt)));
        else
            l.Set(SgstAmt, RoundEven(l.Num(SgstRate) * tax / rate));
    }
    if (firstOr == 1) {
        l.Set(Taxable, Clean(l.Num(NetAmount) - (l.Num(CgstAmt) + l.Num(SgstAmt) + l.Num(CessAmt)) - l.Num(AddlCessAmt)));
    } else {
        l.Set(Taxable, Clean(l.Num(NetAmount) - tax - l.Num(AddlCessAmt)));
        l.Set(TaxAmt, Clean(tax - l.Num(CessAmt)));
    }
}

} // namespace

void CalcLineCharges(StockDocument& doc, int row)
{
    const DocSettings& s = doc.S();
    DocLine& l = doc.lines.Line(row);
    const double amount = l.Num(Amount);
    const double disc = l.Num(Discount);
    const double multi = s.multiDiscounts ? l.Num(Disc1Amt) + l.Num(Disc2Amt) + l.Num(Disc3Amt) + l.Num(QtyDiscAmt) : 0;
    const double v0 = Clean(amount - (disc + multi));
    l.Set(Taxable, v0);
    const bool hasList = !l.charges.IsEmpty();
    const bool runs = hasList && l.charges.setNo != 0;
    const double qty = Round(l.Num(Qty), s.qtyDecimals);
    const double rate = l.Num(Rate);
    const double freeBase = amount - disc - rate * l.Num(Free);

    if (s.itemChargesType == 0) {
        l.Set(NetValue, v0);
        if (runs) {
            const double base = s.freeAsFlag == 1 ? freeBase : qty * rate - (disc + multi);
            const LineChargesResult res = ComputeLineCharges(s, base, qty, l.charges);
            if (!res.list.IsEmpty()) {
                l.charges = res.list;
                l.Set(Taxable, Clean(base));
            }
            doc.ItemNetValue = res.valueAfter;
        }
    }
    CalcLineTax(doc, l, v0, hasList);
    SplitLineGst(doc, l);
    if (s.itemChargesType == 1 && runs) {
        const double base = s.freeAsFlag == 1 ? freeBase : l.Num(NetValue);
        const LineChargesResult res = ComputeLineCharges(s, base, qty, l.charges);
        if (!res.list.IsEmpty()) {
            l.charges = res.list;
            if (!s.lineChargesPostOff)
                l.Set(NetAmount, res.valueAfter);
        }
        doc.ItemNetValue = res.valueAfter;
    }
}

} // namespace documents
