#include "LoginFixture.h"
#include "session/login/UserTasks.h"
#include "session/login/ui/UserTasksUi.h"
#include "session/schema/TaskCatalogue.h"

#include <QAction>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QWidget>

using namespace testsupport;
using namespace logintest;

namespace {
class Rights : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        if (IsSkipped())
            return;
        db = std::make_unique<TestDb>(GetParam(), QStringLiteral("core"));
        installation::CreateCoreDatabase(*db->conn);
        AddUsersAndCompanies(*db->conn);
        gCoreConn = db->conn;
        gCompanyId = "101";
        gUserId = 2;
    }
    void TearDown() override { ResetLoginState(); }
    void Grant(const QString& cid, int task, QVariantList flags)
    {
        QVariantList p{cid, 2, task};
        p << flags;
        db->conn->Execute("INSERT INTO tasks (cid, user_id, task_id, opt1, opt2, opt3, opt4, opt5, opt6) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)", p);
    }
    std::unique_ptr<TestDb> db;
};
} // namespace

TEST_P(Rights, RightsTextOfTheUserInTheOpenCompany)
{
    // No row: nothing granted, then the number of options of the task's
    // module (4 on entry pages, 1 on reports).
    EXPECT_EQ(UserTasks::GetTaskRights(2, 201), "0,0,0,0,0,0,4");
    EXPECT_EQ(UserTasks::GetTaskRights(2, 13201), "0,0,0,0,0,0,1");
    EXPECT_EQ(UserTasks::GetTaskRights(2, 999999), "0,0,0,0,0,0,0");
    EXPECT_EQ(UserTasks::GetTaskRights(2, 0), ",0");

    // Flags stored as -1 or 1 both read "1"; a Null reads "0".  A row of
    // another company counts for nothing here.
    Grant("101", 201, {-1, 0, 1, db::Null(), 0, 0});
    Grant("103", 401, {-1, -1, -1, -1, 0, 0});
    EXPECT_EQ(UserTasks::GetTaskRights(2, 201), "1,0,1,0,0,0,4");
    EXPECT_EQ(UserTasks::GetTaskRights(2, 401), "0,0,0,0,0,0,4");
    EXPECT_TRUE(UserTasks::HasRight(201, UserTasks::New));
    EXPECT_FALSE(UserTasks::HasRight(201, UserTasks::Edit));
    EXPECT_TRUE(UserTasks::HasRight(201, UserTasks::Delete));
    EXPECT_FALSE(UserTasks::HasRight(201, UserTasks::Print));
    EXPECT_FALSE(UserTasks::HasRight(401, UserTasks::New));
    EXPECT_TRUE(UserTasks::HasRight(0, UserTasks::New)); // no task: nothing to gate

    // User 1 and administrators hold everything, rows or not.
    EXPECT_EQ(UserTasks::GetTaskRights(1, 401), "1,1,1,1,1,1,0");
    gUserType = UserTasks::GetUserType(1);
    EXPECT_EQ(gUserType, "ADMIN");
    EXPECT_EQ(UserTasks::GetTaskRights(2, 401), "1,1,1,1,1,1,0");
    EXPECT_TRUE(UserTasks::HasRight(401, UserTasks::Delete));
    EXPECT_EQ(UserTasks::GetUserType(2), "");
    EXPECT_EQ(UserTasks::GetUserType(42), "");

    // A failing read grants nothing and does not fail the caller.
    gUserType.clear();
    db->conn->Execute("DROP TABLE tasks");
    EXPECT_EQ(UserTasks::GetTaskRights(2, 201), "0,0,0,0,0,0,4");
    EXPECT_FALSE(UserTasks::HasRight(201, UserTasks::New));
}

// The core database comes with the rights tree: modules, each task's module
// as its higher task, the rights of each module, and the pages of the windows.
TEST_P(Rights, CoreDatabaseCarriesTheRightsTree)
{
    auto& c = *db->conn;
    EXPECT_EQ(c.Scalar("SELECT COUNT(*) FROM Modules").toInt(), 6);
    EXPECT_EQ(c.Scalar("SELECT task_higher FROM taskmaster WHERE task_id = 401").toInt(), 3);
    EXPECT_EQ(c.Scalar("SELECT task_higher FROM taskmaster WHERE task_id = 58021").toInt(), 6);
    EXPECT_EQ(c.Scalar("SELECT COUNT(*) FROM taskoptions WHERE task_id = 2").toInt(), 4);
    // Every window of masters and activities can be granted (a page in its
    // module); reports bring their pages with their layouts.
    EXPECT_EQ(c.Scalar("SELECT Module_Id FROM ddp_page WHERE DD_ID = 201").toInt(), 2);
    EXPECT_EQ(c.Scalar("SELECT Module_Id FROM ddp_page WHERE DD_ID = 403").toInt(), 3);
    EXPECT_TRUE(c.Scalar("SELECT DD_ID FROM ddp_page WHERE DD_ID = 13201").isNull());
    EXPECT_EQ(c.Scalar("SELECT COUNT(*) FROM ddp_page WHERE DD_Type = 0").toInt(), 0); // no layouts among them
}

