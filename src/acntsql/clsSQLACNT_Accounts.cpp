#include "acntsql/clsSQLACNT.h"

namespace {

// The book a caller names, as written in SQL; empty for any other name.
QString BookName(const QString& book)
{
    const QString b = book.trimmed().toLower();
    if (b == QLatin1String("daybook"))
        return QStringLiteral("DayBook");
    if (b == QLatin1String("tcbook"))
        return QStringLiteral("TcBook");
    return {};
}

// The series classes, then the branch.
void AppendTail(QString& sql, QVariantList& values, const acntsql::PostingFilter& f)
{
    sql += f.Sql(QString(), values);
}

} // namespace

clsSQLACNT::Statement clsSQLACNT::GetACNT002(int accNo, const QString& book, const acntsql::PostingFilter& f,
                                             const QDate& fyStart, bool byDocId) const
{
    const QString t = BookName(book);
    if (t.isEmpty())
        return {};
    Statement s;
    if (byDocId) {
        s.text = QStringLiteral("SELECT * FROM %1 WHERE Doc_ID = -1 AND Act_ID = ?").arg(t);
        s.values << accNo;
    } else {
        s.text = QStringLiteral("SELECT * FROM %1 WHERE TRdate < ? AND Act_ID = ?").arg(t);
        s.values << fyStart << accNo;
    }
    AppendTail(s.text, s.values, f);
    s.text += QStringLiteral(" ORDER BY Sr_No");
    return s;
}

clsSQLACNT::Statement clsSQLACNT::GetACNT008(int accNo, const QString& book, const acntsql::PostingFilter& f,
                                             const QDate& fyStart) const
{
    const QString t = BookName(book);
    if (t.isEmpty())
        return {};
    Statement s{QStringLiteral("DELETE FROM %1 WHERE TRdate < ? AND Act_ID = ?").arg(t), {fyStart, accNo}};
    AppendTail(s.text, s.values, f);
    return s;
}

clsSQLACNT::Statement clsSQLACNT::GetACNT009(const acntsql::PostingFilter& f, const QDate& fyStart) const
{
    Statement s{QStringLiteral("SELECT SUM(CASE WHEN Type = 'D' OR Type = 'P' THEN Amount ELSE -Amount END) AS opbal "
                               "FROM DayBook WHERE TRdate < ? AND Act_ID <> 5"),
                {fyStart}};
    AppendTail(s.text, s.values, f);
    return s;
}

clsSQLACNT::Statement clsSQLACNT::GetACNT012(int controlAccNo, int accNo, const acntsql::PostingFilter& f,
                                             const QDate& fyStart) const
{
    const QString t = controlAccNo > 0 ? QStringLiteral("TcBook") : QStringLiteral("DayBook");
    Statement s{QStringLiteral("SELECT Amount, Type FROM %1 WHERE TRdate < ? AND Act_ID = ?").arg(t), {fyStart, accNo}};
    AppendTail(s.text, s.values, f);
    return s;
}
