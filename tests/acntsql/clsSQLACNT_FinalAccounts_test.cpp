#include "AcntSqlFixture.h"

using namespace acntsqlfixture;

namespace {

QVariant ScalarOf(db::Connection& c, const acntsql::Statement& s) { return c.Scalar(s.text, s.values); }
} // namespace

class FinalAccountsQueries : public testsupport::AccountsTest {
protected:
    void SetUp() override
    {
        AccountsTest::SetUp();
        if (IsSkipped())
            return;
        co->SmallCompany();
    }
};

// Cash in hand: the opening cash stops before ToDate; a period counts both ends.
TEST_P(FinalAccountsQueries, CashInHandByDates)
{
    struct Case {
        const char* what;
        QDate from, to;
        int withOpbal;
        Filter f;
        QVariant expected; // Null: no cash rows
    };
    const Case cases[] = {
        {"opening at 1 April leaves out 1 April", D(2024, 4, 1), D(2024, 4, 1), -1, {}, db::Null()},
        {"opening at 2 April", D(2024, 4, 1), D(2024, 4, 2), -1, {}, 1000.0},
        {"the year counts both end dates", D(2024, 4, 1), D(2025, 3, 31), 0, {}, 8199.5},
        {"inside the year", D(2024, 4, 2), D(2025, 3, 30), 0, {}, 6499.5},
        {"branch 1", D(2024, 4, 1), D(2025, 3, 31), 0, {QString(), 1}, 8199.5},
        {"branch 2 has no cash rows", D(2024, 4, 1), D(2025, 3, 31), 0, {QString(), 2}, 0.0},
        {"series 0 has no cash rows", D(2024, 4, 1), D(2025, 3, 31), 0, {QStringLiteral("0"), 0}, 0.0},
        {"an unknown mode text matches nothing", D(2024, 4, 1), D(2025, 3, 31), 0,
         {QStringLiteral("1) OR (1=1"), 0}, db::Null()},
    };
    clsSQLACNT b = Builder(co->Co());
    for (const Case& c : cases) {
        const QVariant got = ScalarOf(co->Co(), b.GetTB001(c.from, c.to, c.withOpbal, c.f));
        if (c.expected.isNull())
            EXPECT_TRUE(got.isNull()) << c.what << ": " << got.toString().toStdString();
        else
            EXPECT_DOUBLE_EQ(got.toDouble(), c.expected.toDouble()) << c.what;
    }
    // The two halves before a date give the same cash.
    const double rec = ScalarOf(co->Co(), b.GetCashRec001(D(2025, 4, 1), {})).toDouble();
    const double pay = ScalarOf(co->Co(), b.GetCashPay001(D(2025, 4, 1), {})).toDouble();
    EXPECT_DOUBLE_EQ(rec - pay, 8199.5);
}

TEST_P(FinalAccountsQueries, AccountBalancesAndProfit)
{
    clsSQLACNT b = Builder(co->Co());
    // Arun Traders: opening 5000 + 20000 sale - 15000 received.
    EXPECT_DOUBLE_EQ(ScalarOf(co->Co(), b.GetBAL003(10001, D(2025, 4, 1), acntsql::Book::DayBook, {})).toDouble(), 10000);
    EXPECT_DOUBLE_EQ(ScalarOf(co->Co(), b.GetBAL003(10001, D(2024, 4, 1), acntsql::Book::DayBook, {})).toDouble(), 0);
    EXPECT_DOUBLE_EQ(
        ScalarOf(co->Co(), b.GetBAL001(10004, D(2024, 4, 1), D(2025, 3, 31), acntsql::Book::DayBook, {})).toDouble(),
        25900);
    // Incomes (main group I holds sales and purchases here) and expenses.
    EXPECT_DOUBLE_EQ(ScalarOf(co->Co(), b.GetProfit004(D(2024, 4, 1), D(2025, 3, 31), {}, {"E"})).toDouble(), 500.5);
    EXPECT_DOUBLE_EQ(ScalarOf(co->Co(), b.GetProfit004(D(2024, 4, 1), D(2025, 3, 31), {}, {"I", "E"})).toDouble(),
                     12000.25 + 500.5 - 25900);
    EXPECT_TRUE(ScalarOf(co->Co(), b.GetProfit005(D(2024, 4, 1), D(2025, 3, 31), {})).isNull());
    // The children of Sundry Debtors.
    const acntsql::Statement g = b.getGroupBalance001(14, D(2024, 4, 1), D(2025, 3, 31), {}, -1, 0);
    db::Recordset rs = co->Co().OpenRecordset(g.text, g.values);
    ASSERT_EQ(rs.RecordCount(), 2);
    const acntsql::Statement none = b.getGroupBalance001(11, D(2024, 4, 1), D(2025, 3, 31), {}, -1, 0);
    EXPECT_EQ(co->Co().OpenRecordset(none.text, none.values).RecordCount(), 0);
}

