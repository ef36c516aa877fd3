// The cash book and bank book entries, and the opening balances of a
// selection of accounts.
#include "acntsql/SqlFragments.h"

using namespace acntsql::fragments;
using acntsql::Statement;

namespace {

// The document's series, number and extension in one order on both engines
// (a row without a document sorts as empty).
const char* kDocOrder = "COALESCE(h.TSeries, ''), COALESCE(h.TNo, 0), COALESCE(h.TExtn, '')";

// The document and type columns every book entry carries.
const char* kDocCols = "h.TSeries, h.TNo, h.TExtn, t.TType_Short AS ttype_short, d.Doc_ID, h.Tt_Id AS tt_id,"
                       " t.VouchType AS vouchtype, d.Sr_No";

} // namespace

Statement clsSQLACNT::getCB001(int accNo, const QDate& from, const QDate& to, const PostingFilter& f) const
{
    bool pg = false;
    if (!EngineOf(DbtypeName, pg))
        return {};
    Statement st;
    const QString docs = QStringLiteral(" LEFT JOIN Doc_Header h ON h.Doc_Id = d.Doc_ID LEFT JOIN TTYPES t ON t.TT_ID = h.Tt_Id");
    if (accNo == 6) {
        // The cash lines of every account.
        st.values << from << to;
        st.text = QStringLiteral("SELECT d.TRdate, d.Act_ID, d.Amount, d.Type, d.Contra_Id, a.Act_Name, d.Narration, ")
            + QLatin1String(kDocCols)
            + QStringLiteral(" FROM daybook d INNER JOIN Accmst a ON a.Act_Id = d.Act_ID") + docs
            + QStringLiteral(" WHERE d.TRdate BETWEEN ? AND ?") + f.Sql(QStringLiteral("d"), st.values)
            + QStringLiteral(" AND d.Amount <> 0 AND d.Type IN ('R','P')"
                             " ORDER BY d.TRdate,"
                             " CASE WHEN t.VouchType IN ('Sales','Purchase Return','Purchase Returns','Receipts')"
                             " THEN 0 ELSE 1 END, ")
            + QLatin1String(kDocOrder)
            + QStringLiteral(", CASE WHEN d.Type IN ('R','D') THEN 0 ELSE 1 END, d.Sr_No");
        return st;
    }
    // The rows posting to the account or against it; the other side's name.
    st.values << accNo << from << to;
    st.text = QStringLiteral("SELECT d.TRdate, d.Act_ID, d.Amount, d.Type, d.Contra_Id,"
                             " CASE WHEN d.Act_ID = ? THEN COALESCE(c.Act_Name, '') ELSE a.Act_Name END AS Act_Name,"
                             " d.Narration, ")
        + QLatin1String(kDocCols)
        + QStringLiteral(" FROM daybook d INNER JOIN Accmst a ON a.Act_Id = d.Act_ID"
                         " LEFT JOIN Accmst c ON c.Act_Id = d.Contra_Id")
        + docs + QStringLiteral(" WHERE d.TRdate BETWEEN ? AND ?") + f.Sql(QStringLiteral("d"), st.values);
    st.values << accNo << accNo;
    st.text += QStringLiteral(" AND (d.Act_ID = ? OR d.Contra_Id = ?)"
                              " AND (d.Doc_ID IS NULL OR h.Act_ID <> d.Act_ID OR d.Type IN ('R','P'))"
                              " ORDER BY d.TRdate, CASE WHEN d.Type IN ('D','P') THEN 0 ELSE 1 END, ")
        + QLatin1String(kDocOrder) + QStringLiteral(", d.Sr_No");
    return st;
}

Statement clsSQLACNT::GetBNK001(int acno, const QDate& from, const QDate& to, const PostingFilter& f) const
{
    bool pg = false;
    if (!EngineOf(DbtypeName, pg))
        return {};
    Statement st;
    st.values << acno << from << to;
    // Cheque rows of Mode 0 belong to day book rows (Mode 1: the sub book's).
    st.text = QStringLiteral("SELECT d.TRdate, d.Act_ID, d.Vtype, d.Amount, d.Type, d.Contra_Id, d.Narration,"
                             " b.chqno, b.ChqDate AS chqdate, b.Bname AS bname,"
                             " CASE WHEN d.Act_ID <> ? THEN a.Act_Name ELSE c.Act_Name END AS Act_Name, ")
        + QLatin1String(kDocCols)
        + QStringLiteral(" FROM daybook d INNER JOIN Doc_Header h ON h.Doc_Id = d.Doc_ID"
                         " LEFT JOIN TTYPES t ON t.TT_ID = h.Tt_Id"
                         " LEFT JOIN Accmst a ON a.Act_Id = d.Act_ID LEFT JOIN Accmst c ON c.Act_Id = d.Contra_Id"
                         " LEFT JOIN bnktran b ON b.Sr_No = d.Sr_No AND b.Mode = 0"
                         " WHERE d.TRdate BETWEEN ? AND ?")
        + f.Sql(QStringLiteral("d"), st.values);
    // The document's own bank row stays out; a document without a header
    // account gives the bank's own rows only.
    st.values << acno << acno << acno;
    const QString number = pg ? QStringLiteral("CAST(h.TNo AS text)") : QStringLiteral("CAST(h.TNo AS TEXT)");
    st.text += QStringLiteral(" AND (d.Act_ID = ? OR d.Contra_Id = ?)"
                              " AND ((h.Act_ID > 0 AND (h.Act_ID <> d.Act_ID OR d.Type IN ('R','P')))"
                              " OR (COALESCE(h.Act_ID, 0) <= 0 AND d.Act_ID = ?))"
                              " ORDER BY d.TRdate, (COALESCE(h.TSeries, '') || COALESCE(%1, '') || COALESCE(h.TExtn, ''))%2,"
                              " h.Tt_Id, d.Sr_No")
                   .arg(number, pg ? QStringLiteral(" COLLATE \"C\"") : QString());
    return st;
}

Statement clsSQLACNT::GetREC007(const QList<int>& accounts, const QDate& fromDate, const PostingFilter& f) const
{
    bool pg = false;
    if (!EngineOf(DbtypeName, pg) || accounts.isEmpty())
        return {};
    Statement st;
    st.values << fromDate;
    const QString rows = QStringLiteral("SELECT daybook.Act_ID, daybook.Amount, daybook.Type FROM daybook WHERE daybook.TRdate < ?")
        + f.Sql(QStringLiteral("daybook"), st.values);
    st.text = QStringLiteral("SELECT a.Act_Id, a.Act_Name, COALESCE(SUM(") + DebitPositive(QStringLiteral("d"))
        + QStringLiteral("), 0) AS Amount FROM Accmst a LEFT JOIN (") + rows
        + QStringLiteral(") d ON d.Act_ID = a.Act_Id WHERE a.Act_Id IN (") + Params(accounts, st.values)
        + QStringLiteral(") GROUP BY a.Act_Id, a.Act_Name ORDER BY a.Act_Id");
    return st;
}
