#include "platform/db/Connection.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <charconv>
#include <optional>
#include <libpq-fe.h>
#include <poll.h>
#include <sqlite3.h>

namespace db {

class Engine {
public:
    virtual ~Engine() = default;
    virtual std::shared_ptr<Recordset::Data> Query(const QString& sql, const QVariantList& params, Plan plan) = 0;
    // Runs a statement; returns the rows it changed.
    virtual int Exec(const QString& sql, const QVariantList& params) = 0;
    virtual void Each(const QString& sql, const QVariantList& params, const std::function<void(const Row&)>& fn,
                      Plan plan) = 0;
    virtual void Script(const QString& sql) = 0;
    virtual QString FilePath() const { return {}; }
    // Whether the engine holds an open transaction now.
    virtual bool InTransaction() const = 0;
    // Whether the last COMMIT ended in a rollback instead (PostgreSQL
    // answers a commit of a failed transaction so, without an error).
    virtual bool CommitWasRollback() const { return false; }
    // Streams rows into a table (the server's COPY); engines without it
    // are never asked.
    virtual void Copy(const QString& table, const QStringList& columns, const std::vector<QVariantList>& rows)
    {
        Q_UNUSED(table);
        Q_UNUSED(columns);
        Q_UNUSED(rows);
        throw DbError(QStringLiteral("Rows cannot be streamed into this database."));
    }
};

namespace {

// -------------------------------------------------------------- parameters

// An empty date (QDate() or QDateTime()) is Null on both engines: Qt 6 no
// longer reports it as a null variant.
bool IsNullParam(const QVariant& v)
{
    if (v.isNull() || !v.isValid())
        return true;
    if (v.typeId() == QMetaType::QDate)
        return !v.toDate().isValid();
    if (v.typeId() == QMetaType::QDateTime)
        return !v.toDateTime().isValid();
    return false;
}

QByteArray ParamText(const QVariant& v, bool* isNull)
{
    *isNull = IsNullParam(v);
    if (*isNull)
        return {};
    switch (v.typeId()) {
    case QMetaType::Bool:
        return v.toBool() ? "-1" : "0";
    case QMetaType::QDate:
        return v.toDate().toString(Qt::ISODate).toUtf8();
    case QMetaType::QDateTime: {
        const QDateTime dt = v.toDateTime();
        if (dt.time() == QTime(0, 0))
            return dt.date().toString(Qt::ISODate).toUtf8();
        return dt.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toUtf8();
    }
    case QMetaType::Double:
    case QMetaType::Float:
        return QByteArray::number(v.toDouble(), 'g', 17);
    default:
        return v.toString().toUtf8();
    }
}

QVariant IntValue(qint64 n)
{
    if (n >= std::numeric_limits<int>::min() && n <= std::numeric_limits<int>::max())
        return int(n);
    return n;
}

// Numbers as the engines write them, whatever the program's locale.
double ParseDouble(const char* p, int len)
{
    double d = 0;
    std::from_chars(p, p + len, d);
    return d;
}
qint64 ParseInt(const char* p, int len)
{
    qint64 n = 0;
    std::from_chars(p, p + len, n);
    return n;
}

// "yyyy-MM-dd" or "yyyy-MM-dd HH:mm:ss": what a computed date (MAX of a
// date column) reads as on SQLite.
bool LooksLikeIsoDate(const unsigned char* p, int n)
{
    if (n != 10 && n != 19)
        return false;
    auto digits = [&](std::initializer_list<int> at) {
        for (int i : at)
            if (p[i] < '0' || p[i] > '9')
                return false;
        return true;
    };
    if (!digits({0, 1, 2, 3, 5, 6, 8, 9}) || p[4] != '-' || p[7] != '-')
        return false;
    return n == 10
        || ((p[10] == ' ' || p[10] == 'T') && p[13] == ':' && p[16] == ':' && digits({11, 12, 14, 15, 17, 18}));
}

// A date (or date and time; midnight reads as a plain date) from ISO text
// as the engines write it, read without going through QString.
QVariant IsoDateValue(const char* text, int n)
{
    const auto* p = reinterpret_cast<const unsigned char*>(text);
    if (LooksLikeIsoDate(p, n)) {
        auto num = [&](int at, int len) {
            int v = 0;
            for (int i = at; i < at + len; ++i)
                v = v * 10 + (p[i] - '0');
            return v;
        };
        const QDate d(num(0, 4), num(5, 2), num(8, 2));
        if (d.isValid()) {
            if (n == 10)
                return d;
            const QTime t(num(11, 2), num(14, 2), num(17, 2));
            if (t.isValid())
                return t == QTime(0, 0) ? QVariant(d) : QVariant(QDateTime(d, t));
        }
    }
    return DateFromIso(QString::fromUtf8(text, n));
}

bool StartsWithWord(const QString& sql, std::initializer_list<const char*> words)
{
    const QStringView s = QStringView(sql).trimmed();
    for (const char* w : words)
        if (s.startsWith(QLatin1String(w), Qt::CaseInsensitive))
            return true;
    return false;
}

// "?" placeholders become $1, $2 ... outside quoted text and identifiers.
QString NumberPlaceholders(const QString& sql)
{
    QString out;
    out.reserve(sql.size() + 16);
    int n = 0;
    QChar quote;
    for (int i = 0; i < sql.size(); ++i) {
        const QChar c = sql[i];
        if (!quote.isNull()) {
            out += c;
            if (c == quote)
                quote = QChar();
            continue;
        }
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            quote = c;
            out += c;
        } else if (c == QLatin1Char('?')) {
            out += QLatin1Char('$') + QString::number(++n);
        } else {
            out += c;
        }
    }
    return out;
}

// ------------------------------------------------------------------ SQLite

// How a column's text is read: as it stands, as a date (a declared date
// column), or as a date when it looks like one (a computed column).
enum class TextKind : char { Plain, Date, Guess };

QVariant SqliteCell(sqlite3_stmt* st, int c, TextKind kind)
{
    switch (sqlite3_column_type(st, c)) {
    case SQLITE_INTEGER:
        return IntValue(sqlite3_column_int64(st, c));
    case SQLITE_FLOAT:
        return sqlite3_column_double(st, c);
    case SQLITE_TEXT: {
        const unsigned char* p = sqlite3_column_text(st, c);
        const int n = sqlite3_column_bytes(st, c);
        if (kind == TextKind::Date || (kind == TextKind::Guess && LooksLikeIsoDate(p, n)))
            return IsoDateValue(reinterpret_cast<const char*>(p), n);
        return QString::fromUtf8(reinterpret_cast<const char*>(p), n);
    }
    case SQLITE_BLOB:
        return QByteArray(static_cast<const char*>(sqlite3_column_blob(st, c)), sqlite3_column_bytes(st, c));
    default:
        return Null();
    }
}

class SqliteRowSource : public Row::Source {
public:
    SqliteRowSource(sqlite3_stmt* st, const std::vector<TextKind>& kinds) : m_st(st), m_kinds(kinds) {}
    QVariant Value(int c) const override { return SqliteCell(m_st, c, m_kinds[size_t(c)]); }
    bool IsNull(int c) const override { return sqlite3_column_type(m_st, c) == SQLITE_NULL; }
    QByteArrayView Utf8(int c) const override
    {
        const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(m_st, c));
        return p ? QByteArrayView(p, sqlite3_column_bytes(m_st, c)) : QByteArrayView();
    }
    double Double(int c) const override { return sqlite3_column_double(m_st, c); }
    qint64 Int64(int c) const override
    {
        if (sqlite3_column_type(m_st, c) == SQLITE_FLOAT)
            return qRound64(sqlite3_column_double(m_st, c));
        return sqlite3_column_int64(m_st, c);
    }

private:
    sqlite3_stmt* m_st;
    const std::vector<TextKind>& m_kinds;
};