// GetBS001 writes every group and accounts 1 to 8 even without postings;
// the town follows the name only where it is set.
TEST_P(FinalAccountsQueries, BalanceSheetInsert)
{
    clsSQLACNT b = Builder(co->Co());
    const QString table = co->WorkPrefix() + QStringLiteral("BalanceSheet");
    const auto fill = [&](int withZero, int tag) {
        const acntsql::Statement s = b.GetBS001(-1, D(2024, 4, 1), -1, table, {}, D(2024, 4, 1), withZero, tag);
        return co->Co().Execute(s.text, s.values);
    };
    const int all = co->Co().Scalar(QStringLiteral("SELECT COUNT(*) FROM Accmst")).toInt();
    EXPECT_EQ(fill(-1, 1), all);
    const int groups = co->Co().Scalar(QStringLiteral("SELECT COUNT(*) FROM Accmst WHERE Act_Cat = 'G'")).toInt();
    // 1 April: openings of 10001, 10007, 5; the cash sale (6, 10004).
    EXPECT_EQ(fill(0, 2), groups + 4 + 3); // 5..8, and 10001, 10007, 10004
    const auto name = [&](int id) {
        return co->Co().Scalar(QStringLiteral("SELECT Act_Name FROM %1 WHERE Tag = 1 AND Act_ID = ?").arg(table), {id})
            .toString();
    };
    EXPECT_EQ(name(10001), QStringLiteral("Arun Traders,Pune"));
    EXPECT_EQ(name(10002), QStringLiteral("Bala Stores"));
    EXPECT_DOUBLE_EQ(
        co->Co().Scalar(QStringLiteral("SELECT Debit FROM %1 WHERE Tag = 1 AND Act_ID = 10007").arg(table)).toDouble(),
        25000);
}

TEST(FinalAccountsQueriesFrame, UnknownDialectGivesEmptyStatements)
{
    clsSQLACNT b;
    b.DbtypeName = 2;
    const QDate d(2024, 4, 1);
    for (const acntsql::Statement& s :
         {b.GetTB001(d, d, 0, {}), b.GetCashRec001(d, {}), b.GetCashPay001(d, {}),
          b.GetBS001(-1, d, 0, "BalanceSheet", {}, d, 0, 1), b.GetBAL001(6, d, d, acntsql::Book::DayBook, {}),
          b.GetBAL003(6, d, acntsql::Book::TcBook, {}), b.GetProfit001(d, d, 1, {}, 0, 0),
          b.GetProfit002(d, d, 1, {}, 0), b.GetProfit004(d, d, {}, {"I"}), b.GetProfit005(d, d, {}),
          b.getGroupBalance001(1, d, d, {}, 0, 0), b.GetFinalSums(d, d, 0, {})})
        EXPECT_TRUE(s.IsEmpty());
    b.DbtypeName = 0;
    EXPECT_TRUE(b.GetBS001(-1, d, 0, "BalanceSheet; DROP TABLE Accmst", {}, d, 0, 1).IsEmpty());
}

