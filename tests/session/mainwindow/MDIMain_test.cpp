#include "platform/msg/MsgBox.h"
#include "session/company/CompanyOptions.h"
#include "session/company/clsCompany.h"
#include "session/mainwindow/ActiveChildCommands.h"
#include "session/mainwindow/CompanyMenus.h"
#include "session/mainwindow/MainSession.h"
#include "session/mainwindow/MenuRights.h"
#include "shared/general/WindowRegistry.h"
#include "session/mainwindow/ui/MDIMain.h"
#include "session/startup/Installation.h"
#include "session/startup/ReportDateRange.h"
#include "shared/general/SessionState.h"
#include "support/TestSupport.h"
#include "session/mainwindow/MenuShots.h"

#include <QAction>
#include <QCloseEvent>
#include <QDir>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QStatusBar>
#include <QTest>
#include <QToolBar>

using namespace testsupport;

namespace {

// A child window that records the commands it gets and may keep an unsaved
// edit (refusing to close).
class Child : public QWidget, public ActiveChildCommands {
public:
    explicit Child(const QString& title, bool refuse = false) : refuse(refuse)
    {
        setWindowTitle(title);
        resize(420, 260);
    }
    bool ChildCommand(const QString& name, const QVariantList& args) override
    {
        if (name == childcmd::BillCheck_Click || name == childcmd::Preview_Click)
            throw std::runtime_error("printer not ready");
        if (name == childcmd::Find_Click)
            return false;
        calls << name + QLatin1Char('(') + QVariant(args).toStringList().join(QLatin1Char(',')) + QLatin1Char(')');
        return true;
    }
    void closeEvent(QCloseEvent* e) override
    {
        if (refuse)
            e->ignore();
    }
    bool refuse;
    QStringList calls;
};

// An installation with the company "Demo Traders" (2018-19), its main
// window, and a user logged in on 15 Aug 2018.
class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        data = home.filePath("data");
        QDir().mkpath(data);
        gCoreConn = db::Connection::OpenSQLite(QDir(data).filePath("Ru_VAve.mdb"), true);
        installation::CreateCoreDatabase(*gCoreConn);
        installation::CreateCompanyYear(*gCoreConn, "001", "Demo Traders", QDate(2018, 4, 1), data);
        for (auto [page, module] : {std::pair{201, 2}, {211, 2}, {401, 3}, {402, 3}, {13232, 4}, {13202, 5}})
        {
            gCoreConn->Execute("DELETE FROM ddp_page WHERE DD_ID = ?", {page});
            gCoreConn->Execute("INSERT INTO ddp_page (DD_ID, DD_Name, Module_Id) VALUES (?, ?, ?)",
                               {page, QString("page %1").arg(page), module});
        }
        gLoginDate = QDate(2018, 8, 15);
        options::ResetAll();
        menurights::UseDefaults();
        w = std::make_unique<MDIMain>();
    }
    void TearDown() override
    {
        w.reset();
        registry::Clear();
        mainsession::gShowLogin = {};
        mainsession::gWeeklyBackup = {};
        options::ResetAll();
        gDateRangePreset = 1;
    }
    // The login of a user, then the company open.
    void Login(int uid, const QString& name, const QString& type, const QList<std::pair<int, bool>>& tasks = {})
    {
        gUserId = uid;
        gUserType = type;
        for (auto [task, opt1] : tasks)
            gCoreConn->Execute("INSERT INTO tasks (cid, user_id, task_id, opt1) VALUES ('001', ?, ?, ?)",
                               {uid, task, opt1 ? -1 : 0});
        mainsession::EditMenus([&](menus::MainMenus& m) { companymenus::LoginMenus(m, name); });
        gUserName = name.toLower();
        ASSERT_TRUE(company::Usecomp("Demo Traders"));
    }
    Child* Open(const QString& title, bool refuse = false)
    {
        auto* c = new Child(title, refuse);
        w->AddChild(c);
        return c;
    }
    QAction* A(const QString& entry) const { return w->Action(entry); }

    // The window, and below it the menus of its menu bar opened one by one.
    void Screenshot(const QString& file)
    {
        w->resize(1100, 640);
        w->show();
        QApplication::processEvents();
        QList<QMenu*> menus;
        for (QAction* a : w->menuBar()->actions())
            if (a->isVisible() && a->menu())
                menus << a->menu();
        const QImage out = menushots::WithMenus(w.get(), menus);
        ASSERT_TRUE(out.save(file));
    }

    QTemporaryDir home;
    QString data;
    std::unique_ptr<MDIMain> w;
};

} // namespace

