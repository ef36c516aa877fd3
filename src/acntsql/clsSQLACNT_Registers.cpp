// Receipt and payment registers: the posting lines of receipt and payment
// vouchers, by area, salesman or series.
#include "acntsql/SqlFragments.h"

using namespace acntsql::fragments;
using acntsql::Statement;

namespace {

enum class Grouping { Area, Salesman, Series };

// The select list and the joins up to the address join; t is the book.
QString LineSelect(bool mainBook, const QString& t, Grouping g, bool pg)
{
    const QString amt = QStringLiteral("%1.Amount").arg(t);
    const QString dis = QStringLiteral("COALESCE(%1.Discount, 0)").arg(t);
    const QString bill = mainBook ? amt + QStringLiteral(" + ") + dis : amt;
    const QString net = mainBook ? amt : amt + QStringLiteral(" - ") + dis;
    QString group;
    switch (g) {
    case Grouping::Area: group = QStringLiteral("Areas.Area_Name AS Gname, TTYPES.TType"); break;
    case Grouping::Salesman: group = QStringLiteral("TTYPES.TType, SALESMEN.Salesman_Short AS Gname"); break;
    case Grouping::Series: group = QStringLiteral("TTYPES.TType, Doc_Header.TSeries AS Gname"); break;
    }
    Q_UNUSED(pg);
    return QStringLiteral(
               "SELECT Accmst.Act_Id, Accmst.Act_Name AS AccountName, Doc_Header.Doc_Date AS docdate, "
               "%1 AS billamount, %2 AS Discount, %3 AS netAmount, bnktran.Bname AS bname, TTYPES.TType_Short, "
               "Doc_Header.TSeries, Doc_Header.TNo, Doc_Header.TExtn, TTYPES.trmode, TTYPES.VouchType, "
               "CASE WHEN Doc_Header.Mode = 0 THEN 'Cash' WHEN Doc_Header.Mode = 1 THEN 'Bank' ELSE 'Sub' END AS Mode, "
               "bnktran.chqno, bnktran.ChqDate AS chqdate, %4.Type, Accmst_1.Act_Name AS ContraAccountName, "
               "TTYPES.TT_ID, Doc_Header.Doc_Id, AccAdr.Act_Town, %5, %4.Narration "
               "FROM TTYPES INNER JOIN Doc_Header ON TTYPES.TT_ID = Doc_Header.Tt_Id "
               "INNER JOIN %4 ON Doc_Header.Doc_Id = %4.Doc_ID "
               "LEFT JOIN bnktran ON %4.Sr_No = bnktran.Sr_No AND bnktran.Mode = %6 "
               "INNER JOIN Accmst ON %4.Act_ID = Accmst.Act_Id "
               "INNER JOIN Accmst Accmst_1 ON %4.Contra_Id = Accmst_1.Act_Id ")
        .arg(bill, dis, net, t, group, t.compare(QLatin1String("TCBOOK"), Qt::CaseInsensitive) == 0 ? QStringLiteral("1") : QStringLiteral("0"));
}

// The period, then the book's series classes and the documents' branch.
QString Period(const QDate& from, const QDate& to, const QString& t, const acntsql::PostingFilter& f, QVariantList& v)
{
    v << from << to;
    QString out = QStringLiteral("WHERE (Doc_Header.Doc_Date >= ? AND Doc_Header.Doc_Date <= ?");
    out += ModeSql(f, t, v);
    if (f.branch > 0) {
        out += QStringLiteral(" AND Doc_Header.Branch_Id = ?");
        v << f.branch;
    }
    return out;
}

const char* kCashOrBank = " AND (Accmst_1.Act_Type = 'Cash' OR Accmst_1.Act_Type = 'Bank'))";

} // namespace

