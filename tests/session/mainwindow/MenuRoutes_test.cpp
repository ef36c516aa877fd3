#include "platform/msg/MsgBox.h"
#include "session/company/CompanyOptions.h"
#include "session/company/clsCompany.h"
#include "session/company/ui/frmusec.h"
#include "session/mainwindow/CompanyMenus.h"
#include "session/mainwindow/MainSession.h"
#include "session/mainwindow/MenuRights.h"
#include "session/mainwindow/MenuRoutes.h"
#include "session/mainwindow/ui/FrmTouchScreen.h"
#include "session/mainwindow/ui/MDIMain.h"
#include "session/mainwindow/ui/SessionWiring.h"
#include "session/startup/Installation.h"
#include "session/startup/ui/frmAbout.h"
#include "session/startup/ui/frminfo.h"
#include "session/startup/ui/frmserver.h"
#include "shared/general/SessionState.h"
#include "shared/general/WindowRegistry.h"
#include "support/TestSupport.h"
#include "session/startup/WindowDriver.h"
#include "session/mainwindow/MenuShots.h"

#include <QAction>
#include <QDir>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>

using namespace testsupport;
using testwindows::ModalScript;
using testwindows::Shot;

namespace {

// The demo company open for a logged-in administrator, on 15 Aug 2018.
class MenuRoutesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const QString data = home.filePath("data");
        QDir().mkpath(data);
        gCoreConn = db::Connection::OpenSQLite(QDir(data).filePath("Ru_VAve.mdb"), true);
        installation::CreateCoreDatabase(*gCoreConn);
        installation::CreateCompanyYear(*gCoreConn, "001", "Demo Traders", QDate(2018, 4, 1), data);
        gLoginDate = QDate(2018, 8, 15);
        options::ResetAll();
        menurights::UseDefaults();
        w = std::make_unique<MDIMain>();
        gUserId = 1;
        gUserType = "ADMIN";
        mainsession::EditMenus([&](menus::MainMenus& m) { companymenus::LoginMenus(m, "admin"); });
        gUserName = "admin";
        ASSERT_TRUE(company::Usecomp("Demo Traders"));
    }
    void TearDown() override
    {
        w.reset();
        registry::Clear();
        options::ResetAll();
    }
    QAction* A(const QString& entry) const { return w->Action(entry); }
    // A stand-in window opener that records what it was asked.
    void StandIn(const QString& name)
    {
        registry::RegisterOpener(name, [this, name](const registry::Vars& v) { opened << std::pair{name, v}; });
    }

    QTemporaryDir home;
    std::unique_ptr<MDIMain> w;
    QList<std::pair<QString, QVariantMap>> opened;
};

TEST_F(MenuRoutesTest, EveryBuiltWindowIsRegisteredUnderItsMenuNameAndOpens)
{
    for (const char* e : {"mnuusec", "mnu_WKsoft(0)", "mnu_View(2)", "Set_DataBase_Server", "mnups"})
        EXPECT_FALSE(w->EntryAvailable(e)) << e << " before the windows register";
    mainsession::RegisterWindows();
    w->Sync();

    ModalScript script;
    script.Expect<frminfo>([](frminfo* f) { f->reject(); });
    script.Expect<frmAbout>([](frmAbout* f) { f->reject(); });
    script.Expect<frmusec>([](frmusec* f) {
        EXPECT_EQ(f->windowTitle(), frmusec::kOpenCaption);
        EXPECT_EQ(f->List1->count(), 1);
        f->reject();
    });
    script.Expect<frmusec>([](frmusec* f) {
        EXPECT_EQ(f->windowTitle(), frmusec::kDeleteCaption);
        f->reject();
    });
    script.Expect<frmserver>([](frmserver* f) { f->reject(); });
    script.Expect<QDialog>([](QDialog* f) { f->reject(); }); // the printer set-up
    auto run = [&](const char* entry, const char* caption) {
        ASSERT_TRUE(A(entry)) << entry;
        EXPECT_EQ(A(entry)->text(), caption);
        EXPECT_TRUE(A(entry)->isVisible() && A(entry)->isEnabled()) << entry;
        A(entry)->trigger();
    };
    // With the company open, then after Close Company, then after Log Off:
    // where the administrator sees each entry.
    run("mnu_View(2)", "&Information");
    run("mnu_WKsoft(0)", "Contact &Details");
    A("mnuclosec")->trigger();
    run("mnuusec", "Open C&ompany");
    run("mnudeletec", "&Delete Company");
    A("mnulogoff")->trigger();
    run("Set_DataBase_Server", "Set DataBase Server");
    run("mnups", "Print &Setup");
    EXPECT_EQ(script.Handled(), 6);
}

