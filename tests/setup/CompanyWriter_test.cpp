#include "setup/company/CompanyWriter.h"
#include "setup/company/SchemaCopy.h"
#include "SetupFixture.h"

#include <QFileInfo>
#include <unistd.h>

using namespace setup;
using testsupport::Engine;

namespace {

class CompanyWriterTest : public setupfixture::CoreTest {
protected:
    void SetUp() override
    {
        CoreTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // Short names unique to this run, so that year schemas on the shared
        // server do not meet those of another run.
        if (Server())
            for (const QString& s : {QStringLiteral("jqab2024"), QStringLiteral("jqxy2024")})
                DropPgSchema(*Admin(), s);
    }
    void TearDown() override
    {
        if (!IsSkipped() && Server())
            for (const QString& s : {QStringLiteral("jqab2024"), QStringLiteral("jqxy2024")})
                DropPgSchema(*Admin(), s);
        CoreTest::TearDown();
    }
    CompanyDetails Details(const QString& cid, const QString& name)
    {
        CompanyDetails d;
        d.cid = cid;
        d.name = name;
        d.add1 = "12 Main Rd";
        d.town = "Ramapur";
        d.state = "37-Andhra Pradesh";
        d.gstType = 1;
        return d;
    }
    NewCompanyYear Year(const QDate& start = QDate(2024, 4, 1))
    {
        NewCompanyYear y;
        y.start = start;
        y.end = YearEndFor(start);
        y.dataLocation = data + "/L";
        y.dbType = DbType();
        return y;
    }
    bool DatabaseExists(const QString& name)
    {
        return Server() ? PgSchemaExists(*Admin(), name) : QFileInfo::exists(name);
    }
    int Rows(const QString& sql, const QVariantList& p = {}) { return c().Scalar(Sql(sql), p).toInt(); }
};

TEST_P(CompanyWriterTest, NewCompanyMakesItsDatabaseAndCoreRows)
{
    const CompanyResult r = CreateNewCompany(c(), Details("ab", "Alpha Bros"), Year());
    ASSERT_TRUE(r.ok) << r.message.toStdString();
    if (Server())
        EXPECT_EQ(r.database, "jqab2024");
    else
        EXPECT_EQ(r.database, data + "/L/VJ_DB/AB2024.mdb");
    EXPECT_TRUE(DatabaseExists(r.database));
    db::Recordset fy = c().OpenRecordset("SELECT fy, startdt, enddt, Data_Location, yindex FROM fy WHERE cid = 'AB'");
    ASSERT_FALSE(fy.Eof());
    EXPECT_EQ(fy.Field(0).toInt(), 2024);
    EXPECT_EQ(fy.Field(1).toDate(), QDate(2024, 4, 1));
    EXPECT_EQ(fy.Field(2).toDate(), QDate(2025, 3, 31));
    EXPECT_EQ(fy.Field(3).toString(), data + "/L");
    EXPECT_EQ(fy.Field(4).toString(), "A");
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM [company users] WHERE cid = 'AB' AND uid = 1"), 1);
    db::Recordset cm = c().OpenRecordset(Sql("SELECT CompanyName, Add1, town, State, GSTTaxType, Deactive FROM [company master] "
                                         "WHERE cid = 'AB'"));
    ASSERT_FALSE(cm.Eof());
    EXPECT_EQ(cm.Field(0).toString(), "Alpha Bros");
    EXPECT_EQ(cm.Field(1).toString(), "12 Main Rd");
    EXPECT_EQ(cm.Field(3).toString(), "37-Andhra Pradesh");
    EXPECT_EQ(cm.Field(4).toInt(), 1);
    EXPECT_EQ(cm.Field(5).toInt(), 0);
}

TEST_P(CompanyWriterTest, RefusalsChangeNothing)
{
    ASSERT_TRUE(CreateNewCompany(c(), Details("AB", "Demo Traders"), Year()).ok);
    struct Case { QString cid, name, email, message; };
    const std::vector<Case> cases = {
        {"XY", "demo traders", "", "Company already exists with this Name "},
        {"ab", "Other Name", "", "Short Name already Exists"},
        {"A/", "Slash Co", "", "The Short Name should be 1 to 3 letters or digits"},
        {"ABCD", "Long Co", "", "The Short Name should be 1 to 3 letters or digits"},
        {"XY", "Mail Co", "a@b@c", "Check Your Email "},
        {"XY", "   ", "", "Company Name should not be Empty"},
    };
    for (const Case& k : cases) {
        CompanyDetails d = Details(k.cid, k.name);
        d.email = k.email;
        const CompanyResult r = CreateNewCompany(c(), d, Year());
        EXPECT_FALSE(r.ok) << k.cid.toStdString();
        EXPECT_EQ(r.message, k.message);
    }
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM [company master]"), 1);
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM fy"), 1);
    EXPECT_FALSE(DatabaseExists(CompanyDatabaseName("XY", QDate(2024, 4, 1), data + "/L", DbType())));
}

TEST_P(CompanyWriterTest, FailureAfterTheDatabaseIsMadeLeavesNothing)
{
    bool madeIt = false;
    const CompanyResult r = CreateNewCompany(c(), Details("XY", "Broken Co"), Year(), [&] {
        madeIt = DatabaseExists(CompanyDatabaseName("XY", QDate(2024, 4, 1), data + "/L", DbType()));
        throw db::DbError("injected");
    });
    EXPECT_TRUE(madeIt);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.message, "injected");
    EXPECT_FALSE(DatabaseExists(r.database));
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM [company master]"), 0);
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM [company users]"), 0);
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM fy"), 0);
    // and the same company can then be made
    EXPECT_TRUE(CreateNewCompany(c(), Details("XY", "Broken Co"), Year()).ok);
}

