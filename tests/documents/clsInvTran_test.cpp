#include "documents/clsInvTran.h"
#include "session/schema/Schema.h"
#include "support/TestSupport.h"

using namespace testsupport;

namespace {

TEST(Rounded, ByKindAndStep)
{
    struct Case { double total; int kind; double step; double want; };
    const std::vector<Case> cases = {
        // next
        {12.30, 1, 0.5, 12.5}, {12.50, 1, 0.5, 12.5}, {12.00, 1, 0.5, 12}, {12.51, 1, 0.5, 13},
        {12.73, 1, 0.05, 12.75}, {12.70, 1, 0.05, 12.7}, {123.40, 1, 5, 128}, {123.00, 1, 5, 123},
        {1234.43, 1, 1, 1235}, {-12.30, 1, 0.5, -12}, {-12.70, 1, 0.5, -12.5},
        // automatic
        {12.49, 0, 1, 12}, {12.50, 0, 1, 13}, {12.51, 0, 1, 13}, {12.20, 0, 0.5, 12}, {12.25, 0, 0.5, 12.5},
        {12.80, 0, 0.5, 13}, {123.40, 0, 5, 123}, {-12.30, 0, 0.5, -12.5}, {1234.43, 0, 1, 1234},
        // previous
        {12.80, 2, 0.5, 12.5}, {12.50, 2, 0.5, 12.5}, {123.40, 2, 5, 123}, {-12.30, 2, 0.5, -12.5},
        // no step
        {12.34, 0, 0, 12.34},
    };
    for (const Case& k : cases)
        EXPECT_NEAR(clsInvTran::Rounded(k.total, qint16(k.kind), k.step), k.want, 1e-9)
            << k.total << " kind " << k.kind << " step " << k.step;
}

class MissingNumbersTest : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        t = std::make_unique<TestDb>(GetParam());
        for (const char* name : {"TTYPES", "Doc_Header"})
            schema::EnsureTable(*t->conn, *schema::FindTable(QString::fromLatin1(name), schema::DbKind::Company));
        t->conn->Execute("DELETE FROM TTYPES");
        for (auto [id, name] : {std::pair{1, "Sales"}, {2, "Purchase"}, {3, "O'Brien Sales"}})
            t->conn->Execute("INSERT INTO TTYPES (TT_ID, TType, VouchType) VALUES (?, ?, 'Sales')",
                             {id, QString::fromLatin1(name)});
    }
    void Doc(int tt, const QString& series, qint64 no, const QDate& date)
    {
        t->conn->Execute("INSERT INTO Doc_Header (Doc_Id, Tt_Id, TSeries, TNo, Doc_Date) VALUES (?, ?, ?, ?, ?)",
                         {++id, tt, series.isNull() ? db::Null() : QVariant(series), no, date});
    }
    std::unique_ptr<TestDb> t;
    int id = 0;
};

TEST_P(MissingNumbersTest, GapsPerTypeAndSeries)
{
    const QDate d(2024, 5, 10);
    for (int n : {1, 2, 5, 6})
        Doc(1, "A", n, d);
    for (int n : {10, 12})
        Doc(1, "B", n, d);
    Doc(1, QString(), 7, d);
    Doc(1, QString(), 9, d);
    for (int n : {1, 2, 3})
        Doc(2, "A", n, d);
    Doc(3, "Z", 1, d);
    Doc(3, "Z", 3, d);
    const auto rows = clsInvTran::GetMisdocs(*t->conn, QDate(2024, 5, 1), QDate(2024, 5, 31),
                                             {"Sales", "Purchase", "O'Brien Sales"});
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0].ttype, "Sales");
    EXPECT_EQ(rows[0].series, "");
    EXPECT_EQ(rows[0].missing, "8");
    EXPECT_EQ(rows[1].series, "A");
    EXPECT_EQ(rows[1].missing, "3,4");
    EXPECT_EQ(rows[2].missing, "11");
    EXPECT_EQ(rows[3].ttype, "O'Brien Sales");
    EXPECT_EQ(rows[3].missing, "2");
}

TEST_P(MissingNumbersTest, DatesBoundTheSpanNotTheCheck)
{
    // Numbers 1..3 last year and 4, 6 in the range: the series holds as many
    // documents over all dates as its span in the range, and 5 is still found.
    for (int n : {1, 2, 3})
        Doc(1, "A", n, QDate(2023, 1, 1));
    Doc(1, "A", 4, QDate(2024, 5, 2));
    Doc(1, "A", 6, QDate(2024, 5, 3));
    Doc(1, "A", 5, QDate(2025, 1, 1)); // used, on another date: not missing
    Doc(1, "A", 8, QDate(2024, 5, 4));
    const auto rows = clsInvTran::GetMisdocs(*t->conn, QDate(2024, 5, 1), QDate(2024, 5, 31), {"Sales"});
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].missing, "7");
}

TEST_P(MissingNumbersTest, NumbersBeyondSixteenBits)
{
    for (qint64 n : {40000, 40001, 40004})
        Doc(1, "A", n, QDate(2024, 5, 2));
    const auto rows = clsInvTran::GetMisdocs(*t->conn, QDate(2024, 5, 1), QDate(2024, 5, 31), {"Sales"});
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].missing, "40002,40003");
    EXPECT_TRUE(clsInvTran::GetMisdocs(*t->conn, QDate(2024, 5, 1), QDate(2024, 5, 31), {"Purchase"}).empty());
}

INSTANTIATE_TEST_SUITE_P(Engines, MissingNumbersTest, AllEngines(), EngineName);

} // namespace
