#include "reports/accounts/Cls_AccReports.h"
#include "platform/msg/MsgBox.h"
#include "ReportFixture.h"
#include "support/AccountsFixture.h"

#include <map>

using namespace accounts;
using testsupport::AccountsCompany;
using testsupport::Engine;
using testsupport::ScriptedMsgBox;

namespace {
QDate D(int y, int m, int d) { return QDate(y, m, d); }

// The written rows of a run, keyed by name (total rows by their own name).
struct Row {
    int id = 0, level = 0, order = 0, totOrder = 0;
    double debit = 0, credit = 0, balance = 0;
    QString sign, cat;
    QVariant flag, tempId;
};
std::map<QString, Row> ReadRun(db::Connection& c, const QString& prefix, int tag)
{
    std::map<QString, Row> out;
    for (db::Recordset rs = c.OpenRecordset(
             QStringLiteral("SELECT * FROM %1BalanceSheet WHERE Tag = ? ORDER BY Rec_Order, Auto_Num").arg(prefix), {tag});
         !rs.Eof(); rs.MoveNext()) {
        Row r;
        r.id = rs.GetInt("Act_ID");
        r.level = rs.GetInt("Rec_Level");
        r.order = rs.GetInt("Rec_Order");
        r.totOrder = rs.GetInt("Tot_Order");
        r.debit = rs.GetDouble("Debit");
        r.credit = rs.GetDouble("Credit");
        r.balance = rs.GetDouble("Balance");
        r.sign = rs.GetString("Bal_Sign");
        r.cat = rs.GetString("Act_Cat");
        r.flag = rs.Field("Flag");
        r.tempId = rs.Field("TempID");
        out[rs.GetString("Act_Name")] = r;
    }
    return out;
}
} // namespace

class FinalAccounts : public reportfixture::ReportTest {
protected:
    void SetUp() override
    {
        ReportTest::SetUp();
        if (IsSkipped())
            return;
        ScriptedMsgBox::Instance().Reset();
    }
    void TearDown() override { ScriptedMsgBox::Instance().VerifyDone(); }

    TrialBalanceOptions Tb(const QDate& from, const QDate& asOn)
    {
        TrialBalanceOptions o;
        o.fromDate = from;
        o.asOn = asOn;
        return o;
    }
};

TEST_P(FinalAccounts, TrialBalanceTitles)
{
    co->SmallCompany();
    struct Case {
        QDate from, asOn;
        int optb;
        const char* title;
    };
    const Case cases[] = {
        {D(2024, 4, 1), D(2025, 3, 31), 0, "Trial Balance As On 31/Mar/2025"},
        {D(2024, 5, 1), D(2025, 3, 31), 0, "Trial Balance from  01/May/2024 to 31/Mar/2025"},
        {D(2024, 5, 1), D(2024, 3, 31), -1, "Opening Trial Balance on 31/Mar/2024"},
    };
    for (const Case& c : cases) {
        TrialBalanceOptions o = Tb(c.from, c.asOn);
        o.optb = c.optb;
        o.withZeroBal = -1;
        const ReportResult r = Cls_AccReports(Ctx(co->Co())).gettb(o);
        EXPECT_EQ(r.result, -1);
        EXPECT_EQ(r.title, QString::fromLatin1(c.title));
        EXPECT_TRUE(r.show);
        EXPECT_EQ(r.viewer.rptType, 1);
    }
}

