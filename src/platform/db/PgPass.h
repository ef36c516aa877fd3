#pragma once
#include <QString>

namespace db {

// Stores a server password in a libpq password file (host:port:db:user:pw,
// mode 0600), replacing the line of the same host, port, database and user.
// The file is what PgParams::passFile names; the password goes nowhere else.
void StorePgPassword(const QString& passFile, const QString& host, int port, const QString& dbname,
                     const QString& user, const QString& password);

} // namespace db