class SqliteEngine : public Engine {
public:
    explicit SqliteEngine(const QString& path, bool create) : m_path(path)
    {
        int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_FULLMUTEX;
        if (create)
            flags |= SQLITE_OPEN_CREATE;
        else if (!QFileInfo::exists(path))
            throw DbError(QStringLiteral("Could not find file '%1'.").arg(QDir::toNativeSeparators(path)));
        if (sqlite3_open_v2(path.toUtf8().constData(), &m_db, flags, nullptr) != SQLITE_OK) {
            const QString msg = m_db ? QString::fromUtf8(sqlite3_errmsg(m_db)) : QStringLiteral("out of memory");
            sqlite3_close(m_db);
            m_db = nullptr;
            throw DbError(QStringLiteral("Cannot open database '%1': %2").arg(path, msg));
        }
        sqlite3_busy_timeout(m_db, 60000);
        sqlite3_extended_result_codes(m_db, 0);
        Script(QStringLiteral("PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL; PRAGMA foreign_keys=OFF;"));
        // Reads go to the file's pages as the system holds them, not copied
        // into the page cache one read call at a time (a long report visits
        // a great many pages); writes still go through the write-ahead log.
        Script(QStringLiteral("PRAGMA mmap_size=1073741824;"));
    }

    ~SqliteEngine() override
    {
        for (auto* s : std::as_const(m_cache))
            sqlite3_finalize(s);
        sqlite3_close_v2(m_db);
    }

    QString FilePath() const override { return m_path; }
    bool InTransaction() const override { return !sqlite3_get_autocommit(m_db); }
    qint64 LastRowId() const { return sqlite3_last_insert_rowid(m_db); }

    void Script(const QString& sql) override
    {
        char* err = nullptr;
        if (sqlite3_exec(m_db, sql.toUtf8().constData(), nullptr, nullptr, &err) != SQLITE_OK) {
            const QString msg = QString::fromUtf8(err ? err : "error");
            sqlite3_free(err);
            throw DbError(msg, sql);
        }
    }

    std::shared_ptr<Recordset::Data> Query(const QString& sql, const QVariantList& params, Plan) override
    {
        auto data = std::make_shared<Recordset::Rows>();
        Step(sql, params, [&](sqlite3_stmt* st, const std::vector<TextKind>& kinds) {
            const int cols = int(kinds.size());
            for (int c = 0; c < cols; ++c)
                data->cells.push_back(SqliteCell(st, c, kinds[size_t(c)]));
            data->EndRow();
        }, data.get());
        return data;
    }

    int Exec(const QString& sql, const QVariantList& params) override
    {
        Step(sql, params, nullptr, nullptr);
        return sqlite3_changes(m_db);
    }

    // SQLite plans a statement for the values bound on each run alike.
    void Each(const QString& sql, const QVariantList& params, const std::function<void(const Row&)>& fn,
              Plan) override
    {
        Recordset::Rows names;
        Step(sql, params, [&](sqlite3_stmt* st, const std::vector<TextKind>& kinds) {
            const SqliteRowSource src(st, kinds);
            fn(Row(src, names));
        }, &names);
    }

private:
    // A statement taken from the cache for one run (or made for it), and
    // given back after: a statement that runs while another run of the same
    // text is open (a callback's own query) gets one of its own.
    struct Lease {
        SqliteEngine* e;
        QString sql;
        sqlite3_stmt* st;
        ~Lease() { e->GiveBack(sql, st); }
    };

    sqlite3_stmt* Take(const QString& sql)
    {
        auto it = m_cache.find(sql);
        if (it != m_cache.end()) {
            sqlite3_stmt* st = *it;
            m_cache.erase(it);
            return st;
        }
        sqlite3_stmt* st = nullptr;
        const QByteArray utf8 = sql.toUtf8();
        if (sqlite3_prepare_v2(m_db, utf8.constData(), int(utf8.size()), &st, nullptr) != SQLITE_OK)
            throw DbError(QString::fromUtf8(sqlite3_errmsg(m_db)), sql);
        if (!st)
            throw DbError(QStringLiteral("empty statement"), sql);
        return st;
    }

    void GiveBack(const QString& sql, sqlite3_stmt* st)
    {
        sqlite3_reset(st);
        sqlite3_clear_bindings(st);
        if (m_cache.contains(sql)) {
            sqlite3_finalize(st);
            return;
        }
        if (m_cache.size() >= 128) {
            for (auto* s : std::as_const(m_cache))
                sqlite3_finalize(s);
            m_cache.clear();
        }
        m_cache.insert(sql, st);
    }

