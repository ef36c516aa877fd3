#include "session/mainwindow/MainMenuDesign.h"
#include "session/mainwindow/clsMenuOptions.h"
#include "support/TestSupport.h"

using menus::El;
using menus::Kind;

namespace {
class MenuRegistry : public ::testing::Test {
protected:
    void SetUp() override { mainmenus::BuildAll(m); }
    int TaskId(const QString& name) const { return m.menus.At(name).taskId; }
    menus::MainMenus m;
};
} // namespace

TEST_F(MenuRegistry, LoadsEveryEntryWithItsVisibility)
{
    const auto& reg = clsMenuOptions::Registry();
    ASSERT_EQ(reg.size(), 187);
    int ownIds = 0, hidden = 0;
    for (const auto& r : reg) {
        const QString name = El(QString::fromLatin1(r.array), r.index);
        ASSERT_TRUE(m.menus.Has(name)) << name.toStdString();
        EXPECT_EQ(m.menus.At(name).visible, r.shown) << name.toStdString();
        ownIds += r.taskId != clsMenuOptions::kNoTaskId;
        hidden += !r.shown;
    }
    EXPECT_EQ(ownIds, 128);
    EXPECT_EQ(hidden, 13);

    // Task ids above 0 among the loaded items: 127 of their own, 19 copied.
    int withId = 0;
    for (const auto& r : reg)
        withId += m.menus.At(El(QString::fromLatin1(r.array), r.index)).taskId > 0;
    EXPECT_EQ(withId, 146);
}

TEST_F(MenuRegistry, CopiesTheLowestElementsTaskIdWhereItHasNone)
{
    struct R { const char* name; int id; };
    for (const R& r : {R{"MnuCons(7)", 10}, R{"MnuCons(9)", 10}, R{"MnuCons(12)", 10}, R{"mnunewitem(2)", 211},
                       R{"mnunewitem(3)", 211}, R{"mnusetacc(1)", 201}, R{"Non_Move(3)", 13238},
                       R{"mnuItemAnalysis(5)", 50350}, R{"Dly_SlReg(6)", 52150}, R{"mnurledg(1)", 2500},
                       R{"Utl_opt(5)", 502}, R{"Utl_opt(17)", 502}, R{"Utl_opt(22)", 502},
                       // own ids
                       R{"Mnuvehicles(1)", 0}, R{"Non_Move(4)", 13251}, R{"Non_Move(5)", 13270}, R{"mnuDisc(1)", 213},
                       // arrays whose element 0 has none
                       R{"MnuQuickSales(4)", 0}, R{"mnu_Window(2)", 0},
                       // menus that are no array keep their fixed ids
                       R{"mnupl", 13203}, R{"mnucompany", 56}, R{"mnuview", 54}, R{"Stock_Reports", 0}})
        EXPECT_EQ(TaskId(r.name), r.id) << r.name;
}

TEST_F(MenuRegistry, GapsStayEmptyAndElementsStandByIndex)
{
    EXPECT_EQ(m.menus.Elements("mnunewitem"), (QList<int>{0, 2, 3}));
    EXPECT_EQ(m.menus.Elements("Utl_opt"), (QList<int>{0, 2, 3, 4, 5, 6, 7, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22}));
    EXPECT_FALSE(m.menus.Has("mnuItemAnalysis(17)"));
    EXPECT_FALSE(m.menus.Has("mnuItemAnalysis(19)"));

    // In the menu, by index, whatever the load order; Registers holds 0 to 22.
    QStringList gst;
    for (int i = 0; i <= 9; ++i)
        gst << El("GSTInputReg", i);
    EXPECT_EQ(m.menus.At("GSTReg").children, gst);
    QStringList registers;
    for (int i = 0; i <= 22; ++i)
        registers << El("Dly_SlReg", i);
    EXPECT_EQ(m.menus.At("Registers").children, registers);
    // A loaded element stays before the fixed entries that follow its array.
    const QStringList items = m.menus.At("mnuItemsAnalysis").children;
    EXPECT_EQ(items.last(), "mnuRGI");
    const QStringList orders = m.menus.At("MnuOrders").children;
    EXPECT_EQ(orders, (QStringList{"MnuPurReports(0)", "MnuPurReports(1)", "MnuPurReports(2)", "MnuOrdSep",
                                   "MnuSalesReports(0)", "MnuSalesReports(1)", "MnuSalesReports(2)", "MnuSalesReports(3)"}));
}

TEST_F(MenuRegistry, CaptionsCheckedStatesAndSeparators)
{
    EXPECT_EQ(m.menus.At("mnuHelp(4)").caption, "About VJ Vendora+ ");
    EXPECT_TRUE(m.menus.At("mnu_View(1)").checked); // copied from the checked Toolbar entry
    for (int i : {2, 3, 4})
        EXPECT_FALSE(m.menus.At("mnu_View", i).checked) << i;
    EXPECT_EQ(m.menus.At("MnuQuickSales(4)").kind, Kind::Separator);
    EXPECT_EQ(m.menus.At("Dly_SlReg(6)").kind, Kind::Separator);
    EXPECT_EQ(m.menus.At("Dly_SlReg(0)").caption, "&Sales Register");
    EXPECT_EQ(m.menus.At("Dly_SlReg(0)").kind, Kind::Item); // first copied from the built-in element 7
}
