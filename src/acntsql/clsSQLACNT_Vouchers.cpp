// Voucher lists, the next voucher number and the account pick list of
// voucher entry.
#include "acntsql/SqlFragments.h"

using namespace acntsql::fragments;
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

// The vouchers of one type and period: number bounds, series, the type and
// dates, then the series classes and branch.
QString VoucherWindow(int ttId, const QDate& fromDate, const QDate& toDate, const QString& series,
                      const acntsql::PostingFilter& f, int fromNo, int toNo, QVariantList& v)
{
    QString out = NumberBounds(fromNo, toNo, v);
    if (!series.isEmpty()) {
        out += QStringLiteral("Doc_Header.TSeries = ? AND ");
        v << series;
    }
    out += QStringLiteral("Doc_Header.Tt_Id = ? AND Doc_Header.Doc_Date >= ? AND Doc_Header.Doc_Date <= ?");
    v << ttId << fromDate << toDate;
    return out + HeaderFilter(f, v);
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
    s.text += VoucherWindow(ttId, fromDate, toDate, docSeries, f, fromNo, toNo, s.values);
    s.text += QStringLiteral(" ORDER BY Doc_Header.TSeries, Doc_Header.TNo DESC, Doc_Header.TExtn");
    return s;
}

Statement clsSQLACNT::GetFINVOU002(const QString& series, int ttId, const QDate& fromDate, const QDate& toDate,
                                   const PostingFilter& f, int fromNo, int toNo, int displayNarration) const
{
    bool pg = false;
    if (!EngineOf(DbtypeName, pg))
        return {};
    Statement s;
    if (displayNarration != 0) {
        s.text = QStringLiteral("SELECT Doc_Header.Doc_Id, %1 AS docdate, %2 AS docmentno, '' AS mode, "
                                "Doc_Header.Narration AS name, '' AS TownName, Doc_Header.Bill_Amt AS Amount, "
                                "Doc_Header.TSeries, Doc_Header.TNo, Doc_Header.TExtn FROM Doc_Header WHERE ")
                     .arg(DateText(QStringLiteral("Doc_Header.Doc_Date"), pg), DocumentNo(pg));
        s.text += VoucherWindow(ttId, fromDate, toDate, series, f, fromNo, toNo, s.values);
        s.text += QStringLiteral(" ORDER BY Doc_Header.TSeries, Doc_Header.TNo DESC, Doc_Header.TExtn");
        return s;
    }
    s.text = QStringLiteral("SELECT Doc_Header.Doc_Id, %1 AS docdate, MAX(%2) AS docmentno, '' AS mode, "
                            "MAX(Doc_Header.Narration) AS name, '' AS TownName, "
                            "SUM(CASE WHEN DayBook.Type = 'D' THEN DayBook.Amount ELSE 0 END) AS Amount, "
                            "Doc_Header.TSeries, Doc_Header.TNo, Doc_Header.TExtn "
                            "FROM Doc_Header INNER JOIN DayBook ON Doc_Header.Doc_Id = DayBook.Doc_ID WHERE ")
                 .arg(DateText(QStringLiteral("Doc_Header.Doc_Date"), pg), DocumentNo(pg));
    s.text += VoucherWindow(ttId, fromDate, toDate, series, f, fromNo, toNo, s.values);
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

namespace {

// A date expression as sortable yyyyMMdd text.
QString SortableDate(const QString& e, bool pg)
{
    return pg ? QStringLiteral("to_char(%1, 'YYYYMMDD')").arg(e) : QStringLiteral("strftime('%Y%m%d', %1)").arg(e);
}

// The name of the account whose id the expression holds.
QString AccountName(const QString& idExpr)
{
    return QStringLiteral("(SELECT a.Act_Name FROM Accmst a WHERE a.Act_Id = %1)").arg(idExpr);
}

enum class SubBookSum { Journal, ReceiptPayment, ReceiptPaymentRows, Notes };

// The sums of the sub book's rows of one type that the balances engine
// re-posts into the day book.
Statement SubBookSums(SubBookSum kind, const QDate& fromDate, const QDate& toDate, int ttId,
                      const acntsql::PostingFilter& f)
{
    // A mode set means view modes are on: the sums are split by series class too.
    const bool byMode = !f.modes.isEmpty();
    const QString mode = byMode ? QStringLiteral(", TCBOOK.Doc_Type") : QString();
    Statement s;
    QString select, group, tail;
    switch (kind) {
    case SubBookSum::Journal:
        select = QStringLiteral("TCBOOK.Div_No, TCBOOK.TRdate, CASE WHEN Accmst.Act_CA > 0 THEN Accmst.Act_CA "
                                "ELSE TCBOOK.Act_ID END AS Act_CA, TCBOOK.Type, SUM(TCBOOK.Amount) AS Amt%1")
                     .arg(mode);
        group = QStringLiteral("TCBOOK.Div_No, TCBOOK.TRdate, Accmst.Act_CA, TCBOOK.Type, TCBOOK.Act_ID");
        tail = QStringLiteral(" ORDER BY TCBOOK.TRdate");
        break;
    case SubBookSum::ReceiptPayment:
    case SubBookSum::ReceiptPaymentRows: {
        const bool rows = kind == SubBookSum::ReceiptPaymentRows;
        select = QStringLiteral("TCBOOK.Div_No, %1TCBOOK.TRdate%2, Doc_Header.Act_ID, Accmst.Act_CA, TCBOOK.Type, "
                                "SUM(TCBOOK.Amount) AS Amt, SUM(COALESCE(TCBOOK.Discount, 0)) AS Dis")
                     .arg(rows ? QStringLiteral("TCBOOK.Doc_ID, ") : QString(), mode);
        group = QStringLiteral("TCBOOK.Div_No, TCBOOK.TRdate, Accmst.Act_CA, Doc_Header.Act_ID, TCBOOK.Type");
        if (rows)
            group += QStringLiteral(", TCBOOK.Doc_ID, TCBOOK.Sr_No");
        tail = QStringLiteral(" HAVING Accmst.Act_CA > 0 ORDER BY TCBOOK.TRdate");
        break;
    }
    case SubBookSum::Notes:
        select = QStringLiteral("Accmst.Act_CA, TCBOOK.Div_No, TCBOOK.TRdate, TCBOOK.Act_ID%1, TCBOOK.Type, "
                                "SUM(TCBOOK.Amount) AS Amt")
                     .arg(mode);
        group = QStringLiteral("Accmst.Act_CA, TCBOOK.Div_No, TCBOOK.TRdate, TCBOOK.Act_ID, TCBOOK.Type");
        break;
    }
    const bool notes = kind == SubBookSum::Notes;
    s.text = QStringLiteral("SELECT %1 FROM Doc_Header INNER JOIN TCBOOK ON Doc_Header.Doc_Id = TCBOOK.Doc_ID "
                            "INNER JOIN Accmst ON TCBOOK.Act_ID = Accmst.Act_Id%2 WHERE %3 >= ? AND %3 <= ?")
                 .arg(select,
                      notes ? QString() : QStringLiteral(" INNER JOIN TTYPES ON Doc_Header.Tt_Id = TTYPES.TT_ID"),
                      notes ? QStringLiteral("Doc_Header.Doc_Date") : QStringLiteral("TCBOOK.TRdate"));
    s.values << fromDate << toDate;
    s.text += f.Sql(QStringLiteral("TCBOOK"), s.values);
    s.text += notes ? QStringLiteral(" AND Doc_Header.Tt_Id = ?") : QStringLiteral(" AND TTYPES.TT_ID = ?");
    s.values << ttId;
    s.text += QStringLiteral(" GROUP BY %1%2").arg(group, mode) + tail;
    return s;
}

} // namespace

Statement clsSQLACNT::GetSHED005(int ttId, const QDate& fromDate, const QDate& toDate, const PostingFilter& f) const
{
    bool pg = false;
    if (!EngineOf(DbtypeName, pg))
        return {};
    Statement s;
    s.text = QStringLiteral("SELECT SHEDULE.SID AS doc_id, %1 AS docdate, %2 AS documentno, SHEDULE.Period AS doc_mode, "
                            "%3 AS Name, %4 AS TownName, SHEDULE.Amount, %5 AS Tseries, 1 AS tno, %6 AS textn "
                            "FROM SHEDULE WHERE SHEDULE.Tid = ? AND SHEDULE.sdate >= ? AND SHEDULE.sdate <= ?")
                 .arg(DateText(QStringLiteral("SHEDULE.sdate"), pg), DateText(QStringLiteral("SHEDULE.dateto"), pg),
                      AccountName(QStringLiteral("SHEDULE.Dracc")), AccountName(QStringLiteral("SHEDULE.Cracc")),
                      SortableDate(QStringLiteral("SHEDULE.dateto"), pg), SortableDate(QStringLiteral("SHEDULE.sdate"), pg));
    s.values << ttId << fromDate << toDate;
    s.text += ModeSql(f, QStringLiteral("SHEDULE"), s.values);
    s.text += QStringLiteral(" ORDER BY SHEDULE.sdate, SHEDULE.SID, SHEDULE.Tid");
    return s;
}

Statement clsSQLACNT::GetSHED007(int ttId, const QDate& toDate) const
{
    bool pg = false;
    if (!EngineOf(DbtypeName, pg))
        return {};
    const QString day = QStringLiteral("shedtran.\"date\"");
    const QString compact = pg ? QStringLiteral("to_char(%1, 'DDMonYYYY')").arg(day)
                               : QStringLiteral("replace(%1, '/', '')").arg(DateText(day, pg));
    return {QStringLiteral("SELECT shedtran.tid, %1 AS docDate, SHEDULE.Period, %2 AS DrName, %3 AS CrName, "
                           "SHEDULE.Narration, SHEDULE.Amount, %4 AS Tseries, 1 AS tno, 1 AS textn "
                           "FROM SHEDULE INNER JOIN shedtran ON SHEDULE.SID = shedtran.sid "
                           "WHERE SHEDULE.Tid = ? AND %5 <= ? ORDER BY %5 DESC, shedtran.tid DESC")
                .arg(DateText(day, pg), AccountName(QStringLiteral("SHEDULE.Dracc")),
                     AccountName(QStringLiteral("SHEDULE.Cracc")), compact, day),
            {ttId, toDate}};
}

Statement clsSQLACNT::GetSHED004(const QDate& fromDate, const QDate& toDate, int ttId, const PostingFilter& f) const
{
    bool pg = false;
    if (!EngineOf(DbtypeName, pg))
        return {};
    Statement s;
    s.text = QStringLiteral("SELECT Doc_Header.Doc_Id, %1 AS docdate, %2 AS docmentno, Doc_Header.Van_Id AS mode, "
                            "Accmst.Act_Name AS name, AccAdr.Act_Town AS TownName, Doc_Header.Bill_Amt AS Amount, "
                            "Doc_Header.TSeries, Doc_Header.TNo, Doc_Header.TExtn "
                            "FROM (Doc_Header INNER JOIN Accmst ON Doc_Header.Act_ID = Accmst.Act_Id) "
                            "LEFT JOIN AccAdr ON Accmst.Act_Id = AccAdr.Act_id "
                            "WHERE Doc_Header.Tt_Id = ? AND Doc_Header.Doc_Date >= ? AND Doc_Header.Doc_Date <= ? "
                            "AND Doc_Header.fstype = 'S'")
                 .arg(DateText(QStringLiteral("Doc_Header.Doc_Date"), pg), DocumentNo(pg));
    s.values << ttId << fromDate << toDate;
    s.text += HeaderFilter(f, s.values);
    return s;
}

Statement clsSQLACNT::GetVOU003(const QDate& fromDate, const QDate& toDate, int ttId, const PostingFilter& f) const
{
    bool pg = false;
    return EngineOf(DbtypeName, pg) ? SubBookSums(SubBookSum::Journal, fromDate, toDate, ttId, f) : Statement{};
}

Statement clsSQLACNT::GetVOU004(const QDate& fromDate, const QDate& toDate, int ttId, const PostingFilter& f) const
{
    bool pg = false;
    return EngineOf(DbtypeName, pg) ? SubBookSums(SubBookSum::ReceiptPayment, fromDate, toDate, ttId, f) : Statement{};
}

Statement clsSQLACNT::GetVOU005(const QDate& fromDate, const QDate& toDate, int ttId, const PostingFilter& f) const
{
    bool pg = false;
    return EngineOf(DbtypeName, pg) ? SubBookSums(SubBookSum::ReceiptPaymentRows, fromDate, toDate, ttId, f)
                                    : Statement{};
}

Statement clsSQLACNT::GetVOU006(const QDate& fromDate, const QDate& toDate, int ttId, const PostingFilter& f) const
{
    bool pg = false;
    return EngineOf(DbtypeName, pg) ? SubBookSums(SubBookSum::Notes, fromDate, toDate, ttId, f) : Statement{};
}
