#include "platform/db/Connection.h"
#include "printing/ClsConversion.h"
#include "printing/Module1.h"
#include "printing/documentFieldText.h"
#include "printing/documentFields.h"
#include "printing/documentQueries.h"

#include <cmath>

using namespace docfield;

namespace {
bool Is(double a, double b) { return std::fabs(a - b) < 0.0001; }
} // namespace

// Adds the lines up to and including this one to the running totals of
// the copy: a footer shows the lines printed so far.
void DocumentFields::AddLine(int line)
{
    while (m_run.printed <= line && size_t(m_run.printed) < m_rows.lines.size()) {
        const int index = m_run.printed++;
        const FieldRow& l = m_rows.lines[size_t(index)];
        Running& r = m_run;
        const double value = Num(l, 212);
        r.qty += Num(l, 209);
        r.free += Num(l, 210);
        r.third += Num(l, 241);
        r.discount += Num(l, 214);
        r.cashDiscount += value * Num(l, 220) / 100;
        r.value += value;
        (Num(l, LineKey::TrdType) == 1 ? r.valueTrd1 : r.valueOther) += value;
        r.net += Num(l, LineKey::NValue);
        r.netPrinted += LineValue(478, index).value_or(QString()).toDouble();
        r.freeValue += Num(l, 210) * Num(l, 211);
        r.othCol3 += Num(l, 224);
        r.tax += Num(l, 471);
        r.schemeDiscount += Num(l, 484);
        r.itemDiscount += Num(l, 486);
        r.taxable += Num(l, 489);
        if (m_ctx.docKind == kDocSale)
            r.mrpSaving += Num(l, 6002);
        double charges = 0;
        if (size_t(index) < m_rows.lineCharges.size())
            for (double c : m_rows.lineCharges[size_t(index)])
                charges += c;
        r.lineCharges += charges;
        r.valueWithCharges += value + charges;

        const double rate = Num(l, 470), gross = Num(l, LineKey::VatGross), tax = Num(l, 471);
        if (Is(rate, 0)) {
            r.vatExempt += gross;
        } else {
            const int slab = Is(rate, 1)                       ? 0
                             : Is(rate, 4) || Is(rate, 5)       ? 1
                             : Is(rate, 12.5) || Is(rate, 14.5) ? 2
                                                                : 3;
            r.vatTax[size_t(slab)] += tax;
            r.vatGross[size_t(slab)] += gross;
            if (slab == 1 || slab == 2) {
                r.vatDiscount[size_t(slab - 1)] += Num(l, 214);
                r.vatNet[size_t(slab - 1)] += Num(l, 478);
            }
        }
        if (m_ctx.gstOn) {
            // The line's tax rate; a line saved without it counts by its
            // central and state rates.
            const double gstRate = Has(l, 470) ? rate : Num(l, 617) + Num(l, 619);
            const double gstTax = Has(l, 471) ? tax : Num(l, 618) + Num(l, 620);
            for (size_t i = 0; i < kGstSlabs.size(); ++i)
                if (Is(gstRate, kGstSlabs[i])) {
                    r.gstGross[i] += gross;
                    r.gstCgst[i] += Num(l, 618);
                    r.gstSgst[i] += Num(l, 620);
                    r.gstTax[i] += gstTax;
                }
        }
    }
}

