// Monthly balances and the journal book over the small company, on both
// engines.
#include "reportengine/ClsLedger.h"
#include "reportengine/mdlOnscreen.h"
#include "reports/accounts/Cls_AccReports.h"
#include "shared/general/WindowRegistry.h"
#include "session/schema/Schema.h"
#include "ReportFixture.h"
#include "support/AccountsFixture.h"
#include "support/TemplateDb.h"

using namespace accounts;
using testsupport::AccountsCompany;
using testsupport::ScriptedMsgBox;

namespace {
QDate D(int y, int m, int d) { return QDate(y, m, d); }

QVariant Cell(const HandOverRun& r, int row, const char* col)
{
    const reports::DataSet& s = *r.data->RstData;
    return s.rows[size_t(row)][s.Column(QLatin1String(col))];
}
} // namespace

class PeriodStatements : public reportfixture::ReportTest {
protected:
    void SetUp() override
    {
        ReportTest::SetUp();
        if (IsSkipped())
            return;
        co->SmallCompany();
        ScriptedMsgBox::Instance().Reset();
    }
    void TearDown() override { ScriptedMsgBox::Instance().VerifyDone(); }
};

// March of two years are two rows; the opening takes the rows before the
// from-date only, the closing every row up to the to-date.
TEST_P(PeriodStatements, MonthlyBalances)
{
    co->Post(D(2024, 2, 20), 10006, 100, "P", 60);
    co->Post(D(2024, 3, 1), 10006, 40, "P", 61);
    co->Post(D(2025, 3, 15), 10006, 25, "C", 62);
    MonthlyBalanceOptions o;
    o.accnos = {10006, 10004};
    o.fromDate = D(2024, 3, 1);
    o.toDate = D(2025, 3, 31);
    const HandOverRun r = Cls_AccReports(Ctx()).Getmtlybal(o);
    ASSERT_TRUE(r.result);
    QStringList labels;
    for (int i = 0; i < r.rowCount; ++i)
        if (Cell(r, i, "Hid").toInt() == 10006)
            labels << Cell(r, i, "132699").toString().trimmed() + "=" + QString::number(Cell(r, i, "1905").toDouble()) +
                          Cell(r, i, "132714").toString();
    EXPECT_EQ(labels, (QStringList{"Opening Balance=100Dr", "March,2024=40Dr", "August,2024=500.5Dr", "March,2025=25Cr",
                                   "Closing Balance=615.5Dr"}));
    // Sales: every posting after the from-date, so its opening is 0 Dr.
    int i = 0;
    while (Cell(r, i, "Hid").toInt() != 10004)
        ++i;
    EXPECT_EQ(Cell(r, i, "132699").toString(), "Opening Balance");
    EXPECT_EQ(Cell(r, i, "1905").toDouble(), 0);
    EXPECT_EQ(Cell(r, i, "132714").toString(), "Dr");
    EXPECT_EQ(r.data->RptCaption, "Monthly Account Balances From 01/Mar/2024 TO 31/Mar/2025");

    o.accnos = {28};
    o.grpAcc = 1;
    const HandOverRun g = Cls_AccReports(Ctx()).Getmtlybal(o);
    ASSERT_TRUE(g.result);
    EXPECT_EQ(Cell(g, g.rowCount - 1, "1905").toDouble(), 615.5);
}

