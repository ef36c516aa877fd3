#include "session/schema/Schema.h"
#include "support/TestSupport.h"

#include <QHash>
#include <QSet>
#include <functional>

using namespace testsupport;

// The rows a fresh company database starts with: the chart of accounts, the
// options row, document and sale types, and the id counters.
class BuiltInRows : public EngineTest {
protected:
    void SetUp() override
    {
        t = std::make_unique<TestDb>(GetParam());
        schema::CreateDatabase(*t->conn, schema::DbKind::Company);
    }
    db::Connection& c() { return *t->conn; }
    std::unique_ptr<TestDb> t;
};

struct Node {
    int id, higher, level, index, order, subType;
    QString cat, mg, type;
};

TEST_P(BuiltInRows, ChartOfAccountsIsOneConsistentTree)
{
    QHash<int, Node> nodes;
    QHash<int, QList<int>> children;
    auto rs = c().OpenRecordset(QStringLiteral(
        "SELECT Act_Id, Rec_higher, Rec_level, Rec_index, Rec_order, Act_ST, Act_Cat, Act_MG, Act_Type FROM Accmst"));
    for (; !rs.Eof(); rs.MoveNext()) {
        Node n{rs.GetInt("Act_Id"), rs.GetInt("Rec_higher"), rs.GetInt("Rec_level"), rs.GetInt("Rec_index"),
               rs.GetInt("Rec_order"), rs.GetInt("Act_ST"), rs.GetString("Act_Cat"), rs.GetString("Act_MG"),
               rs.GetString("Act_Type")};
        nodes.insert(n.id, n);
        children[n.higher] << n.id;
    }
    ASSERT_FALSE(nodes.isEmpty());

    // The four top groups, one per main group.
    const QStringList mainGroups = {"A", "L", "I", "E"};
    for (int id = 1; id <= 4; ++id) {
        ASSERT_TRUE(nodes.contains(id)) << id;
        EXPECT_EQ(nodes[id].higher, 0);
        EXPECT_EQ(nodes[id].level, 0);
        EXPECT_EQ(nodes[id].cat, "G");
        EXPECT_EQ(nodes[id].mg, mainGroups[id - 1]);
    }
    for (const Node& n : nodes) {
        if (n.higher == 0) {
            EXPECT_LE(n.id, 4) << "only the main groups are top nodes: " << n.id;
            continue;
        }
        ASSERT_TRUE(nodes.contains(n.higher)) << "parent of " << n.id << " is missing";
        const Node& p = nodes[n.higher];
        EXPECT_EQ(p.cat, "G") << "parent of " << n.id << " is no group";
        EXPECT_EQ(n.level, p.level + 1) << n.id;
        EXPECT_EQ(n.mg, p.mg) << n.id;
        // Accounts under a main group itself are moved away by the data
        // repair, and the account window never offers the main groups.
        if (n.cat == "A")
            EXPECT_GT(n.higher, 4) << n.id;
    }

    // Rec_order numbers the tree from 1 in pre-order, members by Rec_index.
    QList<int> preorder;
    std::function<void(int)> walk = [&](int parent) {
        QList<int> kids = children.value(parent);
        std::sort(kids.begin(), kids.end(), [&](int a, int b) { return nodes[a].index < nodes[b].index; });
        for (int k : kids) {
            preorder << k;
            walk(k);
        }
    };
    walk(0);
    ASSERT_EQ(preorder.size(), nodes.size());
    for (int i = 0; i < preorder.size(); ++i)
        EXPECT_EQ(nodes[preorder[i]].order, i + 1) << preorder[i];
}

TEST_P(BuiltInRows, BuiltInAccountsPlayTheirRoles)
{
    struct Role {
        int id;
        const char* cat;
        QStringList mainGroups;
        int subType;
    };
    // 5 and 8 are carried into the next year with the asset and liability
    // accounts; 7 receives the year's result and so must stay outside the
    // incomes and expenses that make it; 9997/9998 take part in the gross
    // result as opening and closing stock.
    const Role roles[] = {
        {5, "A", {"A", "L"}, 0},     {6, "A", {"A"}, 0},     {7, "A", {"A", "L"}, 0}, {8, "A", {"A", "L"}, 0},
        {9997, "A", {"I"}, 14},      {9998, "A", {"I"}, 15}, {9999, "A", {"A"}, 0},
    };
    for (const Role& r : roles) {
        auto rs = c().OpenRecordset(QStringLiteral("SELECT Act_Cat, Act_MG, Act_ST FROM Accmst WHERE Act_Id = ?"), {r.id});
        ASSERT_FALSE(rs.Eof()) << r.id;
        EXPECT_EQ(rs.GetString("Act_Cat"), r.cat) << r.id;
        EXPECT_TRUE(r.mainGroups.contains(rs.GetString("Act_MG"))) << r.id;
        EXPECT_EQ(rs.GetInt("Act_ST"), r.subType) << r.id;
    }
    EXPECT_EQ(c().Scalar(QStringLiteral("SELECT Act_Type FROM Accmst WHERE Act_Id = 6")).toString(), "Cash");

    // The exempt ledgers are looked up by their tags, with the en dash.
    const QString dash(QChar(0x2013));
    const struct {
        QString tag;
        int subType;
    } exempt[] = {{"Purchase " + dash + " Exempted", 31}, {"Sales " + dash + " Exempt", 51}};
    for (const auto& e : exempt)
        EXPECT_EQ(c().Scalar(QStringLiteral("SELECT Act_ST FROM Accmst WHERE Act_TT = ? ORDER BY Act_Id DESC"), {e.tag})
                      .toInt(),
                  e.subType)
            << e.tag.toStdString();

    // The final accounts join income and expense ledgers to their sub-type.
    EXPECT_EQ(c().Scalar(QStringLiteral("SELECT count(*) FROM Accmst WHERE Act_Cat = 'A' AND Act_MG IN ('I','E') "
                                        "AND Act_ST NOT IN (SELECT Sale_Type FROM SALE_TYPES)"))
                  .toInt(),
              0);

    // The options point the default sundry groups at the groups of that name.
    for (const char* col : {"Def_SunDtrAct_ID", "Def_SunCtrAct_ID"}) {
        const int id = c().Scalar(QStringLiteral("SELECT %1 FROM Sysprm").arg(QLatin1String(col))).toInt();
        auto rs = c().OpenRecordset(QStringLiteral("SELECT Act_Name, Act_Cat FROM Accmst WHERE Act_Id = ?"), {id});
        ASSERT_FALSE(rs.Eof()) << col;
        EXPECT_EQ(rs.GetString("Act_Cat"), "G");
        EXPECT_TRUE(rs.GetString("Act_Name").startsWith("Sundry ")) << rs.GetString("Act_Name").toStdString();
    }
}

