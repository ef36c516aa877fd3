#include "platform/msg/MsgBox.h"
#include "session/company/CompanyOptions.h"
#include "session/mainwindow/CompanyMenus.h"
#include "session/mainwindow/MainMenuDesign.h"
#include "session/mainwindow/MenuRights.h"
#include "session/schema/Schema.h"
#include "shared/general/SessionState.h"
#include "support/TestSupport.h"
#include "support/TemplateDb.h"

using namespace testsupport;

namespace {

// A core and a company database, a fresh main-window menu model and a
// logged-in user 5 ("clerk") of the company "001".  The rights modules 2 to
// 5 hold one page each: 201 (masters), 401 (activities), 13232 (stock
// reports), 13202 (financial reports).
class CompanyMenusTest : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        if (IsSkipped())
            return;
        core = std::make_unique<TestDb>(GetParam(), "core");
        company = std::make_unique<TestDb>(GetParam(), "company");
        testsupport::CreateFromTemplate(*core, schema::DbKind::Core);
        testsupport::CreateFromTemplate(*company, schema::DbKind::Company);
        gCoreConn = core->conn;
        gCompanyConn = company->conn;
        for (auto [page, module] : {std::pair{201, 2}, {401, 3}, {13232, 4}, {13202, 5}})
        {
            gCoreConn->Execute("DELETE FROM ddp_page WHERE DD_ID = ?", {page});
            gCoreConn->Execute("INSERT INTO ddp_page (DD_ID, DD_Name, Module_Id) VALUES (?, ?, ?)",
                               {page, QString("page %1").arg(page), module});
        }
        gCompanyId = "001";
        gUserId = 5;
        gUserName = "clerk";
        gUserType = "USER";
        options::ResetAll();
        menurights::UseDefaults();
        mainmenus::BuildAll(m);
    }
    void TearDown() override
    {
        options::ResetAll();
        menurights::UseDefaults();
        companymenus::gSizeWiseOn = 0;
    }
    void Grant(int task, bool opt1 = false, const QString& cid = "001")
    {
        gCoreConn->Execute("INSERT INTO tasks (cid, user_id, task_id, opt1) VALUES (?, ?, ?, ?)", {cid, gUserId, task, opt1 ? -1 : 0});
    }
    void Open() { companymenus::CompanyOpened(m); }
    bool V(const QString& name) const { return m.menus.Visible(name); }
    bool Button(int pos) const { return m.toolbar.At(pos).visible; }

    std::unique_ptr<TestDb> core, company;
    menus::MainMenus m;
};

// The separators that the rights pass sets last.
const QStringList kSeparators = {"mnusep10", "lineshedule", "mnusep78", "Stk_Inward", "Stk_Outward", "Main_Vouchers",
                                 "Mnu_StockPoints", "mnuTransseparate", "mnusep235", "MnuQuickSales(4)",
                                 "mnuSupplierAnalysis(4)", "mnuItemAnalysis(5)", "Dly_SlReg(6)", "mnusep88", "mnusep1",
                                 "mnusep236", "mnusep9", "mnusep238"};

} // namespace

TEST_P(CompanyMenusTest, AUserWithoutRightsSeesOnlyTheFileMenu)
{
    Open();
    for (const char* top : {"mnusetup", "mnuTran", "mnuinventoryreports", "mnuaccrpt"})
        EXPECT_FALSE(V(top)) << top;
    for (const char* group : {"MnuConsolidation", "mnuacc", "mnusac", "mnuItem", "mnuitemparams", "mnunewitem(0)",
                              "mnuStkldgr", "Stock_Reports", "Registers", "Margin", "mnuAccledger", "mnuacrep", "GSTReg"})
        EXPECT_FALSE(V(group)) << group;
    for (const QString& s : kSeparators + QStringList{"MnuCons(7)", "MnuCons(10)"})
        EXPECT_FALSE(V(s)) << s.toStdString();
    EXPECT_TRUE(V("mnucompany"));

    // Buttons of hidden menus go; 1 to 6 follow their own entries.
    for (int pos : {8, 9, 10, 12, 13, 14, 15, 16, 17, 19, 20, 21, 22, 23, 24, 25, 26, 27})
        EXPECT_FALSE(Button(pos)) << pos;
    for (int i = 1; i <= 3; ++i)
        EXPECT_FALSE(m.toolbar.MenuAt(i).visible) << i;
    EXPECT_FALSE(Button(1)); // New Company carries task 1
    EXPECT_TRUE(Button(2));  // Open Company carries none
    EXPECT_FALSE(Button(3)); // Users: hidden for a user who is no administrator
    EXPECT_FALSE(Button(5));
    EXPECT_FALSE(Button(6));
}

