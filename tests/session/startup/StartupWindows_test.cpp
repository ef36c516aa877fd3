#include "platform/files/Settings.h"
#include "platform/msg/MsgBox.h"
#include "session/mainwindow/ui/MDIMain.h"
#include "session/startup/Installation.h"
#include "session/startup/SQLServer.h"
#include "session/startup/Startup.h"
#include "session/startup/ui/StartupWindows.h"
#include "session/startup/ui/frmAbout.h"
#include "session/startup/ui/frmserver.h"
#include "session/startup/ui/frmsplash.h"
#include "shared/general/SessionState.h"
#include "support/TestSupport.h"
#include "session/startup/WindowDriver.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QtTest/QTest>

using namespace testsupport;
using testwindows::ModalScript;
using testwindows::Shot;

namespace {
// An installation folder (VJ_HOME) with the start-up's windows installed.
class StartupWindowsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        home = QDir(dir.path()).absolutePath();
        qputenv("VJ_HOME", home.toUtf8());
        settings::Reset();
        startupui::InstallStartupWindows();
    }
    void TearDown() override
    {
        startupui::CloseSplash();
        startup::gStartupUi = {};
        dbmodule::gShowServerOptions = nullptr;
        gAppFolder.clear();
        qunsetenv("VJ_HOME");
        settings::Reset();
    }
    // The info database pointing at folder.
    void InfoPointingAt(const QString& folder)
    {
        auto info = installation::CreateInfoDatabase(QDir(home).filePath("Di_vode.ziz"));
        info->Execute("UPDATE ServerLocation SET Data_Location = ?", {folder});
    }
    // A data folder with a core database.
    QString DataFolder(const QString& name)
    {
        const QString f = QDir(home).filePath(name);
        QDir().mkpath(f);
        auto core = db::Connection::OpenSQLite(QDir(f).filePath("Ru_VAve.mdb"), true);
        installation::CreateCoreDatabase(*core);
        return f;
    }
    QString StoredLocation() const
    {
        auto info = db::Connection::OpenSQLite(QDir(home).filePath("Di_vode.ziz"));
        return info->Scalar("SELECT Data_Location FROM ServerLocation").toString();
    }
    QTemporaryDir dir;
    QString home;
};
} // namespace

TEST_F(StartupWindowsTest, AFolderWithoutTheCoreDatabaseShowsTheDataLocationWindowUntilOneIsChosen)
{
    const QString empty = QDir(home).filePath("empty");
    QDir().mkpath(empty);
    InfoPointingAt(empty);
    const QString data = DataFolder("data");
    startupui::ShowSplash();

    // The reason comes first, naming the folder.
    ScriptedMsgBox::Instance().Expect("The data folder " + empty + " has no core database (Ru_VAve.mdb).");
    ModalScript script;
    script.Expect<frmserver>([&](frmserver* f) {
        EXPECT_FALSE(startupui::Splash() && startupui::Splash()->isVisible()) << "the splash must not cover the window";
        EXPECT_EQ(f->windowTitle(), "Locate Database Server");
        EXPECT_EQ(f->txtpath->text(), empty);
        Shot(f, "frmserver");
        // A folder without the core database is kept, and the window stays.
        f->txtpath->setText(QDir(home).filePath("O'Brien's data"));
        ScriptedMsgBox::Instance().Expect("Company data not found. Check your server location ");
        f->cmdok->click();
        EXPECT_TRUE(f->isVisible());
        EXPECT_EQ(StoredLocation(), "O'Brien's data"); // inside the installation folder: kept relative
        // An empty box is saved too, and the window stays without a message.
        f->txtpath->clear();
        f->cmdok->click();
        EXPECT_TRUE(f->isVisible());
        EXPECT_EQ(StoredLocation(), "");
        f->txtpath->setText(data);
        f->cmdok->click();
    });
    ASSERT_TRUE(startup::OpenDatabases());
    EXPECT_EQ(script.Handled(), 1);
    EXPECT_EQ(StoredLocation(), "data");
    EXPECT_EQ(gDataLocation, data + "/");
    ASSERT_TRUE(gCoreConn);
    EXPECT_EQ(gCoreConn->FilePath(), QDir(data).filePath("Ru_VAve.mdb"));
}