INSTANTIATE_TEST_SUITE_P(Engines, Rights, AllEngines(), EngineName);

TEST(TaskCatalogue, EachTaskOnceInAKnownModule)
{
    QSet<int> seen, modules;
    for (const auto& m : schema::RightsModules())
        modules.insert(m.id);
    for (const auto& t : schema::TaskCatalogue()) {
        EXPECT_FALSE(seen.contains(t.taskId)) << t.taskId;
        seen.insert(t.taskId);
        EXPECT_TRUE(modules.contains(t.module)) << t.taskId;
    }
    // The layouts that the GST seeding adds are never pages of the catalogue.
    for (int id : {54617, 13285, 55259, 58001, 58021})
        EXPECT_FALSE(schema::FindTask(id)->screen) << id;
}

// Controls follow the rights: flag 1 enables, anything else disables; a
// denied second control takes the visibility the caller asks; option
// buttons that end enabled are selected.
TEST(RightsOnControls, EntryWindowButtonsAndOptionButtons)
{
    QTemporaryDir dir;
    gCoreConn = db::Connection::OpenSQLite(dir.filePath("core.db"), true);
    installation::CreateCoreDatabase(*gCoreConn);
    AddUsersAndCompanies(*gCoreConn);
    gCompanyId = "101";
    gUserId = 2;
    gCoreConn->Execute("INSERT INTO tasks (cid, user_id, task_id, opt1, opt2, opt3, opt4) VALUES ('101', 2, 201, 1, 0, 1, 0)");

    QWidget w;
    auto* newB = new QPushButton("New", &w);
    auto* editB = new QPushButton("Edit", &w);
    auto* delB = new QPushButton("Delete", &w);
    auto* printB = new QPushButton("Print", &w);
    QAction menuEdit("Edit");
    EXPECT_EQ(UserTasks::GetTaskRights(2, 201, newB, editB, delB, printB), "1,0,1,0,0,0,4");
    EXPECT_TRUE(newB->isEnabled());
    EXPECT_FALSE(editB->isEnabled());
    EXPECT_FALSE(editB->isHidden());
    UserTasks::GetTaskRights(2, 201, nullptr, editB, nullptr, nullptr, nullptr, nullptr, false);
    EXPECT_TRUE(editB->isHidden()); // denied and not to be shown
    EXPECT_TRUE(delB->isEnabled());
    EXPECT_FALSE(printB->isEnabled());

    // Kept text applied later, to a menu action.
    menuEdit.setEnabled(false);
    UserTasks::ApplyTaskRights("0,1,0,0,0,0,4", nullptr, &menuEdit);
    EXPECT_TRUE(menuEdit.isEnabled());
    UserTasks::ApplyTaskRights("0,0,0,0,0,0,4", nullptr, &menuEdit, nullptr, nullptr, nullptr, nullptr, false);
    EXPECT_FALSE(menuEdit.isEnabled());
    EXPECT_FALSE(menuEdit.isVisible());

    // Two option buttons of a group at positions 1 and 2.
    gCoreConn->Execute("INSERT INTO tasks (cid, user_id, task_id, opt1, opt2) VALUES ('101', 2, 13201, 0, 1)");
    auto* screen = new QRadioButton("Screen", &w);
    auto* preview = new QRadioButton("Preview", &w);
    UserTasks::GetTaskRights(2, 13201, screen, preview);
    EXPECT_FALSE(screen->isEnabled());
    EXPECT_TRUE(preview->isEnabled());
    EXPECT_TRUE(preview->isChecked());
    UserTasks::ApplyTaskRights("1,1,0,0,0,0,1", screen, preview);
    EXPECT_TRUE(screen->isChecked()); // the lower position wins

    // A forced second control is enabled whatever its right.
    auto* forced = new QPushButton("Edit", &w);
    UserTasks::GetTaskRights(2, 401, nullptr, forced, nullptr, nullptr, nullptr, nullptr, false, true);
    EXPECT_TRUE(forced->isEnabled());

    // User 1: the controls stay as the window made them.
    auto* untouched = new QPushButton("New", &w);
    untouched->setEnabled(false);
    EXPECT_EQ(UserTasks::GetTaskRights(1, 201, untouched), "1,1,1,1,1,1,0");
    EXPECT_FALSE(untouched->isEnabled());
}
