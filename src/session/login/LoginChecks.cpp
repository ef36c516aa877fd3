#include "session/login/LoginChecks.h"
#include "platform/files/Settings.h"
#include "platform/security/PasswordHash.h"
#include "session/login/LoginOptions.h"
#include "shared/general/mdlGeneral.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>

namespace login {

namespace {
QString UserMaster(const db::Connection& c) { return db::Ident(QStringLiteral("[user master]"), c.dialect()); }
QString CompanyMaster(const db::Connection& c) { return db::Ident(QStringLiteral("[company master]"), c.dialect()); }
QString CompanyUsers(const db::Connection& c) { return db::Ident(QStringLiteral("[company users]"), c.dialect()); }
} // namespace

CredentialCheck CheckCredential(db::Connection& core, const QString& userName, const QString& password)
{
    CredentialCheck r;
    db::Recordset rs = core.OpenRecordset(
        QStringLiteral("SELECT uid, password FROM %1 WHERE uname = ?").arg(UserMaster(core)), {userName});
    if (rs.Eof())
        return r;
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

QString RememberedPasswordFile()
{
    return QDir(settings::HomeFolder()).filePath(QStringLiteral("remembered-login"));
}

namespace {
bool WritePrivateFile(const QString& path, const QByteArray& bytes)
{
    // Made with the owner's rights only, then put in place.
    const QString part = path + QStringLiteral(".part");
    QFile::remove(part);
    QFile f(part);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate, QFileDevice::ReadOwner | QFileDevice::WriteOwner))
        return false;
    f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    const bool ok = f.write(bytes) == bytes.size() && f.flush();
    f.close();
    if (!ok) {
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
    QString oldPassword;
    try {
        db::Recordset rs = info->OpenRecordset(QStringLiteral("SELECT * FROM Sysprm") + db::sql::Limit(1));
        if (rs.Eof())
            return r;
        r.save = mdlGeneral::NullToNum(rs.Field(QStringLiteral("Saveop"))) != 0;
        r.userName = mdlGeneral::NullToStr(rs.Field(QStringLiteral("UserName")));
        if (rs.HasField(QStringLiteral("Password")))
            oldPassword = mdlGeneral::NullToStr(rs.Field(QStringLiteral("Password")));
    } catch (const db::DbError&) {
        return {};
    }
    if (!r.save)
        return {};
    QFile f(RememberedPasswordFile());
    if (f.open(QIODevice::ReadOnly)) {
        const QJsonObject o = QJsonDocument::fromJson(f.readAll()).object();
        if (o.value(QStringLiteral("user")).toString().compare(r.userName, Qt::CaseInsensitive) == 0)
            r.password = o.value(QStringLiteral("password")).toString();
    } else {
        r.password = oldPassword; // kept in the clear by an older program
    }
    return r;
}

void WriteRememberedLogin(db::Connection* info, const QString& userName, const QString& password, bool save)
{
    const QString file = RememberedPasswordFile();
    if (save) {
        QJsonObject o;
        o.insert(QStringLiteral("user"), userName);
        o.insert(QStringLiteral("password"), password);
        WritePrivateFile(file, QJsonDocument(o).toJson(QJsonDocument::Compact));
    } else {
        QFile::remove(file);
    }
    if (!info)
        return;
    // The info database never keeps a password (an older clear one is dropped).
    info->Execute(QStringLiteral("UPDATE Sysprm SET UserName = ?, Password = NULL, Saveop = ?"),
                  {save ? QVariant(userName) : db::Null(), save ? -1 : 0});
}

} // namespace login