TEST_P(CompanyMenusTest, CreationEntriesNeedTheRightToMakeNewEntries)
{
    struct Case { bool opt1; bool single; };
    for (const Case c : {Case{false, false}, Case{true, true}}) {
        gCoreConn->Execute("DELETE FROM tasks");
        Grant(201, c.opt1);
        Open();
        EXPECT_TRUE(V("mnuacc")) << c.opt1;
        EXPECT_TRUE(V("mnusetacc(0)")) << c.opt1;
        EXPECT_FALSE(V("mnusetacc(1)")) << "branch openings follow the branches option";
        EXPECT_EQ(V("mnusac"), c.single) << c.opt1;
        EXPECT_TRUE(V("mnusetup")) << "module 2 holds task 201";
        EXPECT_FALSE(V("mnuTran"));
    }
}

TEST_P(CompanyMenusTest, BranchAnalysisNeedsTheOptionAndOneOfItsTasks)
{
    // Rights to 51500 only, and one row of another company that must not count.
    Grant(51500);
    Grant(220, false, "002");
    struct Case { QVariant option; bool shown; };
    for (const Case& c : {Case{1, true}, Case{2, false}, Case{0, false}, Case{QVariant(), false}}) {
        gCompanyConn->Execute("UPDATE Sysprm SET OPT_FLD27 = ?", {c.option});
        options::LoadAll(*gCompanyConn);
        companymenus::ApplyOptionMenus(m);
        EXPECT_EQ(V("mnuBnhAnalysis"), c.shown) << c.option.toString().toStdString();
        EXPECT_FALSE(V("mnuBranches")) << "task 220 is held in another company only";
        // The whole company open ends the same way.
        Open();
        EXPECT_EQ(V("mnuBnhAnalysis"), c.shown) << "after the rights pass, option " << c.option.toString().toStdString();
    }
}

TEST_P(CompanyMenusTest, AHeldTaskShowsEntriesLoadedHidden)
{
    for (int t : {13238, 3300, 13277, 11})
        Grant(t);
    Open();
    for (const char* e : {"Non_Move(0)", "Non_Move(3)", "mnurledg(2)", "Accounts_Summary(1)", "MnuGroupBalance", "MnuCons(1)"})
        EXPECT_TRUE(V(e)) << e;
    EXPECT_TRUE(V("Stock_Reports"));
    EXPECT_FALSE(V("Non_Move(1)"));
    EXPECT_TRUE(V("Mnuvehicles(1)")) << "task id 0: never hidden by the rights";
}

TEST_P(CompanyMenusTest, ItemParametersNeedTheirOptionAfterTheRightsPassToo)
{
    Grant(211);
    for (bool on : {false, true}) {
        gItemParamsOn = on;
        Open();
        EXPECT_TRUE(V("mnuItem"));
        EXPECT_EQ(V("mnuitemparams"), on);
    }
}

TEST_P(CompanyMenusTest, TheFirstUserKeepsEveryMenu)
{
    gUserId = 1;
    gUserName = "admin";
    gUserType = "ADMIN";
    Open();
    for (const char* e : {"mnusetup", "mnuTran", "mnuinventoryreports", "mnuaccrpt", "mnusac", "mnunewitem(0)", "Si_New",
                          "mnuacc", "mnupl", "mnurdb", "Stk_Inward", "mnusep88", "mnuupdopb", "mnuclosec"})
        EXPECT_TRUE(V(e)) << e;
    EXPECT_FALSE(V("mnuBranchAnalysis(3)"));
    EXPECT_FALSE(V("Non_Move(3)"));
    EXPECT_FALSE(V("mnuBranches")) << "branches are off";
    for (int pos = 1; pos <= 26; ++pos)
        EXPECT_TRUE(Button(pos)) << pos;
    EXPECT_FALSE(Button(27));
    for (int pos = 4; pos <= 28; ++pos)
        EXPECT_TRUE(m.toolbar.At(pos).enabled) << pos;
    EXPECT_FALSE(m.toolbar.At(1).enabled);
}

