// Reminders, standard narrations, the account and address lists and the
// sale type of a document.
#include "acntsql/SqlFragments.h"

using namespace acntsql::fragments;
using acntsql::Statement;

namespace {

// A reminder's time of day as kept: "09:05 AM".
QString TimeText(const QTime& t)
{
    return t.toString(QStringLiteral("hh:mm AP"));
}

// Minutes after midnight of a kept "hh:mm AM" time, so times compare and
// sort as times of day, not as text.
const char* kMinutes = "((CAST(substr(remtime, 1, 2) AS INTEGER) % 12 + "
                       "CASE WHEN UPPER(substr(remtime, 7, 2)) = 'PM' THEN 12 ELSE 0 END) * 60 + "
                       "CAST(substr(remtime, 4, 2) AS INTEGER))";

} // namespace

Statement clsSQLACNT::getRemind001(const QDate& day, const QTime& now) const
{
    bool pg = false;
    if (!EngineOf(DbtypeName, pg))
        return {};
    return {QStringLiteral("SELECT * FROM reminders WHERE remdt = ? AND %1 <= ? ORDER BY %1 DESC")
                .arg(QLatin1String(kMinutes)),
            {day, now.hour() * 60 + now.minute()}};
}

Statement clsSQLACNT::getRemind002(const QDate& day, const QTime& time, int remid) const
{
    bool pg = false;
    if (!EngineOf(DbtypeName, pg))
        return {};
    return {QStringLiteral("UPDATE reminders SET remdt = ?, remtime = ? WHERE remid = ?"), {day, TimeText(time), remid}};
}

Statement clsSQLACNT::getRemind003(const QDate& from) const
{
    bool pg = false;
    if (!EngineOf(DbtypeName, pg))
        return {};
    return {QStringLiteral("SELECT remid, %1 AS dt, remtime AS tm, reminder FROM reminders WHERE remdt >= ? "
                           "ORDER BY remdt, %2")
                .arg(DateText(QStringLiteral("remdt"), pg), QLatin1String(kMinutes)),
            {from}};
}

Statement clsSQLACNT::getRemind006(int id, const QDate& day, const QTime& time, const QString& msg) const
{
    bool pg = false;
    if (!EngineOf(DbtypeName, pg))
        return {};
    return {QStringLiteral("INSERT INTO reminders (remid, remdt, remtime, reminder) VALUES (?, ?, ?, ?)"),
            {id, day, TimeText(time), msg}};
}

Statement clsSQLACNT::getRemind004(int id, const QDate& day, const QTime& time, const QString& msg) const
{
    // Repetitions keep the time as every other reminder does, so they are
    // due and sorted the same way.
    return getRemind006(id, day, time, msg);
}

Statement clsSQLACNT::getRemind008(const QDate& day) const
{
    bool pg = false;
    if (!EngineOf(DbtypeName, pg))
        return {};
    const QString now = pg ? QStringLiteral("CAST(EXTRACT(HOUR FROM LOCALTIME) * 60 + EXTRACT(MINUTE FROM LOCALTIME) AS INTEGER)")
                           : QStringLiteral("(CAST(strftime('%H', 'now', 'localtime') AS INTEGER) * 60 + "
                                            "CAST(strftime('%M', 'now', 'localtime') AS INTEGER))");
    return {QStringLiteral("SELECT * FROM reminders WHERE remdt = ? AND %1 <= %2 ORDER BY %1 DESC")
                .arg(QLatin1String(kMinutes), now),
            {day}};
}

Statement clsSQLACNT::getRemind005(const QDate& day, const QTime& time, const QString& msg, int remid) const
{
    bool pg = false;
    if (!EngineOf(DbtypeName, pg))
        return {};
    return {QStringLiteral("UPDATE reminders SET remdt = ?, reminder = ?, remtime = ? WHERE remid = ?"),
            {day, msg, TimeText(time), remid}};
}

Statement clsSQLACNT::getNarr001(int userId, const QString& narr, const QString& narrAcc, int nrAcc,
                                 const QDate& today) const
{
    bool pg = false;
    if (!EngineOf(DbtypeName, pg))
        return {};
    return {QStringLiteral("INSERT INTO NrMast (Narration, Act_Name, Act_Id, Ent_Date, Ent_Uid) VALUES (?, ?, ?, ?, ?)"),
            {narr, narrAcc.isEmpty() ? QVariant() : QVariant(narrAcc), nrAcc, QDateTime(today, QTime(0, 0)), userId}};
}

