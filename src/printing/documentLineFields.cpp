#include "platform/db/Connection.h"
#include "printing/documentFieldText.h"
#include "printing/documentFields.h"

#include <cmath>

using namespace docfield;

namespace docfield {
double RoundEven(double v, int decimals)
{
    const double scale = std::pow(10.0, decimals);
    // The value as read to 7 decimals first, so 0.125 stays an exact half.
    const double x = std::round(v * 1e7) / 1e7 * scale;
    const double fl = std::floor(x);
    const double diff = x - fl;
    double r;
    if (std::fabs(diff - 0.5) < 1e-9)
        r = std::fmod(fl, 2.0) == 0.0 ? fl : fl + 1;
    else
        r = std::round(x);
    return r / scale;
}
} // namespace docfield

namespace {
bool IsStock(int k) { return k == kDocSale || k == kDocPurchase || k == kDocSalesReturn; }
bool IsVan(int k) { return k == kDocVanRecd || k == kDocVanDelv; }
bool IsOrder(int k) { return k == kDocSaleOrder || k == kDocPurchaseOrder; }
} // namespace

void CompleteLineCodes(int kind, FieldRow& row)
{
    const bool sale = kind == kDocSale;
    const bool purchase = kind == kDocPurchase || kind == kDocSalesReturn;
    const bool stock = IsStock(kind), van = IsVan(kind), order = IsOrder(kind);
    const bool challan = kind == kDocChallanRecd;
    if (!stock && !van && !order && !challan)
        return;
    const auto raw = [&](int key, int code) { return Has(row, key) ? Num(row, key) : Num(row, code); };
    const auto put = [&](int code, const QVariant& v) {
        if (!row.count(code))
            row[code] = v;
    };
    const double qty = raw(LineKey::BillQty, 209), r = Num(row, 211), disc = Num(row, 213);
    const double disValue = raw(LineKey::DisValue, 214), blValue = raw(LineKey::BlValue, 212);
    const double vatRate = Num(row, 470), vatAmt = Num(row, 471), itemCd = Num(row, LineKey::ItemCd);
    const bool taxOnTop = Num(row, LineKey::RateType) == 0;
    if (van) {
        put(213, 0.0);
        put(214, 0.0);
    }
    if (order)
        put(214, qty * r * disc / 100);
    const double value = Num(row, 212), discValue = Num(row, 214);
    put(215, stock || challan ? value - discValue : value);
    put(218, stock || challan ? blValue - disValue : value);
    put(238, qty + Num(row, 210)); // a packing line's own quantity too
    if (Has(row, LineKey::ThirdConv))
        put(241, qty * Num(row, LineKey::ThirdConv));
    // A packing-and-forwarding line bills no quantity of its own.
    if (sale && Num(row, LineKey::PackFwd) > 0)
        row[209] = 0.0;
    if (stock) {
        const double d = r - r * disc / 100;
        const double v = d + d * (taxOnTop ? vatRate : 0) / 100;
        put(477, purchase ? RoundEven(v, 2) : v);
    } else if (van || order) {
        put(477, r);
    }
    if (!challan) {
        const double scheme = disc - itemCd;
        if (sale && Has(row, LineKey::NetVal))
            put(478, Num(row, LineKey::NetVal));
        else if (purchase)
            put(478, (qty * r - disValue) + (taxOnTop ? vatAmt : 0));
        else if (van)
            put(478, qty * r);
        else if (order)
            put(478, qty * r - disValue);
        put(483, stock ? scheme : order ? disc : 0.0);
        put(484, stock ? (scheme > 0 ? blValue * scheme / 100 : 0.0) : order ? qty * r * disc / 100 : 0.0);
        put(485, stock ? itemCd : 0.0);
        put(486, stock && itemCd > 0 ? blValue * itemCd / 100 : 0.0);
        const double taxInside = taxOnTop ? 0 : vatAmt;
        if (sale)
            put(489, (value - disValue) - taxInside);
        else if (purchase)
            put(489, (qty * r - disValue) - taxInside);
        else if (van)
            put(489, qty * r);
        else
            put(489, qty * r - qty * r * disc / 100);
    }
    if (stock || order)
        put(491, disc > 0 ? r - r * disc / 100 : r);
    if (!stock) {
        for (int c : {470, 471, 617, 618, 619, 620})
            put(c, 0.0);
        put(621, QString());
    }
    if (sale) {
        const double lineMrp = Num(row, LineKey::LineMrp);
        put(6002, qty * ((lineMrp <= 0 ? Num(row, 6001) : lineMrp) - r));
        put(15021, Num(row, 210) * r);
        put(15022, vatRate == 0 ? raw(LineKey::NetVal, 478) : 0.0);
    }
    const double netValue = stock ? raw(LineKey::NetVal, 478) : challan ? blValue : qty * r;
    put(LineKey::NValue, netValue);
    if (stock)
        put(LineKey::VatGross, netValue - vatAmt);
    else if (order)
        put(LineKey::VatGross, 0.0);
    if (stock)
        put(LineKey::BlValue, blValue);
    else if (order)
        put(LineKey::BlValue, qty * r);
    put(LineKey::TrdType, stock ? Num(row, 243) : 0.0);
}