Statement clsSQLACNT::GetRecReg001(const QDate& from, const QDate& to, bool mainBook, Book book,
                                   const QList<int>& areas, const PostingFilter& f) const
{
    bool pg = false;
    if (!EngineOf(DbtypeName, pg) || areas.isEmpty())
        return {};
    const QString t = acntsql::BookTable(book);
    Statement s;
    s.text = LineSelect(mainBook, t, Grouping::Area, pg) +
             QStringLiteral("INNER JOIN AccAdr ON Accmst.Act_Id = AccAdr.Act_id "
                            "INNER JOIN Areas ON AccAdr.area_id = Areas.Area_Id ");
    s.text += Period(from, to, t, f, s.values);
    s.text += QStringLiteral(" AND Areas.Area_Id IN (%1)").arg(Params(areas, s.values));
    s.text += QLatin1String(kCashOrBank);
    s.text += QStringLiteral(" ORDER BY TTYPES.VouchType, Areas.Area_Name, Doc_Header.Doc_Date, Doc_Header.TSeries, "
                             "Doc_Header.TNo, Doc_Header.TExtn, Accmst.Act_Name, %1.Sr_No")
                  .arg(t);
    return s;
}

Statement clsSQLACNT::GetRecReg002(const QDate& from, const QDate& to, bool mainBook, Book book,
                                   const QList<int>& salesmen, const PostingFilter& f) const
{
    bool pg = false;
    if (!EngineOf(DbtypeName, pg) || salesmen.isEmpty())
        return {};
    const QString t = acntsql::BookTable(book);
    Statement s;
    s.text = LineSelect(mainBook, t, Grouping::Salesman, pg) +
             QStringLiteral("INNER JOIN SALESMEN ON Doc_Header.Salesman_Id = SALESMEN.Salesman_Id "
                            "INNER JOIN AccAdr ON Accmst.Act_Id = AccAdr.Act_id ");
    s.text += Period(from, to, t, f, s.values);
    s.text += QStringLiteral(" AND SALESMEN.Salesman_Id IN (%1)").arg(Params(salesmen, s.values));
    s.text += QLatin1String(kCashOrBank);
    s.text += QStringLiteral(" ORDER BY SALESMEN.Salesman_Short, Doc_Header.Doc_Date, Doc_Header.TSeries, "
                             "Doc_Header.TNo, Doc_Header.TExtn, %1.Sr_No")
                  .arg(t);
    return s;
}

Statement clsSQLACNT::GetRecReg003(const QDate& from, const QDate& to, bool mainBook, Book book,
                                   const QStringList& series, const QList<int>& tids, const PostingFilter& f,
                                   bool receipts) const
{
    bool pg = false;
    if (!EngineOf(DbtypeName, pg) || series.isEmpty() || tids.isEmpty())
        return {};
    const QString t = acntsql::BookTable(book);
    Statement s;
    s.text = LineSelect(mainBook, t, Grouping::Series, pg) +
             QStringLiteral("LEFT JOIN AccAdr ON Accmst.Act_Id = AccAdr.Act_id ");
    s.text += Period(from, to, t, f, s.values);
    s.text += QStringLiteral(" AND Doc_Header.TSeries IN (%1)").arg(Params(series, s.values));
    s.text += QStringLiteral(" AND Doc_Header.Tt_Id IN (%1)").arg(Params(tids, s.values));
    s.text += QStringLiteral(" AND %1.Type IN (%2))").arg(t, receipts ? QStringLiteral("'D','R'")
                                                                      : QStringLiteral("'C','P'"));
    s.text += QStringLiteral(" ORDER BY Doc_Header.TSeries, Doc_Header.Doc_Date, Doc_Header.TNo, Doc_Header.TExtn, "
                             "%1.Sr_No")
                  .arg(t);
    return s;
}

Statement clsSQLACNT::GetRecReg004(const QList<int>& tids, const QDate& from, const QDate& to,
                                   const PostingFilter& f) const
{
    bool pg = false;
    if (!EngineOf(DbtypeName, pg))
        return {};
    Statement s{QStringLiteral("SELECT DISTINCT Doc_Header.TSeries AS Tseries FROM Doc_Header INNER JOIN TTYPES "
                               "ON Doc_Header.Tt_Id = TTYPES.TT_ID WHERE Doc_Header.Doc_Date >= ? "
                               "AND Doc_Header.Doc_Date <= ?"),
                {from, to}};
    if (!tids.isEmpty())
        s.text += QStringLiteral(" AND Doc_Header.Tt_Id IN (%1)").arg(Params(tids, s.values));
    s.text += ModeSql(f, QStringLiteral("Doc_Header"), s.values);
    return s;
}