TEST_F(MainWindowTest, BeforeTheLoginOnlyTheSessionEntriesShow)
{
    EXPECT_EQ(w->windowTitle(), "VJ Vendora+ ");
    QStringList shown;
    for (QAction* a : w->menuBar()->actions())
        if (a->isVisible())
            shown << a->text();
    EXPECT_EQ(shown, (QStringList{"Fi&le", "&Window", "VJSoft"}));
    QStringList file;
    for (QAction* a : w->Menu("mnucompany")->actions())
        if (a->isVisible())
            file << a->objectName();
    EXPECT_EQ(file, (QStringList{"mnulogon", "Set_DataBase_Server", "mnups", "mnuexit"}));
    for (int pos = 1; pos <= 28; ++pos)
        EXPECT_FALSE(w->ToolButton(pos)->isEnabled()) << pos;
    EXPECT_EQ(w->PanelText(1), "Ready");
    EXPECT_EQ(w->PanelText(7), QDate::currentDate().toString("dd MMM, yyyy"));
}

TEST_F(MainWindowTest, AnEntryIsEnabledOnlyOnceItsWindowIsRegistered)
{
    Login(1, "admin", "ADMIN");
    EXPECT_FALSE(A("mnuclosing_stock")->isEnabled());
    EXPECT_FALSE(A("mnuopt")->isEnabled());
    EXPECT_FALSE(w->ToolButton(13)->isEnabled()) << "Closing Stock needs the report option window";

    QList<QVariantMap> opened;
    registry::RegisterOpener("frmopt", [&](const QVariantMap& p) { opened << p; });
    registry::RegisterOpener("RptOptions", [&](const QVariantMap& p) { opened << p; });
    w->Sync();
    EXPECT_TRUE(A("mnuopt")->isEnabled());
    EXPECT_TRUE(w->ToolButton(13)->isEnabled());
    EXPECT_TRUE(A("MnuQuickSales(3)")->isEnabled()) << "a report of the report option window";

    A("mnuopt")->trigger();
    w->ShortCutButtonClick(13);
    w->ShortCutButtonMenuClick(17, 2);
    A("MnuQuickSales(3)")->trigger();
    ASSERT_EQ(opened.size(), 4);
    EXPECT_TRUE(opened[0].isEmpty());
    EXPECT_EQ(opened[1].value("mRpt_ID").toInt(), 13232);
    EXPECT_EQ(opened[2].value("mRpt_ID").toInt(), 13254);
    EXPECT_EQ(opened[3].value("mRpt_ID").toInt(), 51200) << "Item wise Sales Discount";
}

TEST_F(MainWindowTest, CloseCompanyClosesTheConnectionWhenNoChildWindowStays)
{
    Login(1, "Admin", "ADMIN");
    ASSERT_TRUE(gCompanyConn);
    EXPECT_EQ(w->windowTitle(), "VJ Vendora+ - Demo Traders [2018-2019] ");
    EXPECT_TRUE(w->PollTimerActive()) << "the poll runs from the company open on";

    // A window with an unsaved edit keeps the company open.
    Child* keeper = Open("Sales Invoice", true);
    Open("Accounts");
    A("mnuclosec")->trigger();
    EXPECT_TRUE(gCompanyConn);
    EXPECT_EQ(gCompanyId, "001");
    EXPECT_TRUE(A("mnusetup")->isVisible());
    EXPECT_FALSE(w->PollTimerActive());
    EXPECT_EQ(w->Area()->subWindowList().size(), 1) << "the other window closed";

    keeper->refuse = false;
    A("mnuclosec")->trigger();
    EXPECT_FALSE(gCompanyConn);
    EXPECT_TRUE(gCompanyId.isEmpty());
    EXPECT_TRUE(gCompanyName.isEmpty());
    EXPECT_EQ(w->windowTitle(), "VJ Vendora+ ");
    EXPECT_EQ(w->PanelText(2), "admin");
    for (const char* e : {"mnusetup", "mnuTran", "mnuinventoryreports", "mnuaccrpt", "Utilities", "mnuview", "mnuclosec"})
        EXPECT_FALSE(A(e)->isVisible()) << e;
    EXPECT_TRUE(A("mnuWind")->isVisible());
    EXPECT_TRUE(A("mnuuserm")->isVisible());
    EXPECT_TRUE(w->Menus().toolbar.At(1).enabled);
    EXPECT_TRUE(w->Menus().toolbar.At(2).enabled);
    EXPECT_TRUE(w->Menus().toolbar.At(3).enabled);
    for (int pos = 4; pos <= 28; ++pos)
        EXPECT_FALSE(w->Menus().toolbar.At(pos).enabled) << pos;
}

TEST_F(MainWindowTest, ExitStopsAtAWindowThatKeepsAnUnsavedEdit)
{
    int backups = 0;
    mainsession::gWeeklyBackup = [&] { ++backups; };
    Login(1, "admin", "ADMIN");
    w->show();
    Child* c = Open("Sales Invoice", true);
    EXPECT_FALSE(w->Exit());
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(gCompanyConn);
    EXPECT_EQ(backups, 0);

    // The close box takes the same road.
    QCloseEvent e;
    QApplication::sendEvent(w.get(), &e);
    EXPECT_FALSE(e.isAccepted());

    c->refuse = false;
    EXPECT_TRUE(w->Exit());
    EXPECT_EQ(backups, 1);
    EXPECT_FALSE(w->isVisible());
    EXPECT_FALSE(gCompanyConn);
}

