#include "platform/files/Settings.h"
#include "platform/msg/MsgBox.h"
#include "session/company/CompanyOptions.h"
#include "session/company/clsCompany.h"
#include "session/login/LoginSession.h"
#include "session/gst/GstSeeding.h"
#include "session/login/LoginOptions.h"
#include "session/startup/Installation.h"
#include "session/startup/SQLServer.h"
#include "shared/general/SessionState.h"
#include "shared/general/mdlGeneral.h"
#include <unistd.h>
#include "support/TestSupport.h"
#include "support/TemplateDb.h"

#include <QDir>

using namespace testsupport;

namespace {
// An installation with the company "Demo Traders" for the year from 1/Apr/2018.
class CompanyOpenTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        data = home.filePath("data");
        QDir().mkpath(data);
        gCoreConn = db::Connection::OpenSQLite(QDir(data).filePath("Ru_VAve.mdb"), true);
        installation::CreateCoreDatabase(*gCoreConn);
        installation::CreateCompanyYear(*gCoreConn, "001", "Demo Traders", QDate(2018, 4, 1), data);
        gUserId = 1;
        gUserType = "ADMIN";
        gCompanyOpenUi.setCaption = [this](const QString& c) { caption = c; };
    }
    void TearDown() override { gCompanyOpenUi = {}; }
    QTemporaryDir home;
    QString data;
    QString caption;
};
} // namespace

TEST_F(CompanyOpenTest, OpensTheYearOfTheLoginDate)
{
    gLoginDate = QDate(2018, 8, 15);
    ASSERT_TRUE(company::Usecomp("Demo Traders"));
    EXPECT_EQ(caption, "VJ Vendora+ - Demo Traders [2018-2019] ");
    EXPECT_EQ(gCompanyId, "001");
    EXPECT_EQ(gFinYear, "2018");
    EXPECT_EQ(gFyStart, QDate(2018, 4, 1));
    EXPECT_EQ(gFyEnd, QDate(2019, 3, 31));
    ASSERT_TRUE(gCompanyConn);
    EXPECT_EQ(gCompanyConn->FilePath(), QDir(data).filePath("VJ_DB/0012018.mdb"));
}

TEST_F(CompanyOpenTest, AnOlderDatabaseGetsTheCoveringDayBookIndexAtOpen)
{
    const QString file = QDir(data).filePath("VJ_DB/0012018.mdb");
    db::Connection::OpenSQLite(file)->Execute("DROP INDEX ix_daybook_act_id_type_trdate_amount");
    gLoginDate = QDate(2018, 8, 15);
    ASSERT_TRUE(company::Usecomp("Demo Traders"));
    EXPECT_FALSE(gCompanyConn->Scalar("SELECT name FROM sqlite_master WHERE type = 'index' AND "
                                      "name = 'ix_daybook_act_id_type_trdate_amount'").isNull());
}

TEST_F(CompanyOpenTest, ALoginDateBeforeTheFirstYearChangesNothing)
{
    gLoginDate = QDate(2018, 3, 31);
    ScriptedMsgBox::Instance().Expect("Log Date does'nt fall in the financial year");
    EXPECT_FALSE(company::Usecomp("Demo Traders"));
    EXPECT_TRUE(gCompanyId.isEmpty());
    EXPECT_FALSE(gCompanyConn);
    EXPECT_TRUE(caption.isEmpty());
}

TEST_F(CompanyOpenTest, NoYearForTheLoginDateLeavesTheLoginOpen)
{
    gLoginDate = QDate(2019, 4, 1);
    ScriptedMsgBox::Instance().Expect("Login Date is not in the Current Financial Year", vbNo);
    EXPECT_FALSE(company::Usecomp("Demo Traders"));
    EXPECT_FALSE(gCompanyConn);
}

TEST_F(CompanyOpenTest, ANameWithAQuoteIsFound)
{
    installation::CreateCompanyYear(*gCoreConn, "002", "O'Brien Stores", QDate(2018, 4, 1), data);
    gLoginDate = QDate(2018, 8, 15);
    ASSERT_TRUE(company::Usecomp("O'Brien Stores"));
    EXPECT_EQ(gCompanyId, "002");
}