TEST_P(CompanyMenusTest, TheOrdersSeparatorCountsPostAloneOrRecallWithUnadjusted)
{
    Grant(401); // Activities shown
    struct Case { bool post, recall, unadjusted, shown; };
    for (const Case& c : {Case{false, true, false, false}, Case{false, false, true, false}, Case{false, true, true, true},
                          Case{true, false, false, true}}) {
        m.menus.SetVisible("MnuPurchaseOrder", true);
        m.menus.SetVisible("MnuPostScheduleTrans", c.post);
        m.menus.SetVisible("mnuRecallSchTrans", c.recall);
        m.menus.SetVisible("mnuunadjusted", c.unadjusted);
        companymenus::ApplyMenuRights(m);
        ASSERT_TRUE(V("mnuTran"));
        EXPECT_EQ(V("mnuTransseparate"), c.shown) << c.post << c.recall << c.unadjusted;
    }
    // Nothing above it: hidden.
    m.menus.SetVisible("MnuPurchaseOrder", false);
    m.menus.SetVisible("MnuPorder", false);
    companymenus::ApplyMenuRights(m);
    EXPECT_FALSE(V("mnuTransseparate"));
}

TEST_P(CompanyMenusTest, AFailedRightsQueryStopsThePassWithItsMessage)
{
    gCoreConn->Execute("DROP TABLE tasks");
    m.menus.SetVisible("mnucompany", false);
    m.menus.SetVisible("mnusetup", true);
    ScriptedMsgBox::Instance().Expect("tasks");
    companymenus::ApplyMenuRights(m);
    EXPECT_FALSE(V("mnucompany")) << "the steps after the failure are not made";
    EXPECT_TRUE(V("mnusetup"));
}

TEST_P(CompanyMenusTest, SizeAndBatchMenusFollowTheirOptions)
{
    gSizeCaption = "Colour";
    struct Case { QVariant size; QVariant batch; bool sizeShown; bool batchShown; };
    for (const Case& c : {Case{1, 1, true, true}, Case{2, 0, false, false}, Case{QVariant(), QVariant(), false, false}}) {
        gCompanyConn->Execute("UPDATE Sysprm SET opt_Fld5 = ?, opt_Fld17 = ?", {c.size, c.batch});
        companymenus::SetMenuVisible(m, QList<bool>(11, false));
        EXPECT_EQ(V("mnusizewiseReports"), c.sizeShown);
        EXPECT_EQ(companymenus::gSizeWiseOn, c.sizeShown ? 1 : 0);
        EXPECT_EQ(V("mnuBatchAnalysis"), c.batchShown);
    }
    EXPECT_EQ(m.menus.At("mnusizewiseReports").caption, "Colour wise Analysis DA_Veri");
    EXPECT_EQ(m.menus.At("mnuSizeReports(0)").caption, "Colour wise Sales and stock Report");
    EXPECT_EQ(m.menus.At("mnuSizeReports(1)").caption, "Colour wise Margin Report");
}

TEST_P(CompanyMenusTest, AdministratorLoginByNameOrType)
{
    struct Case { const char* name; const char* type; bool admin; };
    for (const Case& c : {Case{"AdMiN", "USER", true}, Case{"clerk", "ADMIN", true}, Case{"clerk", "USER", false}}) {
        gUserName = c.name;
        gUserType = c.type;
        companymenus::SetMenuVisible(m, QList<bool>(11, false));
        EXPECT_EQ(V("mnupl"), c.admin) << c.name;
        EXPECT_EQ(V("mnurepcb"), c.admin) << c.name;
        EXPECT_EQ(V("mnuupdopb"), c.admin) << c.name;
        // Show-all right after shows them again.
        companymenus::ShowAllMenus(m, true);
        EXPECT_TRUE(V("mnupl"));
    }
}

TEST_P(CompanyMenusTest, LogOffReturnsToTheLoggedOffLook)
{
    Grant(201, true);
    Open();
    m.userPanel = "clerk";
    companymenus::SetMenuVisibleFalse(m);
    EXPECT_TRUE(m.userPanel.isEmpty());
    EXPECT_TRUE(V("mnulogon"));
    for (const char* e : {"mnusetup", "mnuTran", "mnuaccrpt", "mnuinventoryreports", "MnuAddReports", "Utilities",
                          "mnuview", "mnuWind", "mnulogoff", "mnuclosec"})
        EXPECT_FALSE(V(e)) << e;
    for (int pos = 1; pos <= m.toolbar.Count(); ++pos)
        EXPECT_FALSE(m.toolbar.At(pos).enabled) << pos;
}

INSTANTIATE_TEST_SUITE_P(Engines, CompanyMenusTest, AllEngines(), EngineName);
