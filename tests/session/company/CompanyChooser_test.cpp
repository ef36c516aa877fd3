#include "platform/msg/MsgBox.h"
#include "session/company/clsCompany.h"
#include "session/company/ui/frmusec.h"
#include "session/mainwindow/ui/MDIMain.h"
#include "session/startup/Installation.h"
#include "shared/general/SessionState.h"
#include "support/TestSupport.h"
#include "session/startup/WindowDriver.h"

#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

using namespace testsupport;
using testwindows::ModalScript;
using testwindows::Shot;

namespace {
QStringList Names(QListWidget* l)
{
    QStringList n;
    for (int i = 0; i < l->count(); ++i)
        n << l->item(i)->text();
    return n;
}

// The administrator's companies: Demo Traders (for the year from
// 1/Apr/2018), one with deactive Null, two deactivated, and one that
// belongs to another user only.
class CompanyChooserTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        data = home.filePath("data");
        QDir().mkpath(data);
        gCoreConn = db::Connection::OpenSQLite(QDir(data).filePath("Ru_VAve.mdb"), true);
        auto& core = *gCoreConn;
        installation::CreateCoreDatabase(core);
        installation::CreateCompanyYear(core, "001", "Demo Traders", QDate(2018, 4, 1), data);
        installation::CreateCompanyYear(core, "002", "Beta Stores", QDate(2018, 4, 1), data);
        installation::CreateCompanyYear(core, "003", "Closed Co", QDate(2018, 4, 1), data);
        installation::CreateCompanyYear(core, "004", "Gone Co", QDate(2018, 4, 1), data);
        installation::CreateCompanyYear(core, "005", "Other Co", QDate(2018, 4, 1), data);
        core.Execute("UPDATE [company master] SET deactive = NULL WHERE cid = '002'");
        core.Execute("UPDATE [company master] SET deactive = -1 WHERE cid = '003'");
        core.Execute("UPDATE [company master] SET deactive = 1 WHERE cid = '004'");
        core.Execute("INSERT INTO [user master] (uid, uname, user_short, user_type) VALUES (2, 'clerk', 'CLK', 'USER')");
        core.Execute("UPDATE [company users] SET uid = 2 WHERE cid = '005'");
        gUserId = 1;
        gUserName = "admin";
        gUserType = "ADMIN";
        gLoginDate = QDate(2018, 8, 15);
    }
    void TearDown() override { gCompanyOpenUi = {}; }
    QTemporaryDir home;
    QString data;
};
} // namespace

TEST_F(CompanyChooserTest, ListsTheUsersActiveCompaniesAndOpensTheChosenOne)
{
    MDIMain main;
    main.show();
    frmusec chooser(&main);
    EXPECT_EQ(chooser.windowTitle(), "Choose a Company to Open");
    EXPECT_EQ(Names(chooser.List1), QStringList({"Beta Stores", "Demo Traders"}));
    EXPECT_EQ(chooser.List1->currentRow(), 0);
    chooser.show();
    Shot(&chooser, "frmusec");

    bool chooserGoneFirst = false;
    gCompanyOpenUi.applyMenus = [&] { chooserGoneFirst = !chooser.isVisible(); };
    chooser.List1->setCurrentRow(1);
    chooser.cmdok->click();
    EXPECT_TRUE(chooser.opened);
    EXPECT_TRUE(chooserGoneFirst) << "the chooser closes before the company opens";
    EXPECT_EQ(gCompanyId, "001");
    ASSERT_TRUE(gCompanyConn);
    EXPECT_EQ(main.windowTitle(), "VJ Vendora+ - Demo Traders [2018-2019] ");
    EXPECT_EQ(main.PanelText(6), "15 Aug, 2018");
    Shot(&main, "mainwindow-company-open");
}

TEST_F(CompanyChooserTest, AUserWithoutCompaniesGetsAnEmptyList)
{
    gUserName = "clerk'x"; // no such user; the quote is only a value
    frmusec chooser;
    chooser.show();
    EXPECT_EQ(chooser.List1->count(), 0);
    chooser.cmdok->click();
    EXPECT_TRUE(chooser.isVisible());
    EXPECT_FALSE(chooser.opened);
    chooser.CmdCancel->click();
    EXPECT_FALSE(chooser.isVisible());
    EXPECT_TRUE(gCompanyId.isEmpty());
}

TEST_F(CompanyChooserTest, AnOpenThatStopsWithAMessageHasClosedTheChooser)
{
    gLoginDate = QDate(2018, 3, 1);
    frmusec chooser;
    chooser.show();
    ScriptedMsgBox::Instance().Expect("Log Date does'nt fall in the financial year");
    chooser.cmdok->click();
    EXPECT_FALSE(chooser.isVisible());
    EXPECT_FALSE(chooser.opened);
    EXPECT_FALSE(gCompanyConn);
}

TEST_F(CompanyChooserTest, DeleteModeStaysOpenUntilTheCompanyIsDeleted)
{
    frmusec chooser;
    chooser.setWindowTitle(frmusec::kDeleteCaption);
    QStringList asked;
    bool allow = false;
    chooser.deleteCompany = [&](const QString& name) {
        asked << name;
        return allow;
    };
    chooser.show();
    chooser.cmdok->click();
    EXPECT_TRUE(chooser.isVisible());
    EXPECT_FALSE(chooser.deleted);
    EXPECT_EQ(Names(chooser.List1), QStringList({"Beta Stores", "Demo Traders"}));
    allow = true;
    chooser.cmdok->click();
    EXPECT_FALSE(chooser.isVisible());
    EXPECT_TRUE(chooser.deleted);
    EXPECT_EQ(asked, QStringList({"Beta Stores", "Beta Stores"}));
    EXPECT_TRUE(gCompanyId.isEmpty()) << "delete mode opens nothing";
}

TEST_F(CompanyChooserTest, OpenCompanyWithNoCompaniesSaysSo)
{
    gCoreConn->Execute("DELETE FROM [company master]");
    ScriptedMsgBox::Instance().Expect("Companies not Found!");
    EXPECT_FALSE(frmusec::OpenCompany(nullptr));
}

TEST_F(CompanyChooserTest, OpenCompanyShowsTheChooserModally)
{
    MDIMain main;
    ModalScript script;
    script.Expect<frmusec>([](frmusec* f) {
        f->List1->setCurrentRow(1);
        f->cmdok->click();
    });
    EXPECT_TRUE(frmusec::OpenCompany(&main));
    EXPECT_EQ(main.windowTitle(), "VJ Vendora+ - Demo Traders [2018-2019] ");
}
