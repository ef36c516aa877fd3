#pragma once
// Fragments of statement text the query families share (not part of the
// builder's interface).
#include "acntsql/clsSQLACNT.h"
#include "platform/db/Dialect.h"

#include <QList>

namespace acntsql::fragments {

// The engine a builder writes for; false for an unknown DbtypeName.
inline bool EngineOf(int dbtype, bool& pg)
{
    if (dbtype != 0 && dbtype != 1)
        return false;
    pg = dbtype == 1;
    return true;
}

// Debit-positive amount of a posting (D, P count +, the rest -).
inline QString DebitPositive(const QString& t)
{
    return QStringLiteral("CASE WHEN %1.Type IN ('D','P') THEN %1.Amount ELSE -%1.Amount END").arg(t);
}

// An analysis value (kept as typed text) as an amount: a value that is not
// a number counts 0, as on the file engine.
inline QString AnalysisAmount(const QString& col, bool pg)
{
    if (pg)
        return QStringLiteral("(CASE WHEN CAST(%1 AS text) ~ '^ *[-+]?([0-9]+[.]?[0-9]*|[.][0-9]+) *$' "
                              "THEN CAST(CAST(%1 AS text) AS double precision) ELSE 0 END)")
            .arg(col);
    return QStringLiteral("CAST(%1 AS REAL)").arg(col);
}

// "?, ?, ?" for a list of ids, appending them; empty for an empty list.
inline QString Params(const QList<int>& ids, QVariantList& values)
{
    QStringList marks;
    for (int id : ids) {
        marks << QStringLiteral("?");
        values << id;
    }
    return marks.join(QStringLiteral(", "));
}
inline QString Params(const QStringList& texts, QVariantList& values)
{
    QStringList marks;
    for (const QString& t : texts) {
        marks << QStringLiteral("?");
        values << t;
    }
    return marks.join(QStringLiteral(", "));
}

// A date expression as dd/Mon/yyyy text (01/Apr/2024).
inline QString DateText(const QString& e, bool pg)
{
    if (pg)
        return QStringLiteral("to_char(%1, 'DD/Mon/YYYY')").arg(e);
    return QStringLiteral("(strftime('%d', %1) || '/' || substr('JanFebMarAprMayJunJulAugSepOctNovDec', "
                          "3 * CAST(strftime('%m', %1) AS INTEGER) - 2, 3) || '/' || strftime('%Y', %1))")
        .arg(e);
}

// Whole days from the date expression `from` to the bound date (appended).
inline QString DaysTo(const QString& from, const QDate& to, bool pg, QVariantList& values)
{
    values << to;
    if (pg)
        return QStringLiteral("(CAST(? AS date) - CAST(%1 AS date))").arg(from);
    return QStringLiteral("CAST(julianday(?) - julianday(%1) AS INTEGER)").arg(from);
}

// A number as text with two decimals (0.00, 1234.50).
inline QString Fixed2(const QString& e, bool pg)
{
    if (pg)
        return QStringLiteral("CAST(ROUND(CAST(%1 AS numeric), 2) AS text)").arg(e);
    return QStringLiteral("printf('%.2f', %1)").arg(e);
}

// A sum rounded to n decimals, as a double on both engines.
inline QString Round(const QString& e, int n, bool pg)
{
    return pg ? QStringLiteral("CAST(ROUND(CAST(%1 AS numeric), %2) AS double precision)").arg(e).arg(n)
              : QStringLiteral("ROUND(%1, %2)").arg(e).arg(n);
}

// The view-mode set of a filter on another table's Doc_Type (no branch).
inline QString ModeSql(const PostingFilter& f, const QString& alias, QVariantList& values)
{
    return PostingFilter{f.modes, 0}.Sql(alias, values);
}

} // namespace acntsql::fragments
