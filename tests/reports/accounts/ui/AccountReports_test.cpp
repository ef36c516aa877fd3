#include "platform/reports/ui/ReportViewer.h"
#include "reportengine/ClsRptParams.h"
#include "reportengine/ui/CR_Form.h"
#include "reports/accounts/Cls_AccReports.h"
#include "reports/accounts/DesignedReports.h"
#include "session/company/clsCompany.h"
#include "session/login/LoginOptions.h"
#include "reportengine/mdlOnscreen.h"
#include "reports/accounts/ui/AccountReportsWindows.h"
#include "session/schema/Schema.h"
#include "session/startup/SQLServer.h"
#include "shared/general/SessionState.h"
#include "shared/general/WindowRegistry.h"
#include "support/AccountsFixture.h"
#include "support/TemplateDb.h"

#include <QDir>

using namespace testsupport;

// Refresh of a book window runs the book again on the open company and
// shows it in a new window.
class AccountReportRoutines : public ::testing::Test {
protected:
    void SetUp() override
    {
        co = std::make_unique<AccountsCompany>(Engine::SQLite);
        co->AddAccount(10040, QStringLiteral("City Bank"), QStringLiteral("A"), 13);
        co->AddAccount(10022, QStringLiteral("Arun Traders"), QStringLiteral("A"), 14);
        co->Renumber();
        co->Co().Execute(QStringLiteral("INSERT INTO Doc_Header (Doc_Id, Doc_Date, Tt_Id, TSeries, TNo, TExtn, Branch_Id, "
                                        "Mode, Bill_Amt, Doc_Type, Act_ID) VALUES (70, ?, 0, 'A', 70, '', 1, 0, 0, 1, 10040)"),
                         {QDate(2024, 4, 5)});
        co->Co().Execute(QStringLiteral("INSERT INTO daybook (Sr_No, TRdate, Act_ID, Amount, Type, Contra_Id, Doc_ID, "
                                        "Doc_Type, Div_No) VALUES (1, ?, 10022, 500, 'C', 10040, 70, 1, 1)"),
                         {QDate(2024, 4, 5)});
        core = std::make_unique<TestDb>(Engine::SQLite);
        CreateFromTemplate(*core, schema::DbKind::Core);
        core->conn->Execute(QStringLiteral("INSERT INTO ddp_page (DD_ID, DD_Type, DD_Name, Task_Type, DD_Width) "
                                           "VALUES (13208, 0, 'Bank Book', 1, 80)"));
        for (int id : {902, 907, 908})
            core->conn->Execute(QStringLiteral("INSERT INTO ddp_Cols (DD_ID, Obj_Section, Obj_ID, Obj_Caption, Obj_Left, "
                                               "Obj_Width, Obj_Type) VALUES (13208, 2, ?, ?, ?, 10, ?)"),
                                {id, QString::number(id), id - 900, id == 902 ? 0 : 1});
        gCompanyConn = co->company->conn;
        gCoreConn = core->conn;
        gTempDbPrefix = co->WorkPrefix();
        gDbType = 0;
        gFyStart = AccountsCompany::FyStart();
        registry::Clear();
        accountsui::RegisterAccountReports();
        mdlOnscreen::RegisterViewers(nullptr, [this](const mdlOnscreen::LedgerWindowArgs& a) { windows.push_back(a); });
    }
    void TearDown() override
    {
        mdlOnscreen::RegisterViewers(nullptr, nullptr);
        registry::Clear();
        gCompanyConn.reset();
        gCoreConn.reset();
        gSelectedName.clear();
    }
    std::unique_ptr<AccountsCompany> co;
    std::unique_ptr<TestDb> core;
    std::vector<mdlOnscreen::LedgerWindowArgs> windows;
};

