#include "platform/db/Recordset.h"
#include "platform/files/Settings.h"
#include "reportengine/ClsDataBase.h"
#include "reportengine/ClsPreivew.h"
#include "reportengine/ClsLedger.h"
#include "reportengine/mdlOnscreen.h"
#include "session/schema/Schema.h"
#include "shared/general/ReportRun.h"
#include "support/AccountsFixture.h"
#include "support/TemplateDb.h"
#include "support/TestSupport.h"

#include <QFile>
#include <future>

using namespace testsupport;

namespace {

// One ddp_Cols row of a test layout.
struct Col {
    int id;
    QString caption;
    double left, width;
    int type = 0, grdTot = 2, subTot = 2, rowId = 0, colId = 0;
    QString runBal = {}, sign = {};
};

void AddLayout(db::Connection& c, int ddId, const QString& name, const std::vector<Col>& cols,
               const QString& fileName = {}, int height = 0)
{
    c.Execute(QStringLiteral("INSERT INTO ddp_page (DD_ID, DD_Type, DD_Name, Task_Type, File_Name, DD_Width, "
                             "DD_Height) VALUES (?, 0, ?, 1, ?, 80, ?)"),
              {ddId, name, fileName, height});
    for (const Col& k : cols)
        c.Execute(QStringLiteral("INSERT INTO ddp_Cols (DD_ID, Obj_Section, Obj_ID, Obj_Caption, Obj_Left, "
                                 "Obj_Width, Obj_Type, Obj_GrdTot, Obj_SubTot, Row_ID, Col_ID, Obj_RunBal, "
                                 "Obj_RBalSgn, Obj_Decimals, Obj_Align) VALUES (?, 2, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 2, ?)"),
                  {ddId, k.id, k.caption, k.left, k.width, k.type, k.grdTot, k.subTot, k.rowId, k.colId, k.runBal,
                   k.sign, k.type == 1 ? 1 : 0});
}

class LedgerHandOver : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        if (IsSkipped())
            return;
        t = std::make_unique<TestDb>(GetParam());
        CreateFromTemplate(*t, schema::DbKind::Core);
        ScriptedMsgBox::Instance().Reset();
        mdlOnscreen::RegisterViewers([this](std::shared_ptr<ClsPreivew>) { ++previews; },
                                     [this](const mdlOnscreen::LedgerWindowArgs& a) { windows.push_back(a); });
    }
    void TearDown() override
    {
        mdlOnscreen::RegisterViewers(nullptr, nullptr);
        ScriptedMsgBox::Instance().VerifyDone();
    }
    db::Connection& C() { return *t->conn; }
    std::unique_ptr<TestDb> t;
    int previews = 0;
    std::vector<mdlOnscreen::LedgerWindowArgs> windows;
};

// The designed-columns example: a text column with one sub-line and an
// amount column with a grand total and no sub-total.
TEST_P(LedgerHandOver, ColumnListsOfTheExample)
{
    AddLayout(C(), 9001, "Party Amounts",
              {{101, "Party", 0, 10}, {102, "Amount", 10, 12, 1, 1, 2}, {103, "Town", 0, 10, 0, 2, 2, 2, 101}});
    ColumnLoad load;
    load.layoutId = 9001;
    const ColumnLists l = LoadColumns(C(), load);
    EXPECT_EQ(l.strFields, "101,102");
    EXPECT_EQ(l.strCaption, "Party|Amount");
    EXPECT_EQ(l.strColSize, "10,12");
    EXPECT_EQ(l.strcolvisible, "0,1");
    EXPECT_EQ(l.strNumCols, "1");
    EXPECT_EQ(l.strFormates, "1");
    EXPECT_EQ(l.strGrndTot, "1");
    EXPECT_EQ(l.strTotals, "");
    EXPECT_EQ(l.obj_rowId, "1,0,");
    EXPECT_EQ(l.MstrFields, "103||");
    EXPECT_EQ(l.Mstrcolvisible, "0||");
}

