#pragma once
#include "platform/db/DbError.h"
#include "platform/db/Dialect.h"
#include "platform/db/Recordset.h"
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <memory>

namespace db {

// Where a PostgreSQL connection goes.  The password is never held here: libpq
// reads it from a password file in its own format that only the user can read
// (passFile; empty means libpq's default ~/.pgpass).
struct PgParams {
    QString host;     // a host name, or the folder of the server's Unix socket
    int port = 5432;
    QString dbname;
    QString user;
    QString passFile;
    QStringList searchPath; // schemas, first is where new tables go; "public" is added
    QString ConnInfo() const;
};

class Engine;

// How the server plans a statement run again.  Reuse: from its second run it
// is kept prepared, parsing and planning saved (after a few runs the server
// may settle on one plan made for any value).  EachRun: planned for the
// values given every time, for long reads whose best plan depends on them
// (a range of dates that holds a day or the whole year).  SQLite plans alike.
enum class Plan { Reuse, EachRun };

// One open database.  Statements take bound parameters written as "?" on both
// engines; a failure throws DbError.  Statements are kept prepared for reuse
// on both engines (on the server from a text's second run).  A server
// session that was lost is made again outside a transaction (a read runs
// again); inside one the transaction is reported lost and nothing else runs
// on the connection until it is rolled back.  BeginTrans nests: an inner begin is a
// savepoint, so a routine may open its own transaction inside its caller's.
class Connection {
public:
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // An SQLite file: WAL, synchronous=FULL, a busy timeout.  With create
    // false a missing file is an error.
    static std::shared_ptr<Connection> OpenSQLite(const QString& path, bool create = false);
    static std::shared_ptr<Connection> OpenPostgres(const PgParams& params);

    Dialect dialect() const { return m_dialect; }
    bool IsPostgres() const { return m_dialect == Dialect::PostgreSQL; }
    // The SQLite file, or empty.
    QString FilePath() const;
    // The PostgreSQL target, or default values.
    const PgParams& Params() const { return m_pg; }
    // The schema new tables go into on PostgreSQL; empty on SQLite.
    QString Schema() const { return m_pg.searchPath.value(0); }

    // Runs one statement; returns the number of rows it changed.
    int Execute(const QString& sql, const QVariantList& params = {});
    // Runs several statements separated by ";" (no parameters).
    void ExecuteScript(const QString& sql);
    // Runs a statement whose failure is harmless (a column that already
    // exists, a table that is not there).  Inside a transaction it runs under
    // a savepoint so that a failure leaves the transaction usable.
    bool ExecuteIgnoringErrors(const QString& sql, const QVariantList& params = {});
    Recordset OpenRecordset(const QString& sql, const QVariantList& params = {}, Plan plan = Plan::Reuse);
    // Calls fn for each row as it is read, holding one row at a time (for
    // reports over a great many rows).  Read the row by column number in
    // the loop (Row::FieldIndex once, before).  fn runs no statement on this
    // connection (on the server the connection is busy with the rows); a
    // throw from fn stops the reading and goes on to the caller.  plan: as
    // for OpenRecordset.
    void ForEachRow(const QString& sql, const QVariantList& params, const std::function<void(const Row&)>& fn,
                    Plan plan = Plan::Reuse);
    // The first field of the first row; Null when there is no row.
    QVariant Scalar(const QString& sql, const QVariantList& params = {});

    // Many rows into one table in one go: on the server one multi-row
    // statement per chunk of rows (one round trip each; inside the caller's
    // transaction no savepoint is added), on SQLite one prepared statement.
    // Outside a transaction the rows go in together or not at all.
    void InsertRows(const QString& table, const QStringList& columns,
                    const std::vector<QVariantList>& rows);
    // The same for work rows written in bulk, several times cheaper on the
    // server: one COPY streams every row, all of them or none.  There each
    // value is read by its column's own type, no cast is made (a fraction
    // into an integer column is refused): give numbers, texts, dates and
    // Null of the columns' kinds.  On SQLite as InsertRows.
    void CopyRows(const QString& table, const QStringList& columns, const std::vector<QVariantList>& rows);

    void BeginTrans();
    void CommitTrans();
    void RollbackTrans();
    // How many begins are open, as the engine sees it.
    int TransDepth() const;

    bool TableExists(const QString& table);
    bool ColumnExists(const QString& table, const QString& column);
    QStringList Columns(const QString& table);

    // The last id a Counter column gave on this connection (SQLite rowid,
    // PostgreSQL lastval()).
    qint64 LastInsertId();

private:
    Connection(Dialect d, std::unique_ptr<Engine> e);
    void SyncDepth();
    Dialect m_dialect;
    std::unique_ptr<Engine> m_engine;
    PgParams m_pg;
    int m_depth = 0;
    int m_savepointSeq = 0;
};

// Holds a transaction for a scope: rolls back unless Commit() was called.
class Transaction {
public:
    explicit Transaction(Connection& c) : m_conn(c) { m_conn.BeginTrans(); }
    ~Transaction();
    void Commit();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

private:
    Connection& m_conn;
    bool m_done = false;
};

using ConnectionPtr = std::shared_ptr<Connection>;

// A table or column name for SQL text, from anywhere (a declaration, a
// caller): a plain name (letters, digits, "_", not a reserved word of either
// engine) comes back as it stands; any other is quoted and escaped, so no
// name can change what the statement does: [..] on SQLite ("..." with inner
// quotes doubled when the name holds a "]"), "..." in lower case with inner
// quotes doubled on PostgreSQL.  An empty name throws DbError.  TableExists
// and Columns take a table name with or without its brackets.
QString Ident(const QString& name, Dialect dialect);

} // namespace db
