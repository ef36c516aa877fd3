#include "MastersFixture.h"
#include "masters/GroupsMaster.h"
#include "masters/ui/Groups_IPM.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>

using namespace testsupport;
using namespace mastersfixture;

namespace {

class GroupsWindowTest : public CompanyTest {
protected:
    void SetUp() override
    {
        CompanyTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        c().Execute("INSERT INTO Groups (Grp_Id, GRP_NAME, Grp_Short, Grp_Behave, Rec_higher, Rec_index, Rec_Order) "
                    "VALUES (10, 'Soaps', 'SP', 'G', 0, 1, 2), (11, 'Bath Soaps', 'BS', 'G', 10, 2, 3), "
                    "(12, 'Oils', 'OL', 'G', 0, 1, 5), (30, 'Hindustan', 'HUL', 'C', 0, 1, 6)");
    }
    QList<int> Parents(const Groups_IPM& w)
    {
        QList<int> ids;
        for (int i = 0; i < w.Cmb_Group->count(); ++i)
            ids << w.Cmb_Group->itemData(i).toInt();
        return ids;
    }
};

// A new group under a parent; editing a node with children offers neither
// it nor its members as parent; closing during an edit gives the lock up;
// the company view; a picture.
TEST_P(GroupsWindowTest, NewEditAndTheHeldLock)
{
    auto* w = new Groups_IPM(t->conn);
    w->resize(900, 520);
    w->show();
    QApplication::setActiveWindow(w); // focus moves as the user's would
    EXPECT_EQ(w->TV_Groups->topLevelItemCount(), 3); // General, Soaps, Oils
    ASSERT_TRUE(w->SelectId(10));
    EXPECT_EQ(w->Txt_Type->text(), "SP");

    w->New_Click();
    ASSERT_TRUE(w->Editing());
    EXPECT_EQ(w->Lbl_Title->text(), "New Group");
    w->Txt_Name->setText("Detergent Cakes");
    w->Cmb_Group->setCurrentIndex(w->Cmb_Group->findData(10));
    w->Txt_Name->setFocus();
    w->Txt_Type->setFocus(); // leaving the name proposes its initials
    EXPECT_EQ(w->Txt_Type->text(), "DC");
    w->Ok_Click();
    EXPECT_FALSE(w->Editing());
    const int id = c().Scalar("SELECT Grp_Id FROM Groups WHERE GRP_NAME = 'Detergent Cakes'").toInt();
    EXPECT_EQ(c().Scalar("SELECT Rec_higher FROM Groups WHERE Grp_Id = ?", {id}).toInt(), 10);
    EXPECT_EQ(c().Scalar("SELECT Rec_Order FROM Groups WHERE Grp_Id = ?", {id}).toInt(), 4);
    EXPECT_EQ(w->SelectedId(), id);

    ASSERT_TRUE(w->SelectId(10));
    w->Edit_Click();
    ASSERT_TRUE(w->Editing());
    EXPECT_EQ(Parents(*w), (QList<int>{0, 1, 12})); // blank, General, Oils
    EXPECT_EQ(w->Lbl_Title->text(), "Edit Soaps");
    EXPECT_EQ(mdlGeneral::AcquireEditLock(masters::GroupLockKey(10)), 0); // held
    const QString dir = qEnvironmentVariable("VJ_SHOTS", QDir::tempPath());
    w->grab().save(dir + "/groups_ipm.png");
    w->close(); // deletes itself, giving the lock up
    const int again = mdlGeneral::AcquireEditLock(masters::GroupLockKey(10));
    EXPECT_GT(again, 0);
    mdlGeneral::ReleaseEditLock(masters::GroupLockKey(10), again);
}

TEST_P(GroupsWindowTest, CompanyViewAndDuplicates)
{
    Groups_IPM w(t->conn);
    w.Opt_Company->click();
    EXPECT_EQ(w.Lbl_Head->text(), "Item/Product Companies");
    EXPECT_EQ(w.TV_Groups->topLevelItemCount(), 1);
    w.New_Click();
    EXPECT_FALSE(w.Cmb_Group->isEnabled());
    w.Txt_Name->setText("soaps"); // a group's name
    w.Txt_Type->setText("XX");
    ScriptedMsgBox::Instance().Expect("This Group name is already exist");
    w.Ok_Click();
    ScriptedMsgBox::Instance().VerifyDone();
    EXPECT_TRUE(w.Editing());
    w.Txt_Name->setText("Godrej");
    w.Txt_Address->setText("Mumbai");
    w.Ok_Click();
    EXPECT_FALSE(w.Editing());
    EXPECT_EQ(c().Scalar("SELECT g.direct FROM Groups g WHERE GRP_NAME = 'Godrej'").toString(), "D");
    EXPECT_EQ(c().Scalar("SELECT grp_address FROM Group_Adr a JOIN Groups g ON g.Grp_Id = a.Grp_No "
                         "WHERE GRP_NAME = 'Godrej'").toString(), "Mumbai");
}

INSTANTIATE_TEST_SUITE_P(Engines, GroupsWindowTest, AllEngines(), EngineName);

} // namespace
