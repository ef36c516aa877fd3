#include "setup/company/CompanyWriter.h"
#include "setup/company/SchemaCopy.h"
#include "setup/company/Templates.h"
#include "SetupFixture.h"

#include <QFileInfo>

using namespace setup;

namespace {

class TemplatesTest : public setupfixture::CoreTest {
protected:
    void SetUp() override
    {
        CoreTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        company = std::make_unique<testsupport::TestDb>(GetParam(), QStringLiteral("company"));
        installation::CreateCompanyDatabase(*company->conn);
        Drop();
    }
    void TearDown() override
    {
        if (!IsSkipped())
            Drop();
        company.reset();
        CoreTest::TearDown();
    }
    void Drop()
    {
        if (Server())
            for (const char* s : {"tmpl1", "tmpl2", "jqtp2024"})
                DropPgSchema(*Admin(), QLatin1String(s));
    }
    db::Connection& co() { return *company->conn; }
    db::ConnectionPtr OpenTemplate(const SetupResult& r)
    {
        if (!Server())
            return db::Connection::OpenSQLite(r.target);
        db::PgParams p = co().Params();
        p.searchPath = {r.target};
        return db::Connection::OpenPostgres(p);
    }
    std::unique_ptr<testsupport::TestDb> company;
};

TEST_P(TemplatesTest, FirstTemplateIsEmptiedCopy)
{
    co().Execute("INSERT INTO Accmst (Act_Id, Act_Name, Act_Code, Act_Cat, Act_MG, Act_Opbal, Act_OpSign) "
                 "VALUES (9001, 'Ravi Stores', 'RS', 'L', 'L', 5000, 'D')");
    co().Execute("INSERT INTO daybook (Sr_No, TRdate, Act_ID, Amount, Type, Doc_ID, Doc_Type) "
                 "VALUES (1, '2024-05-01', 9001, 5000, 'D', 7, 1)");
    co().Execute("INSERT INTO Doc_Header (Doc_ID) VALUES (7)");

    const SetupResult r = SaveCompanyAsTemplate(c(), co(), "  Retail  ", data);
    ASSERT_TRUE(r.ok) << r.message.toStdString();
    EXPECT_EQ(r.id, 1);
    EXPECT_EQ(r.target, Server() ? QString("tmpl1") : data + "/Templates/tmpl1.mdb");
    EXPECT_EQ(c().Scalar("SELECT tmpname FROM Templates WHERE TmpId = 1").toString(), "Retail");
    {
        auto t = OpenTemplate(r);
        EXPECT_EQ(t->Scalar("SELECT Act_Opbal FROM Accmst WHERE Act_Id = 9001").toDouble(), 0.0);
        EXPECT_EQ(t->Scalar("SELECT COUNT(*) FROM daybook").toInt(), 0);
        EXPECT_EQ(t->Scalar("SELECT COUNT(*) FROM Doc_Header").toInt(), 0);
    }
    // the source is untouched and still open
    EXPECT_EQ(co().Scalar("SELECT COUNT(*) FROM Doc_Header").toInt(), 1);
    EXPECT_EQ(co().Scalar("SELECT Act_Opbal FROM Accmst WHERE Act_Id = 9001").toDouble(), 5000.0);

    EXPECT_EQ(SaveCompanyAsTemplate(c(), co(), "retail", data).message,
              "Template Name already exists. Give another Name.");
    EXPECT_EQ(SaveCompanyAsTemplate(c(), co(), "   ", data).message, "Template Name must be entered");
    const std::vector<TemplateRow> offered = ListTemplates(c(), data, DbType());
    ASSERT_EQ(offered.size(), 1u);
    EXPECT_EQ(offered[0].name, "Retail");

    // a new company starts from it
    CompanyDetails d;
    d.cid = "TP";
    d.name = "Template Child";
    d.tempName = "Retail";
    NewCompanyYear y;
    y.start = QDate(2024, 4, 1);
    y.end = YearEndFor(y.start);
    y.dataLocation = data;
    y.dbType = DbType();
    (Server() ? y.templateSchema : y.templateFile) = r.target;
    const CompanyResult made = CreateNewCompany(c(), d, y);
    ASSERT_TRUE(made.ok) << made.message.toStdString();
    db::ConnectionPtr child;
    if (Server()) {
        db::PgParams p = co().Params();
        p.searchPath = {made.database};
        child = db::Connection::OpenPostgres(p);
    } else {
        child = db::Connection::OpenSQLite(made.database);
    }
    EXPECT_EQ(child->Scalar("SELECT Act_Name FROM Accmst WHERE Act_Id = 9001").toString(), "Ravi Stores");
}

TEST_P(TemplatesTest, FailedCopyLeavesNoRow)
{
    if (Server())
        CopyPgSchema(*Admin(), co().Schema(), "tmpl1"); // the schema is taken already
    else {
        QDir().mkpath(data + "/Templates/tmpl1.mdb"); // a folder where the file would go
    }
    const SetupResult r = SaveCompanyAsTemplate(c(), co(), "Retail", data);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(c().Scalar("SELECT COUNT(*) FROM Templates").toInt(), 0);
    if (!Server())
        QDir(data + "/Templates/tmpl1.mdb").removeRecursively();
    if (Server())
        EXPECT_TRUE(PgSchemaExists(*Admin(), "tmpl1")); // not ours: left alone
}

TEST_P(TemplatesTest, YearsDeleteAndDayBookClosing)
{
    for (int y : {2017, 2018, 2019})
        c().Execute("INSERT INTO fy (cid, fy, yindex, startdt, enddt, Data_Location) VALUES ('AB', ?, 'A', ?, ?, ?)",
                    {y, QDate(y, 4, 1), QDate(y + 1, 3, 31), data});
    c().Execute("INSERT INTO fy (cid, fy, yindex, startdt, enddt, Data_Location) VALUES ('ONE', 2018, 'A', ?, ?, ?)",
                {QDate(2018, 4, 1), QDate(2019, 3, 31), data});

    EXPECT_EQ(DeleteFinancialYear(c(), "ONE", false, "AB", 2018).message,
              " Selected company has only one financial year. You can't delete it");
    // the open year stays
    EXPECT_FALSE(DeleteFinancialYear(c(), "AB", false, "AB", 2019).ok);
    const SetupResult oldest = DeleteFinancialYear(c(), "AB", true, "AB", 2019);
    ASSERT_TRUE(oldest.ok) << oldest.message.toStdString();
    EXPECT_EQ(oldest.id, 2017);
    EXPECT_TRUE(DeleteFinancialYear(c(), "AB", false, "ONE", 2018).ok);
    const std::vector<YearRow> left = ListYears(c(), "AB");
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0].fy, 2018);

    ASSERT_TRUE(CloseDayBook(c(), "AB", 2018, QDate(2018, 3, 31)).ok);
    EXPECT_EQ(c().Scalar("SELECT closingdate FROM fy WHERE cid = 'AB'").toDate(), QDate(2018, 4, 1));
    EXPECT_FALSE(CloseDayBook(c(), "AB", 2030, QDate(2018, 3, 31)).ok);
}

INSTANTIATE_TEST_SUITE_P(Engines, TemplatesTest, testsupport::AllEngines(), testsupport::EngineName);

} // namespace
