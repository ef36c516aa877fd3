#include "platform/db/Connection.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <libpq-fe.h>
#include <sqlite3.h>

namespace db {

class Engine {
public:
    virtual ~Engine() = default;
    virtual std::shared_ptr<Recordset::Data> Run(const QString& sql, const QVariantList& params,
                                                 bool wantRows, int* changed) = 0;
    virtual void Script(const QString& sql) = 0;
    virtual QString FilePath() const { return {}; }
    // Whether the engine holds an open transaction now.
    virtual bool InTransaction() const = 0;
    // Whether the last COMMIT ended in a rollback instead (PostgreSQL
    // answers a commit of a failed transaction so, without an error).
    virtual bool CommitWasRollback() const { return false; }
};

namespace {

// -------------------------------------------------------------- parameters

QByteArray ParamText(const QVariant& v, bool* isNull)
{
    *isNull = v.isNull() || !v.isValid();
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
    }

    ~SqliteEngine() override
    {
        for (auto* s : std::as_const(m_cache))
            sqlite3_finalize(s);
        sqlite3_close_v2(m_db);
    }

    QString FilePath() const override { return m_path; }

    void Script(const QString& sql) override
    {
        char* err = nullptr;
        if (sqlite3_exec(m_db, sql.toUtf8().constData(), nullptr, nullptr, &err) != SQLITE_OK) {
            const QString msg = QString::fromUtf8(err ? err : "error");
            sqlite3_free(err);
            throw DbError(msg, sql);
        }
    }

    sqlite3_stmt* Prepare(const QString& sql)
    {
        auto it = m_cache.find(sql);
        if (it != m_cache.end()) {
            sqlite3_reset(*it);
            sqlite3_clear_bindings(*it);
            return *it;
        }
        sqlite3_stmt* st = nullptr;
        const QByteArray utf8 = sql.toUtf8();
        if (sqlite3_prepare_v2(m_db, utf8.constData(), int(utf8.size()), &st, nullptr) != SQLITE_OK)
            throw DbError(QString::fromUtf8(sqlite3_errmsg(m_db)), sql);
        if (!st)
            throw DbError(QStringLiteral("empty statement"), sql);
        if (m_cache.size() >= 128) {
            for (auto* s : std::as_const(m_cache))
                sqlite3_finalize(s);
            m_cache.clear();
        }
        m_cache.insert(sql, st);
        return st;
    }

    void Bind(sqlite3_stmt* st, const QVariantList& params, const QString& sql)
    {
        if (sqlite3_bind_parameter_count(st) != params.size())
            throw DbError(QStringLiteral("%1 parameters given for %2 placeholders")
                              .arg(params.size()).arg(sqlite3_bind_parameter_count(st)), sql);
        for (int i = 0; i < params.size(); ++i) {
            const QVariant& v = params[i];
            int rc;
            if (v.isNull() || !v.isValid())
                rc = sqlite3_bind_null(st, i + 1);
            else if (v.typeId() == QMetaType::Int || v.typeId() == QMetaType::LongLong
                     || v.typeId() == QMetaType::UInt || v.typeId() == QMetaType::Short
                     || v.typeId() == QMetaType::UShort || v.typeId() == QMetaType::UChar
                     || v.typeId() == QMetaType::Char || v.typeId() == QMetaType::SChar)
                rc = sqlite3_bind_int64(st, i + 1, v.toLongLong());
            else if (v.typeId() == QMetaType::Bool)
                rc = sqlite3_bind_int64(st, i + 1, v.toBool() ? -1 : 0);
            else if (v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Float)
                rc = sqlite3_bind_double(st, i + 1, v.toDouble());
            else if (v.typeId() == QMetaType::QByteArray) {
                const QByteArray b = v.toByteArray();
                rc = sqlite3_bind_blob(st, i + 1, b.constData(), int(b.size()), SQLITE_TRANSIENT);
            } else {
                bool isNull = false;
                const QByteArray t = ParamText(v, &isNull);
                rc = sqlite3_bind_text(st, i + 1, t.constData(), int(t.size()), SQLITE_TRANSIENT);
            }
            if (rc != SQLITE_OK)
                throw DbError(QString::fromUtf8(sqlite3_errmsg(m_db)), sql);
        }
    }

