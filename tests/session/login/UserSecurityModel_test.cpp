#include "LoginFixture.h"
#include "platform/msg/MsgBox.h"
#include "platform/security/PasswordHash.h"
#include "session/company/CompanyOptions.h"
#include "session/login/LoginChecks.h"
#include "session/login/UserSecurityModel.h"
#include "session/login/UserTasks.h"
#include "session/mainwindow/CompanyMenus.h"
#include "session/mainwindow/MainMenuDesign.h"
#include "session/mainwindow/MenuRights.h"
#include "session/schema/Schema.h"

#include <QMap>
#include <QSet>
#include <sys/wait.h>
#include <unistd.h>

using namespace testsupport;
using namespace logintest;
using namespace usersecurity;

namespace {

// The core database of the login tests: the administrator "admin" (uid 1),
// Ravi (uid 2) and the companies 101, 102 (deactivated) and 103, all open
// to both.  The acting user is the administrator.
class UserSecurityTest : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        if (IsSkipped())
            return;
        db = std::make_unique<TestDb>(GetParam(), QStringLiteral("core"));
        installation::CreateCoreDatabase(*db->conn);
        AddUsersAndCompanies(*db->conn);
        gCoreConn = db->conn;
    }
    void TearDown() override { ResetLoginState(); }

    std::unique_ptr<UserSecurityModel> Model(int acting = 1, const QString& openCompany = {})
    {
        auto m = std::make_unique<UserSecurityModel>(*db->conn, acting, openCompany);
        m->Refresh();
        m->validFrom = QDate(2018, 4, 1);
        m->validTo = QDate(2019, 3, 31);
        return m;
    }
    void Grant(const QString& cid, int uid, int task, const QVariantList& flags)
    {
        QVariantList p{cid, uid, task};
        p << flags;
        db->conn->Execute("INSERT INTO tasks (cid, user_id, task_id, opt1, opt2, opt3, opt4) VALUES (?, ?, ?, ?, ?, ?, ?)", p);
    }
    // The rows of a user in a company: "task:o1o2o3o4" with each flag as 0 or 1.
    QStringList Rows(int uid, const QString& cid)
    {
        QStringList out;
        db::Recordset rs = db->conn->OpenRecordset(
            "SELECT task_id, opt1, opt2, opt3, opt4, opt5, opt6 FROM tasks WHERE user_id = ? AND cid = ? ORDER BY task_id", {uid, cid});
        for (; !rs.Eof(); rs.MoveNext()) {
            QString s = QString::number(rs.GetInt("task_id")) + ":";
            for (int i = 1; i <= 6; ++i)
                s += rs.GetInt(QString("opt%1").arg(i)) != 0 ? "1" : "0";
            out << s;
        }
        return out;
    }
    int Count(const QString& sql, const QVariantList& p = {}) { return db->conn->Scalar(sql, p).toInt(); }
    QString Fingerprint()
    {
        return QString("%1/%2/%3/%4")
            .arg(Count("SELECT COUNT(*) FROM " + db::Ident("[user master]", db->conn->dialect())))
            .arg(Count("SELECT COUNT(*) FROM tasks"))
            .arg(Count("SELECT COUNT(*) FROM " + db::Ident("[company users]", db->conn->dialect())))
            .arg(Count("SELECT COALESCE(SUM(deactive), 0) FROM " + db::Ident("[company master]", db->conn->dialect())));
    }

    std::unique_ptr<TestDb> db;
};

const RightsPage& PageOf(const RightsTree& t, int ddId)
{
    const auto [m, p] = t.FindPage(ddId);
    return t.modules[m].pages[p];
}

QList<bool> Leaves(const RightsTree& t, int ddId) { return PageOf(t, ddId).leaves; }

} // namespace