namespace {
QVariant Value(const db::ConnectionPtr& c) { return bool(c); }
template <class T>
QVariant Value(const T& v) { return QVariant::fromValue(v); }

// Every company value of the session, by name, from the lists that declare
// them: what a test compares before and after.
QVariantMap CompanyValues()
{
    QVariantMap m;
#define VJ_TAKE_SCOPED(type, name, init, scope) \
    if (#scope[0] == 'C')                       \
        m.insert(#name, Value(name));
    VJ_SHARED_SESSION_GLOBALS(VJ_TAKE_SCOPED)
#undef VJ_TAKE_SCOPED
#define VJ_TAKE(type, name, ...) m.insert(#name, Value(name));
    VJ_COMPANY_GLOBALS(VJ_TAKE)
    VJ_COMPANY_GLOBALS_ELSEWHERE(VJ_TAKE)
    VJ_COMPANY_OPTIONS(VJ_TAKE)
    VJ_COMPANY_OPTION_VALUES(VJ_TAKE)
#undef VJ_TAKE
    m.insert("gGSTOn", gGSTOn);
    m.insert("gGSTApplyDate", gGSTApplyDate);
    return m;
}

class CompanyContextTest : public CompanyOpenTest {
protected:
    void SetUp() override
    {
        CompanyOpenTest::SetUp();
        installation::CreateCompanyYear(*gCoreConn, "002", "Beta Stores", QDate(2018, 4, 1), data);
        gCoreConn->Execute("UPDATE [company master] SET GSTIN = '33AAAAA0000A1Z5', State = 'Tamil Nadu', "
                           "Add1 = '12 Main Rd', Town = 'Madurai', phno1 = '4521', dl20b = 'DL-1' WHERE cid = '001'");
        db::Connection::OpenSQLite(QDir(data).filePath("VJ_DB/0012018.mdb"))
            ->Execute("UPDATE Sysprm SET PrnCols = 132, opt_fld4 = 'Mine', CurrencyFormat = 0, opt_fld12 = 3, OPT_FLD27 = 1");
        gLoginDate = QDate(2018, 8, 15);
    }
    void TearDown() override
    {
        company::CloseCompanyConnections();
        CompanyOpenTest::TearDown();
    }
};
} // namespace

TEST_F(CompanyContextTest, NothingOfTheCompanyBeforeIsLeft)
{
    company::CloseCompanyConnections();
    const QVariantMap none = CompanyValues();

    ASSERT_TRUE(login::StartSession("Demo Traders"));
    EXPECT_EQ(gCompanyGSTIN, "33AAAAA0000A1Z5");
    EXPECT_EQ(gPrintColumns, 132);
    EXPECT_EQ(gQtyDecimals, 3);
    const QVariantMap alpha = CompanyValues();

    company::CloseCompanyConnections();
    EXPECT_EQ(CompanyValues(), none);

    ASSERT_TRUE(login::StartSession("Beta Stores"));
    const QVariantMap beta = CompanyValues();
    EXPECT_EQ(gCompanyId, "002");
    EXPECT_TRUE(gCompanyGSTIN.isEmpty());
    EXPECT_TRUE(gCompanyAddress.isEmpty() || !gCompanyAddress.contains("Main Rd"));
    EXPECT_EQ(gPrintColumns, 80);
    EXPECT_EQ(gAnalysisCaption, "Analysis Parameters ");
    // No value of Alpha's that Beta does not have itself.
    for (auto it = alpha.begin(); it != alpha.end(); ++it)
        if (it.value() != none.value(it.key()) && it.value() == beta.value(it.key()))
            EXPECT_TRUE(QStringList({"gCompanyConn", "gFinYear", "gFyStart", "gFyEnd", "gFyDataLocation", "gFinYearNo",
                                     "gEntryDateFrom", "gEntryDateTo", "gDateDelim"})
                            .contains(it.key())) << it.key().toStdString(); // alike in both companies

    company::CloseCompanyConnections();
    const QVariantMap after = CompanyValues();
    for (auto it = none.begin(); it != none.end(); ++it)
        EXPECT_EQ(after.value(it.key()), it.value()) << it.key().toStdString();
}

TEST_F(CompanyContextTest, AFailedOpenLeavesNoCompany)
{
    ASSERT_TRUE(login::StartSession("Demo Traders"));
    company::CloseCompanyConnections();
    const QVariantMap none = CompanyValues();
    QFile::remove(QDir(data).filePath("VJ_DB/0022018.mdb"));
    ScriptedMsgBox::Instance().Expect("Database Path Not Found");
    EXPECT_FALSE(login::StartSession("Beta Stores"));
    EXPECT_EQ(CompanyValues(), none);
}

TEST(CompanyAddress, Joins)
{
    struct R { const char *a1, *a2, *town, *pin, *want; };
    for (const R& r : {R{"12 Main Rd", "", "Ramapur", "522001", "12 Main Rd,Ramapur - 522001"},
                       R{"12 Main Rd", "", "Ramapur", "", "12 Main Rd,Ramapur"},
                       R{"12 Main Rd,", "", "Ramapur", "522001", "12 Main Rd,Ramapur - 522001"},
                       R{"", "", "", "", ""}})
        EXPECT_EQ(company::CompanyAddress(r.a1, r.a2, r.town, r.pin), r.want);
}

class OptionsTest : public EngineTest {};

TEST_P(OptionsTest, EachOptionFallsBackToItsOwnDefault)
{
    TestDb t(GetParam());
    testsupport::CreateFromTemplate(t, schema::DbKind::Company);
    auto& c = *t.conn;
    c.Execute("UPDATE Sysprm SET opt_fld12 = 3, PrnCols = NULL, opt_fld4 = '', Opt_fld21 = 'Colour', Show_Items = 0.5, "
              "OPT_FLD27 = 300, CurrencyFormat = NULL");
    gCurrencyFormat = false;
    gBranchesOn = 1;
    ASSERT_TRUE(options::LoadAll(c));
    EXPECT_EQ(gQtyDecimals, 3);
    EXPECT_EQ(gQtyFormat, "#####0.000");
    EXPECT_EQ(gPrintColumns, 80);
    EXPECT_EQ(gAnalysisCaption, "Analysis Parameters ");
    EXPECT_EQ(gSizeCaption, "Colour");
    EXPECT_EQ(gItemStatFilter, 255);
    EXPECT_EQ(gBranchesOn, 0);          // 300 is no byte: the default, nothing else touched
    EXPECT_TRUE(gCurrencyFormat);       // Null: the default (Indian grouping)

    // A row of Nulls gives every option its default.
    QStringList sets;
    for (const QString& col : c.Columns("Sysprm"))
        sets << col + " = NULL";
    c.Execute("UPDATE Sysprm SET " + sets.join(", "));
    gQtyFormat = "junk";
    ASSERT_TRUE(options::LoadAll(c));
    EXPECT_EQ(gQtyFormat, "#####0");
    EXPECT_EQ(gPrintColumns, 80);
    EXPECT_EQ(gSizeCaption, "Size");
}

TEST_P(OptionsTest, NothingOfThePreviousCompanySurvives)
{
    TestDb withSms(GetParam(), "withsms");
    TestDb without(GetParam(), "without");
    testsupport::CreateFromTemplate(withSms, schema::DbKind::Company);
    testsupport::CreateFromTemplate(without, schema::DbKind::Company);
    withSms.conn->Execute("UPDATE Sysprm SET SMS_DomianName = 'https://sms.example/send?u=@user', EmailAddr = 'a@b.in'");
    without.conn->Execute("UPDATE Sysprm SET SMS_DomianName = NULL, EmailAddr = NULL");
    ASSERT_TRUE(options::LoadAll(*withSms.conn));
    EXPECT_EQ(gSmsDomain, "https://sms.example/send?u=@user");
    ASSERT_TRUE(options::LoadAll(*without.conn));
    EXPECT_EQ(gSmsDomain, "");
    EXPECT_EQ(gEmailAddr, "");
}

INSTANTIATE_TEST_SUITE_P(Engines, OptionsTest, AllEngines(), EngineName);

TEST(Installation, DemoInstallationOpens)
{
    QTemporaryDir home;
    ASSERT_TRUE(installation::MakeDemoInstallation(home.path()));
    EXPECT_FALSE(installation::MakeDemoInstallation(home.path()));
    auto info = db::Connection::OpenSQLite(home.filePath("Di_vode.ziz"));
    EXPECT_EQ(info->Scalar("SELECT Data_Location FROM ServerLocation").toString(), "data"); // kept relative to the installation
    gCoreConn = db::Connection::OpenSQLite(home.filePath("data/Ru_VAve.mdb"));
    gLoginDate = QDate::currentDate();
    gUserType = "ADMIN";
    EXPECT_TRUE(company::Usecomp("Demo Traders"));
}

// A company whose years live on the database server: the core database stays
// in the data folder, the year is a schema of the installation's database.
TEST(CompanyOpenOnServer, OpensTheYearSchemaAndHandsOutIds)
{
    VJ_REQUIRE_ENGINE(Engine::PostgreSQL);
    QTemporaryDir home;
    const QString data = home.filePath("data");
    QDir().mkpath(data);
    gAppFolder = home.path() + "/";
    const db::PgParams server = testsupport::PgParams({});
    gSqlServerName = server.host;
    gSqlServerPort = server.port;
    gSqlServerDb = server.dbname;
    gDbUser = server.user;
    gCoreConn = db::Connection::OpenSQLite(QDir(data).filePath("Ru_VAve.mdb"), true);
    installation::CreateCoreDatabase(*gCoreConn);
    gCoreConn->Execute("INSERT INTO sqlopt (srvr_name, srvr_User, srvr_port, srvr_db) VALUES (?, ?, ?, ?)",
                       {server.host, server.user, server.port, server.dbname});
    const QString cid = QString("s%1").arg(::getpid());
    installation::CreateCompanyYear(*gCoreConn, cid, "Server Traders", QDate(2018, 4, 1), data, 1);
    gLoginDate = QDate(2018, 8, 15);
    gUserId = 1;
    gUserType = "ADMIN";

    const bool opened = company::Usecomp("Server Traders");
    EXPECT_TRUE(opened);
    if (opened) {
        ASSERT_TRUE(gCompanyConn->IsPostgres());
        EXPECT_EQ(gCompanyConn->Schema(), QString("jq%1").arg(cid) + "2018");
        EXPECT_EQ(gDbType, 1);
        EXPECT_EQ(mdlGeneral::NextDocMaxIds("DOC_HEADER", "1"), "1");
        EXPECT_EQ(mdlGeneral::NextDocMaxIds("DOC_HEADER", "1"), "2");
    }
    company::CloseCompanyConnections();
    auto admin = db::Connection::OpenPostgres(server);
    admin->Execute(QString("DROP SCHEMA IF EXISTS jq%12018 CASCADE").arg(cid));
}