std::optional<QString> DocumentFields::TotalValue(int code, int colSup, int labelWidth, int width)
{
    const Running& r = m_run;
    const double amount = m_ctx.docAmount;
    const double interest = amount * 24 / 100 / 12; // one month at 24 % a year
    const auto header = [&](int c) {
        return Has(m_rows.header, c) ? PlainNumber(Num(m_rows.header, c)) : QStringLiteral("0");
    };
    switch (code) {
    case 68: return PlainNumber(Balance(true));
    case 151: return QString::number(r.printed);
    case 152: return PlainNumber(r.qty + r.free);
    case 153:
        if (colSup == 1)
            return r.discount > 0 ? QStringLiteral("Discount : ") + PlainNumber(r.discount) : QString();
        return PlainNumber(r.discount);
    case 154: return PlainNumber(r.cashDiscount);
    case 155: return PlainNumber(r.value);
    case 156: return PlainNumber(std::fabs(m_rows.chargeType11));
    case 158: return PlainNumber(amount);
    case 160: return PlainNumber(r.valueTrd1);
    case 161: return PlainNumber(r.valueOther);
    case 159:
    case 162:
    case 163:
    case 164: return QString();
    case 165: return ClsConversion().convtext(amount);
    case 175: return PlainNumber(interest);
    case 176: return PlainNumber(amount + interest);
    case 177: return PlainNumber(r.value - (r.discount + m_rows.chargeType4));
    case 178: return QStringLiteral("0");
    case 181: return PlainNumber(amount - m_rows.chargeType9);
    case 182: return PlainNumber(r.qty);
    case 183: return PlainNumber(r.free);
    case 184: return PlainNumber(r.type10);
    case 242: return PlainNumber(r.third);
    case 244: return PlainNumber(r.freeValue);
    case 245: return r.discount > 0 ? QStringLiteral(" Sol. ") : QString();
    case 247: return PlainNumber(r.freeValue + r.discount);
    case 248: return r.freeValue > 0 ? QStringLiteral(" Flag ") : QString();
    case 262:
        if (colSup == 1) {
            const double cd = Num(m_rows.header, 262);
            if (cd <= 0)
                return QString();
            return Module1::FitText(QStringLiteral("Discount"), labelWidth, 0) +
                   Module1::FitText(Module1::FormatNumber(cd, 2, false, false), width, 1);
        }
        return header(262);
    case 263:
    case 264: return header(code);
    case 408: return PlainNumber(r.lineCharges);
    case 409: return PlainNumber(r.valueWithCharges);
    case 419:
    case 420: {
        if (m_ctx.docMode == 0 || m_ctx.partyId == 0)
            return QString();
        const QString text = Module1::FormatNumber(Balance(code == 419), 2, false, true);
        return code == 419 ? QStringLiteral(" Previous Balance Rs. ") + text : text;
    }
    case 421: {
        double sum = 0;
        for (const DocumentCharge& c : m_rows.charges)
            sum += c.amount;
        return PlainNumber(sum);
    }
    case 449: return r.othCol3 != 0 ? PlainNumber(r.othCol3) : QStringLiteral("0.00");
    case 462: return PlainNumber(amount - r.valueTrd1);
    case 469: return PlainNumber(r.net);
    case 472: return PlainNumber(r.tax);
    case 15022: return PlainNumber(r.vatExempt);
    case 487: return PlainNumber(r.schemeDiscount);
    case 488: return PlainNumber(r.itemDiscount);
    case 490: return PlainNumber(r.taxable);
    case 512: return PlainNumber(r.netPrinted);
    case 527: return QString();
    case 536: return PlainNumber(r.firstCharge + r.taxable);
    case 6002: return PlainNumber(r.mrpSaving);
    case 6003: return QStringLiteral("0");
    case 15050:
        // The party's net issue of the first item up to the document date;
        // a document without a party (a van's) holds none.
        return PlainNumber(m_ctx.partyId == 0 || m_ctx.firstItemId == 0
                               ? 0.0
                               : PartyHeldStock(m_conn, m_ctx.firstItemId, m_ctx.partyId, m_ctx.docDate));
    default: break;
    }
    if (code >= 473 && code <= 476)
        return PlainNumber(r.vatTax[size_t(code - 473)]);
    if (code >= 479 && code <= 482)
        return PlainNumber(r.vatGross[size_t(code - 479)]);
    if (code >= 502 && code <= 511) {
        const size_t pos = size_t(code - 502);
        return pos < m_rows.lineChargeSums.size() ? PlainNumber(m_rows.lineChargeSums[pos]) : QString();
    }
    if (code >= 540 && code <= 549)
        return PlainNumber(r.gstGross[size_t((code - 540) % 5)]);
    if (code >= 550 && code <= 559)
        return PlainNumber(((code - 550) % 2 == 0 ? r.gstCgst : r.gstSgst)[size_t((code - 550) / 2)]);
    if (code >= 560 && code <= 564)
        return PlainNumber(r.gstTax[size_t(code - 560)]);
    return std::nullopt;
}

// Document-level charges addressed by their position in entry order.
std::optional<QString> DocumentFields::ChargeValue(int code)
{
    int first = 0;
    if (code >= 166 && code <= 174)
        first = 166;
    else if (code >= 410 && code <= 418)
        first = 410;
    else if (code >= 440 && code <= 448)
        first = 440;
    else if (code >= 450 && code <= 458)
        first = 450;
    else if (code >= 463 && code <= 467)
        first = 463;
    else
        return std::nullopt;
    const size_t pos = size_t(code - first);
    if (pos >= m_rows.charges.size())
        return QString();
    const DocumentCharge& c = m_rows.charges[pos];
    switch (first) {
    case 166:
        if (code == 166)
            m_run.firstCharge = m_rows.charges.front().amount;
        // A footer on every page names the charge on every page; its
        // amount enters the type-10 sum once.
        if (c.amount != 0 && c.type == 10 && !m_run.type10Counted[pos]) {
            m_run.type10Counted[pos] = true;
            m_run.type10 += c.amount;
        }
        return PlainNumber(c.amount);
    case 410: return m_ctx.hideZeroChargeNames && c.amount == 0 ? QString() : c.name;
    case 440:
        if (c.rate == 0)
            return QString();
        return c.style == 0 ? PlainNumber(c.rate) + QStringLiteral(" %") : PlainNumber(c.rate);
    case 450: return ClsConversion().convtext(c.amount);
    default:
        if (m_pageNo == m_pageCount)
            m_run.chargeRunning = m_run.chargeRunning != 0 ? m_run.chargeRunning + c.amount : m_run.net + c.amount;
        return PlainNumber(m_run.chargeRunning);
    }
}
