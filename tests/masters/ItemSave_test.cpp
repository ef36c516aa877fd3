#include "MastersFixture.h"
#include "masters/ItemDependants.h"
#include "masters/ItemFieldRules.h"
#include "masters/ItemLoad.h"
#include "masters/ItemPostingGrid.h"
#include "masters/ItemSave.h"

using namespace testsupport;
using namespace mastersfixture;
using namespace masters;

namespace {

class ItemSaveTest : public CompanyTest {
protected:
    void SetUp() override
    {
        CompanyTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        c().Execute("INSERT INTO Groups (Grp_Id, GRP_NAME, Grp_Short, Grp_Behave, Rec_higher, Rec_index, Rec_Order) "
                    "VALUES (10, 'Soaps', 'SP', 'G', 1, 2, 2)");
        c().Execute("DELETE FROM TTYPES");
        c().Execute("INSERT INTO TTYPES (Tt_Id, TType, VouchType, Firstor) VALUES (7, 'Sales B', 'Sales', 0), "
                    "(3, 'Sales A', 'Sales', 1), (5, 'Purchase A', 'Purchase', 0), (9, 'Challan', 'Delivery Challan', 0)");
        acc = c().Scalar("SELECT MIN(Act_Id) FROM Accmst WHERE Act_Cat = 'A'").toInt();
    }
    ItemSaveRequest NewRequest(const QString& name, const QString& code)
    {
        ItemSaveRequest r;
        r.rec.name = name;
        r.rec.code = code;
        r.rec.grpId = 10;
        r.rec.purPack = r.rec.salePack = "NOS";
        r.posting = BuildPostingRows(c());
        r.loginDate = r.today = QDate(2024, 5, 2);
        r.userId = 1;
        return r;
    }
    QMap<int, int> Accounts(int icId)
    {
        QMap<int, int> m;
        for (db::Recordset rs = c().OpenRecordset("SELECT TT_ID, Act_ID FROM Ttype_Acnt WHERE Ic_Id = ?", {icId});
             !rs.Eof(); rs.MoveNext())
            m[rs.Field(0).toInt()] = rs.Field(1).toInt();
        return m;
    }
    void RefuseTtypeRows(bool on)
    {
        if (!on)
            c().Execute(c().IsPostgres() ? "DROP TRIGGER no_tt ON ttype_acnt" : "DROP TRIGGER no_tt");
        else if (c().IsPostgres())
            c().ExecuteScript("CREATE OR REPLACE FUNCTION no_tt() RETURNS trigger AS $$ BEGIN RAISE EXCEPTION "
                              "'posting refused'; END $$ LANGUAGE plpgsql;"
                              "CREATE TRIGGER no_tt BEFORE INSERT ON ttype_acnt FOR EACH ROW EXECUTE FUNCTION no_tt()");
        else
            c().Execute("CREATE TRIGGER no_tt BEFORE INSERT ON Ttype_Acnt BEGIN SELECT RAISE(ABORT, 'posting refused'); END");
    }
    int acc = 0;
};

TEST_P(ItemSaveTest, NewItemTakesTheGivenIdsAndSplitsTheRate)
{
    ItemSaveRequest r = NewRequest("Lux", "LX");
    r.rec.gstRate = 5;
    r.opt.taxType = 1;
    {
        db::Transaction tr(c());
        WriteItemRows(c(), r, 41, 57);
        tr.Commit();
    }
    EXPECT_EQ(c().Scalar("SELECT Item_ID FROM Items WHERE Item_Name = 'Lux'").toInt(), 41);
    db::Recordset rs = c().OpenRecordset("SELECT IC_ID, ITEM_ID, IGST, CGST, SGST, PsTax FROM Item_Grp");
    ASSERT_FALSE(rs.Eof());
    EXPECT_EQ(rs.Field(0).toInt(), 57);
    EXPECT_EQ(rs.Field(1).toInt(), 41);
    EXPECT_DOUBLE_EQ(rs.Field(2).toDouble(), 5);
    EXPECT_DOUBLE_EQ(rs.Field(3).toDouble(), 2.5);
    EXPECT_DOUBLE_EQ(rs.Field(4).toDouble(), 2.5);
    EXPECT_DOUBLE_EQ(rs.Field(5).toDouble(), 5);

    // The save's own ids: the highest plus one; an edit keeps them.
    ItemSaveResult s = SaveItem(c(), NewRequest("Rin", "RN"));
    ASSERT_TRUE(s.saved) << s.message.toStdString();
    EXPECT_EQ(s.sno, 42);
    EXPECT_EQ(s.isno, 58);
    ItemLoadResult l = LoadItem(c(), 58);
    ASSERT_TRUE(l.found);
    EXPECT_EQ(l.sno, 42);
    EXPECT_EQ(l.rec.name, "Rin");
    ItemSaveRequest e = NewRequest("Rin Bar", "RN");
    e.editing = true;
    e.sno = 42;
    e.isno = 58;
    ASSERT_TRUE(SaveItem(c(), e).saved);
    EXPECT_EQ(c().Scalar("SELECT Item_Name FROM Items WHERE Item_ID = 42").toString(), "Rin Bar");
    EXPECT_EQ(c().Scalar("SELECT COUNT(*) FROM Item_Grp").toInt(), 2);

    // No group: a clear refusal, nothing written.
    ItemSaveRequest ng = NewRequest("Vim", "VM");
    ng.rec.grpId = 0;
    s = SaveItem(c(), ng);
    EXPECT_FALSE(s.saved);
    EXPECT_FALSE(s.message.isEmpty());
    EXPECT_EQ(c().Scalar("SELECT COUNT(*) FROM Items").toInt(), 2);
}

TEST_P(ItemSaveTest, PostingAccountsStartFromTheLastItemAndKeepOtherTypes)
{
    std::vector<PostingRow> rows = BuildPostingRows(c());
    // Headings by kind in order, types by id within a kind; the challan is not a row.
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_TRUE(rows[0].Heading());
    EXPECT_EQ(rows[0].kind, "Purchase");
    EXPECT_EQ(rows[3].ttId, 3);
    EXPECT_EQ(rows[4].ttId, 7);

    ItemSaveRequest r = NewRequest("Lux", "LX");
    for (PostingRow& p : r.posting)
        if (!p.Heading())
            p.actId = acc;
    ItemSaveResult s = SaveItem(c(), r);
    ASSERT_TRUE(s.saved) << s.message.toStdString();
    c().Execute("INSERT INTO Ttype_Acnt (Ic_Id, TT_ID, Act_ID, Set_No) VALUES (?, 9, ?, 0)", {s.isno, acc});

    // A new item starts with the rows of the item with the highest Ic_Id.
    ItemDefaults d = LoadItemDefaults(c(), 0);
    EXPECT_EQ(d.lastIcId, s.isno);
    std::vector<PostingRow> fresh = BuildPostingRows(c());
    FillTtypeAccounts(c(), d.lastIcId, fresh, false);
    for (const PostingRow& p : fresh)
        if (!p.Heading())
            EXPECT_EQ(p.actId, acc) << p.ttId;

    // An edit replaces the grid's types only: the challan's row stays.
    ItemSaveRequest e = NewRequest("Lux", "LX");
    e.editing = true;
    e.sno = s.sno;
    e.isno = s.isno;
    FillTtypeAccounts(c(), s.isno, e.posting, true);
    e.posting[1].actId = 0;
    ASSERT_TRUE(SaveItem(c(), e).saved);
    const QMap<int, int> m = Accounts(s.isno);
    EXPECT_EQ(m.value(9), acc);
    EXPECT_EQ(m.value(5), 0);
    EXPECT_EQ(m.value(3), acc);
    EXPECT_EQ(m.size(), 4);
}

TEST_P(ItemSaveTest, FailedEditLeavesItemAndPostingAsBefore)
{
    ItemSaveRequest r = NewRequest("Lux", "LX");
    for (PostingRow& p : r.posting)
        if (!p.Heading())
            p.actId = acc;
    ItemSaveResult s = SaveItem(c(), r);
    ASSERT_TRUE(s.saved) << s.message.toStdString();

    ItemSaveRequest e = NewRequest("Lux Soap", "LXS");
    e.editing = true;
    e.sno = s.sno;
    e.isno = s.isno;
    RefuseTtypeRows(true);
    ItemSaveResult f = SaveItem(c(), e);
    RefuseTtypeRows(false);
    EXPECT_FALSE(f.saved);
    EXPECT_TRUE(f.message.contains("posting refused")) << f.message.toStdString();
    EXPECT_EQ(c().Scalar("SELECT Item_Name FROM Items WHERE Item_ID = ?", {s.sno}).toString(), "Lux");
    EXPECT_EQ(c().Scalar("SELECT Item_Code FROM Items WHERE Item_ID = ?", {s.sno}).toString(), "LX");
    const QMap<int, int> m = Accounts(s.isno);
    EXPECT_EQ(m.size(), 3);
    for (int v : m)
        EXPECT_EQ(v, acc);
}

TEST_P(ItemSaveTest, ParametersAndBillOnlyForTheItemSaved)
{
    ItemSaveRequest r = NewRequest("Lux", "LX");
    r.opt.paramsOn = true;
    r.params = std::vector<ItemParamRow>{{7, "it's"}, {3, "b"}, {5, "c"}};
    r.bom = std::vector<BomLine>{{2, 1.5}, {0, 9}, {4, 0}};
    ItemSaveResult s = SaveItem(c(), r);
    ASSERT_TRUE(s.saved) << s.message.toStdString();
    EXPECT_EQ(getitemparams(c(), s.isno), "3,5,7");
    EXPECT_EQ(getitemparams(c(), 999), "");
    EXPECT_EQ(c().Scalar("SELECT pm_default FROM PM_Set WHERE pm_id = 7").toString(), "it's");
    ASSERT_EQ(LoadItemBom(c(), s.isno).size(), 2u);

    // Saving without the windows keeps the stored rows.
    ItemSaveRequest e = NewRequest("Lux", "LX");
    e.opt.paramsOn = true;
    e.editing = true;
    e.sno = s.sno;
    e.isno = s.isno;
    ASSERT_TRUE(SaveItem(c(), e).saved);
    EXPECT_EQ(getitemparams(c(), s.isno), "3,5,7");
    EXPECT_EQ(LoadItemBom(c(), s.isno).size(), 2u);
}

TEST_P(ItemSaveTest, EmptyCompanyDefaultsAndCodes)
{
    const std::vector<ListEntry> types = FillItemTypes(c());
    ASSERT_EQ(types.size(), 1u);
    EXPECT_EQ(types[0].text, "I");
    ItemDefaults d = LoadItemDefaults(c(), 0);
    EXPECT_EQ(d.uqc, "NOS-Numbers");
    EXPECT_FALSE(d.taxSource);
    EXPECT_EQ(d.purPack, "");
    EXPECT_EQ(NextItemCode(c()), "1001");

    ASSERT_TRUE(SaveItem(c(), NewRequest("O'NEIL RICE", "2000A")).saved);
    EXPECT_EQ(NextItemCode(c()), "2001");
    EXPECT_TRUE(ItemNameExists(c(), "O'NEIL RICE", 0));
    EXPECT_TRUE(ItemNameExists(c(), "o'neil rice", 0));
    EXPECT_FALSE(ItemNameExists(c(), "O'NEIL RICE", 1));
    EXPECT_TRUE(ItemCodeExists(c(), "2000A", 0));
}

INSTANTIATE_TEST_SUITE_P(Engines, ItemSaveTest, AllEngines(), EngineName);

TEST(ItemFieldRules, NameCodeStockAndChecks)
{
    EXPECT_EQ(CodeFromName("state bank of india", ""), "SBOI");
    EXPECT_EQ(CodeFromName("state bank of india", "1001"), "1001");
    EXPECT_EQ(UpperCode("ab-1c"), "AB-1C");
    EXPECT_EQ(NameAsTyped(" rice bag"), "Rice bag");
    EXPECT_EQ(MinimumAfterMaximum("150", "100"), "100");
    EXPECT_EQ(MinimumAfterMaximum("0", "100"), "100");
    EXPECT_EQ(MinimumAfterMaximum("50", "100"), "50");

    auto rates = RatesForConversion(4, "80", "100");
    ASSERT_TRUE(rates);
    EXPECT_EQ(rates->spPurRate, "20");
    EXPECT_EQ(rates->srate, "25");
    EXPECT_FALSE(RatesForConversion(0, "80", "100"));

    struct Case {
        double conv;
        const char *pur, *sale;
        double rate;
        int vip, vop;
        const char* message;
        int tab;
    };
    const Case cases[] = {
        {2, "BOX", "BOX", 0, 0, 0, "", 0},
        {1, "BOX", "box", 0, 0, 0, "", 0},
        {1, "BOX", "PCS", 0, 0, 0, " Pack Coversion should not be 1", 0},
        {0, "BOX", "BOX", 0, 0, 0, "Stock Conversion Rate", 0},
        {2, "BOX", "BOX", 5, 12, 0, "Youd should Select VAT Output Account.", 1},
        {2, "BOX", "BOX", 5, 0, 0, "Youd should Select VAT Input Account.", 1},
    };
    for (const Case& k : cases) {
        ItemCheckInput in;
        in.conv = k.conv;
        in.name = "Lux";
        in.code = "LX";
        in.purPack = k.pur;
        in.salePack = k.sale;
        in.rate = k.rate;
        in.vipId = k.vip;
        in.vopId = k.vop;
        const ItemCheck ch = CheckItem(in);
        EXPECT_TRUE(*k.message ? ch.message.startsWith(QString::fromLatin1(k.message)) : ch.Passed()) << ch.message.toStdString() << " for " << k.message;
        EXPECT_EQ(ch.tab, k.tab) << k.message;
    }
}

} // namespace