// The journal book lists the day book's D and C rows when no type is
// chosen, whatever the book; R and P rows never.
TEST_P(PeriodStatements, JournalBook)
{
    JournalBookOptions o;
    o.fromDate = AccountsCompany::FyStart();
    o.toDate = AccountsCompany::FyEnd();
    o.mode = 1;
    const HandOverRun r = Cls_AccReports(Ctx()).GetJournalBook(o);
    ASSERT_TRUE(r.result);
    const int dc = co->Co()
                       .Scalar("SELECT COUNT(*) FROM daybook WHERE Type IN ('D','C') AND TRdate >= ? AND TRdate <= ?",
                               {o.fromDate, o.toDate})
                       .toInt();
    EXPECT_EQ(r.rowCount, dc);
    EXPECT_EQ(r.params->Rptid, 13207);
    EXPECT_EQ(JournalOptionsFrom(*r.params).mode, 1);
    // Refresh runs the book again from the window's record.
    std::vector<mdlOnscreen::LedgerWindowArgs> windows;
    mdlOnscreen::RegisterViewers(nullptr, [&](const mdlOnscreen::LedgerWindowArgs& a) { windows.push_back(a); });
    testsupport::TestDb core(GetParam());
    testsupport::CreateFromTemplate(core, schema::DbKind::Core);
    RegisterPeriodStatementRoutines([&] {
        ReportContext x = Ctx();
        x.layouts = core.conn;
        return x;
    });
    EXPECT_TRUE(registry::RunReport(13207, {{"Objparams", QVariant::fromValue(r.params)}, {"optscreen", 0}}));
    mdlOnscreen::RegisterViewers(nullptr, nullptr);
    for (int id : {13207, 13213, 13221})
        registry::UnregisterReport(id);
    ASSERT_EQ(windows.size(), 1u);
    EXPECT_EQ(windows[0].ledger->RstData.RowCount(), dc);
    o.ttIds = {999};
    const HandOverRun none = Cls_AccReports(Ctx()).GetJournalBook(o);
    EXPECT_FALSE(none.result);
    ScriptedMsgBox::Instance().Expect("There is no data for Current Selection");
    EXPECT_FALSE(ShowHandOver(none, 0));
}

// The account summary: its rows under its own run (another desktop's run
// keeps its rows), a zero opening of a liability reads Cr, of an asset Dr,
// and the group form sums only the accounts directly under a group.
TEST_P(PeriodStatements, AccountSummary)
{
    AccountSummaryOptions o;
    o.actIds = {10001, 10003};
    o.fromDate = D(2024, 4, 1);
    o.toDate = D(2025, 3, 31);
    Cls_AccReports rep(Ctx());
    HandOverRun other = rep.GetAccountSummary(o);
    o.actIds = {10003, 10007};
    o.fromDate = D(2024, 4, 2);
    const HandOverRun r = rep.GetAccountSummary(o);
    ASSERT_TRUE(r.result);
    QStringList lines;
    for (int i = 0; i < r.rowCount; ++i)
        lines << Cell(r, i, "1401").toString() + "/" + Cell(r, i, "1402").toString() + "/" + Cell(r, i, "1405").toString();
    EXPECT_EQ(lines, (QStringList{"City Bank/25000.00 Dr/25000.00 Dr", "Chetan Mills - Mumbai/0.00 Cr/4000.25 Cr"}));
    EXPECT_EQ(r.data->RptCaption, "Account Summary Statement 02/Apr/2024 to 31/Mar/2025");
    EXPECT_EQ(r.params->Rptid, 13213);
    EXPECT_EQ(SummaryOptionsFrom(*r.params).actIds, o.actIds);
    const QString table = co->WorkPrefix() + "repacsum";
    EXPECT_EQ(co->Co().Scalar("SELECT COUNT(*) FROM " + table + " WHERE Tag = ?", {other.data->Run->Number()}).toInt(), 2);
    other = {};

    // Group 28 (office expenses' group): its own accounts only.
    co->AddAccount(10020, "Sub Expenses", "G", 28);
    co->AddAccount(10021, "Tea", "A", 10020);
    co->Post(D(2024, 9, 9), 10021, 77, "D", 70);
    o.actIds = {28};
    o.grpAcc = 1;
    const HandOverRun g = rep.GetAccountSummary(o);
    ASSERT_EQ(g.rowCount, 1);
    EXPECT_DOUBLE_EQ(Cell(g, 0, "1403").toDouble(), 500.5);
}

