#include "masters/Cls_COA.h"

#include "acntsql/clsSQLACNT.h"
#include "platform/db/Locks.h"
#include "shared/general/DbHelpers.h"
#include "shared/general/SessionState.h"
#include "shared/general/mdlGeneral.h"

#include <QLocale>
#include <cmath>

namespace masters {

namespace {

// The book a caller names: "daybook" or "TCBOOK"; anything else is refused.
QString CheckedBook(const QString& book)
{
    const QString b = book.trimmed().toLower();
    if (b == QLatin1String("daybook"))
        return QStringLiteral("daybook");
    if (b == QLatin1String("tcbook"))
        return QStringLiteral("TCBOOK");
    throw db::DbError(QStringLiteral("Not a posting book: %1").arg(book));
}

const QStringList kOpeningCols = {"Sr_No", "TRdate", "Act_ID", "Amount", "Type", "Doc_ID", "Ent_Date", "Ent_Uid",
                                  "TSeries", "Tno", "TExtn", "Doc_Type", "Div_No"};

// First ids of a block from the counters; throws before anything changes
// when the counter gives nothing.
QList<qint64> ReserveIds(const QStringList& names, const QList<int>& counts)
{
    QStringList inc;
    for (int n : counts)
        inc << QString::number(n);
    const QString got = mdlGeneral::NextDocMaxIds(names.join(QLatin1Char(',')), inc.join(QLatin1Char(',')));
    const QStringList parts = got.split(QLatin1Char(','), Qt::SkipEmptyParts);
    if (parts.size() != names.size())
        throw db::DbError(QStringLiteral("No ids could be reserved from %1.").arg(names.join(QLatin1Char(','))));
    QList<qint64> out;
    for (const QString& p : parts) {
        bool ok = false;
        out << p.toLongLong(&ok);
        if (!ok)
            throw db::DbError(QStringLiteral("No ids could be reserved from %1.").arg(names.join(QLatin1Char(','))));
    }
    return out;
}

} // namespace

CoaContext SessionCoaContext()
{
    CoaContext c;
    c.fyStart = gFyStart;
    c.viewModesOn = gViewModesOn;
    c.userId = gUserId;
    c.today = mdlGeneral::GetServerDate().date();
    return c;
}

bool Cls_COA::Add_Accmst(db::Connection& conn, const AccountRecord& in, int editMode)
{
    AccountRecord a = in;
    if (a.higher <= 0) { // a node placed under no group is an asset under group 1
        a.higher = 1;
        a.mainGroup = QStringLiteral("A");
    }
    db::Transaction t(conn);
    db::Recordset rs = conn.OpenRecordset(QStringLiteral("SELECT Rec_higher FROM Accmst WHERE Act_Id = ?"), {a.id});
    const bool exists = !rs.Eof();
    const int oldGroup = exists ? rs.GetInt(QStringLiteral("Rec_higher")) : 0;
    const QVariantList values = {a.name, a.type, a.code, a.mainGroup, a.higher, a.cat, a.tradeType, a.controlAcc,
                                 a.opSplit ? -1 : 0, a.subType, a.billMode, a.chqAmt, a.ctPer, a.salesmanId};
    if (editMode == 0) {
        if (exists)
            throw db::DbError(QStringLiteral("Account %1 already exists.").arg(a.id));
        QVariantList v = values;
        v << a.id << m_ctx.today << m_ctx.userId;
        conn.Execute(QStringLiteral("INSERT INTO Accmst (Act_Name, Act_Type, Act_Code, Act_MG, Rec_higher, Act_Cat, "
                                    "Act_TT, Act_CA, Act_OpSplit, Act_ST, Act_billMode, ChqAmt, CTPer, SM_ID, Act_Id, "
                                    "Ent_Date, Ent_Uid, Rec_level, Rec_index, Rec_order) "
                                    "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 0, 0, 0)"),
                     v);
    } else {
        if (!exists)
            throw db::DbError(QStringLiteral("Account %1 does not exist.").arg(a.id));
        QVariantList v = values;
        v << a.id;
        conn.Execute(QStringLiteral("UPDATE Accmst SET Act_Name = ?, Act_Type = ?, Act_Code = ?, Act_MG = ?, "
                                    "Rec_higher = ?, Act_Cat = ?, Act_TT = ?, Act_CA = ?, Act_OpSplit = ?, Act_ST = ?, "
                                    "Act_billMode = ?, ChqAmt = ?, CTPer = ?, SM_ID = ? WHERE Act_Id = ?"),
                     v);
    }
    if (editMode == 0 || (oldGroup > 0 && oldGroup != a.higher))
        UpdateRecOrder(conn, a.id, 0, a.higher);
    t.Commit();
    return true;
}

bool Cls_COA::Add_Sale_Types(db::Connection& conn, int saleType, const QString& saleText, double rate,
                             int freeActId, int signType, int gst, int inputOutput)
{
    conn.Execute(QStringLiteral("INSERT INTO SALE_TYPES (Sale_Type, Sale_Text, Rate, Free_Act_Id, Sign_Type, GST, "
                                "Input_Output) VALUES (?, ?, ?, ?, ?, ?, ?)"),
                 {saleType, saleText, rate, freeActId, signType, gst, inputOutput});
    return true;
}

void Cls_COA::UpdateRecOrder(db::Connection& conn, int actId, int srcGroup, int targetGroup)
{
    Q_UNUSED(srcGroup);
    db::Transaction t(conn);
    db::LockForWrite(conn, kChartLock);
    // The group's level, the largest index among its members and the
    // largest order within its whole subtree (the group included), in one read.
    db::Recordset rs = conn.OpenRecordset(
        QStringLiteral("WITH RECURSIVE sub(id) AS (SELECT ? UNION SELECT a.Act_Id FROM Accmst a "
                       "JOIN sub ON a.Rec_higher = sub.id) "
                       "SELECT (SELECT MAX(Rec_level) FROM Accmst WHERE Act_Id = ?) AS lvl, "
                       "(SELECT MAX(Rec_index) FROM Accmst WHERE Rec_higher = ?) AS idx, "
                       "(SELECT MAX(Rec_order) FROM Accmst WHERE Act_Id IN (SELECT id FROM sub)) AS ord"),
        {targetGroup, targetGroup, targetGroup});
    const int level = rs.GetInt(QStringLiteral("lvl"));
    const int index = rs.GetInt(QStringLiteral("idx"));
    const int order = rs.GetInt(QStringLiteral("ord"));
    conn.Execute(QStringLiteral("UPDATE Accmst SET Rec_order = Rec_order + 1 WHERE Rec_order > ?"), {order});
    conn.Execute(QStringLiteral("UPDATE Accmst SET Rec_index = ?, Rec_level = ?, Rec_order = ? WHERE Act_Id = ?"),
                 {index + 1, level + 1, order + 1, actId});
    t.Commit();
}

void Cls_COA::Add_AccAdr(db::Connection& conn, int actId, const AccountAddress& a)
{
    static const QStringList cols = {
        "Act_id", "Person", "Add_Line1", "Add_Line2", "Act_Town", "Act_District", "Act_state", "Act_PinNo", "Act_Ph1",
        "Act_Ph2", "Act_STD", "Act_Cell", "Act_email", "Act_cstno", "Act_sstno", "Act_credit", "Act_CrDays",
        "area_id", "Act_Transport", "Act_Mode", "Act_VAT_TINNO", "Act_Photo", "Act_RATE", "ship_Person",
        "ship_Add_Line1", "ship_Add_Line2", "ship_Act_Town", "ship_Act_District", "ship_Act_state", "ship_Act_PinNo",
        "ship_Act_Ph1", "ship_Act_Ph2", "ship_Act_STD", "ship_Act_Cell", "ship_Act_Email", "d20b", "AADHARNO", "GSTIN",
        "GstTaxType", "Act_DuesControlDays", "Ship_Act_GSTIN", "Ship_Act_AadharNo", "Ship_Act_PANNO", "d21b"};
    db::Transaction t(conn);
    // d21b is written by the data transfer, not by the account window: keep it.
    const QVariant d21b = conn.Scalar(QStringLiteral("SELECT d21b FROM AccAdr WHERE Act_id = ?"), {actId});
    conn.Execute(QStringLiteral("DELETE FROM AccAdr WHERE Act_id = ?"), {actId});
    const QVariantList v = {actId, a.Person, a.Add_Line1, a.Add_Line2, a.Act_Town, a.Act_District, a.Act_state,
                            a.Act_PinNo, a.Act_Ph1, a.Act_Ph2, a.Act_STD, a.Act_Cell, a.Act_email, a.Act_cstno,
                            a.Act_sstno, a.Act_credit, a.Act_CrDays, a.area_id, a.Act_Transport, a.Act_Mode,
                            a.Act_VAT_TINNO, a.Act_Photo, a.Act_RATE, a.ship_Person, a.ship_Add_Line1,
                            a.ship_Add_Line2, a.ship_Act_Town, a.ship_Act_District, a.ship_Act_state,
                            a.ship_Act_PinNo, a.ship_Act_Ph1, a.ship_Act_Ph2, a.ship_Act_STD, a.ship_Act_Cell,
                            a.ship_Act_Email, a.d20b, a.AADHARNO, a.GSTIN, a.GstTaxType, a.Act_DuesControlDays,
                            a.Ship_Act_GSTIN, a.Ship_Act_AadharNo, a.Ship_Act_PANNO,
                            d21b.isValid() ? d21b : db::Null()};
    conn.InsertRows(QStringLiteral("AccAdr"), cols, {v});
    t.Commit();
}

void Cls_COA::Add_TaxRates(db::Connection& conn, int actId, double cst, double sst, const QString& commodity,
                           double addTaxRate, double surCharge)
{
    db::Transaction t(conn);
    conn.Execute(QStringLiteral("DELETE FROM Tax_Rates WHERE Act_id = ?"), {actId});
    conn.Execute(QStringLiteral("INSERT INTO Tax_Rates (Act_id, Cst, sst, act_commadity, Add_TaxRate, Sur_Charge) "
                                "VALUES (?, ?, ?, ?, ?, ?)"),
                 {actId, cst, sst, commodity, addTaxRate, surCharge});
    t.Commit();
}

void Cls_COA::Add_AccBdg(db::Connection& conn, int actId, const std::array<double, 12>& values)
{
    std::vector<QVariantList> rows;
    const QLocale c = QLocale::c();
    for (int m = 1; m <= 12; ++m) {
        const QDate d = m_ctx.fyStart.addMonths(m - 1);
        rows.push_back({actId, m, c.monthName(d.month()) + QLatin1Char(' ') + QString::number(d.year()),
                        values[size_t(m - 1)]});
    }
    db::Transaction t(conn);
    conn.Execute(QStringLiteral("DELETE FROM accbdg WHERE Act_id = ?"), {actId});
    conn.InsertRows(QStringLiteral("accbdg"), {"Act_id", "Mon_index", db::Ident("Month", conn.dialect()), "BdgAmt"},
                    rows);
    t.Commit();
}

QVariantList Cls_COA::RowValues(const OpeningRow& r) const
{
    const QVariant none = db::Null();
    return {r.srNo,
            r.trDate,
            r.accNo,
            std::fabs(r.amount),
            r.type,
            -1,
            m_ctx.today,
            m_ctx.userId,
            r.withBillNo ? QVariant(r.series) : none,
            r.withBillNo ? QVariant(r.tno) : none,
            r.withBillNo ? QVariant(r.extn) : none,
            m_ctx.viewModesOn ? r.docType : 0,
            r.branch};
}

void Cls_COA::AddRecDaybook(db::Connection& conn, const OpeningRow& r)
{
    conn.InsertRows(CheckedBook(r.book), kOpeningCols, {RowValues(r)});
}

QString Cls_COA::ControlGroupsSql(int branch, int sMode) const
{
    const QString mode = m_ctx.viewModesOn ? QStringLiteral(" AND TCBOOK.Doc_Type = %1").arg(sMode) : QString();
    return QStringLiteral(
               "SELECT TCBOOK.Div_No AS div_no, Accmst.Act_CA AS act_ca, "
               "SUM(CASE WHEN TCBOOK.Type = 'D' OR TCBOOK.Type = 'P' THEN TCBOOK.Amount ELSE -TCBOOK.Amount END) AS bal "
               "FROM TCBOOK INNER JOIN Accmst ON TCBOOK.Act_ID = Accmst.Act_Id "
               "WHERE TCBOOK.Doc_ID = -1 AND Accmst.Act_CA > 0%1%2 GROUP BY TCBOOK.Div_No, Accmst.Act_CA "
               "ORDER BY TCBOOK.Div_No, Accmst.Act_CA")
        .arg(mode, branch >= 1 ? QStringLiteral(" AND TCBOOK.Div_No = %1").arg(branch) : QString());
}

Cls_COA::OpeningIds Cls_COA::ReserveOpeningIds(db::Connection& conn, int lineCount, int branch, int sMode,
                                               bool subAccount)
{
    if (sMode < 0 || sMode > 3)
        throw db::DbError(QStringLiteral("Not a series class: %1").arg(sMode));
    // The account's rows, then (for a sub account) one day-book row per
    // control group, then account 5's.
    int groupsBefore = 0;
    if (subAccount)
        groupsBefore = conn.OpenRecordset(ControlGroupsSql(branch, sMode)).RecordCount() + 1; // this save may add one
    OpeningIds ids;
    if (subAccount && lineCount > 0) {
        ids.names << QStringLiteral("TCBOOK") << QStringLiteral("DAYBOOK");
        ids.counts << lineCount << groupsBefore + 1;
    } else {
        ids.names << QStringLiteral("DAYBOOK");
        ids.counts << lineCount + groupsBefore + 1;
    }
    ids.first = ReserveIds(ids.names, ids.counts);
    return ids;
}

void Cls_COA::UpdateOpeningBalance(db::Connection& conn, int actId, const QList<OpeningLine>& lines, int branch,
                                   int sMode, bool subAccount)
{
    const OpeningIds ids = ReserveOpeningIds(conn, int(lines.size()), branch, sMode, subAccount);
    UpdateOpeningBalance(conn, actId, lines, branch, sMode, subAccount, ids);
}

void Cls_COA::UpdateOpeningBalance(db::Connection& conn, int actId, const QList<OpeningLine>& lines, int branch,
                                   int sMode, bool subAccount, const OpeningIds& ids)
{
    if (sMode < 0 || sMode > 3)
        throw db::DbError(QStringLiteral("Not a series class: %1").arg(sMode));
    const QString book = subAccount ? QStringLiteral("TCBOOK") : QStringLiteral("daybook");
    // The series class and branch conditions (sMode is a checked number).
    auto modeCond = [&](const QString& table) {
        return m_ctx.viewModesOn ? QStringLiteral(" AND %1.Doc_Type = %2").arg(table).arg(sMode) : QString();
    };
    const QString branchCond = branch >= 1 ? QStringLiteral(" AND Div_No = %1").arg(branch) : QString();
    const QString ctlGroups = ControlGroupsSql(branch, sMode);
    const bool twoBlocks = subAccount && !lines.isEmpty();
    if (ids.first.size() != (twoBlocks ? 2 : 1) || (twoBlocks && ids.counts.value(0) < lines.size())
        || (!twoBlocks && ids.counts.value(0) < lines.size() + 1))
        throw db::DbError(QStringLiteral("The ids reserved do not fit the opening rows; save again."));
    qint64 nextBook = ids.first[0];
    qint64 nextDay = twoBlocks ? ids.first[1] : ids.first[0] + lines.size();
    const qint64 dayEnd = ids.first.last() + ids.counts.last();

    db::Transaction t(conn);
    conn.Execute(QStringLiteral("DELETE FROM %1 WHERE Doc_ID = -1 AND Act_ID = ?%2%3")
                     .arg(book, modeCond(book), branchCond),
                 {actId});
    std::vector<QVariantList> rows;
    for (const OpeningLine& l : lines) {
        OpeningRow r;
        r.book = book;
        r.srNo = nextBook++;
        r.accNo = actId;
        r.trDate = l.date;
        r.amount = l.amount;
        r.type = l.sign.trimmed().left(1).toUpper();
        r.docType = sMode;
        r.branch = branch;
        r.withBillNo = true;
        r.series = l.series;
        r.tno = l.tno;
        r.extn = l.extn;
        rows.push_back(RowValues(r));
    }
    if (!rows.empty())
        conn.InsertRows(book, kOpeningCols, rows);

    const QDate dayBefore = m_ctx.fyStart.addDays(-1);
    auto derivedRow = [&](int acc, double balance, const QString& type, int div) {
        if (nextDay >= dayEnd)
            throw db::DbError(QStringLiteral("More opening rows than ids reserved; save again."));
        OpeningRow r;
        r.srNo = nextDay++;
        r.accNo = acc;
        r.trDate = dayBefore;
        r.amount = balance;
        r.type = type;
        r.docType = sMode;
        r.branch = div;
        return RowValues(r);
    };

    std::vector<QVariantList> derived;
    if (subAccount) {
        // Each branch's control total keeps its own row and branch.
        db::Recordset g = conn.OpenRecordset(ctlGroups);
        for (; !g.Eof(); g.MoveNext()) {
            const int div = g.GetInt(QStringLiteral("div_no"));
            const int ca = g.GetInt(QStringLiteral("act_ca"));
            const double bal = mdlGeneral::Round(g.GetDouble(QStringLiteral("bal")), 2);
            conn.Execute(QStringLiteral("DELETE FROM daybook WHERE Doc_ID = -1 AND Act_ID = ? AND "
                                        "COALESCE(Div_No, 0) = ?%1")
                             .arg(modeCond(QStringLiteral("daybook"))),
                         {ca, div});
            derived.push_back(derivedRow(ca, bal, bal >= 0 ? QStringLiteral("D") : QStringLiteral("C"), div));
        }
        if (!derived.empty()) {
            conn.InsertRows(QStringLiteral("daybook"), kOpeningCols, derived);
            derived.clear();
        }
    }

    // Account 5 balances the day book's openings of the branch.
    const acntsql::Statement s = clsSQLACNT().GetACNT009(
        acntsql::PostingFilter{m_ctx.viewModesOn ? QString::number(sMode) : QString(), branch}, m_ctx.fyStart);
    const double total = mdlGeneral::Round(mdlGeneral::NullToNum(conn.Scalar(s.text, s.values)), 2);
    conn.Execute(QStringLiteral("DELETE FROM daybook WHERE Doc_ID = -1 AND Act_ID = 5%1%2")
                     .arg(modeCond(QStringLiteral("daybook")), branchCond));
    derived.push_back(derivedRow(5, total, total >= 0 ? QStringLiteral("C") : QStringLiteral("D"), branch));
    conn.InsertRows(QStringLiteral("daybook"), kOpeningCols, derived);
    t.Commit();
}

} // namespace masters
