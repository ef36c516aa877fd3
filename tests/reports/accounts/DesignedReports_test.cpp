// The fixed-layout outputs of the ledger, the day book and the area-wise
// receivables on both engines: what each hands to the report engine, the
// message without rows, the run's own RepAgStmt rows, and the laid-out pages.
#include "platform/files/Settings.h"
#include "platform/reports/ReportRender.h"
#include "reports/accounts/Cls_AccReports.h"
#include "reports/accounts/DayBookReport.h"
#include "reports/accounts/DesignedReports.h"
#include "session/schema/Schema.h"
#include "shared/general/ReportRun.h"
#include "shared/general/WindowRegistry.h"
#include "ReportFixture.h"
#include "support/AccountsFixture.h"
#include "support/TemplateDb.h"

#include <QDir>

using namespace accounts;
using testsupport::AccountsCompany;
using testsupport::Engine;
using testsupport::TestDb;

namespace {

QDate D(int y, int m, int d) { return QDate(y, m, d); }

// The texts of a page, in the order they were placed.
QStringList Texts(const reports::Document& doc, int page)
{
    QStringList out;
    for (const reports::PageItem& it : doc.pages.at(size_t(page)).items)
        if (it.kind == reports::PageItem::Text && !it.text.isEmpty())
            out << it.text;
    return out;
}
QStringList AllTexts(const reports::Document& doc)
{
    QStringList out;
    for (int p = 0; p < doc.PageCount(); ++p)
        out << Texts(doc, p);
    return out;
}

// The text printed right after `label` on the same page (the amount beside a caption).
QString After(const QStringList& texts, const QString& label, int skip = 0)
{
    const qsizetype i = texts.indexOf(label);
    return i < 0 || i + 1 + skip >= texts.size() ? QString() : texts[i + 1 + skip];
}

std::shared_ptr<const reports::Document> Laid(const DesignedOutput& out)
{
    if (!out.spec)
        return nullptr;
    const reports::ReportResult r = reports::RunReport(*out.spec);
    EXPECT_TRUE(r.doc) << r.error.toStdString();
    return r.doc;
}

void Shot(const reports::Document& doc, int page, const QString& name)
{
    const QString dir = qEnvironmentVariable("VJ_SHOTS");
    if (!dir.isEmpty())
        reports::RenderPage(doc, page, 96).save(QDir(dir).filePath(name + QStringLiteral(".png")));
}

} // namespace

class DesignedOutputs : public reportfixture::ReportTest {
protected:
    void SetUp() override
    {
        ReportTest::SetUp();
        if (IsSkipped())
            return;
        co->SmallCompany();
        core = std::make_shared<TestDb>(GetParam());
        testsupport::CreateFromTemplate(*core, schema::DbKind::Core);
        core->conn->Execute("DELETE FROM ddp_page WHERE DD_ID = 2500");
        core->conn->Execute("INSERT INTO ddp_page (DD_ID, DD_Type, DD_Name, Task_Type, DD_Width, Page_Brk) "
                            "VALUES (2500, 0, 'Account Ledger', 1, 80, 1)");
    }
    ReportContext Ctx()
    {
        ReportContext x = ReportTest::Ctx();
        x.layouts = core->conn;
        return x;
    }
    DesignedArgs Args(const QString& title)
    {
        DesignedArgs a;
        a.title = title;
        a.companyName = QStringLiteral("Vendora Traders");
        a.companyAddress = QStringLiteral("12 Main Road, Pune");
        a.assetsFolder = settings::AssetsFolder();
        return a;
    }
    // The ledger of Arun Traders (opening 5000 Dr) and Chetan Mills (none)
    // from 1/May/2024, as the ledger run reads it.
    DesignedArgs LedgerArgs(int branchId = 0)
    {
        AccountLedgerOptions o;
        o.branchId = branchId;
        o.actIds = {10001, 10003};
        o.fromDate = D(2024, 5, 1);
        o.toDate = D(2025, 3, 31);
        o.layouts = core->conn;
        const AccountLedgerRun run = Cls_AccReports(Ctx()).GetAccountLedger(o);
        EXPECT_TRUE(run.data);
        DesignedArgs a = Args(run.data->RptCaption);
        a.query = run.data->QryStr;
        a.rows = std::make_shared<const reports::DataSet>(*run.data->RstData);
        a.headOptVal = run.data->HeadOptVal;
        return a;
    }
    // The day book in its second format from 1/May/2024.
    DesignedArgs DayBookArgs()
    {
        DayBookOptions o;
        o.formatNo = 1;
        o.fromDate = D(2024, 5, 1);
        o.toDate = D(2025, 3, 31);
        const DayBookResult r = Cls_AccReports(Ctx()).GetDaybookReport(o);
        EXPECT_TRUE(r.hand);
        DesignedArgs a = Args(r.hand->RptCaption);
        a.query = r.hand->QryStr;
        a.opBal = r.hand->OpBalAmt;
        return a;
    }
    // RepAgStmt bills under a run: party, number, amount, adjusted, unadjusted.
    struct Bill {
        const char* party;
        const char* tno;
        double amount, adjusted, unadjusted;
    };
    void Bills(const ReportRun& run, const std::vector<Bill>& bills)
    {
        for (const Bill& b : bills)
            co->Co().Execute(QStringLiteral("INSERT INTO %1RepAgStmt (Accno, AccountName, Place, Doc_Date, Due_Date, TSeries, "
                                            "Tno, TExtn, Doc_Amount, Adjusted, Unadjusted, Age, Tag) "
                                            "VALUES (1, ?, 'Pune', ?, ?, 'S', ?, '', ?, ?, ?, 30, ?)")
                                 .arg(co->WorkPrefix()),
                             {QString::fromLatin1(b.party), D(2024, 6, 1), D(2024, 7, 1), QString::fromLatin1(b.tno),
                              b.amount, b.adjusted, b.unadjusted, run.Number()});
    }

