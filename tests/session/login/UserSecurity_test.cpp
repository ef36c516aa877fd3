#include "LoginFixture.h"
#include "platform/msg/MsgBox.h"
#include "session/login/LoginChecks.h"
#include "session/login/ui/UserSecurity.h"
#include "session/mainwindow/ui/SessionWiring.h"
#include "shared/general/WindowRegistry.h"

#include <QApplication>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

using namespace testsupport;
using namespace logintest;

namespace {

// The login tests' core database on SQLite, the administrator logged in
// without a company.
class UserSecurityWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        db = std::make_unique<TestDb>(Engine::SQLite, QStringLiteral("core"));
        installation::CreateCoreDatabase(*db->conn);
        AddUsersAndCompanies(*db->conn);
        gCoreConn = db->conn;
        gUserId = 1;
        gLoginDate = QDate(2018, 6, 1);
    }
    void TearDown() override
    {
        ResetLoginState();
        ResetGlobals();
    }
    QStringList Rows(int uid, const QString& cid)
    {
        QStringList out;
        db::Recordset rs = db->conn->OpenRecordset(
            "SELECT task_id, opt1, opt2, opt3, opt4 FROM tasks WHERE user_id = ? AND cid = ? ORDER BY task_id", {uid, cid});
        for (; !rs.Eof(); rs.MoveNext()) {
            QString s = QString::number(rs.GetInt("task_id")) + ":";
            for (int i = 1; i <= 4; ++i)
                s += rs.GetInt(QString("opt%1").arg(i)) != 0 ? "1" : "0";
            out << s;
        }
        return out;
    }
    std::unique_ptr<TestDb> db;
};

QTreeWidgetItem* Node(QTreeWidget* t, const QString& text)
{
    const auto found = t->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
    return found.isEmpty() ? nullptr : found.first();
}

QListWidgetItem* Row(QListWidget* l, const QString& text)
{
    const auto found = l->findItems(text, Qt::MatchExactly);
    return found.isEmpty() ? nullptr : found.first();
}

void Shot(QWidget* w, const QString& name)
{
    const QString dir = qEnvironmentVariable("VJ_SHOTS");
    if (dir.isEmpty())
        return;
    QDir().mkpath(dir);
    w->grab().save(QDir(dir).filePath(name + QStringLiteral(".png")));
}

} // namespace

TEST_F(UserSecurityWindow, OpensFromTheRegistryForAnAdministratorOnly)
{
    mainsession::RegisterWindows();
    ASSERT_TRUE(registry::HasOpener("UserSecurity"));
    bool shown = false;
    QTimer::singleShot(0, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<UserSecurity*>(w); d && d->isVisible()) {
                shown = true;
                EXPECT_EQ(d->windowTitle(), "Users Creation & Tasks Management");
                EXPECT_EQ(d->Lst_Users->count(), 2);
                EXPECT_FALSE(d->SSTab1->isEnabled());
                d->Cmd_Close->click();
            }
    });
    registry::Open("UserSecurity");
    EXPECT_TRUE(shown);

    gUserId = 2;
    ScriptedMsgBox::Instance().Expect("Only an administrator can manage users.");
    registry::Open("UserSecurity"); // no window: a shown one would block the test
}

