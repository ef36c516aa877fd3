// The receipts and payments summary and the account summary statement.
#include "acntsql/SqlFragments.h"

using namespace acntsql::fragments;
using acntsql::Statement;

namespace {

// Sums over an account's day-book rows d: the debit-positive balance before
// from (OBAL), and the debits and credits from..to.  Each binds its dates.
QString OpeningSum(const QDate& from, QVariantList& v)
{
    v << from;
    return QStringLiteral("COALESCE(SUM(CASE WHEN d.TRdate < ? THEN %1 ELSE 0 END), 0)").arg(DebitPositive(QStringLiteral("d")));
}
QString PeriodSum(const char* types, const QDate& from, const QDate& to, QVariantList& v)
{
    v << from << to;
    return QStringLiteral("COALESCE(SUM(CASE WHEN d.TRdate >= ? AND d.TRdate <= ? AND d.Type IN (%1) THEN d.Amount "
                          "ELSE 0 END), 0)")
        .arg(QLatin1String(types));
}

} // namespace

Statement clsSQLACNT::GetRECPAY001(const QDate& from, const QDate& to, const PostingFilter& f) const
{
    bool pg = false;
    if (!EngineOf(DbtypeName, pg))
        return {};
    Statement s{QStringLiteral("SELECT Accmst.Act_Id AS Accno, Accmst.Act_Name AS Account, "
                               "SUM(CASE WHEN d.Type = 'R' THEN d.Amount ELSE 0 END) AS Debit, "
                               "SUM(CASE WHEN d.Type = 'P' THEN d.Amount ELSE 0 END) AS Credit, AccAdr.Act_Town AS Town "
                               "FROM daybook d INNER JOIN Accmst ON d.Act_ID = Accmst.Act_Id "
                               "LEFT JOIN AccAdr ON Accmst.Act_Id = AccAdr.Act_id "
                               "WHERE d.TRdate >= ? AND d.TRdate <= ? AND d.Type IN ('R','P')"),
                {from, to}};
    s.text += f.Sql(QStringLiteral("d"), s.values);
    s.text += QStringLiteral(" GROUP BY Accmst.Act_Id, Accmst.Act_Name, AccAdr.Act_Town ORDER BY Accmst.Act_Id");
    return s;
}

Statement clsSQLACNT::GetRECPAY002(int accNo, const QDate& from, const QDate& to, const PostingFilter& f) const
{
    bool pg = false;
    if (!EngineOf(DbtypeName, pg))
        return {};
    Statement s{QStringLiteral("SELECT Accmst.Act_Id AS Accno, Accmst.Act_Name AS Account, "
                               "SUM(CASE WHEN d.Type IN ('C','R') THEN d.Amount ELSE 0 END) AS Credit, "
                               "SUM(CASE WHEN d.Type IN ('D','P') THEN d.Amount ELSE 0 END) AS Debit, "
                               "AccAdr.Act_Town AS Town "
                               "FROM daybook d INNER JOIN Accmst ON d.Contra_Id = Accmst.Act_Id "
                               "LEFT JOIN AccAdr ON Accmst.Act_Id = AccAdr.Act_id "
                               "WHERE d.TRdate >= ? AND d.TRdate <= ? AND d.Act_ID = ?"),
                {from, to, accNo}};
    s.text += f.Sql(QStringLiteral("d"), s.values);
    s.text += QStringLiteral(" GROUP BY Accmst.Act_Id, Accmst.Act_Name, AccAdr.Act_Town ORDER BY Accmst.Act_Id");
    return s;
}

Statement clsSQLACNT::GetRECPAY003(const QList<int>& accs, const QDate& from, const QDate& to,
                                   const PostingFilter& f) const
{
    bool pg = false;
    if (!EngineOf(DbtypeName, pg) || accs.isEmpty())
        return {};
    Statement s;
    const QString obal = OpeningSum(from, s.values);
    const QString debit = PeriodSum("'D','P'", from, to, s.values);
    const QString credit = PeriodSum("'C','R'", from, to, s.values);
    // The rows that count stand in the join, so an account without any
    // still comes, with 0.
    s.text = QStringLiteral("SELECT Accmst.Act_Id, Accmst.Act_Name, Accmst.Act_Code, %1 AS OBAL, %2 AS Debit, "
                            "%3 AS Credit FROM Accmst LEFT JOIN daybook d ON Accmst.Act_Id = d.Act_ID")
                 .arg(obal, debit, credit);
    s.text += f.Sql(QStringLiteral("d"), s.values);
    s.text += QStringLiteral(" WHERE Accmst.Act_Id IN (%1)").arg(Params(accs, s.values));
    s.text += QStringLiteral(" GROUP BY Accmst.Act_Id, Accmst.Act_Name, Accmst.Act_Code, Accmst.Act_Cat "
                             "ORDER BY Accmst.Act_Name");
    return s;
}