TEST_P(UserSecurityTest, TheTreeHoldsModulesPagesAndTheirRightWords)
{
    auto m = Model();
    const RightsTree& t = m->tree;
    QList<int> ids;
    for (const RightsModule& mod : t.modules)
        ids << mod.moduleId;
    EXPECT_EQ(ids, (QList<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(PageOf(t, 7).words, QStringList{"Allow"});                                  // company and tools
    EXPECT_EQ(PageOf(t, 201).words, (QStringList{"New", "Edit", "delete", "Print"})); // masters
    EXPECT_EQ(t.modules[1].Key(), "G2");
    EXPECT_EQ(PageOf(t, 201).Key(), "I201");
    // A page of a module without its own words takes those of the page before it.
    db->conn->Execute("INSERT INTO Modules (Module_Id, Module_Name) VALUES (9, 'Extra')");
    db->conn->Execute("INSERT INTO ddp_page (DD_ID, DD_Name, Module_Id) VALUES (99001, 'Extra page', 9)");
    db->conn->Execute("INSERT INTO ddp_page (DD_ID, DD_Name, Module_Id) VALUES (99002, 'Orphan page', 77)");
    const RightsTree t2 = RightsTree::Build(*db->conn);
    QStringList before;
    for (const RightsModule& mod : t2.modules)
        if (mod.moduleId != 9 && !mod.pages.isEmpty())
            before = mod.pages.last().words;
    EXPECT_FALSE(before.isEmpty());
    EXPECT_EQ(PageOf(t2, 99001).words, before);
    EXPECT_EQ(t2.FindPage(99002).first, -1) << "a page without its module is not in the tree";
}

TEST_P(UserSecurityTest, StoredRightsLoadAndSaveUnchanged)
{
    // Ravi's rights in company 103, the last of his companies: Accounts with
    // Edit only, Salesmen with every flag false or Null, a task that is no
    // page, and Trial-balance-like single pages with Allow.  Company 102 holds
    // another row that Ravi's save must replace.
    Grant("103", 2, 201, {0, -1, 0, 0});
    Grant("103", 2, 207, {0, db::Null(), 0, db::Null()});
    Grant("103", 2, 424242, {-1, -1, -1, -1});
    Grant("103", 2, 7, {-1, 0, 0, 0});
    Grant("102", 2, 401, {-1, -1, -1, -1});
    auto m = Model();
    ASSERT_TRUE(m->Edit(2));
    EXPECT_EQ(m->tickedCids, (QStringList{"101", "102", "103"}));
    const auto [mod, page] = m->tree.FindPage(201);
    EXPECT_TRUE(m->tree.modules[mod].ticked);
    EXPECT_TRUE(m->tree.modules[mod].pages[page].ticked);
    EXPECT_EQ(Leaves(m->tree, 201), (QList<bool>{false, true, false, false}));
    EXPECT_TRUE(PageOf(m->tree, 207).ticked);
    EXPECT_EQ(Leaves(m->tree, 207), (QList<bool>{false, false, false, false}));
    EXPECT_EQ(Leaves(m->tree, 7), QList<bool>{true});
    EXPECT_FALSE(PageOf(m->tree, 401).ticked) << "rights of another company are not loaded";

    // Saving unchanged: both Accounts and the Allow page come back as they
    // were, Salesmen is gone, and every ticked company gets the same rows.
    m->tickedCids = {"101", "103"};
    const Outcome o = m->Save();
    ASSERT_TRUE(o.ok) << o.message.toStdString();
    const QStringList want{"7:100000", "201:010000"};
    EXPECT_EQ(Rows(2, "101"), want);
    EXPECT_EQ(Rows(2, "103"), want);
    EXPECT_EQ(Rows(2, "102"), QStringList{"401:111100"}) << "a company that is not ticked keeps its rows";
    EXPECT_EQ(Count("SELECT COUNT(*) FROM " + db::Ident("[company users]", db->conn->dialect()) + " WHERE uid = 2"), 2);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM tasks WHERE From_Date = ? AND To_Date = ?", {QDate(2018, 4, 1), QDate(2019, 3, 31)}), 4);
}

TEST_P(UserSecurityTest, TicksPropagateFromModulesAndPagesOnly)
{
    auto m = Model();
    RightsTree& t = m->tree;
    const auto [masters, accounts] = t.FindPage(201);
    t.TickModule(masters, true);
    for (const RightsPage& p : t.modules[masters].pages)
        EXPECT_EQ(p.leaves, QList<bool>(p.words.size(), true)) << p.ddId;
    t.TickLeaf(masters, accounts, 2, false); // delete
    EXPECT_TRUE(t.modules[masters].pages[accounts].ticked);

    // A leaf of an unticked page grants nothing; a single page grants Allow as opt1.
    const auto [company, users] = t.FindPage(7);
    const auto [activities, firstActivity] = t.FindPage(401);
    t.TickLeaf(activities, firstActivity, 0, true);
    t.TickPage(company, users, true);
    QMap<int, QString> grants;
    for (const PageGrant& g : t.Grants())
        grants[g.taskId] = QString("%1%2%3%4").arg(g.opt[0]).arg(g.opt[1]).arg(g.opt[2]).arg(g.opt[3]);
    EXPECT_EQ(grants.value(201), "1101");
    EXPECT_EQ(grants.value(7), "1000");
    EXPECT_FALSE(grants.contains(401));
    EXPECT_EQ(grants.size(), t.modules[masters].pages.size() + 1);

    t.ClearTicks();
    EXPECT_TRUE(t.Grants().isEmpty());
}

TEST_P(UserSecurityTest, ChecksRefuseAndWriteNothing)
{
    db->conn->Execute("UPDATE " + db::Ident("[user master]", db->conn->dialect()) + " SET uname = 'ADMIN' WHERE uid = 1");
    const QString before = Fingerprint();
    struct Case {
        const char *name, *shortName, *password, *message;
        Field focus;
    };
    const Case cases[] = {
        {"admin", "NEW", "pw", "UserName already Exists", Field::UserName},
        {"RAVI", "NEW", "pw", "UserName already Exists", Field::UserName},
        {"  ", "NEW", "pw", "Enter User Name", Field::UserName},
        {"Kiran", "", "pw", "Enter User Short Name", Field::ShortName},
        {"Kiran", "rv", "pw", "User Short Name already Exists", Field::ShortName},
        {"Kiran", "KR", "", "Enter Password", Field::Password},
    };
    for (const Case& c : cases) {
        auto m = Model();
        m->New();
        m->userName = c.name;
        m->shortName = c.shortName;
        m->password = c.password;
        m->tickedCids = {"101"};
        m->tree.TickModule(0, true);
        const Outcome o = m->Save();
        EXPECT_FALSE(o.ok) << c.name;
        EXPECT_EQ(o.message, c.message) << c.name;
        EXPECT_EQ(o.focus, c.focus) << c.name;
        EXPECT_EQ(m->mode, Mode::New) << "the entry stays as it was";
        EXPECT_EQ(Fingerprint(), before) << c.name;
    }

    // Editing Ravi under his own name in other letters is no clash.
    auto m = Model();
    ASSERT_TRUE(m->Edit(2));
    m->userName = "RAVI";
    m->shortName = "rv";
    EXPECT_TRUE(m->Save().ok);
}

TEST_P(UserSecurityTest, OnlyAnAdministratorSavesOrDeletes)
{
    auto m = Model(2);
    EXPECT_FALSE(m->MayManage());
    m->New();
    m->userName = "Kiran";
    m->shortName = "KR";
    m->password = "pw";
    const QString before = Fingerprint();
    EXPECT_EQ(m->Save().message, "Only an administrator can manage users.");
    EXPECT_EQ(m->Delete(2).message, "Only an administrator can manage users.");
    EXPECT_EQ(Fingerprint(), before);

    // An administrator by type, not uid 1, may.
    db->conn->Execute("UPDATE " + db::Ident("[user master]", db->conn->dialect()) + " SET user_type = 'Admin' WHERE uid = 2");
    EXPECT_TRUE(Model(2)->MayManage());
}

TEST_P(UserSecurityTest, DeleteRemovesUserRightsAndCompanyLinks)
{
    auto m = Model();
    EXPECT_EQ(m->Delete(1).message, " System Defined User Could Not be Deleted");
    EXPECT_EQ(Count("SELECT COUNT(*) FROM " + db::Ident("[user master]", db->conn->dialect()) + " WHERE uid = 1"), 1);

    Grant("101", 2, 201, {-1, 0, 0, 0});
    ASSERT_TRUE(m->Delete(2).ok);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM " + db::Ident("[user master]", db->conn->dialect()) + " WHERE uid = 2"), 0);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM tasks WHERE user_id = 2"), 0);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM " + db::Ident("[company users]", db->conn->dialect()) + " WHERE uid = 2"), 0);
    EXPECT_EQ(m->users.size(), 1);

    // A new user never takes a deleted uid, nor one that links or rights
    // left by an older version still name, so inherits nothing.
    auto add = [&](const QString& name, const QString& shortName) {
        m->New();
        m->userName = name;
        m->shortName = shortName;
        m->password = "pw";
        EXPECT_TRUE(m->Save().ok) << name.toStdString();
        return login::UserIdOf(*db->conn, name);
    };
    const int kiran = add("Kiran", "KR");
    ASSERT_TRUE(m->Delete(kiran).ok);
    EXPECT_EQ(add("Mohan", "MO"), kiran + 1);
    db->conn->Execute("INSERT INTO " + db::Ident("[company users]", db->conn->dialect()) + " (cid, uid) VALUES ('101', 9)");
    EXPECT_EQ(add("Sita", "ST"), 10);
    Grant("101", 20, 201, {-1, 0, 0, 0});
    EXPECT_EQ(add("Gita", "GT"), 21);
}