TEST_F(MenuRoutesTest, RegistersKeepOneWindowPerKindAndScheduledOnesOpenAnew)
{
    EXPECT_FALSE(w->EntryAvailable("Si_List"));
    registry::RegisterFactory(routes::kRegisterWindow, [](QWidget* parent) {
        auto* r = new QWidget(parent);
        r->resize(300, 200);
        return r;
    });
    w->Sync();
    ASSERT_TRUE(A("Si_List")->isEnabled());
    EXPECT_EQ(A("Si_List")->text(), "Goods Inward - Maintenance");
    A("Si_List")->trigger();
    A("Si_List")->trigger();
    ASSERT_EQ(w->Area()->subWindowList().size(), 1);
    QWidget* reg = w->RegisterWindow(1);
    ASSERT_TRUE(reg);
    EXPECT_EQ(reg->property("mScrn_Type").toInt(), 1);
    EXPECT_TRUE(reg->parentWidget()->isMaximized()) << "the second use brings it up maximised";

    EXPECT_EQ(A("mnushedtr")->text(), "Sche&duled Transactions");
    A("mnushedtr")->trigger();
    A("mnushedtr")->trigger();
    EXPECT_EQ(w->Area()->subWindowList().size(), 3);

    // Closed, the next use opens a new register of the kind.
    reg->parentWidget()->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(w->RegisterWindow(1));
    A("Si_List")->trigger();
    EXPECT_TRUE(w->RegisterWindow(1));
}

TEST_F(MenuRoutesTest, ChecksRefuseWithTheirMessagesAndOpenNothing)
{
    registry::RegisterFactory(routes::kRegisterWindow, [](QWidget* parent) { return new QWidget(parent); });
    for (const char* n : {"frmrepcbpm", "frmrepanalysis", "frmttypeopt", "RptOptions"})
        StandIn(n);
    w->Sync();
    gStockPointsOn = 0;

    // Exactly one stock point: no transfers.
    ScriptedMsgBox::Instance().Expect("More than one Stock Point must be available \r\n for Stock Transfer between Stock Points");
    A("mnutransfer")->trigger();
    EXPECT_EQ(gStockPointsOn, 0);
    // No bank account, no analysis parameter, no van, no stock line.
    ScriptedMsgBox::Instance().Expect("Bank Account(s) Are Not found . First Create Bank Accoount(s)");
    A("Bank_Statement")->trigger();
    gAnalysisCaption = "Cost Centres";
    ScriptedMsgBox::Instance().Expect("There is no Cost Centres . Create Cost Centres in setup menu . ");
    A("mnuaccanalysis")->trigger();
    ScriptedMsgBox::Instance().Expect("No Van(s) are Found");
    A("mnuVanStock")->trigger();
    ScriptedMsgBox::Instance().Expect("Selected report has no Stock Related Transactions");
    A("mnuclosing_stock")->trigger();
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_TRUE(w->Area()->subWindowList().isEmpty());

    // With a second stock point the transfers register opens and stock
    // points are in use.
    gCompanyConn->Execute("INSERT INTO stk_point (sp_id, sp_name, ent_uid) VALUES (2, 'Shop', 1)");
    A("mnutransfer")->trigger();
    EXPECT_EQ(w->Area()->subWindowList().size(), 1);
    EXPECT_EQ(gStockPointsOn, 1);
}

