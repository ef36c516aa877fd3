#include "LoginFixture.h"
#include "platform/security/PasswordHash.h"
#include "session/login/LoginChecks.h"

#include <QElapsedTimer>
#include <algorithm>
#include <limits>
#include <QFile>
#include <QFileInfo>

using namespace testsupport;
using namespace logintest;

namespace {
class LoginChecks : public EngineTest {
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
    QString StoredPassword(int uid)
    {
        return db->conn
            ->Scalar(QStringLiteral("SELECT password FROM %1 WHERE uid = ?").arg(db::Ident("[user master]", db->conn->dialect())), {uid})
            .toString();
    }
    std::unique_ptr<TestDb> db;
};
} // namespace

// The user name compares without regard to case on both engines; an older
// clear password is compared exactly, refused with "Invalid Password" when
// only the letter case differs, and replaced by its hash at the first login.
TEST_P(LoginChecks, ClearPasswordIsCheckedExactlyThenHashed)
{
    auto& core = *db->conn;
    using login::Credential;
    struct Case { const char* name; const char* password; Credential want; };
    for (const Case& c : {Case{"Ravi", "Secret", Credential::Verified}, Case{"rAVI", "Secret", Credential::Verified},
                          Case{"ravi", "secret", Credential::CaseDiffers}, Case{"ravi", "Secrets", Credential::Refused},
                          Case{"nobody", "Secret", Credential::Refused}, Case{"ADMIN", "admin", Credential::Verified},
                          Case{"admin", "Admin", Credential::Refused}}) // a hash knows no "case differs"
        EXPECT_EQ(login::CheckCredential(core, c.name, c.password).outcome, c.want) << c.name << " / " << c.password;

    login::LoginForm form{QStringLiteral("RAVI"), QStringLiteral("secret"), {}, QDate(2018, 5, 2), false};
    ScriptedMsgBox::Instance().Expect("Invalid Password");
    EXPECT_EQ(login::ConfirmCredentials(form), login::LoginStop::CaseDiffers);
    EXPECT_EQ(StoredPassword(2), "Secret");
    EXPECT_EQ(gUserId, 0);

    form.password = QStringLiteral("Secret");
    EXPECT_EQ(login::ConfirmCredentials(form), login::LoginStop::None);
    EXPECT_EQ(gUserId, 2);
    EXPECT_EQ(gUserName, "ravi");
    EXPECT_EQ(gLoginDate, QDate(2018, 5, 2));
    const QString stored = StoredPassword(2);
    EXPECT_NE(stored, "Secret");
    EXPECT_TRUE(security::IsPasswordHash(stored));
    EXPECT_TRUE(security::VerifyPassword(QStringLiteral("Secret"), stored));

    // From now on the hash decides: the other case is simply wrong.
    form.password = QStringLiteral("secret");
    ScriptedMsgBox::Instance().Expect("Invalid User Name or Password");
    EXPECT_EQ(login::ConfirmCredentials(form), login::LoginStop::Refused);
    EXPECT_EQ(login::CheckCredential(core, "ravi", "Secret").outcome, Credential::Verified);
}

TEST_P(LoginChecks, CompaniesAndYears)
{
    auto& core = *db->conn;
    // Null counts as active, 1 is deactivated; the name matches in any case.
    EXPECT_EQ(login::CompaniesOf(core, "RAVI"), (QStringList{"Alpha Traders", "Gamma Agencies"}));
    EXPECT_TRUE(login::CompaniesOf(core, "nobody").isEmpty());

    const QList<login::FinYear> years = login::YearsOf(core, "alpha traders");
    ASSERT_EQ(years.size(), 3);
    EXPECT_EQ(years[0].fy, 2018);
    EXPECT_EQ(years[0].Text(), "01/04/2018 To 31/03/2019");
    EXPECT_EQ(years[2].start, QDate(2016, 4, 1));

    EXPECT_EQ(login::UserIdOf(core, "RAVI"), 2);
    EXPECT_EQ(login::UserIdOf(core, "nobody"), 0);

    login::CompanyDetails d;
    ASSERT_TRUE(login::ReadCompanyDetails(core, "Alpha Traders", &d));
    EXPECT_EQ(d.state, "Andhra Pradesh");
    EXPECT_EQ(d.gstin, "37AAAAA0000A1Z5");
    EXPECT_FALSE(login::ReadCompanyDetails(core, "Nowhere", &d));
}

TEST_P(LoginChecks, DeletePasswordIsCheckedAgainstTheStoredHash)
{
    auto& core = *db->conn;
    EXPECT_FALSE(login::VerifyUserPassword(core, 2, "secret"));
    EXPECT_TRUE(login::VerifyUserPassword(core, 2, "Secret")); // the clear value, once...
    EXPECT_TRUE(security::IsPasswordHash(StoredPassword(2)));  // ...then its hash
    EXPECT_TRUE(login::VerifyUserPassword(core, 2, "Secret"));
    EXPECT_FALSE(login::VerifyUserPassword(core, 2, ""));
    EXPECT_FALSE(login::VerifyUserPassword(core, 99, "Secret"));
}

TEST_P(LoginChecks, GstApplyDateIsReadWhenThere)
{
    auto& core = *db->conn;
    gGSTApplyDate = QDate(2000, 1, 1);
    login::Get_GSTApplyDate(core); // Null: unchanged
    EXPECT_EQ(gGSTApplyDate, QDate(2000, 1, 1));
    core.Execute("UPDATE Sysprm SET GSTApplyDate = ?", {QDateTime(QDate(2017, 7, 1), QTime(0, 0))});
    login::Get_GSTApplyDate(core);
    EXPECT_EQ(gGSTApplyDate, QDate(2017, 7, 1));
}

