#include "session/login/LoginChecks.h"
#include "platform/files/Settings.h"
#include "platform/security/PasswordHash.h"
#include "session/login/LoginOptions.h"
#include "shared/general/mdlGeneral.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>

namespace login {

namespace {
QString UserMaster(const db::Connection& c) { return db::Ident(QStringLiteral("[user master]"), c.dialect()); }
QString CompanyMaster(const db::Connection& c) { return db::Ident(QStringLiteral("[company master]"), c.dialect()); }
QString CompanyUsers(const db::Connection& c) { return db::Ident(QStringLiteral("[company users]"), c.dialect()); }

// What an unknown user name is checked against, so that it costs the time of
// a wrong password.
const QString& DummyHash()
{
    static const QString h = security::HashPassword(QStringLiteral("no such user"));
    return h;
}

QString TokenHash(const QString& token)
{
    return QString::fromLatin1(QCryptographicHash::hash(token.toUtf8(), QCryptographicHash::Sha256).toHex());
}
} // namespace

CredentialCheck CheckCredential(db::Connection& core, const QString& userName, const QString& password)
{
    CredentialCheck r;
    db::Recordset rs = core.OpenRecordset(
        QStringLiteral("SELECT uid, password FROM %1 WHERE uname = ?").arg(UserMaster(core)), {userName});
    if (rs.Eof()) {
        security::VerifyPassword(password, DummyHash());
        return r;
    }
    const QString stored = mdlGeneral::NullToStr(rs.Field(QStringLiteral("password")));
    r.uid = int(mdlGeneral::NullToNum(rs.Field(QStringLiteral("uid"))));
    if (security::IsPasswordHash(stored)) {
        if (security::VerifyPassword(password, stored))
            r.outcome = Credential::Verified;
        return r;
    }
    // A clear value from an older database.
    if (security::VerifyPassword(password, stored)) {
        r.outcome = Credential::Verified;
        r.clearStored = true;
    } else if (password.compare(stored, Qt::CaseInsensitive) == 0) {
        r.outcome = Credential::CaseDiffers;
    }
    return r;
}

CredentialCheck CheckToken(db::Connection& core, const QString& userName, const QString& token)
{
    CredentialCheck r;
    if (token.isEmpty())
        return r;
    db::Recordset rs = core.OpenRecordset(
        QStringLiteral("SELECT uid, login_token FROM %1 WHERE uname = ?").arg(UserMaster(core)), {userName});
    if (rs.Eof())
        return r;
    const QString stored = mdlGeneral::NullToStr(rs.Field(QStringLiteral("login_token")));
    if (!stored.isEmpty() && stored == TokenHash(token)) {
        r.uid = int(mdlGeneral::NullToNum(rs.Field(QStringLiteral("uid"))));
        r.outcome = Credential::Verified;
    }
    return r;
}

void ChangePassword(db::Connection& core, int uid, const QString& newPassword)
{
    core.Execute(QStringLiteral("UPDATE %1 SET password = ?, login_token = NULL WHERE uid = ?").arg(UserMaster(core)),
                 {security::HashPassword(newPassword), uid});
}

void ReplaceClearPassword(db::Connection& core, int uid, const QString& password)
{
    // Only while the row holds that clear value: compared in the program, the
    // column's own comparison ignores letter case.
    const QString stored = mdlGeneral::NullToStr(
        core.Scalar(QStringLiteral("SELECT password FROM %1 WHERE uid = ?").arg(UserMaster(core)), {uid}));
    if (security::IsPasswordHash(stored) || stored != password)
        return;
    core.Execute(QStringLiteral("UPDATE %1 SET password = ? WHERE uid = ?").arg(UserMaster(core)),
                 {security::HashPassword(password), uid});
}

bool VerifyUserPassword(db::Connection& core, int uid, const QString& password)
{
    const QVariant v = core.Scalar(QStringLiteral("SELECT password FROM %1 WHERE uid = ?").arg(UserMaster(core)), {uid});
    if (v.isNull())
        return false;
    bool upgrade = false;
    if (!security::VerifyPassword(password, mdlGeneral::NullToStr(v), &upgrade))
        return false;
    if (upgrade)
        ReplaceClearPassword(core, uid, password);
    return true;
}

int UserIdOf(db::Connection& core, const QString& userName)
{
    return int(mdlGeneral::NullToNum(
        core.Scalar(QStringLiteral("SELECT uid FROM %1 WHERE uname = ?").arg(UserMaster(core)), {userName})));
}

QStringList CompaniesOf(db::Connection& core, const QString& userName)
{
    db::Recordset rs = core.OpenRecordset(
        QStringLiteral("SELECT DISTINCT cm.Companyname FROM (%1 um INNER JOIN %2 cu ON um.uid = cu.uid) "
                       "INNER JOIN %3 cm ON cu.cid = cm.cid WHERE um.uname = ? AND COALESCE(cm.deactive, 0) = 0 "
                       "ORDER BY cm.Companyname")
            .arg(UserMaster(core), CompanyUsers(core), CompanyMaster(core)),
        {userName});
    QStringList out;
    for (; !rs.Eof(); rs.MoveNext())
        out << mdlGeneral::NullToStr(rs.Field(0));
    return out;
}

QString FinYear::Text() const
{
    return start.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" To ") + end.toString(QStringLiteral("dd/MM/yyyy"));
}