// Day-to-day totals: the cash before the first day carried through the
// days' receipts and payments; the rows under the run, by day.
TEST_P(PeriodStatements, DayToDayTotals)
{
    DayToDayOptions o;
    o.fromDate = D(2024, 5, 1);
    o.toDate = D(2024, 8, 31);
    Cls_AccReports rep(Ctx());
    const HandOverRun r = rep.getDaytoDaytotal(o);
    ASSERT_TRUE(r.result);
    QStringList lines;
    for (int i = 0; i < r.rowCount; ++i)
        lines << Cell(r, i, "2201").toString() + "|" + Cell(r, i, "2202").toString() + "|" +
                     Cell(r, i, "2207").toString();
    EXPECT_EQ(lines, (QStringList{"10/May/2024|1,000.00 Dr|1,000.00 Dr", "01/Jun/2024|1,000.00 Dr|16,000.00 Dr",
                                  "15/Jul/2024|16,000.00 Dr|16,000.00 Dr", "01/Aug/2024|16,000.00 Dr|8,000.00 Dr",
                                  "02/Aug/2024|8,000.00 Dr|7,499.50 Dr"}));
    EXPECT_DOUBLE_EQ(Cell(r, 2, "2205").toDouble(), 12000.25);
    const HandOverRun again = rep.getDaytoDaytotal(o);
    for (const HandOverRun* x : {&r, &again}) {
        db::Recordset rs = co->Co().OpenRecordset(x->data->QryStr.sql, x->data->QryStr.values);
        EXPECT_EQ(rs.RecordCount(), 5);
        EXPECT_DOUBLE_EQ(rs.Field("Clbal").toDouble(), 1000);
    }
}

// Budget variance: a budget month's actual is that year's month only; a
// month without postings reads 0 per cent, a budget of 0 100 per cent.
TEST_P(PeriodStatements, BudgetVariance)
{
    co->Post(D(2023, 4, 10), 10006, 300, "P", 80);
    co->Co().Execute(QString("INSERT INTO accbdg (Act_id, Mon_index, %1, BdgAmt) VALUES (10006, 1, 'April 2024', 1000), "
                             "(10006, 5, 'August 2024', 400), (10006, 12, 'March 2025', 0)")
                         .arg(db::Ident("Month", co->Co().dialect())));
    const HandOverRun r = Cls_AccReports(Ctx()).GetBDG_Variance({10006}, 0);
    ASSERT_EQ(r.rowCount, 4);
    QStringList lines;
    for (int i = 0; i < r.rowCount; ++i)
        lines << QStringList{Cell(r, i, "509671").toString(), Cell(r, i, "509673").toString(),
                             Cell(r, i, "509675").toString(), Cell(r, i, "509676").toString(),
                             Cell(r, i, "lvlno").toString()}
                     .join("/");
    EXPECT_EQ(lines, (QStringList{"Office Expenses/0/0/0/1", "Apr2024/0/-1000/0/2", "Aug2024/500.5/100.5/25.13/2",
                                  "Mar2025/0/0/100/2"}));
    // Another branch's rows do not count.
    const HandOverRun b = Cls_AccReports(Ctx()).GetBDG_Variance({10006}, 2);
    EXPECT_EQ(Cell(b, 2, "509673").toDouble(), 0);
}