TEST_F(MainWindowTest, OnlyTheFirstActivationShowsTheLogin)
{
    int logins = 0;
    mainsession::gShowLogin = [&] {
        ++logins;
        return true;
    };
    w->Sync();
    for (int i = 0; i < 2; ++i) {
        QEvent activate(QEvent::WindowActivate);
        QApplication::sendEvent(w.get(), &activate);
        QApplication::processEvents();
    }
    EXPECT_EQ(logins, 1);
    A("mnulogon")->trigger();
    EXPECT_EQ(logins, 2) << "LogOn shows it again";
}

TEST_F(MainWindowTest, PopupEntriesGoToTheActiveChildWindow)
{
    Login(1, "admin", "ADMIN");
    // No child: the help line says so and nothing fails.
    A("mnu_Edit")->trigger();
    EXPECT_EQ(w->PanelText(1), "No window is open for this command");

    Open("Register");
    Child* entry = Open("Sales Invoice");
    for (const char* item : {"Insert_Row_Before", "Insert_Row_After", "InwardAccount_Selection(0)",
                             "InwardAccount_Selection(1)", "InwardAccount_Selection(2)", "mnuDeleteRow", "Mnu_opt(4)",
                             "mnuRptView(5)", "Cancel_Menu", "mnuBillChk"})
        A(item)->trigger();
    EXPECT_EQ(entry->calls, (QStringList{"InsertRow(true)", "InsertRow(false)", "GetAccountSelection()",
                                         "GetVATAccountSelection()", "GetVATAccountSelection(1)", "DeleteRow()",
                                         "GetAccountLedger()", "RefreshClicked()"}));

    // A command the window does not answer, and one that fails.
    A("mnufind")->trigger();
    EXPECT_EQ(w->PanelText(1), "This window has no \"Find_Click\" command");
    ScriptedMsgBox::Instance().Expect("printer not ready");
    A("mnu_Preview")->trigger();

    // Date ranges only set the preset.
    A("Previous_Month")->trigger();
    EXPECT_EQ(gDateRangePreset, 2);
}

TEST_F(MainWindowTest, WindowMenuClosesAllButTheWindowThatRefuses)
{
    Login(1, "admin", "ADMIN");
    Open("One");
    Child* two = Open("Two", true);
    Open("Three");
    A("mnu_Window(4)")->trigger();
    const auto left = w->Area()->subWindowList();
    ASSERT_EQ(left.size(), 1);
    EXPECT_EQ(left.first()->widget(), two);

    // View > Toolbar twice: shown again and checked.
    w->show();
    A("mnu_View(0)")->trigger();
    EXPECT_FALSE(w->ToolBar()->isVisible());
    EXPECT_FALSE(A("mnu_View(0)")->isChecked());
    A("mnu_View(0)")->trigger();
    EXPECT_TRUE(w->ToolBar()->isVisible());
    EXPECT_TRUE(A("mnu_View(0)")->isChecked());
}

TEST_F(MainWindowTest, LogOffReturnsToTheLookAfterLoad)
{
    Login(1, "admin", "ADMIN");
    A("mnulogoff")->trigger();
    EXPECT_FALSE(gCompanyConn);
    EXPECT_TRUE(gCompanyId.isEmpty());
    EXPECT_EQ(gUserId, 1) << "the user stays known";
    EXPECT_EQ(w->windowTitle(), "VJ Vendora+ ");
    EXPECT_TRUE(w->PanelText(2).isEmpty());
    EXPECT_TRUE(A("mnulogon")->isVisible());
    EXPECT_FALSE(A("mnulogoff")->isVisible());
    EXPECT_FALSE(A("mnuopt")->isVisible());
    EXPECT_FALSE(w->PollTimerActive());
}

TEST_F(MainWindowTest, ScreenshotsOfTheAdministratorAndOfARestrictedUser)
{
    Login(1, "admin", "ADMIN");
    Open("Sales Invoice");
    w->SetPanelText(1, "Ready");
    Screenshot("/tmp/mainwindow_admin.png");
    EXPECT_TRUE(A("mnuaccrpt")->isVisible());
    // Every option of this company is off: Additional Reports has nothing
    // to show and stays out of the menu bar.
    EXPECT_TRUE(w->Menus().menus.Visible("MnuAddReports"));
    EXPECT_FALSE(A("MnuAddReports")->isVisible());

    A("mnulogoff")->trigger();
    // A clerk with the masters and goods outward, without new accounts.
    Login(7, "clerk", "USER", {{201, false}, {211, true}, {402, true}, {13232, false}, {13233, false}});
    Screenshot("/tmp/mainwindow_clerk.png");
    EXPECT_TRUE(A("mnusetup")->isVisible());
    EXPECT_TRUE(A("mnuacc")->isVisible());
    EXPECT_FALSE(A("mnusac")->isVisible());
    EXPECT_TRUE(A("So_New")->isVisible());
    EXPECT_FALSE(A("Si_New")->isVisible());
    EXPECT_FALSE(A("mnuaccrpt")->isVisible());
    EXPECT_EQ(w->PanelText(2), "clerk");
}