INSTANTIATE_TEST_SUITE_P(Engines, LoginChecks, AllEngines(), EngineName);

// The remembered login keeps a random token, never the password: the file
// is the user's only, the user's row keeps the token's hash, and unticking,
// a password change or another user's file take it away.
TEST(RememberedLogin, ATokenNotThePasswordAndItCanBeRevoked)
{
    TempHome home;
    auto info = installation::CreateInfoDatabase(home.Path("Di_vode.ziz"));
    auto core = db::Connection::OpenSQLite(home.Path("Ru_VAve.mdb"), true);
    installation::CreateCoreDatabase(*core);
    AddUsersAndCompanies(*core);
    const QString file = login::RememberedLoginFile();

    login::WriteRememberedLogin(*core, info.get(), 2, "Ravi", true);
    login::RememberedLogin r = login::ReadRememberedLogin(info.get());
    EXPECT_TRUE(r.save);
    EXPECT_EQ(r.userName, "Ravi");
    ASSERT_GE(r.token.size(), 32);
    ASSERT_TRUE(QFileInfo::exists(file));
    EXPECT_EQ(QFile::permissions(file) & ~(QFileDevice::ReadUser | QFileDevice::WriteUser),
              QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    EXPECT_TRUE(info->Scalar("SELECT Password FROM Sysprm").isNull());
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_FALSE(f.readAll().contains("Secret"));
    f.close();
    EXPECT_NE(core->Scalar("SELECT login_token FROM [user master] WHERE uid = 2").toString(), r.token); // a hash only

    struct Case { const char* name; QString user; QString token; login::Credential want; };
    const Case cases[] = {
        {"the token", "RAVI", r.token, login::Credential::Verified},
        {"another token", "Ravi", QString(r.token).replace(0, 1, r.token[0] == 'a' ? "b" : "a"), login::Credential::Refused},
        {"another user", "admin", r.token, login::Credential::Refused},
        {"no token", "Ravi", QString(), login::Credential::Refused},
    };
    for (const Case& c : cases)
        EXPECT_EQ(login::CheckToken(*core, c.user, c.token).outcome, c.want) << c.name;

    // A password change revokes it.
    login::ChangePassword(*core, 2, "NewSecret");
    EXPECT_EQ(login::CheckToken(*core, "Ravi", r.token).outcome, login::Credential::Refused);
    EXPECT_EQ(login::CheckCredential(*core, "Ravi", "NewSecret").outcome, login::Credential::Verified);

    // Unticked: the token is revoked, the file goes and the next window starts empty.
    login::WriteRememberedLogin(*core, info.get(), 2, "Ravi", true);
    r = login::ReadRememberedLogin(info.get());
    login::WriteRememberedLogin(*core, info.get(), 2, "Ravi", false);
    EXPECT_FALSE(QFileInfo::exists(file));
    EXPECT_EQ(login::CheckToken(*core, "Ravi", r.token).outcome, login::Credential::Refused);
    r = login::ReadRememberedLogin(info.get());
    EXPECT_FALSE(r.save);
    EXPECT_TRUE(r.userName.isEmpty());
    EXPECT_TRUE(r.token.isEmpty());
    EXPECT_TRUE(info->Scalar("SELECT UserName FROM Sysprm").isNull());

    // A clear password left by an older program is never offered, and dropped.
    info->Execute("UPDATE Sysprm SET UserName = 'Ravi', Password = 'Old', Saveop = -1");
    EXPECT_TRUE(login::ReadRememberedLogin(info.get()).token.isEmpty());
    login::WriteRememberedLogin(*core, info.get(), 2, "Ravi", true);
    EXPECT_TRUE(info->Scalar("SELECT Password FROM Sysprm").isNull());

    // The file speaks only for its own user.
    info->Execute("UPDATE Sysprm SET UserName = 'Mohan'");
    r = login::ReadRememberedLogin(info.get());
    EXPECT_EQ(r.userName, "Mohan");
    EXPECT_TRUE(r.token.isEmpty());
}

// An unknown user name costs as much as a wrong password.
TEST(CredentialCheck, AnUnknownUserTakesAsLongAsAWrongPassword)
{
    TempHome home;
    auto core = db::Connection::OpenSQLite(home.Path("Ru_VAve.mdb"), true);
    installation::CreateCoreDatabase(*core);
    login::CheckCredential(*core, "nobody", "x"); // the first call makes the stand-in hash
    auto timed = [&](const QString& user) {
        QElapsedTimer t;
        t.start();
        EXPECT_EQ(login::CheckCredential(*core, user, "wrong").outcome, login::Credential::Refused);
        return t.nsecsElapsed();
    };
    // The fastest of several alternating tries of each, so that a busy
    // machine does not decide the comparison.
    qint64 wrongPassword = std::numeric_limits<qint64>::max();
    qint64 unknownUser = std::numeric_limits<qint64>::max();
    for (int i = 0; i < 5; ++i) {
        wrongPassword = std::min(wrongPassword, timed("admin"));
        unknownUser = std::min(unknownUser, timed("nobody"));
    }
    EXPECT_GT(unknownUser, wrongPassword / 2);
}
