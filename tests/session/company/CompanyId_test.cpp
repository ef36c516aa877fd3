#include "session/startup/CompanyId.h"
#include "session/schema/Schema.h"
#include "session/startup/Installation.h"
#include "support/TestSupport.h"

#include <QDir>

using namespace testsupport;

TEST(CompanyId, OnlyLettersAndDigitsWithinTheLength)
{
    struct Case { QString id; bool ok; QString says; };
    const QList<Case> cases = {
        {"001", true, {}},
        {"Abc12", true, {}},
        {QString(company::kCompanyIdMaxLength, 'A'), true, {}},
        {QString(company::kCompanyIdMaxLength + 1, 'A'), false, "too long"},
        {"", false, "enter the company id"},
        {"a b", false, "only letters and digits"},
        {"x'y", false, "only letters and digits"},
        {"../x", false, "only letters and digits"},
        {"a\"b", false, "only letters and digits"},
        {QString::fromUtf8("caf\xc3\xa9"), false, "only letters and digits"},
    };
    for (const Case& c : cases) {
        const QString problem = company::CompanyIdProblem(c.id);
        EXPECT_EQ(problem.isEmpty(), c.ok) << c.id.toStdString();
        EXPECT_TRUE(problem.contains(c.says)) << problem.toStdString();
    }
}

TEST(CompanyId, ABadIdIsRefusedAtCreationAndNothingIsMade)
{
    TestDb core(Engine::SQLite, "core");
    schema::CreateDatabase(*core.conn, schema::DbKind::Core);
    for (const QString& id : {QStringLiteral("a'b"), QStringLiteral("a b"), QStringLiteral("../../x")}) {
        try {
            installation::CreateCompanyYear(*core.conn, id, "Bad", QDate(2024, 4, 1), core.dir.path());
            FAIL() << "accepted " << id.toStdString();
        } catch (const db::DbError& e) {
            EXPECT_TRUE(e.Message().contains("only letters and digits")) << e.Message().toStdString();
        }
    }
    EXPECT_EQ(core.conn->Scalar("SELECT COUNT(*) FROM [company master]").toInt(), 0);
    EXPECT_EQ(core.conn->Scalar("SELECT COUNT(*) FROM fy").toInt(), 0);
    EXPECT_FALSE(QDir(core.dir.filePath("VJ_DB")).exists());
    // A good one is made.
    EXPECT_TRUE(installation::CreateCompanyYear(*core.conn, "A01", "Good", QDate(2024, 4, 1), core.dir.path()));
    EXPECT_TRUE(QFileInfo::exists(core.dir.filePath("VJ_DB/A012024.mdb")));
}