Statement clsSQLACNT::GetACNT001(bool partiesOnly, int accOrd) const
{
    bool pg = false;
    if (!EngineOf(DbtypeName, pg))
        return {};
    const QString cols = QStringLiteral("Accmst.Act_Id, Accmst.Act_Code, Accmst.Act_Name, AccAdr.Act_Town, AccAdr.Person, "
                                        "AccAdr.Add_Line1, AccAdr.Add_Line2, AccAdr.Act_District, AccAdr.Act_CSTNo, "
                                        "AccAdr.Act_SSTNo, AccAdr.d20b, AccAdr.d21b");
    QString select = cols;
    select.replace(QStringLiteral("Accmst.Act_Name,"), QStringLiteral("Accmst.Act_Name AS Name,"));
    return {QStringLiteral("SELECT %1 FROM Accmst LEFT JOIN AccAdr ON Accmst.Act_Id = AccAdr.Act_id "
                           "WHERE Accmst.Act_Cat = 'A' AND Accmst.Act_Id > 8%2 GROUP BY %3 ORDER BY %4")
                .arg(select,
                     partiesOnly ? QStringLiteral(" AND Accmst.Act_Type IN ('Customer', 'Supplier')") : QString(), cols,
                     accOrd == 1 ? QStringLiteral("Accmst.Act_Code") : QStringLiteral("Accmst.Act_Name")),
            {}};
}

Statement clsSQLACNT::GetAdlist001(const QList<int>& ids, const QStringList& towns, int style,
                                   const QString& actType) const
{
    bool pg = false;
    if (!EngineOf(DbtypeName, pg) || style < 0 || style > 2)
        return {};
    if (style == 2 ? towns.isEmpty() : ids.isEmpty())
        return {};
    Statement s;
    s.text = QStringLiteral("SELECT Accmst.Act_Code, Accmst.Act_Name, AccAdr.Person, AccAdr.Add_Line1, AccAdr.Add_Line2, "
                            "AccAdr.Act_Town, AccAdr.Act_District, AccAdr.act_state, AccAdr.Act_PinNo, "
                            "CASE WHEN AccAdr.Act_Ph1 IS NULL OR AccAdr.Act_Ph1 = '' THEN AccAdr.Act_Ph2 "
                            "ELSE AccAdr.Act_Ph1 END AS phone, AccAdr.Act_STD, AccAdr.Act_cell, AccAdr.Act_VAT_TINNO, "
                            "AccAdr.Act_SSTNo, AccAdr.Act_CSTNo "
                            "FROM AccAdr INNER JOIN Accmst ON AccAdr.Act_id = Accmst.Act_Id WHERE ");
    if (style == 0) {
        s.text += QStringLiteral("Accmst.Act_Id IN (%1)").arg(Params(ids, s.values));
    } else if (style == 1) {
        s.text += QStringLiteral("AccAdr.area_id IN (%1)").arg(Params(ids, s.values));
        if (!actType.isEmpty()) {
            s.text += QStringLiteral(" AND Accmst.Act_Type = ?");
            s.values << actType;
        }
    } else {
        s.text += QStringLiteral("AccAdr.Act_Town IN (%1)").arg(Params(towns, s.values));
    }
    s.text += QStringLiteral(" ORDER BY Accmst.Act_Id");
    return s;
}

Statement clsSQLACNT::GetREG002(const QString& modes, const QList<int>& excludeDocIds) const
{
    bool pg = false;
    if (!EngineOf(DbtypeName, pg))
        return {};
    const QString cash = QStringLiteral("Doc_Header.Mode = 0");
    // The sales-tax number, else the VAT TIN when it is empty.
    const QString taxNo = QStringLiteral("CASE WHEN %1 THEN COALESCE(NULLIF(NAME_TRAN.Act_SSTNo, ''), NAME_TRAN.Act_Vat_tinno) "
                                         "ELSE COALESCE(NULLIF(AccAdr.Act_SSTNo, ''), AccAdr.Act_VAT_TINNO) END")
                              .arg(cash);
    Statement s;
    s.text = QStringLiteral("SELECT Doc_Header.Doc_Id, Doc_Header.Supp_Billno, Doc_Header.Tt_Id, Doc_Header.Doc_Id, "
                            "Doc_Header.Supp_BillDate, CASE WHEN %1 THEN NAME_TRAN.Act_Name ELSE Accmst.Act_Name END AS PName, "
                            "CASE WHEN %1 THEN NAME_TRAN.Act_Town ELSE AccAdr.Act_Town END AS WTown, %2 AS PSstNo, "
                            "Doc_Header.TSeries, Doc_Header.TNo, Doc_Header.TExtn, Doc_Header.Bill_Amt, Groups.GRP_NAME "
                            "FROM Doc_Header LEFT JOIN NAME_TRAN ON Doc_Header.Doc_Id = NAME_TRAN.Doc_Id "
                            "LEFT JOIN Accmst ON Doc_Header.Act_ID = Accmst.Act_Id "
                            "LEFT JOIN AccAdr ON Accmst.Act_Id = AccAdr.Act_id "
                            "INNER JOIN TTYPES ON Doc_Header.Tt_Id = TTYPES.TT_ID "
                            "INNER JOIN Stock_Delv ON Doc_Header.Doc_Id = Stock_Delv.Doc_Id "
                            "INNER JOIN Item_Grp ON Stock_Delv.Ic_Id = Item_Grp.IC_ID "
                            "INNER JOIN Groups ON Item_Grp.GRP_ID = Groups.Grp_Id "
                            "WHERE TTYPES.VouchType = 'Sales' AND Stock_Delv.Lnno = 1 AND Doc_Header.Supp_Billno IS NOT NULL "
                            "AND Doc_Header.Supp_Billno <> ''")
                 .arg(cash, taxNo);
    s.text += ModeSql(acntsql::PostingFilter{modes, 0}, QStringLiteral("Doc_Header"), s.values);
    if (!excludeDocIds.isEmpty())
        s.text += QStringLiteral(" AND Doc_Header.Doc_Id NOT IN (%1)").arg(Params(excludeDocIds, s.values));
    s.text += QStringLiteral(" ORDER BY Doc_Header.Supp_Billno, Doc_Header.TSeries, Doc_Header.TNo, Doc_Header.TExtn");
    return s;
}

