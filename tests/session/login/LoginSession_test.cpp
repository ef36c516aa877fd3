#include "LoginFixture.h"
#include "session/login/LoginChecks.h"

using namespace testsupport;
using namespace logintest;

namespace {
// An installation with Alpha Traders (cid 101) for 2017 and for the year
// of today, users admin (uid 1) and Ravi (uid 2, "Secret").
class SessionStart : public ::testing::Test {
protected:
    void SetUp() override
    {
        data = home.Path("data");
        QDir().mkpath(data);
        gCoreConn = db::Connection::OpenSQLite(QDir(data).filePath("Ru_VAve.mdb"), true);
        installation::CreateCoreDatabase(*gCoreConn);
        AddUsersAndCompanies(*gCoreConn);
        y2017 = installation::CreateCompanyYear(*gCoreConn, "101", "Alpha Traders", QDate(2017, 4, 1), data);
        current = installation::CreateCompanyYear(*gCoreConn, "101", "Alpha Traders",
                                                  installation::FinancialYearStart(QDate::currentDate()), data);
        const QDate prev = installation::FinancialYearStart(QDate::currentDate().addDays(-1));
        if (prev.year() != 2017)
            installation::CreateCompanyYear(*gCoreConn, "101", "Alpha Traders", prev, data);
        gCoreConn->Execute("UPDATE fy SET Data_Location = ?", {data});
        gLoginUi.setUserPanel = [this](const QString& t) { calls << "panel2:" + t; };
        gLoginUi.showLoggedInMenus = [this] { calls << "logged-in menus"; };
        gLoginUi.showAdminMenus = [this] { calls << "admin menus"; };
        gLoginUi.setTransportBillMenu = [this](bool v) { calls << QStringLiteral("transport bill:%1").arg(v); };
        gLoginUi.showVehicleReminders = [this] { calls << "vehicle reminders"; };
        gLoginUi.showChequeReminders = [this] { calls << "cheque reminders"; };
        gLoginUi.setVatRateChangeMenu = [this](bool v) { calls << QStringLiteral("vat menu:%1").arg(v); };
        gAfterLoginHook = [this] { calls << "gst seeding"; };
    }
    void TearDown() override { ResetLoginState(); }

    bool Login(const QString& user, const QString& password, const QDate& date, const QString& company = "Alpha Traders")
    {
        if (login::ConfirmCredentials({user, password, company, date, false}) != login::LoginStop::None)
            return false;
        return login::StartSession(company);
    }
    void SetOption(db::Connection& c, const QString& assignments) { c.Execute("UPDATE Sysprm SET " + assignments); }

    TempHome home;
    QString data;
    db::ConnectionPtr y2017, current;
    QStringList calls;
};
} // namespace

TEST_F(SessionStart, OpensTheCompanyAndSetsTheUser)
{
    ASSERT_TRUE(Login("RaVi", "Secret", QDate::currentDate()));
    EXPECT_EQ(gUserId, 2);
    EXPECT_EQ(gUserType, "");
    EXPECT_EQ(gUserName, "ravi");
    EXPECT_EQ(gCompanyId, "101");
    EXPECT_EQ(gCompanyState, "Andhra Pradesh");
    EXPECT_EQ(gCompanyGSTIN, "37AAAAA0000A1Z5");
    ASSERT_TRUE(gCompanyConn);
    EXPECT_TRUE(calls.contains("panel2:RaVi"));
    EXPECT_TRUE(calls.contains("logged-in menus"));
    EXPECT_FALSE(calls.contains("admin menus"));
    EXPECT_TRUE(calls.contains("transport bill:0"));
    EXPECT_FALSE(calls.contains("gst seeding"));

    // A user named admin, in any case, gets the administrator's menus.
    calls.clear();
    ASSERT_TRUE(Login("ADMIN", "admin", QDate::currentDate()));
    EXPECT_EQ(gUserType, "ADMIN");
    EXPECT_TRUE(calls.contains("admin menus"));
}

TEST_F(SessionStart, WithoutACompanyTheUserIsLoggedInAndNothingOpens)
{
    EXPECT_FALSE(Login("ravi", "Secret", QDate::currentDate(), QString()));
    EXPECT_EQ(gUserId, 2);
    EXPECT_FALSE(gCompanyConn);
    EXPECT_FALSE(calls.contains("gst seeding"));
    EXPECT_FALSE(calls.contains("vehicle reminders"));
}

// Users other than user 1 work with today's date under the back-date lock.
TEST_F(SessionStart, BackDateLockGivesOtherUsersToday)
{
    const QDate yesterday = QDate::currentDate().addDays(-1);
    SetOption(*current, "Lock_User_BackDate = 1");
    auto prev = db::Connection::OpenSQLite(
        QDir(data).filePath(QStringLiteral("VJ_DB/101%1.mdb").arg(installation::FinancialYearStart(yesterday).year())));
    SetOption(*prev, "Lock_User_BackDate = 1");

    ASSERT_TRUE(Login("ravi", "Secret", yesterday));
    EXPECT_EQ(gLoginDate, QDate::currentDate());
    ASSERT_TRUE(Login("admin", "admin", yesterday));
    EXPECT_EQ(gLoginDate, yesterday);
}

