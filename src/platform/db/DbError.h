#pragma once
#include <QString>
#include <stdexcept>

namespace db {

// A failed statement: the engine's message and the SQL that failed.
class DbError : public std::runtime_error {
public:
    DbError(const QString& message, const QString& sql = {})
        : std::runtime_error(message.toStdString()), m_message(message), m_sql(sql) {}
    const QString& Message() const { return m_message; }
    const QString& Sql() const { return m_sql; }
    // What a message box shows: the engine's words, without the statement.
    QString Description() const { return m_message; }

private:
    QString m_message;
    QString m_sql;
};

} // namespace db
