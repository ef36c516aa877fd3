#include "MastersFixture.h"
#include "masters/ItemDelete.h"
#include "masters/ui/FRM_COI.h"
#include "shared/general/HouseStyle.h"

#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <QtTest/QTest>

using namespace testsupport;
using namespace mastersfixture;

namespace {

class ItemListWindowTest : public CompanyTest {
protected:
    void SetUp() override
    {
        CompanyTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        c().Execute("INSERT INTO Groups (Grp_Id, GRP_NAME, Grp_Short, Grp_Behave, Rec_higher, Rec_index, Rec_Order) "
                    "VALUES (10, 'Soaps', 'SP', 'G', 1, 2, 2), (30, 'Hindustan', 'HUL', 'C', 0, 1, 3)");
        int ic = 100;
        for (const char* n : {"Lux", "Rin Bar", "Surf Excel", "Vim Gel"}) {
            ++ic;
            if (ic != 104) // item 104 is a second pack of item 103
                c().Execute("INSERT INTO Items (Item_ID, Item_Code, Item_Name) VALUES (?, ?, ?)",
                            {ic, QStringLiteral("C%1").arg(ic), QString::fromUtf8(n)});
            c().Execute("INSERT INTO Item_Grp (IC_ID, ITEM_ID, GRP_ID, Cat_Id, PsTax, PRate, Srate, MRP, PTR, HSNCODE) "
                        "VALUES (?, ?, ?, 30, 18, ?, 25, 30, 22.5, '3401')",
                        {ic, ic == 104 ? 103 : ic, ic % 2 ? 10 : 1, 12345.5 + ic});
        }
        gScreenWidthPx = 1280;
        FRM_COI::hooks() = {};
    }
    void TearDown() override
    {
        FRM_COI::hooks() = {};
        CompanyTest::TearDown();
    }
};

// The tree in both views, delete refusals and a delete that keeps a shared
// Items row, the ledger's message, and a picture.
TEST_P(ItemListWindowTest, TreeDeleteAndLedger)
{
    FRM_COI w(t->conn);
    w.resize(1100, 560);
    w.show();
    ASSERT_TRUE(w.SelectKey("I101"));
    EXPECT_TRUE(w.Tree()->currentItem()->text(0).contains("12,446.5"));
    EXPECT_TRUE(w.Header()->text().startsWith("Group / Item Name"));
    EXPECT_FALSE(w.Button("&New")->isEnabled()); // no item master registered
    EXPECT_FALSE(w.Button("&Ledger")->isEnabled());
    const QString dir = qEnvironmentVariable("VJ_SHOTS", QDir::tempPath());
    w.grab().save(dir + "/frm_coi.png");

    auto& box = ScriptedMsgBox::Instance();
    box.Expect("No Transactions found for this Item");
    w.Ledger_Click();
    box.VerifyDone();

    ASSERT_TRUE(w.SelectKey("G10"));
    box.Expect("Group can't be Deleted");
    w.Delete_Click();
    box.VerifyDone();

    // Open in the item master on another desktop.
    const int held = mdlGeneral::AcquireEditLock(masters::ItemLockKey(104));
    ASSERT_GT(held, 0);
    ASSERT_TRUE(w.SelectKey("I104"));
    box.Expect("This Item is deleting by Another user");
    w.Delete_Click();
    box.VerifyDone();
    EXPECT_TRUE(w.SelectKey("I104"));
    mdlGeneral::ReleaseEditLock(masters::ItemLockKey(104), held);

    box.Expect("Do you want to delete this item ? ", vbOK);
    w.Delete_Click();
    box.VerifyDone();
    EXPECT_FALSE(w.SelectKey("I104"));
    EXPECT_EQ(c().Scalar("SELECT COUNT(*) FROM Items WHERE Item_ID = 103").toInt(), 1); // shared with 103

    w.CompanyOption()->click();
    EXPECT_TRUE(w.SelectKey("C30"));
    EXPECT_EQ(w.Tree()->topLevelItem(0)->childCount(), 3);
    EXPECT_TRUE(w.ChildCommand(childcmd::CollapseAll, {}));
    EXPECT_FALSE(w.Tree()->currentItem()->isExpanded());

    // No companies at all: a click on the empty tree says so.
    c().Execute("DELETE FROM Groups WHERE Grp_Behave = 'C'");
    w.Refresh_Click();
    EXPECT_EQ(w.Tree()->topLevelItemCount(), 0);
    box.Expect(" There is no company to view company items");
    QTest::mouseClick(w.Tree()->viewport(), Qt::LeftButton);
    box.VerifyDone();
}

// New and Edit go to the item master with its variables; its write-back
// adds the node and New selects it.
TEST_P(ItemListWindowTest, ItemMasterThroughTheHook)
{
    QVariantMap got;
    FRM_COI* win = nullptr;
    FRM_COI::hooks().openItemMaster = [&](const QVariantMap& v) {
        got = v;
        if (!v.value("Editmode").toBool())
            win->WriteBackItem(900, true, 10, 30, "New Soap");
    };
    FRM_COI w(t->conn);
    win = &w;
    ASSERT_TRUE(w.SelectKey("I101"));
    w.Edit_Click();
    EXPECT_EQ(got.value("Isno").toInt(), 101);
    ASSERT_TRUE(w.SelectKey("I101"));
    w.New_Click();
    EXPECT_EQ(got.value("GrpNo").toInt(), 10);
    EXPECT_EQ(w.SelectedKey(), "I900");
}

INSTANTIATE_TEST_SUITE_P(Engines, ItemListWindowTest, AllEngines(), EngineName);

} // namespace