// The chart's deepest ledgers are at level 3 (cash under Cash-in-Hand under
// Current Assets under Assets; the debtors under Sundry Debtors).
TEST_P(FinalAccounts, TrialBalanceRollsUpAndTotals)
{
    co->SmallCompany();
    const ReportResult r = Cls_AccReports(Ctx(co->Co())).gettb(Tb(D(2024, 4, 1), D(2025, 3, 31)));
    ASSERT_EQ(r.result, -1);
    const auto rows = ReadRun(co->Co(), co->WorkPrefix(), r.run->Number());
    // Level 3 ledgers into level 2 groups...
    EXPECT_DOUBLE_EQ(rows.at("Cash").debit, 1000 + 15000 + 700);
    EXPECT_DOUBLE_EQ(rows.at("Cash").credit, 8000 + 500.5);
    EXPECT_DOUBLE_EQ(rows.at("Sundry Debtors").debit, 25000 + 4200);
    EXPECT_DOUBLE_EQ(rows.at("Sundry Debtors").credit, 15000);
    EXPECT_DOUBLE_EQ(rows.at("Cash-in-Hand").debit, 16700);
    // ...level 2 into level 1, level 1 into the top groups.
    EXPECT_DOUBLE_EQ(rows.at("Current Assets").debit, 16700 + 25000 + 29200);
    EXPECT_DOUBLE_EQ(rows.at("Assets").debit, 16700 + 25000 + 29200);
    EXPECT_DOUBLE_EQ(rows.at("Assets").credit, 8500.5 + 15000);
    EXPECT_DOUBLE_EQ(rows.at("Liabilities").credit, 30000 + 12000.25);
    EXPECT_DOUBLE_EQ(rows.at("Liabilities").debit, 8000);
    // Total rows for groups at levels 2, 1 and 0, but none for groups 1 and 2.
    for (const char* g : {"Cash-in-Hand", "Sundry Debtors", "Current Assets", "Capital Account", "Incomes", "Expenses"}) {
        const auto t = rows.find(QStringLiteral("Total Of ") + QLatin1String(g));
        ASSERT_NE(t, rows.end()) << g;
        EXPECT_DOUBLE_EQ(t->second.debit, rows.at(g).debit) << g;
        EXPECT_GE(t->second.totOrder, 2);
        EXPECT_EQ(t->second.cat, QStringLiteral("G"));
    }
    EXPECT_EQ(rows.count("Total Of Assets"), 0u);
    EXPECT_EQ(rows.count("Total Of Liabilities"), 0u);
    // A total row follows its group's last child; an empty group's stands at its own place.
    EXPECT_EQ(rows.at("Total Of Sundry Debtors").order, rows.at("Bala Stores").order);
    EXPECT_EQ(rows.at("Total Of Investments").order, rows.at("Investments").order);
    // Leaf groups are flagged; a group with sub-groups is not.
    EXPECT_EQ(rows.at("Sundry Debtors").flag.toInt(), 1);
    EXPECT_TRUE(rows.at("Current Assets").flag.isNull());
    // Sides: a zero ledger of sign type 0 is "Dr"; balances are absolute.
    EXPECT_EQ(rows.at("Closing Stock").sign, QStringLiteral("Dr"));
    EXPECT_EQ(rows.at("Chetan Mills").sign, QStringLiteral("Cr"));
    EXPECT_DOUBLE_EQ(rows.at("Chetan Mills").balance, 4000.25);
    EXPECT_EQ(rows.at("Arun Traders").sign, QStringLiteral("Dr"));
}

TEST_P(FinalAccounts, ProfitAndLossPostsTheNetProfit)
{
    co->AddAccount(10004, "Sales Local", "A", 23, 13);
    co->AddAccount(10006, "Office Expenses", "A", 28, 101);
    co->Renumber();
    co->Post(D(2024, 6, 1), 6, 100000, "D", 1);
    co->Post(D(2024, 6, 1), 10004, 100000, "C", 1);
    co->Post(D(2024, 7, 1), 10006, 80000, "P", 2);
    ProfitAndLossOptions o;
    o.fromDate = AccountsCompany::FyStart();
    o.toDate = AccountsCompany::FyEnd();
    o.openBalAlso = -1;
    const ReportResult r = Cls_AccReports(Ctx(co->Co())).FillProfitandLossReport(o);
    ASSERT_EQ(r.result, -1);
    EXPECT_EQ(r.title, QStringLiteral("Profit and Loss A/c from 01/Apr/2024 to 31/Mar/2025"));
    const auto rows = ReadRun(co->Co(), co->WorkPrefix(), r.run->Number());
    const Row& net = rows.at("Net Profit");
    EXPECT_EQ(net.id, 999999);
    EXPECT_DOUBLE_EQ(net.debit, 20000);
    EXPECT_DOUBLE_EQ(net.credit, 0);
    EXPECT_DOUBLE_EQ(net.balance, 20000);
    EXPECT_EQ(net.sign, QStringLiteral("Dr"));
    EXPECT_DOUBLE_EQ(rows.at("Profit & Loss A/c").credit, 20000);
    EXPECT_EQ(rows.count("Net Loss"), 0u);
}

