// Voucher lists, the next voucher number and the account pick list of
// voucher entry.
#include "acntsql/SqlPieces.h"

using namespace acntsql::pieces;
using acntsql::Statement;

namespace {

// "Doc_Header.TNo >= ? AND Doc_Header.TNo <= ? AND " as the numbers ask.
QString NumberBounds(int fromNo, int toNo, QVariantList& v)
{
    if (fromNo <= 0)
        return {};
    v << fromNo;
    QString out = QStringLiteral("Doc_Header.TNo >= ? AND ");
    if (toNo >= fromNo) {
        v << toNo;
        out += QStringLiteral("Doc_Header.TNo <= ? AND ");
    }
    return out;
}

// The documents' series classes and branch.
QString HeaderFilter(const acntsql::PostingFilter& f, QVariantList& v)
{
    QString out = ModeSql(f, QStringLiteral("Doc_Header"), v);
    if (f.branch > 0) {
        out += QStringLiteral(" AND Doc_Header.Branch_Id = ?");
        v << f.branch;
    }
    return out;
}

QString DocumentNo(bool pg)
{
    return db::sql::Concat({QStringLiteral("Doc_Header.TSeries"), QStringLiteral("' '"),
                            db::sql::ToText(QStringLiteral("Doc_Header.TNo"), pg ? db::Dialect::PostgreSQL : db::Dialect::SQLite),
                            QStringLiteral("Doc_Header.TExtn")},
                           pg ? db::Dialect::PostgreSQL : db::Dialect::SQLite);
}

} // namespace

Statement clsSQLACNT::GetFINVOU001(const QString& docSeries, int ttId, const QDate& fromDate, const QDate& toDate,
                                   const PostingFilter& f, int fromNo, int toNo) const
{
    bool pg = false;
    if (!EngineOf(DbtypeName, pg))
        return {};
    const db::Dialect d = pg ? db::Dialect::PostgreSQL : db::Dialect::SQLite;
    Statement s;
    const QString name = QStringLiteral("CASE WHEN Doc_Header.Narration IS NULL OR Doc_Header.Narration = '' "
                                        "THEN Accmst.Act_Name ELSE %1 END")
                             .arg(db::sql::Concat({QStringLiteral("Accmst.Act_Name"), QStringLiteral("' - '"),
                                                   QStringLiteral("Doc_Header.Narration")},
                                                  d));
    s.text = QStringLiteral("SELECT Doc_Header.Doc_Id, %1 AS docdate, %2 AS docmentno, '' AS mode, %3 AS name, "
                            "AccAdr.Act_Town AS TownName, Doc_Header.Bill_Amt AS Amount, Doc_Header.TSeries, "
                            "Doc_Header.TNo, Doc_Header.TExtn "
                            "FROM (Doc_Header INNER JOIN Accmst ON Doc_Header.Act_ID = Accmst.Act_Id) "
                            "LEFT JOIN AccAdr ON Accmst.Act_Id = AccAdr.Act_id WHERE ")
                 .arg(DateText(QStringLiteral("Doc_Header.Doc_Date"), pg), DocumentNo(pg), name);
    s.text += NumberBounds(fromNo, toNo, s.values);
    if (!docSeries.isEmpty()) {
        s.text += QStringLiteral("Doc_Header.TSeries = ? AND ");
        s.values << docSeries;
    }
    s.text += QStringLiteral("Doc_Header.Tt_Id = ? AND Doc_Header.Doc_Date >= ? AND Doc_Header.Doc_Date <= ?");
    s.values << ttId << fromDate << toDate;
    s.text += HeaderFilter(f, s.values);
    s.text += QStringLiteral(" ORDER BY Doc_Header.TSeries, Doc_Header.TNo DESC, Doc_Header.TExtn");
    return s;
}