    std::shared_ptr<TestDb> core;
};

// What each output hands to the engine: its named parameters, its rows and
// the paging of its layout.
TEST_P(DesignedOutputs, ParametersAndRowsPerOutput)
{
    ReportRun run(co->Co(), co->WorkPrefix());
    run.Writes(QStringLiteral("RepAgStmt"));
    Bills(run, {{"Arun Traders", "9", 1000, 400, 0}, {"Bala Stores", "3", 700, 0, 0}});

    const QVariantMap company{{"Compname", "Vendora Traders"}, {"caddr", "12 Main Road, Pune"}};
    auto with = [&](QVariantMap m) {
        for (auto it = company.cbegin(); it != company.cend(); ++it)
            m.insert(it.key(), it.value());
        return m;
    };
    struct Case {
        const char* what;
        std::function<DesignedOutput(Cls_AccReports&)> run;
        QVariantMap params;
        int rows;
        int newPage; // the account group's page break; -1: no group paging
    };
    const std::vector<Case> cases = {
        {"ledger, the run's choices",
         [&](Cls_AccReports& r) {
             DesignedArgs a = LedgerArgs();
             a.startPageNo = 5;
             a.pageBreak = 0;
             a.opBalDrCr = true;
             a.headOptVal = QStringLiteral(" Main Branch |x");
             return r.Get_ActLdg_DesignedReport(a);
         },
         with({{"RepTitle", "Ledger From 01/May/2024 TO 31/Mar/2025"}, {"showDR_Cr_Columns", 1}, {"pageIndex", 5},
               {"PageBreak", 0}, {"Branch", "Main Branch"}}),
         6, 0},
        {"ledger, blank heading options and layout 2500's page break",
         [&](Cls_AccReports& r) {
             DesignedArgs a = LedgerArgs();
             a.headOptVal = QStringLiteral("   ");
             a.rows.reset(); // the query runs
             return r.Get_ActLdg_DesignedReport(a);
         },
         with({{"RepTitle", "Ledger From 01/May/2024 TO 31/Mar/2025"}, {"showDR_Cr_Columns", 0}, {"pageIndex", 1},
               {"PageBreak", 1}}),
         6, 1},
        {"day book, the first value of the opening",
         [&](Cls_AccReports& r) {
             DesignedArgs a = DayBookArgs();
             a.headOptVal = QStringLiteral("North|All");
             return r.Get_Daybook_Format2_DesignedReport(a);
         },
         with({{"RepTitle", "DayBook From 01/May/2024 TO 31/Mar/2025"}, {"opbal", 1000.0}, {"Branch", "North"}}), 13,
         -1},
        {"receivables, the three heading options",
         [&](Cls_AccReports& r) {
             DesignedArgs a = Args(QStringLiteral("Receivables"));
             a.run = run.Number();
             a.headOptVal = QStringLiteral("North|Area|Kothrud, Baner");
             return r.Get_RecOutstnd_Areawise_DesignedReport(a);
         },
         with({{"RepTitle", "Receivables"}, {"Branch", "North"}, {"reportbasedon", "Area"}, {"Areas", "Kothrud, Baner"}}), 2,
         -1},
        {"receivables, a short option list",
         [&](Cls_AccReports& r) {
             DesignedArgs a = Args(QStringLiteral("Receivables"));
             a.run = run.Number();
             a.headOptVal = QStringLiteral("North");
             return r.Get_RecOutstnd_Areawise_DesignedReport(a);
         },
         with({{"RepTitle", "Receivables"}, {"Branch", "North"}, {"reportbasedon", ""}, {"Areas", ""}}), 2, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Cls_AccReports rep(Ctx());
        const DesignedOutput out = c.run(rep);
        ASSERT_TRUE(out.spec) << out.message.toStdString();
        EXPECT_EQ(out.spec->params, c.params);
        EXPECT_EQ(out.spec->rows->main.RowCount(), c.rows);
        if (c.newPage >= 0) {
            ASSERT_EQ(out.spec->layout->groups.size(), 1u);
            EXPECT_EQ(out.spec->layout->groups[0].newPage, c.newPage == 1);
        }
        EXPECT_TRUE(Laid(out));
    }
}

// Nothing to show: the message, no report, for each output.
TEST_P(DesignedOutputs, NoRowsGivesTheMessage)
{
    ReportRun empty(co->Co(), co->WorkPrefix());
    Cls_AccReports rep(Ctx());
    DesignedArgs ledger = LedgerArgs();
    ledger.rows = std::make_shared<const reports::DataSet>();
    DesignedArgs day = Args(QStringLiteral("Day book"));
    day.query = {QStringLiteral("SELECT * FROM daybook WHERE Act_ID = -5"), {}};
    day.opBal = QStringLiteral("0|4");
    DesignedArgs rec = Args(QStringLiteral("Receivables"));
    rec.run = empty.Number();
    for (const DesignedOutput& out : {rep.Get_ActLdg_DesignedReport(ledger), rep.Get_Daybook_Format2_DesignedReport(day),
                                      rep.Get_RecOutstnd_Areawise_DesignedReport(rec)}) {
        EXPECT_FALSE(out.spec);
        EXPECT_EQ(out.message, "No Data found for the selected parameters.");
        EXPECT_EQ(out.messageTitle, "");
    }
}

// A layout that cannot be had: its message, titled with the output's name.
TEST_P(DesignedOutputs, MissingLayoutNamesTheOutput)
{
    QTemporaryDir elsewhere;
    Cls_AccReports rep(Ctx());
    DesignedArgs ledger = LedgerArgs(), day = DayBookArgs(), rec = Args(QStringLiteral("Receivables"));
    for (DesignedArgs* a : {&ledger, &day, &rec})
        a->assetsFolder = elsewhere.path();
    const std::pair<DesignedOutput, QString> cases[] = {
        {rep.Get_ActLdg_DesignedReport(ledger), "Get_ActLdg_DesignedReport"},
        {rep.Get_Daybook_Format2_DesignedReport(day), "Get_Daybook_Format2_DesignedReport"},
        {rep.Get_RecOutstnd_Areawise_DesignedReport(rec), "Get_RecOutstnd_Areawise_DesignedReport"}};
    for (const auto& [out, title] : cases) {
        EXPECT_FALSE(out.spec);
        EXPECT_EQ(out.messageTitle, title);
        EXPECT_FALSE(out.message.isEmpty());
    }
}

// The receivables show only their own run's bills with something open,
// bill numbers in number order; another desktop's run keeps its own.
TEST_P(DesignedOutputs, ReceivablesReadOnlyTheirRun)
{
    ReportRun mine(co->Co(), co->WorkPrefix()), other(co->Co(), co->WorkPrefix());
    mine.Writes(QStringLiteral("RepAgStmt"));
    other.Writes(QStringLiteral("RepAgStmt"));
    Bills(mine, {{"Arun Traders", "10", 1000, 400, 0},
                 {"Arun Traders", "9", 2500.5, 0, 0},
                 {"Arun Traders", "11", 500, 500, 0},        // settled
                 {"Arun Traders", "12", 300, 299.999, 0},     // settled to the paisa
                 {"Arun Traders", "13", 0, 0, 250},           // an unadjusted receipt
                 {"Bala Stores", "4", 800, 100, 0}});
    Bills(other, {{"Another Desktop", "1", 900, 0, 0}});

    auto bills = [&](const ReportRun& run) {
        DesignedArgs a = Args(QStringLiteral("Receivables Outstanding"));
        a.run = run.Number();
        const DesignedOutput out = Cls_AccReports(Ctx()).Get_RecOutstnd_Areawise_DesignedReport(a);
        QStringList got;
        if (!out.spec)
            return got;
        const reports::DataSet& d = out.spec->rows->main;
        for (const auto& r : d.rows)
            got << r[size_t(d.Column("AccountName"))].toString() + ' ' + r[size_t(d.Column("Tno"))].toString();
        return got;
    };
    EXPECT_EQ(bills(mine), QStringList({"Arun Traders 9", "Arun Traders 10", "Arun Traders 13", "Bala Stores 4"}));
    EXPECT_EQ(bills(other), QStringList({"Another Desktop 1"}));

    DesignedArgs a = Args(QStringLiteral("Receivables Outstanding as on 31/Mar/2025"));
    a.run = mine.Number();
    a.headOptVal = QStringLiteral("Main|Area|Kothrud");
    const auto doc = Laid(Cls_AccReports(Ctx()).Get_RecOutstnd_Areawise_DesignedReport(a));
    ASSERT_TRUE(doc);
    const QStringList t = AllTexts(*doc);
    EXPECT_TRUE(t.contains("Branch : Main     Based On : Area     Areas : Kothrud"));
    EXPECT_EQ(After(t, "Party Total"), "3,500.50");      // Arun's bills
    EXPECT_EQ(After(t, "Party Total", 2), "3,100.50");   // less what was received
    EXPECT_EQ(After(t, "Grand Total", 2), "3,800.50");
    EXPECT_TRUE(t.contains("S 10"));
    EXPECT_TRUE(t.contains("01/Jul/2024"));
    if (GetParam() == Engine::SQLite)
        Shot(*doc, 0, QStringLiteral("Rec_Outstand"));
}

// The preview of an area-wise receivables report hands its own run to the
// designed output, which then shows that run's bills only.
TEST_P(DesignedOutputs, ReceivablesPreviewHandsOverItsRun)
{
    auto mine = std::make_shared<ReportRun>(co->Co(), co->WorkPrefix());
    ReportRun other(co->Co(), co->WorkPrefix());
    mine->Writes(QStringLiteral("RepAgStmt"));
    other.Writes(QStringLiteral("RepAgStmt"));
    Bills(*mine, {{"Arun Traders", "7", 1000, 0, 0}});
    Bills(other, {{"Another Desktop", "1", 900, 0, 0}});
    QVariantMap got;
    registry::RegisterService(kRecOutstandDesigned, [&](const QVariantMap& v) {
        got = v;
        return QVariant(true);
    });
    auto hand = std::make_shared<ClsDataBase>();
    hand->Cnn = std::shared_ptr<db::Connection>(&co->Co(), [](db::Connection*) {});
    hand->LayoutCnn = core->conn;
    hand->QryStr = {QStringLiteral("SELECT AccountName AS \"1\", Doc_Amount FROM %1RepAgStmt WHERE Tag = ?").arg(co->WorkPrefix()),
                    {mine->Number()}};
    hand->Run = mine;
    hand->DesignedRecOutstand = true;
    hand->HeadOptVal = QStringLiteral("Main|Area|Kothrud");
    auto params = std::make_shared<ClsRptParams>();
    params->M_Packtype = 1;
    params->M_Receivables = true;
    hand->GetScreen(3000, 1, 1, 1, params);
    registry::Clear();
    ASSERT_EQ(got.value("Run").toInt(), mine->Number());
    EXPECT_EQ(got.value("HeadOptVal").toString(), "Main|Area|Kothrud");

    DesignedArgs a = Args(QStringLiteral("Receivables"));
    a.run = got.value("Run").toInt();
    const DesignedOutput out = Cls_AccReports(Ctx()).Get_RecOutstnd_Areawise_DesignedReport(a);
    ASSERT_TRUE(out.spec);
    ASSERT_EQ(out.spec->rows->main.RowCount(), 1);
    EXPECT_EQ(out.spec->rows->main.rows[0][size_t(out.spec->rows->main.Column("AccountName"))].toString(), "Arun Traders");
}

// The ledger as printed: a page per account with its page break, the first
// page's number, the opening balance kept out of the amount columns unless
// the company shows it there, running and closing balances.
TEST_P(DesignedOutputs, LedgerPages)
{
    DesignedArgs a = LedgerArgs();
    a.startPageNo = 5;
    a.pageBreak = 1;
    Cls_AccReports rep(Ctx());
    auto doc = Laid(rep.Get_ActLdg_DesignedReport(a));
    ASSERT_TRUE(doc);
    ASSERT_EQ(doc->PageCount(), 2) << "a page per account";
    const QStringList arun = Texts(*doc, 0), chetan = Texts(*doc, 1);
    EXPECT_TRUE(arun.contains("Page No # 5"));
    EXPECT_TRUE(chetan.contains("Page No # 6"));
    EXPECT_TRUE(arun.contains("Arun Traders"));
    EXPECT_TRUE(arun.contains("Opening Balance  5,000.00 Dr"));
    EXPECT_EQ(After(arun, "Total"), "20,000.00") << "the opening stays out of the totals";
    EXPECT_EQ(After(arun, "Closing Balance"), "10,000.00");
    EXPECT_EQ(After(arun, "Closing Balance", 1), "Dr");
    EXPECT_EQ(After(chetan, "Closing Balance"), "4,000.25");
    EXPECT_EQ(After(chetan, "Closing Balance", 1), "Cr");
    EXPECT_EQ(After(chetan, "Grand Total"), "28,000.00");
    // The running balance after the sale of 10/May: 25,000 Dr.
    EXPECT_TRUE(arun.contains("25,000.00"));
    if (GetParam() == Engine::SQLite)
        Shot(*doc, 0, QStringLiteral("ActLdg"));

    a.pageBreak = 0;
    a.opBalDrCr = true;
    doc = Laid(rep.Get_ActLdg_DesignedReport(a));
    ASSERT_TRUE(doc);
    ASSERT_EQ(doc->PageCount(), 1) << "continuous";
    const QStringList all = Texts(*doc, 0);
    EXPECT_TRUE(all.contains("Opening Balance"));
    EXPECT_EQ(After(all, "Total"), "25,000.00") << "the opening in the debit column";
    EXPECT_EQ(After(all, "Grand Total"), "33,000.00");
    if (GetParam() == Engine::SQLite)
        Shot(*doc, 0, QStringLiteral("ActLdg_continuous"));
}

// A ledger longer than a page: every page has the heading, the account
// again "(continued)", and its number; the balance runs on across pages.
TEST_P(DesignedOutputs, LedgerOverSeveralPages)
{
    co->Co().Execute("INSERT INTO Doc_Header (Doc_Id, Doc_Date, Tt_Id, TSeries, TNo, TExtn, Branch_Id, Mode, Bill_Amt, "
                     "Doc_Type, Act_ID) VALUES (900, ?, 0, 'SB', 17, '/A', 1, 0, 0, 1, 10002)",
                     {D(2024, 11, 2)});
    for (int i = 0; i < 60; ++i)
        co->Post(D(2024, 11, 1).addDays(i), 10002, 100, i % 3 == 2 ? "R" : "D", i == 1 ? 900 : 1000 + i);
    co->Co().Execute("UPDATE daybook SET Narration = ? WHERE Doc_ID = 900",
                     {QStringLiteral("Goods sold as per order of the month, delivered to the Camp Road godown in two "
                                     "lots and received in good condition")});
    AccountLedgerOptions o;
    o.actIds = {10002};
    o.fromDate = D(2024, 4, 1);
    o.toDate = D(2025, 3, 31);
    o.layouts = core->conn;
    Cls_AccReports rep(Ctx());
    const AccountLedgerRun run = rep.GetAccountLedger(o);
    ASSERT_TRUE(run.data);
    DesignedArgs a = Args(run.data->RptCaption);
    a.rows = std::make_shared<const reports::DataSet>(*run.data->RstData);
    a.pageBreak = 0;
    const auto doc = Laid(rep.Get_ActLdg_DesignedReport(a));
    ASSERT_TRUE(doc);
    ASSERT_GE(doc->PageCount(), 2);
    const QStringList second = Texts(*doc, 1);
    EXPECT_TRUE(second.contains("Particulars"));
    EXPECT_TRUE(second.contains("Bala Stores"));
    EXPECT_TRUE(second.contains("(continued)"));
    EXPECT_TRUE(second.contains("Page No # 2"));
    EXPECT_TRUE(Texts(*doc, 0).contains("SB 17/A"));
    // 3,000 + 1,200 opening-year sales, then 40 debits and 20 credits of 100.
    const QStringList last = Texts(*doc, doc->PageCount() - 1);
    EXPECT_EQ(After(last, "Closing Balance"), "6,200.00");
    if (GetParam() == Engine::SQLite) {
        Shot(*doc, 0, QStringLiteral("ActLdg_long_1"));
        Shot(*doc, 1, QStringLiteral("ActLdg_long_2"));
    }
}

// A ledger of one branch names it in the heading; without branches in the
// company there is no branch line.
TEST_P(DesignedOutputs, LedgerBranchHeading)
{
    Cls_AccReports rep(Ctx());
    DesignedOutput out = rep.Get_ActLdg_DesignedReport(LedgerArgs(1));
    ASSERT_TRUE(out.spec);
    EXPECT_FALSE(out.spec->params.contains("Branch"));
    co->Co().Execute("INSERT INTO Division (Div_No, Div_Name) VALUES (1, 'Main Branch'), (2, 'Camp Road')");
    out = rep.Get_ActLdg_DesignedReport(LedgerArgs(1));
    ASSERT_TRUE(out.spec);
    EXPECT_EQ(out.spec->params.value("Branch").toString(), "Main Branch");
    const auto doc = Laid(out);
    ASSERT_TRUE(doc);
    EXPECT_TRUE(Texts(*doc, 0).contains("Branch : Main Branch"));
    EXPECT_EQ(rep.Get_ActLdg_DesignedReport(LedgerArgs(0)).spec->params.value("Branch").toString(), "All Branches");
}

// The day book: each day opens with the cash in hand and closes with it
// after the day's receipts and payments.
TEST_P(DesignedOutputs, DayBookCashInHand)
{
    DesignedArgs a = DayBookArgs();
    const auto doc = Laid(Cls_AccReports(Ctx()).Get_Daybook_Format2_DesignedReport(a));
    ASSERT_TRUE(doc);
    const QStringList t = AllTexts(*doc);
    auto each = [&](const QString& label) {
        QStringList out;
        for (qsizetype i = t.indexOf(label); i >= 0 && i + 1 < t.size(); i = t.indexOf(label, i + 1))
            out << t[i + 1];
        return out;
    };
    // A receipt of 15,000 on 1/Jun, payments of 8,000 and 500.50 in August,
    // a cash sale of 700 on the last day.
    EXPECT_EQ(each("Opening Cash in Hand"), QStringList({"1,000.00", "1,000.00", "16,000.00", "16,000.00", "8,000.00",
                                                         "7,499.50", "7,499.50", "7,499.50"}));
    EXPECT_EQ(each("Closing Cash in Hand"), QStringList({"1,000.00", "16,000.00", "16,000.00", "8,000.00", "7,499.50",
                                                         "7,499.50", "7,499.50", "8,199.50"}));
    if (GetParam() == Engine::SQLite)
        Shot(*doc, 0, QStringLiteral("Daybook_FORMAT2"));
}

INSTANTIATE_TEST_SUITE_P(Engines, DesignedOutputs, testsupport::AllEngines(), testsupport::EngineName);