TEST_F(StartupWindowsTest, AFreshInstallationLooksInTheInstallationFolder)
{
    // Nothing chosen yet: the installation folder is written and searched;
    // the window offers it, Cancel ends the start with a message.
    ScriptedMsgBox::Instance().Expect("has no core database (Ru_VAve.mdb).\r\nLocate the data folder.");
    ScriptedMsgBox::Instance().Expect("No data folder was chosen: the program ends.");
    ModalScript script;
    script.Expect<frmserver>([&](frmserver* f) {
        EXPECT_EQ(f->txtpath->text(), home);
        f->Command1->click();
    });
    EXPECT_FALSE(startup::OpenDatabases());
    EXPECT_EQ(script.Handled(), 1);
    EXPECT_EQ(gAppFolder, home + "/");
    EXPECT_EQ(StoredLocation(), ".");

    // With a core database in the installation folder the next start opens
    // it without a window.
    gInfoConn.reset();
    auto core = db::Connection::OpenSQLite(QDir(home).filePath("Ru_VAve.mdb"), true);
    installation::CreateCoreDatabase(*core);
    core.reset();
    ASSERT_TRUE(startup::OpenDatabases());
    EXPECT_EQ(gCoreConn->FilePath(), QDir(home).filePath("Ru_VAve.mdb"));
}

TEST_F(StartupWindowsTest, ACoreDatabaseThatCannotBeOpenedOffersToLocateTheServer)
{
    const QString data = QDir(home).filePath("data");
    QDir().mkpath(data);
    QFile bad(QDir(data).filePath("Ru_VAve.mdb"));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write(QByteArray(4096, 'x'));
    bad.close();
    InfoPointingAt(data);

    for (int answer : {vbNo, vbYes}) {
        SCOPED_TRACE(answer == vbYes ? "Yes" : "No");
        startupui::ShowSplash();
        // The question names the file and the engine's reason.
        ScriptedMsgBox::Instance().Expect("The core database " + QDir(data).filePath("Ru_VAve.mdb")
                                              + " cannot be opened: file is not a database\r\nDo you want to locate the data folder?",
                                          answer);
        ModalScript script;
        if (answer == vbYes)
            script.Expect<frmserver>([&](frmserver* f) {
                EXPECT_FALSE(startupui::Splash() && startupui::Splash()->isVisible());
                EXPECT_EQ(f->txtpath->text(), data + "/"); // preset with the data folder as the start-up read it
                f->Command1->click();
            });
        EXPECT_FALSE(startup::OpenDatabases());
        if (answer == vbNo)
            EXPECT_TRUE(startupui::Splash() && startupui::Splash()->isVisible()) << "No leaves the splash up";
        startupui::CloseSplash();
        gInfoConn.reset();
    }
}

TEST_F(StartupWindowsTest, TheSplashClosesOnEscAndOnTheMainWindowsFirstActivation)
{
    frmsplash* s = startupui::ShowSplash();
    ASSERT_TRUE(s);
    ASSERT_FALSE(s->ImgLogo->pixmap().isNull());
    Shot(s, "frmsplash");
    QTest::keyClick(s, Qt::Key_Escape);
    EXPECT_FALSE(s->isVisible());

    s = startupui::ShowSplash();
    MDIMain w;
    startupui::CloseSplashOnFirstActivation(&w);
    w.show();
    EXPECT_TRUE(s->isVisible());
    // The offscreen platform does not always move activation between test
    // windows: deliver the activation itself.
    QEvent activate(QEvent::WindowActivate);
    QApplication::sendEvent(&w, &activate);
    EXPECT_FALSE(s->isVisible());
}

TEST_F(StartupWindowsTest, TheStatusBarShowsTodaysDate)
{
    MDIMain w;
    const QString today = w.PanelText(7);
    EXPECT_EQ(today, startup::StatusDate(QDate::currentDate()));
    EXPECT_TRUE(QRegularExpression("^\\d\\d [A-Z][a-z]{2}, \\d{4}$").match(today).hasMatch()) << today.toStdString();
    EXPECT_EQ(startup::StatusDate(QDate(2018, 4, 1)), "01 Apr, 2018");
    EXPECT_EQ(w.windowTitle(), "VJ Vendora+ ");
}