    void Bind(sqlite3_stmt* st, const QVariantList& params, const QString& sql)
    {
        if (sqlite3_bind_parameter_count(st) != params.size())
            throw DbError(QStringLiteral("%1 parameters given for %2 placeholders")
                              .arg(params.size()).arg(sqlite3_bind_parameter_count(st)), sql);
        for (int i = 0; i < params.size(); ++i) {
            const QVariant& v = params[i];
            int rc;
            const int t = v.typeId();
            if (IsNullParam(v))
                rc = sqlite3_bind_null(st, i + 1);
            else if (t == QMetaType::Int || t == QMetaType::LongLong || t == QMetaType::UInt || t == QMetaType::Short
                     || t == QMetaType::UShort || t == QMetaType::UChar || t == QMetaType::Char
                     || t == QMetaType::SChar)
                rc = sqlite3_bind_int64(st, i + 1, v.toLongLong());
            else if (t == QMetaType::Bool)
                rc = sqlite3_bind_int64(st, i + 1, v.toBool() ? -1 : 0);
            else if (t == QMetaType::Double || t == QMetaType::Float)
                rc = sqlite3_bind_double(st, i + 1, v.toDouble());
            else if (t == QMetaType::QByteArray) {
                const QByteArray b = v.toByteArray();
                rc = sqlite3_bind_blob(st, i + 1, b.constData(), int(b.size()), SQLITE_TRANSIENT);
            } else {
                bool isNull = false;
                const QByteArray text = ParamText(v, &isNull);
                rc = sqlite3_bind_text(st, i + 1, text.constData(), int(text.size()), SQLITE_TRANSIENT);
            }
            if (rc != SQLITE_OK)
                throw DbError(QString::fromUtf8(sqlite3_errmsg(m_db)), sql);
        }
    }

    // Steps through a statement, calling onRow for each row.  The columns
    // are read after the first step: a step re-prepares a cached statement
    // whose tables changed (a column added here or by another program), and
    // its columns may then be others than before.
    template <class OnRow>
    void Step(const QString& sql, const QVariantList& params, OnRow&& onRow, Recordset::Data* names)
    {
        Lease lease{this, sql, Take(sql)};
        sqlite3_stmt* st = lease.st;
        Bind(st, params, sql);
        std::vector<TextKind> kinds;
        for (bool first = true;; first = false) {
            const int rc = sqlite3_step(st);
            if (rc != SQLITE_ROW && rc != SQLITE_DONE)
                throw DbError(QString::fromUtf8(sqlite3_errmsg(m_db)), sql);
            if (first && names) {
                const int cols = sqlite3_column_count(st);
                kinds.assign(size_t(cols), TextKind::Plain);
                for (int c = 0; c < cols; ++c) {
                    names->AddName(QString::fromUtf8(sqlite3_column_name(st, c)));
                    const char* decl = sqlite3_column_decltype(st, c);
                    if (!decl) {
                        kinds[size_t(c)] = TextKind::Guess;
                    } else {
                        const QByteArray d = QByteArray(decl).toUpper();
                        if (d.startsWith("DATE") || d.startsWith("TIMESTAMP"))
                            kinds[size_t(c)] = TextKind::Date;
                    }
                }
            }
            if (rc == SQLITE_DONE)
                break;
            if constexpr (!std::is_same_v<std::decay_t<OnRow>, std::nullptr_t>)
                onRow(st, kinds);
        }
    }

    QString m_path;
    sqlite3* m_db = nullptr;
    QHash<QString, sqlite3_stmt*> m_cache;
};

// -------------------------------------------------------------- PostgreSQL


enum : Oid { kBool = 16, kBytea = 17, kInt8 = 20, kInt2 = 21, kInt4 = 23, kOid = 26, kFloat4 = 700, kFloat8 = 701,
             kMoney = 790, kDate = 1082, kTimestamp = 1114, kTimestampTz = 1184, kNumeric = 1700 };

QVariant PgCell(const PGresult* r, int row, int col)
{
    if (PQgetisnull(r, row, col))
        return Null();
    const char* v = PQgetvalue(r, row, col);
    const int len = PQgetlength(r, row, col);
    switch (PQftype(r, col)) {
    case kBool:
        return v[0] == 't' ? -1 : 0;
    case kInt8: case kInt2: case kInt4: case kOid:
        return IntValue(ParseInt(v, len));
    case kFloat4: case kFloat8: case kNumeric: case kMoney:
        return ParseDouble(v, len);
    case kDate: case kTimestamp: case kTimestampTz:
        return IsoDateValue(v, len);
    case kBytea: {
        const QByteArray hex(v, len);
        if (hex.startsWith("\\x"))
            return QByteArray::fromHex(hex.mid(2));
        return hex;
    }
    default:
        return QString::fromUtf8(v, len);
    }
}

bool PgIsNumber(Oid t)
{
    return t == kInt8 || t == kInt2 || t == kInt4 || t == kOid || t == kFloat4 || t == kFloat8 || t == kNumeric;
}

// A result read where it lies: no copy of its rows is made.
class PgRows : public Recordset::Data {
public:
    explicit PgRows(PGresult* r) : m_r(r) {}
    ~PgRows() override { PQclear(m_r); }
    int RowCount() const override { return PQntuples(m_r); }
    QVariant Value(int row, int col) const override { return PgCell(m_r, row, col); }

private:
    PGresult* m_r;
};

class PgRowSource : public Row::Source {
public:
    const PGresult* r = nullptr;
    QVariant Value(int c) const override { return PgCell(r, 0, c); }
    bool IsNull(int c) const override { return PQgetisnull(r, 0, c); }
    QByteArrayView Utf8(int c) const override
    {
        return PQgetisnull(r, 0, c) ? QByteArrayView() : QByteArrayView(PQgetvalue(r, 0, c), PQgetlength(r, 0, c));
    }
    double Double(int c) const override
    {
        if (PQgetisnull(r, 0, c))
            return 0;
        if (PgIsNumber(PQftype(r, c)))
            return ParseDouble(PQgetvalue(r, 0, c), PQgetlength(r, 0, c));
        return Value(c).toDouble();
    }
    qint64 Int64(int c) const override
    {
        if (PQgetisnull(r, 0, c))
            return 0;
        const Oid t = PQftype(r, c);
        if (t == kInt8 || t == kInt2 || t == kInt4 || t == kOid)
            return ParseInt(PQgetvalue(r, 0, c), PQgetlength(r, 0, c));
        return qRound64(Double(c));
    }
};