TEST_P(CompanyWriterTest, ModifyRewritesDetailsButNotTheKeys)
{
    ASSERT_TRUE(CreateNewCompany(c(), Details("AB", "Alpha Bros"), Year()).ok);
    ASSERT_TRUE(CreateNewCompany(c(), Details("XY", "Xylo Co"), Year()).ok);
    CompanyDetails d = Details("ZZ", "Alpha Brothers");
    d.town = "Guntur";
    const CompanyResult r = ModifyCompany(c(), "AB", 2024, d);
    ASSERT_TRUE(r.ok) << r.message.toStdString();
    EXPECT_EQ(c().Scalar(Sql("SELECT town FROM [company master] WHERE cid = 'AB'")).toString(), "Guntur");
    EXPECT_EQ(c().Scalar(Sql("SELECT CompanyName FROM [company master] WHERE cid = 'AB'")).toString(), "Alpha Brothers");
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM [company master] WHERE cid = 'ZZ'"), 0);
    EXPECT_EQ(ModifyCompany(c(), "AB", 2024, Details("AB", "XYLO CO")).message, "Company already exists with this Name ");
    EXPECT_FALSE(ModifyCompany(c(), "AB", 2019, d).ok);
}

INSTANTIATE_TEST_SUITE_P(Engines, CompanyWriterTest, testsupport::AllEngines(), testsupport::EngineName);

TEST(CompanyYears, DefaultYearAroundTheLoginDate)
{
    struct Case { QDate login, start, end; };
    for (const Case& k : std::vector<Case>{{QDate(2025, 3, 15), QDate(2024, 4, 1), QDate(2025, 3, 31)},
                                           {QDate(2025, 4, 1), QDate(2025, 4, 1), QDate(2026, 3, 31)}}) {
        const auto [s, e] = DefaultFinancialYear(k.login);
        EXPECT_EQ(s, k.start);
        EXPECT_EQ(e, k.end);
    }
    EXPECT_EQ(YearEndFor(QDate(2025, 1, 1)), QDate(2025, 12, 31));
}

TEST(CompanyYears, NamesAndChecks)
{
    EXPECT_EQ(CompanyDatabaseName("AB", QDate(2024, 4, 1), "/d/L/", 0), "/d/L/VJ_DB/AB2024.mdb");
    EXPECT_EQ(CompanyDatabaseName("AB", QDate(2025, 1, 1), "/d/L", 1), "jqab2025");
    EXPECT_EQ(StoredDataLocation("/d/L/"), "/d/L");
    EXPECT_EQ(StoredDataLocation("/"), "/");
    EXPECT_TRUE(checkEmail("a@b.in"));
    EXPECT_FALSE(checkEmail("a@b@c"));
    EXPECT_FALSE(checkEmail("ab.in"));
    EXPECT_TRUE(ShortNameProblem("A1").isEmpty());
    EXPECT_FALSE(ShortNameProblem("A/").isEmpty());
    EXPECT_FALSE(ShortNameProblem("").isEmpty());
}

} // namespace
