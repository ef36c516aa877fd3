// The cash book and the bank book: one read of the entries with their
// transaction types, the rows in memory, one multi-row insert under the run.
#include "acntsql/SqlFragments.h"
#include "platform/msg/MsgBox.h"
#include "reports/accounts/CashBankReport.h"

#include <cmath>

using namespace accounts;

namespace {

const QString kNoData = QStringLiteral("There is no data for Current Selection");
const QString kTitle = QStringLiteral("VJ Vendora+ ");

QString PlainNumber(double v) { return QString::number(v, 'g', 15); }

// A voucher kind that makes the entry a voucher row (Doc_Type 1); any other
// kind, or a type without a TTYPES row, is 2.
int DocTypeOf(const QVariant& vouchType)
{
    static const QStringList vouchers = {QStringLiteral("Payments"), QStringLiteral("Receipts"),
                                         QStringLiteral("Journal Voucher"), QStringLiteral("Debit Note"),
                                         QStringLiteral("Credit Note")};
    return vouchers.contains(vouchType.toString()) ? 1 : 2;
}

// Series, number and extension with one blank between them.
QString VoucherNo(const db::Recordset& rs)
{
    const QVariant no = rs.Field("TNo");
    return rs.GetString("TSeries") + QLatin1Char(' ') + (no.isNull() ? QString() : PlainNumber(no.toDouble()))
        + QLatin1Char(' ') + rs.GetString("TExtn");
}

// Whether an entry counts on the receipt (deposit) side of the account's book:
// a payment line into it, a debit of its own row, a credit of the other side.
bool IsReceipt(const QString& type, int actId, int acno)
{
    return type == QLatin1String("P") || (type == QLatin1String("D") && actId == acno)
        || (type == QLatin1String("C") && actId != acno);
}

// The heading lines: the branch line when the company keeps branches, then
// the book's caption and the account's name.
void Heading(db::Connection& c, int branch, const QString& caption, const QString& name, ClsDataBase& hand)
{
    QStringList caps, vals;
    accounts::BranchHeading(c, branch, caps, vals);
    caps << caption;
    vals << name;
    hand.HeadOpt = caps.join(QLatin1Char('|'));
    hand.HeadOptVal = vals.join(QLatin1Char('|'));
}

// What the two books share: the account, the opening balance and the entries.
struct Book {
    QString name;
    double opening = 0;
    std::shared_ptr<ReportRun> run;
};

// The account's name and opening balance into out, then the entries.
db::Recordset Begin(db::Connection& c, int acno, const acntsql::Statement& opening, const acntsql::Statement& entries,
                    CashBankResult& out)
{
    out.accountName = c.Scalar(QStringLiteral("SELECT Act_Name FROM Accmst WHERE Act_Id = ?"), {acno}).toString();
    out.opening = c.Scalar(opening.text, opening.values).toDouble();
    return c.OpenRecordset(entries.text, entries.values);
}

// A stored date column as the engine shows it in the books' queries.
QString StoredDate(int dbType, const QString& column)
{
    bool pg = false;
    acntsql::fragments::EngineOf(dbType, pg);
    return acntsql::fragments::DateText(column, pg);
}

// Writes the rows under the run in one multi-row insert and gives the
// hand-over that reads them.
std::shared_ptr<ClsDataBase> Store(db::Connection& c, const std::shared_ptr<ReportRun>& run, const QString& table,
                                   const QStringList& columns, const std::vector<QVariantList>& rows)
{
    run->Writes(table);
    {
        db::Transaction tr(c);
        c.InsertRows(run->Table(table), columns, rows);
        tr.Commit();
    }
    auto hand = std::make_shared<ClsDataBase>();
    hand->Cnn = std::shared_ptr<db::Connection>(&c, [](db::Connection*) {});
    hand->Run = run;
    hand->QryStr.values = {run->Number()};
    hand->QryExeMethod = 1;
    return hand;
}

// The options both books apply the same way: page break, the order of the
// receipt and payment columns, the running balance column, the heading.
void Layout(const CashBankOptions& o, const QString& receipts, const QString& payments, ClsDataBase& hand)
{
    hand.Overrides.pageBreak = o.pgSkip == -1 ? 1 : 0;
    hand.Overrides.left.insert(receipts, o.depositFirst == 0 ? 5 : 4);
    hand.Overrides.left.insert(payments, o.depositFirst == 0 ? 4 : 5);
    if (o.runBal == 0)
        hand.ExcludeIDs = QStringLiteral("|999|");
}

ClsRptParamsPtr ParamsOf(const CashBankOptions& o, int rptId)
{
    auto p = std::make_shared<ClsRptParams>();
    p->M_SmId = o.acno;
    p->m_FromDate = o.fromDate;
    p->m_ToDate = o.toDate;
    p->m_branchId = o.branchId;
    p->m_GroupOrCompany = o.runBal == -1;
    p->M_Smode = o.sMode;
    p->M_ChngCRColor = o.chngColor != 0;
    p->Rptid = rptId;
    return p;
}

} // namespace