// Bound values in the server's text form, with the types that let "? + 1"
// and comparisons resolve.
struct PgBound {
    explicit PgBound(const QVariantList& params)
    {
        const size_t n = size_t(params.size());
        values.resize(n);
        ptrs.assign(n, nullptr);
        lengths.assign(n, 0);
        formats.assign(n, 0);
        types.assign(n, 0);
        for (size_t i = 0; i < n; ++i) {
            const QVariant& p = params[int(i)];
            bool isNull = false;
            if (p.typeId() == QMetaType::QByteArray && !p.isNull()) {
                values[i] = p.toByteArray();
                formats[i] = 1;
                types[i] = kBytea;
            } else {
                values[i] = ParamText(p, &isNull);
                const int t = p.typeId();
                if (!isNull && (t == QMetaType::Int || t == QMetaType::LongLong || t == QMetaType::Bool
                                || t == QMetaType::Short || t == QMetaType::UInt))
                    types[i] = kInt8;
                else if (!isNull && (t == QMetaType::Double || t == QMetaType::Float))
                    types[i] = kFloat8;
            }
            lengths[i] = int(values[i].size());
            ptrs[i] = isNull ? nullptr : values[i].constData();
            typeKey += QByteArray::number(types[i]) + ',';
        }
    }
    int Count() const { return int(values.size()); }
    std::vector<QByteArray> values;
    std::vector<const char*> ptrs;
    std::vector<int> lengths;
    std::vector<int> formats;
    std::vector<Oid> types;
    QByteArray typeKey;
};

const char* const kLostInTransaction =
    "The connection to the database server was lost; the transaction was rolled back and nothing of it was saved.";

class PgEngine : public Engine {
public:
    explicit PgEngine(const PgParams& p) : m_params(p)
    {
        m_conn = PQconnectdb(p.ConnInfo().toUtf8().constData());
        if (PQstatus(m_conn) != CONNECTION_OK) {
            const QString msg = QString::fromUtf8(PQerrorMessage(m_conn)).trimmed();
            PQfinish(m_conn);
            m_conn = nullptr;
            throw DbError(msg);
        }
        SetUpSession();
    }
    ~PgEngine() override { PQfinish(m_conn); }

    bool InTransaction() const override
    {
        if (m_lost)
            return true; // until the caller rolls back
        const auto st = PQtransactionStatus(m_conn);
        return st == PQTRANS_INTRANS || st == PQTRANS_INERROR || st == PQTRANS_ACTIVE;
    }
    bool CommitWasRollback() const override { return m_lastWasRollback; }

    void Script(const QString& sql) override
    {
        if (m_lost) {
            // The transaction died with the connection: its rollback is
            // what is left to do, nothing else runs until then.
            if (sql == QLatin1String("ROLLBACK")) {
                m_lost = false;
                return;
            }
            if (sql.startsWith(QLatin1String("ROLLBACK TO SAVEPOINT")))
                return;
            throw DbError(QString::fromLatin1(kLostInTransaction), sql);
        }
        const bool wasIn = PreCheck(sql);
        PGresult* r = PQexec(m_conn, sql.toUtf8().constData());
        if (!Ok(r) && PQstatus(m_conn) == CONNECTION_BAD) {
            PQclear(r);
            Lost(wasIn, sql);
            // A begin on a connection that died while idle runs again on
            // the new one; anything else reports the loss.
            if (sql != QLatin1String("BEGIN"))
                throw DbError(QStringLiteral("The connection to the database server was lost and has been made "
                                             "again; please repeat what you did."), sql);
            r = PQexec(m_conn, sql.toUtf8().constData());
        }
        Check(r, sql);
        m_lastWasRollback = qstrcmp(PQcmdStatus(r), "ROLLBACK") == 0;
        PQclear(r);
        if (!StartsWithWord(sql, {"BEGIN", "COMMIT", "ROLLBACK", "SAVEPOINT", "RELEASE", "SET"}))
            ForgetPrepared(); // a script may change tables
    }

    std::shared_ptr<Recordset::Data> Query(const QString& sql, const QVariantList& params, Plan plan) override
    {
        PGresult* r = Run(sql, params, plan);
        auto data = std::make_shared<PgRows>(r);
        const int cols = PQnfields(r);
        for (int c = 0; c < cols; ++c)
            data->AddName(QString::fromUtf8(PQfname(r, c)));
        return data;
    }

    int Exec(const QString& sql, const QVariantList& params) override
    {
        PGresult* r = Run(sql, params);
        int changed = 0;
        const char* t = PQcmdTuples(r);
        std::from_chars(t, t + qstrlen(t), changed);
        PQclear(r);
        if (StartsWithWord(sql, {"ALTER", "DROP", "CREATE"}))
            ForgetPrepared();
        return changed;
    }

    // Streams the rows one at a time (the server's single-row mode): the
    // memory held does not grow with the number of rows.
    void Each(const QString& sql, const QVariantList& params, const std::function<void(const Row&)>& fn,
              Plan plan) override
    {
        const PgBound b(params);
        for (int attempt = 0;; ++attempt) {
            if (m_lost)
                throw DbError(QString::fromLatin1(kLostInTransaction), sql);
            const bool wasIn = PreCheck(sql);
            const QByteArray name = plan == Plan::Reuse ? PrepareName(sql, b) : QByteArray();
            const QByteArray text = name.isEmpty() ? PgText(sql, b) : QByteArray();
            const int sent = name.isEmpty()
                ? PQsendQueryParams(m_conn, text.constData(), b.Count(), b.types.data(), b.ptrs.data(),
                                    b.lengths.data(), b.formats.data(), 0)
                : PQsendQueryPrepared(m_conn, name.constData(), b.Count(), b.ptrs.data(), b.lengths.data(),
                                      b.formats.data(), 0);
            if (!sent) {
                if (PQstatus(m_conn) == CONNECTION_BAD && attempt == 0) {
                    Lost(wasIn, sql);
                    continue;
                }
                throw DbError(QString::fromUtf8(PQerrorMessage(m_conn)).trimmed(), sql);
            }
            PQsetSingleRowMode(m_conn);
            Recordset::Rows names;
            PgRowSource src;
            QString error;
            QByteArray state;
            bool any = false;
            try {
                while (PGresult* r = PQgetResult(m_conn)) {
                    const auto st = PQresultStatus(r);
                    if ((st == PGRES_SINGLE_TUPLE || st == PGRES_TUPLES_OK) && names.names.isEmpty()) {
                        for (int c = 0; c < PQnfields(r); ++c)
                            names.AddName(QString::fromUtf8(PQfname(r, c)));
                    }
                    if (st == PGRES_SINGLE_TUPLE && error.isEmpty()) {
                        any = true;
                        src.r = r;
                        fn(Row(src, names));
                    } else if (st != PGRES_TUPLES_OK && st != PGRES_COMMAND_OK && st != PGRES_SINGLE_TUPLE
                               && error.isEmpty()) {
                        error = ErrorText(r);
                        state = QByteArray(PQresultErrorField(r, PG_DIAG_SQLSTATE));
                    }
                    PQclear(r);
                }
            } catch (...) {
                // The reader stopped early: the rest of the result is not
                // wanted, and the connection must be free for the next.
                if (PGcancel* cancel = PQgetCancel(m_conn)) {
                    char buf[256];
                    PQcancel(cancel, buf, sizeof buf);
                    PQfreeCancel(cancel);
                }
                while (PGresult* r = PQgetResult(m_conn))
                    PQclear(r);
                throw;
            }
            if (error.isEmpty())
                return;
            if (PQstatus(m_conn) == CONNECTION_BAD) {
                Lost(wasIn, sql);
                if (attempt == 0 && !any)
                    continue;
                throw DbError(QStringLiteral("The connection to the database server was lost while rows were read; "
                                             "it has been made again."), sql);
            }
            if (Stale(state, name, wasIn) && attempt == 0 && !any)
                continue;
            throw DbError(error, sql);
        }
    }

