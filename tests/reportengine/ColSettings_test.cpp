#include "reportengine/ColSettings.h"
#include "session/schema/Schema.h"
#include "support/TemplateDb.h"
#include "support/TestSupport.h"

using namespace testsupport;

namespace {

class ColSettingsTest : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        if (IsSkipped())
            return;
        t = std::make_unique<TestDb>(GetParam());
        CreateFromTemplate(*t, schema::DbKind::Core);
        C().Execute("INSERT INTO ddp_page (DD_ID, DD_Type, DD_Name, DD_MTitle, DD_Width) "
                    "VALUES (9100, 0, 'Sales', 'Sales ''Day'' Book', 96)");
        // Field 5 stands in the detail and the summary section.
        struct R { int id, section; const char* caption; double left, width; int grdTot; };
        for (const R& r : {R{1, 2, "Particulars", 0, 30, 2}, R{5, 2, "Amount", 2, 12, 0}, R{5, 4, "Total", 2, 12, 0},
                           R{7, 2, "Tax", 3, 10, 2}, R{8, 2, "Hidden", 4, 0, 2}})
            C().Execute("INSERT INTO ddp_Cols (DD_ID, Obj_Section, Obj_ID, Obj_Caption, Obj_Left, Obj_Width, "
                        "Obj_GrdTot, Obj_Align, Obj_Font, Obj_Decimals) VALUES (9100, ?, ?, ?, ?, ?, ?, 1, 12, 2)",
                        {r.section, r.id, r.caption, r.left, r.width, r.grdTot});
    }
    db::Connection& C() { return *t->conn; }
    QVariantList Row(int id, int section)
    {
        QVariantList out;
        C().ForEachRow("SELECT obj_left, obj_width, obj_align, obj_font, obj_grdtot, obj_decimals FROM ddp_Cols "
                       "WHERE dd_id = 9100 AND obj_id = ? AND obj_section = ?",
                       {id, section}, [&](const db::Row& r) {
                           for (int i = 0; i < 6; ++i)
                               out << r.Field(i).toDouble();
                       });
        return out;
    }
    std::unique_ptr<TestDb> t;
};

TEST_P(ColSettingsTest, LoadsTheLayout)
{
    const colsettings::Layout l = colsettings::Load(C(), 9100);
    EXPECT_EQ(l.firstCaption, "Particulars");
    EXPECT_EQ(l.title, "Sales 'Day' Book");
    EXPECT_EQ(l.pageWidth, 96);
    ASSERT_EQ(l.entries.size(), 4);
    EXPECT_FALSE(l.entries[3].checked) << "a stored width of 0 lists unchecked";
    EXPECT_EQ(colsettings::TotalWidth(l), 34) << "every entry, not the first column";
    EXPECT_EQ(colsettings::PositionHolders(l, 0, 3), QList<int>{2});
    EXPECT_TRUE(colsettings::Load(C(), 4242).entries.isEmpty());
}

TEST_P(ColSettingsTest, SavesOnlyTheEditedRows)
{
    colsettings::Layout l = colsettings::Load(C(), 9100);
    const QVariantList summaryBefore = Row(5, 4), taxBefore = Row(7, 2);
    // Unchecking: only the width goes to 0.
    l.entries[0].checked = false;
    l.entries[0].left = 9;
    l.entries[0].edited = true;
    // The tax column gets a total and a new pitch.
    l.entries[2].grdTot = 0;
    l.entries[2].font = 15;
    l.entries[2].width = 14;
    l.entries[2].edited = true;
    l.title = "O'Brien sales";
    l.pageWidth = 0;
    colsettings::Save(C(), l);

    EXPECT_EQ(Row(5, 2), (QVariantList{2.0, 0.0, 1.0, 12.0, 0.0, 2.0})) << "unchecking saves only obj_width 0";
    EXPECT_EQ(Row(5, 4), summaryBefore) << "the summary row of the same field is untouched";
    EXPECT_EQ(Row(7, 2), (QVariantList{3.0, 14.0, 1.0, 15.0, 0.0, 2.0}));
    EXPECT_NE(Row(7, 2), taxBefore);
    const colsettings::Layout again = colsettings::Load(C(), 9100);
    EXPECT_EQ(again.title, "O'Brien sales");
    EXPECT_EQ(again.pageWidth, 0);
}

TEST(ColSettings, OnlyTheFirstUserOrADesignerMaySave)
{
    EXPECT_TRUE(colsettings::MaySave(1, [](int) { return false; }));
    EXPECT_FALSE(colsettings::MaySave(7, [](int) { return false; }));
    int asked = 0;
    EXPECT_TRUE(colsettings::MaySave(7, [&](int task) { asked = task; return true; }));
    EXPECT_EQ(asked, colsettings::kLayoutDesignerTask);
}

INSTANTIATE_TEST_SUITE_P(Engines, ColSettingsTest, AllEngines(), EngineName);

} // namespace
