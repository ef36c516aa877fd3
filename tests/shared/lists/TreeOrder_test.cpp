#include "session/schema/Schema.h"
#include "shared/general/SessionState.h"
#include "shared/lists/TreeOrder.h"
#include "support/TestSupport.h"

#include <QMap>

using namespace testsupport;
using lists::TreeTable;

namespace {

class TreeOrderTest : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        t = std::make_unique<TestDb>(GetParam());
        for (const char* name : {"Areas", "Accmst", "SALESMEN", "TTYPES"})
            schema::EnsureTable(*t->conn, *schema::FindTable(QString::fromLatin1(name), schema::DbKind::Company));
        t->conn->Execute("DELETE FROM Accmst");
        gCompanyConn = t->conn;
    }
    void TearDown() override
    {
        gCompanyConn.reset();
        t.reset();
    }
    // id, parent (-1: Null), index
    void AddArea(int id, int higher, int index, const QString& name = {})
    {
        t->conn->Execute("INSERT INTO Areas (Area_Id, Area_Name, Rec_higher, Rec_level, Rec_index, Rec_order) "
                         "VALUES (?, ?, ?, 0, ?, 99)",
                         {id, name.isEmpty() ? QStringLiteral("Area %1").arg(id) : name,
                          higher < 0 ? db::Null() : QVariant(higher), index});
    }
    QMap<int, int> Column(const QString& table, const QString& id, const QString& col)
    {
        QMap<int, int> m;
        db::Recordset rs = t->conn->OpenRecordset(QStringLiteral("SELECT %1, %2 FROM %3").arg(id, col, table));
        for (; !rs.Eof(); rs.MoveNext())
            m[rs.Field(0).toInt()] = rs.Field(1).toInt();
        return m;
    }
    std::unique_ptr<TestDb> t;
};

// Two top areas, nested children inserted out of order, and rows that the
// top never reaches: a missing parent, a Null parent, a self-parent and a
// two-row cycle.  Pre-order numbers 1..n; the unreachable rows 0.
TEST_P(TreeOrderTest, RenumberingAreasGivesPreOrderAndLeavesOrphansAtZero)
{
    AddArea(30, 10, 2); // second child of 10
    AddArea(10, 0, 2);  // second top
    AddArea(20, 0, 1);  // first top
    AddArea(31, 10, 1); // first child of 10
    AddArea(40, 31, 1); // grandchild under 31
    AddArea(21, 20, 1);
    AddArea(50, 999, 1); // parent missing
    AddArea(51, -1, 1);  // Null parent
    AddArea(52, 52, 1);  // its own parent
    AddArea(53, 54, 1);  // cycle 53 <-> 54
    AddArea(54, 53, 1);
    AddArea(55, 53, 1); // hangs under the cycle

    EXPECT_EQ(lists::RenumberTree(*t->conn, lists::AreasTree()), 6);
    const QMap<int, int> order = Column("Areas", "Area_Id", "Rec_order");
    const QMap<int, int> want = {{20, 1}, {21, 2}, {10, 3}, {31, 4}, {40, 5}, {30, 6},
                                 {50, 0}, {51, 0}, {52, 0}, {53, 0}, {54, 0}, {55, 0}};
    EXPECT_EQ(order, want);

    // Nothing changed: a second run writes nothing and gives the same.
    lists::TreeImage img = lists::TreeImage::Load(*t->conn, lists::AreasTree());
    img.Renumber();
    EXPECT_EQ(img.Save(*t->conn), 0);
}

// Siblings with the same Rec_index follow the name without regard to case,
// then the id: the same on both engines, whatever their collations.
TEST_P(TreeOrderTest, AccountSiblingsWithEqualIndexFollowTheName)
{
    auto add = [&](int id, const QString& name, int higher, int index) {
        t->conn->Execute("INSERT INTO Accmst (Act_Id, Act_Name, Act_Cat, Rec_higher, Rec_level, Rec_index) "
                         "VALUES (?, ?, 'G', ?, 0, ?)",
                         {id, name, higher, index});
    };
    add(1, "Assets", 0, 1);
    add(5, "banana", 1, 1);
    add(6, "Apple", 1, 1);
    add(7, "apple", 1, 1);
    add(8, "Zebra", 1, 0);
    add(9, "_under", 1, 1);
    lists::RenumberTree(*t->conn, lists::AccountsTree());
    const QMap<int, int> order = Column("Accmst", "Act_Id", "Rec_order");
    // Rec_index 0 first; then "_under" < "Apple" = "apple" (by id) < "banana".
    const QMap<int, int> want = {{1, 1}, {8, 2}, {9, 3}, {6, 4}, {7, 5}, {5, 6}};
    EXPECT_EQ(order, want);
}