TEST_F(UserSecurityWindow, NewUserWithRightsFromTheTasksTab)
{
    UserSecurity w(*db->conn);
    w.show();
    EXPECT_FALSE(w.Cmd_Delete->isEnabled()) << "the first user is the system-defined one";
    w.Lst_Users->setCurrentRow(1);
    EXPECT_TRUE(w.Cmd_Delete->isEnabled());

    w.Cmd_New->click();
    EXPECT_FALSE(w.Fra_Command->isEnabled());
    EXPECT_FALSE(w.Lst_Users->isEnabled());
    QTest::keyClicks(w.Txt_UserName, "Kiran");
    QTest::keyClicks(w.Txt_ShortName, "KRN1"); // three characters at most
    EXPECT_EQ(w.Txt_ShortName->text(), "KRN");
    Row(w.Lst_Comp, "Alpha Traders")->setCheckState(Qt::Checked);

    // No password yet: refused, the entry stays.
    ScriptedMsgBox::Instance().Expect("Enter Password");
    w.Cmd_Save->click();
    EXPECT_TRUE(w.Cmd_Save->isEnabled());
    QTest::keyClicks(w.Txt_Passward, "Kiran#1");

    // Masters ticked whole, then Accounts without delete and Print; a leaf of
    // an unticked page grants nothing.
    w.SSTab1->setCurrentIndex(1);
    Node(w.TV_Tasks, "Masters")->setCheckState(0, Qt::Checked);
    QTreeWidgetItem* accounts = Node(w.TV_Tasks, "Accounts");
    ASSERT_TRUE(accounts);
    EXPECT_EQ(accounts->checkState(0), Qt::Checked);
    accounts->child(2)->setCheckState(0, Qt::Unchecked);
    accounts->child(3)->setCheckState(0, Qt::Unchecked);
    EXPECT_EQ(accounts->checkState(0), Qt::Checked);
    QTreeWidgetItem* setupUsers = Node(w.TV_Tasks, "Set Up Users");
    setupUsers->child(0)->setCheckState(0, Qt::Checked);
    EXPECT_EQ(setupUsers->checkState(0), Qt::Unchecked);
    w.TV_Tasks->expandItem(Node(w.TV_Tasks, "Masters"));
    w.TV_Tasks->expandItem(accounts);
    w.TV_Tasks->scrollToItem(Node(w.TV_Tasks, "Masters"), QAbstractItemView::PositionAtTop);
    Shot(&w, "UserSecurity_tasks");

    w.Cmd_Save->click();
    const int uid = login::UserIdOf(*db->conn, "Kiran");
    ASSERT_GT(uid, 2);
    EXPECT_TRUE(Rows(uid, "101").contains("201:1100"));
    EXPECT_FALSE(Rows(uid, "101").contains("7:1000")) << "a leaf of an unticked page";
    EXPECT_TRUE(Rows(uid, "102").isEmpty());
    EXPECT_EQ(w.Lst_Users->count(), 3);
    EXPECT_FALSE(w.SSTab1->isEnabled());
    EXPECT_TRUE(w.Lst_Users->isEnabled());

    // Edit shows the saved rights; a click on another company shows the
    // user's rights there (none).
    w.Lst_Users->setCurrentRow(2);
    w.Cmd_Edit->click();
    EXPECT_EQ(w.Txt_UserName->text(), "Kiran");
    EXPECT_TRUE(w.Txt_Passward->text().isEmpty());
    EXPECT_EQ(Node(w.TV_Tasks, "Accounts")->child(1)->checkState(0), Qt::Checked);
    EXPECT_EQ(Node(w.TV_Tasks, "Accounts")->child(2)->checkState(0), Qt::Unchecked);
    w.Lst_Comp_Click(Row(w.Lst_Comp, "Gamma Agencies"));
    EXPECT_EQ(Node(w.TV_Tasks, "Accounts")->checkState(0), Qt::Unchecked);
    w.Cmd_Cancel->click();
}

TEST_F(UserSecurityWindow, EditingTheAdministratorAndDeleting)
{
    UserSecurity w(*db->conn);
    w.show();
    w.Lst_Users->setCurrentRow(0);
    w.Cmd_Edit->click();
    EXPECT_FALSE(w.Txt_UserName->isEnabled());
    EXPECT_FALSE(w.SSTab1->isTabVisible(1));
    EXPECT_EQ(w.Lbl_CmpTitile->text(), "Select A Company to DeActivate to This User");
    EXPECT_EQ(Row(w.Lst_Comp, "Beta Stores")->checkState(), Qt::Checked);
    EXPECT_EQ(Row(w.Lst_Comp, "Alpha Traders")->checkState(), Qt::Unchecked);
    w.Cmd_Cancel->click();

    ScriptedMsgBox::Instance().Expect(" System Defined User Could Not be Deleted");
    w.Cmd_Delete_Click();
    w.Lst_Users->setCurrentRow(1);
    ScriptedMsgBox::Instance().Expect("Are U Sure Want to Delete the User 'Ravi' Including All Permissions ", vbCancel);
    w.Cmd_Delete->click();
    EXPECT_EQ(w.Lst_Users->count(), 2);
    ScriptedMsgBox::Instance().Expect("Are U Sure Want to Delete the User 'Ravi' Including All Permissions ", vbOK);
    w.Cmd_Delete->click();
    EXPECT_EQ(w.Lst_Users->count(), 1);
    EXPECT_EQ(login::UserIdOf(*db->conn, "Ravi"), 0);
}
