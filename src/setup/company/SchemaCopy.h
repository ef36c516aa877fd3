#pragma once
#include "platform/db/Connection.h"
#include <QString>

// Server-side copies of a company or template: every table of one schema
// into another (made when missing), structure and rows.
namespace setup {

void CopyPgSchema(db::Connection& admin, const QString& from, const QString& to);
bool PgSchemaExists(db::Connection& admin, const QString& name);
void DropPgSchema(db::Connection& admin, const QString& name);
// Removes a database that a failed step made: a SQLite file (with its WAL
// files) or a schema on the installation's server.  Never throws.
void RemoveMadeDatabase(const QString& target, bool server);

} // namespace setup
