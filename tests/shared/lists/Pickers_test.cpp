#include "ListFixtures.h"
#include "shared/general/WindowRegistry.h"
#include "shared/lists/PickListQuery.h"
#include "shared/lists/ui/ItemPickList.h"
#include "shared/lists/ui/PickListModel.h"
#include "shared/lists/ui/SelectAcnt_SSF.h"
#include "shared/lists/ui/TreeNodes.h"
#include "shared/lists/ui/TreeSelcationUi.h"
#include "shared/lists/ui/clsInvFilling.h"
#include "shared/lists/ui/mdlFill.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTableView>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QtTest/QTest>

using namespace testsupport;
using namespace listfixtures;

namespace {

// Runs f on the modal window that the next exec() shows.

// The item pick list of the item side, as the pickers see it: it runs the
// statement it is given, then "chooses" a row.
class FakeItemList : public QDialog, public ItemPickList {
public:
    explicit FakeItemList(QWidget* parent) : QDialog(parent) {}
    static inline QString sql;
    static inline QVariantList params;
    static inline int packCol = -1;
    static inline int rows = -1;
    static inline int choose = 0;
    static inline QString caption;
    void SetPackCol(int p) override { packCol = p; }
    void FillGrid(const QString& s, const QVariantList& p) override
    {
        sql = s;
        params = p;
        rows = gCompanyConn->OpenRecordset(s, p).RecordCount();
    }
    int exec() override
    {
        caption = windowTitle();
        gSelectedIcId = choose;
        return choose ? Accepted : Rejected;
    }
};

class PickersTest : public CompanyTest {
protected:
    void SetUp() override
    {
        CompanyTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        AddParties(*t->conn, 40);
        auto& c = *t->conn;
        c.Execute("DELETE FROM Groups");
        c.Execute("INSERT INTO Groups (Grp_Id, Grp_Name, Grp_Short, Rec_higher, Rec_Order, Grp_Behave) VALUES "
                  "(0, 'General', 'GEN', 0, 1, 'G'), (1, 'Toiletries', 'TOI', 0, 2, 'G'), (2, 'Soaps', 'SOA', 1, 3, 'G'), "
                  "(3, 'Shampoos', 'SHA', 1, 4, 'G'), (4, 'Loose Tea', 'TEA', 0, 5, 'C')");
        struct I {
            int id;
            const char* name;
            const char* code;
            int group;
        };
        for (const I& i : {I{10, "Lux Soap", "LUX", 2}, I{11, "Neem Soap", "NEEM", 2}, I{12, "O'Brien Soap", "OBS", 2},
                           I{13, "Clinic Plus", "CLP", 3}, I{14, "Loose Salt", "SALT", 0}}) {
            c.Execute("INSERT INTO Items (Item_ID, Item_Name, Item_Code) VALUES (?, ?, ?)",
                      {i.id, QString::fromLatin1(i.name), QString::fromLatin1(i.code)});
            c.Execute("INSERT INTO Item_Grp (IC_ID, ITEM_ID, GRP_ID, Cat_Id, Itm_Stat, Item_Usage, StockConv, Sale_PACK, "
                      "Pur_PACK, Itm_size) VALUES (?, ?, ?, 0, 0, 1, 1, 'Pcs', 'Box', NULL)",
                      {i.id + 100, i.id, i.group});
        }
        sessionhooks::itemStatusFilter = [] { return 0; };
        registry::RegisterFactory(kItemPickListName, [](QWidget* p) { return new FakeItemList(p); });
    }
    void TearDown() override
    {
        registry::Unregister(kItemPickListName);
        CompanyTest::TearDown();
    }
    QStringList Ticked(QTreeWidget& tree)
    {
        QStringList out;
        for (QTreeWidgetItem* n : treenodes::AllNodes(&tree))
            if (treenodes::IsChecked(n))
                out << treenodes::Key(n);
        return out;
    }
};

// The item picker hands the item list a statement that runs on the engine
// and that the list can search by rebinding its last two parameters; the
// chosen item's node is ticked with every group above it.
TEST_P(PickersTest, ItemPickerTicksTheChosenItemAndItsGroups)
{
    QTreeWidget tree;
    treenodes::SetCheckBoxes(&tree, true);
    mdlFill::FillItemGroupsTree(&tree, true);
    FakeItemList::choose = 110;
    mdlFill::SelectItem(&tree, true);
    EXPECT_EQ(FakeItemList::packCol, 1);
    EXPECT_EQ(FakeItemList::rows, 5);
    EXPECT_EQ(gSelectedIcId, 110);
    EXPECT_EQ(Ticked(tree), (QStringList{"GG1", "GG2", "GI110"}));
    EXPECT_EQ(treenodes::Key(tree.currentItem()), "GI110");

    // The list's own search: "%" + text + "%" in the last two parameters.
    QVariantList p = FakeItemList::params;
    p[p.size() - 2] = lists::ContainsPattern("o'brien");
    p[p.size() - 1] = lists::ContainsPattern("o'brien");
    db::Recordset rs = t->conn->OpenRecordset(FakeItemList::sql, p);
    ASSERT_EQ(rs.RecordCount(), 1);
    EXPECT_EQ(rs.Field("item_name").toString().trimmed(), "O'Brien Soap");
    EXPECT_EQ(rs.Field("Pack").toString(), "Box"); // StockConv 1: the purchase pack

    // Without ticking the item, its groups are still ticked; a tree may be absent.
    for (QTreeWidgetItem* n : treenodes::AllNodes(&tree))
        treenodes::SetChecked(n, false);
    FakeItemList::choose = 113;
    mdlFill::SelectItem(&tree, false, {113, 114});
    EXPECT_EQ(FakeItemList::rows, 2);
    EXPECT_EQ(Ticked(tree), (QStringList{"GG1", "GG3"}));
    mdlFill::SelectItem(nullptr, true);
    EXPECT_EQ(gSelectedIcId, 113);

    // Cancel leaves the tree alone.
    for (QTreeWidgetItem* n : treenodes::AllNodes(&tree))
        treenodes::SetChecked(n, false);
    FakeItemList::choose = 0;
    mdlFill::SelectItem(&tree, true);
    EXPECT_TRUE(Ticked(tree).isEmpty());
}

TEST_P(PickersTest, GroupPickerListsGroupZeroAsMinusOne)
{
    QTreeWidget tree;
    treenodes::SetCheckBoxes(&tree, true);
    treenodes::Fill(&tree, {{"GG0", "General"}, {"GG2", "Soaps"}});
    FakeItemList::choose = -1; // the group with id 0
    mdlFill::SelectItemGroup(&tree, true, 1);
    EXPECT_EQ(FakeItemList::caption, "Select Group");
    EXPECT_EQ(FakeItemList::rows, 4); // groups, not the category
    EXPECT_EQ(gSelectedIcId, 0);
    EXPECT_EQ(Ticked(tree), (QStringList{"GG0"}));
    mdlFill::SelectItemGroup(&tree, true, 0);
    EXPECT_EQ(FakeItemList::rows, 5);
    mdlFill::SelectItemGroup(&tree, true, 2, {4});
    EXPECT_EQ(FakeItemList::rows, 1);
}

TEST_P(PickersTest, WithoutAnItemListThePickerSaysSo)
{
    registry::Unregister(kItemPickListName);
    ScriptedMsgBox::Instance().Expect("item list is not available");
    mdlFill::SelectItem(nullptr, true);
    EXPECT_EQ(gSelectedIcId, 0);
}

// The party picker opens the account pick list; the chosen party's node is
// ticked.  Cancel ticks nothing.
TEST_P(PickersTest, PartyPickerTicksThePartyChosenInThePickList)
{
    QTreeWidget tree;
    treenodes::SetCheckBoxes(&tree, true);
    mdlFill::FillCustomersTree("CUSTOMERS AND SUPPLIERS", &tree, false);
    sessionhooks::itemSearchByCode = [] { return 1; };
    WhenModalShows([](QWidget* w) {
        auto* d = qobject_cast<SelectAcnt_SSF*>(w);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->windowTitle(), "Select Account");
        QTest::keyClicks(d->Txt_Name, "O'Bri");
        QTest::keyClick(d->Txt_Name, Qt::Key_Return);
    });
    mdlFill::FindParty(&tree, {"Customer", "Supplier"});
    EXPECT_EQ(gSelectedId, kFirstParty - 1);
    EXPECT_EQ(Ticked(tree), (QStringList{QStringLiteral("GG%1").arg(kFirstParty - 1)}));