    std::shared_ptr<Recordset::Data> Run(const QString& sql, const QVariantList& params, bool wantRows,
                                         int* changed) override
    {
        sqlite3_stmt* st = Prepare(sql);
        struct Reset {
            sqlite3_stmt* s;
            ~Reset() { sqlite3_reset(s); }
        } reset{st};
        Bind(st, params, sql);
        auto data = std::make_shared<Recordset::Data>();
        int cols = 0;
        std::vector<bool> dateCol;
        for (bool first = true;; first = false) {
            const int rc = sqlite3_step(st);
            if (rc != SQLITE_ROW && rc != SQLITE_DONE)
                throw DbError(QString::fromUtf8(sqlite3_errmsg(m_db)), sql);
            if (first) {
                // Read only now: a step re-prepares a cached statement whose
                // tables changed (a column added here or by another program),
                // and its columns may be others than before.
                cols = sqlite3_column_count(st);
                dateCol.assign(size_t(cols), false);
                for (int c = 0; c < cols; ++c) {
                    data->AddName(QString::fromUtf8(sqlite3_column_name(st, c)));
                    const char* decl = sqlite3_column_decltype(st, c);
                    if (decl) {
                        const QByteArray d = QByteArray(decl).toUpper();
                        dateCol[size_t(c)] = d.startsWith("DATE") || d.startsWith("TIMESTAMP");
                    }
                }
            }
            if (rc == SQLITE_DONE)
                break;
            if (!wantRows)
                continue;
            std::vector<QVariant> row;
            row.reserve(size_t(cols));
            for (int c = 0; c < cols; ++c) {
                switch (sqlite3_column_type(st, c)) {
                case SQLITE_INTEGER:
                    row.push_back(IntValue(sqlite3_column_int64(st, c)));
                    break;
                case SQLITE_FLOAT:
                    row.push_back(sqlite3_column_double(st, c));
                    break;
                case SQLITE_TEXT: {
                    const QString t = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, c)),
                                                        sqlite3_column_bytes(st, c));
                    row.push_back(dateCol[size_t(c)] ? DateFromIso(t) : QVariant(t));
                    break;
                }
                case SQLITE_BLOB:
                    row.push_back(QByteArray(static_cast<const char*>(sqlite3_column_blob(st, c)),
                                             sqlite3_column_bytes(st, c)));
                    break;
                default:
                    row.push_back(Null());
                }
            }
            data->rows.push_back(std::move(row));
        }
        if (changed)
            *changed = sqlite3_changes(m_db);
        return data;
    }

    qint64 LastRowId() const { return sqlite3_last_insert_rowid(m_db); }
    bool InTransaction() const override { return !sqlite3_get_autocommit(m_db); }

private:
    QString m_path;
    sqlite3* m_db = nullptr;
    QHash<QString, sqlite3_stmt*> m_cache;
};

// -------------------------------------------------------------- PostgreSQL

void IgnoreNotice(void*, const char*) {}

class PgEngine : public Engine {
public:
    explicit PgEngine(const PgParams& p)
    {
        m_conn = PQconnectdb(p.ConnInfo().toUtf8().constData());
        if (PQstatus(m_conn) != CONNECTION_OK) {
            const QString msg = QString::fromUtf8(PQerrorMessage(m_conn)).trimmed();
            PQfinish(m_conn);
            m_conn = nullptr;
            throw DbError(msg);
        }
        PQsetNoticeProcessor(m_conn, IgnoreNotice, nullptr);
        QStringList path = p.searchPath;
        if (!path.contains(QStringLiteral("public")))
            path << QStringLiteral("public");
        QStringList quoted;
        for (const QString& s : path)
            quoted << QLatin1Char('"') + s.toLower().replace(QLatin1Char('"'), QString()) + QLatin1Char('"');
        Script(QStringLiteral("SET client_min_messages TO warning; SET standard_conforming_strings TO on; "
                          "SET search_path TO %1; SET datestyle TO ISO, YMD")
                   .arg(quoted.join(QStringLiteral(", "))));
    }
    ~PgEngine() override { PQfinish(m_conn); }

    void Check(PGresult* r, const QString& sql)
    {
        const auto st = PQresultStatus(r);
        if (st == PGRES_COMMAND_OK || st == PGRES_TUPLES_OK || st == PGRES_EMPTY_QUERY)
            return;
        QString msg = QString::fromUtf8(PQresultErrorMessage(r)).trimmed();
        if (msg.isEmpty())
            msg = QString::fromUtf8(PQerrorMessage(m_conn)).trimmed();
        PQclear(r);
        throw DbError(msg, sql);
    }

    void Script(const QString& sql) override
    {
        PGresult* r = PQexec(m_conn, sql.toUtf8().constData());
        Check(r, sql);
        m_lastWasRollback = qstrcmp(PQcmdStatus(r), "ROLLBACK") == 0;
        PQclear(r);
    }
    bool CommitWasRollback() const override { return m_lastWasRollback; }

