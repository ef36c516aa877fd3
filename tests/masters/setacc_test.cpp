#include "MastersFixture.h"
#include "masters/ui/setacc.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>

using namespace testsupport;
using namespace mastersfixture;

namespace {

class SetaccTest : public CompanyTest {
protected:
    void TearDown() override
    {
        setacc::hooks() = {};
        CompanyTest::TearDown();
    }
};

// The list shows the chart with its openings, deletes a free account and
// keeps the delete off for a user without the right, also from the menu.
TEST_P(SetaccTest, ListsDeletesAndFollowsTheRight)
{
    Node(700, "A", 14, 3, 9, 40, "A", "Ravi Traders");
    Node(701, "A", 14, 3, 10, 41, "A", "O'Brien Exports");
    c().Execute("INSERT INTO AccAdr (Act_id, Act_Town) VALUES (700, 'Nellore')");
    Opening(700, 1000, "D");
    Opening(700, 400, "C");
    int opened = 0;
    setacc::hooks().openAccountMaster = [&](const QVariantMap&) { ++opened; };
    {
        setacc w(t->conn);
        w.resize(1000, 640);
        w.show();
        ASSERT_TRUE(w.SelectKey("A700"));
        EXPECT_TRUE(w.Tree()->currentItem()->text(0).contains("600.00"));
        EXPECT_TRUE(w.Tree()->currentItem()->text(0).contains("Nellore"));
        EXPECT_TRUE(w.Footer()->text().contains("Difference  600.00 Cr"));
        EXPECT_TRUE(w.Header()->text().startsWith("Account Name"));
        const QString dir = qEnvironmentVariable("VJ_SHOTS", QDir::tempPath());
        w.grab().save(dir + "/setacc.png");

        EXPECT_TRUE(w.Button("&Delete")->isEnabled());
        EXPECT_FALSE(w.Button("&Ledger")->isEnabled()); // no ledger registered
        ASSERT_TRUE(w.SelectKey("A701"));
        ScriptedMsgBox::Instance().Expect("Are you sure you want to delete this account ?", vbYes);
        EXPECT_TRUE(w.ChildCommand(childcmd::Delete_Click, {}));
        ScriptedMsgBox::Instance().VerifyDone();
        EXPECT_FALSE(w.SelectKey("A701"));
        EXPECT_EQ(c().Scalar("SELECT COUNT(*) FROM Accmst WHERE Act_Id = 701").toInt(), 0);

        ASSERT_TRUE(w.SelectKey("A5"));
        ScriptedMsgBox::Instance().Expect("This is System defined account or group. You can't modified.");
        w.Edit_Click();
        EXPECT_EQ(opened, 0);
        ASSERT_TRUE(w.SelectKey("A700"));
        w.Edit_Click();
        EXPECT_EQ(opened, 1);
    }
    ScriptedMsgBox::Instance().Reset();
    gUserId = 2;
    gUserType.clear();
    setacc w(t->conn);
    w.show();
    ASSERT_TRUE(w.SelectKey("A700"));
    EXPECT_FALSE(w.Button("&Delete")->isEnabled());
    EXPECT_FALSE(w.Button("&New A/c")->isEnabled());
    w.ChildCommand(childcmd::Delete_Click, {});
    EXPECT_EQ(c().Scalar("SELECT COUNT(*) FROM Accmst WHERE Act_Id = 700").toInt(), 1);
    EXPECT_TRUE(ScriptedMsgBox::Instance().Shown().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Engines, SetaccTest, ::testing::Values(Engine::SQLite), EngineName);

} // namespace
