// The day book: its rows in the row layouts, the account-wise rows and the
// summaries by transaction type.
#include "acntsql/SqlFragments.h"

using namespace acntsql::fragments;
using acntsql::Statement;

namespace {

// Null-safe text of a document column (a row without header reads '').
QString Txt(const QString& e) { return QStringLiteral("COALESCE(CAST(%1 AS TEXT), '')").arg(e); }

QString Amt(const char* types) { return QStringLiteral("CASE WHEN d.Type IN (%1) THEN d.Amount ELSE 0 END").arg(QLatin1String(types)); }
QString Side(const char* types, const QString& e) { return QStringLiteral("CASE WHEN d.Type IN (%1) THEN %2 ELSE '' END").arg(QLatin1String(types), e); }

// The joined rows of the day book for the period, and their condition.
QString DayRows(const QDate& s, const QDate& e, const acntsql::PostingFilter& f, QVariantList& v)
{
    v << s << e;
    return QStringLiteral(" FROM daybook d INNER JOIN Accmst a ON a.Act_Id = d.Act_ID"
                          " LEFT JOIN AccAdr ad ON ad.Act_id = d.Act_ID"
                          " LEFT JOIN Doc_Header h ON h.Doc_Id = d.Doc_ID"
                          " LEFT JOIN TTYPES t ON t.TT_ID = h.Tt_Id"
                          " WHERE d.TRdate BETWEEN ? AND ?")
        + f.Sql(QStringLiteral("d"), v) + QStringLiteral(" AND d.Amount > 0 AND (d.Doc_ID <> -1 OR d.Doc_ID IS NULL)");
}

QString DocNo() { return Txt(QStringLiteral("h.TSeries")) + " || " + Txt(QStringLiteral("h.TNo")) + " || " + Txt(QStringLiteral("h.TExtn")); }
QString TypeDocNo() { return Txt(QStringLiteral("t.TType_Short")) + " || ' - ' || " + DocNo(); }

} // namespace

Statement clsSQLACNT::GetDAY002(const QDate& sDate, const QDate& eDate, const PostingFilter& f, int dformatNo,
                                int withTown, bool orderByDateAndName) const
{
    bool pg = false;
    if (!EngineOf(DbtypeName, pg) || (dformatNo != 0 && dformatNo != 4 && dformatNo != 5))
        return {};
    Statement st;
    const QString date = DateText(QStringLiteral("d.TRdate"), pg) + QStringLiteral(" AS \"1\", t.TType_Short AS ttype, ");
    QString name = QStringLiteral("a.Act_Name");
    if (withTown == -1 && dformatNo != 4)
        name = QStringLiteral("a.Act_Name || CASE WHEN ad.Act_Town IS NOT NULL THEN ',' || ad.Act_Town ELSE '' END");
    QString cols;
    if (dformatNo == 4) {
        cols = DocNo() + " AS \"132681\", " + Side("'D','P'", "a.Act_Name") + " AS \"132682\", "
            + Side("'D','P'", Txt("d.Narration")) + " AS \"132683\", " + Amt("'D','P'") + " AS \"132684\", "
            + Side("'R','C'", "a.Act_Name") + " AS \"132685\", " + Side("'R','C'", Txt("d.Narration"))
            + " AS \"132686\", " + Amt("'R','C'") + " AS \"132687\", " + Amt("'R'") + " AS \"132688\", " + Amt("'P'")
            + " AS \"132689\"";
    } else {
        cols = Amt("'R'") + " AS \"102\", " + Amt("'C'") + " AS \"103\", " + name + " AS \"104\", d.Narration AS \"105\", "
            + Amt("'D'") + " AS \"106\", " + Amt("'P'") + " AS \"107\", " + TypeDocNo() + " AS \"121\"";
    }
    st.text = QStringLiteral("SELECT ") + date + cols + QStringLiteral(", '' AS \"999\", d.Doc_ID AS zoomcol, d.TRdate")
        + DayRows(sDate, eDate, f, st.values);
    const QString rp = QStringLiteral("CASE d.Type WHEN 'R' THEN 0 WHEN 'P' THEN 1 ELSE 2 END");
    const QString doc = QStringLiteral("COALESCE(h.TSeries, ''), COALESCE(h.TNo, 0), COALESCE(h.TExtn, ''), d.Doc_ID, d.Sr_No");
    if (orderByDateAndName) {
        // Credit sales bills stay out; a row without a document has no voucher type and goes too.
        st.text += QStringLiteral(" AND (t.VouchType <> 'Sales' OR (t.VouchType = 'Sales' AND h.Mode <> 1))"
                                  " ORDER BY d.TRdate, CASE t.VouchType WHEN 'Purchase' THEN 0 WHEN 'Purchase Return' THEN 1"
                                  " WHEN 'Sales' THEN 2 WHEN 'Sales Return' THEN 3 WHEN 'Receipts' THEN 4"
                                  " WHEN 'Payments' THEN 5 ELSE 6 END, ")
            + doc;
    } else {
        st.text += QStringLiteral(" ORDER BY d.TRdate, ") + rp + QStringLiteral(", ") + doc;
    }
    return st;
}

