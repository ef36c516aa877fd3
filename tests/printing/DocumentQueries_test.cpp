#include "printing/documentQueries.h"
#include "session/schema/Schema.h"
#include "support/TemplateDb.h"
#include "support/TestSupport.h"

#include <QDate>

using namespace testsupport;

namespace {

class SaleRowsTest : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        if (IsSkipped())
            return;
        t = std::make_unique<TestDb>(GetParam());
        CreateFromTemplate(*t, schema::DbKind::Company);
        db::Connection& c = *t->conn;
        c.Execute("INSERT INTO Doc_Header (Doc_Id, Doc_Date, Tt_Id, TSeries, TNo, TExtn, Act_ID, Mode, Bill_Amt) "
                  "VALUES (50, ?, 500, 'S', 17, 'A', 6, 0, 236)",
                  {QDate(2024, 4, 5)});
        c.Execute("INSERT INTO NAME_TRAN (Doc_Id, Act_ID, Act_Name, Address, Act_Town, GSTIN) "
                  "VALUES (50, 0, 'Walk-in ''Ravi''', 'Main Rd', 'Pune', '27AAAAA0000A1Z5')");
        c.Execute("INSERT INTO Items (Item_ID, Item_Code, Item_Name) VALUES (1, 'N1', 'Nut'), (2, 'B1', 'Bolt')");
        c.Execute("INSERT INTO Item_Grp (IC_ID, ITEM_ID, HSNCODE) VALUES (11, 1, '7318'), (12, 2, '7319')");
        // Two lines saved out of order and one bill-of-material component.
        c.Execute("INSERT INTO Stock_Delv (Delv_Id, Doc_Id, Lnno, Ic_Id, Bill_Qty, SRate, Bl_value, Dis_value, "
                  "CGST_Tax, CGST_TaxAmt, SGST_Tax, SGST_TaxAmt, Bom_Type) VALUES "
                  "(2, 50, 2, 12, 1, 100, 100, 0, 9, 9, 9, 9, 0), (1, 50, 1, 11, 2, 50, 100, 10, 9, 8.1, 9, 8.1, 0), "
                  "(3, 50, 3, 11, 5, 0, 0, 0, 0, 0, 0, 0, 1)");
    }
    std::unique_ptr<TestDb> t;
};

TEST_P(SaleRowsTest, HeaderAndLinesByCode)
{
    const DocumentRows r = ReadDocumentRows(*t->conn, kDocSale, 50);
    ASSERT_TRUE(r.found);
    EXPECT_EQ(r.header.at(52).toString(), "Walk-in 'Ravi'");
    EXPECT_EQ(r.header.at(85).toString(), "27AAAAA0000A1Z5");
    EXPECT_EQ(r.header.at(101).toString(), "S 17A");
    EXPECT_EQ(r.header.at(104).toString(), "Cash");
    EXPECT_EQ(r.actId, 6);
    EXPECT_DOUBLE_EQ(r.billAmount, 236);
    ASSERT_EQ(r.lines.size(), 2u); // the component row is not printed
    EXPECT_EQ(r.lines[0].at(203).toString(), "Nut");
    EXPECT_EQ(r.lines[0].at(621).toString(), "7318");
    EXPECT_DOUBLE_EQ(r.lines[0].at(489).toDouble(), 90);
    EXPECT_DOUBLE_EQ(r.lines[0].at(618).toDouble(), 8.1);
    EXPECT_EQ(r.lines[1].at(203).toString(), "Bolt");
    EXPECT_FALSE(ReadDocumentRows(*t->conn, kDocSale, 51).found);
}

INSTANTIATE_TEST_SUITE_P(Engines, SaleRowsTest, AllEngines(), EngineName);

} // namespace
