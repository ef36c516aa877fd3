#include "session/startup/Installation.h"
#include "shared/general/SessionHooks.h"
#include "shared/general/SessionState.h"
#include "shared/lists/DocKinds.h"
#include "shared/lists/ListGlobals.h"
#include "shared/lists/TreeRows.h"
#include "support/TestSupport.h"
#include "support/TemplateDb.h"

using namespace testsupport;
using lists::NodeRow;

namespace {

// "key<parent" for each row, to compare trees at a glance.
QStringList Shape(const QList<NodeRow>& rows)
{
    QStringList out;
    for (const NodeRow& r : rows)
        out << (r.parentKey.isEmpty() ? r.key : r.key + "<" + r.parentKey);
    return out;
}

class ListRowsTest : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        t = std::make_unique<TestDb>(GetParam());
        testsupport::CreateFromTemplate(*t, schema::DbKind::Company);
        gCompanyConn = t->conn;
    }
    void TearDown() override
    {
        sessionhooks::Reset();
        lists::ResetListGlobals();
        gCompanyConn.reset();
        t.reset();
    }
    void Exec(const QString& sql, const QVariantList& p = {}) { t->conn->Execute(sql, p); }
    std::unique_ptr<TestDb> t;
};

// Parents read as numbers after a key letter: 0 and "G0" are the top, a
// plain "7" hangs under "G7", "G12" under "GG12".
TEST_P(ListRowsTest, DataTreeParentsAreReadAfterTheirKeyLetter)
{
    const QList<NodeRow> rows = lists::DataTreeRows(
        *t->conn, "SELECT * FROM (VALUES (7, 'Seven', '0', 0), (8, 'Eight', '7', 0), (12, 'Twelve', 'G0', 0), "
                  "(13, 'Thirteen', 'G12', 0)) AS v");
    EXPECT_EQ(Shape(rows), (QStringList{"G7", "G8<G7", "G12", "G13<GG12"}));
    EXPECT_TRUE(rows[0].expanded);
}

// Groups holding items, and every group above them; items under their
// group; the status filter, the in-use flag and item kinds.
TEST_P(ListRowsTest, ItemGroupTreeShowsGroupsThatHoldItems)
{
    Exec("DELETE FROM Groups");
    struct G {
        int id;
        const char* name;
        int higher;
        int order;
    };
    for (const G& g : {G{1, "Toiletries", 0, 1}, G{2, "Soaps", 1, 2}, G{5, "Herbal", 2, 3}, G{3, "Shampoo", 1, 4},
                       G{4, "Empty", 0, 5}, G{6, "Loose", 0, 6}})
        Exec("INSERT INTO Groups (Grp_Id, Grp_Name, Rec_higher, Rec_Order, Grp_Behave) VALUES (?, ?, ?, ?, 'G')",
             {g.id, QString::fromLatin1(g.name), g.higher, g.order});
    struct I {
        int id;
        const char* name;
        int group;
        QVariant stat;
        int usage;
        const char* type;
    };
    for (const I& i : {I{10, "Lux", 2, db::Null(), 1, "Regular"}, I{11, "Neem", 5, 0, 1, "Regular"},
                       I{12, "Old Shampoo", 3, 1, 1, "Regular"}, I{13, "Unused", 4, 0, 0, "Regular"},
                       I{14, "Dettol", 2, 0, 1, "Service"}}) {
        Exec("INSERT INTO Items (Item_ID, Item_Name, Item_Type) VALUES (?, ?, ?)",
             {i.id, QString::fromLatin1(i.name), QString::fromLatin1(i.type)});
        Exec("INSERT INTO Item_Grp (IC_ID, ITEM_ID, GRP_ID, Cat_Id, Itm_Stat, Item_Usage) VALUES (?, ?, ?, 0, ?, ?)",
             {i.id + 100, i.id, i.group, i.stat, i.usage});
    }
    sessionhooks::itemStatusFilter = [] { return 0; };
    EXPECT_EQ(Shape(lists::ItemGroupRows(*t->conn, true)),
              (QStringList{"GG1", "GG2<GG1", "GG5<GG2", "GI114<GG2", "GI110<GG2", "GI111<GG5"}));
    EXPECT_EQ(Shape(lists::ItemGroupRows(*t->conn, true, {}, 0, true)), (QStringList{"GG1", "GG2<GG1", "GG5<GG2"}));
    EXPECT_EQ(Shape(lists::ItemGroupRows(*t->conn, true, {"Service"}, 1)),
              (QStringList{"GG1", "GG2<GG1", "GG5<GG2", "GI110<GG2", "GI111<GG5"}));

    sessionhooks::itemStatusFilter = [] { return 255; };
    EXPECT_EQ(Shape(lists::ItemGroupRows(*t->conn, true, {}, 0, false, true)),
              (QStringList{"GG1", "GG2<GG1", "GG5<GG2", "GG3<GG1", "GG4", "GI114<GG2", "GI110<GG2", "GI111<GG5",
                           "GI112<GG3", "GI113<GG4"}));
    // Categories: no item has one.
    EXPECT_TRUE(lists::ItemGroupRows(*t->conn, false).isEmpty());
}