Statement clsSQLACNT::GetDocSplit000(const QList<int>& parties, const QDate& from, const QDate& to, bool byDate,
                                     int branch) const
{
    bool pg = false;
    if (!EngineOf(DbtypeName, pg))
        return {};
    const db::Dialect d = pg ? db::Dialect::PostgreSQL : db::Dialect::SQLite;
    const QString day = byDate ? QStringLiteral("Doc_Split.Split_Date") : QStringLiteral("Doc_Split.Split_DueDate");
    const QString source = QStringLiteral(" FROM Doc_Split LEFT JOIN Doc_Header ON Doc_Header.Doc_Id = Doc_Split.Doc_ID "
                                          "LEFT JOIN Accmst ON Doc_Header.Act_ID = Accmst.Act_Id "
                                          "LEFT JOIN AccAdr ON Accmst.Act_Id = AccAdr.Act_id");
    Statement s;
    // Both halves take the same condition, so it is written (and bound) twice.
    const auto where = [&]() {
        QString out = QStringLiteral(" WHERE %1 >= ? AND %1 <= ?").arg(day);
        s.values << from << to;
        if (branch > 0) {
            out += QStringLiteral(" AND Doc_Header.Branch_Id = ?");
            s.values << branch;
        }
        if (!parties.isEmpty())
            out += QStringLiteral(" AND Doc_Header.Act_ID IN (%1)").arg(Params(parties, s.values));
        return out;
    };
    s.text = QStringLiteral("SELECT DISTINCT Doc_Header.Act_ID AS hid, Doc_Split.Split_No + 1 AS Indx, %1 AS act_name, "
                            "1 AS Lvlno, 1 AS Indx1, AccAdr.Act_Town, 0 AS Doc_ID, 0 AS Split_No, 0 AS Split_Amt, "
                            "'' AS Split_Date, '' AS Split_Duedate")
                 .arg(db::sql::Concat({QStringLiteral("Accmst.Act_Name"), QStringLiteral("' '"), QStringLiteral("AccAdr.Act_Town")}, d));
    s.text += source + where();
    s.text += QStringLiteral(" GROUP BY Doc_Header.Act_ID, Accmst.Act_Name, AccAdr.Act_Town, Doc_Split.Split_No + 1");
    s.text += QStringLiteral(" UNION SELECT Doc_Header.Act_ID, Doc_Split.Split_No + 1, %1, 2, 1, AccAdr.Act_Town, 0, "
                             "Doc_Split.Split_No, Doc_Split.Split_Amt, %2, %3")
                  .arg(db::sql::Concat({QStringLiteral("Doc_Header.TSeries"), QStringLiteral("' '"),
                                        db::sql::ToText(QStringLiteral("Doc_Header.TNo"), d), QStringLiteral("' '"),
                                        QStringLiteral("Doc_Header.TExtn")},
                                       d),
                       DateText(QStringLiteral("Doc_Split.Split_Date"), pg),
                       DateText(QStringLiteral("Doc_Split.Split_DueDate"), pg));
    s.text += source + where();
    s.text += QStringLiteral(" ORDER BY 1, 2, 4, 3");
    return s;
}

Statement clsSQLACNT::GetDoctype000(int docId) const
{
    bool pg = false;
    if (!EngineOf(DbtypeName, pg))
        return {};
    return {QStringLiteral("SELECT CASE WHEN TTYPES.InWard <> -1 THEN TTYPES.SalesType ELSE -1 END AS Result "
                           "FROM TTYPES INNER JOIN Doc_Header ON TTYPES.TT_ID = Doc_Header.Tt_Id WHERE Doc_Header.Doc_Id = ?"),
            {docId}};
}
