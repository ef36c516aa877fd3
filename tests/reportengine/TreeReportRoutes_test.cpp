#include "reportengine/TreeReportRoutes.h"
#include "reportengine/ui/Onscreen.h"
#include "shared/general/WindowRegistry.h"

#include "support/TestSupport.h"

#include <QDir>
#include <QTemporaryDir>
#include <QPushButton>
#include <QTreeWidget>

#include <gtest/gtest.h>
#include <stdexcept>

using treeroutes::ReportRun;
using namespace testsupport;

namespace {

ClsRptParams Params(int id)
{
    ClsRptParams p;
    p.Rptid = id;
    p.m_branchId = 2;
    p.m_FromDate = QDate(2026, 4, 1);
    p.m_ToDate = QDate(2026, 6, 30);
    return p;
}

// Refresh: what each report passes back to its routine.
TEST(TreeReportRoutes, RefreshPassesBackTheRecordsSwitches)
{
    struct Case {
        const char* name;
        int id;
        std::function<void(ClsRptParams&)> set;
        QVariantMap want;
    };
    const std::vector<Case> cases = {
        {"creditors with opening balances", 13210, [](ClsRptParams& p) { p.m_spid = 7; },
         {{"DebitorsList", false}, {"IncludeOpbal", true}}},
        {"debtors without", 13209, [](ClsRptParams& p) { p.m_spid = 0; },
         {{"DebitorsList", true}, {"IncludeOpbal", false}}},
        {"stock ledger of moved items", 13234, [](ClsRptParams& p) { p.M_SmallPage = true; },
         {{"Moveditemsonly", 1}, {"SummaryLedger", 0}}},
        {"stock ledger summary", 13234, [](ClsRptParams& p) { p.M_DocDatebase = true; },
         {{"Moveditemsonly", 0}, {"SummaryLedger", 1}}},
        {"ageing kind and day totals", 3100, [](ClsRptParams& p) { p.M_daywisetotals = true; p.M_rptTType = 2; p.Rate1 = 30.6; },
         {{"daywisetotals", true}, {"RptyType", 2}, {"Range1", 31}}},
        {"fast-moving pack", 13238, [](ClsRptParams& p) { p.M_Packtype = 3; p.M_StockOption = 260; },
         {{"packType", 3}, {"RptTYpe", 4}}},
        {"category summary", 55000, [](ClsRptParams& p) { p.m_spid = 9; p.M_GrpOrCat = "C"; },
         {{"M_Groupid", "9"}, {"mComp_Id", "C"}}},
        {"day book", 13262, [](ClsRptParams& p) { p.M_StockOption = 0; },
         {{"ContinuesPrinting", true}, {"startPageNO", 1}}},
    };
    for (const Case& c : cases) {
        ClsRptParams p = Params(c.id);
        c.set(p);
        const ReportRun r = treeroutes::RefreshRun(p);
        ASSERT_EQ(r.reportId, c.id) << c.name;
        EXPECT_EQ(r.args.value("optscreen").toInt(), 0) << c.name;
        for (auto it = c.want.begin(); it != c.want.end(); ++it)
            EXPECT_EQ(r.args.value(it.key()), it.value()) << c.name << " " << it.key().toStdString();
        const auto rec = r.args.value("Objparams").value<ClsRptParamsPtr>();
        ASSERT_TRUE(rec) << c.name;
        EXPECT_EQ(rec->m_ToDate, p.m_ToDate) << c.name;
    }
    // No record id, or a report without a refresh: nothing runs.
    for (int id : {0, 13211, 13212, 13276, 54617, 99999})
        EXPECT_TRUE(treeroutes::RefreshRun(Params(id)).Empty()) << id;
}

TEST(TreeReportRoutes, DrillDownByKey)
{
    struct Case {
        int id;
        QString key;
        double zoom;
        int report, document;
        QString message;
    };
    const std::vector<Case> cases = {
        {13232, "G5", 1, 0, 0, "Group Record will not Get Zooming"},
        {13233, "G5", 1, 0, 0, "Group Record will not Get Zooming"},
        {13232, "I17", 1, 13234, 0, {}},
        {13237, "G5", 1, 13232, 0, {}}, // no group check
        {55300, "0", 1, 0, 0, "zooming will Not get for Undefined Areas"},
        {55300, "4", 1, 55318, 0, {}},
        {55309, "4", 1, 55310, 0, {}},
        {54300, "12", 1, 55000, 0, {}},
        {55000, "31", 1, 50350, 0, {}},
        {50450, "I3|A9", 1, 13247, 0, {}},
        {13221, "2026-05-04", 1, 13262, 0, {}},
        {13221, "04/May/2026", 1, 13262, 0, {}},
        {13221, "not a date", 1, 0, 0, {}},
        {4200, "x|88", 1, 0, 88, {}},
        {4200, "88", 1, 0, 0, {}},   // no "|" part
        {4200, "x|abc", 1, 0, 0, {}}, // not a number
        {54200, "x", 77, 0, 77, {}},
        {51250, "12G3", 1, 0, 12, {}},
        {51300, "12G34G5", 1, 0, 34, {}},
        {52150, "0", 1, 0, 0, {}},
        {99999, "5", 1, 0, 0, {}},
    };
    for (const Case& c : cases) {
        const ReportRun r = treeroutes::ZoomRun(nullptr, Params(c.id), c.key, c.zoom);
        const std::string at = std::to_string(c.id) + " " + c.key.toStdString();
        EXPECT_EQ(r.reportId, c.report) << at;
        EXPECT_EQ(r.documentId > 0 ? r.documentId : 0, c.document) << at;
        EXPECT_EQ(r.message, c.message) << at;
        EXPECT_EQ(r.expandNode, c.message.startsWith("Group")) << at;
    }
    // A salesman's parties come from the accounts level; none, no ledger.
    EXPECT_TRUE(treeroutes::ZoomRun(nullptr, Params(13245), "3", 1).Empty());
    registry::RegisterService("GetPartyIdsBySalesmen", [](const QVariantMap& a) {
        return QVariant(a.value("Salesmen").toString() == "3" ? QString("20,21") : QString());
    });
    const ReportRun ledger = treeroutes::ZoomRun(nullptr, Params(13245), "3", 1);
    EXPECT_EQ(ledger.reportId, 2500);
    EXPECT_EQ(ledger.args.value("Act_Ids").toString(), "20,21");
    registry::Unregister("GetPartyIdsBySalesmen");

    const ReportRun item = treeroutes::ZoomRun(nullptr, Params(13232), "I17", 1);
    EXPECT_EQ(item.args.value("Ic_ids").toString(), "17");
    const ReportRun sales = treeroutes::ZoomRun(nullptr, Params(50450), "I3|A9", 1);
    EXPECT_EQ(sales.args.value("Ic_ids").toString(), "3");
    EXPECT_EQ(sales.args.value("Act_Ids").toString(), "9");
    EXPECT_EQ(sales.args.value("ScrnType").toInt(), 1);
    ClsRptParams cat = Params(54617);
    cat.m_GroupOrCompany = false;
    const ReportRun summary = treeroutes::ZoomRun(nullptr, cat, "12", 1);
    EXPECT_EQ(summary.args.value("mComp_Id").toString(), "C");
    // The summary's own refresh keeps the category.
    EXPECT_EQ(treeroutes::RefreshRun(*summary.args.value("Objparams").value<ClsRptParamsPtr>())
                  .args.value("mComp_Id").toString(),
              "C");
}

class AccountZoomTest : public EngineTest {};

TEST_P(AccountZoomTest, GroupsCashBanksAndLedgers)
{
    TestDb db(GetParam());
    db.conn->Execute("CREATE TABLE accmst (act_id INTEGER PRIMARY KEY, act_name VARCHAR(60), act_cat VARCHAR(4), "
                     "act_type VARCHAR(20), rec_higher INTEGER)");
    db.conn->Execute("INSERT INTO accmst VALUES (3,'Cash','A','Cash',50),(6,'Sales','A','',50),"
                     "(7,'SBI','A','Bank',50),(20,'Ravi Traders','A','Debtor',50),(50,'Current Assets','G','',0),"
                     "(51,'Empty group','G','',0)");
    struct Case {
        QString key;
        int report;
        QString arg, value;
    };
    const std::vector<Case> cases = {
        {"50", 13213, "Act_Ids", "3,6,7,20"},
        {"51", 0, {}, {}},           // a group with nothing under it
        {"3", 13206, "BranchId", "0"}, // cash books cover every branch
        {"7", 13208, "BranchId", "0"},
        {"6", 0, {}, {}},            // low ids open no ledger
        {"20", 2500, "BranchId", "2"},
        {"999", 0, {}, {}},          // no such account
        {"abc", 0, {}, {}},
    };
    for (const Case& c : cases) {
        const ReportRun r = treeroutes::ZoomRun(db.conn.get(), Params(13210), c.key, 1);
        EXPECT_EQ(r.reportId, c.report) << c.key.toStdString();
        if (!c.arg.isEmpty())
            EXPECT_EQ(r.args.value(c.arg).toString(), c.value) << c.key.toStdString();
    }
    EXPECT_FALSE(treeroutes::ZoomRun(db.conn.get(), Params(13210), "7", 1).args.contains("mchngColor"));
}

INSTANTIATE_TEST_SUITE_P(Engines, AccountZoomTest, AllEngines(), EngineName);

// The window: Refresh runs the routine and closes; a failing run keeps it.
TEST(TreeReportRefresh, WindowClosesOnlyAfterARun)
{
    QVariantMap got;
    int runs = 0;
    bool fail = false;
    registry::RegisterReportRoutine(13234, [&](const registry::Vars& a) {
        ++runs;
        got = a;
        if (fail)
            throw std::runtime_error("The stock could not be read");
    });
    auto params = std::make_shared<ClsRptParams>(Params(13234));
    params->M_SmallPage = true;
    params->M_IcIds = "4,5";

    {
        Onscreen w;
        w.Objparams = params;
        w.RightCheck = [](int) { return false; };
        w.FrmCaption = "Stock Ledger";
        w.Load();
        w.show();
        ScriptedMsgBox::Instance().Expect("no rights");
        w.CmdRefresh->click();
        EXPECT_EQ(runs, 0) << "a user without the report's right runs nothing";
        EXPECT_TRUE(w.isVisible());
        ScriptedMsgBox::Instance().VerifyDone();
    }
    {
        Onscreen w;
        w.Objparams = params;
        w.RightCheck = [](int) { return true; };
        w.FrmCaption = "Stock Ledger";
        w.Load();
        w.resize(700, 300);
        w.show();
        fail = true;
        ScriptedMsgBox::Instance().Expect("could not be read");
        ScriptedMsgBox::Instance().Expect("could not be read");
        w.CmdRefresh->click();
        EXPECT_EQ(runs, 2) << "a bounded retry";
        EXPECT_TRUE(w.isVisible()) << "a failing refresh keeps the old window";
        ScriptedMsgBox::Instance().VerifyDone();
        const QString dir = qEnvironmentVariable("VJ_SHOTS");
        if (!dir.isEmpty())
            w.grab().save(QDir(dir).filePath("Onscreen_refresh_kept.png"));

        fail = false;
        w.CmdRefresh->click();
        EXPECT_FALSE(w.isVisible());
        EXPECT_EQ(got.value("Moveditemsonly").toInt(), 1) << "moved items only again";
        EXPECT_EQ(got.value("Ic_ids").toString(), "4,5");
        EXPECT_NE(got.value("Objparams").value<ClsRptParamsPtr>(), params) << "a new record for the new window";
    }
    registry::UnregisterReport(13234);
}


// The window: a group row of the closing stock refuses to drill down.
TEST(TreeReportZoom, GroupRowOfClosingStock)
{
    QTemporaryDir dir;
    int runs = 0;
    registry::RegisterReportRoutine(13234, [&](const registry::Vars&) { ++runs; });
    auto e = std::make_unique<Cls_Onscreen>();
    e->Rptid = 13232;
    e->RstData.columns = {"Name", "Lvlno", "indx", "Hid", "Qty", "ZoomCol"};
    e->RstData.rows = {{"Soaps", 1, "G5", 0, 0, 1}, {"Lux 100g", 1, "I7", 0, 12, 7}};
    e->strFields = "Name,Qty";
    e->strCaption = "Item|Qty";
    e->strColSize = "30,12";
    e->strColAlign = "0,1";
    e->strcolvisible = "0,1";
    e->strcoldecimals = "0,0";
    e->strNumCols = "1";
    e->strFormates = "1";
    e->strTotals = "1";
    e->strSuppressZero = "1";
    e->TextFolder = dir.path();
    e->LoadValues();
    Onscreen w;
    w.Obj = std::move(e);
    w.Objparams = std::make_shared<ClsRptParams>(Params(13232));
    w.RightCheck = [](int) { return true; };
    w.Load();
    w.show();
    ScriptedMsgBox::Instance().Reset();
    ScriptedMsgBox::Instance().Expect("Group Record will not Get Zooming");
    w.TV_Accounts->setCurrentItem(w.TV_Accounts->topLevelItem(0));
    w.ZoomSelected();
    ScriptedMsgBox::Instance().VerifyDone();
    EXPECT_EQ(runs, 0);
    w.TV_Accounts->setCurrentItem(w.TV_Accounts->topLevelItem(1));
    w.ZoomSelected();
    EXPECT_EQ(runs, 1);
    registry::UnregisterReport(13234);
}

} // namespace
