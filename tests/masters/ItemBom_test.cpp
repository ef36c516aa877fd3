#include "MastersFixture.h"
#include "masters/ItemBom.h"
#include "masters/ItemDependants.h"
#include "masters/ItemLoad.h"

using namespace testsupport;
using namespace mastersfixture;
using namespace masters;

namespace {

class ItemBomTest : public CompanyTest {
protected:
    void SetUp() override
    {
        CompanyTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        c().Execute("INSERT INTO Groups (Grp_Id, GRP_NAME, Grp_Short, Grp_Behave, Rec_higher, Rec_index, Rec_Order) "
                    "VALUES (10, 'Soaps', 'SP', 'G', 1, 2, 2)");
        for (int i = 1; i <= 4; ++i) {
            c().Execute("INSERT INTO Items (Item_ID, Item_Code, Item_Name) VALUES (?, ?, ?)",
                        {i, QStringLiteral("C%1").arg(i), QStringLiteral("Item %1").arg(i)});
            c().Execute("INSERT INTO Item_Grp (IC_ID, ITEM_ID, GRP_ID) VALUES (?, ?, 10)", {i, i});
        }
    }
};

TEST_P(ItemBomTest, StoredBillDropsDeletedComponentsAndPickLeavesOutTheParent)
{
    WriteItemBom(c(), 1, {{2, 1.5}, {3, 2}});
    c().Execute("DELETE FROM Item_Grp WHERE IC_ID = 3");
    const std::vector<BillRow> rows = LoadBillRows(c(), 1);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].name, "Item 2");
    // The item's load carries the bill without the deleted component, so its
    // next save drops the row.
    const ItemLoadResult l = LoadItem(c(), 1);
    WriteItemBom(c(), 1, l.bom);
    EXPECT_EQ(c().Scalar("SELECT COUNT(*) FROM Item_BOM WHERE M_IC_Id = 1").toInt(), 1);

    QList<int> offered;
    for (db::Recordset rs = c().OpenRecordset(BillPickSql(), BillPickParams(1)); !rs.Eof(); rs.MoveNext())
        offered << rs.Field(0).toInt();
    EXPECT_EQ(offered, (QList<int>{2, 4}));
}

TEST(BillOfMaterial, RowCounterAndPicks)
{
    BillOfMaterial b;
    EXPECT_EQ(b.RowCounter(), 0);
    EXPECT_EQ(b.EnterRow(5), 1);
    EXPECT_EQ(b.PickRow(40), 1);
    EXPECT_TRUE(b.Pick(1, 7, "Seven"));
    EXPECT_TRUE(b.Pick(2, 8, "Eight"));
    EXPECT_FALSE(b.Pick(3, 7, "Seven"));  // stands above
    EXPECT_FALSE(b.Pick(3, 0, ""));       // cancelled
    EXPECT_TRUE(b.Pick(1, 8, "Eight"));   // a lower row's component on an upper row
    EXPECT_EQ(b.RowCounter(), 3);
    b.SetQty(1, "2.5");
    b.SetQty(2, "");
    EXPECT_EQ(b.Move(1, false), 1);
    EXPECT_EQ(b.Move(99, true), 4);       // capped at counter + 1
    EXPECT_EQ(b.RowCount(), 100);         // a row added at the end
    const std::vector<BomLine> lines = b.Lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].icId, 8);
    EXPECT_EQ(lines[0].qty, 2.5);
    EXPECT_EQ(lines[1].qty, 0);
    // More than 99 stored rows load whole.
    b.SetRows(std::vector<BillRow>(120, BillRow{5, "Five", "1"}));
    EXPECT_EQ(b.RowCount(), 120);
    EXPECT_EQ(b.RowCounter(), 120);
}

INSTANTIATE_TEST_SUITE_P(Engines, ItemBomTest, AllEngines(), EngineName);

} // namespace