Statement clsSQLACNT::GetDAY008(const QDate& sDate, const QDate& eDate, const PostingFilter& f) const
{
    bool pg = false;
    if (!EngineOf(DbtypeName, pg))
        return {};
    Statement st;
    const QString date = DateText(QStringLiteral("d.TRdate"), pg);
    const QString heads = QStringLiteral("SELECT DISTINCT %1 AS \"1\", '' AS ttype, 0 AS \"102\", 0 AS \"103\", a.Act_Name AS \"104\","
                                         " 0 AS \"106\", 0 AS \"107\", '' AS \"121\", '' AS \"999\", d.Act_ID AS actId,"
                                         " 0 AS zoomcol, 0 AS ord, d.TRdate")
                              .arg(date)
        + DayRows(sDate, eDate, f, st.values);
    const QString entries = QStringLiteral("SELECT %1, t.TType_Short, %2, %3, '   ' || %4, %5, %6, %7, '', d.Act_ID, d.Doc_ID, 1,"
                                           " d.TRdate")
                                .arg(date, Amt("'R'"), Amt("'C'"), Txt("d.Narration"), Amt("'D'"), Amt("'P'"), TypeDocNo())
        + DayRows(sDate, eDate, f, st.values);
    st.text = QStringLiteral("SELECT * FROM (") + heads + QStringLiteral(" UNION ALL ") + entries
        + QStringLiteral(") day_book ORDER BY TRdate, actId, ord, \"121\", zoomcol");
    return st;
}

Statement clsSQLACNT::DaySummary(int section, const QDate& from, const QDate& to, const PostingFilter& f) const
{
    bool pg = false;
    if (!EngineOf(DbtypeName, pg) || section < 3 || section > 7)
        return {};
    const auto mode = [](int m) {
        return QStringLiteral("COALESCE(SUM(CASE WHEN h.Mode = %1 THEN h.Bill_Amt ELSE 0 END), 0)").arg(m);
    };
    const QString bills = QStringLiteral("COALESCE(SUM(h.Bill_Amt), 0)");
    QString cond, cols;
    switch (section) {
    case 3:
        cond = QStringLiteral("t.InWard <> -1 AND t.TT_ID > 0");
        cols = mode(0) + " AS cash, " + mode(1) + " AS credit, " + mode(2) + " AS sub, " + mode(3) + " AS creditcard";
        break;
    case 4:
        cond = QStringLiteral("t.InWard = -1 AND t.VouchType <> 'Journal Voucher' AND t.DBSave = 0");
        cols = "0 AS cash, " + bills + " AS credit, 0 AS sub, 0 AS creditcard";
        break;
    case 5:
        cond = QStringLiteral("t.InWard = -1 AND t.VouchType <> 'Journal Voucher' AND t.DBSave = 1");
        cols = "0 AS cash, 0 AS credit, " + bills + " AS sub, 0 AS creditcard";
        break;
    default:
        cond = QStringLiteral("t.InWard = -1 AND t.VouchType = 'Journal Voucher' AND t.DBSave = %1").arg(section == 6 ? 0 : 1);
        cols = QStringLiteral("0 AS cash, 0 AS credit, 0 AS sub");
        break;
    }
    Statement st;
    st.values << from << to;
    st.text = QStringLiteral("SELECT t.TT_ID AS tt_id, t.TType AS ttype, COUNT(*) AS totbills, ") + cols
        + QStringLiteral(" FROM TTYPES t INNER JOIN Doc_Header h ON h.Tt_Id = t.TT_ID"
                         " WHERE h.Doc_Date BETWEEN ? AND ? AND ")
        + cond + ModeSql(f, QStringLiteral("h"), st.values);
    if (f.branch > 0) {
        st.text += QStringLiteral(" AND h.Branch_Id = ?");
        st.values << f.branch;
    }
    st.text += QStringLiteral(" GROUP BY t.TT_ID, t.TType ORDER BY t.TType");
    return st;
}

Statement clsSQLACNT::GetDAY003(const QDate& a, const QDate& b, const PostingFilter& f) const { return DaySummary(3, a, b, f); }
Statement clsSQLACNT::GetDAY004(const QDate& a, const QDate& b, const PostingFilter& f) const { return DaySummary(4, a, b, f); }
Statement clsSQLACNT::GetDAY005(const QDate& a, const QDate& b, const PostingFilter& f) const { return DaySummary(5, a, b, f); }
Statement clsSQLACNT::GetDAY006(const QDate& a, const QDate& b, const PostingFilter& f) const { return DaySummary(6, a, b, f); }
Statement clsSQLACNT::GetDAY007(const QDate& a, const QDate& b, const PostingFilter& f) const { return DaySummary(7, a, b, f); }

Statement clsSQLACNT::GetDayBookLines(const QDate& from, const QDate& to, const PostingFilter& f) const
{
    bool pg = false;
    if (!EngineOf(DbtypeName, pg))
        return {};
    Statement st;
    st.values << from << to;
    st.text = QStringLiteral("SELECT d.TRdate, a.Act_Name AS AccountName, d.Narration, d.Amount, d.Type,")
        + Txt("h.TSeries") + " || ' ' || " + Txt("h.TNo") + " || ' ' || " + Txt("h.TExtn")
        + QStringLiteral(" AS VoucherNo, h.TNo AS tno, h.TExtn AS textn, t.TType_Short AS ttype, h.Tt_Id AS tid,"
                         " d.Doc_ID AS doc_id, d.Doc_Type AS doc_type"
                         " FROM daybook d INNER JOIN Accmst a ON a.Act_Id = d.Act_ID"
                         " LEFT JOIN Doc_Header h ON h.Doc_Id = d.Doc_ID LEFT JOIN TTYPES t ON t.TT_ID = h.Tt_Id"
                         " WHERE d.TRdate BETWEEN ? AND ?")
        + f.Sql(QStringLiteral("d"), st.values) + QStringLiteral(" ORDER BY d.TRdate, d.Doc_ID, d.Sr_No");
    return st;
}