TEST_F(MenuRoutesTest, TheDepreciationQuestionAndTheTypeChecks)
{
    for (const char* n : {"frmdepr", "frmttypeopt", "frmVouchertypes", "MnuQuickBkp"})
        StandIn(n);
    registry::RegisterFactory(routes::kRegisterWindow, [](QWidget* parent) { return new QWidget(parent); });
    w->Sync();

    // No saved schedule: no question, a fresh one.
    A("mnudepr")->trigger();
    gCompanyConn->Execute("INSERT INTO depr (Act_Name, Depr_Percent) VALUES ('Furniture', 10)");
    ScriptedMsgBox::Instance().Expect("Show Previous Values ", vbYes);
    A("mnudepr")->trigger();
    ScriptedMsgBox::Instance().Expect("Show Previous Values ", vbNo);
    A("mnudepr")->trigger();
    ScriptedMsgBox::Instance().Expect("Show Previous Values ", vbCancel);
    A("mnudepr")->trigger();
    ASSERT_EQ(opened.size(), 3);
    EXPECT_FALSE(opened[0].second.value("predep").toBool());
    EXPECT_EQ(opened[0].second.value("Dtp").toDate(), QDate(2018, 8, 15));
    EXPECT_TRUE(opened[1].second.value("predep").toBool());
    EXPECT_FALSE(opened[2].second.value("predep").toBool());
    opened.clear();

    // Only built-in types: the outward register refuses, the new entry opens
    // the type chooser (built-in types count there).
    gCompanyConn->Execute("DELETE FROM ttypes WHERE tt_id > 0 OR tt_id = -103");
    ScriptedMsgBox::Instance().Expect("You have not Created Sales Transaction Types. Create Transaction Types from Setup Menu");
    A("So_List")->trigger();
    ScriptedMsgBox::Instance().Expect("You have not Created Any Financial Transaction Types");
    A("Vouchers")->trigger();
    EXPECT_TRUE(w->Area()->subWindowList().isEmpty());
    gCompanyConn->Execute("DELETE FROM ttypes WHERE inward = -1");
    ScriptedMsgBox::Instance().Expect(" No Transacion Types Found ");
    A("Vo_NewEntry")->trigger();
    gCompanyConn->Execute("INSERT INTO ttypes (TT_ID, TType, VouchType, InWard) VALUES (-103, 'Counter Sale', 'Sales', 0)");
    A("So_New")->trigger();
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened[0].first, "frmttypeopt");
    EXPECT_FALSE(opened[0].second.value("inoutward").toBool());
    EXPECT_EQ(opened[0].second.value("Scrn_type").toInt(), 0);
    opened.clear();

    // The quick backup is for a file company only.
    gDbType = 1;
    A("Utl_opt(4)")->trigger();
    EXPECT_TRUE(opened.isEmpty());
    gDbType = 0;
    A("Utl_opt(4)")->trigger();
    EXPECT_EQ(opened.size(), 1);
}

TEST_F(MenuRoutesTest, SomeEntriesIgnoreAFailingWindowOthersShowIt)
{
    for (const char* n : {"frmttypes", "frmAdjBills"})
        registry::RegisterOpener(n, [](const registry::Vars&) { throw std::runtime_error("window failed to load"); });
    w->Sync();
    A("mnutrantypes")->trigger(); // Document Types: quietly nothing
    ScriptedMsgBox::Instance().Expect("window failed to load");
    A("mnuunadjusted")->trigger();
}

