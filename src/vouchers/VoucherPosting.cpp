#include "shared/general/mdlGeneral.h"
#include "vouchers/VoucherIO.h"
#include "vouchers/VoucherEntry.h"

#include <cmath>

namespace vouchers {

using posting::BookRow;

namespace {

constexpr int kCash = 6;

struct Letters {
    QString line, opposite, header;
};

Letters TypeLetters(const QString& kind, int headerAcc)
{
    if (kind == QLatin1String("R"))
        return headerAcc == kCash ? Letters{"R", "P", {}} : Letters{"C", "D", "D"};
    if (kind == QLatin1String("P"))
        return headerAcc == kCash ? Letters{"P", "R", {}} : Letters{"D", "C", "C"};
    if (kind == QLatin1String("CN"))
        return {"D", "C", "C"};
    if (kind == QLatin1String("DN"))
        return {"C", "D", "D"};
    return {};
}

bool HeaderApplies(const Voucher& v)
{
    const QString& k = v.Type().docType;
    return v.header.accountId != kCash || k == QLatin1String("DN") || k == QLatin1String("CN");
}

} // namespace

posting::RowKinds VoucherRowKinds()
{
    return {{QString(), QStringLiteral("D")}};
}

int PostingIdCount(const Voucher& v)
{
    const int n = v.GetLastLineRow();
    int count = n;
    if (HeaderApplies(v))
        ++count;
    int withDiscount = 0;
    if (v.Type().dbsave == 0 && v.lineDiscountOn)
        for (int r = 1; r <= n; ++r)
            if (v.Num(r, v.Cols().discount) > 0)
                ++withDiscount;
    count += withDiscount;
    if (withDiscount > 0 && v.Type().IsReceiptOrPayment())
        count += n;
    return count;
}

posting::DocumentPosting BuildVoucherPosting(const Voucher& v, const VoucherContext& ctx, int docId, qint64 firstId)
{
    const VoucherType& t = v.Type();
    const VoucherHeader& h = v.header;
    const LineColumns& c = v.Cols();
    const QString& kind = t.docType;
    const bool rp = t.IsReceiptOrPayment();
    const bool receipt = kind == QLatin1String("R");
    const bool subBook = t.dbsave == 1;
    const bool withDiscAccount = t.lineWiseAccount >= 1;
    const int headerAcc = h.accountId;
    const Letters L = TypeLetters(kind, headerAcc);
    const int n = v.GetLastLineRow();
    const QVariant branch = h.branchId > 0 ? h.branchId : 0;
    const QVariant viewMode = ctx.viewModesOn ? QVariant(h.viewMode.toInt()) : QVariant();

    posting::DocumentPosting p;
    p.book = subBook ? posting::Book::TcBook : posting::Book::DayBook;
    p.docId = docId;
    p.kinds = VoucherRowKinds();

    auto base = [&](qint64 id) {
        BookRow b;
        b.srNo = id;
        b.trDate = h.date;
        b.docId = docId;
        b.docType = viewMode;
        return b;
    };

    double headerTotal = 0;
    double discountTotal = 0;
    qint64 maxdoc = firstId;
    for (int r = 1; r <= n; ++r, ++maxdoc) {
        const VoucherLine& line = v.Line(r);
        if (line.hidden)
            continue;
        const int a = line.accountId;
        // Analysis pairs: id, value, id, value...; a trailing id is dropped.
        const QStringList items = v.Text(r, t.AnalysisColumn()).trimmed().isEmpty()
            ? QStringList()
            : v.Text(r, t.AnalysisColumn()).split(QLatin1Char(','));
        for (int i = 0; i + 1 < items.size(); i += 2)
            p.analysis.push_back({docId, r, maxdoc, items[i].trimmed().toInt(), items[i + 1], a});

        BookRow b = base(maxdoc);
        b.narration = v.Text(r, c.narration).trimmed();
        b.divNo = branch;
        b.adjId = 0;
        b.allowMinusVal = QStringLiteral("N");
        double amt = 0;
        if (t.IsJournal()) {
            amt = v.Num(r, c.netAmount);
            b.actId = a;
            b.type = v.Text(r, vcol::Sign).trimmed().left(1).toUpper();
            b.contraId = n == 2 ? v.Line(r == 1 ? 2 : 1).accountId : 0;
        } else if (rp && a == kCash) {
            // Cash paid into or drawn from the header account.
            amt = receipt ? (withDiscAccount ? v.Num(r, c.netAmount) : v.Num(r, c.amount)) : v.Num(r, c.netAmount);
            b.actId = headerAcc;
            b.type = receipt ? (amt > 0 ? "P" : "R") : (amt > 0 ? "R" : "P");
            b.contraId = kCash;
            if (!receipt)
                b.adjId = int(v.Num(r, vcol::AdjId));
            b.allowMinusVal = v.Text(r, vcol::AllowMinusVals);
        } else if (rp) {
            amt = withDiscAccount ? v.Num(r, c.netAmount) : v.Num(r, c.amount);
            b.actId = a;
            b.type = amt > 0 ? L.line : L.opposite;
            b.contraId = headerAcc;
            b.adjId = int(v.Num(r, vcol::AdjId));
            b.allowMinusVal = v.Text(r, vcol::AllowMinusVals);
            headerTotal += amt;
        } else {
            // Notes: a negative line takes the other side, so the note balances.
            amt = v.Num(r, c.netAmount);
            b.actId = a;
            b.type = amt >= 0 ? L.line : L.opposite;
            b.contraId = headerAcc;
            headerTotal += amt;
        }
        b.amount = rp && subBook ? std::fabs(v.Num(r, c.amount)) : std::fabs(amt);
        b.discount = withDiscAccount ? std::fabs(v.Num(r, c.discount)) : 0;
        if (receipt)
            b.importCollectionId = int(v.Num(r, vcol::ImportCollectionId));
        p.rows.push_back(b);
        discountTotal += v.Num(r, c.discount);

        if (rp && h.mode == 1) {
            posting::ChequeRow q;
            q.srNo = maxdoc;
            q.chqType = v.Text(r, vcol::ChqType);
            q.chqDate = CellDate(v.Text(r, vcol::ChqDate));
            q.depositDate = CellDate(v.Text(r, vcol::DepositDate));
            q.chqNo = v.Text(r, vcol::ChqNo);
            q.bankName = v.Text(r, vcol::BankName);
            q.bankPlace = v.Text(r, vcol::BankPlace);
            q.status = v.Text(r, vcol::Status);
            q.hrDate = CellDate(v.Text(r, vcol::HrDate));
            p.cheques.push_back(q);
        }
    }
    --maxdoc;

    // The header account's row takes the side of the lines' total; a total
    // of 0 needs no row (its id stays unused).
    if (HeaderApplies(v) && !t.IsJournal()) {
        ++maxdoc;
        const double total = mdlGeneral::Round(headerTotal, 2);
        if (total != 0) {
            BookRow b = base(maxdoc);
            b.actId = headerAcc;
            b.type = total > 0 ? L.header : (L.header == QLatin1String("D") ? "C" : "D");
            b.amount = rp && subBook ? std::fabs(discountTotal + total) : std::fabs(total);
            b.contraId = n >= 1 ? v.Line(1).accountId : 0;
            b.divNo = branch;
            b.adjId = 0;
            b.allowMinusVal = QStringLiteral("N");
            b.narration = h.narration.trimmed();
            b.tseries = QString();
            b.tno = 0;
            b.textn = QString();
            p.rows.push_back(b);
        }
    }

    if (rp && !subBook && v.lineDiscountOn && discountTotal > 0) {
        const QString text = receipt ? QStringLiteral(" Discount Given ") : QStringLiteral(" Discount Received ");
        ++maxdoc;
        double written = 0;
        for (int r = 1; r <= n; ++r, ++maxdoc) {
            const double d = v.Num(r, c.discount);
            if (v.Line(r).hidden || d <= 0)
                continue;
            BookRow b = base(maxdoc);
            b.actId = v.Line(r).accountId;
            b.amount = d;
            b.type = receipt ? "C" : "D";
            b.contraId = t.lineWiseAccount;
            b.vtype = QStringLiteral("D");
            b.narration = text.trimmed();
            p.rows.push_back(b);
            written += d;
        }
        // The discount account takes what the parties' rows carry.
        BookRow b = base(maxdoc);
        b.actId = t.lineWiseAccount;
        b.amount = written;
        b.type = receipt ? "D" : "C";
        b.contraId = 0;
        b.vtype = QStringLiteral("D");
        b.narration = text;
        p.rows.push_back(b);
    }
    return p;
}

} // namespace vouchers
