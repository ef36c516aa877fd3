#include "session/login/UserSecurityModel.h"
#include "platform/security/PasswordHash.h"
#include "session/login/LoginChecks.h"
#include "session/login/UserTasks.h"
#include "session/schema/Schema.h"
#include "shared/general/mdlGeneral.h"

namespace usersecurity {

namespace {
QString Um(const db::Connection& c) { return db::Ident(QStringLiteral("[user master]"), c.dialect()); }
QString Cm(const db::Connection& c) { return db::Ident(QStringLiteral("[company master]"), c.dialect()); }
QString Cu(const db::Connection& c) { return db::Ident(QStringLiteral("[company users]"), c.dialect()); }

Outcome Refused(const QString& message, Field focus = Field::None, bool generalTab = false)
{
    Outcome o;
    o.ok = false;
    o.message = message;
    o.focus = focus;
    o.generalTab = generalTab;
    return o;
}

const QString kNotAdministrator = QStringLiteral("Only an administrator can manage users.");
} // namespace

int ReserveUserId(db::Connection& core)
{
    if (core.TransDepth() > 0)
        throw db::DbError(QStringLiteral("A user id is reserved before the saving transaction opens."));
    // An older core database gets its counter here.  The counter never hands
    // out a uid at or below one that a user, a company link or a rights row
    // still holds (older versions left the links of deleted users behind).
    schema::EnsureTable(core, *schema::FindTable(QStringLiteral("core_maxid"), schema::DbKind::Core));
    const QString greatest = core.IsPostgres() ? QStringLiteral("GREATEST") : QStringLiteral("MAX");
    db::Recordset rs = core.OpenRecordset(
        QStringLiteral("UPDATE core_maxid SET Max_Id = %1(COALESCE(Max_Id, 1), "
                       "(SELECT COALESCE(MAX(uid), 0) + 1 FROM %2), (SELECT COALESCE(MAX(uid), 0) + 1 FROM %3), "
                       "(SELECT COALESCE(MAX(user_id), 0) + 1 FROM tasks)) + 1 "
                       "WHERE Id_Name = 'USER_MASTER' RETURNING Max_Id - 1 AS uid")
            .arg(greatest, Um(core), Cu(core)));
    if (rs.Eof())
        throw db::DbError(QStringLiteral("The id counter 'USER_MASTER' does not exist."));
    return rs.GetInt(QStringLiteral("uid"));
}

bool IsAdministrator(db::Connection& core, int uid)
{
    return uid == 1 || UserTasks::GetUserType(core, uid) == QLatin1String("ADMIN");
}

UserSecurityModel::UserSecurityModel(db::Connection& core, int actingUid, const QString& openCompanyId)
    : m_core(core), m_actingUid(actingUid), m_openCompanyId(openCompanyId)
{
    tree = RightsTree::Build(core);
}

bool UserSecurityModel::MayManage() const
{
    try {
        return IsAdministrator(m_core, m_actingUid);
    } catch (const db::DbError&) {
        return false;
    }
}

void UserSecurityModel::Refresh()
{
    users.clear();
    companies.clear();
    db::Recordset rs = m_openCompanyId.isEmpty()
        ? m_core.OpenRecordset(QStringLiteral("SELECT uid, uname FROM %1 WHERE uid >= 1 ORDER BY uid").arg(Um(m_core)))
        : m_core.OpenRecordset(QStringLiteral("SELECT u.uid, u.uname FROM %1 u JOIN %2 c ON c.uid = u.uid "
                                              "WHERE c.cid = ? ORDER BY u.uid")
                                   .arg(Um(m_core), Cu(m_core)),
                               {m_openCompanyId});
    for (; !rs.Eof(); rs.MoveNext())
        users << UserRow{rs.GetInt(QStringLiteral("uid")), rs.GetString(QStringLiteral("uname"))};
    rs = m_core.OpenRecordset(QStringLiteral("SELECT cid, Companyname, deactive FROM %1 ORDER BY cid").arg(Cm(m_core)));
    for (; !rs.Eof(); rs.MoveNext())
        companies << CompanyRow{rs.GetString(QStringLiteral("cid")), rs.GetString(QStringLiteral("Companyname")),
                                mdlGeneral::NullToNum(rs.Field(QStringLiteral("deactive"))) == 1};
}

int UserSecurityModel::CompanyIndex(const QString& cid) const
{
    for (int i = 0; i < companies.size(); ++i)
        if (companies[i].cid.compare(cid, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

void UserSecurityModel::ClearEntry()
{
    userName.clear();
    password.clear();
    shortName.clear();
    tree.ClearTicks();
    tickedCids.clear();
}

void UserSecurityModel::New()
{
    ClearEntry();
    mode = Mode::New;
    userId = 0;
    editedUserName.clear();
    editedIsAdministrator = false;
}

bool UserSecurityModel::Edit(int uid)
{
    db::Recordset rs =
        m_core.OpenRecordset(QStringLiteral("SELECT uname, user_short FROM %1 WHERE uid = ?").arg(Um(m_core)), {uid});
    if (rs.Eof())
        return false;
    const QString name = rs.GetString(QStringLiteral("uname"));
    const QString shortName_ = rs.GetString(QStringLiteral("user_short"));
    ClearEntry();
    mode = Mode::Edit;
    userId = uid;
    editedUserName = name.toUpper();
    editedIsAdministrator = IsAdministrator(m_core, uid);
    userName = name;
    shortName = shortName_;

    rs = m_core.OpenRecordset(QStringLiteral("SELECT c.cid, m.deactive FROM %1 c JOIN %2 m ON m.cid = c.cid "
                                             "WHERE c.uid = ? ORDER BY c.cid")
                                  .arg(Cu(m_core), Cm(m_core)),
                              {uid});
    QString lastCid;
    for (; !rs.Eof(); rs.MoveNext()) {
        lastCid = rs.GetString(QStringLiteral("cid"));
        if (!IsDeactivationAccount() || mdlGeneral::NullToNum(rs.Field(QStringLiteral("deactive"))) == 1)
            tickedCids << lastCid;
    }
    if (!editedIsAdministrator && !lastCid.isEmpty())
        tree.Load(m_core, uid, lastCid);
    return true;
}

void UserSecurityModel::CompanyClicked(const QString& cid)
{
    if (mode != Mode::Edit || editedIsAdministrator)
        return;
    tree.Load(m_core, userId, cid);
}

bool UserSecurityModel::Taken(const QString& column, const QString& value) const
{
    // Text columns compare without regard to case on both engines.
    QString sql = QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = ?").arg(Um(m_core), column);
    QVariantList params{value};
    if (mode == Mode::Edit) {
        sql += QStringLiteral(" AND uid <> ?");
        params << userId;
    }
    return mdlGeneral::NullToNum(m_core.Scalar(sql, params)) > 0;
}

Outcome UserSecurityModel::Save()
{
    if (!MayManage())
        return Refused(kNotAdministrator);
    if (mode == Mode::Browsing)
        return Refused({});

    // The open company is always granted; the deactivation account can never
    // deactivate it.
    if (!m_openCompanyId.isEmpty()) {
        tickedCids.removeAll(m_openCompanyId);
        if (!IsDeactivationAccount())
            tickedCids << m_openCompanyId;
    }
    try {
        if (userName.trimmed().isEmpty())
            return Refused(QStringLiteral("Enter User Name"), Field::UserName, true);
        // An administrator's name cannot be changed: it is not checked or written.
        const bool nameLocked = mode == Mode::Edit && editedIsAdministrator;
        if (!nameLocked && Taken(QStringLiteral("uname"), userName))
            return Refused(QStringLiteral("UserName already Exists"), Field::UserName, true);
        if (shortName.trimmed().isEmpty())
            return Refused(QStringLiteral("Enter User Short Name"), Field::ShortName, true);
        if (Taken(QStringLiteral("user_short"), shortName))
            return Refused(QStringLiteral("User Short Name already Exists"), Field::ShortName, true);
        if (mode == Mode::New && password.isEmpty())
            return Refused(QStringLiteral("Enter Password"), Field::Password, true);

        const int uid = mode == Mode::New ? ReserveUserId(m_core) : userId;
        db::Transaction t(m_core);
        WriteUser(uid);
        t.Commit();
    } catch (const db::DbError& e) {
        return Refused(e.Description());
    }
    ClearEntry();
    mode = Mode::Browsing;
    Refresh();
    return {};
}

void UserSecurityModel::WriteUser(int uid)
{
    const bool nameLocked = mode == Mode::Edit && editedIsAdministrator;
    if (mode == Mode::New) {
        m_core.Execute(QStringLiteral("INSERT INTO %1 (uid, uname, password, user_short) VALUES (?, ?, ?, ?)").arg(Um(m_core)),
                       {uid, userName, security::HashPassword(password), shortName});
    } else {
        if (nameLocked)
            m_core.Execute(QStringLiteral("UPDATE %1 SET user_short = ? WHERE uid = ?").arg(Um(m_core)), {shortName, uid});
        else
            m_core.Execute(QStringLiteral("UPDATE %1 SET uname = ?, user_short = ? WHERE uid = ?").arg(Um(m_core)),
                           {userName, shortName, uid});
        if (!password.isEmpty())
            login::ChangePassword(m_core, uid, password); // also revokes a remembered login
    }

    // The ticked companies in list order.
    QStringList cids;
    for (const CompanyRow& c : companies)
        if (tickedCids.contains(c.cid, Qt::CaseInsensitive))
            cids << c.cid;

    if (IsDeactivationAccount()) {
        m_core.Execute(QStringLiteral("UPDATE %1 SET deactive = 0").arg(Cm(m_core)));
        for (const QString& cid : cids)
            m_core.Execute(QStringLiteral("UPDATE %1 SET deactive = 1 WHERE cid = ?").arg(Cm(m_core)), {cid});
        return;
    }
    m_core.Execute(QStringLiteral("DELETE FROM %1 WHERE uid = ?").arg(Cu(m_core)), {uid});
    std::vector<QVariantList> links;
    for (const QString& cid : cids)
        links.push_back({cid, uid});
    if (!links.empty())
        m_core.InsertRows(Cu(m_core), {QStringLiteral("cid"), QStringLiteral("uid")}, links);
    WriteRights(m_core, uid, cids, tree.Grants(), validFrom, validTo);
}

Outcome UserSecurityModel::Delete(int uid)
{
    if (!MayManage())
        return Refused(kNotAdministrator);
    if (uid == 1)
        return Refused(QStringLiteral(" System Defined User Could Not be Deleted"));
    try {
        db::Transaction t(m_core);
        m_core.Execute(QStringLiteral("DELETE FROM %1 WHERE uid = ?").arg(Um(m_core)), {uid});
        m_core.Execute(QStringLiteral("DELETE FROM tasks WHERE user_id = ?"), {uid});
        m_core.Execute(QStringLiteral("DELETE FROM %1 WHERE uid = ?").arg(Cu(m_core)), {uid});
        t.Commit();
    } catch (const db::DbError& e) {
        return Refused(e.Description());
    }
    Refresh();
    return {};
}

void UserSecurityModel::Cancel()
{
    ClearEntry();
    mode = Mode::Browsing;
}

} // namespace usersecurity
