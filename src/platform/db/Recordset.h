#pragma once
#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>
#include <vector>

namespace db {

// The value a Null column reads as: valid, and isNull() is true.
// (An invalid QVariant is the Empty value.)
QVariant Null();
inline bool IsNullValue(const QVariant& v) { return v.isNull(); }

// The rows of one query, read forward.  Field names are found without regard
// to case (PostgreSQL lower-cases unquoted names).
class Recordset {
public:
    Recordset();

    bool Eof() const { return m_pos >= RecordCount(); }
    bool Bof() const { return m_pos < 0; }
    void MoveNext() { if (m_pos < RecordCount()) ++m_pos; }
    void MoveFirst() { m_pos = 0; }
    int RecordCount() const;
    int AbsolutePosition() const { return m_pos; }

    int FieldCount() const;
    QString FieldName(int i) const;
    bool HasField(const QString& name) const;
    int FieldIndex(const QString& name) const; // -1 when absent

    // The value of a field of the current row; throws DbError for an unknown
    // field or a read past the end.
    QVariant Field(const QString& name) const;
    QVariant Field(int i) const;

    // Typed reads: Null gives 0, the empty text or an invalid date.
    int GetInt(const QString& name) const;
    qint64 GetInt64(const QString& name) const;
    double GetDouble(const QString& name) const;
    QString GetString(const QString& name) const;
    QDate GetDate(const QString& name) const;
    bool IsNull(const QString& name) const;
    // A date from any value a date column reads as; invalid for Null.
    static QDate DateOf(const QVariant& v);

    // Built by the engines.
    struct Data {
        QStringList names;
        QHash<QString, int> index; // lower-cased name -> column
        std::vector<std::vector<QVariant>> rows;
        void AddName(const QString& n);
    };
    explicit Recordset(std::shared_ptr<Data> data);

private:
    const std::vector<QVariant>& Row() const;
    std::shared_ptr<Data> m_data;
    int m_pos = 0;
};

// Turns ISO date text ("yyyy-MM-dd", with or without a time) into a date; a
// time of midnight reads as a plain date on both engines.
QVariant DateFromIso(const QString& text);

} // namespace db