TEST_P(ListRowsTest, RackTreeMergesRacksThatDifferInCase)
{
    struct I {
        int id;
        const char* name;
        QVariant rack;
    };
    for (const I& i : {I{1, "Pen", "b2"}, I{2, "Ink", "A1"}, I{10, "Clip", "a1"}, I{3, "Pad", ""}, I{4, "Pin", db::Null()}}) {
        Exec("INSERT INTO Items (Item_ID, Item_Name) VALUES (?, ?)", {i.id, QString::fromLatin1(i.name)});
        Exec("INSERT INTO Item_Grp (IC_ID, ITEM_ID, RackNo) VALUES (?, ?, ?)", {i.id, i.id, i.rack});
    }
    const QList<NodeRow> rows = lists::RackRows(*t->conn);
    ASSERT_EQ(rows.size(), 5);
    EXPECT_EQ(rows[0].text, "a1");
    EXPECT_EQ(Shape(rows), (QStringList{"GGa1", "GI10<GGa1", "GI2<GGa1", "GGb2", "GI1<GGb2"}));
}

TEST_P(ListRowsTest, PartyTreeKeysCarryTheMainGroupWhenAsked)
{
    Exec("INSERT INTO Accmst (Act_Id, Act_Name, Act_Code, Act_Type, Act_MG, Act_Cat) VALUES "
         "(125, 'Ravi Traders  ', 'RT', 'Customer', 'A', 'A'), (126, 'Anil Stores', 'AS', 'Supplier', 'L', 'A'), "
         "(127, 'Bala & Co', 'BC', 'Customer-Supplier', 'A', 'A')");
    QList<NodeRow> rows = lists::CustomerRows(*t->conn, "customer", true);
    EXPECT_EQ(Shape(rows), (QStringList{"GGA127", "GGA125"}));
    EXPECT_EQ(rows[1].text, "Ravi Traders");
    EXPECT_EQ(rows[1].tag.toString(), "RT");
    EXPECT_EQ(Shape(lists::CustomerRows(*t->conn, "SUPPLIER", false)), (QStringList{"GG126", "GG127"}));
    EXPECT_TRUE(lists::CustomerRows(*t->conn, "Banks", false).isEmpty());
}

// The account groups of the company template: each group after its parent,
// children expanded; a group not yet numbered is left out.
TEST_P(ListRowsTest, AccountGroupTreeFollowsTheStoredOrder)
{
    Exec("INSERT INTO Accmst (Act_Id, Act_Name, Act_Cat, Rec_higher, Rec_order) VALUES (40, 'New Group', 'G', 10, NULL)");
    const QList<NodeRow> rows = lists::AccountGroupRows(*t->conn);
    QSet<QString> seen;
    for (const NodeRow& r : rows) {
        if (!r.parentKey.isEmpty()) {
            EXPECT_TRUE(seen.contains(r.parentKey)) << r.key.toStdString();
            EXPECT_TRUE(r.expanded);
        }
        seen.insert(r.key);
    }
    EXPECT_EQ(rows.value(0).key, "A1");
    EXPECT_FALSE(seen.contains("A40"));
    EXPECT_FALSE(seen.contains("A6")); // Cash is a ledger, not a group
}

TEST_P(ListRowsTest, BranchHeadingNamesTheBranch)
{
    QString heading = "old";
    mdlFill::BranchHeading(2, heading);
    EXPECT_EQ(heading, "");
    EXPECT_EQ(gBranchCaption, "");

    Exec("INSERT INTO Division (Div_No, Div_Name) VALUES (1, 'South'), (2, 'North')");
    mdlFill::BranchHeading(2, heading);
    EXPECT_EQ(heading, "Branch Name     :   North");
    EXPECT_EQ(gBranchCaption, "Branch Name        ");
    EXPECT_EQ(gBranchName, "North");
    mdlFill::BranchHeading(0, heading);
    EXPECT_EQ(heading, "Branch Name   : All Branches ");
    EXPECT_EQ(gBranchName, "All Branches");
    EXPECT_THROW(mdlFill::BranchHeading(9, heading), db::DbError);

    const QList<lists::ComboRow> combo = lists::BranchRows(*t->conn, true);
    ASSERT_EQ(combo.size(), 3);
    EXPECT_EQ(combo[0].text, "All Branches ");
    EXPECT_EQ(combo[1].text, "North");
    EXPECT_EQ(combo[1].id.toInt(), 2);
}

// ------------------------------------------------------ document kinds

