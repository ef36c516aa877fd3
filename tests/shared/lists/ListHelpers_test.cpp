#include "ListFixtures.h"
#include "shared/lists/TreeOrder.h"
#include "shared/lists/ui/ListHelpers.h"
#include "shared/lists/ui/TreeNodes.h"
#include "shared/lists/ui/clsAccFilling.h"
#include "shared/lists/ui/clsInvFilling.h"
#include "shared/lists/ui/mdlFill.h"

#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QTreeWidget>

using namespace testsupport;
using namespace listfixtures;

namespace {

QStringList Entries(const QComboBox& c)
{
    QStringList out;
    for (int i = 0; i < c.count(); ++i)
        out << c.itemText(i) + "=" + c.itemData(i).toString();
    return out;
}

QStringList Shape(const QTreeWidget& tree)
{
    QStringList out;
    for (QTreeWidgetItem* n : treenodes::AllNodes(&tree))
        out << (n->parent() ? treenodes::Key(n) + "<" + treenodes::Key(n->parent()) : treenodes::Key(n));
    return out;
}

class FillersTest : public CompanyTest {
protected:
    void SetUp() override
    {
        CompanyTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        t->conn->Execute("DELETE FROM Stk_Point");
        t->conn->Execute("INSERT INTO Stk_Point (Sp_Id, Sp_Name) VALUES (3, 'Godown'), (7, 'Counter'), (9, 'Annex')");
    }
};

TEST_P(FillersTest, ComboFillerSelectsByIdOrFirst)
{
    QComboBox c;
    clsInvFilling f;
    const QString sql = "SELECT Sp_Name, Sp_Id FROM Stk_Point ORDER BY Sp_Name";
    f.FillDataToCombo(sql, &c, true, 0, 0);
    EXPECT_EQ(Entries(c), (QStringList{"=0", "Annex=9", "Counter=7", "Godown=3"}));
    EXPECT_EQ(c.currentIndex(), 0);
    // The id asked for is the empty entry's: the empty entry, not the row.
    f.FillDataToCombo(sql, &c, true, 7, 7);
    EXPECT_EQ(c.currentIndex(), 0);
    f.FillDataToCombo(sql, &c, false, 0, 3);
    EXPECT_EQ(c.currentText(), "Godown");
    f.FillDataToCombo(sql, &c, false, 0, 42);
    EXPECT_EQ(c.currentIndex(), -1);
    f.FillDataToCombo("SELECT Sp_Name FROM Stk_Point ORDER BY Sp_Name", &c);
    EXPECT_EQ(Entries(c), (QStringList{"Annex=0", "Counter=0", "Godown=0"}));

    mdlFill::FillStockPoints(&c, false, 0);
    EXPECT_EQ(c.currentText(), "Annex");
    mdlFill::FillStockPoints(&c, true, 7);
    EXPECT_EQ(c.currentText(), "Counter");
    mdlFill::FillBranches(&c, false);
    EXPECT_EQ(c.count(), 0);
    EXPECT_EQ(c.currentIndex(), -1);
    mdlFill::FillBranches(&c, true);
    EXPECT_EQ(Entries(c), (QStringList{"All Branches =0"}));
    mdlFill::FillSaleTypes(&c, true, -1);
    EXPECT_EQ(c.itemData(0).toInt(), -1);
    EXPECT_EQ(c.count(), 12); // the empty entry and sale types 0..10
}

TEST_P(FillersTest, ListFillerSkipsNullTextsAndSelectsTheFirstEntry)
{
    t->conn->Execute("UPDATE Stk_Point SET Sp_Name = NULL WHERE Sp_Id = 7");
    QListWidget l;
    mdlGeneral::FillListFromSQL("SELECT Sp_Name, Sp_Id FROM Stk_Point ORDER BY Sp_Id", &l, 0, 1, true);
    ASSERT_EQ(l.count(), 3);
    EXPECT_EQ(l.item(0)->text(), "");
    EXPECT_FALSE(l.item(0)->data(Qt::UserRole).isValid());
    EXPECT_EQ(l.item(2)->data(Qt::UserRole).toInt(), 9);
    EXPECT_EQ(l.currentRow(), 0);
    QComboBox c;
    mdlGeneral::FillListFromSQLConn(*t->conn, "SELECT Sp_Name, Sp_Id FROM Stk_Point WHERE Sp_Id < 0", &c, 0, -1, false);
    EXPECT_EQ(c.count(), 0);
    EXPECT_EQ(c.currentIndex(), -1);
}

// Trees of areas and salesmen by their stored order, after renumbering.
TEST_P(FillersTest, AreaAndSalesmanTreesFollowTheRenumberedOrder)
{
    auto& c = *t->conn;
    c.Execute("INSERT INTO Areas (Area_Id, Area_Name, Rec_higher, Rec_index) VALUES (7, 'North', 0, 2), "
              "(12, 'Ward 12', 7, 1), (3, 'South', 0, 1), (4, 'Ward 4', 3, 1), (5, 'Lost', 99, 1)");
    clsAccFilling().AreaRefill();
    QTreeWidget tree;
    mdlFill::FillAreasTree(&tree);
    // The unnumbered area (its parent is gone) comes first and stands at the top.
    EXPECT_EQ(Shape(tree), (QStringList{"G5", "G3", "G4<G3", "G7", "G12<G7"}));
    EXPECT_TRUE(tree.topLevelItem(1)->isExpanded());

    c.Execute("INSERT INTO SALESMEN (Salesman_Id, SalesMan_Name, Rec_higher, Rec_index) VALUES (1, 'Head', 0, 1), "
              "(2, 'Rep B', 1, 2), (3, 'Rep A', 1, 1)");
    lists::RenumberTree(c, lists::SalesmenTree());
    mdlFill::FillSalesmenTree(&tree, true);
    EXPECT_EQ(Shape(tree), (QStringList{"A1", "A3<A1", "A2<A1"}));
    EXPECT_EQ(tree.topLevelItem(0)->checkState(0), Qt::Unchecked); // check boxes on
    mdlFill::FillSalesmenTree(&tree, false);
    EXPECT_FALSE(tree.topLevelItem(0)->data(0, Qt::CheckStateRole).isValid());

    c.Execute("INSERT INTO Stock_Recd (Recd_Id, Doc_Id, Batch) VALUES (1, 1, 'B2'), (2, 1, 'b1'), (3, 1, 'B2'), (4, 1, NULL)");
    mdlFill::FillBatchTree(&tree);
    EXPECT_EQ(Shape(tree), (QStringList{"GGb1", "GGB2"}));
}

INSTANTIATE_TEST_SUITE_P(Engines, FillersTest, AllEngines(), EngineName);

// ------------------------------------------------- widgets without a database

TEST(ListHelpers, ComboAndListSearches)
{
    QComboBox c;
    for (int i = 0; i < 5; ++i)
        c.addItem(i == 2 ? "Bank" : QStringLiteral("Entry %1").arg(i), i * 2 + 5);
    c.setCurrentIndex(3);
    EXPECT_EQ(mdlGeneral::ComboIndexByData(8, &c, false), -1);
    EXPECT_EQ(c.currentIndex(), 0); // no match: the first entry
    EXPECT_EQ(mdlGeneral::ComboIndexByData(9, &c, true), 2);
    EXPECT_EQ(c.currentIndex(), 2);
    EXPECT_EQ(mdlGeneral::ComboIndexByText("bank", &c, true), -1);
    EXPECT_EQ(mdlGeneral::ComboIndexByText("Entry 4", &c, false), 4);
    EXPECT_EQ(c.currentIndex(), 2);

    QListWidget l;
    for (const auto& [text, id] : {std::pair{"Cash", 5}, std::pair{"Bank", 7}, std::pair{"Card", 9}}) {
        auto* it = new QListWidgetItem(QString::fromLatin1(text));
        it->setData(Qt::UserRole, id);
        l.addItem(it);
    }
    mdlGeneral::SelectListItem(&l, QVariant(7));
    EXPECT_EQ(l.currentRow(), 1);
    mdlGeneral::SelectListItem(&l, QVariant("  Cash "));
    EXPECT_EQ(l.currentRow(), 0);
    mdlGeneral::SelectListItem(&l, QVariant("Cheque"));
    EXPECT_EQ(l.currentRow(), 0);
}

// A node's state goes to everything below it, never to its parent or
// siblings; the last node of the tree ends the walk.
TEST(ListHelpers, CheckCascadeReachesEveryNodeBelow)
{
    QTreeWidget tree;
    treenodes::SetCheckBoxes(&tree, true);
    QList<lists::NodeRow> rows = {{"GG1", "Root"}, {"GG2", "A", "GG1"}, {"GG3", "A1", "GG2"}, {"GI4", "A1x", "GG3"},
                                  {"GI5", "A2", "GG2"}, {"GG6", "B", "GG1"}, {"GI7", "B1", "GG6"}};
    treenodes::Fill(&tree, rows);
    QTreeWidgetItem* a = treenodes::Find(&tree, "GG2");
    treenodes::SetChecked(a, true);
    mdlGeneral::Tv_Select(&tree, a);
    QStringList ticked;
    for (QTreeWidgetItem* n : treenodes::AllNodes(&tree))
        if (treenodes::IsChecked(n))
            ticked << treenodes::Key(n);
    EXPECT_EQ(ticked, (QStringList{"GG2", "GG3", "GI4", "GI5"}));
    QTreeWidgetItem* b = treenodes::Find(&tree, "GG6");
    treenodes::SetChecked(b, true);
    mdlGeneral::Tv_Select(&tree, b); // the last subtree of the tree
    EXPECT_TRUE(treenodes::IsChecked(treenodes::Find(&tree, "GI7")));
    EXPECT_FALSE(treenodes::IsChecked(treenodes::Find(&tree, "GG1")));
}

// A row whose parent is missing, or whose parents loop, still shows.
TEST(ListHelpers, TreeFillKeepsOrphansAndLoopsAtTheTop)
{
    QTreeWidget tree;
    treenodes::Fill(&tree, {{"G1", "One"}, {"G2", "Two", "G9"}, {"G3", "Three", "G4"}, {"G4", "Four", "G3"},
                            {"G1", "Duplicate"}});
    EXPECT_EQ(Shape(tree), (QStringList{"G1", "G2", "G4", "G3<G4"}));
}

TEST(ListHelpers, SelectAllButtonsFlipTheirCaptions)
{
    QTreeWidget empty;
    QPushButton b("Select A&ll");
    EXPECT_TRUE(clsGeneralLists::Tv_SelectItems(&empty, &b, true));
    EXPECT_EQ(b.text(), "Select A&ll");

    QListWidget lv;
    for (const char* s : {"One", "Two"}) {
        auto* it = new QListWidgetItem(QString::fromLatin1(s));
        it->setCheckState(Qt::Unchecked);
        lv.addItem(it);
    }
    EXPECT_TRUE(clsGeneralLists::Lv_SelectItems(&lv, &b, false));
    EXPECT_EQ(b.text(), "Select &None");
    EXPECT_EQ(b.font().pointSize(), 8);
    EXPECT_EQ(lv.item(1)->checkState(), Qt::Checked);
    EXPECT_FALSE(clsGeneralLists::Lv_SelectItems(&lv, &b, true));
    EXPECT_EQ(b.text(), "Select &All");
    EXPECT_EQ(b.font().pointSize(), 9);

    QTreeWidget tv;
    treenodes::SetCheckBoxes(&tv, true);
    treenodes::Fill(&tv, {{"GG1", "G"}, {"GI2", "I", "GG1"}});
    EXPECT_TRUE(clsGeneralLists::Tv_SelectItems(&tv, &b, false));
    EXPECT_TRUE(treenodes::IsChecked(treenodes::Find(&tv, "GI2")));
    EXPECT_FALSE(clsGeneralLists::Tv_SelectItems(&tv, nullptr, false));
    EXPECT_FALSE(treenodes::IsChecked(treenodes::Find(&tv, "GG1")));

    QListWidget lst;
    lst.setSelectionMode(QAbstractItemView::MultiSelection);
    lst.addItems({"a", "b", "c"});
    QPushButton odd("Choose");
    const QFont before = odd.font();
    EXPECT_TRUE(clsGeneralLists::List_SelectItems(&lst, &odd, true));
    EXPECT_EQ(odd.text(), "Choose");
    EXPECT_EQ(odd.font(), before);
    EXPECT_EQ(lst.selectedItems().size(), 3);
    EXPECT_EQ(lst.currentRow(), 0);
    QPushButton none("Select &None");
    EXPECT_FALSE(clsGeneralLists::List_SelectItems(&lst, &none, true));
    EXPECT_EQ(none.text(), "Select &All");
    EXPECT_TRUE(lst.selectedItems().isEmpty());
}

} // namespace