// Excluding the running-balance column renumbers the later columns; a
// per-run hiding and caption change never touches the layout rows.
TEST_P(LedgerHandOver, ExcludedAndOverriddenColumns)
{
    AddLayout(C(), 9002, "Ledger",
              {{101, "Party", 0, 10}, {999, "Balance", 10, 12, 1, 2, 1, 0, 0, "997,998", "Dr,Cr"},
               {102, "Amount", 22, 12, 1, 1, 1}});
    ColumnLoad load;
    load.layoutId = 9002;
    ColumnLists all = LoadColumns(C(), load);
    EXPECT_EQ(all.strFields, "101,999,102");
    EXPECT_EQ(all.StrRunbal, "997,998");
    EXPECT_EQ(all.StrRBalSng, "Dr,Cr");
    EXPECT_EQ(all.strTotals, "1,2");

    load.excludeIds = "|999|";
    const ColumnLists l = LoadColumns(C(), load);
    EXPECT_EQ(l.strFields, "101,102");
    EXPECT_EQ(l.strcolvisible, "0,1");
    EXPECT_EQ(l.strNumCols, "1");
    EXPECT_EQ(l.strTotals, "1");
    EXPECT_EQ(l.StrRunbal, "");

    LayoutOverrides o;
    o.caption.insert("102", "Net");
    o.width.insert("101", 20);
    o.left.insert("101", 50);
    load.excludeIds.clear();
    load.overrides = &o;
    const ColumnLists m = LoadColumns(C(), load);
    EXPECT_EQ(m.strFields, "999,102,101");
    EXPECT_EQ(m.strCaption, "Balance|Net|Party");
    EXPECT_EQ(m.strColSize, "12,12,20");
    EXPECT_EQ(C().Scalar("SELECT Obj_Caption FROM ddp_Cols WHERE DD_ID = 9002 AND Obj_ID = 102").toString(), "Amount");
}

// Report id 0 and a query without rows give their messages and show nothing.
TEST_P(LedgerHandOver, NothingToShow)
{
    AddLayout(C(), 9003, "Empty", {{101, "Party", 0, 10}});
    ClsDataBase d;
    d.Cnn = t->conn;
    d.QryStr = {"SELECT Obj_ID AS x FROM ddp_Cols WHERE DD_ID = ?", {-1}};
    ScriptedMsgBox::Instance().Expect("Report is not designed for selected Option");
    ClsDataBase::Result r = d.GetScreen(0, 0, 0, 1, nullptr);
    EXPECT_FALSE(r.shown);
    EXPECT_FALSE(r.ledger);
    ScriptedMsgBox::Instance().Expect("There is no data for Current Selection");
    r = d.GetScreen(9003, 0, 0, 1, nullptr);
    EXPECT_FALSE(r.shown);
    EXPECT_FALSE(r.ledger);
    EXPECT_TRUE(windows.empty());
    EXPECT_EQ(previews, 0);
}

// Rows are shown in the ledger window with the layout's title, and each call
// starts from empty lists; a preview goes to the run-time report viewer.
TEST_P(LedgerHandOver, ShowsTheWindowOrThePreview)
{
    AddLayout(C(), 9004, "Party Amounts", {{101, "Party", 0, 10}, {102, "Amount", 10, 12, 1, 1, 1}});
    ClsDataBase d;
    d.Cnn = t->conn;
    d.QryStr = {"SELECT 'Arun' AS \"101\", 150 AS \"102\" UNION ALL SELECT 'Bala', 20", {}};
    auto params = std::make_shared<ClsRptParams>();
    params->Rptid = 9004;
    ClsDataBase::Result r = d.GetScreen(9004, 0, 0, 1, params);
    ASSERT_TRUE(r.shown);
    ASSERT_EQ(windows.size(), 1u);
    EXPECT_EQ(windows[0].caption, "Party Amounts");
    EXPECT_TRUE(windows[0].refreshVisible);
    EXPECT_EQ(windows[0].params.get(), params.get()); // shared, not copied
    r = d.GetScreen(9004, 0, 0, 1, nullptr);
    ASSERT_EQ(windows.size(), 2u);
    EXPECT_FALSE(windows[1].refreshVisible);
    EXPECT_EQ(r.ledger->strFields, "101,102");
    r.ledger->LoadValues();
    EXPECT_EQ(r.ledger->GrdTot.Text(0, 1), "170.00");
    d.GetScreen(9004, 1, 0, 1, params);
    EXPECT_EQ(previews, 1);
    EXPECT_EQ(windows.size(), 2u);
}