namespace accounts {

CashBankOptions CashBankOptionsFrom(const ClsRptParams& p)
{
    CashBankOptions o;
    o.acno = p.M_SmId;
    o.fromDate = p.m_FromDate;
    o.toDate = p.m_ToDate;
    o.branchId = p.m_branchId;
    o.runBal = p.m_GroupOrCompany ? -1 : 0;
    o.sMode = p.M_Smode;
    o.chngColor = p.M_ChngCRColor ? -1 : 0;
    o.showDetails = p.Rptid == 15017 ? -1 : 0;
    return o;
}

} // namespace accounts

CashBankResult Cls_AccReports::FILL_CASHBOOK(const CashBankOptions& o)
{
    CashBankResult out;
    out.reportId = o.showDetails ? 15016 : 13206;
    out.tree = o.showDetails != 0;
    out.preview = o.onScreen == -1 ? 0 : 1;
    out.startPage = o.startPage > 0 ? o.startPage : 1;
    const acntsql::PostingFilter f{o.sMode, o.branchId > 0 ? o.branchId : 0};
    db::Connection& c = *m_ctx.conn;
    try {
        const acntsql::Statement ob = o.acno == 6 ? m_sql.GetTB001(m_ctx.fyStart, o.fromDate, -1, f)
                                                  : m_sql.GetBAL003(o.acno, o.fromDate, acntsql::Book::DayBook, f);
        db::Recordset rs = Begin(c, o.acno, ob, m_sql.getCB001(o.acno, o.fromDate, o.toDate, f), out);
        if (rs.Eof()) {
            MsgBox(kNoData, vbInformation, kTitle);
            return out;
        }
        const QString side = out.opening >= 0 ? QStringLiteral(" Dr") : QStringLiteral(" Cr");
        auto run = std::make_shared<ReportRun>(c, m_ctx.workPrefix);
        std::vector<QVariantList> rows;
        QDate day;
        int pos = 0, level = 0, first = 0;
        for (; !rs.Eof(); rs.MoveNext()) {
            ++pos;
            const QDate d = rs.Field("TRdate").toDate();
            if (pos == 1 || d != day) {
                level = 1;
                first = pos;
            } else {
                ++level;
            }
            day = d;
            const QString type = rs.GetString("Type");
            // The cash account's own lines: R is a receipt, P a payment.
            const bool receipt = o.acno == 6 ? (type == QLatin1String("R") || type == QLatin1String("D"))
                                             : IsReceipt(type, rs.GetInt("Act_ID"), o.acno);
            const double amt = rs.GetDouble("Amount");
            QString name = rs.GetString("Act_Name").trimmed();
            if (o.toByOpt == -1)
                name = (receipt && amt > 0 ? QStringLiteral("To ") : QStringLiteral("By ")) + name;
            rows.push_back({d, VoucherNo(rs), rs.Field("TNo"), rs.GetString("ttype_short"), name, rs.GetString("Narration"),
                            receipt ? QVariant(amt) : QVariant(), receipt ? QVariant() : QVariant(amt),
                            std::fabs(out.opening), side, pos, level == 1 ? QStringLiteral("0") : QString::number(first),
                            level, rs.Field("tt_id"), rs.Field("Doc_ID"), DocTypeOf(rs.Field("vouchtype")), run->Number()});
        }
        const auto hand = Store(c, run, QStringLiteral("repcb"),
                                {"Date", "voucherno", "Tno", "TType", "Name", "NARRATION", "Receipts", "payments", "rbal", "Type",
                                 "indx", "Hid", "Lvlno", "Tid", "Doc_id", "Doc_Type", "Tag"},
                                rows);
        const QString date = StoredDate(m_ctx.dbType, QStringLiteral("Date"));
        const QString table = run->Table(QStringLiteral("repcb"));
        // Receipts in 706 and payments in 707 on both engines.
        if (o.showDetails)
            hand->QryStr.sql = QStringLiteral("SELECT %1 AS \"1\", voucherno || ' ' || COALESCE(TType, '') AS \"2\","
                                              " Name AS \"3\", NARRATION AS \"4\", COALESCE(Receipts, 0) AS \"5\","
                                              " COALESCE(payments, 0) AS \"6\", '' AS \"999\", Type AS type, indx,"
                                              " 1 AS Lvlno, Hid, Tid, Doc_Type, Doc_id AS zoomcol FROM %2"
                                              " WHERE Tag = ? AND Doc_Type = 1 ORDER BY Date, indx")
                                   .arg(date, table);
        else
            hand->QryStr.sql = QStringLiteral("SELECT %1 AS \"1\", voucherno || ' ' || COALESCE(TType, '') AS \"702\","
                                              " Name AS \"704\", NARRATION AS \"705\", COALESCE(Receipts, 0) AS \"706\","
                                              " COALESCE(payments, 0) AS \"707\", '' AS \"999\", Type AS type, indx, Lvlno,"
                                              " Hid, Tid, Doc_Type, Doc_id AS zoomcol FROM %2 WHERE Tag = ? ORDER BY Date, indx")
                                   .arg(date, table);
        hand->StrOpBal = QStringLiteral("||Opening Balance||") + (o.runBal == -1 ? QStringLiteral("|") : QString());
        hand->OpBalAmt = PlainNumber(std::round(out.opening * 100) / 100) + QStringLiteral("|5|") + side;
        hand->RptCaption = (o.showDetails == -1 ? QStringLiteral("Receipt and Payments ") : QStringLiteral("Cash Book"))
            + QStringLiteral(" From ") + DateText(o.fromDate) + QStringLiteral(" TO ") + DateText(o.toDate);
        Layout(o, QStringLiteral("706"), QStringLiteral("707"), *hand);
        Heading(c, o.branchId, QStringLiteral("Cash Account : "), out.accountName, *hand);
        out.hand = hand;
        out.params = ParamsOf(o, 13206);
        out.result = -1;
    } catch (const db::DbError& e) {
        MsgBox(e.Description(), vbCritical);
        out = {};
    }
    return out;
}

