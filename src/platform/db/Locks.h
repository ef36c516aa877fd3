#pragma once
#include "platform/db/Connection.h"
#include <QString>

namespace db {

// An exclusive advisory lock (fcntl) on a file, held through an open file
// descriptor; it dies with the process.  Returns the descriptor, or -1 when
// another process holds the file.  Throws DbError when the file cannot be
// made at all (no folder, no permission).  The file is never deleted while
// another process may hold it.
int TryLockFile(const QString& path);
// Deletes the file (we hold it) and closes the descriptor.
void UnlockFile(int fd, const QString& path);

// A session advisory lock on the server, keyed by a hash of the text.
bool PgTryAdvisoryLock(Connection& conn, const QString& key);
void PgAdvisoryUnlock(Connection& conn, const QString& key);

// Serialises writers of one key until the caller's transaction ends: for
// numbering with highest + 1 on a table without a counter, or a block that
// must be written once.  On SQLite the open transaction already holds the
// file's write lock (BEGIN IMMEDIATE); on the server it is an advisory
// transaction lock on the key within the connection's schema, waited for at
// most 60 s.  Throws DbError outside a transaction or on a lock time-out.
void LockForWrite(Connection& conn, const QString& key);

} // namespace db