// GST applies from the installation's apply date on; the seeding hook runs
// only then, after the options are loaded.
TEST_F(SessionStart, GstSeedingRunsWhenGstAppliesToTheLoginDate)
{
    gCoreConn->Execute("UPDATE Sysprm SET GSTApplyDate = ?", {QDateTime(QDate(2017, 7, 1), QTime(0, 0))});
    login::Get_GSTApplyDate(*gCoreConn);
    SetOption(*y2017, "GST = 2, Veh_Transport = 1, ShowVatRateChangeMenu = 0");

    ASSERT_TRUE(Login("admin", "admin", QDate(2017, 6, 30)));
    EXPECT_EQ(gGSTOn, 0);
    EXPECT_FALSE(calls.contains("gst seeding"));
    EXPECT_TRUE(calls.contains("vehicle reminders"));
    EXPECT_TRUE(calls.contains("vat menu:0"));
    EXPECT_TRUE(calls.contains("transport bill:1"));

    calls.clear();
    ASSERT_TRUE(Login("admin", "admin", QDate(2017, 7, 1)));
    EXPECT_EQ(gGSTOn, 1);
    EXPECT_EQ(gGSTFlag, 2);
    EXPECT_EQ(calls.filter("gst seeding").size(), 1);
    // The seeding follows the vehicle reminders of the same load.
    EXPECT_LT(calls.indexOf("vehicle reminders"), calls.indexOf("gst seeding"));
}

TEST(GstDecision, ByFlagApplyDateAndLoginDate)
{
    const QDate july(2017, 7, 1);
    struct Case { int flag; QDate apply; QDate login; bool on; };
    for (const Case& c : {Case{2, july, QDate(2017, 7, 1), true}, Case{2, july, QDate(2017, 6, 30), false},
                          Case{1, july, QDate(2019, 1, 1), true}, Case{0, july, QDate(2019, 1, 1), false},
                          Case{1, QDate(), QDate(2019, 1, 1), false},
                          Case{1, QDate(2016, 7, 1), QDate(2019, 1, 1), false}})
        EXPECT_EQ(login::GstApplies(c.flag, c.apply, c.login), c.on)
            << c.flag << " " << c.apply.toString(Qt::ISODate).toStdString() << " " << c.login.toString(Qt::ISODate).toStdString();
}

// The options of the login load with the company's, each from its own
// column; a company without a column gives that option its default, never
// the value of the company opened before.
TEST_F(SessionStart, OptionsOfTheLogin)
{
    gCompanyConn = y2017;
    struct Case { int rate; int want; const char* format; };
    for (const Case& c : {Case{0, 2, "00"}, Case{1, 1, "00"}, Case{5, 5, "00000"}, Case{8, 8, "00"}}) {
        SetOption(*y2017, QStringLiteral("RateDecimals = %1").arg(c.rate));
        company::GetOptions();
        EXPECT_EQ(gRateDecimals, c.want) << c.rate;
        EXPECT_EQ(gRateFormat, c.format) << c.rate;
    }
    SetOption(*y2017, "PCSDecimals = 4, EmailPwd = 'mail-secret', SMS_Password = 'sms-secret', ShowChqAMT = 1, "
                      "VEH_FC_RemindDays = 15, Def_SunDtrAct_ID = 70000, PrintCOPY_CAP2_VORU = 'Duplicate'");
    company::GetOptions();
    EXPECT_EQ(gPcsFormat, "0000");
    EXPECT_EQ(gEmailPassword, "mail-secret");
    EXPECT_EQ(gSmsPassword, "sms-secret");
    EXPECT_EQ(gChequeAmountOn, 1);
    EXPECT_EQ(gVehRemindDays[1], 15);
    EXPECT_EQ(gDefaultDebtorsActId, 70000);
    EXPECT_EQ(gCopyCaption2, "Duplicate");

    // Another company whose database lacks some columns.
    for (const char* col : {"EmailPwd", "SMS_Password", "ShowChqAMT", "RateDecimals"})
        current->Execute(QStringLiteral("ALTER TABLE Sysprm DROP COLUMN %1").arg(QLatin1String(col)));
    gCompanyConn = current;
    company::GetOptions();
    EXPECT_EQ(gEmailPassword, "");
    EXPECT_EQ(gSmsPassword, "");
    EXPECT_EQ(gChequeAmountOn, 0);
    EXPECT_EQ(gRateDecimals, 2);
    EXPECT_EQ(gVehRemindDays[1], 0);
    EXPECT_EQ(gCopyCaption2, "");
}