    // COPY in its text form: a row a line, values parted by tabs, \N for
    // Null, backslashes, tabs and line ends escaped.  Sent in pieces as it
    // is made; the server's answer comes at the end.
    void Copy(const QString& table, const QStringList& columns, const std::vector<QVariantList>& rows) override
    {
        const QString sql = QStringLiteral("COPY %1 (%2) FROM STDIN").arg(table, columns.join(QLatin1Char(',')));
        if (m_lost)
            throw DbError(QString::fromLatin1(kLostInTransaction), sql);
        const bool wasIn = PreCheck(sql);
        PGresult* r = PQexec(m_conn, sql.toUtf8().constData());
        if (PQresultStatus(r) != PGRES_COPY_IN) {
            if (PQstatus(m_conn) == CONNECTION_BAD) {
                PQclear(r);
                Lost(wasIn, sql); // throws inside a transaction
                r = PQexec(m_conn, sql.toUtf8().constData()); // nothing was written: once more on the new session
            }
            if (PQresultStatus(r) != PGRES_COPY_IN) {
                Check(r, sql);
                PQclear(r);
                throw DbError(QStringLiteral("The server did not take the rows."), sql);
            }
        }
        PQclear(r);
        QByteArray buf;
        buf.reserve(1 << 17);
        bool sent = true;
        for (const QVariantList& row : rows) {
            for (qsizetype c = 0; c < row.size(); ++c) {
                if (c)
                    buf += '\t';
                AppendCopyValue(buf, row[c]);
            }
            buf += '\n';
            if (buf.size() >= (1 << 16)) {
                sent = PQputCopyData(m_conn, buf.constData(), int(buf.size())) == 1;
                buf.clear();
                if (!sent)
                    break;
            }
        }
        if (sent && !buf.isEmpty())
            sent = PQputCopyData(m_conn, buf.constData(), int(buf.size())) == 1;
        PQputCopyEnd(m_conn, sent ? nullptr : "the rows could not be sent");
        QString error;
        while (PGresult* res = PQgetResult(m_conn)) {
            if (PQresultStatus(res) != PGRES_COMMAND_OK && error.isEmpty())
                error = ErrorText(res);
            PQclear(res);
        }
        if (PQstatus(m_conn) == CONNECTION_BAD) {
            Lost(wasIn, sql);
            throw DbError(QStringLiteral("The connection to the database server was lost while rows were written; "
                                         "it has been made again.  Please repeat what you did."), sql);
        }
        if (!error.isEmpty())
            throw DbError(error, sql);
    }

private:
    static void AppendCopyValue(QByteArray& out, const QVariant& v)
    {
        if (v.typeId() == QMetaType::QByteArray && !v.isNull()) {
            out += "\\\\x"; // \x: the text form of bytea, its backslash escaped
            out += v.toByteArray().toHex();
            return;
        }
        char buf[32];
        switch (v.isNull() ? QMetaType::UnknownType : v.typeId()) {
        case QMetaType::Int:
        case QMetaType::LongLong:
            // Numbers, the most of what is streamed, without a text between.
            out.append(buf, std::to_chars(buf, buf + sizeof buf, v.toLongLong()).ptr - buf);
            return;
        case QMetaType::Double:
            // The shortest text that reads back as the same double.
            out.append(buf, std::to_chars(buf, buf + sizeof buf, v.toDouble()).ptr - buf);
            return;
        default:
            break;
        }
        bool isNull = false;
        const QByteArray text = ParamText(v, &isNull);
        if (isNull) {
            out += "\\N";
            return;
        }
        // The text in runs between the characters that are escaped.
        qsizetype from = 0;
        for (qsizetype i = 0; i < text.size(); ++i) {
            const char* esc = nullptr;
            switch (text[i]) {
            case '\\':
                esc = "\\\\";
                break;
            case '\t':
                esc = "\\t";
                break;
            case '\n':
                esc = "\\n";
                break;
            case '\r':
                esc = "\\r";
                break;
            default:
                continue;
            }
            out.append(text.constData() + from, i - from);
            out += esc;
            from = i + 1;
        }
        out.append(text.constData() + from, text.size() - from);
    }

    void SetUpSession()
    {
        m_ending = false;
        PQsetNoticeReceiver(m_conn, &PgEngine::Notice, this);
        QStringList path = m_params.searchPath;
        if (!path.contains(QStringLiteral("public")))
            path << QStringLiteral("public");
        QStringList quoted;
        for (const QString& s : path)
            quoted << Ident(s.toLower(), Dialect::PostgreSQL);
        // The quoting helper doubles quotes and leaves backslashes alone,
        // which is what standard strings mean.
        const QString set = QStringLiteral("SET client_min_messages TO warning; SET standard_conforming_strings TO on; "
                                           "SET search_path TO %1; SET datestyle TO ISO, YMD")
                                .arg(quoted.join(QStringLiteral(", ")));
        PGresult* r = PQexec(m_conn, set.toUtf8().constData());
        Check(r, set);
        PQclear(r);
    }

