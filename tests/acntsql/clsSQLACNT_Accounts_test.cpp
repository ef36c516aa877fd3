#include "acntsql/clsSQLACNT.h"
#include "session/schema/Schema.h"
#include "support/TestSupport.h"

using namespace testsupport;

namespace {

class OpeningQueriesTest : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        t = std::make_unique<TestDb>(GetParam());
        for (const char* name : {"daybook", "TCBOOK"})
            schema::EnsureTable(*t->conn, *schema::FindTable(QString::fromLatin1(name), schema::DbKind::Company));
        int sr = 0;
        auto add = [&](const char* book, int acc, double amt, const char* type, const QDate& d, int div, int docId) {
            t->conn->Execute(QStringLiteral("INSERT INTO %1 (Sr_No, TRdate, Act_ID, Amount, Type, Doc_ID, Div_No) "
                                            "VALUES (?, ?, ?, ?, ?, ?, ?)")
                                 .arg(QLatin1String(book)),
                             {++sr, d, acc, amt, QString::fromLatin1(type), docId, div});
        };
        const QDate before(2024, 3, 31), after(2024, 4, 2);
        add("daybook", 20, 1000, "D", before, 1, -1);
        add("daybook", 20, 300, "C", before, 2, -1);
        add("daybook", 21, 50, "P", before, 1, -1);
        add("daybook", 5, 750, "C", before, 1, -1);     // account 5: never in the total
        add("daybook", 20, 99, "D", after, 1, 12);      // a posting of the year
        add("TCBOOK", 30, 70, "D", before, 1, -1);
    }
    void TearDown() override { t.reset(); }
    std::unique_ptr<TestDb> t;
    clsSQLACNT q;
    const QDate fy{2024, 4, 1};
};

TEST_P(OpeningQueriesTest, OpeningRowsOnBothEngines)
{
    db::Connection& c = *t->conn;
    auto scalar = [&](const acntsql::Statement& s) { return c.Scalar(s.text, s.values); };
    EXPECT_EQ(scalar(q.GetACNT009({}, fy)).toDouble(), 750);
    EXPECT_EQ(scalar(q.GetACNT009({QString(), 2}, fy)).toDouble(), -300);
    EXPECT_TRUE(scalar(q.GetACNT009({QString(), 7}, fy)).isNull());

    acntsql::Statement s = q.GetACNT002(20, "Daybook", {}, fy, false);
    EXPECT_EQ(c.OpenRecordset(s.text, s.values).RecordCount(), 2);
    s = q.GetACNT002(20, "daybook", {QString(), 1}, fy, true);
    EXPECT_EQ(c.OpenRecordset(s.text, s.values).RecordCount(), 1);
    EXPECT_TRUE(q.GetACNT002(20, "Accmst", {}, fy, false).IsEmpty());

    s = q.GetACNT012(30, 30, {}, fy);
    db::Recordset rs = c.OpenRecordset(s.text, s.values);
    ASSERT_EQ(rs.RecordCount(), 1);
    EXPECT_EQ(rs.GetDouble("Amount"), 70);

    s = q.GetACNT008(20, "DayBook", {QString(), 2}, fy);
    EXPECT_EQ(c.Execute(s.text, s.values), 1);
    s = q.GetACNT008(20, "DayBook", {}, fy);
    EXPECT_EQ(c.Execute(s.text, s.values), 1); // the year's posting stays
    EXPECT_EQ(c.Scalar("SELECT COUNT(*) FROM daybook WHERE Act_ID = 20").toInt(), 1);
}

INSTANTIATE_TEST_SUITE_P(Engines, OpeningQueriesTest, AllEngines(), EngineName);

} // namespace