// Moving a subtree: depths follow, the old and new siblings are indexed
// again, the whole table renumbered; a move under its own member is refused
// and changes nothing.
TEST_P(TreeOrderTest, PlacingMovesASubtreeAndRefusesCycles)
{
    AddArea(1, 0, 1);
    AddArea(2, 0, 2);
    AddArea(3, 1, 1);
    AddArea(4, 1, 2);
    AddArea(5, 3, 1);
    AddArea(6, 2, 1);
    lists::RenumberTree(*t->conn, lists::AreasTree());
    // the levels as stored were all 0: placing fixes the moved subtree's

    QString why;
    ASSERT_TRUE(lists::PlaceNode(*t->conn, lists::AreasTree(), 3, 2, 0, &why)) << why.toStdString();
    EXPECT_EQ(Column("Areas", "Area_Id", "Rec_higher")[3], 2);
    const QMap<int, int> level = Column("Areas", "Area_Id", "Rec_level");
    EXPECT_EQ(level[3], 1);
    EXPECT_EQ(level[5], 2);
    const QMap<int, int> index = Column("Areas", "Area_Id", "Rec_index");
    EXPECT_EQ(index[3], 1); // first under 2
    EXPECT_EQ(index[6], 2);
    EXPECT_EQ(index[4], 1); // closed the gap under 1
    const QMap<int, int> want = {{1, 1}, {4, 2}, {2, 3}, {3, 4}, {5, 5}, {6, 6}};
    EXPECT_EQ(Column("Areas", "Area_Id", "Rec_order"), want);

    EXPECT_EQ(lists::CollectSubtree(*t->conn, lists::AreasTree(), 2), (QList<qint64>{2, 3, 5, 6}));

    // 2 under 5, which lies below 2: refused, nothing written.
    EXPECT_FALSE(lists::PlaceNode(*t->conn, lists::AreasTree(), 2, 5, -1, &why));
    EXPECT_FALSE(why.isEmpty());
    EXPECT_FALSE(lists::PlaceNode(*t->conn, lists::AreasTree(), 2, 2, -1, &why));
    EXPECT_FALSE(lists::PlaceNode(*t->conn, lists::AreasTree(), 2, 77, -1, &why));
    EXPECT_EQ(Column("Areas", "Area_Id", "Rec_order"), want);
    EXPECT_EQ(Column("Areas", "Area_Id", "Rec_higher")[2], 0);
    EXPECT_EQ(t->conn->TransDepth(), 0);
}

// A tree larger than one write batch, renumbered from scratch, and the
// renumbering by table name of the import console.
TEST_P(TreeOrderTest, LargeTreesAreWrittenInBatches)
{
    std::vector<QVariantList> rows;
    // 1500 salesmen: 30 top rows, each with 49 children, ids descending so
    // that the stored order differs from the tree order.
    int id = 1500;
    for (int top = 0; top < 30; ++top) {
        const int topId = id--;
        rows.push_back({topId, QStringLiteral("S%1").arg(topId), 0, 0, top, 0});
        for (int c = 0; c < 49; ++c) {
            const int cid = id--;
            rows.push_back({cid, QStringLiteral("S%1").arg(cid), topId, 1, 0, 0});
        }
    }
    t->conn->InsertRows("SALESMEN", {"Salesman_Id", "SalesMan_Name", "Rec_higher", "Rec_level", "Rec_index", "Rec_order"},
                        rows);
    // Siblings by Rec_level, then id (all children share level 1).
    InventoryModule::RenumberTree("SALESMEN", "Salesman_Id", "Rec_level");
    const QMap<int, int> order = Column("SALESMEN", "Salesman_Id", "Rec_order");
    ASSERT_EQ(order.size(), 1500);
    // Top rows all have level 0: by id, so the lowest top id (1500-29*50) comes first.
    const int firstTop = 1500 - 29 * 50;
    EXPECT_EQ(order[firstTop], 1);
    EXPECT_EQ(order[firstTop - 49], 2); // its lowest child
    EXPECT_EQ(order[firstTop - 1], 50);
    EXPECT_EQ(order[1500], 1500 - 49);
    QSet<int> numbers;
    for (int v : order)
        numbers.insert(v);
    EXPECT_EQ(numbers.size(), 1500);
}