    // Notices are not shown; a FATAL one that comes while no statement
    // runs is the server ending this session (a restart, an administrator):
    // the next statement goes to a new session.
    static void Notice(void* self, const PGresult* r)
    {
        const char* sev = PQresultErrorField(r, PG_DIAG_SEVERITY_NONLOCALIZED);
        if (sev && (qstrcmp(sev, "FATAL") == 0 || qstrcmp(sev, "PANIC") == 0))
            static_cast<PgEngine*>(self)->m_ending = true;
    }

    static bool Ok(const PGresult* r)
    {
        const auto st = PQresultStatus(r);
        return st == PGRES_COMMAND_OK || st == PGRES_TUPLES_OK || st == PGRES_EMPTY_QUERY;
    }

    QString ErrorText(const PGresult* r) const
    {
        QString msg = QString::fromUtf8(PQresultErrorMessage(r)).trimmed();
        if (msg.isEmpty())
            msg = QString::fromUtf8(PQerrorMessage(m_conn)).trimmed();
        return msg;
    }

    void Check(PGresult* r, const QString& sql)
    {
        if (Ok(r))
            return;
        const QString msg = ErrorText(r);
        PQclear(r);
        throw DbError(msg, sql);
    }

    // Before a statement: a server that ended this session while it was
    // idle (a restart) has left an end of file on the socket; find it now,
    // so that the statement goes to a new session rather than fail.
    // Returns whether a transaction was open.
    bool PreCheck(const QString& sql)
    {
        const bool wasIn = InTransaction();
        // The server's last words and the end of file may come in two reads.
        for (int i = 0; i < 4 && PQstatus(m_conn) == CONNECTION_OK; ++i) {
            pollfd p{PQsocket(m_conn), POLLIN, 0};
            if (::poll(&p, 1, 0) <= 0)
                break;
            if (!PQconsumeInput(m_conn))
                break;
            while (PGnotify* n = PQnotifies(m_conn))
                PQfreemem(n);
        }
        if (PQstatus(m_conn) != CONNECTION_OK || m_ending)
            Lost(wasIn, sql);
        return wasIn;
    }

    // The session is gone.  Outside a transaction it is made again at once;
    // inside one, the transaction is lost: that is reported, and nothing
    // runs until the caller has rolled back.
    void Lost(bool inTransaction, const QString& sql)
    {
        if (inTransaction) {
            m_lost = true;
            Reconnect();
            if (sql == QLatin1String("COMMIT"))
                throw DbError(QStringLiteral("The connection to the database server was lost while the work was "
                                             "saved; whether it was saved is not known.  Please check it."), sql);
            throw DbError(QString::fromLatin1(kLostInTransaction), sql);
        }
        Reconnect();
    }

    void Reconnect()
    {
        m_prepared.clear();
        m_seen.clear();
        PQreset(m_conn);
        if (PQstatus(m_conn) != CONNECTION_OK)
            throw DbError(QStringLiteral("The connection to the database server was lost and could not be made again: ")
                          + QString::fromUtf8(PQerrorMessage(m_conn)).trimmed());
        SetUpSession();
    }

    static QByteArray PgText(const QString& sql, const PgBound& b)
    {
        return (b.Count() ? NumberPlaceholders(sql) : sql).toUtf8();
    }

    // The prepared statement for a text run before (with the same types
    // of bound values); empty for a text seen for the first time, which
    // runs unnamed, so a statement run once costs one round trip.
    QByteArray PrepareName(const QString& sql, const PgBound& b)
    {
        if (!StartsWithWord(sql, {"SELECT", "INSERT", "UPDATE", "DELETE", "WITH"}))
            return {};
        const QByteArray key = sql.toUtf8() + '\0' + b.typeKey;
        auto it = m_prepared.constFind(key);
        if (it != m_prepared.constEnd())
            return *it;
        if (!m_seen.contains(key)) {
            if (m_seen.size() >= 4000)
                m_seen.clear();
            m_seen.insert(key);
            return {};
        }
        if (m_prepared.size() >= 256)
            ForgetPrepared();
        const QByteArray name = "vj_" + QByteArray::number(++m_nextName);
        const QByteArray text = PgText(sql, b);
        PGresult* r = PQprepare(m_conn, name.constData(), text.constData(), b.Count(), b.types.data());
        const bool ok = Ok(r);
        PQclear(r);
        if (!ok)
            return {}; // the unnamed run reports the error
        m_prepared.insert(key, name);
        return name;
    }

    void ForgetPrepared()
    {
        if (m_prepared.isEmpty())
            return;
        m_prepared.clear();
        if (PQstatus(m_conn) == CONNECTION_OK && PQtransactionStatus(m_conn) != PQTRANS_INERROR)
            PQclear(PQexec(m_conn, "DEALLOCATE ALL"));
    }

    // A prepared statement that the server will not run again as it is
    // (a table of a cached SELECT * changed): outside a transaction it is
    // made again and run once more.
    bool Stale(const QByteArray& state, const QByteArray& name, bool inTransaction)
    {
        if (name.isEmpty() || inTransaction || (state != "0A000" && state != "26000"))
            return false;
        ForgetPrepared();
        return true;
    }

    PGresult* Run(const QString& sql, const QVariantList& params, Plan plan = Plan::Reuse)
    {
        if (m_lost)
            throw DbError(QString::fromLatin1(kLostInTransaction), sql);
        const PgBound b(params);
        for (int attempt = 0;; ++attempt) {
            const bool wasIn = PreCheck(sql);
            const QByteArray name = plan == Plan::Reuse ? PrepareName(sql, b) : QByteArray();
            PGresult* r = name.isEmpty()
                ? PQexecParams(m_conn, PgText(sql, b).constData(), b.Count(), b.types.data(), b.ptrs.data(),
                               b.lengths.data(), b.formats.data(), 0)
                : PQexecPrepared(m_conn, name.constData(), b.Count(), b.ptrs.data(), b.lengths.data(),
                                 b.formats.data(), 0);
            if (Ok(r))
                return r;
            if (PQstatus(m_conn) == CONNECTION_BAD) {
                PQclear(r);
                Lost(wasIn, sql);
                // Lost while the statement ran: a read runs again; a write
                // may have been done or not, so it is reported.
                if (attempt == 0 && StartsWithWord(sql, {"SELECT"}))
                    continue;
                throw DbError(QStringLiteral("The connection to the database server was lost while a statement ran; "
                                             "it has been made again.  Please check the last change and repeat it "
                                             "if it is not there."), sql);
            }
            const QByteArray state(PQresultErrorField(r, PG_DIAG_SQLSTATE));
            if (attempt == 0 && Stale(state, name, wasIn)) {
                PQclear(r);
                continue;
            }
            Check(r, sql);
        }
    }