Statement clsSQLACNT::GetFINVOU002(const QString& series, int ttId, const QDate& fromDate, const QDate& toDate,
                                   const PostingFilter& f, int fromNo, int toNo) const
{
    bool pg = false;
    if (!EngineOf(DbtypeName, pg))
        return {};
    Statement s;
    s.text = QStringLiteral("SELECT Doc_Header.Doc_Id, %1 AS docdate, MAX(%2) AS docmentno, '' AS mode, "
                            "MAX(Doc_Header.Narration) AS name, '' AS TownName, "
                            "SUM(CASE WHEN DayBook.Type = 'D' THEN DayBook.Amount ELSE 0 END) AS Amount, "
                            "Doc_Header.TSeries, Doc_Header.TNo, Doc_Header.TExtn "
                            "FROM Doc_Header INNER JOIN DayBook ON Doc_Header.Doc_Id = DayBook.Doc_ID WHERE ")
                 .arg(DateText(QStringLiteral("Doc_Header.Doc_Date"), pg), DocumentNo(pg));
    s.text += NumberBounds(fromNo, toNo, s.values);
    s.text += QStringLiteral("Doc_Header.Tt_Id = ? AND Doc_Header.Doc_Date >= ? AND Doc_Header.Doc_Date <= ?");
    s.values << ttId << fromDate << toDate;
    if (!series.isEmpty()) {
        s.text += QStringLiteral(" AND Doc_Header.TSeries = ?");
        s.values << series;
    }
    s.text += HeaderFilter(f, s.values);
    s.text += QStringLiteral(" GROUP BY Doc_Header.Doc_Id, Doc_Header.Doc_Date, Doc_Header.TSeries, Doc_Header.TNo, "
                             "Doc_Header.TExtn ORDER BY Doc_Header.TSeries, Doc_Header.TNo DESC, Doc_Header.TExtn");
    return s;
}

Statement clsSQLACNT::GetFINVOU003(const QString& series, int tid) const
{
    bool pg = false;
    if (!EngineOf(DbtypeName, pg))
        return {};
    return {QStringLiteral("SELECT MAX(TNo) AS cnt FROM Doc_Header WHERE Tt_Id = ? AND UPPER(TSeries) = UPPER(?)"),
            {tid, series}};
}

Statement clsSQLACNT::GetREC008(Book book, const acntsql::AccountChoice& choice, const PostingFilter& f,
                                int accOrd) const
{
    bool pg = false;
    if (!EngineOf(DbtypeName, pg))
        return {};
    const QString t = acntsql::BookTable(book);
    Statement s;
    // The book's rows that count stand in the join, so an account without
    // any still comes, with 0.
    const QString sum = QStringLiteral("COALESCE(SUM(%1), 0)").arg(DebitPositive(QStringLiteral("b")));
    s.text = QStringLiteral("SELECT Accmst.Act_Id, Accmst.Act_Code, Accmst.Act_Name, AccAdr.Act_Town, "
                            "%1 || CASE WHEN %2 >= 0 THEN ' Dr' ELSE ' Cr' END AS balance, '' AS days, "
                            "AccAdr.Act_VAT_TINNO "
                            "FROM (Accmst LEFT JOIN AccAdr ON Accmst.Act_Id = AccAdr.Act_id) "
                            "LEFT JOIN %3 b ON Accmst.Act_Id = b.Act_ID")
                 .arg(Fixed2(QStringLiteral("ABS(%1)").arg(sum), pg), Round(sum, 2, pg), t);
    s.text += f.Sql(QStringLiteral("b"), s.values);
    s.text += QStringLiteral(" WHERE Accmst.Act_Cat = 'A'");
    if (!choice.actTypes.isEmpty())
        s.text += QStringLiteral(" AND Accmst.Act_Type IN (%1)").arg(Params(choice.actTypes, s.values));
    if (!choice.excludeIds.isEmpty())
        s.text += QStringLiteral(" AND Accmst.Act_Id NOT IN (%1)").arg(Params(choice.excludeIds, s.values));
    s.text += QStringLiteral(" GROUP BY Accmst.Act_Id, Accmst.Act_Code, Accmst.Act_Name, AccAdr.Act_Town, "
                             "AccAdr.Act_VAT_TINNO ORDER BY %1")
                  .arg(accOrd == 1 ? QStringLiteral("Accmst.Act_Code") : QStringLiteral("Accmst.Act_Name"));
    return s;
}