    static QVariant Convert(PGresult* r, int row, int col)
    {
        if (PQgetisnull(r, row, col))
            return Null();
        const char* v = PQgetvalue(r, row, col);
        const int len = PQgetlength(r, row, col);
        switch (PQftype(r, col)) {
        case 16: // bool
            return v[0] == 't' ? -1 : 0;
        case 20: case 21: case 23: case 26:
            return IntValue(QByteArray(v, len).toLongLong());
        case 700: case 701: case 1700: case 790:
            return QByteArray(v, len).toDouble();
        case 1082: case 1114: case 1184:
            return DateFromIso(QString::fromUtf8(v, len));
        case 17: {
            const QByteArray hex(v, len);
            if (hex.startsWith("\\x"))
                return QByteArray::fromHex(hex.mid(2));
            return hex;
        }
        default:
            return QString::fromUtf8(v, len);
        }
    }

    std::shared_ptr<Recordset::Data> Run(const QString& sql, const QVariantList& params, bool wantRows,
                                         int* changed) override
    {
        const QString text = params.isEmpty() ? sql : NumberPlaceholders(sql);
        std::vector<QByteArray> values(size_t(params.size()));
        std::vector<const char*> ptrs(size_t(params.size()), nullptr);
        std::vector<int> lengths(size_t(params.size()), 0);
        std::vector<int> formats(size_t(params.size()), 0);
        std::vector<Oid> types(size_t(params.size()), 0);
        for (int i = 0; i < params.size(); ++i) {
            const QVariant& p = params[i];
            bool isNull = false;
            if (p.typeId() == QMetaType::QByteArray && !p.isNull()) {
                values[size_t(i)] = p.toByteArray();
                formats[size_t(i)] = 1;
                types[size_t(i)] = 17;
            } else {
                values[size_t(i)] = ParamText(p, &isNull);
                const int t = p.typeId();
                if (!isNull && (t == QMetaType::Int || t == QMetaType::LongLong || t == QMetaType::Bool
                                || t == QMetaType::Short || t == QMetaType::UInt))
                    types[size_t(i)] = 20; // int8: lets "? + 1" and comparisons resolve
                else if (!isNull && (t == QMetaType::Double || t == QMetaType::Float))
                    types[size_t(i)] = 701;
            }
            lengths[size_t(i)] = int(values[size_t(i)].size());
            ptrs[size_t(i)] = isNull ? nullptr : values[size_t(i)].constData();
        }
        PGresult* r = PQexecParams(m_conn, text.toUtf8().constData(), int(params.size()), types.data(),
                                   ptrs.data(), lengths.data(), formats.data(), 0);
        Check(r, sql);
        auto data = std::make_shared<Recordset::Data>();
        const int cols = PQnfields(r);
        for (int c = 0; c < cols; ++c)
            data->AddName(QString::fromUtf8(PQfname(r, c)));
        if (wantRows) {
            const int rows = PQntuples(r);
            data->rows.reserve(size_t(rows));
            for (int i = 0; i < rows; ++i) {
                std::vector<QVariant> row;
                row.reserve(size_t(cols));
                for (int c = 0; c < cols; ++c)
                    row.push_back(Convert(r, i, c));
                data->rows.push_back(std::move(row));
            }
        }
        if (changed)
            *changed = QByteArray(PQcmdTuples(r)).toInt();
        PQclear(r);
        return data;
    }

    bool InTransaction() const override
    {
        const auto st = PQtransactionStatus(m_conn);
        return st == PQTRANS_INTRANS || st == PQTRANS_INERROR || st == PQTRANS_ACTIVE;
    }

private:
    PGconn* m_conn = nullptr;
    bool m_lastWasRollback = false;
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

int Connection::Execute(const QString& sql, const QVariantList& params)
{
    int changed = 0;
    m_engine->Run(sql, params, false, &changed);
    return changed;
}

void Connection::ExecuteScript(const QString& sql) { m_engine->Script(sql); }

bool Connection::ExecuteIgnoringErrors(const QString& sql, const QVariantList& params)
{
    const bool guard = m_depth > 0 && IsPostgres();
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

Recordset Connection::OpenRecordset(const QString& sql, const QVariantList& params)
{
    return Recordset(m_engine->Run(sql, params, true, nullptr));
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
    Transaction t(*this);
    if (!IsPostgres()) {
        for (const QVariantList& r : rows)
            Execute(head + one, r);
    } else {
        // One statement per chunk: the server's limit is 65535 parameters.
        const size_t perChunk = std::max<size_t>(1, size_t(30000 / std::max<qsizetype>(1, columns.size())));
        for (size_t start = 0; start < rows.size(); start += perChunk) {
            const size_t end = std::min(rows.size(), start + perChunk);
            QStringList values;
            QVariantList params;
            for (size_t i = start; i < end; ++i) {
                values << one;
                params += rows[i];
            }
            Execute(head + values.join(QLatin1Char(',')), params);
        }
    }
    t.Commit();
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
