#include "masters/ItemRateRules.h"

#include "shared/general/mdlGeneral.h"

#include <algorithm>

namespace itemrates {

QString CutDecimals(const QString& text, int decimals)
{
    const int dot = int(text.indexOf(QLatin1Char('.')));
    if (dot < 0 || text.size() - dot - 1 <= decimals)
        return text;
    return text.left(decimals > 0 ? dot + 1 + decimals : dot);
}

QString RateText(double v, int rateDecimals)
{
    return CutDecimals(QString::number(v, 'f', std::clamp(rateDecimals, 2, 7)), kRateBoxDecimals);
}

QString Plain(double v) { return QString::number(v, 'g', 15); }

SalePackRates SalePackFromPurchasePack(double p, double s, double c, bool calcSrate, bool indianGrouping)
{
    SalePackRates out;
    if (c == 0)
        return out;
    auto div = [&](double v) { return mdlGeneral::FormatAmount(v / c, 2, false, indianGrouping); };
    out.purRate = c == 1 ? Plain(p) : div(p);
    if (!calcSrate)
        out.saleRate = c == 1 ? Plain(s) : div(s);
    return out;
}

std::optional<QString> SaleRateFromMargin(double p, double m, double s, int upsalerates)
{
    if (m <= 0 || p <= 0)
        return std::nullopt;
    if (upsalerates != 1 && s != 0)
        return std::nullopt;
    return Plain(p + p * m / 100);
}

std::optional<QString> MarginFromSaleRate(double p, double s, int rateDecimals)
{
    if (p <= 0 || s <= 0)
        return std::nullopt;
    return CutDecimals(QString::number((s - p) / p * 100, 'f', std::clamp(rateDecimals, 2, 7)), 2);
}

std::optional<QString> DiscountOnLeaving(double v)
{
    if (v > kDiscountLimit)
        return Plain(kDiscountLimit);
    return std::nullopt;
}

RateOptions ReadRateOptions(db::Connection& conn)
{
    RateOptions o;
    try {
        db::Recordset rs = conn.OpenRecordset(QStringLiteral("SELECT Calc_Prate, Calc_Srate, upsalerates FROM Sysprm"));
        if (!rs.Eof()) {
            o.calcPrate = mdlGeneral::NullToNum(rs.Field(0)) != 0;
            o.calcSrate = mdlGeneral::NullToNum(rs.Field(1)) != 0;
            o.upsalerates = int(mdlGeneral::NullToNum(rs.Field(2)));
        }
    } catch (const db::DbError&) {
    }
    return o;
}

} // namespace itemrates