QList<FinYear> YearsOf(db::Connection& core, const QString& companyName)
{
    db::Recordset rs = core.OpenRecordset(
        QStringLiteral("SELECT DISTINCT fy.startdt, fy.enddt, fy.fy FROM fy INNER JOIN %1 cm ON fy.cid = cm.cid "
                       "WHERE cm.Companyname = ? ORDER BY fy.fy DESC")
            .arg(CompanyMaster(core)),
        {companyName});
    QList<FinYear> out;
    for (; !rs.Eof(); rs.MoveNext())
        out << FinYear{rs.GetInt(QStringLiteral("fy")), rs.GetDate(QStringLiteral("startdt")), rs.GetDate(QStringLiteral("enddt"))};
    return out;
}

QDate LoginDateForYear(const FinYear& y, const QDate& today)
{
    if (!y.end.isValid())
        return {};
    return y.end > today ? today : y.end;
}

void Get_GSTApplyDate(db::Connection& core)
{
    try {
        const QVariant v = core.Scalar(QStringLiteral("SELECT GSTApplyDate FROM Sysprm") + db::sql::Limit(1));
        if (v.isNull())
            return;
        const QDate d = db::Recordset::DateOf(v);
        if (d.isValid())
            gGSTApplyDate = d;
    } catch (const db::DbError&) {
    }
}

bool ReadCompanyDetails(db::Connection& core, const QString& companyName, CompanyDetails* out)
{
    try {
        db::Recordset rs = core.OpenRecordset(
            QStringLiteral("SELECT Town, State, GSTIN, dl20b FROM %1 WHERE Companyname = ?").arg(CompanyMaster(core)),
            {companyName});
        if (rs.Eof())
            return false;
        out->town = mdlGeneral::NullToStr(rs.Field(QStringLiteral("Town")));
        out->state = mdlGeneral::NullToStr(rs.Field(QStringLiteral("State")));
        out->gstin = mdlGeneral::NullToStr(rs.Field(QStringLiteral("GSTIN")));
        out->dl20b = mdlGeneral::NullToStr(rs.Field(QStringLiteral("dl20b")));
        return true;
    } catch (const db::DbError&) {
        return false;
    }
}

// ------------------------------------------------------------ remembered login

QString RememberedLoginFile()
{
    return QDir(settings::HomeFolder()).filePath(QStringLiteral("remembered-login"));
}

namespace {
bool WritePrivateFile(const QString& path, const QByteArray& bytes)
{
    // Made with the owner's rights only, under a name of its own, then put in place.
    const QString part = QStringLiteral("%1.part-%2").arg(path).arg(QRandomGenerator::system()->generate(), 8, 16, QLatin1Char('0'));
    QFile f(part);
    if (!f.open(QIODevice::WriteOnly | QIODevice::NewOnly, QFileDevice::ReadOwner | QFileDevice::WriteOwner))
        return false;
    const bool ok = f.write(bytes) == bytes.size() && f.flush();
    f.close();
    if (!ok || !QFile::setPermissions(part, QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
        QFile::remove(part);
        return false;
    }
    QFile::remove(path);
    return QFile::rename(part, path);
}
} // namespace

RememberedLogin ReadRememberedLogin(db::Connection* info)
{
    RememberedLogin r;
    if (!info)
        return r;
    try {
        db::Recordset rs = info->OpenRecordset(QStringLiteral("SELECT UserName, Saveop FROM Sysprm") + db::sql::Limit(1));
        if (rs.Eof())
            return r;
        r.save = mdlGeneral::NullToNum(rs.Field(QStringLiteral("Saveop"))) != 0;
        r.userName = mdlGeneral::NullToStr(rs.Field(QStringLiteral("UserName")));
    } catch (const db::DbError&) {
        return {};
    }
    if (!r.save)
        return {};
    QFile f(RememberedLoginFile());
    if (f.open(QIODevice::ReadOnly)) {
        const QJsonObject o = QJsonDocument::fromJson(f.readAll()).object();
        if (o.value(QStringLiteral("user")).toString().compare(r.userName, Qt::CaseInsensitive) == 0)
            r.token = o.value(QStringLiteral("token")).toString();
    }
    return r;
}

void WriteRememberedLogin(db::Connection& core, db::Connection* info, int uid, const QString& userName, bool save,
                          const QString& usedToken)
{
    const QString file = RememberedLoginFile();
    if (save && usedToken.isEmpty()) {
        const QString token = QString::fromLatin1(
            QByteArray::number(QRandomGenerator::system()->generate64(), 16) + QByteArray::number(QRandomGenerator::system()->generate64(), 16)
            + QByteArray::number(QRandomGenerator::system()->generate64(), 16) + QByteArray::number(QRandomGenerator::system()->generate64(), 16));
        core.Execute(QStringLiteral("UPDATE %1 SET login_token = ? WHERE uid = ?").arg(UserMaster(core)), {TokenHash(token), uid});
        QJsonObject o;
        o.insert(QStringLiteral("user"), userName);
        o.insert(QStringLiteral("token"), token);
        WritePrivateFile(file, QJsonDocument(o).toJson(QJsonDocument::Compact));
    } else if (!save) {
        core.Execute(QStringLiteral("UPDATE %1 SET login_token = NULL WHERE uid = ?").arg(UserMaster(core)), {uid});
        QFile::remove(file);
    }
    if (!info)
        return;
    // The info database never keeps a password (an older clear one is dropped).
    info->Execute(QStringLiteral("UPDATE Sysprm SET UserName = ?, Password = NULL, Saveop = ?"),
                  {save ? QVariant(userName) : db::Null(), save ? -1 : 0});
}

QString LastCompanyOf(int uid)
{
    return uid > 0 ? settings::Value(QStringLiteral("login/last_company_%1").arg(uid)).toString() : QString();
}

void KeepLastCompany(int uid, const QString& companyName)
{
    if (uid > 0)
        settings::SetValue(QStringLiteral("login/last_company_%1").arg(uid), companyName);
}

} // namespace login
