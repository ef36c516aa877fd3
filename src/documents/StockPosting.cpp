#include "documents/StockPosting.h"
#include "documents/DocCalc.h"
#include "shared/general/mdlGeneral.h"

#include <cmath>

namespace documents {

using namespace linecol;

namespace {

struct Gatherer {
    std::vector<PostingEntry> list;
    PostingEntry& At(int act)
    {
        for (PostingEntry& e : list)
            if (e.actId == act)
                return e;
        list.push_back({act, 0, 0, false});
        return list.back();
    }
    void Amount(int act, double v) { At(act).amount += v; }
    void Qty(int act, double q)
    {
        PostingEntry& e = At(act);
        e.qty += q;
        e.hasQty = true;
    }
};

} // namespace

const char* const kChargeAdvanceVtype = "D_CHG";

int ChargeAdvanceRowCount(const StockDocument& doc)
{
    int n = 0;
    for (int r = 1; r < doc.charges.Rows(); ++r)
        if (doc.charges.Row(r).postDaybook > 0 && doc.charges.Row(r).Num(chargecol::Value) != 0)
            n += 2;
    return doc.header.partyId > 0 ? n : 0;
}

std::vector<posting::BookRow> ChargeAdvanceRows(const StockDocument& doc, const StockPostingInput& in)
{
    std::vector<posting::BookRow> rows;
    const DocHeader& h = doc.header;
    if (h.partyId <= 0)
        return rows;
    const bool inward = doc.S().inward;
    const int firstLineAcc = doc.lines.LineCount() > 0 ? int(doc.lines.Line(1).Num(AccountId)) : 0;
    qint64 sr = in.firstSrNo;
    for (int i = 1; i < doc.charges.Rows(); ++i) {
        const ChargeRow& c = doc.charges.Row(i);
        const double value = c.Num(chargecol::Value);
        if (c.postDaybook <= 0 || value == 0)
            continue;
        const bool up = value > 0;
        // Issue side: a charge above 0 credits the party ("Sales") and pays
        // the advance out of cash; the receipt side mirrors it.
        const bool firstDebit = inward ? up : !up;
        const QString main = inward ? QStringLiteral("Purchase") : QStringLiteral("Sales");
        const bool cashPaid = inward ? !up : up;
        for (int k = 0; k < 2; ++k) {
            posting::BookRow r;
            r.srNo = sr++;
            r.trDate = h.date;
            r.actId = h.partyId;
            r.amount = std::fabs(value);
            r.docId = in.docId;
            r.divNo = h.branchId > 0 ? h.branchId : 0;
            r.vtype = QString::fromLatin1(kChargeAdvanceVtype);
            r.entDate = in.entDate;
            r.entUid = in.userId;
            if (k == 0) {
                r.type = firstDebit ? QStringLiteral("D") : QStringLiteral("C");
                r.narration = main;
                r.contraId = firstLineAcc;
            } else {
                r.type = cashPaid ? QStringLiteral("P") : QStringLiteral("R");
                r.narration = cashPaid ? QStringLiteral("Advance Amount Paid ") : QStringLiteral("Advance Amount Received");
                r.contraId = 6;
            }
            rows.push_back(r);
        }
    }
    return rows;
}

posting::RowKinds StockRowKinds() { return {{QString()}}; }

bool KindPosts(const QString& k)
{
    for (const char* p : {"Sales", "Purchase", "Sales Return", "Purchase Return"})
        if (k.compare(QLatin1String(p), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

StockPostingPlan GatherStockPosting(const StockDocument& doc)
{
    const DocSettings& s = doc.S();
    StockPostingPlan plan;
    const double side = s.inward ? 1.0 : -1.0;
    plan.party = doc.header.mode == 0 ? 6 : doc.header.partyId;
    const int last = GetLastItemRow(doc);
    const DocTotals totals = CalcDocTotals(doc, true, last, true);

    Gatherer g;
    g.Qty(plan.party, totals.qty + totals.free);
    g.Amount(plan.party, -side * totals.docTotal);
    for (int r = 1; r <= last; ++r) {
        const DocLine& l = doc.lines.Line(r);
        if (l.hidden)
            continue;
        const int act = int(l.Num(AccountId));
        g.Qty(act, l.Num(Qty) + l.Num(Free));
        double amt;
        if (s.taxType != 0)
            amt = l.Num(Taxable) + (s.lineChargeAccount == 0 ? l.Num(NetAmount) - l.Num(NetValue) : 0.0);
        else if (s.lineChargeAccount != 0)
            amt = l.Num(Amount) * (1 - l.Num(DiscPct) / 100);
        else
            amt = l.Num(NetAmount);
        g.Amount(act, side * amt);
        auto tax = [&](int accCol, int amtCol) {
            const int a = int(l.Num(accCol));
            const double v = l.Num(amtCol);
            if (a > 0 && v != 0 && doc.flags.mLineTax)
                g.Amount(a, side * v);
        };
        if (s.taxType != 0) {
            if (doc.flags.mGSTApplies && s.firstOr == 1) {
                tax(TaxAccountId, CgstAmt);
                tax(SgstTaxId, SgstAmt);
            } else {
                tax(TaxAccountId, TaxAmt);
            }
        }
        tax(CessActId, CessAmt);
        tax(AddlCessActId, AddlCessAmt);
    }
    for (int r = 1; doc.flags.HasDocCharges && r < doc.charges.Rows(); ++r) {
        const ChargeRow& c = doc.charges.Row(r);
        const double v = c.Num(chargecol::Value);
        if (v == 0)
            continue;
        g.Amount(c.accountId, std::fabs(v) * (c.adds ? side : -side) * (c.rate < 0 ? -1 : 1));
    }
    plan.entries = std::move(g.list);

    for (const PostingEntry& e : plan.entries)
        if (e.actId > 0)
            (e.amount > 0 ? plan.debits : plan.credits) += e.amount;
    using mdlGeneral::RoundMode;
    plan.debits = mdlGeneral::Round(plan.debits, 2, RoundMode::HalfToEven);
    plan.credits = mdlGeneral::Round(std::fabs(plan.credits), 2, RoundMode::HalfToEven);
    plan.balanced = !KindPosts(s.vouchType) || plan.debits == plan.credits;
    return plan;
}

StockNarrations MakeStockNarrations(const StockDocument& doc, const QString& supBillDate)
{
    const DocSettings& s = doc.S();
    const DocHeader& h = doc.header;
    const QString typed = h.narration.trimmed();
    if (!typed.isEmpty())
        return {h.narration, h.narration};
    const QString ref = s.vouchType.compare(QLatin1String("Purchase"), Qt::CaseInsensitive) == 0
        ? QStringLiteral(" Supp. Bill No. %1 Dt. %2").arg(h.supBillNo, supBillDate)
        : QStringLiteral(" Bill No %1%2 %3").arg(h.series).arg(h.tno).arg(h.extn);
    StockNarrations n;
    n.line = s.ttype + (s.inward ? QStringLiteral(" From ") : QStringLiteral(" To ")) + h.party.name
        + (h.party.town.isEmpty() ? QStringLiteral(" ") : QStringLiteral(", ")) + h.party.town + ref;
    n.party = s.ttype + ref;
    return n;
}

posting::DocumentPosting BuildStockPosting(const StockDocument& doc, const StockPostingPlan& plan,
                                           const StockPostingInput& in)
{
    const DocHeader& h = doc.header;
    posting::DocumentPosting p;
    p.book = h.mode == 2 ? posting::Book::TcBook : posting::Book::DayBook;
    p.docId = in.docId;
    p.kinds = StockRowKinds();
    const int partyContra = plan.entries.size() == 2 && doc.lines.LineCount() > 0
        ? int(doc.lines.Line(1).Num(AccountId))
        : 0;
    const StockNarrations n = MakeStockNarrations(doc, in.supBillDate);
    double totalQty = 0;
    for (const PostingEntry& e : plan.entries)
        if (e.actId == plan.party)
            totalQty = e.qty;
    qint64 sr = in.firstSrNo;
    for (const PostingEntry& e : plan.entries) {
        if (e.amount == 0 || e.actId == 6)
            continue;
        posting::BookRow r;
        r.srNo = in.storedSrNo.value(e.actId, 0);
        if (r.srNo <= 0)
            r.srNo = sr++;
        r.trDate = h.date;
        r.actId = e.actId;
        r.amount = e.amount;
        const bool cash = plan.party == 6;
        r.type = e.amount > 0 ? (cash ? QStringLiteral("P") : QStringLiteral("D"))
                              : (cash ? QStringLiteral("R") : QStringLiteral("C"));
        const bool isParty = e.actId == plan.party;
        r.contraId = isParty ? partyContra : plan.party;
        r.docId = in.docId;
        r.narration = isParty ? n.party : n.line;
        if (h.branchId > 0)
            r.divNo = h.branchId;
        r.docType = 0;
        r.entDate = in.entDate;
        r.entUid = in.userId;
        r.billQty = e.hasQty ? e.qty : totalQty;
        p.rows.push_back(r);
    }
    return p;
}

} // namespace documents
