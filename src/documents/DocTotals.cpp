// Document totals, the tax summary, the document charges and the spread of
// the net difference over the lines.
#include "documents/DocCalc.h"
#include "documents/clsInvTran.h"
#include "shared/general/mdlGeneral.h"
#include <cmath>

namespace documents {

using namespace linecol;
using mdlGeneral::Round;
using mdlGeneral::RoundMode;

namespace {

int GstBucket(double rate)
{
    if (rate == 0) return 0;
    if (rate == 3) return 1;
    if (rate == 5) return 2;
    if (rate == 12) return 3;
    if (rate == 18) return 4;
    return 5;
}

int VatBucket(double rate)
{
    if (rate == 0) return 0;
    if (rate == 1) return 1;
    if (rate == 4 || rate == 5) return 2;
    if (rate == 12.5 || rate == 14.5) return 3;
    return 4;
}

} // namespace

DocTotals CalcDocTotals(const StockDocument& doc, bool withCharges, int lastRow, bool netBasis)
{
    const DocSettings& s = doc.S();
    const bool gst = doc.flags.mGSTApplies;
    DocTotals t;
    static const char* const kGst[6] = {"Exempt ", "3% Rate", "5% Rate", "12% Rate", "18% Rate", "28% Rate"};
    static const char* const kVat[6] = {"Exempt ", "1% Rate", "5% Rate", "14.5% Rate", "Spl. Rate", "28% Rate"};
    for (int b = 0; b < 6; ++b)
        t.buckets[b].caption = QString::fromLatin1(gst ? kGst[b] : kVat[b]);
    if (gst) {
        t.taxTitle = s.firstOr == 1 ? QStringLiteral("CGST Tax Amt") : QStringLiteral("IGST Tax Amt");
        t.sgstShown = s.firstOr == 1;
    }
    double result = 0;
    const int lines = std::min(lastRow, doc.lines.LineCount());
    for (int r = 1; r <= lines; ++r) {
        const DocLine& l = doc.lines.Line(r);
        if (l.hidden)
            continue;
        const double net = l.Num(NetAmount), amount = l.Num(Amount), tax = l.Num(TaxAmt);
        const double qty = Round(l.Num(Qty), s.qtyDecimals);
        result += netBasis ? net : (s.taxType == 1 ? l.Num(Taxable) : amount);
        t.linesGross += amount;
        t.pieces += Round(l.Num(Pieces), s.pcsDecimals);
        t.qty += qty;
        t.free += Round(l.Num(Free), s.qtyDecimals);
        t.discount += l.Num(Discount);
        t.purchaseValue += qty * l.Num(PRate);
        t.tax += tax;
        t.cgst += l.Num(CgstAmt);
        t.sgst += l.Num(SgstAmt);
        t.lineNet += net;
        if (!doc.flags.mLineTax)
            continue;
        const double rate = l.Num(TaxRate);
        TaxBucket& b = t.buckets[gst ? GstBucket(rate) : VatBucket(rate)];
        if (gst) {
            b.taxable += net - tax - l.Num(AddlCessAmt) - (s.firstOr == 0 ? l.Num(CessAmt) : 0);
            if (s.firstOr == 1) {
                b.tax += l.Num(CgstAmt);
                b.sgst += l.Num(SgstAmt);
            } else {
                b.tax += tax;
            }
        } else {
            b.taxable += net - tax;
            b.tax += tax;
        }
    }
    if (withCharges && doc.flags.HasDocCharges) {
        for (int r = 1; r < doc.charges.Rows(); ++r) {
            const ChargeRow& c = doc.charges.Row(r);
            const int s2 = c.rate >= 0 ? 1 : -1;
            result += c.Sign() * s2 * std::fabs(c.Num(chargecol::Value));
        }
    }
    t.docTotal = result;
    return t;
}

// ---------------------------------------------------------------- charges

double SumLineBaseAtTaxRate(const StockDocument& doc, int lastRow, double rate)
{
    double sum = 0;
    const int lines = std::min(lastRow, doc.lines.LineCount());
    const double want = Round(rate, 7);
    for (int r = 1; r <= lines; ++r) {
        const DocLine& l = doc.lines.Line(r);
        const double itemRate = l.itemId != 0 ? Round(l.itemPsTax, 7) : 0;
        if (itemRate == want)
            sum += doc.S().taxType == 1 ? l.Num(Taxable) : l.Num(Amount);
    }
    return sum;
}

double CalcChargeValue(const StockDocument& doc, double grossBase, double netBase, int row, int lastRow)
{
    if (grossBase == 0 || netBase == 0)
        return 0;
    const ChargeRow& c = doc.charges.Row(row);
    double base = c.gross == 1 ? grossBase : netBase;
    if (doc.S().IsVatOnType(c.typeId))
        base = SumLineBaseAtTaxRate(doc, lastRow, c.rate);
    const int lines = std::min(lastRow, doc.lines.LineCount());
    double v = 0;
    if (c.style == 0) {
        v = base * c.rate / 100;
    } else if (c.style == 1 || c.style == 3) {
        double sum = 0; // every row, removed lines included
        for (int r = 1; r <= lines; ++r)
            sum += doc.lines.Num(r, c.style == 1 ? Qty : Pieces);
        v = c.rate * sum;
    } else {
        v = c.rate;
    }
    return c.roundFlag == 1 ? Round(v, 0, RoundMode::HalfToEven) : v;
}

double ChargeValueById(const StockDocument& doc, int chargeId)
{
    double sum = 0;
    for (int r = 1; r < doc.charges.Rows(); ++r)
        if (doc.charges.Row(r).chargeId == chargeId)
            sum += doc.charges.Row(r).Num(chargecol::Value);
    return sum;
}

double SumGridColumn(const QAbstractItemModel& grid, int valueCol, int testCol, int startRow)
{
    double sum = 0;
    for (int r = std::max(startRow, 1) - 1; r < grid.rowCount(); ++r) {
        if (mdlGeneral::NullToNum(grid.index(r, testCol).data(Qt::EditRole)) > 0)
            sum += mdlGeneral::NullToNum(grid.index(r, valueCol).data(Qt::EditRole));
    }
    return sum;
}

namespace {
void SetValue(ChargeRow& c, double v)
{
    c.value = Round(v, 2);
    c.valueBlank = false;
    c.sign = c.value >= 0 ? QStringLiteral("+") : QStringLiteral("-");
}
void SetRunning(ChargeRow& c, double v)
{
    c.running = Round(v, 2);
    c.runningBlank = false;
}
} // namespace

void CalcCharges(StockDocument& doc)
{
    DocCharges& g = doc.charges;
    if (g.Count() == 0)
        return;
    const int n = GetLastItemRow(doc);
    const double netLines = CalcDocTotals(doc, false, n, true).docTotal;
    const double grossLines = CalcDocTotals(doc, false, n, false).docTotal;
    const int roundRow = doc.flags.RoundOffRow;

    auto valueOf = [&](int row, double gross, double net) {
        const ChargeRow& c = g.Row(row);
        if (c.surchargeOf == 0)
            return CalcChargeValue(doc, gross, net, row, n);
        const double b = ChargeValueById(doc, c.surchargeOf);
        return CalcChargeValue(doc, b, b, row, n);
    };

    {
        ChargeRow& c = g.Row(1);
        if (roundRow == 1) {
            SetRunning(c, netLines);
        } else {
            SetValue(c, valueOf(1, grossLines, netLines) * c.Sign());
            SetRunning(c, netLines + c.Sign() * std::fabs(c.value));
        }
    }
    double sur = 0;
    for (int r = 2; r < g.Rows(); ++r) {
        ChargeRow& c = g.Row(r);
        const ChargeRow& above = g.Row(r - 1);
        if (c.typeId == 11) {
            c.value = sur;
            c.valueBlank = false;
            continue;
        }
        if (r == roundRow) {
            SetRunning(c, above.Num(chargecol::Running));
            continue;
        }
        const double p = above.Num(chargecol::Running);
        if (p <= 0) {
            c.value = 0;
            c.valueBlank = false;
            SetRunning(c, 0);
            continue;
        }
        const double v = valueOf(r, grossLines, Round(p, 2)) * c.Sign();
        SetValue(c, v);
        if (c.surchargeOf != 0)
            sur += c.value;
        SetRunning(c, p + c.Sign() * std::fabs(c.value));
    }
    if (roundRow > 0 && doc.S().roundedOffTo != 0) {
        const double x = Round(g.Row(g.Count()).Num(chargecol::Running), 2);
        const double rounded = clsInvTran::Rounded(x, static_cast<qint16>(doc.S().roundedOffType), doc.S().roundedOffTo);
        ChargeRow& ro = g.Row(roundRow);
        ro.rate = Round(x - rounded, 2);
        ro.value = Round(-ro.rate, 2);
        ro.valueBlank = false;
    }
    doc.totals = CalcDocTotals(doc, true, n, true);
    doc.netAmount = doc.totals.docTotal;
    g.AllRowsChanged();
}

void SpreadNetDifference(StockDocument& doc)
{
    const int n = GetLastItemRow(doc);
    const double net = Round(doc.netAmount, 2);
    const double lines = Round(CalcDocTotals(doc, false, n, true).docTotal, 2);
    const double factor = lines != 0 ? (net - lines) / lines : 0;
    for (int r = 1; r <= n; ++r) {
        DocLine& l = doc.lines.Line(r);
        if (!l.hidden)
            l.Set(SpreadNet, Round(l.Num(NetAmount) * (1 + factor), 2));
    }
    doc.lines.AllRowsChanged();
}

} // namespace documents
