#include "MastersFixture.h"
#include "masters/ItemLaterYears.h"
#include "masters/ItemPostingGrid.h"

using namespace testsupport;
using namespace mastersfixture;
using namespace masters;

namespace {

// The company 001 with the years 2016, 2017 and 2018, 2017 open: a core
// database and one database per year on the engine under test.
class ItemLaterYearsTest : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        core = std::make_unique<TestDb>(GetParam(), "core");
        installation::CreateCoreDatabase(*core->conn);
        for (int y : {2016, 2017, 2018})
            core->conn->Execute("INSERT INTO fy (cid, fy, yindex, startdt, enddt) VALUES ('001', ?, 'A', ?, ?)",
                                {y, QDate(y, 4, 1), QDate(y + 1, 3, 31)});
        core->conn->Execute("INSERT INTO fy (cid, fy, yindex, startdt, enddt) VALUES ('002', 2019, 'A', ?, ?)",
                            {QDate(2019, 4, 1), QDate(2020, 3, 31)});
        for (int y : {2017, 2018}) {
            auto d = std::make_unique<TestDb>(GetParam(), QStringLiteral("y%1").arg(y));
            installation::CreateCompanyDatabase(*d->conn);
            d->conn->Execute("INSERT INTO Groups (Grp_Id, GRP_NAME, Grp_Short, Grp_Behave, Rec_higher, Rec_index, "
                             "Rec_Order) VALUES (10, 'Soaps', 'SP', 'G', 1, 2, 2)");
            d->conn->Execute("DELETE FROM TTYPES");
            d->conn->Execute("INSERT INTO TTYPES (Tt_Id, TType, VouchType, Firstor) VALUES (3, 'Sales A', 'Sales', 1)");
            years[y] = std::move(d);
        }
        // 2018 lacks the document type 5.
        years[2017]->conn->Execute("INSERT INTO TTYPES (Tt_Id, TType, VouchType, Firstor) VALUES (5, 'Purchase A', "
                                   "'Purchase', 0)");
        Item(2017, 30, 40, "Old soap", "S1");
        Item(2018, 28, 45, "New soap", "S2");
        opener = [this](const FinYear& y) -> db::ConnectionPtr {
            ++opened[y.fy];
            auto it = years.find(y.fy);
            if (it == years.end())
                throw db::DbError(QStringLiteral("no year %1").arg(y.fy));
            return it->second->Open();
        };
    }
    void TearDown() override
    {
        years.clear();
        core.reset();
        EngineTest::TearDown();
    }
    void Item(int y, int itemId, int icId, const QString& name, const QString& code)
    {
        db::Connection& c = *years[y]->conn;
        c.Execute("INSERT INTO Items (Item_ID, Item_Code, Item_Name) VALUES (?, ?, ?)", {itemId, code, name});
        c.Execute("INSERT INTO Item_Grp (IC_ID, ITEM_ID, GRP_ID) VALUES (?, ?, 10)", {icId, itemId});
    }
    ItemSaveRequest NewRequest()
    {
        ItemSaveRequest r;
        r.rec.name = "Lux";
        r.rec.code = "LX";
        r.rec.grpId = 10;
        r.rec.purPack = r.rec.salePack = "NOS";
        r.posting = BuildPostingRows(*years[2017]->conn);
        const int acc = years[2017]->conn->Scalar("SELECT MAX(Act_Id) FROM Accmst WHERE Act_Cat = 'A'").toInt();
        for (PostingRow& p : r.posting)
            if (!p.Heading()) {
                p.actId = acc;
                p.actName = "Sales";
            }
        r.loginDate = r.today = QDate(2017, 5, 2);
        return r;
    }
    int Count(int y, const QString& sql) { return years[y]->conn->Scalar(sql).toInt(); }
    std::vector<FinYear> Years() { return YearsFrom(*core->conn, "001", QDate(2017, 4, 1)); }

    std::unique_ptr<TestDb> core;
    std::map<int, std::unique_ptr<TestDb>> years;
    std::map<int, int> opened;
    YearOpener opener;
};