// Every member over the small company gives the same rows on both engines.
TEST(FinalAccountsQueriesCrossEngine, SameRowsOnBothEngines)
{
    VJ_REQUIRE_ENGINE(Engine::PostgreSQL);
    AccountsCompany lite(Engine::SQLite), pg(Engine::PostgreSQL);
    lite.SmallCompany();
    pg.SmallCompany();
    const QDate from(2024, 4, 1), to(2025, 3, 31), mid(2024, 8, 1);
    const Filter modes{QStringLiteral("1,2,3"), 0}, branch{QString(), 2};
    const std::vector<std::pair<const char*, std::function<acntsql::Statement(const clsSQLACNT&)>>> members = {
        {"GetTB001", [&](const clsSQLACNT& b) { return b.GetTB001(from, to, 0, modes); }},
        {"GetTB001 opening", [&](const clsSQLACNT& b) { return b.GetTB001(from, mid, -1, {}); }},
        {"GetCashRec001", [&](const clsSQLACNT& b) { return b.GetCashRec001(mid, {}); }},
        {"GetCashPay001", [&](const clsSQLACNT& b) { return b.GetCashPay001(to, modes); }},
        {"GetBAL001", [&](const clsSQLACNT& b) { return b.GetBAL001(10004, from, to, acntsql::Book::DayBook, modes); }},
        {"GetBAL003", [&](const clsSQLACNT& b) { return b.GetBAL003(10001, mid, acntsql::Book::DayBook, branch); }},
        {"GetProfit001", [&](const clsSQLACNT& b) { return b.GetProfit001(mid, to, 1, {}, 0, -1); }},
        {"GetProfit001 zeroes", [&](const clsSQLACNT& b) { return b.GetProfit001(from, to, 0, modes, -1, 0); }},
        {"GetProfit002", [&](const clsSQLACNT& b) { return b.GetProfit002(from, to, 1, {}, 0); }},
        {"GetProfit002 type 1", [&](const clsSQLACNT& b) { return b.GetProfit002(from, to, 1, {}, 1); }},
        {"GetProfit004", [&](const clsSQLACNT& b) { return b.GetProfit004(from, to, branch, {"I", "E"}); }},
        {"GetProfit005", [&](const clsSQLACNT& b) { return b.GetProfit005(from, to, {}); }},
        {"getGroupBalance001", [&](const clsSQLACNT& b) { return b.getGroupBalance001(14, mid, to, {}, 0, -1); }},
        {"getGroupBalance001 opening", [&](const clsSQLACNT& b) { return b.getGroupBalance001(10, from, to, modes, -1, 0); }},
        {"GetFinalSums", [&](const clsSQLACNT& b) { return b.GetFinalSums(mid, to, 0, modes); }},
    };
    clsSQLACNT bl = Builder(lite.Co()), bp = Builder(pg.Co());
    for (const auto& [name, make] : members) {
        const acntsql::Statement a = make(bl), b = make(bp);
        EXPECT_TRUE(testsupport::SameRows(lite.Co().OpenRecordset(a.text, a.values), pg.Co().OpenRecordset(b.text, b.values)))
            << name;
    }
    // The insert of GetBS001, read back.
    for (int withZero : {0, -1}) {
        for (AccountsCompany* c : {&lite, &pg}) {
            const clsSQLACNT b = Builder(c->Co());
            const acntsql::Statement s =
                b.GetBS001(0, to, -1, c->WorkPrefix() + "BalanceSheet", modes, mid, withZero, 5 + withZero);
            c->Co().Execute(s.text, s.values);
        }
        const QString read = QStringLiteral("SELECT Act_ID, Act_Name, Act_MG, Act_Cat, Rec_Higher, Rec_Level, Rec_Index, "
                                            "Rec_Order, Credit, Debit, Signtype FROM %1BalanceSheet WHERE Tag = ?");
        EXPECT_TRUE(testsupport::SameRows(lite.Co().OpenRecordset(read.arg(lite.WorkPrefix()), {5 + withZero}),
                                          pg.Co().OpenRecordset(read.arg(pg.WorkPrefix()), {5 + withZero})))
            << "GetBS001 " << withZero;
    }
}

INSTANTIATE_TEST_SUITE_P(Engines, FinalAccountsQueries, testsupport::AllEngines(), testsupport::EngineName);
