#include "MastersFixture.h"
#include "masters/ChartTree.h"
#include "masters/ItemList.h"

using namespace testsupport;
using namespace mastersfixture;

namespace {

class ItemListTest : public CompanyTest {
protected:
    void SetUp() override
    {
        CompanyTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // General (1, order 1) > Soaps (10, order 2) ; Brands: Hindustan (30).
        c().Execute("INSERT INTO Groups (Grp_Id, GRP_NAME, Grp_Short, Grp_Behave, Rec_higher, Rec_index, Rec_Order) "
                    "VALUES (10, 'Soaps', 'SP', 'G', 1, 2, 2), (30, 'Hindustan', 'HUL', 'C', 0, 1, 3), "
                    "(20, 'Oils', 'OL', 'G', 0, 1, 5)");
        Item(101, "Lux", 10, 30, 12.25, 12345.5, 0);
        Item(102, "Rin''s Bar", 1, 30, 5, 10, 20);
        Item(103, "Coconut", 20, 0, 0, 0, 0);
    }
    void Item(int ic, const QString& name, int grp, int cat, double tax, double prate, double mrp)
    {
        c().Execute("INSERT INTO Items (Item_ID, Item_Code, Item_Name) VALUES (?, ?, ?)",
                    {ic, QStringLiteral("C%1").arg(ic), name});
        c().Execute("INSERT INTO Item_Grp (IC_ID, ITEM_ID, GRP_ID, Cat_Id, PsTax, PRate, MRP, HSNCODE) "
                    "VALUES (?, ?, ?, ?, ?, ?, ?, '3401')",
                    {ic, ic, grp, cat, tax, prate, mrp});
    }
    const masters::ItemListLine* Line(const masters::ItemListTree& t, const QString& key)
    {
        for (const auto& l : t.lines)
            if (l.key == key)
                return &l;
        return nullptr;
    }
};

// Lines carry the fitted fields; parents come first; the company view files
// items under their company; an item without a company of the kind is not
// listed there.
TEST_P(ItemListTest, LinesAndTheTwoViews)
{
    const int extra = masters::ItemListNameExtra(masters::Screen_ResWise_Width(1280), 15000);
    EXPECT_EQ(extra, 49);
    EXPECT_EQ(masters::ItemListNameExtra(0, 15000), 22);
    EXPECT_EQ(masters::ItemListNameExtra(90, 12000), 0);
    const masters::ItemListTree g = masters::LoadItemList(c(), true, extra);
    QStringList keys;
    for (const auto& l : g.lines)
        keys << l.key;
    EXPECT_EQ(keys, (QStringList{"G1", "I102", "G10", "I101", "G20", "I103"}));
    const masters::ItemListLine* general = Line(g, "G1");
    EXPECT_EQ(general->text.indexOf("GEN"), 81); // the top-level name column
    EXPECT_EQ(general->text.trimmed(), "General" + QString(74, ' ') + "GEN");
    const masters::ItemListLine* rin = Line(g, "I102");
    EXPECT_EQ(rin->parentKey, "G1");
    EXPECT_EQ(rin->depth, 1);
    EXPECT_EQ(rin->text.indexOf("C102"), 79); // under a top-level group
    EXPECT_TRUE(rin->text.startsWith("Rin's Bar "));
    const masters::ItemListLine* lux = Line(g, "I101");
    EXPECT_EQ(lux->depth, 2);
    EXPECT_EQ(lux->text.indexOf("C101"), 77);
    const QString rates = lux->text.mid(77 + 11 + 8);
    EXPECT_EQ(rates, "12.2 12,345.5 " + QString(11, ' ') + QString(11, ' ') + QString(10, ' '));
    EXPECT_EQ(Line(g, "G20")->text.mid(81 + 11 + 8).trimmed(), ""); // a group's rates are blank
    EXPECT_TRUE(g.header.startsWith("Group / Item Name" + QString(81 - 17, ' ') + " Item Code"));
    EXPECT_TRUE(Line(g, "I102")->even);
    EXPECT_FALSE(Line(g, "G1")->even);

    const masters::ItemListTree co = masters::LoadItemList(c(), false, 0);
    keys.clear();
    for (const auto& l : co.lines)
        keys << l.key + ">" + l.parentKey;
    EXPECT_EQ(keys, (QStringList{"C30>", "I101>C30", "I102>C30"}));
}

TEST_P(ItemListTest, TransactionsOfAnItem)
{
    EXPECT_FALSE(masters::ItemHasTransactions(c(), 101));
    c().Execute("INSERT INTO Stock_delv (Delv_Id, Ic_id) VALUES (1, 101)");
    EXPECT_TRUE(masters::ItemHasTransactions(c(), 101));
}

INSTANTIATE_TEST_SUITE_P(Engines, ItemListTest, AllEngines(), EngineName);

} // namespace