// Opt_Fld13 on: the stand-in inventory's values go to the stock accounts.
TEST_P(FinalAccounts, TradingAccountTakesStockValues)
{
    co->SmallCompany();
    co->Co().Execute("UPDATE Sysprm SET opt_fld13 = 1");
    ReportContext ctx = Ctx(co->Co());
    ctx.closingStock = [](const QDate& d, int, const QString&) { return d == D(2025, 3, 31) ? -500.0 : 2000.0; };
    ProfitAndLossOptions o;
    o.fromDate = AccountsCompany::FyStart();
    o.toDate = AccountsCompany::FyEnd();
    o.plrep = 0;
    const ReportResult r = Cls_AccReports(ctx).FillProfitandLossReport(o);
    ASSERT_EQ(r.result, -1);
    EXPECT_EQ(r.title, QStringLiteral("Trading A/c from 01/Apr/2024 to 31/Mar/2025"));
    const auto rows = ReadRun(co->Co(), co->WorkPrefix(), r.run->Number());
    EXPECT_DOUBLE_EQ(rows.at("Closing Stock (Trading)").debit, 500);
    EXPECT_DOUBLE_EQ(rows.at("Closing Stock").credit, 500);
    EXPECT_DOUBLE_EQ(rows.at("Opening Stock").debit, 2000);
    EXPECT_DOUBLE_EQ(rows.at("Difference in Opening Balances").credit, 30000 + 2000);
    // Incomes (sales and purchases here): 12000.25 + 2000 + 500 - 25900.
    const Row& gross = rows.at("Gross Profit");
    EXPECT_DOUBLE_EQ(gross.debit, 25900 - 12000.25 - 2000 - 500);
    // Without the inventory the user is told, and the stock counts 0.
    ctx.closingStock = {};
    ScriptedMsgBox::Instance().Expect("Stock values are not available");
    const ReportResult bare = Cls_AccReports(ctx).FillProfitandLossReport(o);
    ASSERT_EQ(bare.result, -1);
    EXPECT_DOUBLE_EQ(ReadRun(co->Co(), co->WorkPrefix(), bare.run->Number()).at("Gross Profit").debit, 25900 - 12000.25);
}

TEST_P(FinalAccounts, EmptyCompany)
{
    BalanceSheetOptions b;
    b.fromDate = AccountsCompany::FyStart();
    b.asOn = AccountsCompany::FyEnd();
    ScriptedMsgBox::Instance().Expect("There is no data for Current Selection");
    const ReportResult none = Cls_AccReports(Ctx(co->Co())).GetBalanceSheet(b);
    EXPECT_EQ(none.result, 0);
    EXPECT_FALSE(none.run);
    // The trial balance with zero balances still shows.
    TrialBalanceOptions t = Tb(AccountsCompany::FyStart(), AccountsCompany::FyEnd());
    t.withZeroBal = -1;
    const ReportResult tb = Cls_AccReports(Ctx(co->Co())).gettb(t);
    EXPECT_EQ(tb.result, -1);
    EXPECT_TRUE(tb.show);
}

// Two desktops: each run reads back only its own rows, and its rows go with it.
TEST_P(FinalAccounts, TwoRunsAtOnce)
{
    co->SmallCompany();
    db::ConnectionPtr other = co->OpenAnother();
    ReportResult a = Cls_AccReports(Ctx(co->Co())).gettb(Tb(D(2024, 4, 1), D(2024, 6, 30)));
    ReportResult b = Cls_AccReports(Ctx(*other)).gettb(Tb(D(2024, 4, 1), D(2025, 3, 31)));
    ASSERT_EQ(a.result, -1);
    ASSERT_EQ(b.result, -1);
    ASSERT_NE(a.run->Number(), b.run->Number());
    EXPECT_DOUBLE_EQ(ReadRun(co->Co(), co->WorkPrefix(), a.run->Number()).at("Cash").debit, 16000);
    EXPECT_DOUBLE_EQ(ReadRun(*other, co->WorkPrefix(), b.run->Number()).at("Cash").debit, 16700);
    const int bNo = b.run->Number();
    EXPECT_TRUE(ReportRun::IsAlive(co->Co(), co->WorkPrefix(), bNo));
    b.run.reset();
    EXPECT_FALSE(ReportRun::IsAlive(co->Co(), co->WorkPrefix(), bNo));
    EXPECT_TRUE(ReadRun(co->Co(), co->WorkPrefix(), bNo).empty());
    EXPECT_FALSE(ReadRun(co->Co(), co->WorkPrefix(), a.run->Number()).empty());
}

// A fill that fails part-way (the work database refuses a row near the end)
// reports the error, returns 0 and leaves no row.
TEST_P(FinalAccounts, FailedFillLeavesNoRow)
{
    co->SmallCompany();
    if (GetParam() == Engine::SQLite) {
        co->Work().Execute("CREATE TRIGGER refuse BEFORE INSERT ON BalanceSheet WHEN NEW.Act_Name = 'Total Of Incomes' "
                           "BEGIN SELECT RAISE(ABORT, 'work database full'); END");
    } else {
        co->Work().Execute("CREATE FUNCTION refuse() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN "
                           "IF NEW.act_name = 'Total Of Incomes' THEN RAISE EXCEPTION 'work database full'; END IF; "
                           "RETURN NEW; END $$");
        co->Work().Execute("CREATE TRIGGER refuse BEFORE INSERT ON BalanceSheet FOR EACH ROW EXECUTE FUNCTION refuse()");
    }
    ScriptedMsgBox::Instance().Expect("work database full");
    const ReportResult r = Cls_AccReports(Ctx(co->Co())).gettb(Tb(D(2024, 4, 1), D(2025, 3, 31)));
    EXPECT_EQ(r.result, 0);
    EXPECT_FALSE(r.run);
    EXPECT_EQ(co->Co().Scalar(QStringLiteral("SELECT COUNT(*) FROM %1BalanceSheet").arg(co->WorkPrefix())).toInt(), 0);
}

