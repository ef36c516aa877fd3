#include "vouchers/BillToBill.h"
#include "platform/db/Locks.h"
#include "platform/db/Recordset.h"
#include "posting/PostingCore.h"
#include "session/login/mdl012.h"
#include <QHash>
#include <cmath>

namespace vouchers {

namespace {

QString PlainNumber(const QVariant& v)
{
    if (v.isNull() || v.toString().isEmpty())
        return {};
    bool ok = false;
    const double d = v.toDouble(&ok);
    return ok ? QString::number(d, 'f', 0) : v.toString();
}

QString Joined(const QString& a, const QString& b, const QString& c)
{
    return a + QLatin1Char(' ') + b + QLatin1Char(' ') + c;
}

// "?" placeholders and values for a list of types.
QString TypeMarks(const QStringList& types, QVariantList& v)
{
    QStringList marks;
    for (const QString& t : types) {
        marks << QStringLiteral("?");
        v << t;
    }
    return marks.join(QLatin1Char(','));
}

const QString kRowsJoin = QStringLiteral(
    " FROM daybook LEFT JOIN Doc_Header h ON h.Doc_Id = daybook.Doc_ID ");

} // namespace

qint64 Paise(double amount)
{
    return std::llround(amount * 100.0);
}

QString DayBookModeFilter(const QString& modeText)
{
    if (modeText.isEmpty())
        return {};
    return mdl012::GetModeFilter(modeText, false, true, false);
}

QString ModeOfDayBookFilter(const QString& condition)
{
    const QString c = condition.simplified();
    if (c.isEmpty())
        return {};
    for (const QString& m : mdl012::ModeTexts())
        if (mdl012::GetModeFilter(m, false, true, false).simplified().compare(c, Qt::CaseInsensitive) == 0)
            return m;
    return QStringLiteral("?");
}

QStringList OwnSide(const QString& type)
{
    const QString t = type.trimmed().toUpper();
    return (t == QLatin1String("D") || t == QLatin1String("P")) ? QStringList{"D", "P"} : QStringList{"C", "R"};
}

QStringList OppositeSide(const QString& type)
{
    return OwnSide(type).first() == QLatin1String("D") ? QStringList{"C", "R"} : QStringList{"D", "P"};
}

bool HasSomethingToAdjust(db::Connection& conn, qint64 srNo, const QString& modeText)
{
    const double own =
        conn.Scalar(QStringLiteral("SELECT SUM(Amount) FROM ADJUST WHERE Sr_No = ?"), {srNo}).toDouble();
    db::Recordset r = conn.OpenRecordset(
        QStringLiteral("SELECT Amount, Bl_Adjusted, Act_id, Type FROM daybook WHERE Sr_No = ?"), {srNo});
    if (r.Eof() || r.IsNull(QStringLiteral("Amount")) || r.IsNull(QStringLiteral("Bl_Adjusted")))
        return false;
    const double open = r.GetDouble(QStringLiteral("Amount")) - r.GetDouble(QStringLiteral("Bl_Adjusted"));
    if (Paise(open + own) <= 0)
        return false;
    QVariantList v{r.GetInt(QStringLiteral("Act_id"))};
    const QString marks = TypeMarks(OppositeSide(r.GetString(QStringLiteral("Type"))), v);
    const double other = conn.Scalar(QStringLiteral("SELECT SUM(Amount - COALESCE(Bl_Adjusted, 0)) FROM daybook "
                                                    "WHERE Act_id = ? AND Type IN (%1)")
                                             .arg(marks) +
                                         DayBookModeFilter(modeText),
                                     v)
                             .toDouble();
    return Paise(other) > 0;
}

void DeleteBilltoBillAdj(db::Connection& conn, qint64 srNo)
{
    db::Transaction tr(conn);
    posting::RemoveRowPairs(conn, srNo, false);
    tr.Commit();
}

// ------------------------------------------------------------------ model

void BillToBill::Load(db::Connection& conn, qint64 srNo, qint64 oldSrNo, int deleteData, const QString& modeText)
{
    m_row = AdjustingRow{};
    m_row.srNo = srNo;
    m_bills.clear();
    m_deleteData = deleteData == 1 ? 1 : 0;
    m_mode = modeText;
    const QString filter = DayBookModeFilter(modeText);

    db::Recordset r = conn.OpenRecordset(
        QStringLiteral("SELECT daybook.Act_id, daybook.TrDate, daybook.Amount, daybook.Bl_Adjusted, daybook.Type, "
                       "h.TSeries, h.TNo, h.TExtn, a.Act_Name") +
            kRowsJoin + QStringLiteral("LEFT JOIN Accmst a ON a.Act_Id = daybook.Act_id WHERE daybook.Sr_No = ?") +
            filter,
        {srNo});
    if (r.Eof())
        return;
    m_row.found = true;
    m_row.actId = r.GetInt(QStringLiteral("Act_id"));
    m_row.actName = r.GetString(QStringLiteral("Act_Name"));
    m_row.date = r.GetDate(QStringLiteral("TrDate"));
    m_row.docNo = Joined(r.GetString(QStringLiteral("TSeries")), PlainNumber(r.Field(QStringLiteral("TNo"))),
                         r.GetString(QStringLiteral("TExtn")));
    m_row.open = r.GetDouble(QStringLiteral("Amount")) - r.GetDouble(QStringLiteral("Bl_Adjusted"));
    m_row.type = r.GetString(QStringLiteral("Type")).trimmed().toUpper();
    if (Paise(m_row.open) <= 0)
        return;

    const QStringList opposite = OppositeSide(m_row.type);
    const bool debits = opposite.first() == QLatin1String("D");
    QVariantList v{m_row.actId};
    const QString marks = TypeMarks(opposite, v);
    // The rounding test is made here, in paise, the same on both engines.
    for (db::Recordset b = conn.OpenRecordset(
             QStringLiteral("SELECT daybook.Sr_No, daybook.Doc_ID, daybook.TrDate, daybook.Amount, daybook.Bl_Adjusted, "
                            "daybook.tseries AS own_series, daybook.tno AS own_no, h.TSeries, h.TNo, h.TExtn, "
                            "h.Supp_BillNo") +
                 kRowsJoin + QStringLiteral("WHERE daybook.Act_id = ? AND daybook.Type IN (%1)").arg(marks) + filter +
                 QStringLiteral(" ORDER BY daybook.TrDate, h.TSeries, h.TNo, h.TExtn, daybook.Sr_No"),
             v);
         !b.Eof(); b.MoveNext()) {
        const double amount = b.GetDouble(QStringLiteral("Amount"));
        const double done = b.GetDouble(QStringLiteral("Bl_Adjusted"));
        if (b.IsNull(QStringLiteral("Bl_Adjusted")) || Paise(amount) <= Paise(done))
            continue;
        BillLine l;
        l.srNo = b.GetInt64(QStringLiteral("Sr_No"));
        l.docId = b.GetInt(QStringLiteral("Doc_ID"));
        l.date = b.GetDate(QStringLiteral("TrDate"));
        l.open = amount - done;
        const bool opening = l.docId == -1;
        const QString extn = b.GetString(QStringLiteral("TExtn"));
        if (debits) {
            const QString series =
                opening ? b.GetString(QStringLiteral("own_series")) + QLatin1Char(' ') +
                              PlainNumber(b.Field(QStringLiteral("own_no")))
                        : b.GetString(QStringLiteral("TSeries"));
            l.docNo = Joined(series, opening ? QString() : PlainNumber(b.Field(QStringLiteral("TNo"))), extn);
        } else {
            const QString supp = b.GetString(QStringLiteral("Supp_BillNo"));
            const QString number = opening ? QString()
                                   : !supp.isEmpty()
                                       ? supp
                                       : b.GetString(QStringLiteral("TSeries")) + QLatin1Char(' ') +
                                             PlainNumber(b.Field(QStringLiteral("TNo")));
            l.docNo = Joined(QString(), number, extn);
        }
        m_bills.push_back(l);
    }

    // The pairs held for the row before its document was rewritten.
    if (oldSrNo > 0)
        for (db::Recordset h = conn.OpenRecordset(
                 QStringLiteral("SELECT Rel_Sr_No, Amount FROM adjusted WHERE Sr_No = ?"), {oldSrNo});
             !h.Eof(); h.MoveNext()) {
            const qint64 rel = h.GetInt64(QStringLiteral("Rel_Sr_No"));
            for (BillLine& l : m_bills)
                if (l.srNo == rel && l.alloc == 0) {
                    l.alloc = h.GetDouble(QStringLiteral("Amount"));
                    break;
                }
        }
}

double BillToBill::Adjusted() const
{
    qint64 p = 0;
    for (const BillLine& l : m_bills)
        p += Paise(l.alloc);
    return p / 100.0;
}

double BillToBill::Limit(int i) const
{
    if (i < 0 || i >= int(m_bills.size()))
        return 0;
    const qint64 others = Paise(Adjusted()) - Paise(m_bills[size_t(i)].alloc);
    const qint64 lim = std::min(Paise(m_bills[size_t(i)].open), Paise(Adjustable()) - others);
    return std::max<qint64>(lim, 0) / 100.0;
}

double BillToBill::Enter(int i)
{
    if (i < 0 || i >= int(m_bills.size()))
        return 0;
    BillLine& l = m_bills[size_t(i)];
    if (Paise(l.alloc) == 0) {
        const qint64 left = Paise(ToBeAdjusted());
        l.alloc = std::max<qint64>(0, std::min(left, Paise(l.open))) / 100.0;
    }
    return l.alloc;
}

bool BillToBill::SetAllocation(int i, double amount)
{
    if (i < 0 || i >= int(m_bills.size()) || amount < 0 || Paise(amount) > Paise(Limit(i)))
        return false;
    m_bills[size_t(i)].alloc = Paise(amount) / 100.0;
    return true;
}

void BillToBill::ForceAllocation(int i, double amount)
{
    if (i >= 0 && i < int(m_bills.size()))
        m_bills[size_t(i)].alloc = amount;
}

BillToBill::SaveResult BillToBill::Save(db::Connection& conn)
{
    if (Paise(Adjusted()) > Paise(Adjustable()))
        return SaveResult::OverAllocated;
    // Nothing listed: nothing to write (replace mode no longer clears the
    // row's earlier pairs unseen).
    if (!m_row.found || m_bills.empty())
        return SaveResult::Nothing;

    db::Transaction tr(conn);
    // Writers of one account's pairs take turns; what they read below is
    // what the other desktops committed.
    db::LockForWrite(conn, QStringLiteral("ADJUST:%1").arg(m_row.actId));

    // The row's own pairs as they stand now (replace mode frees them first).
    QHash<qint64, qint64> ownNow;
    qint64 ownTotal = 0;
    for (db::Recordset p = conn.OpenRecordset(
             QStringLiteral("SELECT Rel_Sr_No, Amount FROM ADJUST WHERE Sr_No = ?"), {m_row.srNo});
         !p.Eof(); p.MoveNext()) {
        const qint64 a = Paise(p.GetDouble(QStringLiteral("Amount")));
        ownNow[p.GetInt64(QStringLiteral("Rel_Sr_No"))] += a;
        ownTotal += a;
    }
    const bool replace = m_deleteData == 0;
    QHash<qint64, qint64> openNow;
    {
        QList<qint64> ids{m_row.srNo};
        for (const BillLine& l : m_bills)
            ids << l.srNo;
        QStringList marks;
        QVariantList v;
        for (qint64 id : ids) {
            marks << QStringLiteral("?");
            v << id;
        }
        for (db::Recordset r = conn.OpenRecordset(
                 QStringLiteral("SELECT Sr_No, Amount, Bl_Adjusted FROM daybook WHERE Sr_No IN (%1)")
                     .arg(marks.join(QLatin1Char(','))),
                 v);
             !r.Eof(); r.MoveNext())
            openNow[r.GetInt64(QStringLiteral("Sr_No"))] =
                Paise(r.GetDouble(QStringLiteral("Amount"))) - Paise(r.GetDouble(QStringLiteral("Bl_Adjusted")));
    }
    if (!openNow.contains(m_row.srNo))
        throw AdjustConflict(QStringLiteral("This entry was deleted by another user; nothing was adjusted."));
    const qint64 rowOpen = openNow.value(m_row.srNo) + (replace ? ownTotal : 0);
    if (Paise(Adjusted()) > rowOpen)
        throw AdjustConflict(QStringLiteral("This entry was adjusted by another user meanwhile; its open amount is "
                                            "now %1. Nothing was saved.")
                                 .arg(rowOpen / 100.0, 0, 'f', 2));
    for (const BillLine& l : m_bills) {
        const qint64 a = Paise(l.alloc);
        if (a <= 0)
            continue;
        if (!openNow.contains(l.srNo))
            throw AdjustConflict(QStringLiteral("A bill dated %1 was deleted by another user; nothing was saved.")
                                     .arg(l.date.toString(QStringLiteral("dd/MMM/yyyy"))));
        const qint64 billOpen = openNow.value(l.srNo) + (replace ? ownNow.value(l.srNo) : 0);
        if (a > billOpen)
            throw AdjustConflict(QStringLiteral("The bill %1 dated %2 was adjusted by another user meanwhile; its "
                                                "open amount is now %3. Nothing was saved.")
                                     .arg(l.docNo.simplified(), l.date.toString(QStringLiteral("dd/MMM/yyyy")))
                                     .arg(billOpen / 100.0, 0, 'f', 2));
    }

    if (replace)
        posting::RemoveRowPairs(conn, m_row.srNo, false);
    for (const BillLine& l : m_bills)
        if (Paise(l.alloc) > 0)
            posting::AddAdjustPair(conn, m_row.srNo, l.srNo, Paise(l.alloc) / 100.0);

    // Spot collection: a bill settled in full on or before its due date.
    for (const BillLine& l : m_bills) {
        if (l.docId == -1)
            continue;
        conn.Execute(QStringLiteral("UPDATE Doc_Header SET sp_collected = 0 WHERE Doc_Id = ?"), {l.docId});
        if (Paise(l.alloc) >= Paise(l.open))
            conn.Execute(QStringLiteral("UPDATE Doc_Header SET sp_collected = 1 WHERE Doc_Id = ? AND "
                                        "Doc_DueDate >= ?"),
                         {l.docId, m_row.date});
    }
    tr.Commit();
    return SaveResult::Saved;
}

// ------------------------------------------------------ unadjusted rows

bool UnadjustedRows::CreditsActive() const
{
    return actType == QLatin1String("Customer") || actType == QLatin1String("Customer-Supplier");
}

UnadjustedRows LoadUnadjusted(db::Connection& conn, int actId, const QString& modeText)
{
    UnadjustedRows out;
    out.actType = conn.Scalar(QStringLiteral("SELECT Act_type FROM Accmst WHERE Act_Id = ?"), {actId}).toString();
    // One read for both sides; the rounding test is made here, in paise.
    for (db::Recordset r = conn.OpenRecordset(
             QStringLiteral("SELECT daybook.Sr_No, daybook.Doc_ID, daybook.TrDate, daybook.Type, daybook.Amount, "
                            "daybook.Bl_Adjusted, h.TSeries, h.TNo, h.TExtn") +
                 kRowsJoin +
                 QStringLiteral("WHERE daybook.Act_id = ? AND daybook.Type IN ('D','P','C','R')") +
                 DayBookModeFilter(modeText) +
                 QStringLiteral(" ORDER BY daybook.TrDate, h.TSeries, h.TNo, h.TExtn, daybook.Sr_No"),
             {actId});
         !r.Eof(); r.MoveNext()) {
        const double open = r.GetDouble(QStringLiteral("Amount")) - r.GetDouble(QStringLiteral("Bl_Adjusted"));
        if (Paise(open) <= 0)
            continue;
        OpenRow o;
        o.srNo = r.GetInt64(QStringLiteral("Sr_No"));
        o.docId = r.GetInt(QStringLiteral("Doc_ID"));
        o.date = r.GetDate(QStringLiteral("TrDate"));
        o.open = open;
        o.docNo = o.docId == -1 ? QStringLiteral("Opening Balance")
                                : Joined(r.GetString(QStringLiteral("TSeries")),
                                         PlainNumber(r.Field(QStringLiteral("TNo"))),
                                         r.GetString(QStringLiteral("TExtn")));
        const QString t = r.GetString(QStringLiteral("Type")).trimmed().toUpper();
        (t == QLatin1String("D") || t == QLatin1String("P") ? out.debits : out.credits).push_back(o);
    }
    return out;
}

int ClearAccountAdjustments(db::Connection& conn, int actId, const QString& modeText)
{
    if (actId <= 0)
        return 0;
    db::Transaction tr(conn);
    db::LockForWrite(conn, QStringLiteral("ADJUST:%1").arg(actId));
    QList<qint64> rows;
    for (db::Recordset r = conn.OpenRecordset(QStringLiteral("SELECT Sr_No FROM daybook WHERE Act_id = ?") +
                                                  DayBookModeFilter(modeText) + QStringLiteral(" ORDER BY Sr_No"),
                                              {actId});
         !r.Eof(); r.MoveNext())
        rows << r.GetInt64(QStringLiteral("Sr_No"));
    posting::RemoveAllPairsOf(conn, rows);
    conn.Execute(QStringLiteral("UPDATE daybook SET Adjusted = 0 WHERE Act_id = ?") + DayBookModeFilter(modeText),
                 {actId});
    tr.Commit();
    return int(rows.size());
}

lists::PickQuery PartyAccountsQuery(bool billWiseOnly)
{
    lists::PickQuery q;
    q.select = QStringLiteral(
        "SELECT Accmst.Act_Id, Accmst.Act_Code, Accmst.Act_Name AS Name, AccAdr.Act_Town, ' ' AS Balance, "
        "AccAdr.Person, AccAdr.Add_Line1, AccAdr.Add_Line2, AccAdr.Act_District, AccAdr.act_cstno, "
        "AccAdr.act_sstno, AccAdr.d20b, AccAdr.d21b FROM Accmst LEFT JOIN AccAdr ON AccAdr.Act_id = Accmst.Act_Id");
    q.where = QStringLiteral("Accmst.Act_Cat = 'A' AND Accmst.Act_Type IN (?, ?, ?, ?)");
    q.params = {QStringLiteral("Customer"), QStringLiteral("Supplier"), QStringLiteral("Customer-Supplier"),
                QStringLiteral("Goldsmith")};
    if (billWiseOnly)
        q.where += QStringLiteral(" AND Accmst.Act_billMode = 1");
    q.orderBy = QStringLiteral("Accmst.Act_Name");
    return q;
}

} // namespace vouchers
