#include "reportengine/RegSetup.h"
#include "session/schema/Schema.h"
#include "support/TemplateDb.h"
#include "support/TestSupport.h"

using namespace testsupport;

namespace {

class RegSetupTest : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        if (IsSkipped())
            return;
        t = std::make_unique<TestDb>(GetParam());
        CreateFromTemplate(*t, schema::DbKind::Company);
        C().Execute("DELETE FROM ttypes");
        C().Execute("INSERT INTO ttypes (tt_id, ttype, vouchtype, inward, vousetno) VALUES "
                    "(11, 'Cash Sales', 'Sales', 0, 3), (12, 'Credit Sales', 'Sales', 0, NULL), "
                    "(21, 'Purchase', 'Purchase', 1, 3), (31, 'Stock In', 'Transfer', 1, NULL)");
        C().Execute("DELETE FROM chrgsets");
        C().Execute("DELETE FROM charges");
        C().Execute("INSERT INTO charges (chrg_id, chrg_name) VALUES (1, 'Freight'), (2, 'Packing')");
        C().Execute("INSERT INTO chrgsets (set_no, chrg_id, grd_indx) VALUES (3, 2, 1)");
        C().Execute("DELETE FROM ttype_prm");
        C().Execute("INSERT INTO ttype_prm (tt_id, pid, pname) VALUES (11, 1, 'Vehicle No')");
    }
    db::Connection& C() { return *t->conn; }
    regsetup::Definition Def(const QString& vtype, const QString& title)
    {
        regsetup::Definition d;
        d.vtype = vtype;
        d.title = title;
        d.typeIds = {11, 12};
        d.columns = {{"Vehicle No", 15, "O"}, {"GSTIN", 15, "F"}, {"Packing", 20, "C"}};
        return d;
    }
    std::unique_ptr<TestDb> t;
};

TEST_P(RegSetupTest, TitlesAreUniquePerFamily)
{
    const regsetup::SaveResult first = regsetup::Save(C(), Def("Sales", "X"), QDate(2026, 4, 1), 3);
    ASSERT_TRUE(first.ok) << first.message.toStdString();
    const regsetup::SaveResult again = regsetup::Save(C(), Def("Sales", "X"), QDate(2026, 4, 1), 3);
    EXPECT_FALSE(again.ok);
    EXPECT_EQ(again.message, " Already One Register is Found with This Title 'X' in Sales Category");
    EXPECT_EQ(C().Scalar("SELECT COUNT(*) FROM registers").toInt(), 1) << "nothing written";
    const regsetup::SaveResult purchase = regsetup::Save(C(), Def("Purchase", "X"), QDate(2026, 4, 1), 3);
    EXPECT_TRUE(purchase.ok);
    EXPECT_NE(purchase.regId, first.regId);

    const regsetup::Definition stored = regsetup::LoadRegister(C(), first.regId);
    EXPECT_EQ(stored.typeIds, (QList<int>{11, 12}));
    ASSERT_EQ(stored.columns.size(), 3);
    EXPECT_EQ(stored.columns[2], (regsetup::Column{"Packing", 20, "C"}));
    EXPECT_EQ(C().Scalar("SELECT col_caption FROM reg_columns WHERE reg_id = ? AND rc_index = 0", {first.regId})
                  .toString(),
              "Vehicle No")
        << "a name outside the catalogue is its own caption";
}

TEST_P(RegSetupTest, AnEditKeepsItsIdAndEntry)
{
    const regsetup::SaveResult made = regsetup::Save(C(), Def("Sales", "Daily"), QDate(2026, 4, 1), 3);
    ASSERT_TRUE(made.ok);
    regsetup::Definition d = regsetup::LoadRegister(C(), made.regId);
    d.title = "Daily sales";
    d.columns.removeFirst();
    const regsetup::SaveResult edited = regsetup::Save(C(), d, QDate(2026, 9, 9), 8);
    ASSERT_TRUE(edited.ok) << edited.message.toStdString();
    EXPECT_EQ(edited.regId, made.regId);
    EXPECT_EQ(C().Scalar("SELECT ent_uid FROM registers WHERE reg_id = ?", {made.regId}).toInt(), 3);
    EXPECT_EQ(C().Scalar("SELECT reg_title FROM registers WHERE reg_id = ?", {made.regId}).toString(), "Daily sales");
    EXPECT_EQ(C().Scalar("SELECT COUNT(*) FROM reg_columns WHERE reg_id = ?", {made.regId}).toInt(), 2);
    // Its own title does not count against it.
    EXPECT_TRUE(regsetup::Save(C(), d, QDate(2026, 9, 9), 8).ok);
}

TEST_P(RegSetupTest, RefusalsAndOffers)
{
    struct Case { regsetup::Definition d; QString message; };
    regsetup::Definition blank = Def("Sales", "   ");
    regsetup::Definition noTypes = Def("Sales", "A");
    noTypes.typeIds.clear();
    regsetup::Definition noCols = Def("Sales", "A");
    noCols.columns.clear();
    for (const Case& c : {Case{blank, "Register title should not be empty"},
                          Case{noTypes, "You must select any Transaction type "},
                          Case{noCols, "You should select atleast one column"}}) {
        const regsetup::SaveResult r = regsetup::Save(C(), c.d, QDate(2026, 4, 1), 3);
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.message, c.message);
    }
    EXPECT_EQ(C().Scalar("SELECT COUNT(*) FROM registers").toInt(), 0);

    QStringList types;
    for (const regsetup::DocType& t : regsetup::DocTypes(C(), "Sales"))
        types << t.name;
    EXPECT_EQ(types, (QStringList{"Cash Sales", "Credit Sales"}));
    ASSERT_EQ(regsetup::DocTypes(C(), "Transfer Inward").size(), 1);
    EXPECT_TRUE(regsetup::DocTypes(C(), "Transfer Outward").isEmpty());
    const QList<regsetup::Column> extra = regsetup::ChargesAndParameters(C(), {11, 12});
    EXPECT_EQ(extra, (QList<regsetup::Column>{{"Packing", 15, "C"}, {"Vehicle No", 15, "O"}}));
    const QList<regsetup::Column> fixed = regsetup::FixedFields(C(), "No such family");
    EXPECT_FALSE(fixed.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Engines, RegSetupTest, AllEngines(), EngineName);

} // namespace