// Every master that keeps a tree: the descriptor names real columns, and a
// move and a renumbering work on each.
TEST_P(TreeOrderTest, EveryMasterTreeCanBePlacedAndRenumbered)
{
    for (const char* name : {"APM_MASTER", "Groups"})
        schema::EnsureTable(*t->conn, *schema::FindTable(QString::fromLatin1(name), schema::DbKind::Company));
    for (const TreeTable& tt : {lists::AccountsTree(), lists::AreasTree(), lists::SalesmenTree(),
                                lists::CostCentresTree(), lists::ItemGroupsTree()}) {
        SCOPED_TRACE(tt.table.toStdString());
        t->conn->Execute("DELETE FROM " + tt.table);
        for (int id : {101, 102, 103})
            t->conn->Execute(QStringLiteral("INSERT INTO %1 (%2, %3, %4) VALUES (?, 0, ?)")
                                 .arg(tt.table, tt.idCol, tt.higherCol,
                                      tt.indexCol.isEmpty() ? tt.orderCol : tt.indexCol),
                             {id, 104 - id});
        EXPECT_EQ(lists::RenumberTree(*t->conn, tt), 3);
        EXPECT_EQ(Column(tt.table, tt.idCol, tt.orderCol), (QMap<int, int>{{103, 1}, {102, 2}, {101, 3}}));
        ASSERT_TRUE(lists::PlaceNode(*t->conn, tt, 103, 101));
        EXPECT_EQ(Column(tt.table, tt.idCol, tt.orderCol), (QMap<int, int>{{102, 1}, {101, 2}, {103, 3}}));
        if (!tt.levelCol.isEmpty())
            EXPECT_EQ(Column(tt.table, tt.idCol, tt.levelCol)[103], Column(tt.table, tt.idCol, tt.levelCol)[101] + 1);
    }
}

// Groups: the depth counts from 1 and siblings follow Rec_Order (gaps and
// the other kind's rows between them), not their names; a renumbering keeps
// that order and a placed row's subtree takes the new depths.
TEST_P(TreeOrderTest, ItemGroupsKeepTheirOrderAndDepthFromOne)
{
    schema::EnsureTable(*t->conn, *schema::FindTable("Groups", schema::DbKind::Company));
    const TreeTable tt = lists::ItemGroupsTree();
    t->conn->Execute("DELETE FROM Groups");
    t->conn->Execute("INSERT INTO Groups (Grp_Id, GRP_NAME, Grp_Behave, Rec_higher, Rec_index, Rec_Order) VALUES "
                     "(1, 'Zeta', 'G', 0, 1, 3), (2, 'Alpha', 'G', 0, 1, 9), (3, 'Beta', 'C', 0, 1, 5), "
                     "(4, 'Mid', 'G', 1, 2, 4), (5, 'Leaf', 'G', 4, 3, 6)");
    lists::TreeImage img = lists::TreeImage::Load(*t->conn, tt);
    EXPECT_EQ(img.Children(0), (QList<qint64>{1, 3, 2}));
    EXPECT_EQ(img.Subtree(1), (QList<qint64>{1, 4, 5}));
    EXPECT_EQ(img.SubtreeEnd(1), 6);
    EXPECT_EQ(img.SubtreeEnd(0), 9);
    EXPECT_EQ(lists::RenumberTree(*t->conn, tt), 5);
    EXPECT_EQ(Column("Groups", "Grp_Id", "Rec_Order"), (QMap<int, int>{{1, 1}, {4, 2}, {5, 3}, {3, 4}, {2, 5}}));
    ASSERT_TRUE(lists::PlaceNode(*t->conn, tt, 4, 0));
    EXPECT_EQ(Column("Groups", "Grp_Id", "Rec_index"), (QMap<int, int>{{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 2}}));
    QString why;
    EXPECT_FALSE(lists::PlaceNode(*t->conn, tt, 4, 5, -1, &why));
    EXPECT_FALSE(why.isEmpty());
}

TEST_P(TreeOrderTest, CountTranTypesCountsBuiltInTypes)
{
    const int fin = InventoryModule::CountTranTypes(-1);
    t->conn->Execute("INSERT INTO TTYPES (TT_ID, TType, VouchType, InWard) VALUES (500, 'Bank Receipt', 'Receipts', -1)");
    EXPECT_EQ(InventoryModule::CountTranTypes(-1), fin + 1);
    EXPECT_GE(InventoryModule::CountTranTypes(1), 1); // the built-in opening stock type
}

INSTANTIATE_TEST_SUITE_P(Engines, TreeOrderTest, AllEngines(), EngineName);

} // namespace