TEST_P(UserSecurityTest, ANewUserIsNotFilledWithAnotherUsersRights)
{
    Grant("101", 2, 201, {-1, -1, -1, -1});
    auto m = Model();
    ASSERT_TRUE(m->Edit(2));
    m->CompanyClicked("101");
    EXPECT_TRUE(PageOf(m->tree, 201).ticked) << "editing Ravi, a click shows his rights there";
    m->New();
    m->CompanyClicked("101");
    EXPECT_TRUE(m->tree.Grants().isEmpty());
    m->userName = "Kiran";
    m->shortName = "KR";
    m->password = "pw";
    m->tickedCids = {"101"};
    ASSERT_TRUE(m->Save().ok);
    EXPECT_TRUE(Rows(login::UserIdOf(*db->conn, "Kiran"), "101").isEmpty());
}

TEST_P(UserSecurityTest, PasswordsAreHashedAndAChangeRevokesTheRememberedLogin)
{
    auto m = Model();
    m->New();
    m->userName = "Kiran";
    m->shortName = "KR";
    m->password = "Kiran#1";
    ASSERT_TRUE(m->Save().ok);
    const int uid = login::UserIdOf(*db->conn, "Kiran");
    const auto um = db::Ident("[user master]", db->conn->dialect());
    EXPECT_TRUE(security::IsPasswordHash(db->conn->Scalar("SELECT password FROM " + um + " WHERE uid = ?", {uid}).toString()));
    EXPECT_EQ(login::CheckCredential(*db->conn, "kiran", "Kiran#1").outcome, login::Credential::Verified);

    // Edited without a password: the hash and the token stay.
    db->conn->Execute("UPDATE " + um + " SET login_token = 'abc' WHERE uid = ?", {uid});
    ASSERT_TRUE(m->Edit(uid));
    EXPECT_TRUE(m->password.isEmpty());
    ASSERT_TRUE(m->Save().ok);
    EXPECT_EQ(login::CheckCredential(*db->conn, "Kiran", "Kiran#1").outcome, login::Credential::Verified);
    EXPECT_EQ(db->conn->Scalar("SELECT login_token FROM " + um + " WHERE uid = ?", {uid}).toString(), "abc");
    // A new password replaces it and revokes the remembered login.
    ASSERT_TRUE(m->Edit(uid));
    m->password = "other";
    ASSERT_TRUE(m->Save().ok);
    EXPECT_EQ(login::CheckCredential(*db->conn, "Kiran", "other").outcome, login::Credential::Verified);
    EXPECT_TRUE(db->conn->Scalar("SELECT login_token FROM " + um + " WHERE uid = ?", {uid}).isNull());
}

