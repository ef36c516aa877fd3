#include "masters/RateBuildUp.h"

#include "shared/general/mdlGeneral.h"

namespace ratecalc {

namespace {
double R2(double v) { return mdlGeneral::Round(v, 2); }
} // namespace

QString Fmt2(double value) { return QString::number(R2(value), 'f', 2); }

Result CalcPurchase(const BuildUp& b, bool indianGrouping)
{
    Result out;
    const double g = b.gross;
    double r = g;

    const Component& bex = b.rows[BasicExcise];
    if (bex.rate != 0 && bex.percent) {
        out.values[BasicExcise] = Fmt2(bex.rate * g / 100);
        r = R2(r - bex.rate * g / 100);
    } else if (bex.rate != 0) {
        r = R2(r - bex.rate);
        out.values[BasicExcise] = Fmt2(bex.rate);
    } else {
        out.values[BasicExcise] = QStringLiteral("0");
    }

    const Component& dis = b.rows[Discount];
    if (dis.rate > 0 && dis.percent) {
        out.values[Discount] = Fmt2(dis.rate * r / 100);
        r = R2(g - dis.rate * r / 100);
    } else if (dis.rate > 0) {
        out.values[Discount] = Fmt2(dis.rate);
        r = R2(g - dis.rate);
    } else {
        r = g;
        out.values[Discount] = QStringLiteral("0");
    }

    for (Row row : {Excise, Cst, Sst, Add, Less}) {
        const Component& c = b.rows[row];
        const double sign = row == Less ? -1 : 1;
        if (c.rate > 0) {
            const double amount = c.percent ? R2(c.rate * r / 100) : c.rate;
            out.values[row] = Fmt2(amount);
            r += sign * amount;
        } else if (row == Add || row == Less) {
            out.rateCleared[row] = true;
            out.values[row] = QStringLiteral("0");
        }
    }
    if (b.diff > 0)
        r = R2(r + b.diff);
    out.net = r;
    out.netText = mdlGeneral::FormatAmount(r, 2, false, indianGrouping);
    return out;
}

Result CalcSale(const BuildUp& b)
{
    Result out;
    const double g = b.gross;
    double r = g;
    const Component& dis = b.rows[Discount];
    if (dis.rate > 0) {
        const double amount = dis.percent ? dis.rate * g / 100 : dis.rate;
        out.values[Discount] = Fmt2(amount);
        r = g + amount;
    }
    for (Row row : {Excise, Cst, Sst, Add, Less}) {
        const Component& c = b.rows[row];
        const double sign = row == Less ? -1 : 1;
        if (c.rate > 0) {
            const double amount = c.percent ? c.rate * r / 100 : c.rate;
            out.values[row] = Fmt2(amount);
            r += sign * amount;
        } else if (row == Add || row == Less) {
            out.rateCleared[row] = true;
            out.values[row] = QStringLiteral("0");
        }
    }
    if (b.diff > 0)
        r += b.diff;
    out.net = R2(r);
    out.netText = Fmt2(r);
    return out;
}

} // namespace ratecalc