TEST_F(MenuRoutesTest, TheToolbarRunsTheSameRows)
{
    registry::RegisterFactory(routes::kRegisterWindow, [](QWidget* parent) { return new QWidget(parent); });
    registry::RegisterFactory("setacc", [](QWidget* parent) { return new QWidget(parent); });
    StandIn("frmrepcbpm");
    w->Sync();
    const int si = w->Menus().toolbar.PositionOf("SI");
    const int ca = w->Menus().toolbar.PositionOf("CA");
    const int bb = w->Menus().toolbar.PositionOf("BB");
    w->ShortCutButtonClick(si);
    w->ShortCutButtonClick(si);
    EXPECT_EQ(w->Area()->subWindowList().size(), 1) << "the goods inward register, once";
    w->ShortCutButtonClick(ca);
    EXPECT_EQ(w->Area()->subWindowList().size(), 2) << "the accounts list opens modeless beside it";
    ScriptedMsgBox::Instance().Expect("Bank Account(s) Are Not found . First Create Bank Accoount(s)");
    w->ShortCutButtonClick(bb);
    EXPECT_TRUE(opened.isEmpty());
}

TEST_F(MenuRoutesTest, AFactoryWindowGetsItsVariablesAsPropertiesAndShowsModally)
{
    registry::RegisterFactory("frmtrialpm", [](QWidget* parent) { return new QDialog(parent); });
    w->Sync();
    ModalScript script;
    script.Expect<QDialog>([this](QDialog* d) {
        EXPECT_EQ(d->property("M_Rptid").toInt(), 1);
        EXPECT_FALSE(d->property("trialopn").toBool());
        EXPECT_EQ(d->property("HelpContextID").toInt(), 28);
        EXPECT_EQ(d->parentWidget(), w.get());
        d->reject();
    });
    A("TrailBalance")->trigger();
    EXPECT_EQ(script.Handled(), 1);
    EXPECT_TRUE(w->Area()->subWindowList().isEmpty());
}

TEST_F(MenuRoutesTest, ReportsOpenByIdAndGstEntriesByIndex)
{
    StandIn("frmsalpurreg");
    QList<QVariantMap> reports;
    registry::RegisterReportRoutine(55316, [&](const registry::Vars& v) { reports << v; });
    w->Sync();
    ASSERT_TRUE(A("MnuAreaSalesCollection(4)")->isEnabled());
    EXPECT_EQ(A("MnuAreaSalesCollection(4)")->text(), "Item Vs Area Sales");
    A("MnuAreaSalesCollection(4)")->trigger();
    ASSERT_EQ(reports.size(), 1);
    EXPECT_EQ(reports[0].value("mRpt_ID").toInt(), 55316);
    EXPECT_FALSE(A("MnuAreaSalesCollection(3)")->isEnabled()) << "report 55313 has nothing registered";

    // GSTR-3 and GSTR-9 are not built; GST register index 9 is kind 18.
    QStringList titles;
    msg::Handler scripted = msg::SetHandler([&](const QString& prompt, int, const QString& title) {
        titles << prompt + " | " + title;
        return int(vbOK);
    });
    for (const char* e : {"GSTR1(2)", "GSTR1(4)"}) {
        EXPECT_TRUE(A(e)->isEnabled()) << e;
        A(e)->trigger();
    }
    msg::SetHandler(scripted);
    EXPECT_EQ(titles, (QStringList{"Coming Soon... | GST Returns", "Coming Soon... | GST Returns"}));
    A("GSTInputReg(9)")->trigger();
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened[0].first, "frmsalpurreg");
    EXPECT_EQ(opened[0].second.value("Reg_type").toInt(), 18);
}

TEST_F(MenuRoutesTest, EveryRowNamesAMenuEntryOfTheMainWindow)
{
    QSet<QString> seen;
    for (const routes::Route& r : routes::Table()) {
        EXPECT_TRUE(w->Menus().menus.Has(r.entry)) << r.entry.toStdString();
        EXPECT_FALSE(seen.contains(r.entry)) << "twice: " << r.entry.toStdString();
        seen.insert(r.entry);
    }
}