// Two runs started at once on two desktops get different numbers; the rows
// of a run go when its window's ledger goes, and the other run's stay.
TEST_P(LedgerHandOver, RunsKeepApart)
{
    AccountsCompany co(GetParam());
    db::ConnectionPtr other = co.OpenAnother();
    const QString prefix = co.WorkPrefix();
    auto start = [&](db::Connection* c) { return std::make_shared<ReportRun>(*c, prefix); };
    auto fa = std::async(std::launch::async, start, &co.Co());
    auto fb = std::async(std::launch::async, start, other.get());
    std::shared_ptr<ReportRun> a = fa.get(), b = fb.get();
    ASSERT_NE(a->Number(), b->Number());
    for (const auto& run : {a, b}) {
        run->Conn().Execute(QStringLiteral("INSERT INTO %1 (AccountName, Tag) VALUES ('x', ?)").arg(run->Table("repj")),
                            {run->Number()});
        run->Writes("repj");
    }
    auto la = std::make_shared<ClsLedger>(), lb = std::make_shared<ClsLedger>();
    la->run = a;
    lb->run = b;
    const int aNo = a->Number(), bNo = b->Number();
    a.reset();
    b.reset();
    auto count = [&](int n) {
        return co.Co().Scalar(QStringLiteral("SELECT COUNT(*) FROM %1repj WHERE Tag = ?").arg(prefix), {n}).toInt();
    };
    EXPECT_EQ(count(aNo), 1);
    lb.reset(); // the window of run b closes
    EXPECT_EQ(count(bNo), 0);
    EXPECT_EQ(count(aNo), 1);
}

// The tree hand-over: a crosstab report's rows are the join the window
// shows; without a record it makes the minimal one and offers no drill-down.
TEST_P(LedgerHandOver, TreeHandOverJoinsTheCrosstab)
{
    AddLayout(C(), 9005, "Item Sales", {{101, "Item", 0, 20}, {102, "Qty", 20, 10, 1, 1, 1}});
    C().Execute("CREATE TABLE ct_items (item_id INTEGER, item TEXT, qty REAL)");
    C().Execute("CREATE TABLE ct_months (item_id INTEGER, apr REAL)");
    C().Execute("INSERT INTO ct_items VALUES (1, 'Rice', 10), (2, 'Dal', 4)");
    C().Execute("INSERT INTO ct_months VALUES (1, 7)");
    int trees = 0;
    bool zoom = true;
    int rowsSeen = 0;
    mdlOnscreen::RegisterTreeViewer([&](const mdlOnscreen::TreeWindowArgs& a) {
        ++trees;
        zoom = a.zoomFound;
        rowsSeen = static_cast<const reports::DataSet*>(a.rows)->RowCount();
    });
    ClsDataBase d;
    d.Cnn = t->conn;
    d.QryStr = {"SELECT item_id, item AS \"101\", qty AS \"102\" FROM ct_items WHERE qty > ?", {0}};
    d.CT_Qry = {"SELECT item_id AS ct_id, apr FROM ct_months", {}};
    d.Join_IDs = "item_id|ct_id";
    d.HeadOpt = "  From|To| ";
    d.mBranchId = 3;
    d.m_Szcond = " AND Mode IN (0,1)";
    ClsDataBase::TreeResult r = d.GetRptScreen(9005, 0, "101", "Item", nullptr);
    EXPECT_TRUE(r.shown);
    EXPECT_EQ(trees, 1);
    EXPECT_EQ(rowsSeen, 2);
    ASSERT_EQ(r.rows.RowCount(), 2);
    EXPECT_GE(r.rows.Column("apr"), 0);
    EXPECT_FALSE(zoom);
    ASSERT_TRUE(r.params);
    EXPECT_EQ(r.params->Rptid, 9005);
    EXPECT_EQ(r.params->m_branchId, 3);
    EXPECT_EQ(r.prv->HeadOpt, "From|To");
    EXPECT_EQ(r.prv->ColFields, "101|102");
    // a record from the routine turns drill-down on
    auto rec = std::make_shared<ClsRptParams>();
    rec->Rptid = 9005;
    r = d.GetRptScreen(9005, 0, "101", "Item", rec);
    EXPECT_TRUE(zoom);
    EXPECT_EQ(r.params.get(), rec.get());
    mdlOnscreen::RegisterTreeViewer(nullptr);
}

INSTANTIATE_TEST_SUITE_P(Engines, LedgerHandOver, AllEngines(), EngineName);

} // namespace