    WhenModalShows([](QWidget* w) { QTest::keyClick(w, Qt::Key_Escape); });
    treenodes::SetChecked(tree.topLevelItem(0), false);
    for (QTreeWidgetItem* n : treenodes::AllNodes(&tree))
        treenodes::SetChecked(n, false);
    mdlFill::FindParty(&tree);
    EXPECT_EQ(gSelectedId, 0);
    EXPECT_TRUE(Ticked(tree).isEmpty());
}

TEST_P(PickersTest, SerialNumberPickerMatchesNodeTextsWithoutCase)
{
    auto& c = *t->conn;
    c.Execute("INSERT INTO Doc_Header (Doc_Id, TT_ID, Doc_Date) VALUES (1, 1, ?), (2, 1, ?)",
              {QDate(2024, 5, 10), QDate(2023, 1, 1)});
    c.Execute("INSERT INTO Stock_Values (Doc_Id, Ln_No, Sr_No) VALUES (1, 1, 'SN-002'), (1, 2, 'SN-001'), "
              "(1, 3, 'SN-001'), (2, 1, 'OLD-9')");
    gFindFromDate = QDate(2024, 4, 1);
    gFindToDate = QDate(2024, 6, 30);
    QTreeWidget tree;
    treenodes::SetCheckBoxes(&tree, true);
    treenodes::Fill(&tree, {{"GGsn-001", "sn-001"}, {"GGsn-002", "sn-002"}});
    WhenModalShows([](QWidget* w) {
        auto* d = qobject_cast<SelectAcnt_SSF*>(w);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->Model()->rowCount(), 2); // each number once, within the period
        EXPECT_TRUE(d->Txt_Code->isHidden());
        QTest::keyClick(d->FG_List, Qt::Key_Down);
        QTest::keyClick(d->FG_List, Qt::Key_Return);
    });
    mdlFill::FindSerialNo(&tree);
    EXPECT_EQ(gSelectedName, "SN-002");
    EXPECT_EQ(Ticked(tree), (QStringList{"GGsn-002"}));
}

