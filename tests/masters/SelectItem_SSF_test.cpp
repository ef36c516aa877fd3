#include "MastersFixture.h"
#include "masters/ItemPickSearch.h"
#include "masters/ui/SelectItem_SSF.h"
#include "shared/general/WindowRegistry.h"
#include "shared/lists/PickListQuery.h"
#include "shared/lists/ui/PickListModel.h"

#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QtTest/QTest>

using namespace testsupport;
using namespace mastersfixture;

namespace {

class ItemPickTest : public CompanyTest {
protected:
    void SetUp() override
    {
        CompanyTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        int ic = 100;
        for (const char* n : {"Rin Bar", "O'K Soap", "Lux 50% Extra", "Surf 50 Percent", "Ok Detergent", "Vim Gel"}) {
            ++ic;
            c().Execute("INSERT INTO Items (Item_ID, Item_Code, Item_Name) VALUES (?, ?, ?)",
                        {ic, QStringLiteral("C%1").arg(ic), QString::fromUtf8(n)});
            c().Execute("INSERT INTO Item_Grp (IC_ID, ITEM_ID, GRP_ID, Cat_Id, Itm_size, Sale_PACK) VALUES (?, ?, 1, 0, '', 'Pcs')",
                        {ic, ic});
        }
        gSelectedIcId = 0;
    }
    void TearDown() override
    {
        sessionhooks::Reset();
        gSelectedIcId = 0;
        CompanyTest::TearDown();
    }
    QStringList Names(const SelectItem_SSF& d)
    {
        QStringList out;
        for (int r = 0; r < d.Model()->rowCount(); ++r)
            out << d.Model()->Text(r, 2).trimmed();
        return out;
    }
    void Fill(SelectItem_SSF& d)
    {
        const lists::Statement st = lists::ItemPickStatement(c().dialect(), {});
        d.FillGrid(st.sql, st.params);
    }
};

// With every column shown the shares are 15, 20, 10, 10, 15, 15, 15 %;
// without the rates the name takes 15 of their 30 points.
TEST(ItemPickLayout, ColumnSharesFollowTheShownColumns)
{
    const QList<int> all = masters::ItemPickColumnWidths(10000, 1, 1, 1, 1, 18);
    EXPECT_EQ(all, (QList<int>{0, 1500, 2000, 0, 0, 1000, 1000, 0, 0, 0, 0, 0, 0, 0, 0, 1500, 1500, 1500}));
    const QList<int> few = masters::ItemPickColumnWidths(8000, 0, 1, 0, 0, 15);
    EXPECT_EQ(few.size(), 15);
    EXPECT_EQ(few[1], 1200);
    EXPECT_EQ(few[2], 3600 + 1200); // 45 + 15
    EXPECT_EQ(few[5], 800);
}

// Re-querying binds the typed text: a quote is found, "%" is literal, the
// caller's text is unchanged, and the search ignores case.
TEST_P(ItemPickTest, RequeryBindsTheTypedText)
{
    sessionhooks::itemSearchByCode = [] { return 1; };
    SelectItem_SSF d;
    Fill(d);
    EXPECT_EQ(Names(d).size(), 6);
    const QString sql = lists::ItemPickStatement(c().dialect(), {}).sql;
    d.Txt_Name->setText("o'k");
    EXPECT_EQ(Names(d), QStringList{"O'K Soap"});
    d.Txt_Name->setText("50%");
    EXPECT_EQ(Names(d), QStringList{"Lux 50% Extra"});
    d.Txt_Name->setText("");
    EXPECT_EQ(Names(d).size(), 6);
    EXPECT_EQ(masters::ItemRequery(sql, {1, "%%", "%%"}, "a_b").params, (QVariantList{1, "%a\\_b%", "%a\\_b%"}));
    EXPECT_EQ(masters::ItemRequery(sql, {}, "x").sql, sql);
}

// Jump mode: a whole code fills the name box; a prefix that matches nothing
// leaves the current row; a longer text empties the other box.  Cancel
// after a preset leaves 0; OK hands back the row.
TEST_P(ItemPickTest, JumpSearchAndTheChoice)
{
    gSelectedIcId = 104; // "Surf 50 Percent"
    {
        SelectItem_SSF d;
        Fill(d);
        EXPECT_EQ(d.Txt_Name->text().trimmed(), "Surf 50 Percent");
        EXPECT_TRUE(d.CurrentRowSelected());
        d.Txt_Code->setText("C106");
        EXPECT_EQ(d.Txt_Name->text().trimmed(), "Vim Gel");
        const int row = d.CurrentRow();
        d.Txt_Code->setText("ZZ");
        EXPECT_EQ(d.CurrentRow(), row);
        d.Txt_Code->setText("C10");
        EXPECT_TRUE(d.Txt_Name->text().isEmpty());
        d.Txt_Name->setText("ok d");
        EXPECT_EQ(d.Model()->Text(d.CurrentRow(), 2).trimmed(), "Ok Detergent");
        d.show();
        d.resize(d.size());
        const QString dir = qEnvironmentVariable("VJ_SHOTS", QDir::tempPath());
        d.grab().save(dir + "/select_item.png");
        d.Command1->click();
        EXPECT_EQ(gSelectedIcId, 0);
        EXPECT_TRUE(gSelectedItemName.isEmpty());
    }
    SelectItem_SSF d;
    Fill(d);
    QTest::keyClick(&d, Qt::Key_F2); // by code
    EXPECT_EQ(d.Model()->Text(0, 1), "C101");
    EXPECT_EQ(d.Model()->Text(5, 1), "C106");
    QTest::keyClick(&d, Qt::Key_F3); // by name
    EXPECT_EQ(Names(d).first(), "Lux 50% Extra");
    d.Txt_Name->setText("rin");
    d.Command2->click();
    EXPECT_EQ(gSelectedIcId, 101);
    EXPECT_EQ(gSelectedItemCode, "C101");
    EXPECT_EQ(d.Result().id, 101);
}

// Size mode: column 0 carries Items.Item_ID and OK returns that item's first
// Item_Grp row; the registry creates the list by its name.
TEST_P(ItemPickTest, SizeModeReturnsTheFirstRowOfTheItem)
{
    c().Execute("INSERT INTO Item_Grp (IC_ID, ITEM_ID, GRP_ID, Cat_Id) VALUES (90, 103, 1, 0)");
    EXPECT_EQ(masters::FirstIcIdOfItem(c(), 103), 90);
    EXPECT_EQ(masters::FirstIcIdOfItem(c(), 999), 0);
    masters::RegisterItemPickList();
    std::unique_ptr<QWidget> w(registry::Create(kItemPickListName));
    EXPECT_TRUE(dynamic_cast<ItemPickList*>(w.get()));
    registry::Unregister(kItemPickListName);
}

INSTANTIATE_TEST_SUITE_P(Engines, ItemPickTest, AllEngines(), EngineName);

} // namespace