TEST_P(UserSecurityTest, TheDeactivationAccountAndTheOpenCompany)
{
    // Editing "admin" shows its deactivated companies; saving sets deactive
    // from the ticks and leaves its links and rights alone.
    auto m = Model();
    ASSERT_TRUE(m->Edit(1));
    EXPECT_TRUE(m->IsDeactivationAccount());
    EXPECT_FALSE(m->ShowsRights());
    EXPECT_EQ(m->tickedCids, QStringList{"102"});
    m->tickedCids = {"103"};
    ASSERT_TRUE(m->Save().ok);
    const auto cm = db::Ident("[company master]", db->conn->dialect());
    EXPECT_EQ(Count("SELECT COUNT(*) FROM " + cm + " WHERE deactive = 1 AND cid = '103'"), 1);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM " + cm + " WHERE deactive = 1"), 1);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM " + db::Ident("[company users]", db->conn->dialect()) + " WHERE uid = 1"), 3);

    // With company 103 open: only its users are listed, it can never be
    // deactivated, and a new user always gets it.
    db->conn->Execute("DELETE FROM " + db::Ident("[company users]", db->conn->dialect()) + " WHERE cid = '103' AND uid = 2");
    auto open = Model(1, "103");
    EXPECT_EQ(open->users.size(), 1);
    ASSERT_TRUE(open->Edit(1));
    open->tickedCids = {"101", "103"};
    ASSERT_TRUE(open->Save().ok);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM " + cm + " WHERE deactive = 1"), 1);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM " + cm + " WHERE deactive = 1 AND cid = '101'"), 1);
    open->New();
    open->userName = "Kiran";
    open->shortName = "KR";
    open->password = "pw";
    ASSERT_TRUE(open->Save().ok);
    EXPECT_EQ(open->users.size(), 2);
}

