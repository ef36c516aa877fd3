#pragma once
#include <QByteArrayView>
#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>
#include <deque>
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

    bool Eof() const { return m_pos >= m_count; }
    bool Bof() const { return m_pos < 0; }
    void MoveNext() { if (m_pos < m_count) ++m_pos; }
    void MoveFirst() { m_pos = 0; }
    int RecordCount() const { return m_count; }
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
    // Text of any value a field reads as: Null gives the empty text, a
    // date its ISO form.
    static QString TextOf(const QVariant& v);

    // The rows of a result, made by an engine: held in memory (SQLite) or
    // read from the server's result where it lies (PostgreSQL).
    class Data {
    public:
        virtual ~Data() = default;
        virtual int RowCount() const = 0;
        virtual QVariant Value(int row, int col) const = 0;
        void AddName(const QString& n);
        // The column of a name in any case; -1 when absent.  A name asked
        // for once is found again without folding its case.
        int Find(const QString& name) const;
        QStringList names;

    private:
        QHash<QString, int> m_index;         // lower-cased name -> column
        mutable QHash<QString, int> m_asked; // names as callers spell them
    };
    // Rows held in memory, row after row.
    class Rows : public Data {
    public:
        int RowCount() const override { return m_rows; }
        QVariant Value(int row, int col) const override { return cells[size_t(row) * names.size() + col]; }
        void EndRow() { ++m_rows; }
        std::deque<QVariant> cells; // grows without moving what it holds

    private:
        int m_rows = 0;
    };
    explicit Recordset(std::shared_ptr<Data> data);

private:
    void CheckRow() const;
    std::shared_ptr<Data> m_data;
    int m_pos = 0;
    int m_count = 0;
};

// The current row of Connection::ForEachRow: read it by column number in a
// loop (FieldIndex once, before), or by name.  Valid only inside the call.
class Row {
public:
    // Made by the engines: the cells of the row the cursor stands on.
    class Source {
    public:
        virtual ~Source() = default;
        virtual QVariant Value(int col) const = 0;
        virtual bool IsNull(int col) const = 0;
        virtual QByteArrayView Utf8(int col) const = 0;
        virtual double Double(int col) const = 0;
        virtual qint64 Int64(int col) const = 0;
    };
    Row(const Source& src, const Recordset::Data& names) : m_src(src), m_names(names) {}

    int FieldCount() const { return m_names.names.size(); }
    QString FieldName(int i) const { return m_names.names.value(i); }
    int FieldIndex(const QString& name) const { return m_names.Find(name); }
    QVariant Field(int i) const { Check(i); return m_src.Value(i); }
    QVariant Field(const QString& name) const;
    bool IsNull(int i) const { Check(i); return m_src.IsNull(i); }
    // The cell as the engine holds it, in UTF-8 (a number or a date in its
    // text form), valid until the next row; empty for Null.  For a reader
    // that keeps one text for many rows that give the same.
    QByteArrayView Utf8(int i) const { Check(i); return m_src.Utf8(i); }
    // Null gives 0; a number kept as text is read as a number.
    double GetDouble(int i) const { Check(i); return m_src.Double(i); }
    qint64 GetInt64(int i) const { Check(i); return m_src.Int64(i); }
    QString GetString(int i) const;
    QDate GetDate(int i) const { return Recordset::DateOf(Field(i)); }

private:
    void Check(int i) const;
    const Source& m_src;
    const Recordset::Data& m_names;
};

// Turns ISO date text ("yyyy-MM-dd", with or without a time) into a date; a
// time of midnight reads as a plain date on both engines.
QVariant DateFromIso(const QString& text);

} // namespace db
