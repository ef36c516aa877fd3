#pragma once
#include <QString>

namespace security {

// A salted PBKDF2 (SHA-256) hash of a password, stored as
// "pbkdf2-sha256$<iterations>$<salt hex>$<hash hex>".
QString HashPassword(const QString& password);
// True when the password matches a stored hash.  A stored value that is
// not such a hash is an older clear value: it matches only itself, exactly,
// and *upgrade tells the caller to replace it by HashPassword(password).
bool VerifyPassword(const QString& password, const QString& stored, bool* upgrade = nullptr);
bool IsPasswordHash(const QString& stored);

} // namespace security