// A user made here with only New on Accounts logs in, sees the Accounts
// entries that right opens, and is refused what needs other rights.
TEST_P(UserSecurityTest, AGrantedUserLogsInUnderItsRights)
{
    auto m = Model();
    m->New();
    m->userName = "clerk";
    m->shortName = "CLK";
    m->password = "clerk#1";
    m->tickedCids = {"101"};
    const auto [masters, accounts] = m->tree.FindPage(201);
    m->tree.TickPage(masters, accounts, true);
    for (int leaf : {1, 2, 3})
        m->tree.TickLeaf(masters, accounts, leaf, false);
    ASSERT_TRUE(m->Save().ok);

    const login::CredentialCheck c = login::CheckCredential(*db->conn, "clerk", "clerk#1");
    ASSERT_EQ(c.outcome, login::Credential::Verified);
    TestDb company(GetParam(), "company");
    schema::CreateDatabase(*company.conn, schema::DbKind::Company);
    gCompanyConn = company.conn;
    gCompanyId = "101";
    gUserId = c.uid;
    gUserName = "clerk";
    gUserType = UserTasks::GetUserType(c.uid);
    options::ResetAll();
    menurights::UseDefaults();
    menus::MainMenus menus;
    mainmenus::BuildAll(menus);
    companymenus::CompanyOpened(menus);
    for (const char* shown : {"mnusetup", "mnuacc", "mnusetacc(0)", "mnusac"})
        EXPECT_TRUE(menus.menus.Visible(shown)) << shown;
    for (const char* hidden : {"mnuTran", "mnuaccrpt", "mnuItem"})
        EXPECT_FALSE(menus.menus.Visible(hidden)) << hidden;

    EXPECT_TRUE(UserTasks::HasRight(201, UserTasks::New));
    EXPECT_FALSE(UserTasks::HasRight(201, UserTasks::Edit));
    EXPECT_FALSE(UserTasks::HasRight(401, UserTasks::New));
    // Managing users is refused where the save runs.
    auto asClerk = Model(c.uid, "101");
    asClerk->New();
    asClerk->userName = "Other";
    asClerk->shortName = "OTH";
    asClerk->password = "pw";
    EXPECT_FALSE(asClerk->Save().ok);
    EXPECT_EQ(login::UserIdOf(*db->conn, "Other"), 0);
    options::ResetAll();
    menurights::UseDefaults();
    gCompanyConn.reset();
}