    PgParams m_params;
    PGconn* m_conn = nullptr;
    bool m_lastWasRollback = false;
    bool m_lost = false;
    bool m_ending = false;
    QHash<QByteArray, QByteArray> m_prepared; // text and types -> statement name
    QSet<QByteArray> m_seen;
    int m_nextName = 0;
};

} // namespace

// ------------------------------------------------------------ Connection

QString PgParams::ConnInfo() const
{
    auto kv = [](const char* key, const QString& value) {
        QString v = value;
        v.replace(QLatin1Char('\\'), QLatin1String("\\\\")).replace(QLatin1Char('\''), QLatin1String("\\'"));
        return QStringLiteral("%1='%2' ").arg(QLatin1String(key), v);
    };
    QString s;
    if (!host.isEmpty())
        s += kv("host", host);
    s += kv("port", QString::number(port));
    if (!dbname.isEmpty())
        s += kv("dbname", dbname);
    if (!user.isEmpty())
        s += kv("user", user);
    if (!passFile.isEmpty())
        s += kv("passfile", passFile);
    s += kv("connect_timeout", QStringLiteral("10"));
    s += kv("application_name", QStringLiteral("vendora"));
    return s.trimmed();
}

Connection::Connection(Dialect d, std::unique_ptr<Engine> e) : m_dialect(d), m_engine(std::move(e)) {}
Connection::~Connection() = default;

std::shared_ptr<Connection> Connection::OpenSQLite(const QString& path, bool create)
{
    return std::shared_ptr<Connection>(
        new Connection(Dialect::SQLite, std::make_unique<SqliteEngine>(path, create)));
}

std::shared_ptr<Connection> Connection::OpenPostgres(const PgParams& params)
{
    auto c = std::shared_ptr<Connection>(new Connection(Dialect::PostgreSQL, std::make_unique<PgEngine>(params)));
    c->m_pg = params;
    return c;
}

QString Connection::FilePath() const { return m_engine->FilePath(); }

int Connection::Execute(const QString& sql, const QVariantList& params) { return m_engine->Exec(sql, params); }

void Connection::ExecuteScript(const QString& sql) { m_engine->Script(sql); }

bool Connection::ExecuteIgnoringErrors(const QString& sql, const QVariantList& params)
{
    const bool guard = TransDepth() > 0 && IsPostgres();
    const QString sp = QStringLiteral("vj_ign_%1").arg(++m_savepointSeq);
    try {
        if (guard)
            m_engine->Script(QStringLiteral("SAVEPOINT ") + sp);
        Execute(sql, params);
        if (guard)
            m_engine->Script(QStringLiteral("RELEASE SAVEPOINT ") + sp);
        return true;
    } catch (const DbError&) {
        if (guard)
            m_engine->Script(QStringLiteral("ROLLBACK TO SAVEPOINT %1; RELEASE SAVEPOINT %1").arg(sp));
        return false;
    }
}

Recordset Connection::OpenRecordset(const QString& sql, const QVariantList& params, Plan plan)
{
    return Recordset(m_engine->Query(sql, params, plan));
}

void Connection::ForEachRow(const QString& sql, const QVariantList& params, const std::function<void(const Row&)>& fn,
                            Plan plan)
{
    m_engine->Each(sql, params, fn, plan);
}

QVariant Connection::Scalar(const QString& sql, const QVariantList& params)
{
    Recordset rs = OpenRecordset(sql, params);
    if (rs.Eof() || rs.FieldCount() == 0)
        return Null();
    return rs.Field(0);
}

void Connection::InsertRows(const QString& table, const QStringList& columns,
                            const std::vector<QVariantList>& rows)
{
    if (rows.empty())
        return;
    const QString head = QStringLiteral("INSERT INTO %1 (%2) VALUES ").arg(table, columns.join(QLatin1Char(',')));
    QStringList marks;
    for (int i = 0; i < columns.size(); ++i)
        marks << QStringLiteral("?");
    const QString one = QLatin1Char('(') + marks.join(QLatin1Char(',')) + QLatin1Char(')');
    if (!IsPostgres()) {
        Transaction t(*this);
        for (const QVariantList& r : rows)
            Execute(head + one, r);
        t.Commit();
        return;
    }
    // One statement per chunk: the server's limit is 65535 parameters.  A
    // single chunk, or chunks inside the caller's transaction, go as they
    // are: one round trip each, no savepoint around them.
    const size_t perChunk = std::max<size_t>(1, size_t(30000 / std::max<qsizetype>(1, columns.size())));
    std::optional<Transaction> own;
    if (rows.size() > perChunk && TransDepth() == 0)
        own.emplace(*this);
    for (size_t start = 0; start < rows.size(); start += perChunk) {
        const size_t end = std::min(rows.size(), start + perChunk);
        QString sql = head;
        QVariantList params;
        params.reserve(qsizetype((end - start) * size_t(columns.size())));
        for (size_t i = start; i < end; ++i) {
            if (i > start)
                sql += QLatin1Char(',');
            sql += one;
            params += rows[i];
        }
        Execute(sql, params);
    }
    if (own)
        own->Commit();
}

void Connection::CopyRows(const QString& table, const QStringList& columns, const std::vector<QVariantList>& rows)
{
    if (rows.empty())
        return;
    if (!IsPostgres()) {
        InsertRows(table, columns, rows);
        return;
    }
    m_engine->Copy(table, columns, rows);
}

// The depth follows the engine: it moves only after the engine did what was
// asked, and where the engine has ended the transaction (a failed commit, a
// lost connection) it drops to 0, so the next begin starts afresh.
int Connection::TransDepth() const { return m_engine->InTransaction() ? m_depth : 0; }

void Connection::SyncDepth()
{
    if (!m_engine->InTransaction())
        m_depth = 0;
}

void Connection::BeginTrans()
{
    SyncDepth();
    try {
        if (m_depth == 0)
            m_engine->Script(IsPostgres() ? QStringLiteral("BEGIN") : QStringLiteral("BEGIN IMMEDIATE"));
        else
            m_engine->Script(QStringLiteral("SAVEPOINT vj_sp_%1").arg(m_depth));
    } catch (const DbError&) {
        SyncDepth();
        throw;
    }
    ++m_depth;
}