CashBankResult Cls_AccReports::FILL_BANKBOOK(const CashBankOptions& o)
{
    CashBankResult out;
    out.reportId = o.showDetails ? 15017 : 13208;
    out.tree = o.showDetails != 0;
    // The bank book itself always opens in the window.
    out.preview = o.showDetails && o.onScreen != -1 ? 1 : 0;
    out.startPage = o.startPage > 0 ? o.startPage : 1;
    const acntsql::PostingFilter f{o.sMode, o.branchId > 0 ? o.branchId : 0};
    db::Connection& c = *m_ctx.conn;
    try {
        // The entries come with their transaction types: no query per entry.
        db::Recordset rs = Begin(c, o.acno, m_sql.GetBAL003(o.acno, o.fromDate, acntsql::Book::DayBook, f),
                                 m_sql.GetBNK001(o.acno, o.fromDate, o.toDate, f), out);
        if (rs.Eof()) {
            MsgBox(kNoData, vbInformation, kTitle);
            return out;
        }
        const QString side = out.opening >= 0 ? QStringLiteral("Dr") : QStringLiteral("Cr");
        auto run = std::make_shared<ReportRun>(c, m_ctx.workPrefix);
        std::vector<QVariantList> rows;
        QDate day;
        int pos = 0, level = 0;
        QString firstIndx;
        for (; !rs.Eof(); rs.MoveNext()) {
            ++pos;
            const QDate d = rs.Field("TRdate").toDate();
            QString indx, hid;
            if (pos == 1 || d != day) {
                level = 1;
                indx = firstIndx = QStringLiteral("D") + QString::number(pos);
                hid = QStringLiteral("0");
            } else {
                ++level;
                indx = QString::number(level);
                hid = firstIndx;
            }
            day = d;
            const double amt = rs.GetDouble("Amount");
            const bool deposit = IsReceipt(rs.GetString("Type"), rs.GetInt("Act_ID"), o.acno);
            const QString name = rs.GetString("Act_Name");
            QString account;
            if (o.toByOpt == -1)
                account = (deposit && amt > 0 ? QStringLiteral("To ") : QStringLiteral("By ")) + name;
            else
                account = name.isEmpty() ? rs.GetString("Narration") : name;
            rows.push_back({d, rs.Field("Sr_No"), rs.GetString("Narration"), rs.GetString("chqno"), VoucherNo(rs),
                            rs.Field("TNo"), rs.GetString("ttype_short"), rs.Field("tt_id"), rs.Field("Doc_ID"),
                            DocTypeOf(rs.Field("vouchtype")), level, indx, hid, deposit ? QVariant(amt) : QVariant(),
                            deposit ? QVariant() : QVariant(amt), account, std::fabs(out.opening), side, run->Number()});
        }
        const auto hand = Store(c, run, QStringLiteral("repbbk"),
                                {"TRdate", "Sr_no", "NARRATION", "chqno", "voucherno", "Tno", "TType", "Tid", "Doc_id", "Doc_Type",
                                 "Lvlno", "indx", "Hid", "Receipts", "payments", "Account", "Balance", "Type", "Tag"},
                                rows);
        const QString date = StoredDate(m_ctx.dbType, QStringLiteral("TRdate"));
        const QString table = run->Table(QStringLiteral("repbbk"));
        if (o.showDetails)
            hand->QryStr.sql = QStringLiteral("SELECT %1 AS \"1\", voucherno AS \"2\", TType AS \"903\", Account AS \"3\","
                                              " NARRATION AS \"4\", chqno AS \"906\", COALESCE(Receipts, 0) AS \"5\","
                                              " COALESCE(payments, 0) AS \"6\", '' AS \"999\", Type AS type, indx,"
                                              " 1 AS Lvlno, Hid, Tid, Doc_id AS zoomcol, Doc_Type FROM %2"
                                              " WHERE Tag = ? AND Doc_Type = 1 ORDER BY TRdate, voucherno, Sr_no")
                                   .arg(date, table);
        else
            hand->QryStr.sql = QStringLiteral("SELECT %1 AS \"1\", voucherno AS \"902\", TType AS \"903\", Account AS \"904\","
                                              " NARRATION AS \"905\", chqno AS \"906\", COALESCE(Receipts, 0) AS \"907\","
                                              " COALESCE(payments, 0) AS \"908\", '' AS \"999\", Type AS type, indx, Lvlno,"
                                              " Hid, Tid, Doc_id AS zoomcol, Doc_Type FROM %2 WHERE Tag = ?"
                                              " ORDER BY TRdate, voucherno, Sr_no")
                                   .arg(date, table);
        hand->StrOpBal = QStringLiteral("||Opening Balance|||") + (o.runBal == -1 ? QStringLiteral("|") : QString());
        hand->OpBalAmt = PlainNumber(out.opening) + QStringLiteral("|6|") + side;
        hand->RptCaption = (o.showDetails ? QStringLiteral("Bank Details From ") : QStringLiteral("Bank Book From "))
            + DateText(o.fromDate) + QStringLiteral(" TO ") + DateText(o.toDate);
        Layout(o, QStringLiteral("907"), QStringLiteral("908"), *hand);
        Heading(c, o.branchId, QStringLiteral("Bank Account"), out.accountName, *hand);
        out.hand = hand;
        out.params = ParamsOf(o, out.reportId);
        out.result = -1;
    } catch (const db::DbError& e) {
        MsgBox(e.Description(), vbCritical);
        out = {};
    }
    return out;
}