// Names go into the work table as they stand, whatever characters they hold.
TEST_P(FinalAccounts, NamesAreWrittenAsTheyStand)
{
    const QString name = QStringLiteral("Mehta \"Bros\" \\ {A,B} NULL 'x'");
    co->AddAccount(10010, name, "A", 14, 0, QStringLiteral("Pune"));
    co->Renumber();
    co->Post(D(2024, 6, 1), 10010, 10.05, "D", 1);
    TrialBalanceOptions o = Tb(D(2024, 4, 1), D(2025, 3, 31));
    o.withTown = -1;
    const ReportResult r = Cls_AccReports(Ctx(co->Co())).gettb(o);
    ASSERT_EQ(r.result, -1);
    const auto rows = ReadRun(co->Co(), co->WorkPrefix(), r.run->Number());
    ASSERT_EQ(rows.count(name + QStringLiteral(",Pune")), 1u);
    EXPECT_DOUBLE_EQ(rows.at(name + QStringLiteral(",Pune")).debit, 10.05);
}

// The sundry debtors' sub-tree is marked hidden when asked.
TEST_P(FinalAccounts, HidesTheSundryDebtors)
{
    co->SmallCompany();
    ReportContext ctx = Ctx(co->Co());
    ctx.sundryDebtorsGroup = 14;
    TrialBalanceOptions o = Tb(D(2024, 4, 1), D(2025, 3, 31));
    o.showSundryDtrGroup = 0;
    const ReportResult r = Cls_AccReports(ctx).gettb(o);
    const auto rows = ReadRun(co->Co(), co->WorkPrefix(), r.run->Number());
    EXPECT_EQ(rows.at("Arun Traders").tempId.toInt(), 1);
    EXPECT_TRUE(rows.at("Sundry Debtors").tempId.isNull());
    EXPECT_TRUE(rows.at("Chetan Mills").tempId.isNull());
}

// The fill's rows are the same on both engines.
TEST(FinalAccountsCrossEngine, SameRowsOnBothEngines)
{
    VJ_REQUIRE_ENGINE(Engine::PostgreSQL);
    AccountsCompany lite(Engine::SQLite), pg(Engine::PostgreSQL);
    for (AccountsCompany* c : {&lite, &pg}) {
        c->SmallCompany();
        c->Co().Execute("UPDATE Sysprm SET opt_fld13 = 1");
    }
    const auto run = [](AccountsCompany& c, int kind) {
        ReportContext x;
        x.conn = &c.Co();
        x.workPrefix = c.WorkPrefix();
        x.dbType = c.Co().IsPostgres() ? 1 : 0;
        x.fyStart = AccountsCompany::FyStart();
        x.viewModesOn = true;
        x.closingStock = [](const QDate&, int, const QString&) { return 1234.5; };
        Cls_AccReports rep(x);
        if (kind == 0) {
            TrialBalanceOptions o;
            o.fromDate = D(2024, 5, 1);
            o.asOn = D(2025, 3, 31);
            o.withOpbal = 0;
            o.withTown = -1;
            o.sMode = "1,2,3";
            return rep.gettb(o);
        }
        if (kind == 1) {
            BalanceSheetOptions o;
            o.fromDate = AccountsCompany::FyStart();
            o.asOn = D(2025, 3, 31);
            return rep.GetBalanceSheet(o);
        }
        ProfitAndLossOptions o;
        o.fromDate = AccountsCompany::FyStart();
        o.toDate = D(2025, 3, 31);
        o.showGp = -1;
        o.branchId = 1;
        return rep.FillProfitandLossReport(o);
    };
    const QString read = QStringLiteral("SELECT Act_ID, Act_Name, Act_MG, Act_Cat, Rec_Higher, Rec_Level, Rec_Index, "
                                        "Rec_Order, Credit, Debit, Signtype, Balance, Bal_Sign, Tot_Order, Flag, TempID "
                                        "FROM %1BalanceSheet WHERE Tag = ?");
    for (int kind : {0, 1, 2}) {
        const ReportResult a = run(lite, kind), b = run(pg, kind);
        ASSERT_EQ(a.result, -1);
        ASSERT_EQ(b.result, -1);
        EXPECT_TRUE(testsupport::SameRows(lite.Co().OpenRecordset(read.arg(lite.WorkPrefix()), {a.run->Number()}),
                                          pg.Co().OpenRecordset(read.arg(pg.WorkPrefix()), {b.run->Number()})))
            << "report " << kind;
    }
}

INSTANTIATE_TEST_SUITE_P(Engines, FinalAccounts, testsupport::AllEngines(), testsupport::EngineName);
