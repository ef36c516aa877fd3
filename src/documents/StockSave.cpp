#include "documents/StockSave.h"
#include "documents/DocCalc.h"
#include "documents/DocNumber.h"
#include "documents/StockPosting.h"
#include "documents/StockSideRecords.h"
#include "documents/clsInvTran.h"
#include "platform/msg/MsgBox.h"
#include "posting/NumberLock.h"
#include "posting/PostingCore.h"
#include "session/login/UserTasks.h"
#include "shared/general/WindowRegistry.h"
#include "shared/general/mdlGeneral.h"

#include <QLocale>
#include <cmath>

namespace documents {

using namespace linecol;

namespace {

const QString kTitle = QStringLiteral("VJ Vendora+ ");
constexpr int kMaxNumberTries = 1000;

SaveResult Refuse(const QString& message, int style = vbInformation)
{
    MsgBox(message, style, kTitle);
    SaveResult r;
    r.message = message;
    return r;
}

const QStringList kDelvCols = {
    "Delv_Id",   "Doc_Id",     "Lnno",     "Ic_Id",       "Bill_Qty",   "Bill_Free",      "Trdtype",
    "Sale_Type", "SRate",      "Discount", "Dis_value",   "Act_id",     "Bl_value",       "Bl_Netval",
    "Sp_Id",     "Dc_DelvId",  "Oth_Col1", "Oth_Col2",    "Oth_Col3",   "Oth_Col4",       "Oth_Col5",
    "Oth_Col6",  "Item_Cd",    "Oth_Col8", "DcType",      "Bom_Type",   "Recd_Id",        "StockConv",
    "Batch",     "Item_Description", "OrdDelv_Id", "VAT_Rate", "VAT_Amt", "VAT_ID",       "Rate_Type",
    "MRP",       "SGST_ActID", "SGST_TaxID", "CGST_Tax",  "CGST_TaxAmt", "SGST_Tax",      "SGST_TaxAmt",
    "HSNCODE",   "Cess_Tax",   "Cess_Amt", "Cess_ActID"};

int Whole(double v) { return int(std::nearbyint(v)); }

using Quantities = QHash<qint64, std::pair<double, double>>;  // id -> qty, free

// The components of the items of the lines (bill of material), each item's
// in the table's order.
using Boms = QHash<int, std::vector<std::pair<int, double>>>;
Boms ReadBoms(db::Connection& c, const StockDocument& doc, int last)
{
    QStringList marks;
    QVariantList items;
    for (int r = 1; r <= last; ++r)
        if (IsSavedLine(doc.lines.Line(r)) && !items.contains(doc.lines.Line(r).itemId))
            marks << QStringLiteral("?"), items << doc.lines.Line(r).itemId;
    Boms b;
    if (items.isEmpty())
        return b;
    for (db::Recordset rs = c.OpenRecordset(
             QStringLiteral("SELECT M_IC_Id, Ic_Id, qty FROM Item_BOM WHERE M_IC_Id IN (%1)").arg(marks.join(',')), items);
         !rs.Eof(); rs.MoveNext())
        b[rs.Field(0).toInt()].push_back({rs.Field(1).toInt(), rs.Field(2).toDouble()});
    return b;
}

// The ids the lines take: each line one, and one for each of its components
// right after it.
int LineIdCount(const StockDocument& doc, int last, const Boms& boms)
{
    int n = 0;
    for (int r = 1; r <= last; ++r)
        if (IsSavedLine(doc.lines.Line(r)))
            n += 1 + int(boms.value(doc.lines.Line(r).itemId).size());
    return n;
}

struct IssueLines {
    std::vector<QVariantList> rows;
    std::vector<QVariantList> components;
    Quantities drawn;                 // receipt line -> what the lines draw, in its units
    QHash<qint64, double> divisors;   // receipt line -> the issue conversion of its lines
    QList<qint64> orders, challans;   // linked lines to bring up to date
};

IssueLines GatherIssueLines(const StockDocument& doc, int docId, qint64 firstLineId, int last, int spId,
                            const Boms& boms, bool edit)
{
    const bool challan = doc.S().vouchType.compare(QLatin1String("Delivery Challan"), Qt::CaseInsensitive) == 0;
    IssueLines out;
    qint64 next = firstLineId;
    int lnno = 0;
    for (int r = 1; r <= last; ++r) {
        const DocLine& l = doc.lines.Line(r);
        if (!IsSavedLine(l))
            continue;
        const auto& comps = boms.value(l.itemId);
        // A stored line keeps its id (and its components theirs), so that
        // lines linked to it stay linked.
        const qint64 stored = edit ? qint64(l.Num(DelvId)) : 0;
        const qint64 id = stored > 0 ? stored : next;
        next += 1 + qint64(comps.size());
        const int sp = Whole(l.Num(StockPointId)) > 0 ? Whole(l.Num(StockPointId)) : spId;
        const int dcType = challan ? 1 : (l.Num(ChallanLineId) > 0 ? 2 : 0);
        ++lnno;
        out.rows.push_back({id, docId, lnno, l.itemId, l.Num(Qty), l.Num(Free), Whole(l.Num(TradeTypeCode)),
                            Whole(l.Num(SaleTypeId)), l.Num(Rate), l.Num(DiscPct), l.Num(Discount),
                            Whole(l.Num(AccountId)), l.Num(Amount), l.Num(NetAmount), sp,
                            Whole(l.Num(ChallanLineId)), l.Text(Oth1), l.Text(Size), l.Text(Pieces), l.Text(Oth4),
                            l.Text(SerialFrom), Whole(l.Num(SerialTo)), l.Num(CashDiscPct), l.Text(Oth8), dcType, 0,
                            Whole(l.Num(RecdId)), Whole(l.Num(PackType)), l.Text(Batch), l.Text(Description),
                            Whole(l.Num(OrderId)), l.Num(TaxRate), l.Num(TaxAmt), Whole(l.Num(TaxAccountId)),
                            Whole(l.Num(RateType)), l.Num(Mrp), Whole(l.Num(SgstActId)), Whole(l.Num(SgstTaxId)),
                            l.Num(CgstRate), l.Num(CgstAmt), l.Num(SgstRate), l.Num(SgstAmt), l.Text(HsnCode),
                            l.Num(CessRate), l.Num(CessAmt), Whole(l.Num(CessActId))});
        for (size_t k = 0; k < comps.size(); ++k)
            out.components.push_back({id + qint64(k) + 1, docId, lnno, comps[k].first, comps[k].second * l.Num(Qty), 1});
        const qint64 recd = qint64(l.Num(RecdId));
        if (recd > 0) {
            const double div = l.Num(IssueConv) > 1 ? l.Num(IssueConv) : 1.0;
            auto& d = out.drawn[recd];
            d.first += l.Num(Qty) / div;
            d.second += l.Num(Free) / div;
            out.divisors[recd] = div;
        }
        if (l.Num(OrderId) > 0)
            out.orders << qint64(l.Num(OrderId));
        if (l.Num(ChallanLineId) > 0)
            out.challans << qint64(l.Num(ChallanLineId));
    }
    return out;
}

// What the stored lines of the document drew from receipt lines (in the
// receipt's units) and the order and challan lines they are linked to.
struct StoredLinks {
    Quantities drawn;
    QList<qint64> orders, challans;
};
StoredLinks ReadStoredLinks(db::Connection& c, int docId, const QHash<qint64, double>& divisors)
{
    StoredLinks s;
    for (db::Recordset rs = c.OpenRecordset(
             QStringLiteral("SELECT Recd_Id, Bill_Qty, Bill_Free, OrdDelv_Id, Dc_DelvId FROM Stock_Delv "
                            "WHERE Doc_Id = ? AND (Bom_Type IS NULL OR Bom_Type = 0)"),
             {docId});
         !rs.Eof(); rs.MoveNext()) {
        const qint64 recd = rs.Field(0).toLongLong();
        if (recd > 0) {
            const double div = divisors.value(recd, 1.0);
            auto& d = s.drawn[recd];
            d.first += rs.Field(1).toDouble() / div;
            d.second += rs.Field(2).toDouble() / div;
        }
        if (rs.Field(3).toLongLong() > 0)
            s.orders << rs.Field(3).toLongLong();
        if (rs.Field(4).toLongLong() > 0)
            s.challans << rs.Field(4).toLongLong();
    }
    return s;
}

// Moves what the lines draw now, less what they drew when stored, into the
// receipt lines' issued counters, and takes it out of their open
// reservations (this entry's own; another's stays).  One statement.
void MoveIssued(db::Connection& c, const Quantities& now, const Quantities& before)
{
    Quantities delta = now;
    for (auto it = before.begin(); it != before.end(); ++it) {
        auto& d = delta[it.key()];
        d.first -= it.value().first;
        d.second -= it.value().second;
    }
    QStringList qtyCase, freeCase, ids;
    QVariantList qv, fv, iv;
    for (auto it = delta.begin(); it != delta.end(); ++it) {
        if (std::fabs(it.value().first) < 1e-9 && std::fabs(it.value().second) < 1e-9)
            continue;  // a line saved again unchanged leaves its receipt line alone
        qtyCase << QStringLiteral("WHEN ? THEN ?");
        qv << it.key() << it.value().first;
        freeCase << QStringLiteral("WHEN ? THEN ?");
        fv << it.key() << it.value().second;
        ids << QStringLiteral("?");
        iv << it.key();
    }
    if (ids.isEmpty())
        return;
    const QString dq = QStringLiteral("(CASE Recd_Id %1 ELSE 0 END)").arg(qtyCase.join(' '));
    const QString df = QStringLiteral("(CASE Recd_Id %1 ELSE 0 END)").arg(freeCase.join(' '));
    // The reservation falls by what was drawn, never below 0.
    auto less = [](const QString& col, const QString& by) {
        return QStringLiteral("CASE WHEN %2 <= 0 THEN COALESCE(%1, 0) WHEN COALESCE(%1, 0) - %2 < 0 THEN 0 "
                              "ELSE COALESCE(%1, 0) - %2 END")
            .arg(col, by);
    };
    c.Execute(QStringLiteral("UPDATE Stock_Recd SET bla_qty = COALESCE(bla_qty, 0) + %1, "
                             "bla_free = COALESCE(bla_free, 0) + %2, temp_qty = %3, temp_free = %4 "
                             "WHERE Recd_Id IN (%5)")
                  .arg(dq, df, less(QStringLiteral("temp_qty"), dq), less(QStringLiteral("temp_free"), df),
                       ids.join(',')),
              qv + fv + qv + qv + qv + fv + fv + fv + iv);
}

QString Marks(const QVariantList& v) { return QStringList(v.size(), QStringLiteral("?")).join(','); }

// Order lines: what every document's lines delivered against them.
// Challan lines: what the bills pulled from them took, and its value.
void UpdateLinkedLines(db::Connection& c, QList<qint64> orders, QList<qint64> challans)
{
    auto unique = [](QList<qint64> ids) {
        QVariantList v;
        for (qint64 id : ids)
            if (!v.contains(id))
                v << id;
        return v;
    };
    const QVariantList o = unique(orders), d = unique(challans);
    if (!o.isEmpty())
        c.Execute(QStringLiteral("UPDATE Ord_Delv SET "
                                 "Adj_Qty = COALESCE((SELECT SUM(s.Bill_Qty) FROM Stock_Delv s WHERE s.OrdDelv_Id = "
                                 "Ord_Delv.OrdDelv_Id), 0), "
                                 "Adj_Free = COALESCE((SELECT SUM(s.Bill_Free) FROM Stock_Delv s WHERE s.OrdDelv_Id = "
                                 "Ord_Delv.OrdDelv_Id), 0) WHERE OrdDelv_Id IN (%1)")
                      .arg(Marks(o)),
                  o);
    if (!d.isEmpty()) {
        const QString sum = QStringLiteral("COALESCE((SELECT SUM(b.%1) FROM Stock_Delv b WHERE b.Dc_DelvId = "
                                           "Stock_Delv.Delv_Id), 0)");
        c.Execute(QStringLiteral("UPDATE Stock_Delv SET Adj_Qty = %1, Adj_Free = %2, Bl_value = %3, Bl_Netval = %3 "
                                 "WHERE Delv_Id IN (%4)")
                      .arg(sum.arg(QStringLiteral("Bill_Qty")), sum.arg(QStringLiteral("Bill_Free")),
                           sum.arg(QStringLiteral("Bl_Netval")), Marks(d)),
                  d);
    }
}

// The edited document's posting rows of its own kind, by account.
QHash<int, qint64> StoredSrNos(db::Connection& c, posting::Book book, int docId)
{
    QHash<int, qint64> out;
    QVariantList v{docId};
    const QString sql = QStringLiteral("SELECT Sr_No, Act_ID FROM %1 WHERE Doc_ID = ?").arg(posting::BookTable(book))
        + StockRowKinds().Sql({}, v) + QStringLiteral(" ORDER BY Sr_No");
    for (db::Recordset rs = c.OpenRecordset(sql, v); !rs.Eof(); rs.MoveNext())
        if (!out.contains(rs.Field(1).toInt()))
            out.insert(rs.Field(1).toInt(), rs.Field(0).toLongLong());
    return out;
}

QList<qint64> AdvanceSrNos(db::Connection& c, int docId)
{
    QList<qint64> out;
    for (db::Recordset rs = c.OpenRecordset(QStringLiteral("SELECT Sr_No FROM daybook WHERE Doc_ID = ? AND Vtype = ?"),
                                            {docId, QString::fromLatin1(kChargeAdvanceVtype)});
         !rs.Eof(); rs.MoveNext())
        out << rs.Field(0).toLongLong();
    return out;
}

} // namespace

QString StockNumberLockKey(int ttId, const QString& series, int number, const QString& extn)
{
    return QStringLiteral("DH'%1'%2'%3'%4").arg(ttId).arg(series).arg(number).arg(extn);
}

DbSaveFlags DbSaveFlagsFor(int dbsave) { return {dbsave, dbsave == 0 ? -1 : 0}; }

SaveResult SaveStockDocument(const DocContext& ctx, StockDocument& doc)
{
    return SaveStockDocument(ctx, doc, StockSaveOptions{});
}

SaveResult SaveStockDocument(const DocContext& ctx, StockDocument& doc, const StockSaveOptions& o)
{
    db::Connection& c = *ctx.conn;
    const DocSettings& s = doc.S();
    DocHeader& h = doc.header;
    const bool edit = h.docId > 0;

    const bool allowed = o.hasRight ? o.hasRight(edit)
                                    : (o.taskId <= 0
                                       || UserTasks::HasRight(o.taskId, edit ? UserTasks::Edit : UserTasks::New));
    if (!allowed)
        return Refuse(edit ? QStringLiteral("You have no right to change this document.")
                           : QStringLiteral("You have no right to create this document."));
    if (c.Scalar(QStringLiteral("SELECT COUNT(*) FROM TTYPES WHERE TT_ID = ?"), {s.ttId}).toInt() <= 0)
        return Refuse(QStringLiteral("This Transaction Type was Removed by Another User.You can't save this Document"));
    if (s.inward)
        return Refuse(QStringLiteral("Receipt-side documents are not saved here yet."));

    // Checks first: nothing is written and no lock is held when one refuses.
    long count = 0;
    const int last = GetLastItemRow(doc, &count);
    if (last == 0 || count == 0)
        return Refuse(QStringLiteral("Enter at least one item line before saving."));
    for (int r = last + 1; r < doc.lines.Rows(); ++r)
        if (!doc.lines.Line(r).hidden && IsItemRowValid(doc, r))
            return Refuse(QStringLiteral("  Insufficient Values at   Sr. No  %1").arg(last + 1));
    const DocTotals totals = CalcDocTotals(doc, true, last, true);
    if (totals.docTotal < 0 || doc.netAmount < 0)
        return Refuse(QStringLiteral("Net Amount should not be less than Zero"));
    const bool posts = KindPosts(s.vouchType) && s.dbSave == 1;
    StockPostingPlan plan;
    if (KindPosts(s.vouchType)) {
        for (int r = 1; r <= last; ++r)
            if (!doc.lines.Line(r).hidden && doc.lines.Line(r).Num(AccountId) <= 0)
                return Refuse(QStringLiteral("Posting Account not found at Sr. No  %1").arg(r));
        if (h.mode != 0 && h.partyId <= 0)
            return Refuse(QStringLiteral("Select a Party for this Document"));
        plan = GatherStockPosting(doc);
        for (const PostingEntry& e : plan.entries)
            if (e.actId <= 0 && std::fabs(e.amount) >= 0.005)
                return Refuse(QStringLiteral("A charge or tax of %1 has no posting account. Check your Account Settings")
                                  .arg(std::fabs(e.amount), 0, 'f', 2));
        if (!plan.balanced)
            return Refuse(
                QStringLiteral("Debit and Credit Amount were not Equal for Daybook. Check your Account Settings"));
    }

    // The number: the first from the typed one that no saved document has
    // and whose lock this desktop gets.
    const int typed = h.tno;
    posting::NumberLock lock;
    int number = typed;
    bool got = false;
    const NumberingOptions numbering;
    for (int i = 0; i < kMaxNumberTries && !got; ++i, ++number) {
        if (DocNoExists(c, s, numbering, h.series, number, h.extn, edit ? h.docId : 0))
            continue;
        if (!lock.TryTake(StockNumberLockKey(s.ttId, h.series, number, h.extn)))
            continue;
        // Looked at again under its lock, also the typed number: another
        // desktop may have saved it between the look and the lock.
        if (!DocNoExists(c, s, numbering, h.series, number, h.extn, edit ? h.docId : 0)) {
            got = true;
            break;
        }
        lock.Release();
    }
    if (!got)
        return Refuse(QStringLiteral("No free document number was found after %1 tries; the document was not saved.")
                          .arg(kMaxNumberTries),
                      vbExclamation);

    // Ids before the transaction: a failed save leaves a gap, never a duplicate.
    const Boms boms = o.bomOn && s.IsSales() ? ReadBoms(c, doc, last) : Boms();
    const int lineCount = LineIdCount(doc, last, boms);
    const bool audit = edit && !o.donotSaveDeletedBills;
    const posting::Book book = h.mode == 2 ? posting::Book::TcBook : posting::Book::DayBook;
    QStringList names, incs;
    if (!edit)
        names << QStringLiteral("DOC_HEADER"), incs << QStringLiteral("1");
    if (audit) {
        posting::EnsureAuditCounter(c);
        names << QStringLiteral("TMPDOC_HEADER"), incs << QStringLiteral("1");
    }
    // The advance rows of the charges always go to the day book.
    const int advanceRows = posts ? ChargeAdvanceRowCount(doc) : 0;
    names << QStringLiteral("STOCK_DELV") << (book == posting::Book::TcBook ? QStringLiteral("TCBOOK")
                                                                            : QStringLiteral("DAYBOOK"));
    incs << QString::number(std::max(lineCount, 1))
         << QString::number(std::max(plan.RowCount() + (book == posting::Book::DayBook ? advanceRows : 0), 1));
    if (book == posting::Book::TcBook && advanceRows > 0)
        names << QStringLiteral("DAYBOOK"), incs << QString::number(advanceRows);
    const QStringList ids =
        mdlGeneral::NextDocMaxIds(c, names.join(','), incs.join(',')).split(',', Qt::SkipEmptyParts);
    if (ids.size() != names.size())
        return Refuse(QStringLiteral("No ids could be reserved; the document was not saved."), vbCritical);
    int k = 0;
    const int docId = edit ? h.docId : ids[k++].toInt();
    const qint64 auditId = audit ? ids[k++].toLongLong() : 0;
    const qint64 firstLineId = ids[k++].toLongLong();
    const qint64 firstSrNo = ids[k++].toLongLong();
    const qint64 firstAdvanceSrNo = k < ids.size() ? ids[k].toLongLong() : firstSrNo + plan.RowCount();

    const QDateTime now = o.now ? o.now() : QDateTime::currentDateTime();
    const int spId = h.spId > 0 ? h.spId : 1;
    const int party = h.mode == 0 ? 6 : h.partyId;
    const double billAmt = mdlGeneral::Round(doc.netAmount != 0 ? doc.netAmount : totals.docTotal, 2);
    std::vector<qint64> lineIds;
    qint64 partyRow = 0;
    try {
        db::Transaction tr(c);
        if (edit)
            posting::UpdateTmpDoc_Header(c,
                                         {auditId, docId, 0, h.series, number, h.extn, party, billAmt, ctx.user.userId,
                                          now},
                                         o.donotSaveDeletedBills);
        // A new document's id is fresh from the counter: nothing of it is stored.
        if (edit) {
            c.Execute(QStringLiteral("DELETE FROM Name_Tran WHERE Doc_Id = ?"), {docId});
            c.Execute(QStringLiteral("DELETE FROM doc_split WHERE Doc_Id = ?"), {docId});
        }

        const DbSaveFlags flags = DbSaveFlagsFor(s.dbSave);
        QStringList cols = {"Doc_Date", "Doc_DueDate", "Tt_Id",  "TSeries",  "TNo",     "TExtn",  "Act_ID",
                            "Bill_Amt", "SP_ID",       "Bill_Time", "Mode", "Exclusive", "db_save", "TcBook",
                            "Doc_Type", "Narration",   "Ent_Date", "Ent_Uid", "GST_Type", "Supp_Billno"};
        const QDate due = h.mode == 0 || !h.dueDate.isValid() ? h.date : h.dueDate;
        QVariantList vals = {h.date,
                             due,
                             s.ttId,
                             h.series,
                             number,
                             h.extn,
                             party,
                             billAmt,
                             spId,
                             QLocale::c().toString(now.time(), QStringLiteral("hh:mm:ss AP")),
                             h.mode,
                             doc.flags.inclusive ? 1 : 0,
                             flags.dbSave,
                             flags.tcBook,
                             0,
                             h.narration,
                             now,
                             ctx.user.userId,
                             s.firstOr,
                             h.supBillNo};
        if (h.branchId > 0)
            cols << QStringLiteral("Branch_Id"), vals << h.branchId;
        if (h.salesmanId > 0)
            cols << QStringLiteral("Salesman_Id"), vals << h.salesmanId;
        if (s.IsSales())
            cols << QStringLiteral("Dc_Amt"), vals << h.received;
        if (edit) {
            QStringList sets;
            for (const QString& col : cols)
                sets << col + QStringLiteral(" = ?");
            vals << docId;
            if (c.Execute(QStringLiteral("UPDATE Doc_Header SET %1 WHERE Doc_Id = ?").arg(sets.join(',')), vals) == 0)
                throw db::DbError(QStringLiteral("This document was deleted by another user."));
        } else {
            cols.prepend(QStringLiteral("Doc_Id"));
            vals.prepend(docId);
            c.InsertRows(QStringLiteral("Doc_Header"), cols, {vals});
        }

        // The cash party's record.
        if (h.mode != 1) {
            const PartyFields& p = h.party;
            clsInvTran::CashParty cp;
            cp.actId = h.partyId;
            cp.name = p.name;
            cp.address = p.address.left(255);
            cp.town = p.town;
            cp.sstNo = p.sst;
            cp.cstNo = p.cst;
            cp.phone = p.phone;
            cp.tinNo = p.tin;
            cp.cell = p.cell;
            cp.aadhar = p.aadhar;
            cp.pan = p.pan;
            cp.gstin = p.gstin;
            cp.state = p.state;
            cp.gstTaxType = p.gstType;
            clsInvTran::SaveCashPartyDets(c, docId, s.vouchType, h.narration, cp);
        }

        // Lines: an edited document gives back what its stored lines drew.
        const IssueLines lines = GatherIssueLines(doc, docId, firstLineId, last, spId, boms, edit);
        StoredLinks stored;
        if (edit) {
            stored = ReadStoredLinks(c, docId, lines.divisors);
            c.Execute(QStringLiteral("DELETE FROM Stock_Delv WHERE Doc_Id = ?"), {docId});
        }
        c.InsertRows(QStringLiteral("Stock_Delv"), kDelvCols, lines.rows);
        for (const QVariantList& row : lines.rows)
            lineIds.push_back(row[0].toLongLong());
        c.InsertRows(QStringLiteral("Stock_Delv"), {"Delv_Id", "Doc_Id", "Lnno", "Ic_Id", "Bill_Qty", "Bom_Type"},
                     lines.components);
        MoveIssued(c, lines.drawn, stored.drawn);
        UpdateLinkedLines(c, lines.orders + stored.orders, lines.challans + stored.challans);

        // The posting: only under online updation; otherwise an edit drops
        // what an earlier save posted.
        const posting::RowKinds advances{{QString::fromLatin1(kChargeAdvanceVtype)}};
        StockPostingInput in{docId, firstSrNo, ctx.user.userId, now, QString(), {}};
        if (edit) {
            // Rows in a book the document no longer posts to go, with their
            // adjustments (held for the bill-to-bill window when it is on).
            if (!posts || book != posting::Book::DayBook)
                posting::RemoveDocumentPairs(c, docId, o.billToBillOn);
            for (posting::Book b : {posting::Book::DayBook, posting::Book::TcBook})
                if (!posts || b != book)
                    posting::RemoveDocumentRows(c, b, docId, StockRowKinds());
            posting::RemoveAllPairsOf(c, AdvanceSrNos(c, docId));
            posting::RemoveDocumentRows(c, posting::Book::DayBook, docId, advances);
            if (posts)
                in.storedSrNo = StoredSrNos(c, book, docId);
        }
        if (posts) {
            posting::DocumentPosting p = BuildStockPosting(doc, plan, in);
            partyRow = 0;
            for (const posting::BookRow& row : p.rows)
                if (row.actId == party)
                    partyRow = row.srNo;
            p.fresh = !edit;
            posting::PostDocument(c, p);
            posting::InsertBookRows(c, posting::Book::DayBook,
                                    ChargeAdvanceRows(doc, {docId, firstAdvanceSrNo, ctx.user.userId, now, QString()}));
            if (party > 0 && party != 6)
                c.Execute(QStringLiteral("UPDATE Accmst SET Act_Usage = 1 WHERE Act_Id = ?"), {party});
        }
        // Charges, analysis values, parameters, installments and card,
        // keyed by the line numbers written above.
        WriteSideRecords(c, doc, docId, last, edit);
        tr.Commit();
    } catch (const db::DbError& e) {
        lock.Release();
        return Refuse(QStringLiteral("The document was not saved; nothing was changed.\n%1").arg(e.Description()),
                      vbCritical);
    }
    lock.Release();

    h.docId = docId;
    h.tno = number;
    // The lines keep their stored ids for the next save.
    for (int r = 1, k = 0; r <= last; ++r) {
        DocLine& l = doc.lines.Line(r);
        if (IsSavedLine(l))
            l.Set(DelvId, double(lineIds[k++]));
    }
    // Bills the party's row settles: the bill-to-bill window, outside the
    // transaction, with the row's kept adjustments as they stand.
    if (o.billToBillOn && partyRow > 0 && registry::HasService(QStringLiteral("GetBilltoBillAdj")))
        registry::Call(QStringLiteral("GetBilltoBillAdj"),
                       {{QStringLiteral("Sr_no"), partyRow}, {QStringLiteral("old_srno"), edit ? partyRow : 0},
                        {QStringLiteral("DeleteData"), 0}});
    SaveResult r;
    r.saved = true;
    r.docId = docId;
    r.tno = number;
    if (number != typed)
        MsgBox(QStringLiteral("New Document Number is  %1 %2 %3\r\n").arg(h.series).arg(number).arg(h.extn),
               vbInformation, kTitle);
    return r;
}

} // namespace documents