TEST_F(MenuRoutesTest, TheTouchLauncherRunsTheMenuEntriesOfItsButtons)
{
    for (const char* n : {"frmsac", "RptOptions", "setacc", "frmtrialpm", "frmdbtpm", "frmrepcbpm", "frmdbpm"})
        StandIn(n);
    registry::RegisterFactory(routes::kRegisterWindow, [](QWidget* parent) { return new QWidget(parent); });
    w->Sync();
    FrmTouchScreen t(*w);
    t.resize(1000, 620);
    t.show();
    QApplication::processEvents();
    EXPECT_EQ(t.lblCOmpanyname->text(), "Demo Traders");
    auto shown = [&] {
        QStringList c;
        for (QPushButton* b : t.cmdOpt)
            if (b->isVisible())
                c << b->text();
        return c;
    };
    EXPECT_EQ(shown().size(), 9) << "Masters";
    Shot(&t, "touch_masters");
    t.grab().save("/tmp/touch_masters.png");
    const int sizes[] = {9, 7, 10, 9, 10};
    for (int g = 0; g < 5; ++g) {
        t.groupButtons[g]->click();
        EXPECT_EQ(shown().size(), sizes[g]) << t.groupButtons[g]->text().toStdString();
    }
    t.groupButtons[1]->click();
    EXPECT_EQ(shown().first(), "Goods Inward - New Entry");
    Shot(&t, "touch_activities");
    t.grab().save("/tmp/touch_activities.png");
    t.resize(1010, 630);
    QApplication::processEvents();
    EXPECT_EQ(shown().size(), 9) << "a resize shows the Masters group again";
    EXPECT_EQ(shown().first(), "Accounts");

    // Accounts opens the single account creation, not the list; the stock
    // movement buttons carry indexes 0, 2 and 1.
    for (const char* tag : {"301", "302", "505", "506", "507", "701"})
        EXPECT_TRUE(t.Dispatch(tag)) << tag;
    EXPECT_FALSE(t.Dispatch("311"));
    ASSERT_EQ(opened.size(), 6);
    EXPECT_EQ(opened[0].first, "frmsac");
    EXPECT_EQ(opened[0].second.value("m_accflg").toInt(), -1);
    EXPECT_EQ(opened[0].second.value("m_nactype").toString(), "Customer");
    EXPECT_EQ(opened[1].first, "setacc");
    EXPECT_EQ(opened[2].second.value("mRpt_ID").toInt(), 13238);
    EXPECT_EQ(opened[3].second.value("mRpt_ID").toInt(), 13237);
    EXPECT_EQ(opened[4].second.value("mRpt_ID").toInt(), 13252);
    EXPECT_EQ(opened[5].first, "frmtrialpm");
    EXPECT_EQ(opened[5].second.value("M_Rptid").toInt(), 0);

    // The goods inward register twice: one register, as from the menu.
    t.Dispatch("402");
    t.Dispatch("402");
    EXPECT_EQ(w->Area()->subWindowList().size(), 1);
}

TEST_F(MenuRoutesTest, ScreenshotOfTheMenusWithTheBuiltWindowsRegistered)
{
    mainsession::RegisterWindows();
    for (const char* n : {"RptOptions", "frmtrialpm", "setacc", "FRM_COI"})
        StandIn(n);
    w->Sync();
    w->resize(1100, 640);
    w->show();
    QApplication::processEvents();
    QList<QMenu*> menus;
    for (const char* m : {"mnucompany", "mnusetup", "mnuTran", "mnuinventoryreports", "mnuaccrpt", "Utilities", "mnuWK"}) {
        ASSERT_TRUE(w->Menu(m)) << m;
        menus << w->Menu(m);
    }
    const QImage out = menushots::WithMenus(w.get(), menus);
    const QString dir = qEnvironmentVariable("VJ_SHOTS", "/tmp");
    EXPECT_TRUE(out.save(QDir(dir).filePath("mainwindow_routes.png")));
    EXPECT_TRUE(A("mnu_WKsoft(0)")->isEnabled());
    EXPECT_TRUE(A("Balance_Sheet")->isEnabled());
    EXPECT_FALSE(A("mnucharges")->isEnabled()) << "no charges window yet";
}

} // namespace