// One ticked item under "Soaps": its id and the group's name; every node:
// all; names quoted by the one quoting helper.
TEST_P(PickersTest, TreeSelectionListsIdsNamesAndHeading)
{
    QTreeWidget tree;
    treenodes::SetCheckBoxes(&tree, true);
    mdlFill::FillItemGroupsTree(&tree, true);
    QString groups, others, copy, heading = "keep", names;
    TreeSelcation::GetTreeSelection(&tree, groups, others, copy, heading, true, names);
    EXPECT_EQ(heading, "keep");
    EXPECT_TRUE(others.isEmpty());

    treenodes::SetChecked(treenodes::Find(&tree, "GI112"), true);
    TreeSelcation::GetTreeSelection(&tree, groups, others, copy, heading, true, names);
    EXPECT_EQ(groups, "");
    EXPECT_EQ(others, "112");
    EXPECT_EQ(copy, "112");
    EXPECT_EQ(heading, "Group / Item : Soaps");
    EXPECT_EQ(names, "'O''Brien Soap'");
    EXPECT_EQ(treenodes::Key(tree.currentItem()), "GI112");
    // The names go into SQL as they are.
    EXPECT_EQ(t->conn->Scalar("SELECT COUNT(*) FROM Items WHERE Item_Name IN (" + names + ")").toInt(), 1);

    for (QTreeWidgetItem* n : treenodes::AllNodes(&tree))
        treenodes::SetChecked(n, true);
    names.clear();
    TreeSelcation::GetTreeSelection(&tree, groups, others, copy, heading, true, names);
    EXPECT_EQ(heading, "Groups / Items : All");
    EXPECT_EQ(groups, "1,2,3");
    EXPECT_EQ(others, "110,111,112,113");
    treenodes::SetChecked(tree.topLevelItem(0), false);
    TreeSelcation::GetTreeSelection(&tree, groups, others, copy, heading, true, names);
    EXPECT_EQ(heading, "Groups / Items : Selected");
    EXPECT_EQ(TreeSelcation::CheckedTexts(&tree), "Soaps,Lux Soap,Neem Soap,O'Brien Soap,Shampoos,Clinic Plus");
}

