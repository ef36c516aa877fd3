#include "documents/DocCalc.h"
#include "session/schema/Schema.h"
#include "support/TestSupport.h"

using namespace testsupport;
using namespace documents;

namespace {

class DocSettingsTest : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        t = std::make_unique<TestDb>(GetParam());
        for (const char* name : {"Sysprm", "TTYPES", "CHRG_TYPES", "Charges", "ChrgSets"})
            schema::EnsureTable(*t->conn, *schema::FindTable(QString::fromLatin1(name), schema::DbKind::Company));
        auto& c = *t->conn;
        c.Execute("DELETE FROM TTYPES");
        c.Execute("UPDATE Sysprm SET CalcTaxInclu_Sales = 1, Opt_Fld2 = 1, Opt_fld11 = 1, opt_fld12 = 3, "
                  "Lock_User_BackDate = 1, Opt_Fld8 = 3, Value_Edit = 0");
        c.Execute("INSERT INTO TTYPES (TT_ID, TType, VouchType, Firstor, RoundedOffType, RoundedOffTo, Sp_Id, "
                  "Service_Type, Rate_Type, Item_Charges_Type, WrType, InWard) "
                  "VALUES (5, 'Retail Bill', 'Sales', 1, 1, 0.5, 0, 1, 1, 1, 'W', 0)");
        c.Execute("INSERT INTO CHRG_TYPES (Chtp_Id, Chtp_Name, Chtp_Op) VALUES (20, 'VAT ON 5%', -1)");
        c.Execute("INSERT INTO Charges (Chrg_Id, Chrg_Name, Chrg_Type, Chrg_Rate, Chrg_Style, Chrg_Gross, Act_Id, "
                  "chrg_higher, Chrg_roundoff) VALUES (1, 'Freight', 7, 2.5, 1, 0, 105, 0, 0), "
                  "(2, 'VAT 5', 20, 5, 0, 1, 106, 0, -1), (3, 'Less', 4, 1, 0, 0, 107, 0, 0)");
        c.Execute("INSERT INTO ChrgSets (Set_No, chrg_Id, Grd_Indx) VALUES (1, 3, 2), (1, 1, 1), (2, 2, 1)");
    }
    std::unique_ptr<TestDb> t;
};

TEST_P(DocSettingsTest, SnapshotOfOptionsTypeAndCharges)
{
    DocUser user;
    user.userId = 4;
    user.loginDate = QDate(2024, 6, 1);
    user.entryDateFrom = QDate(2024, 4, 1);
    auto s = LoadDocSettings(*t->conn, 5, user, {3, 2, true});
    EXPECT_EQ(s->calcTaxInclusive, 1);
    EXPECT_EQ(s->rateLocked, 1);
    EXPECT_EQ(s->qtyDecimals, 3);
    EXPECT_EQ(s->businessType, 3);
    EXPECT_EQ(s->rateDecimals, 3);
    EXPECT_EQ(s->ttype, "Retail Bill");
    EXPECT_EQ(s->spId, 1);              // 0 means stock point 1
    EXPECT_TRUE(s->valueEdit);          // service types edit the amount
    EXPECT_TRUE(s->wholesale);
    EXPECT_TRUE(s->lineTax);
    EXPECT_TRUE(s->addCharges);
    EXPECT_EQ(s->roundedOffType, 1);
    EXPECT_DOUBLE_EQ(s->roundedOffTo, 0.5);
    EXPECT_EQ(s->itemChargesType, 1);
    EXPECT_EQ(s->minDate, user.loginDate); // back dates locked for this user
    ASSERT_NE(s->Charge(2), nullptr);
    EXPECT_TRUE(s->Charge(2)->roundOff);
    EXPECT_EQ(s->Charge(1)->style, 1);
    EXPECT_EQ(s->Charge(3)->adds, false);
    EXPECT_EQ(s->chargeSets.value(1), (std::vector<int>{1, 3}));
    EXPECT_TRUE(s->IsVatOnType(20));

    user.userId = 1;
    auto admin = LoadDocSettings(*t->conn, 5, user, {});
    EXPECT_EQ(admin->rateLocked, 0);
    EXPECT_EQ(admin->minDate, user.entryDateFrom);
    EXPECT_THROW(LoadDocSettings(*t->conn, 99, user, {}), db::DbError);

    // Once loaded, the computations need no database.
    t->conn->Execute("DELETE FROM CHRG_TYPES");
    StockDocument doc(s);
    const int r = doc.lines.AddRow();
    doc.lines.Line(r).itemId = 1;
    doc.lines.Line(r).itemPsTax = 5;
    doc.charges.Add(ChargeRow::FromDef(*s->Charge(2)));
    doc.flags.HasDocCharges = true;
    doc.flags.mLineTax = false;
    doc.lines.Line(r).Set(linecol::Rate, 100);
    RecomputeLine(doc, r, linecol::Qty, 3);
    EXPECT_EQ(doc.charges.Row(1).value, 15);
    EXPECT_EQ(doc.netAmount, 315);
}

INSTANTIATE_TEST_SUITE_P(Engines, DocSettingsTest, AllEngines(), EngineName);

} // namespace
