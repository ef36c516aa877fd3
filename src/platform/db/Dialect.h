#pragma once
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>

namespace db {

// 0: the embedded engine (SQLite files); 1: the database server (PostgreSQL).
enum class Dialect { SQLite = 0, PostgreSQL = 1 };

// The pieces of SQL text that differ between the two engines.  Every SQL
// builder writes through these so that one query text means the same on both.
namespace sql {

// 'O''Brien': the one quoting helper for text put into SQL.
QString Quote(const QString& text);
// An ISO date literal: '2018-04-01' (SQLite keeps dates as ISO text),
// DATE '2018-04-01' on PostgreSQL.
QString DateLiteral(const QDate& d, Dialect dialect);
QString DateTimeLiteral(const QDateTime& dt, Dialect dialect);
// A numeric column alias: [13001] on SQLite, "13001" on PostgreSQL.
QString NumAlias(int id, Dialect dialect);
QString NumAlias(const QString& id, Dialect dialect);
// " LIMIT n"
QString Limit(int n);
// CASE WHEN cond THEN a ELSE b END
QString IIf(const QString& cond, const QString& whenTrue, const QString& whenFalse);
// COALESCE(expr, other)
QString IfNull(const QString& expr, const QString& other);
// Joins text expressions; a Null part counts as the empty text.
QString Concat(const QStringList& parts, Dialect dialect);
// A comma list of quoted texts for IN ( ... ).
QString QuoteList(const QStringList& texts);
// Whole-number conversion of a text or number expression: the fraction is
// cut off (12.7 -> 12, -12.7 -> -12) on both engines.
QString ToInt(const QString& expr, Dialect dialect);
// Text of a number or date expression.
QString ToText(const QString& expr, Dialect dialect);

} // namespace sql
} // namespace db
