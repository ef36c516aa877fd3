// The line computation run for every value typed into a line.
#include "documents/DocCalc.h"
#include "platform/msg/MsgBox.h"
#include "shared/general/mdlGeneral.h"

namespace documents {

using namespace linecol;
using mdlGeneral::Round;
using mdlGeneral::RoundMode;

double CalcMeasureQty(const DocSettings& s, int equation, double size, double pieces, double thirdConv,
                      double measure)
{
    switch (equation) {
    case 1: return size * pieces;
    case 2: return s.thirdConversion == 1 ? pieces * thirdConv : 0;
    case 3: return size * pieces * (measure <= 0 ? 1 : measure);
    default: return 0;
    }
}

double GetLineWiseItemNetRate(StockDocument& doc, int row)
{
    const DocLine& l = doc.lines.Line(row);
    const double q = l.Num(Qty);
    doc.netRate = l.Num(Rate) - l.Num(Discount) / (q > 0 ? q : 1);
    return doc.netRate;
}

double PayableAmount(const StockDocument& doc)
{
    return Round(doc.header.received - Round(doc.netAmount, 2), 2);
}

namespace {
constexpr double kAmountLimit = 999999999.99;
double RoundEven2(double v) { return Round(v, 2, RoundMode::HalfToEven); }
} // namespace

RecomputeResult RecomputeLine(StockDocument& doc, int row, int column, const QVariant& value)
{
    RecomputeResult res;
    if (!RowHasItem(doc, row))
        return res;
    res.ran = true;
    doc.flags.DocChanged = true;
    const DocSettings& s = doc.S();
    DocLine& l = doc.lines.Line(row);
    const int c = column;
    const bool empty = mdlGeneral::NullToStr(value).trimmed().isEmpty();
    double v = mdlGeneral::NullToNum(value);
    const bool inclusive = doc.flags.inclusive;
    const bool deductFree = s.businessType == 3 || s.freeAsFlag == 1;
    const bool piecesTimesRate = doc.flags.piecesShown && (s.pcsTimesRate == 1 || doc.flags.pcsTimesRate);
    auto qty = [&](int col) { return Round(l.Num(col), s.qtyDecimals); };
    auto rateText = [&](double x) { return Round(x, s.rateDecimals); };

    // A second round runs with the value 0 when the amount went over the limit.
    for (int round = 0; round < 2; ++round) {
        // Serial ranges: first and last number of the line.
        if (s.serialMode == 1) {
            if (s.serialToEdit) {
                if (c == Pieces) l.Set(SerialTo, l.Num(SerialFrom) + v - 1);
                else if (c == SerialTo) l.Set(Pieces, v - l.Num(SerialFrom) + 1);
                else if (c == SerialFrom) l.Set(Pieces, l.Num(SerialTo) - v + 1);
            } else {
                if (c == Qty) l.Set(SerialTo, l.Num(SerialFrom) + v - 1);
                else if (c == SerialFrom) l.Set(SerialTo, v + l.Num(Qty) - 1);
            }
        }

        // The typed value into its cell.
        switch (c) {
        case Qty: l.Set(Qty, Round(v, s.qtyDecimals)); break;
        case EstFree:
        case Free: l.Set(c, Round(v, 2)); break;
        case Pieces:
            l.Set(Pieces, Round(v, s.pcsDecimals));
            if (s.qtyEquation > 0) {
                l.Set(Qty, CalcMeasureQty(s, s.qtyEquation, l.Num(Size), l.Num(Pieces), l.Num(ThirdConv), l.Num(Measure)));
                l.Set(Amount, Round(l.Num(Qty) * l.Num(Rate), 2));
                CalcLineCharges(doc, row);
            }
            if (piecesTimesRate)
                l.Set(Amount, Round(qty(Pieces) * l.Num(Rate), 2));
            break;
        case AddlCessRate:
        case SaleRatePrice:
        case Mrp: l.Set(c, empty ? 0.0 : Round(v, 2)); break;
        case SerialFrom: l.Set(c, Round(v, 2)); break;
        case SerialTo:
            if (s.serialToEdit)
                l.Set(c, Round(v, 2));
            break;
        case CashDiscPct:
        case Rate:
        case DiscPct: l.Set(c, empty ? 0.0 : rateText(v)); break;
        case TaxRate: l.Set(c, v); break;
        case TaxAmt:
            l.Set(c, v);
            // The rate follows a typed tax; without a taxable value it stays.
            if (l.Num(Taxable) != 0)
                l.Set(TaxRate, RoundEven2(v * 100 / l.Num(Taxable)));
            break;
        case Discount:
        case Amount: l.Set(c, empty ? 0.0 : Round(v, 2)); break;
        default: break;
        }

        // Amount or rate.
        bool overLimit = false;
        if (c == Amount) {
            const double a = l.Num(Amount);
            if (a != 0 && qty(Qty) <= 0) {
                res.stopped = true;
                return res;
            }
            if (a == 0) {
                l.Set(Rate, 0.0);
            } else {
                // A charged quantity of 0 leaves the rate as it is.
                const double q = deductFree ? qty(Qty) - qty(Free) : qty(Qty);
                if (q != 0)
                    l.Set(Rate, rateText(a / q));
            }
        } else if (c == Qty || c == Rate || (c == Free && s.businessType == 3) || s.freeAsFlag == 1) {
            double a = deductFree ? (qty(Qty) - qty(Free)) * l.Num(Rate) : qty(Qty) * l.Num(Rate);
            if (piecesTimesRate)
                a = qty(Pieces) * l.Num(Rate);
            if (a > kAmountLimit)
                overLimit = true;
            else
                l.Set(Amount, Round(a, 2));
        }
        if (overLimit && round == 0) {
            MsgBox(kValueLimitMessage, vbExclamation);
            res.limitHit = true;
            v = 0;
            continue; // the same cell again with 0
        }

        // Amount equations.
        if (s.amountEquation == 1 || s.amountEquation == 2) {
            const double p = l.Num(Pieces) > 0 ? l.Num(Pieces) : 1;
            const double sz = s.amountEquation == 2 && l.Num(Size) > 0 ? l.Num(Size) : 1;
            l.Set(Amount, Round(l.Num(Rate) * l.Num(Qty) * p * sz, 2));
        }

        // Discount and discount percent.
        const double amount = l.Num(Amount);
        if (c == Discount) {
            const double d = l.Num(Discount);
            if (amount != 0 && d != 0) {
                double base = amount;
                if (inclusive && (s.calcTaxInclusive == 1 || s.calcTaxInclusive == 2)) {
                    const double gross = s.calcTaxInclusive == 1 ? amount : l.Num(NetAmount);
                    const double div = l.Num(TaxRate) + 100;
                    base = div != 0 ? RoundEven2(gross * 100 / div) : 0;
                }
                if (base != 0)
                    l.Set(DiscPct, Round(d * 100 / base, 2));
            } else {
                l.Set(DiscPct, 0.0);
            }
        } else {
            l.Set(Discount, Round(l.Num(DiscPct) / 100 * amount, 2));
        }

        // Sales: the discount is the MRP less the sale rate.
        if (s.mrpMinusRateDiscount && l.itemId > 0 && s.IsSales() && (c == Mrp || c == Rate || c == Qty)) {
            l.Set(Discount, Round(l.Num(Qty) * (l.Num(Mrp) - l.Num(SRate)), 7));
            if (inclusive && s.calcTaxInclusive == 1) {
                const double div = l.Num(TaxRate) + 100;
                const double base = div != 0 ? RoundEven2(amount * 100 / div) : 0;
                if (base != 0)
                    l.Set(DiscPct, Round(l.Num(Discount) * 100 / base, 2));
            } else if (amount != 0) {
                l.Set(DiscPct, Round(l.Num(Discount) * 100 / amount, 2));
            }
        }
        break;
    }

    // The line's charges and tax, the document charges and the totals.
    GetLineWiseItemNetRate(doc, row);
    l.Set(AddlCessAmt, Round(l.Num(AddlCessRate) * l.Num(Qty), 2));
    CalcLineCharges(doc, row);
    if (doc.flags.HasDocCharges)
        CalcCharges(doc);
    doc.totals = CalcDocTotals(doc, true, GetLastItemRow(doc), true);
    doc.netAmount = doc.totals.docTotal;
    doc.lines.RowChanged(row);
    return res;
}

} // namespace documents
