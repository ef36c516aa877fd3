// Reminders, standard narrations, the account and address lists and the
// sale type of a document.
#include "acntsql/SqlPieces.h"

using namespace acntsql::pieces;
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

Statement clsSQLACNT::GetDoctype000(int docId) const
{
    bool pg = false;
    if (!EngineOf(DbtypeName, pg))
        return {};
    return {QStringLiteral("SELECT CASE WHEN TTYPES.InWard <> -1 THEN TTYPES.SalesType ELSE -1 END AS Result "
                           "FROM TTYPES INNER JOIN Doc_Header ON TTYPES.TT_ID = Doc_Header.Tt_Id WHERE Doc_Header.Doc_Id = ?"),
            {docId}};
}