TEST_P(PickersTest, TreeSelectionMarksTheTickedGroupsAccounts)
{
    QTreeWidget tree;
    treenodes::SetCheckBoxes(&tree, true);
    mdlFill::FillCustomersTree("CUSTOMER", &tree, false);
    t->conn->Execute("UPDATE Accmst SET Rpt_Sel = 0");
    treenodes::SetChecked(tree.topLevelItem(1), true);
    treenodes::SetChecked(tree.topLevelItem(3), true);
    QString groups, others, copy, heading, names;
    ASSERT_TRUE(TreeSelcation::GetTreeSelection(&tree, groups, others, copy, heading, true, names, 1));
    EXPECT_EQ(t->conn->Scalar("SELECT COUNT(*) FROM Accmst WHERE Rpt_Sel = 1").toInt(), 2);
    EXPECT_EQ(heading, "Groups / Items : Selected");
    // Ids taken as text are quoted, so they are safe in SQL as well.
    TreeSelcation::GetTreeSelection(&tree, groups, others, copy, heading, false, names);
    EXPECT_TRUE(groups.startsWith("'")) << groups.toStdString();
}

TEST_P(PickersTest, DocumentKindTreeReportsAnEmptyKind)
{
    QTreeWidget tree;
    clsInvFilling f;
    ScriptedMsgBox::Instance().Expect("No One Transaction Type found");
    EXPECT_FALSE(f.FillMainDocTypes(0, &tree));
    EXPECT_EQ(tree.topLevelItemCount(), 0);
    EXPECT_TRUE(f.FillMainDocTypes(4, &tree));
    EXPECT_EQ(treenodes::Key(tree.currentItem()), "GOrders");
    EXPECT_EQ(tree.topLevelItem(0)->childCount(), 2);
}

// A report option screen's item tree after the Find button picked an item.
TEST_P(PickersTest, Screenshot)
{
    if (GetParam() != Engine::SQLite)
        GTEST_SKIP() << "one picture is enough";
    QWidget w;
    w.setWindowTitle("Items");
    auto* tree = new QTreeWidget(&w);
    tree->setHeaderHidden(true);
    auto* find = new QPushButton("&Find", &w);
    auto* all = new QPushButton("Select &All", &w);
    auto* v = new QVBoxLayout(&w);
    v->addWidget(tree);
    auto* h = new QHBoxLayout;
    h->addWidget(all);
    h->addStretch();
    h->addWidget(find);
    v->addLayout(h);
    w.resize(300, 320);
    treenodes::SetCheckBoxes(tree, true);
    mdlFill::FillItemGroupsTree(tree, true);
    FakeItemList::choose = 111;
    mdlFill::SelectItem(tree, true);
    w.show();
    QTest::qWait(50);
    EXPECT_TRUE(QFile::exists(SaveShot(&w, "vj_item_tree_picker")));

    QTreeWidget kinds;
    treenodes::SetImageList(&kinds, {kinds.style()->standardIcon(QStyle::SP_DirIcon),
                                     kinds.style()->standardIcon(QStyle::SP_FileIcon)});
    kinds.setHeaderHidden(true);
    kinds.resize(260, 200);
    t->conn->Execute("INSERT INTO TTYPES (TT_ID, TType, VouchType, InWard) VALUES (1, 'Credit Sale', 'Sales', 0), "
                     "(2, 'Cash Sale', 'Sales', 0), (3, 'Sales Return', 'Sales Return', 0)");
    clsInvFilling().FillMainDocTypes(0, &kinds, 2);
    kinds.show();
    QTest::qWait(50);
    EXPECT_TRUE(QFile::exists(SaveShot(&kinds, "vj_document_kinds")));
}

INSTANTIATE_TEST_SUITE_P(Engines, PickersTest, AllEngines(), EngineName);

} // namespace
