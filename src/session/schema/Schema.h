#pragma once
#include "platform/db/Connection.h"
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <initializer_list>
#include <limits>
#include <vector>

// Every table of the program is declared once, here: its columns with their
// types, its key, its indexes and the rows that come with a fresh database.
// Fresh info, core and company databases (and company-year schemas on the
// server) are made from these declarations; the run-time upgrades add what an
// older database lacks.
namespace schema {

// Info: the info database beside the program.  Core: the data folder's core
// database (schema jqmain on the server).  Company: one per company and year
// (schema jq<company><year>).  Work: report work tables, kept in the info
// database on SQLite and in schema vjwork on the server.  Vat: the VAT
// returns database.
enum class DbKind { Info, Core, Company, Work, Vat };

// Column types, as the tables were first designed:
//   Byte 0..255, Integer 32-bit, Double, Currency (kept as double), Text(n),
//   Memo (long text), Date (a day), DateTime (day and time), YesNo (-1/0),
//   Counter (a number the database gives each new row).
enum class ColType { Byte, Integer, Double, Currency, Text, Memo, Date, DateTime, YesNo, Counter };

struct Column {
    QString name;
    ColType type = ColType::Integer;
    int size = 0;       // Text(n)
    QVariant defValue;  // a default for later rows; invalid: none
};

// A column as the declaration files list it: plain data, so that the long
// lists of a table's columns cost the compiler nothing.  def: a whole-number
// default, kNoDefault for none.
inline constexpr int kNoDefault = std::numeric_limits<int>::min();
struct ColumnDecl {
    const char* name;
    ColType type = ColType::Integer;
    int size = 0;
    int def = kNoDefault;
};

struct Index {
    QStringList columns;
    bool unique = false;
};

struct Table {
    QString name;
    DbKind db = DbKind::Company;
    QList<Column> columns;
    QStringList key;           // primary key columns; empty: none
    QList<Index> indexes;
    QStringList rowColumns;    // built-in rows: these columns...
    std::vector<QVariantList> rows; // ...with these values
    // Rows that live for one report run only: on the server the table is
    // kept out of the write-ahead log (emptied after a server crash).
    bool transient = false;

    // Builders for the declaration files.
    Table& Col(const QString& n, ColType t, int size = 0, QVariant def = {});
    Table& Cols(std::initializer_list<ColumnDecl> cols);
    Table& Key(const QStringList& cols);
    Table& Idx(const QStringList& cols, bool unique = false);
    // The same for lists written out in a declaration file.
    Table& Key(std::initializer_list<const char*> cols);
    Table& Idx(std::initializer_list<const char*> cols, bool unique = false);
    Table& Rows(const QStringList& cols, std::vector<QVariantList> values);
    const Column* Find(const QString& column) const;
};

Table MakeTable(const QString& name, DbKind db);

// Every declared table, in declaration order.
const QList<Table>& Catalogue();
// The first table of that name (brackets ignored).  Sysprm is three tables
// (info, core, company): name the kind to get the one meant.
const Table* FindTable(const QString& name);
const Table* FindTable(const QString& name, DbKind db);
QList<const Table*> TablesOf(DbKind db);

// SQL of a column's type on an engine.
QString TypeSql(const Column& c, db::Dialect d);
QString ColumnSql(const Column& c, db::Dialect d);
QStringList CreateTableSql(const Table& t, db::Dialect d);

// Indexes are named by their table and columns (ix_daybook_act_id_trdate...),
// so a declared index is found again by its name.
QString IndexName(const Table& t, const Index& ix);
QString CreateIndexSql(const Table& t, const Index& ix, db::Dialect d);
struct IndexInfo {
    QString table;
    QString name;
    QStringList columns;
    bool unique = false;
};
// The indexes a database holds (the connection's schema on the server),
// without the engines' own primary-key indexes.
QList<IndexInfo> Indexes(db::Connection& c);
// Makes each declared index of the tables that the database lacks, and
// renames or drops the numbered indexes older databases were made with;
// returns the names of the indexes made.  Tables that are missing are left
// out.
QStringList EnsureIndexes(db::Connection& c, const QList<const Table*>& tables);
// On the server, takes the transient tables among these out of the
// write-ahead log where an older database made them logged; returns their
// names.  Nothing to do on the file engine.
QStringList EnsureTransient(db::Connection& c, const QList<const Table*>& tables);

// Makes one table (with its indexes and built-in rows) when it is missing.
// Returns true when it made it.
bool EnsureTable(db::Connection& c, const Table& t);
// Adds each declared column that the table lacks; returns the columns added.
QStringList EnsureColumns(db::Connection& c, const Table& t);
// The same with the table's columns as read before (ColumnsOfAll).
QStringList EnsureColumns(db::Connection& c, const Table& t, const QStringList& have);
// Every table of the database (the connection's schema on the server) with
// its columns, in one query: the key is the table's name in lower case.
QHash<QString, QStringList> ColumnsOfAll(db::Connection& c);
// A declared table's key in ColumnsOfAll.
QString TableKey(const Table& t);
// Adds one column when it is missing (ALTER TABLE ... ADD).
bool AddColumnIfMissing(db::Connection& c, const QString& table, const Column& col);

// On the server: the schema of a company year, core or work tables.
void CreatePgSchema(db::Connection& c, const QString& name);

// Makes every table of a kind, in one transaction.
void CreateDatabase(db::Connection& c, DbKind kind);

// The declaration files, each filling the catalogue with its group of tables.
void DeclareCounters(QList<Table>& out);
void DeclareInfoTables(QList<Table>& out);
void DeclareCoreTables(QList<Table>& out);
void DeclareDocumentTables(QList<Table>& out);   // documents, postings, orders, vans, schedules
void DeclareMasterTables(QList<Table>& out);     // accounts, items, groups, areas, salesmen, types
void DeclareOptionTables(QList<Table>& out);     // Sysprm, optset, registers, layouts kept per company
void DeclareWorkTables(QList<Table>& out);       // report work tables
void DeclareVatTables(QList<Table>& out);        // the VAT returns database

} // namespace schema
