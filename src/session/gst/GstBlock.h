#pragma once
#include "platform/db/Connection.h"
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <vector>

// The GST data that a login adds is written in blocks.  A block is a set of
// fixed rows (and at times a few statements that go with them) that belong
// together.  It is written in one transaction, so it is either all there or
// not there at all, and it is due whenever any part of its result is missing:
// a block that an earlier login could not finish is completed by the next
// one, row by row, without writing a row twice.  The transaction takes the
// database's seeding lock first, so two desktops that log in at the same
// moment write a block once.
namespace gst {

void Checkpoint(const QString& block, int statement);

// Fixed rows of one table, each known by its key columns.
struct SeedTable {
    QString table;
    QStringList columns;
    std::vector<QVariantList> rows;
    QStringList keyColumns; // a subset of columns; the first one narrows the search
    // The identity of a row from its key values; empty: all key values joined.
    std::function<QString(const QVariantList& keyValues)> keyText;
};

// Counts the statements of a running block and calls the fault hook after each.
struct BlockRun {
    QString name;
    int statements = 0;
    void Done() { Checkpoint(name, ++statements); }
};

struct Block {
    QString name;            // names the block to the fault hook
    db::ConnectionPtr conn;  // where it writes
    std::vector<SeedTable> tables;
    // Further work of the block beyond its fixed rows: whether some is due
    // (read only), and doing it inside the block's transaction after the
    // rows; wroteRows tells whether fixed rows were written in this run.
    std::function<bool(db::Connection&)> extraDue;
    std::function<void(db::Connection&, bool wroteRows, BlockRun& run)> extraWrite;
};

// The rows of t that the database lacks, in t's order.
std::vector<QVariantList> MissingRows(db::Connection& c, const SeedTable& t);

// Writes what the block lacks; returns true when it had something to do.
// Throws DbError on a failure (the block's transaction is rolled back).
bool RunBlock(const Block& b);

// Runs the blocks of one seeding routine in order.  A block that fails is
// rolled back and the routine goes on with its next block; the first
// failure is then shown in an information box titled with the routine's
// name.  Returns false when a block failed.
bool RunRoutine(const QString& routine, const std::vector<Block>& blocks);

// Takes the seeding lock of the connection's database for the current
// transaction: on the server a transaction advisory lock (waited for up to
// a minute), on SQLite the write lock that the transaction already holds.
void LockForSeeding(db::Connection& c);

// Test hook: called inside a block's transaction after each statement it
// runs (1, 2, ...); a hook that throws makes the block fail there.
using FaultHook = std::function<void(const QString& block, int statement)>;
void SetFaultHook(FaultHook hook);
void Checkpoint(const QString& block, int statement);

} // namespace gst