TEST_P(BuiltInRows, CountersStartAboveEveryBuiltInId)
{
    // Counter -> the table and key column it numbers.
    const struct {
        const char* counter;
        const char* table;
        const char* key;
    } numbered[] = {
        {"ACCMST", "Accmst", "Act_Id"},         {"GROUPS", "Groups", "Grp_Id"},
        {"STK_POINT", "Stk_Point", "Sp_Id"},    {"TTYPES", "TTYPES", "TT_ID"},
        {"AREAS", "Areas", "Area_Id"},          {"SALESMEN", "SALESMEN", "Salesman_Id"},
        {"APM_MASTER", "APM_MASTER", "apm_id"}, {"REGISTERS", "Registers", "Reg_Id"},
        {"CHARGES", "Charges", "Chrg_Id"},      {"CHRGSETMST", "ChrgSetMst", "set_no"},
        {"ITEMS", "Items", "Item_ID"},          {"ITEM_GRP", "Item_Grp", "IC_ID"},
    };
    for (const auto& n : numbered) {
        const QVariant next =
            c().Scalar(QStringLiteral("SELECT Max_Id FROM doc_maxid WHERE Id_Name = ?"), {QString::fromLatin1(n.counter)});
        ASSERT_FALSE(next.isNull()) << n.counter << " has no row";
        const int highest = c().Scalar(QStringLiteral("SELECT max(%1) FROM %2").arg(QLatin1String(n.key), QLatin1String(n.table)))
                                .toInt();
        EXPECT_GT(next.toInt(), highest) << n.counter;
        EXPECT_GE(next.toInt(), 1) << n.counter;
    }
    // Every counter name is stored upper case, as the id routine asks for it.
    EXPECT_EQ(c().Scalar(QStringLiteral("SELECT count(*) FROM doc_maxid WHERE Id_Name <> upper(Id_Name)")).toInt(), 0);
}

TEST_P(BuiltInRows, DocumentTypesAndOptionsRowAreComplete)
{
    // The types browser joins every type to its kind: a kind without a
    // vtypes row would hide its types.
    EXPECT_EQ(c().Scalar(QStringLiteral("SELECT count(*) FROM TTYPES WHERE VouchType NOT IN (SELECT VouchType FROM vtypes)"))
                  .toInt(),
              0);
    for (int id : {0, -2, -3, -11, -12, -13})
        EXPECT_EQ(c().Scalar(QStringLiteral("SELECT count(*) FROM TTYPES WHERE TT_ID = ?"), {id}).toInt(), 1) << id;
    EXPECT_EQ(c().Scalar(QStringLiteral("SELECT count(*) FROM TTYPES WHERE TT_ID > 0")).toInt(), 0);
    EXPECT_EQ(c().Scalar(QStringLiteral("SELECT count(*) FROM Ttype_POptions WHERE Tt_Id = -13")).toInt(), 8);
    // A new line's sale type is 0, and its text must be there.
    EXPECT_FALSE(c().Scalar(QStringLiteral("SELECT Sale_Text FROM SALE_TYPES WHERE Sale_Type = 0")).toString().isEmpty());

    // One options row, with a value in every column: some options are read
    // as plain booleans or keep an earlier value when they find Null.
    ASSERT_EQ(c().Scalar(QStringLiteral("SELECT count(*) FROM Sysprm")).toInt(), 1);
    auto rs = c().OpenRecordset(QStringLiteral("SELECT * FROM Sysprm"));
    ASSERT_FALSE(rs.Eof());
    for (const QString& col : c().Columns(QStringLiteral("Sysprm")))
        EXPECT_FALSE(rs.IsNull(col)) << col.toStdString();
    EXPECT_EQ(rs.GetInt("OPT_FLD25"), 2) << "weighted average costing, as the preferences show a missing value";
}

INSTANTIATE_TEST_SUITE_P(Engines, BuiltInRows, AllEngines(), EngineName);