void Connection::CommitTrans()
{
    SyncDepth();
    if (m_depth <= 0)
        throw DbError(QStringLiteral("No transaction is active."));
    if (m_depth > 1) {
        try {
            m_engine->Script(QStringLiteral("RELEASE SAVEPOINT vj_sp_%1").arg(m_depth - 1));
        } catch (const DbError&) {
            SyncDepth();
            throw;
        }
        --m_depth;
        return;
    }
    try {
        m_engine->Script(QStringLiteral("COMMIT"));
    } catch (const DbError&) {
        // A commit that failed (a deferred constraint, a serialization
        // failure) wrote nothing; SQLite may keep the transaction open, so
        // end it here and leave the connection ready for the next begin.
        if (m_engine->InTransaction()) {
            try {
                m_engine->Script(QStringLiteral("ROLLBACK"));
            } catch (const DbError&) {
            }
        }
        m_depth = 0;
        throw;
    }
    m_depth = 0;
    if (m_engine->CommitWasRollback())
        throw DbError(QStringLiteral("The transaction was rolled back because a statement in it failed; nothing was saved."));
}

void Connection::RollbackTrans()
{
    SyncDepth();
    if (m_depth <= 0)
        throw DbError(QStringLiteral("No transaction is active."));
    try {
        if (m_depth == 1)
            m_engine->Script(QStringLiteral("ROLLBACK"));
        else
            m_engine->Script(QStringLiteral("ROLLBACK TO SAVEPOINT vj_sp_%1; RELEASE SAVEPOINT vj_sp_%1").arg(m_depth - 1));
    } catch (const DbError&) {
        SyncDepth();
        throw;
    }
    --m_depth;
}

namespace {
// Words that one of the two engines refuses as a bare column or table name
// (SQLite's keywords without a fallback, PostgreSQL's reserved words).
bool IsReservedWord(const QString& word)
{
    static const QSet<QString> words = [] {
        QSet<QString> w;
        for (const char* k :
             {"add", "all", "alter", "analyse", "analyze", "and", "any", "array", "as", "asc", "asymmetric",
              "authorization", "autoincrement", "between", "binary", "both", "case", "cast", "check", "collate",
              "collation", "column", "commit", "concurrently", "constraint", "create", "cross", "current_catalog",
              "current_date", "current_role", "current_schema", "current_time", "current_timestamp", "current_user",
              "default", "deferrable", "delete", "desc", "distinct", "do", "drop", "else", "end", "escape", "except",
              "exists", "false", "fetch", "for", "foreign", "freeze", "from", "full", "grant", "group", "having",
              "ilike", "in", "index", "initially", "inner", "insert", "intersect", "into", "is", "isnull", "join",
              "lateral", "leading", "left", "like", "limit", "localtime", "localtimestamp", "natural", "not",
              "nothing", "notnull", "null", "offset", "on", "only", "or", "order", "outer", "overlaps", "placing",
              "primary", "raise", "references", "returning", "right", "select", "session_user", "set", "similar",
              "some", "symmetric", "table", "tablesample", "then", "to", "trailing", "transaction", "true", "union",
              "unique", "update", "user", "using", "values", "variadic", "verbose", "when", "where", "window",
              "with"})
            w.insert(QString::fromLatin1(k));
        return w;
    }();
    return words.contains(word.toLower());
}

QString BareName(const QString& name)
{
    if (name.startsWith(QLatin1Char('[')) && name.endsWith(QLatin1Char(']')))
        return name.mid(1, name.size() - 2);
    return name;
}
} // namespace

bool Connection::TableExists(const QString& table)
{
    if (IsPostgres())
        return !Scalar(QStringLiteral("SELECT 1 FROM information_schema.tables WHERE table_schema = current_schema() "
                                      "AND lower(table_name) = lower(?)"),
                       {BareName(table)})
                    .isNull();
    return !Scalar(QStringLiteral("SELECT 1 FROM sqlite_master WHERE type IN ('table','view') AND name = ? COLLATE NOCASE"),
                   {BareName(table)})
                .isNull();
}

QStringList Connection::Columns(const QString& table)
{
    QStringList out;
    Recordset rs = IsPostgres()
        ? OpenRecordset(QStringLiteral("SELECT column_name AS name FROM information_schema.columns WHERE "
                                       "table_schema = current_schema() AND lower(table_name) = lower(?) "
                                       "ORDER BY ordinal_position"),
                        {BareName(table)})
        : OpenRecordset(QStringLiteral("SELECT name FROM pragma_table_info(?)"), {BareName(table)});
    for (; !rs.Eof(); rs.MoveNext())
        out << rs.GetString(QStringLiteral("name"));
    return out;
}

bool Connection::ColumnExists(const QString& table, const QString& column)
{
    return Columns(table).contains(column, Qt::CaseInsensitive);
}

qint64 Connection::LastInsertId()
{
    if (!IsPostgres())
        return static_cast<SqliteEngine*>(m_engine.get())->LastRowId();
    return Scalar(QStringLiteral("SELECT lastval()")).toLongLong();
}

Transaction::~Transaction()
{
    if (!m_done) {
        try {
            m_conn.RollbackTrans();
        } catch (...) {
        }
    }
}

void Transaction::Commit()
{
    m_conn.CommitTrans();
    m_done = true;
}


QString Ident(const QString& name, Dialect dialect)
{
    const QString bare = BareName(name);
    if (bare.isEmpty() || bare.contains(QChar(0)))
        throw DbError(QStringLiteral("'%1' is not a name of a table or column.").arg(QString(name).remove(QChar(0))));
    bool plain = !bare[0].isDigit() && !IsReservedWord(bare);
    for (const QChar ch : bare) {
        const ushort u = ch.unicode();
        if (!((u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || u == '_')) {
            plain = false;
            break;
        }
    }
    // A plain name is written as it stands (so the engines fold its case as
    // they always did); any other is quoted, with the quote inside doubled.
    if (plain)
        return bare;
    if (dialect == Dialect::PostgreSQL)
        return QLatin1Char('"') + bare.toLower().replace(QLatin1Char('"'), QLatin1String("\"\"")) + QLatin1Char('"');
    if (!bare.contains(QLatin1Char(']')))
        return QLatin1Char('[') + bare + QLatin1Char(']');
    return QLatin1Char('"') + QString(bare).replace(QLatin1Char('"'), QLatin1String("\"\"")) + QLatin1Char('"');
}

} // namespace db
