#include "acntsql/clsSQLACNT.h"
#include "posting/NumberLock.h"
#include "platform/msg/MsgBox.h"
#include "session/login/UserTasks.h"
#include "shared/general/StatusProgress.h"
#include "shared/general/mdlGeneral.h"
#include "vouchers/VoucherIO.h"

#include <cmath>

namespace vouchers {

namespace {

const QString kTitle = QStringLiteral("VJ Vendora+ ");
constexpr int kMaxNumberTries = 1000;
constexpr int kMaxDocIdTries = 100;
constexpr int kVoucherTask = 403;

// Closes the progress window however the save ends.
struct StatusGuard {
    bool shown = false;
    void Show(const QString& caption, double total)
    {
        mdlGeneral::ShowStatus(false, total);
        mdlGeneral::SetStatusCaption(caption);
        shown = true;
    }
    void Close()
    {
        if (shown)
            mdlGeneral::CloseStatus();
        shown = false;
    }
    ~StatusGuard() { Close(); }
};

VoucherSaveResult Refuse(const QString& message, int style, const QString& title, Focus focus, int row = 0)
{
    MsgBox(message, style, title);
    VoucherSaveResult r;
    r.message = message;
    r.focus = focus;
    r.row = row;
    return r;
}

// The header account's balance before the day after the voucher date, debits
// positive: cash from its two halves, another account from its rows.
double HeaderAccountBalance(db::Connection& conn, const VoucherContext& ctx, const Voucher& v)
{
    clsSQLACNT q;
    q.DbtypeName = conn.IsPostgres() ? 1 : 0;
    const acntsql::PostingFilter f{ctx.viewModesOn ? v.header.viewMode : QString(), 0};
    const QDate asOn = v.header.date.addDays(1);
    auto run = [&](const acntsql::Statement& s) { return mdlGeneral::NullToNum(conn.Scalar(s.text, s.values)); };
    if (v.header.accountId == 6)
        return run(q.GetCashRec001(asOn, f)) - run(q.GetCashPay001(asOn, f));
    return run(q.GetBAL003(v.header.accountId, asOn, acntsql::Book::DayBook, f));
}

bool LineHasEntry(const Voucher& v, int row)
{
    return !v.Text(row, v.Cols().narration).isEmpty() || v.Line(row).accountId > 0 || v.Num(row, v.Cols().amount) > 0;
}

} // namespace

bool HasVoucherRight(const VoucherContext& ctx, bool edit)
{
    return ctx.hasRight ? ctx.hasRight(edit) : UserTasks::HasRight(kVoucherTask, edit ? UserTasks::Edit : UserTasks::New);
}

VoucherSaveResult SaveVoucher(db::Connection& conn, const VoucherContext& ctx, Voucher& v, SaveCommand cmd)
{
    VoucherHeader& h = v.header;
    const VoucherType& t = v.Type();
    const LineColumns& c = v.Cols();
    const bool save = cmd == SaveCommand::Save;

    if (!HasVoucherRight(ctx, h.edmode))
        return Refuse(h.edmode ? QStringLiteral("You have no right to change this voucher.")
                               : QStringLiteral("You have no right to create this voucher."),
                      vbInformation, kTitle, Focus::None);
    // Both commands: the type still exists.
    if (conn.Scalar(QStringLiteral("SELECT COUNT(*) FROM TTYPES WHERE TT_ID = ?"), {t.tid}).toInt() <= 0)
        return Refuse(QStringLiteral("This Transaction Type was Removed by Another User.You can't save this Document"),
                      vbInformation, kTitle, Focus::Close);

    // Receipts and payments: every line with an account is gross = net + discount.
    if (t.IsReceiptOrPayment())
        for (int r = 1; r < v.Rows(); ++r)
            if (v.Line(r).accountId > 0)
                v.SetText(r, c.amount, QString::number(v.Num(r, c.discount) + v.Num(r, c.netAmount)));
    const Voucher::Sums sums = v.LineSums();
    const int number = int(mdlGeneral::NullToNum(QVariant(h.number.trimmed())));

    // Questions and checks come first: no transaction is open yet.
    if (t.docType == QLatin1String("P") && t.dbsave == 0 && ctx.negBalanceCheck
        && HeaderAccountBalance(conn, ctx, v) - sums.net < 0) {
        if (MsgBox(QStringLiteral(" Cash Balance is Going to Negative.Do you want to Save this Payment Voucher."),
                   vbYesNo + vbInformation)
            != vbYes) {
            VoucherSaveResult r;
            r.focus = Focus::HeaderAccount;
            return r;
        }
    }
    if (save && checkvoucher(conn, v, h.series, number, h.extn))
        return Refuse(QStringLiteral(" already one voucher exicts with this voucher series..."), vbExclamation, {},
                      Focus::Number);
    if (ctx.archiveOn && ctx.archiveFrom.isValid() && ctx.archiveTo.isValid() && h.date >= ctx.archiveFrom
        && h.date <= ctx.archiveTo)
        return Refuse(QStringLiteral("'%1' was Archeieved Date. You can't create Doucument")
                          .arg(QLocale::c().toString(h.date, QStringLiteral("dd/MMM/yyyy"))),
                      vbInformation, kTitle, Focus::Date);

    // The line walk: lines 1..n filled, then only empty rows.
    int filled = 0, remembered = 1;
    bool metUnfilled = false, stopped = false;
    for (int r = 1; r < v.Rows(); ++r) {
        if (v.Line(r).hidden)
            continue;
        if (v.IsLineFilled(r)) {
            if (metUnfilled) {
                stopped = true;
                break;
            }
            ++filled;
        } else {
            remembered = r;
            metUnfilled = true;
            if (LineHasEntry(v, r) || filled == 0) {
                stopped = true;
                break;
            }
        }
    }
    if (!t.IsJournal() && h.accountName.trimmed().isEmpty())
        return Refuse(QStringLiteral(" Select any Header Account."), vbInformation, {}, Focus::HeaderAccount);
    if (filled == 0 || stopped)
        return Refuse(QStringLiteral("  Insufficient Values at   Sr. No  %1").arg(remembered), vbInformation, kTitle,
                      Focus::LineCode, remembered);
    if (h.series.isEmpty())
        return Refuse(QStringLiteral("Voucher Series should not be empty.."), vbInformation, kTitle, Focus::Series);
    if (h.number.isEmpty())
        return Refuse(QStringLiteral("Voucher Number should not be empty.."), vbInformation, kTitle, Focus::Number);
    if ((t.docType == QLatin1String("R") && sums.net <= 0 && sums.gross <= 0)
        || (t.docType == QLatin1String("P") && sums.net <= 0))
        return Refuse(QStringLiteral("Voucher Amount Should be greater than Zero Value "), vbInformation, kTitle,
                      Focus::LineCode, 1);
    if (t.IsReceiptOrPayment() && h.accountId <= 0)
        return Refuse(QStringLiteral("Select Any one Header Account for this Voucher"), vbInformation, kTitle,
                      Focus::HeaderAccount);
    if (t.IsJournal() && sums.debit != sums.credit)
        return Refuse(QStringLiteral("Debit and Credit Amounts Should be Equal for Journal Voucher"), vbInformation,
                      kTitle, Focus::LastCell);

    // Ids before the transaction: a failed save leaves a gap, never a duplicate.
    const posting::Book book = t.dbsave == 1 ? posting::Book::TcBook : posting::Book::DayBook;
    const int idCount = PostingIdCount(v);
    const bool audit = h.edmode && !ctx.donotSaveDeletedBills;
    QStringList names, incs;
    if (!h.edmode)
        names << QStringLiteral("DOC_HEADER"), incs << QStringLiteral("1");
    if (audit) {
        posting::EnsureAuditCounter(conn);
        names << QStringLiteral("TMPDOC_HEADER"), incs << QStringLiteral("1");
    }
    names << (book == posting::Book::TcBook ? QStringLiteral("TCBOOK") : QStringLiteral("DAYBOOK"));
    incs << QString::number(std::max(idCount, 1));
    const QStringList ids = mdlGeneral::NextDocMaxIds(names.join(QLatin1Char(',')), incs.join(QLatin1Char(',')))
                                .split(QLatin1Char(','), Qt::SkipEmptyParts);
    if (ids.size() != names.size()) {
        VoucherSaveResult r;
        r.message = QStringLiteral("No ids could be reserved; the voucher was not saved.");
        return r;
    }
    int k = 0;
    int docId = h.docId;
    if (!h.edmode) {
        docId = ids[k++].toInt();
        // The counter may lag behind the headers: pass over ids in use.
        auto taken = [&] {
            return docId <= 0
                || !conn.Scalar(QStringLiteral("SELECT Doc_Id FROM Doc_Header WHERE Doc_Id = ?"), {docId}).isNull();
        };
        for (int i = 0; i < kMaxDocIdTries && taken(); ++i)
            docId = mdlGeneral::NextDocMaxIds(QStringLiteral("DOC_HEADER"), QStringLiteral("1")).toInt();
        if (taken()) {
            VoucherSaveResult r;
            r.message = QStringLiteral("No free document id was found; the voucher was not saved.");
            MsgBox(r.message, vbCritical);
            return r;
        }
    }
    const qint64 auditId = audit ? ids[k++].toLongLong() : 0;
    const qint64 firstPostingId = ids[k].toLongLong();

    StatusGuard status;
    status.Show(QStringLiteral("Saving is in progress..."), v.GetLastLineRow() + 1);
    posting::NumberLock lock;
    int found = number;
    try {
        db::Transaction tr(conn);
        // The number: the first from the typed one that no saved voucher has
        // and whose lock this desktop gets.
        bool got = false;
        for (int i = 0; i < kMaxNumberTries && !got; ++i) {
            if (checkvoucher(conn, v, h.series, found, h.extn)) {
                ++found;
                continue;
            }
            lock.key = NumberLockKey(t.tid, h.series, found, h.extn);
            lock.handle = mdlGeneral::AcquireEditLock(lock.key);
            if (!lock.handle) {
                ++found;
                continue;
            }
            // A number that moved is looked at once more under its lock.
            if (found == number || !checkvoucher(conn, v, h.series, found, h.extn))
                got = true;
            else
                lock.Release();
        }
        if (!got)
            throw db::DbError(QStringLiteral("No free voucher number was found."));

        const double billAmt = t.IsJournal()
            ? 0.0
            : mdlGeneral::Round(sums.net + (t.lineWiseAccount < 0 ? sums.discount : 0.0), 2);
        const int headerAcc = t.IsJournal() ? 0 : h.accountId;
        if (h.edmode) {
            posting::UpdateTmpDoc_Header(conn,
                                         {auditId, docId, 0, h.series, found, h.extn, headerAcc, sums.net, ctx.userId,
                                          QDateTime(ctx.loginDate, QTime::currentTime())},
                                         ctx.donotSaveDeletedBills);
            conn.Execute(QStringLiteral("DELETE FROM PVALUES WHERE Doc_Id = ?"), {docId});
            posting::RemoveDocumentPairs(conn, docId, ctx.billToBillOn);
            for (posting::Book b : {posting::Book::DayBook, posting::Book::TcBook})
                posting::RemoveDocumentRows(conn, b, docId, VoucherRowKinds());
            conn.Execute(QStringLiteral("DELETE FROM APM_VALUES WHERE DOC_ID = ?"), {docId});
        }

        QStringList cols = {"Tt_Id", "TSeries", "TNo", "TExtn", "Mode", "Doc_Date", "Doc_DueDate", "Salesman_Id",
                            "Bill_Amt", "Act_ID", "Ent_Uid", "db_save", "TcBook", "Narration", "ChqAmt"};
        QVariantList vals = {t.tid,  h.series, found,  h.extn,      h.mode,     h.date,
                             h.date, h.salesmanId, billAmt, headerAcc, ctx.userId, 1,
                             0,      h.narration,
                             mdlGeneral::NullToNum(QVariant(h.chqAmtText.trimmed()))};
        if (h.branchId >= 0)
            cols << QStringLiteral("Branch_Id"), vals << h.branchId;
        if (ctx.viewModesOn)
            cols << QStringLiteral("Doc_Type"), vals << h.viewMode.toInt();
        QStringList marks(cols.size(), QStringLiteral("?"));
        // The entry date: the server's clock on the server, else this computer's.
        cols << QStringLiteral("Ent_Date");
        if (ctx.now || !conn.IsPostgres()) {
            marks << QStringLiteral("?");
            vals << (ctx.now ? ctx.now() : QDateTime::currentDateTime());
        } else {
            marks << QStringLiteral("LOCALTIMESTAMP(0)");
        }
        if (h.edmode) {
            QStringList sets;
            for (int i = 0; i < cols.size(); ++i)
                sets << cols[i] + QStringLiteral(" = ") + marks[i];
            vals << docId;
            if (conn.Execute(QStringLiteral("UPDATE Doc_Header SET %1 WHERE Doc_Id = ?").arg(sets.join(QLatin1Char(','))),
                             vals)
                == 0)
                throw db::DbError(QStringLiteral("This voucher was deleted by another user."));
        } else {
            vals.prepend(docId);
            conn.Execute(QStringLiteral("INSERT INTO Doc_Header (Doc_Id,%1) VALUES (?,%2)")
                             .arg(cols.join(QLatin1Char(',')), marks.join(QLatin1Char(','))),
                         vals);
        }

        std::vector<QVariantList> params;
        for (int i = 0; i < v.paramValues.size(); ++i)
            if (!v.paramValues[i].trimmed().isEmpty())
                params.push_back({docId, i + 1, v.paramValues[i]});
        conn.InsertRows(QStringLiteral("PVALUES"), {"Doc_Id", "PM_ID", "Value"}, params);

        mdlGeneral::SetStatusCaption(QStringLiteral("Accounting Info Saving is in progress..."));
        posting::DocumentPosting rows = BuildVoucherPosting(v, ctx, docId, firstPostingId);
        // A new voucher has no rows yet; an edited one's rows of other kinds
        // (advances, charges) stay and count in its balance.
        rows.fresh = !h.edmode;
        posting::PostDocument(conn, rows);
        tr.Commit();
    } catch (const db::DbError& e) {
        status.Close();
        const QString m = QStringLiteral("The voucher was not saved; nothing was changed.\n%1").arg(e.Description());
        MsgBox(m, vbCritical);
        VoucherSaveResult r;
        r.message = m;
        return r;
    }
    status.Close();
    h.docId = docId;
    h.number = QString::number(found);
    h.edmode = false;
    VoucherSaveResult r;
    r.saved = true;
    r.docId = docId;
    r.tno = found;
    r.firstPostingId = firstPostingId;
    return r;
}

} // namespace vouchers