class DocKindsTest : public ListRowsTest {
protected:
    void SetUp() override
    {
        ListRowsTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        auto type = [&](int id, const QString& name, const QString& kind, int inward, int status = 0) {
            Exec("INSERT INTO TTYPES (TT_ID, TType, VouchType, InWard, Tt_Status, SalesType, ipstyle, trmode, DBSave) "
                 "VALUES (?, ?, ?, ?, ?, 3, 1, 0, 1)",
                 {id, name, kind, inward, status});
        };
        type(1, "Credit Sale", "Sales", 0);
        type(2, "cash sale", "Sales", 0);
        type(3, "Goods Out Challan", "Delivery Challan", 0);
        type(4, "Old Sale", "Sales", 0, 1);
        type(5, "Purchase", "Purchase", 1);
        type(6, "Sales Return", "Sales Return", 0);
        type(7, "Bank Receipt", "Receipts", -1);
        gUserId = 1;
        gUserType = "ADMIN";
    }
};

TEST_P(DocKindsTest, OutwardTypesAreGroupedByKindInDisplayOrder)
{
    sessionhooks::dcOn = [] { return 0; };
    QList<NodeRow> rows = lists::MainDocTypeRows(*t->conn, 0, 2, 0);
    EXPECT_EQ(Shape(rows), (QStringList{"GSales", "G2<GSales", "G1<GSales", "GSales Return", "G6<GSales Return"}));
    EXPECT_TRUE(rows[0].bold);
    EXPECT_EQ(rows[0].text, "Sales");
    EXPECT_EQ(rows[0].image, 1);
    EXPECT_EQ(rows[1].image, 2);
    EXPECT_EQ(rows[1].tag.toDouble(), 3.0);

    // Challans switched on, and the types of status 1.
    sessionhooks::dcOn = [] { return 1; };
    rows = lists::MainDocTypeRows(*t->conn, 0, 2, 1);
    EXPECT_EQ(Shape(rows), (QStringList{"GSales", "G2<GSales", "G1<GSales", "G4<GSales", "GSales Return",
                                        "G6<GSales Return", "GDelivery Challan", "G3<GDelivery Challan"}));
    // Financial types carry ipstyle, trmode and DBSave as their tag.
    rows = lists::MainDocTypeRows(*t->conn, 2, 4);
    ASSERT_EQ(Shape(rows), (QStringList{"GReceipts", "G7<GReceipts"}));
    EXPECT_EQ(rows[1].tag.toString(), "101");
}

// A user sees the types the rights allow; the opening stock only for user 1,
// administrators or when the company shows it.
TEST_P(DocKindsTest, UsersSeeTheTypesTheirRightsAllow)
{
    gUserId = 2;
    gUserType = "USER";
    sessionhooks::docTypeAllowed = [](int tt) { return tt != 1; };
    EXPECT_EQ(Shape(lists::MainDocTypeRows(*t->conn, 0)),
              (QStringList{"GSales", "G2<GSales", "GSales Return", "G6<GSales Return"}));
    Exec("UPDATE Sysprm SET Disp_OpStock = 0");
    EXPECT_EQ(Shape(lists::MainDocTypeRows(*t->conn, 1)), (QStringList{"GPurchase", "G5<GPurchase"}));
    Exec("UPDATE Sysprm SET Disp_OpStock = -1");
    EXPECT_EQ(Shape(lists::MainDocTypeRows(*t->conn, 1)),
              (QStringList{"GPurchase", "G5<GPurchase", "GOpStock", "G0<GOpStock"}));
    gUserType = "ADMIN"; // administrators see every type
    Exec("UPDATE Sysprm SET Disp_OpStock = 0");
    EXPECT_EQ(lists::MainDocTypeRows(*t->conn, 0).size(), 5);
}

TEST_P(DocKindsTest, RegistersOfStockPointsAndParties)
{
    // No transfers: the fixed node alone.
    EXPECT_EQ(Shape(lists::MainDocTypeRows(*t->conn, 3)), (QStringList{"GTransfer"}));
    Exec("INSERT INTO Stk_Point (Sp_Id, Sp_Name) VALUES (11, 'Main Godown'), (12, 'Annex')");
    Exec("INSERT INTO Doc_Header (Doc_Id, TT_ID, Sp_Id, Van_Id) VALUES (1, -3, 12, 0), (2, -3, 12, 0), (3, -3, 11, 0), "
         "(4, -13, 0, 11)");
    EXPECT_EQ(Shape(lists::MainDocTypeRows(*t->conn, 3)), (QStringList{"GTransfer", "G12<GTransfer", "G11<GTransfer"}));
    EXPECT_EQ(Shape(lists::MainDocTypeRows(*t->conn, 6)), (QStringList{"GIndents", "G11<GIndents"}));
    EXPECT_EQ(Shape(lists::MainDocTypeRows(*t->conn, 4)), (QStringList{"GOrders", "G-12<GOrders", "G-11<GOrders"}));
    EXPECT_EQ(Shape(lists::MainDocTypeRows(*t->conn, 10)), (QStringList{"GReminders"}));
    EXPECT_TRUE(lists::MainDocTypeRows(*t->conn, 8).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Engines, ListRowsTest, AllEngines(), EngineName);
INSTANTIATE_TEST_SUITE_P(Engines, DocKindsTest, AllEngines(), EngineName);

} // namespace
