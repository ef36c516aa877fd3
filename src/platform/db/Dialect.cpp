#include "platform/db/Dialect.h"

namespace db::sql {

QString Quote(const QString& text)
{
    QString s = text;
    s.replace(QLatin1Char('\''), QLatin1String("''"));
    return QLatin1Char('\'') + s + QLatin1Char('\'');
}

QString DateLiteral(const QDate& d, Dialect dialect)
{
    const QString iso = QLatin1Char('\'') + d.toString(Qt::ISODate) + QLatin1Char('\'');
    return dialect == Dialect::PostgreSQL ? QStringLiteral("DATE ") + iso : iso;
}

QString DateTimeLiteral(const QDateTime& dt, Dialect dialect)
{
    const QString iso = QLatin1Char('\'') + dt.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) + QLatin1Char('\'');
    return dialect == Dialect::PostgreSQL ? QStringLiteral("TIMESTAMP ") + iso : iso;
}

QString NumAlias(const QString& id, Dialect dialect)
{
    return dialect == Dialect::PostgreSQL ? QLatin1Char('"') + id + QLatin1Char('"')
                                          : QLatin1Char('[') + id + QLatin1Char(']');
}

QString NumAlias(int id, Dialect dialect) { return NumAlias(QString::number(id), dialect); }

QString Limit(int n) { return QStringLiteral(" LIMIT %1").arg(n); }

QString IIf(const QString& cond, const QString& whenTrue, const QString& whenFalse)
{
    return QStringLiteral("CASE WHEN %1 THEN %2 ELSE %3 END").arg(cond, whenTrue, whenFalse);
}

QString IfNull(const QString& expr, const QString& other)
{
    return QStringLiteral("COALESCE(%1, %2)").arg(expr, other);
}

QString Concat(const QStringList& parts, Dialect dialect)
{
    if (parts.isEmpty())
        return QStringLiteral("''");
    if (dialect == Dialect::PostgreSQL)
        return QStringLiteral("CONCAT(%1)").arg(parts.join(QStringLiteral(", ")));
    QStringList wrapped;
    for (const QString& p : parts)
        wrapped << QStringLiteral("COALESCE(%1, '')").arg(p);
    return QLatin1Char('(') + wrapped.join(QStringLiteral(" || ")) + QLatin1Char(')');
}

QString QuoteList(const QStringList& texts)
{
    QStringList q;
    for (const QString& t : texts)
        q << Quote(t);
    return q.join(QLatin1Char(','));
}

QString ToInt(const QString& expr, Dialect dialect)
{
    // Toward zero, as SQLite's CAST does (the server's cast would round).
    return dialect == Dialect::PostgreSQL ? QStringLiteral("CAST(trunc(CAST(%1 AS numeric)) AS bigint)").arg(expr)
                                          : QStringLiteral("CAST(%1 AS INTEGER)").arg(expr);
}

QString ToText(const QString& expr, Dialect dialect)
{
    return dialect == Dialect::PostgreSQL ? QStringLiteral("CAST(%1 AS text)").arg(expr)
                                          : QStringLiteral("CAST(%1 AS TEXT)").arg(expr);
}

} // namespace db::sql