TEST_F(AccountReportRoutines, BooksRegisteredByReportId)
{
    for (int id : {13266, 13262, 13265, 13264, 13268, 54400, 13206, 13208, 15017})
        EXPECT_TRUE(registry::HasReportRoutine(id)) << id;

    // A window without its record asks for nothing.
    EXPECT_TRUE(registry::RunReport(13208));
    EXPECT_TRUE(windows.empty());

    auto p = std::make_shared<ClsRptParams>();
    p->Rptid = 13208;
    p->M_SmId = 10040;
    p->m_FromDate = QDate(2024, 4, 1);
    p->m_ToDate = QDate(2024, 4, 30);
    p->m_GroupOrCompany = true;
    ASSERT_TRUE(registry::RunReport(13208, {{QStringLiteral("Objparams"), QVariant::fromValue(p)},
                                           {QStringLiteral("optscreen"), 0}}));
    ASSERT_EQ(windows.size(), 1u);
    ASSERT_TRUE(windows[0].params);
    EXPECT_EQ(windows[0].params->Rptid, 13208);
    EXPECT_EQ(windows[0].params->M_SmId, 10040);
    EXPECT_EQ(gSelectedName, "City Bank");
}

// A company that prints the designed ledger previews it in the report
// window; without rows it says so and shows nothing.
TEST_F(AccountReportRoutines, DesignedLedgerPreviewInTheReportWindow)
{
    for (const QString& s : {accounts::kActLdgDesigned, accounts::kDaybookFormat2Designed, accounts::kRecOutstandDesigned})
        EXPECT_TRUE(registry::HasService(s)) << s.toStdString();
    gCompanyName = QStringLiteral("Vendora Traders");
    gCompanyAddress = QStringLiteral("12 Main Road, Pune");
    accounts::ReportContext ctx;
    ctx.conn = &co->Co();
    ctx.workPrefix = co->WorkPrefix();
    ctx.fyStart = AccountsCompany::FyStart();
    ctx.layouts = core->conn;
    accounts::AccountLedgerOptions o;
    o.actIds = {10022};
    o.fromDate = QDate(2024, 4, 1);
    o.toDate = QDate(2024, 4, 30);
    o.optscreen = 1;
    o.designedLayout = true;
    o.startingPage = 3;
    ScriptedMsgBox::Instance().Reset();
    ASSERT_TRUE(Cls_AccReports(ctx).ShowAccountLedger(o));
    CR_Form* f = CR_Form::DefaultInstance();
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(f->windowTitle(), "Ledger From 01/Apr/2024 TO 30/Apr/2024");
    ASSERT_TRUE(f->CRV->document());
    EXPECT_EQ(f->CRV->document()->PageCount(), 1);
    EXPECT_TRUE(windows.empty()) << "not the ledger window";
    if (const QString dir = qEnvironmentVariable("VJ_SHOTS"); !dir.isEmpty())
        f->grab().save(QDir(dir).filePath(QStringLiteral("CR_Form_ActLdg.png")));
    f->close();

    // Refresh with the preview, as the company option says.
    gLedgerDesignedReport = 1;
    auto p = std::make_shared<ClsRptParams>();
    p->Rptid = accounts::kAccountLedgerId;
    p->M_IcIds = QStringLiteral("10022");
    p->m_FromDate = o.fromDate;
    p->m_ToDate = o.toDate;
    ASSERT_TRUE(registry::RunReport(accounts::kAccountLedgerId, {{QStringLiteral("Objparams"), QVariant::fromValue(p)},
                                                                 {QStringLiteral("optscreen"), 1}}));
    f = CR_Form::DefaultInstance();
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(f->windowTitle(), "Ledger From 01/Apr/2024 TO 30/Apr/2024");
    EXPECT_TRUE(windows.empty());
    gLedgerDesignedReport = 0;
    f->close();

    o.actIds = {99999};
    ScriptedMsgBox::Instance().Expect(QStringLiteral("No Data found for the selected parameters."));
    EXPECT_FALSE(Cls_AccReports(ctx).ShowAccountLedger(o));
    EXPECT_TRUE(windows.empty());
    ScriptedMsgBox::Instance().VerifyDone();
    gCompanyName.clear();
    gCompanyAddress.clear();
}
