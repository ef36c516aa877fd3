#include "MastersFixture.h"
#include "masters/GroupsMaster.h"
#include "masters/ItemDelete.h"

using namespace testsupport;
using namespace mastersfixture;

namespace {

class GroupsTest : public CompanyTest {
protected:
    // A node written straight into Groups.
    void G(int id, int higher, int depth, int order, const QString& behave = "G", const QString& name = {})
    {
        c().Execute("INSERT INTO Groups (Grp_Id, GRP_NAME, Grp_Short, Grp_Behave, Rec_higher, Rec_index, Rec_Order) "
                    "VALUES (?, ?, ?, ?, ?, ?, ?)",
                    {id, name.isEmpty() ? QStringLiteral("Node %1").arg(id) : name, QStringLiteral("N%1").arg(id),
                     behave, higher, depth, order});
    }
    QMap<int, QPair<int, int>> Tree() // id -> (order, depth)
    {
        QMap<int, QPair<int, int>> m;
        for (db::Recordset rs = c().OpenRecordset("SELECT Grp_Id, Rec_Order, Rec_index FROM Groups"); !rs.Eof();
             rs.MoveNext())
            m[rs.Field(0).toInt()] = {rs.Field(1).toInt(), rs.Field(2).toInt()};
        return m;
    }
    // Every node of each kind comes after its parent.
    void ExpectParentsFirst()
    {
        for (bool groups : {true, false}) {
            QSet<int> seen;
            for (const auto& n : masters::LoadGroupTree(c(), groups)) {
                EXPECT_TRUE(n.parent == 0 || seen.contains(n.parent)) << n.id;
                seen.insert(n.id);
            }
        }
    }
    masters::GroupRecord Record(int id)
    {
        masters::GroupRecord r;
        EXPECT_TRUE(masters::LoadGroup(c(), id, r)) << id;
        return r;
    }
};

// A new node goes right after its parent's subtree (which a node of the
// other kind may follow); a top-level node after everything.
TEST_P(GroupsTest, NewNodeOpensAGapAfterItsParentsSubtree)
{
    G(10, 0, 1, 2);
    G(11, 10, 2, 5);
    G(12, 10, 2, 10);
    G(30, 0, 1, 11, "C");
    G(20, 0, 1, 12);
    masters::GroupRecord r;
    r.name = "Soaps";
    r.shortName = "SP";
    r.parent = 10;
    r.trdType = 1;
    ASSERT_TRUE(masters::CheckGroup(c(), r).Ok());
    const masters::GroupSaveResult s = masters::SaveGroup(c(), r, 1, QDate(2024, 5, 2));
    ASSERT_TRUE(s.ok) << s.message.toStdString();
    auto tree = Tree();
    EXPECT_EQ(tree[s.id], qMakePair(11, 2));
    EXPECT_EQ(tree[30].first, 12);
    EXPECT_EQ(tree[20].first, 13);
    EXPECT_EQ(tree[12].first, 10);
    EXPECT_EQ(tree[1].first, 1);
    EXPECT_FALSE(c().Scalar("SELECT COUNT(*) FROM Group_Adr").toInt()); // a group writes no address

    // A top-level company: after the largest order, nothing moves, and its
    // address row is written.
    masters::GroupRecord co;
    co.behave = "C";
    co.name = "Hindustan";
    co.shortName = "HUL";
    co.direct = "D";
    co.address = "Mumbai";
    const masters::GroupSaveResult s2 = masters::SaveGroup(c(), co, 1, QDate(2024, 5, 2));
    ASSERT_TRUE(s2.ok);
    EXPECT_EQ(Tree()[s2.id], qMakePair(14, 1));
    EXPECT_EQ(Tree()[20].first, 13);
    EXPECT_EQ(Record(s2.id).address, "Mumbai");
    EXPECT_EQ(Record(s2.id).direct, "D");
    ExpectParentsFirst();
}

// A four-row subtree moved under another parent takes V+1..V+4 in its old
// order, every other row above V moves up by 5, and depths follow; moved
// back to the top it goes after everything, parents still first.
TEST_P(GroupsTest, MovedSubtreeLandsAfterTheNewParentsSubtree)
{
    G(10, 0, 1, 2);
    G(11, 10, 2, 4); // V = 4
    G(50, 0, 1, 6);
    G(40, 0, 1, 8);
    G(41, 40, 2, 9);
    G(42, 41, 3, 10);
    G(43, 40, 2, 11);
    G(60, 0, 1, 14);
    c().Execute("INSERT INTO Group_Adr (Grp_No, grp_address) VALUES (40, 'x')");
    masters::GroupRecord r = Record(40);
    r.parent = 10;
    r.name = "Forty";
    ASSERT_TRUE(masters::CheckGroup(c(), r).Ok());
    ASSERT_TRUE(masters::SaveGroup(c(), r, 1, QDate(2024, 5, 2)).ok);
    const QMap<int, QPair<int, int>> want = {{1, {1, 1}},   {10, {2, 1}}, {11, {4, 2}},  {40, {5, 2}}, {41, {6, 3}},
                                             {42, {7, 4}},  {43, {8, 3}}, {50, {11, 1}}, {60, {19, 1}}};
    EXPECT_EQ(Tree(), want);
    EXPECT_EQ(Record(40).name, "Forty");
    EXPECT_EQ(c().Scalar("SELECT COUNT(*) FROM Group_Adr WHERE Grp_No = 40").toInt(), 1); // a group keeps it
    ExpectParentsFirst();

    // Unchanged parent: the order stays.
    r = Record(40);
    r.printOrder = 3;
    ASSERT_TRUE(masters::SaveGroup(c(), r, 1, QDate(2024, 5, 2)).ok);
    EXPECT_EQ(Tree(), want);

    r.parent = 0;
    ASSERT_TRUE(masters::SaveGroup(c(), r, 1, QDate(2024, 5, 2)).ok);
    const auto back = Tree();
    EXPECT_EQ(back[40], qMakePair(20, 1));
    EXPECT_EQ(back[42], qMakePair(22, 3));
    EXPECT_EQ(back[43], qMakePair(23, 2));
    ExpectParentsFirst();
}

// Editing a node with children: neither the node nor anything below it is
// offered as parent (even a descendant wrongly marked as top level), nor a
// node of the other kind; a parent too deep is refused.
TEST_P(GroupsTest, ParentChoicesLeaveOutTheNodesOwnSubtree)
{
    G(10, 0, 1, 2, "G", "Alpha");
    G(11, 10, 1, 3, "G", "Alpha Sub"); // older data: depth 1 below a node
    G(12, 11, 2, 4, "G", "Alpha Sub Sub");
    G(20, 0, 1, 5, "G", "Beta");
    G(30, 0, 1, 6, "C", "Gamma Co");
    G(70, 0, 5, 7, "G", "Deep");
    QList<int> ids;
    for (const auto& ch : masters::ParentChoices(c(), true, 10))
        ids << ch.id;
    EXPECT_EQ(ids, (QList<int>{0, 20, 1})); // blank, then by name: Beta, General
    ids.clear();
    for (const auto& ch : masters::ParentChoices(c(), true, 0))
        ids << ch.id;
    EXPECT_EQ(ids, (QList<int>{0, 10, 11, 20, 1}));

    masters::GroupRecord r;
    r.name = "New";
    r.shortName = "NW";
    r.parent = 70;
    EXPECT_EQ(masters::CheckGroup(c(), r).message,
              " Maximum Level is Reached. you can't Create As Sub Group for 'Deep'");
}

// Names and short names are unique over both kinds, without regard to case;
// a node keeps its own.
TEST_P(GroupsTest, DuplicateNamesAreRefusedOverBothKinds)
{
    G(10, 0, 1, 2, "G", "Alpha");
    G(30, 0, 1, 3, "C", "Gamma Co");
    struct Case {
        int id;
        QString behave, name, shortName, message;
    } cases[] = {
        {0, "C", "alpha", "ZZ", "This Group name is already exist"},
        {0, "G", "Gamma co", "ZZ", "This Group name is already exist"},
        {0, "G", "Other", "n30", "This Short name is already exist"},
        {0, "G", "  ", "ZZ", "Group Name Should Not be Empty"},
        {0, "G", "Other", " ", "Group Short Name Should Not be Empty"},
        {10, "G", "Alpha", "N10", ""},
        {10, "G", "ALPHA", "N10", ""},
        {10, "G", "Gamma Co", "N10", "This Group name is already exist"},
    };
    for (const Case& k : cases) {
        masters::GroupRecord r;
        r.id = k.id;
        r.behave = k.behave;
        r.name = k.name;
        r.shortName = k.shortName;
        EXPECT_EQ(masters::CheckGroup(c(), r).message, k.message) << k.name.toStdString();
    }
}

// The pre-defined group is refused before any lock; a node with children,
// a group a discount structure names, a company an item names, and a node
// open elsewhere stay; a free one goes with its address.
TEST_P(GroupsTest, DeleteRefusalsAndDelete)
{
    G(10, 0, 1, 2);
    G(11, 10, 2, 3);
    G(20, 0, 1, 4);
    G(30, 0, 1, 5, "C");
    G(31, 0, 1, 6, "C");
    c().Execute("INSERT INTO Dis_Structure (Act_Id, RType, Grp_Id) VALUES (5, 'G', 20)");
    c().Execute("INSERT INTO Item_Grp (IC_ID, ITEM_ID, GRP_ID, Cat_Id) VALUES (900, 90, 1, 30)");
    c().Execute("INSERT INTO Group_Adr (Grp_No, grp_address) VALUES (31, 'x')");
    const int held1 = mdlGeneral::AcquireEditLock(masters::GroupLockKey(1));
    const int held11 = mdlGeneral::AcquireEditLock(masters::GroupLockKey(11));
    ASSERT_GT(held1, 0);
    auto& box = ScriptedMsgBox::Instance();
    struct Case {
        int id;
        QString message;
    } cases[] = {
        {1, "Pre-Defined Group can't be Deleted."},
        {10, "This Group contains some data. So, you can't delete it. "},
        {20, "Deletion not possible.Selected Group has some data."},
        {30, "Deletion not possible.Selected Group has some data."},
        {11, "This Group is Modifying by Another User"},
    };
    const int rows = c().Scalar("SELECT COUNT(*) FROM Groups").toInt();
    for (const Case& k : cases) {
        box.Reset();
        box.Expect(k.message);
        EXPECT_FALSE(masters::DeleteGroup(c(), k.id)) << k.id;
        box.VerifyDone();
        EXPECT_EQ(box.Shown().size(), 1);
    }
    EXPECT_EQ(c().Scalar("SELECT COUNT(*) FROM Groups").toInt(), rows);
    mdlGeneral::ReleaseEditLock(masters::GroupLockKey(1), held1);
    mdlGeneral::ReleaseEditLock(masters::GroupLockKey(11), held11);

    box.Reset();
    box.Expect("Do you want to delete this record?", vbNo);
    EXPECT_FALSE(masters::DeleteGroup(c(), 31));
    box.Expect("Do you want to delete this record?", vbYes);
    EXPECT_TRUE(masters::DeleteGroup(c(), 31));
    box.VerifyDone();
    EXPECT_EQ(c().Scalar("SELECT COUNT(*) FROM Groups WHERE Grp_Id = 31").toInt(), 0);
    EXPECT_EQ(c().Scalar("SELECT COUNT(*) FROM Group_Adr WHERE Grp_No = 31").toInt(), 0);
    const int again = mdlGeneral::AcquireEditLock(masters::GroupLockKey(31));
    EXPECT_GT(again, 0); // given up
    mdlGeneral::ReleaseEditLock(masters::GroupLockKey(31), again);
}

// An item open in the item master elsewhere stays; one in a document stays;
// a free one goes with its rows, and the Items row only with the last
// Item_Grp row that shares it.
TEST_P(GroupsTest, ItemDeleteKeepsSharedItemsAndLockedOrUsedItems)
{
    c().Execute("INSERT INTO Items (Item_ID, Item_Code, Item_Name) VALUES (7, 'S1', 'Soap')");
    for (int ic : {70, 71, 72})
        c().Execute("INSERT INTO Item_Grp (IC_ID, ITEM_ID, GRP_ID, Cat_Id) VALUES (?, 7, 1, 0)", {ic});
    c().Execute("INSERT INTO Ttype_Acnt (Ic_Id, TT_ID, Act_ID) VALUES (70, 1, 5)");
    c().Execute("INSERT INTO PM_Set (pm_belongs, pm_belongs_id, pm_id) VALUES ('I', 70, 1)");
    c().Execute("INSERT INTO PM_Set (pm_belongs, pm_belongs_id, pm_id) VALUES ('A', 70, 1)");
    c().Execute("INSERT INTO Item_BOM (M_IC_Id, Ic_Id, qty) VALUES (70, 71, 2)");
    c().Execute("INSERT INTO Stock_recd (Recd_Id, Ic_id) VALUES (1, 72)");
    auto& box = ScriptedMsgBox::Instance();

    const int held = mdlGeneral::AcquireEditLock(masters::ItemLockKey(70));
    ASSERT_GT(held, 0);
    box.Expect("This Item is deleting by Another user");
    EXPECT_EQ(masters::DeleteItem(c(), 70), masters::ItemDeleteOutcome::Locked);
    mdlGeneral::ReleaseEditLock(masters::ItemLockKey(70), held);
    box.Expect("Deletion not possible.Selected Item has some data.");
    EXPECT_EQ(masters::DeleteItem(c(), 72), masters::ItemDeleteOutcome::InUse);
    box.Expect("Do you want to delete this item ? ", vbCancel);
    EXPECT_EQ(masters::DeleteItem(c(), 70), masters::ItemDeleteOutcome::Cancelled);
    EXPECT_EQ(c().Scalar("SELECT COUNT(*) FROM Item_Grp").toInt(), 3);

    box.Expect("Do you want to delete this item ? ", vbOK);
    EXPECT_EQ(masters::DeleteItem(c(), 70), masters::ItemDeleteOutcome::Deleted);
    box.VerifyDone();
    EXPECT_EQ(c().Scalar("SELECT COUNT(*) FROM Item_Grp WHERE IC_ID = 70").toInt(), 0);
    EXPECT_EQ(c().Scalar("SELECT COUNT(*) FROM Ttype_Acnt WHERE Ic_Id = 70").toInt(), 0);
    EXPECT_EQ(c().Scalar("SELECT COUNT(*) FROM PM_Set WHERE pm_belongs_id = 70").toInt(), 1); // not the item's
    EXPECT_EQ(c().Scalar("SELECT COUNT(*) FROM Item_BOM").toInt(), 0);
    EXPECT_EQ(c().Scalar("SELECT COUNT(*) FROM Items WHERE Item_ID = 7").toInt(), 1); // shared: kept

    c().Execute("DELETE FROM Item_Grp WHERE IC_ID = 72");
    EXPECT_EQ(masters::DeleteItem(c(), 71, false), masters::ItemDeleteOutcome::Deleted);
    EXPECT_EQ(c().Scalar("SELECT COUNT(*) FROM Items WHERE Item_ID = 7").toInt(), 0); // the last one
}

INSTANTIATE_TEST_SUITE_P(Engines, GroupsTest, AllEngines(), EngineName);

} // namespace
