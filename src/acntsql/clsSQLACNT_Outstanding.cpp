// Bill-wise outstanding: the balances the fill settles bills against, the
// bills it walks, and a run's open bills for the ageing statement.
#include "acntsql/SqlFragments.h"

#include <algorithm>

using namespace acntsql::fragments;
using acntsql::Statement;

namespace {

// The two posting types of the outstanding side, as written in SQL.
QString SideTypes(acntsql::Side s)
{
    return s == acntsql::Side::Receivable ? QStringLiteral("'D','P'") : QStringLiteral("'C','R'");
}

// The part of the fill's statements before the select list's own columns:
// FROM and WHERE over the posting table t (with Doc_Header h where the due
// date or the salesmen need it).  orTypes: posting types that count
// whatever their document's salesman.
QString FillSource(const acntsql::OutstandingQuery& q, QVariantList& v, const QString& orTypes = QString())
{
    const bool header = !q.docDate || !q.salesmen.isEmpty();
    QString out = QStringLiteral(" FROM %1 t").arg(acntsql::BookTable(q.book));
    if (header)
        out += QStringLiteral(" LEFT JOIN Doc_Header h ON h.Doc_Id = t.Doc_ID");
    out += QStringLiteral(" WHERE ");
    if (!q.salesmen.isEmpty()) {
        out += QStringLiteral("(t.Doc_ID = -1 OR h.Salesman_Id IN (%1)").arg(Params(q.salesmen, v));
        if (!orTypes.isEmpty())
            out += QStringLiteral(" OR t.Type IN (%1)").arg(orTypes);
        out += QStringLiteral(") AND ");
    }
    out += QStringLiteral("t.Act_ID IN (%1) AND ").arg(Params(q.parties, v));
    out += QStringLiteral("%1 <= ?").arg(q.docDate ? QStringLiteral("t.TRdate")
                                                    : QStringLiteral("COALESCE(h.Doc_DueDate, t.TRdate)"));
    v << q.asOn;
    out += q.filter.Sql(QStringLiteral("t"), v);
    return out;
}

QString SignedSum(const acntsql::OutstandingQuery& q)
{
    return QStringLiteral("SUM(CASE WHEN t.Type IN (%1) THEN t.Amount ELSE -t.Amount END)").arg(SideTypes(q.side));
}

} // namespace

Statement clsSQLACNT::GetOUTW003(const acntsql::OutstandingQuery& q) const
{
    bool pg = false;
    if (!EngineOf(DbtypeName, pg) || q.parties.isEmpty())
        return {};
    Statement s;
    const QString sum = SignedSum(q);
    s.text = QStringLiteral("SELECT t.Act_ID AS Act_id, %1 AS Balance").arg(Round(sum, 2, pg));
    s.text += FillSource(q, s.values, q.docDate ? QString() : QStringLiteral("'R','C'"));
    s.text += QStringLiteral(" GROUP BY t.Act_ID HAVING %1 > 0 ORDER BY t.Act_ID")
                  .arg(q.docDate ? sum : Round(sum, 2, pg));
    return s;
}

Statement clsSQLACNT::GetOUTW004(const acntsql::OutstandingQuery& q) const
{
    bool pg = false;
    if (!EngineOf(DbtypeName, pg) || q.parties.isEmpty())
        return {};
    Statement s;
    s.text = QStringLiteral("SELECT t.Sr_No AS Sr_No, t.Act_ID AS Act_id, t.TRdate AS TranDate, t.Amount AS Amount, "
                            "t.Adjusted AS Adjusted");
    s.text += FillSource(q, s.values);
    s.text += QStringLiteral(" AND t.Type IN (%1) ORDER BY t.Act_ID, %2 DESC, t.Sr_No DESC")
                  .arg(SideTypes(q.side), q.docDate ? QStringLiteral("t.TRdate")
                                                    : QStringLiteral("COALESCE(h.Doc_DueDate, t.TRdate)"));
    return s;
}

Statement clsSQLACNT::GetOUTW007(const acntsql::OutstandingQuery& q) const
{
    bool pg = false;
    if (!EngineOf(DbtypeName, pg) || q.parties.isEmpty())
        return {};
    Statement s;
    const QString sum = SignedSum(q);
    s.text = QStringLiteral("SELECT t.Act_ID AS Act_id");
    s.text += FillSource(q, s.values);
    s.text += QStringLiteral(" GROUP BY t.Act_ID HAVING %1 > 0 ORDER BY t.Act_ID")
                  .arg(q.docDate ? sum : Round(sum, 2, pg));
    return s;
}