TEST_P(ItemLaterYearsTest, NewItemTakesIdsFreeInEveryYear)
{
    const std::vector<FinYear> ys = Years();
    ASSERT_EQ(ys.size(), 2u);
    EXPECT_EQ(ys[0].fy, 2017);
    EXPECT_EQ(ys[1].fy, 2018);
    EXPECT_EQ(NextItemCodeInYears(ys, opener), "1046");

    const YearsSaveResult r = SaveNewItemInYears(ys, opener, NewRequest());
    ASSERT_TRUE(r.saved) << r.message.toStdString();
    EXPECT_EQ(r.sno, 31);
    EXPECT_EQ(r.isno, 46);
    for (int y : {2017, 2018}) {
        EXPECT_EQ(Count(y, "SELECT COUNT(*) FROM Items WHERE Item_ID = 31 AND Item_Name = 'Lux'"), 1) << y;
        EXPECT_EQ(Count(y, "SELECT COUNT(*) FROM Item_Grp WHERE IC_ID = 46 AND ITEM_ID = 31"), 1) << y;
    }
    // The posting row of a type 2018 lacks stays out there, and is named.
    EXPECT_EQ(Count(2017, "SELECT COUNT(*) FROM Ttype_Acnt WHERE Ic_Id = 46"), 2);
    EXPECT_EQ(Count(2018, "SELECT COUNT(*) FROM Ttype_Acnt WHERE Ic_Id = 46"), 1);
    EXPECT_TRUE(r.leftOut.contains("2018: Purchase A")) << r.leftOut.toStdString();
    EXPECT_EQ(opened.count(2016), 0u); // an earlier year is never touched

    // Saving again with the same ids adds nothing where the item is.
    ItemSaveRequest again = NewRequest();
    again.sno = r.sno;
    again.isno = r.isno;
    EXPECT_TRUE(SaveNewItemInYears(ys, opener, again).saved);
    EXPECT_EQ(Count(2018, "SELECT COUNT(*) FROM Items WHERE Item_Name = 'Lux'"), 1);
}

TEST_P(ItemLaterYearsTest, NameOfALaterYearStopsTheSave)
{
    const YearsCheck n = ItemNameInYears(Years(), opener, "New soap");
    EXPECT_TRUE(n.found);
    EXPECT_EQ(n.message, "This Item name is already exist  in the finacial year 2018");
    const YearsCheck code = ItemCodeInYears(Years(), opener, "S1");
    EXPECT_EQ(code.message, "This Item Code is already exist in the finacial year 2017");
    EXPECT_FALSE(ItemNameInYears(Years(), opener, "Lux").found);
    EXPECT_EQ(Count(2017, "SELECT COUNT(*) FROM Items"), 1);
    EXPECT_EQ(Count(2018, "SELECT COUNT(*) FROM Items"), 1);
}

TEST_P(ItemLaterYearsTest, FailureInALaterYearLeavesTheItemNowhere)
{
    db::Connection& c = *years[2018]->conn;
    if (c.IsPostgres())
        c.ExecuteScript("CREATE OR REPLACE FUNCTION no_tt() RETURNS trigger AS $$ BEGIN RAISE EXCEPTION 'posting "
                        "refused'; END $$ LANGUAGE plpgsql;"
                        "CREATE TRIGGER no_tt BEFORE INSERT ON ttype_acnt FOR EACH ROW EXECUTE FUNCTION no_tt()");
    else
        c.Execute("CREATE TRIGGER no_tt BEFORE INSERT ON Ttype_Acnt BEGIN SELECT RAISE(ABORT, 'posting refused'); END");
    const YearsSaveResult r = SaveNewItemInYears(Years(), opener, NewRequest());
    EXPECT_FALSE(r.saved);
    EXPECT_TRUE(r.message.contains("2018")) << r.message.toStdString();
    for (int y : {2017, 2018}) {
        EXPECT_EQ(Count(y, "SELECT COUNT(*) FROM Items WHERE Item_Name = 'Lux'"), 0) << y;
        EXPECT_EQ(Count(y, "SELECT COUNT(*) FROM Item_Grp WHERE IC_ID = 46"), 0) << y;
    }
}

INSTANTIATE_TEST_SUITE_P(Engines, ItemLaterYearsTest, AllEngines(), EngineName);

} // namespace