// Two desktops saving new users at the same moment get different uids.
TEST_P(UserSecurityTest, TwoProcessesSavingNewUsersGetDifferentUids)
{
    constexpr int kPerChild = 6;
    int go[2];
    ASSERT_EQ(::pipe(go), 0);
    pid_t pids[2];
    int results[2];
    for (int child = 0; child < 2; ++child) {
        int out[2];
        ASSERT_EQ(::pipe(out), 0);
        pids[child] = ::fork();
        if (pids[child] == 0) {
            ::close(out[0]);
            ::close(go[1]);
            msg::SetHandler([](const QString&, int, const QString&) { return int(vbOK); });
            db::ConnectionPtr own = db->Open();
            char c;
            (void)!::read(go[0], &c, 1);
            QStringList lines;
            for (int i = 0; i < kPerChild; ++i) {
                UserSecurityModel m(*own, 1, {});
                m.Refresh();
                m.New();
                const QString name = QString("user%1_%2").arg(child).arg(i);
                m.userName = name;
                m.shortName = QString("%1%2").arg(QChar('A' + child)).arg(i);
                m.password = "pw";
                m.tickedCids = {"101"};
                const Outcome o = m.Save();
                lines << (o.ok ? QString::number(login::UserIdOf(*own, name)) : "failed: " + o.message);
            }
            const QByteArray bytes = lines.join('\n').toUtf8() + "\n";
            (void)!::write(out[1], bytes.constData(), size_t(bytes.size()));
            ::_exit(0);
        }
        ::close(out[1]);
        results[child] = out[0];
    }
    ::close(go[0]);
    (void)!::write(go[1], "go", 2);
    ::close(go[1]);
    QStringList all;
    for (int child = 0; child < 2; ++child) {
        QByteArray got;
        char buf[4096];
        ssize_t n;
        while ((n = ::read(results[child], buf, sizeof buf)) > 0)
            got.append(buf, n);
        ::close(results[child]);
        ::waitpid(pids[child], nullptr, 0);
        all << QString::fromUtf8(got).split('\n', Qt::SkipEmptyParts);
    }
    ASSERT_EQ(all.size(), 2 * kPerChild) << all.join(", ").toStdString();
    QSet<int> uids;
    for (const QString& line : all) {
        const int uid = line.toInt();
        EXPECT_GT(uid, 2) << line.toStdString();
        uids << uid;
    }
    EXPECT_EQ(uids.size(), 2 * kPerChild) << all.join(", ").toStdString();
    EXPECT_EQ(Count("SELECT COUNT(*) FROM " + db::Ident("[user master]", db->conn->dialect())), 2 + 2 * kPerChild);
}

INSTANTIATE_TEST_SUITE_P(Engines, UserSecurityTest, AllEngines(), EngineName);
