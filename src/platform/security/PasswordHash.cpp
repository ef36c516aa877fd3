#include "platform/security/PasswordHash.h"

#include <QCryptographicHash>
#include <QPasswordDigestor>
#include <QRandomGenerator>
#include <QStringList>

namespace security {
namespace {
const QString kTag = QStringLiteral("pbkdf2-sha256");
constexpr int kIterations = 60000;

QByteArray Derive(const QString& password, const QByteArray& salt, int iterations)
{
    return QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, password.toUtf8(), salt, iterations, 32);
}

bool SameBytes(const QByteArray& a, const QByteArray& b)
{
    if (a.size() != b.size())
        return false;
    unsigned char diff = 0;
    for (qsizetype i = 0; i < a.size(); ++i)
        diff |= static_cast<unsigned char>(a[i] ^ b[i]);
    return diff == 0;
}
} // namespace

bool IsPasswordHash(const QString& stored)
{
    const QStringList p = stored.split(QLatin1Char('$'));
    return p.size() == 4 && p[0] == kTag && p[1].toInt() > 0;
}

QString HashPassword(const QString& password)
{
    QByteArray salt(16, Qt::Uninitialized);
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(salt.data()), salt.size() / 4);
    return QStringLiteral("%1$%2$%3$%4")
        .arg(kTag)
        .arg(kIterations)
        .arg(QString::fromLatin1(salt.toHex()), QString::fromLatin1(Derive(password, salt, kIterations).toHex()));
}

bool VerifyPassword(const QString& password, const QString& stored, bool* upgrade)
{
    if (upgrade)
        *upgrade = false;
    if (!IsPasswordHash(stored)) {
        const bool ok = SameBytes(password.toUtf8(), stored.toUtf8());
        if (upgrade)
            *upgrade = ok;
        return ok;
    }
    const QStringList p = stored.split(QLatin1Char('$'));
    const QByteArray salt = QByteArray::fromHex(p[2].toLatin1());
    const QByteArray want = QByteArray::fromHex(p[3].toLatin1());
    return SameBytes(Derive(password, salt, p[1].toInt()), want);
}

} // namespace security