namespace {

enum class AgeingRows { Parties, Salesmen, PartiesOfSalesmen };

// The 23 columns of the ageing work table for a run's open bills: under
// their party (GetOUTW010, 012) or their salesman (011).
Statement AgeingStatement(const acntsql::AgeingQuery& q, AgeingRows kind, bool pg)
{
    const db::Dialect d = pg ? db::Dialect::PostgreSQL : db::Dialect::SQLite;
    const bool salesmen = kind == AgeingRows::Salesmen;
    Statement s;
    QVariantList& v = s.values;
    const QString age = DaysTo(q.ageCalcOn == 0 ? QStringLiteral("t.TRdate")
                                                : QStringLiteral("COALESCE(Doc_Header.Doc_DueDate, t.TRdate)"),
                               q.asOn, pg, v);
    const QString number = q.supplierBill && !salesmen
                               ? QStringLiteral("Doc_Header.Supp_Billno, '', ''")
                               : QStringLiteral("Doc_Header.TSeries, Doc_Header.TNo, Doc_Header.TExtn");
    const QString head =
        salesmen ? QStringLiteral("SALESMEN.Salesman_Id AS accno, SALESMEN.SalesMan_Name AS accountname, "
                                  "SALESMEN.Salesman_Short AS Act_id, '' AS Place")
                 : QStringLiteral("Accmst.Act_Id AS accno, %1 AS accountname, Accmst.Act_Code AS Act_id, "
                                  "AccAdr.Act_Town AS Place")
                       .arg(db::sql::Concat({QStringLiteral("Accmst.Act_Name"), QStringLiteral("',Ph :'"),
                                             QStringLiteral("AccAdr.Act_Ph1")},
                                            d));
    const QString phone = salesmen ? QStringLiteral("'' AS Act_Ph1, '' AS Act_STD")
                                   : QStringLiteral("AccAdr.Act_Ph1, AccAdr.Act_STD");
    s.text = QStringLiteral(
                 "SELECT %1, Doc_Header.Doc_Date, Doc_Header.Doc_DueDate, %2, t.Amount, st.Settled AS Adjusted, "
                 "%3 AS Age, 0 AS CashDis, 2 AS lvlno, %4 AS Accname, 0 AS style, %5, %6 AS indx, %7 AS hid, "
                 "Doc_Header.Doc_Id, %8 AS Tag, %9 AS Groupno")
                 .arg(head, number, age, DateText(QStringLiteral("Doc_Header.Doc_Date"), pg), phone,
                      db::sql::Concat({QStringLiteral("Doc_Header.TSeries"),
                                       db::sql::ToText(QStringLiteral("Doc_Header.TNo"), d)},
                                      d),
                      salesmen ? QStringLiteral("0") : QStringLiteral("Accmst.Act_Id"))
                 .arg(q.tagId)
                 .arg(q.groupNo);
    // The run's settled parts as a derived table, in Sr_No order.
    QList<qint64> keys = q.settled.keys();
    std::sort(keys.begin(), keys.end());
    QStringList rows;
    const QString real = pg ? QStringLiteral("DOUBLE PRECISION") : QStringLiteral("REAL");
    for (qint64 k : keys) {
        rows << QStringLiteral("SELECT CAST(? AS BIGINT) AS Sr_No, CAST(? AS %1) AS Settled").arg(real);
        v << k << q.settled.value(k);
    }
    const QString t = acntsql::BookTable(q.book);
    const QString settled = QStringLiteral(" INNER JOIN (%1) st ON st.Sr_No = t.Sr_No").arg(rows.join(QStringLiteral(" UNION ALL ")));
    const QString party = QStringLiteral(" INNER JOIN Accmst ON t.Act_ID = Accmst.Act_Id "
                                         "INNER JOIN AccAdr ON Accmst.Act_Id = AccAdr.Act_id");
    const QString salesman = QStringLiteral(" INNER JOIN SALESMEN ON Doc_Header.Salesman_Id = SALESMEN.Salesman_Id");
    switch (kind) {
    case AgeingRows::Parties:
        s.text += QStringLiteral(" FROM TTYPES INNER JOIN Doc_Header ON TTYPES.TT_ID = Doc_Header.Tt_Id "
                                 "INNER JOIN %1 t ON Doc_Header.Doc_Id = t.Doc_ID")
                      .arg(t) +
                  party + settled;
        break;
    case AgeingRows::Salesmen:
        s.text += QStringLiteral(" FROM Doc_Header INNER JOIN %1 t ON Doc_Header.Doc_Id = t.Doc_ID").arg(t) + salesman +
                  settled;
        break;
    case AgeingRows::PartiesOfSalesmen:
        s.text += QStringLiteral(" FROM Doc_Header INNER JOIN %1 t ON Doc_Header.Doc_Id = t.Doc_ID").arg(t) + party +
                  salesman + settled;
        break;
    }
    s.text += QStringLiteral(" WHERE t.Amount - st.Settled > 0");
    if (kind == AgeingRows::PartiesOfSalesmen && !q.actTypes.isEmpty())
        s.text += QStringLiteral(" AND Accmst.Act_Type IN (%1)").arg(Params(q.actTypes, v));
    // The ageing statement takes a bill by its document's date; the salesman
    // statements by the posting's own date.
    s.text += QStringLiteral(" AND t.Type IN (%1) AND %2 <= ?")
                  .arg(SideTypes(q.side), kind == AgeingRows::Parties ? QStringLiteral("Doc_Header.Doc_Date")
                                                                      : QStringLiteral("t.TRdate"));
    v << q.asOn;
    if (kind != AgeingRows::Parties && !q.salesmanShorts.isEmpty())
        s.text += QStringLiteral(" AND SALESMEN.Salesman_Short IN (%1)").arg(Params(q.salesmanShorts, v));
    if (q.branch > 0) {
        s.text += QStringLiteral(" AND Doc_Header.Branch_Id = ?");
        v << q.branch;
    }
    s.text += ModeSql(acntsql::PostingFilter{q.modes, 0}, QStringLiteral("Doc_Header"), v);
    return s;
}

} // namespace

Statement clsSQLACNT::GetOUTW010(const acntsql::AgeingQuery& q) const
{
    bool pg = false;
    if (!EngineOf(DbtypeName, pg) || q.settled.isEmpty())
        return {};
    return AgeingStatement(q, AgeingRows::Parties, pg);
}

Statement clsSQLACNT::GetOUTW011(const acntsql::AgeingQuery& q) const
{
    bool pg = false;
    if (!EngineOf(DbtypeName, pg) || q.settled.isEmpty())
        return {};
    return AgeingStatement(q, AgeingRows::Salesmen, pg);
}

Statement clsSQLACNT::GetOUTW012(const acntsql::AgeingQuery& q) const
{
    bool pg = false;
    if (!EngineOf(DbtypeName, pg) || q.settled.isEmpty())
        return {};
    return AgeingStatement(q, AgeingRows::PartiesOfSalesmen, pg);
}