// Analysis by parameters: each value paired with its own day-book row, a
// parameter whose credit rows outweigh its debit rows shows credit, the
// group takes its children's sums; the account chosen heads the report.
TEST_P(PeriodStatements, AnalysisByParameters)
{
    db::Connection& c = co->Co();
    c.Execute("INSERT INTO APM_MASTER (apm_id, apm_name, apm_type, rec_higher, Rec_level, Rec_Order) VALUES "
              "(1, 'Projects', 'G', 0, 1, 1), (2, 'Site A', 'I', 1, 2, 2), (3, 'Site B', 'I', 1, 2, 3)");
    // Voucher 90: office expenses debited 100 and 40, the bank credited 140.
    co->Post(D(2024, 10, 1), 10006, 100, "D", 90);
    const int sr1 = c.Scalar("SELECT MAX(Sr_No) FROM daybook").toInt();
    co->Post(D(2024, 10, 1), 10006, 40, "D", 90);
    const int sr2 = sr1 + 1;
    co->Post(D(2024, 10, 1), 10007, 140, "C", 90);
    const int sr3 = sr1 + 2;
    c.Execute("INSERT INTO APM_VALUES (DOC_ID, Ln_No, apm_id, apm_value, Sr_no, Act_ID) VALUES "
              "(90, 1, 2, '100', ?, 10006), (90, 3, 2, '140', ?, 10007), (90, 2, 3, '40', ?, 10006)",
              {sr1, sr3, sr2});
    AnalysisOptions o;
    o.fromDate = D(2024, 10, 1);
    o.toDate = D(2024, 10, 31);
    const HandOverRun r = Cls_AccReports(Ctx()).FillParameterValues(o);
    ASSERT_EQ(r.rowCount, 3);
    QStringList lines;
    for (int i = 0; i < r.rowCount; ++i)
        lines << QStringList{Cell(r, i, "1").toString(), Cell(r, i, "132752").toString(),
                             Cell(r, i, "132753").toString(), Cell(r, i, "lvlno").toString()}
                     .join("/");
    EXPECT_EQ(lines, (QStringList{"Projects/0/0/1", "Site A/0/40/2", "Site B/40/0/2"}));
    const QString table = co->WorkPrefix() + "repanalysis";
    EXPECT_DOUBLE_EQ(c.Scalar("SELECT Debit FROM " + table + " WHERE apm_id = 1 AND tag = ?", {r.data->Run->Number()})
                         .toDouble(),
                     40);
    EXPECT_DOUBLE_EQ(c.Scalar("SELECT Credit FROM " + table + " WHERE apm_id = 1 AND tag = ?", {r.data->Run->Number()})
                         .toDouble(),
                     40);
    EXPECT_EQ(r.data->HeadOpt, "| Cost Centre  ");

    o.actId = 10006;
    o.branchesOn = true;
    const HandOverRun a = Cls_AccReports(Ctx()).FillParameterValues(o);
    EXPECT_EQ(a.data->HeadOpt, "Branch Name || Account Name ");
    EXPECT_EQ(a.data->HeadOptVal, "All||Office Expenses");
    EXPECT_EQ(Cell(a, 1, "132752").toDouble(), 100);

    o.repStyle = 1;
    o.paramId = 2;
    o.actId = 0;
    const HandOverRun d = Cls_AccReports(Ctx()).FillParameterValues(o);
    ASSERT_EQ(d.rowCount, 2);
    EXPECT_EQ(Cell(d, 0, "1").toString(), "City Bank");
    EXPECT_DOUBLE_EQ(Cell(d, 0, "132753").toDouble(), 140);
}

// Party-wise sales: with a branch the sums take that branch's documents
// while the outstanding balance spans every branch; parties without an
// address are left out.
TEST_P(PeriodStatements, PartywiseSales)
{
    db::Connection& c = co->Co();
    c.Execute("DELETE FROM TTYPES WHERE TT_ID = 902");
    c.Execute("INSERT INTO TTYPES (TT_ID, TType, VouchType, TType_Short, InWard, SalesType) VALUES "
              "(902, 'Sale', 'Sales', 'SAL', 0, 3)");
    c.Execute("INSERT INTO Doc_Header (Doc_Id, Doc_Date, Tt_Id, TSeries, TNo, TExtn, Act_ID, Mode, Bill_Amt, Branch_Id, "
              "Doc_Type) VALUES (2, ?, 902, 'S', 1, '', 10001, 1, 20000, 1, 1), (95, ?, 902, 'S', 2, '', 10001, 1, 700, 2, 1)",
              {D(2024, 5, 10), D(2024, 11, 3)});
    co->Post(D(2024, 11, 3), 10001, 700, "D", 95, 1, 2);
    co->Post(D(2024, 11, 3), 10004, 700, "C", 95, 1, 2);
    struct Case {
        int branch;
        double sales;
    } cases[] = {{0, 20700}, {1, 20000}, {2, 700}};
    for (const Case& k : cases) {
        const HandOverRun r = Cls_AccReports(Ctx()).partywiseSales(k.branch, AccountsCompany::FyStart(),
                                                                    AccountsCompany::FyEnd(), {});
        ASSERT_EQ(r.rowCount, 1) << k.branch;
        EXPECT_EQ(Cell(r, 0, "4301").toString(), "Arun Traders,Pune");
        EXPECT_DOUBLE_EQ(Cell(r, 0, "4302").toDouble(), k.sales) << k.branch;
        EXPECT_DOUBLE_EQ(Cell(r, 0, "4304").toDouble(), 5000 + 20000 - 15000 + 700) << k.branch;
    }
}

INSTANTIATE_TEST_SUITE_P(Engines, PeriodStatements, testsupport::AllEngines(), testsupport::EngineName);