std::optional<QString> DocumentFields::LineValue(int code, int line)
{
    const bool isLineCode = (code >= 201 && code <= 234) || code == 237 || code == 238 || code == 241 ||
                            code == 243 || code == 249 || code == 250 || code == 251 || code == 422 ||
                            (code >= 404 && code <= 407) || code == 424 || code == 459 || code == 460 ||
                            code == 468 || code == 470 || code == 471 || code == 477 || code == 478 ||
                            (code >= 483 && code <= 486) || code == 489 || (code >= 491 && code <= 501) ||
                            (code >= 517 && code <= 535) || (code >= 612 && code <= 621) || code == 15018 ||
                            code == 15019 || code == 15021 || code == 15024;
    if (!isLineCode || code == 235 || code == 236)
        return std::nullopt;
    if (code >= 517 && code <= 524)
        return FirstLineValue(code);
    if (line < 0) // no current line: header and footer objects
        return code == 424 || ((code == 612 || code == 614) && !m_ctx.freeAsFlag) ? QStringLiteral("0") : QString();
    const FieldRow& l = m_rows.lines[size_t(line)];
    const auto numberOrZero = [&](int c) { return Has(l, c) ? PlainNumber(Num(l, c)) : QStringLiteral("0"); };
    switch (code) {
    case 232: return PlainNumber(RoundEven(Num(l, 212) * Num(l, 220) / 100, 2));
    case 233: return Has(l, 233) ? Text(l, 233).trimmed() : QString::number(line + 1);
    case 234: {
        const double m = Num(l, 219);
        return m == 10     ? QStringLiteral("@")
               : m == 12.5 ? QStringLiteral("$")
               : m == 15   ? QStringLiteral("#")
                           : QString();
    }
    case 243: return Num(l, LineKey::TrdType) == 0 ? QStringLiteral("Second") : QStringLiteral("First");
    case 249: return PlainNumber(RoundEven(Num(l, 491), 2) * Num(l, 209));
    case 250: return Text(l, 250).trimmed().replace(QStringLiteral("\r\n"), QStringLiteral("~"));
    case 404: return Text(l, 404);
    case 406: return QString();
    case 405: {
        // Each call gives the line's next extra line; a new line starts again.
        if (m_extraLine != line) {
            m_extraLine = line;
            m_nextExtra = 0;
        }
        const QStringList extra = size_t(line) < m_rows.extraLines.size() ? m_rows.extraLines[size_t(line)]
                                                                           : QStringList();
        return m_nextExtra < extra.size() ? extra[m_nextExtra++] : QString();
    }
    case 407: {
        double sum = 0;
        if (size_t(line) < m_rows.lineCharges.size())
            for (double c : m_rows.lineCharges[size_t(line)])
                sum += c;
        return PlainNumber(sum);
    }
    case 424:
        return PlainNumber(size_t(line) < m_rows.lineType3Rates.size() ? m_rows.lineType3Rates[size_t(line)] : 0.0);
    case 459: return Num(l, LineKey::TrdType) == 1 ? PlainNumber(Num(l, LineKey::BlValue)) : QStringLiteral("0");
    case 460: return Num(l, LineKey::TrdType) == 0 ? PlainNumber(Num(l, LineKey::BlValue)) : QStringLiteral("0");
    case 468: return size_t(line) < m_rows.lineMeasures.size() ? m_rows.lineMeasures[size_t(line)] : QString();
    case 470:
    case 471:
    case 477:
    case 478:
    case 483:
    case 484:
    case 485:
    case 486:
    case 489: return numberOrZero(code);
    case 491: return Has(l, 491) ? QString::number(RoundEven(Num(l, 491), 2), 'f', 2) : QStringLiteral("0");
    case 612: return m_ctx.freeAsFlag ? PlainNumber(Num(l, 210) * Num(l, 211)) : QStringLiteral("0");
    case 614: return m_ctx.freeAsFlag ? PlainNumber(Num(l, 209) * Num(l, 211)) : QStringLiteral("0");
    case 615: return Num(l, 213) > 0 ? QStringLiteral("%") : QString();
    case 616: return Text(l, 203).trimmed() + QLatin1Char(' ') + Text(l, 15019).trimmed();
    default: break;
    }
    if (code >= 492 && code <= 501) {
        const size_t pos = size_t(code - 492);
        if (size_t(line) < m_rows.lineCharges.size() && pos < m_rows.lineCharges[size_t(line)].size())
            return PlainNumber(m_rows.lineCharges[size_t(line)][pos]);
        return QString();
    }
    if (code >= 528 && code <= 535) {
        // VAT-slab columns of sale and purchase lines: slab 5 holds the rates
        // 4 and 5, slab 14.5 the rates 12.5 and 14.5.
        const double rate = Num(l, 470);
        const int slab = (rate == 4 || rate == 5) ? 0 : (rate == 12.5 || rate == 14.5) ? 1 : -1;
        if (!IsStock(m_ctx.docKind) || slab < 0 || slab != (code - 528) % 2)
            return QString();
        switch ((code - 528) / 2) {
        case 0: return PlainNumber(Num(l, LineKey::VatGross));
        case 1: return PlainNumber(Num(l, 478));
        case 2: return PlainNumber(m_run.vatDiscount[size_t(slab)]);
        default: return PlainNumber(m_run.vatNet[size_t(slab)]);
        }
    }
    // The line's own column, blanks trimmed.
    return Text(l, code).trimmed();
}

// Values of the document's first line, as the reader gave it.
QString DocumentFields::FirstLineValue(int code)
{
    const int kind = m_ctx.docKind;
    const bool stock = IsStock(kind);
    // Challans received keep no first-line values.
    if (!(stock || IsOrder(kind) || IsVan(kind)) || m_rows.lines.empty())
        return {};
    const FieldRow& l = m_rows.lines.front();
    const auto qty = [&] { return Has(l, LineKey::BillQty) ? Num(l, LineKey::BillQty) : Num(l, 209); };
    switch (code) {
    case 517: return stock ? Text(l, 223) : QString();
    case 518: return stock ? PlainNumber(Num(l, LineKey::FldNum1)) : QString();
    case 519: return stock || IsOrder(kind) ? PlainNumber(Num(l, 211)) : QString();
    case 520: return PlainNumber(qty());
    case 521: return PlainNumber(Num(l, 210));
    case 522: return PlainNumber(qty() - Num(l, 210));
    case 523: return PlainNumber(qty() + Num(l, 210));
    case 524: return stock ? PlainNumber(Num(l, LineKey::NetVal) - Num(l, 471)) : QString();
    default: return {};
    }
}