Statement clsSQLACNT::GetRECPAY004(const QDate& from, const QDate& to, const PostingFilter& f) const
{
    bool pg = false;
    if (!EngineOf(DbtypeName, pg))
        return {};
    Statement s{QStringLiteral("SELECT SUM(CASE WHEN d.TRdate < ? THEN CASE WHEN d.Type = 'R' THEN d.Amount "
                               "ELSE -d.Amount END ELSE 0 END) AS OBAL, "
                               "SUM(CASE WHEN d.TRdate >= ? AND d.TRdate <= ? AND d.Type = 'R' THEN d.Amount ELSE 0 END) AS Debit, "
                               "SUM(CASE WHEN d.TRdate >= ? AND d.TRdate <= ? AND d.Type = 'P' THEN d.Amount ELSE 0 END) AS Credit "
                               "FROM daybook d WHERE d.Type IN ('R','P')"),
                {from, from, to, from, to}};
    s.text += f.Sql(QStringLiteral("d"), s.values);
    return s;
}

Statement clsSQLACNT::GetRECPAY005(const QList<int>& accs, const QDate& from, const QDate& to,
                                   const PostingFilter& f) const
{
    bool pg = false;
    if (!EngineOf(DbtypeName, pg))
        return {};
    Statement s;
    const QString obal = OpeningSum(from, s.values);
    const QString debit = PeriodSum("'D','P'", from, to, s.values);
    const QString credit = PeriodSum("'C','R'", from, to, s.values);
    // The closing balance repeats the sums, so it binds the dates once more.
    const QString clOpening = OpeningSum(from, s.values);
    const QString clDebit = PeriodSum("'D','P'", from, to, s.values);
    const QString clCredit = PeriodSum("'C','R'", from, to, s.values);
    const QString cl = QStringLiteral("%1 + %2 - %3").arg(clOpening, clDebit, clCredit);
    s.text = QStringLiteral("SELECT Accmst.Act_Id, Accmst.Act_Name, %1 AS OpnBAL, %2 AS Debit, %3 AS Credit, "
                            "AccAdr.Act_Town AS town, %4 AS clbal, 0 AS indx, Accmst.Rec_higher AS gno, Accmst.Act_MG "
                            "FROM Accmst LEFT JOIN daybook d ON Accmst.Act_Id = d.Act_ID")
                 .arg(obal, debit, credit, cl);
    s.text += f.Sql(QStringLiteral("d"), s.values);
    s.text += QStringLiteral(" LEFT JOIN AccAdr ON Accmst.Act_Id = AccAdr.Act_id WHERE 1 = 1");
    if (!accs.isEmpty())
        s.text += QStringLiteral(" AND Accmst.Act_Id IN (%1)").arg(Params(accs, s.values));
    // A missing town sorts first on both engines.
    s.text += QStringLiteral(" GROUP BY Accmst.Act_MG, Accmst.Rec_higher, Accmst.Act_Id, Accmst.Act_Name, "
                             "Accmst.Act_Code, AccAdr.Act_Town ORDER BY COALESCE(AccAdr.Act_Town, ''), Accmst.Act_Id");
    return s;
}

Statement clsSQLACNT::GetRECPAY006(const QString& workTable, bool hideZero, int tag) const
{
    bool pg = false;
    if (!EngineOf(DbtypeName, pg))
        return {};
    const db::Dialect d = pg ? db::Dialect::PostgreSQL : db::Dialect::SQLite;
    const QString name = QStringLiteral("CASE WHEN Town IS NULL OR Town = '' THEN Accname ELSE %1 END")
                             .arg(db::sql::Concat({QStringLiteral("Accname"), QStringLiteral("' - '"), QStringLiteral("Town")}, d));
    const QString opening = QStringLiteral("%1 || CASE WHEN opnbal > 0 THEN ' Dr' WHEN Act_mg IN ('L','I') THEN ' Cr' "
                                           "ELSE ' Dr' END")
                                .arg(Fixed2(QStringLiteral("ABS(opnbal)"), pg));
    const QString closing = QStringLiteral("%1 || CASE WHEN clbal > 0 THEN ' Dr' ELSE ' Cr' END")
                                .arg(Fixed2(QStringLiteral("ABS(clbal)"), pg));
    Statement s{QStringLiteral("SELECT %1 AS \"1401\", Accno AS indx, inx + 1 AS lvlno, %2 AS \"1402\", "
                               "debit AS \"1403\", credit AS \"1404\", %3 AS \"1405\" FROM %4 WHERE Accno > 0%5")
                    .arg(name, opening, closing, workTable, hideZero ? QStringLiteral(" AND clbal <> 0") : QString()),
                {}};
    if (tag > 0) {
        s.text += QStringLiteral(" AND Tag = ?");
        s.values << tag;
    }
    s.text += QStringLiteral(" ORDER BY COALESCE(Town, ''), Accname");
    return s;
}
