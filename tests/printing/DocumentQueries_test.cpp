#include "printing/documentQueries.h"
#include "printing/documentSource.h"
#include "session/schema/Schema.h"
#include "support/TemplateDb.h"
#include "support/TestSupport.h"

#include <QDate>

using namespace testsupport;

namespace {

class DocumentRowsTest : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        if (IsSkipped())
            return;
        t = std::make_unique<TestDb>(GetParam());
        CreateFromTemplate(*t, schema::DbKind::Company);
        db::Connection& c = *t->conn;
        c.Execute("INSERT INTO Groups (Grp_Id, GRP_NAME, Grp_Short) VALUES (901, 'Fasteners', 'FST'), "
                  "(902, 'Hardware', 'HW')");
        c.Execute("INSERT INTO Items (Item_ID, Item_Code, Item_Name, Item_Description) VALUES "
                  "(1, 'N1', 'Nut', 'Hex nut'), (2, 'B1', 'Bolt', NULL)");
        c.Execute("INSERT INTO Item_Grp (IC_ID, ITEM_ID, GRP_ID, Cat_Id, HSNCODE, MRP, ThirdConv) VALUES "
                  "(11, 1, 901, 902, '7318', 120, 2), (12, 2, 901, NULL, '7319', 0, 0)");
        c.Execute("INSERT INTO SALE_TYPES (Sale_Type, Sale_Text) VALUES (901, 'Taxable')");
        c.Execute("INSERT INTO Accmst (Act_Id, Act_Name, Act_Code, Act_CA) VALUES (7001, 'Arun Traders', 'ARN', 0), "
                  "(7002, 'No Address Ltd', 'NAL', 1)");
        c.Execute("INSERT INTO AccAdr (Act_id, Add_Line1, Act_Town, GSTIN, Act_VAT_TINNO) VALUES "
                  "(7001, 'Mill Rd', 'Pune', '27BBBBB1111B1Z5', 'TIN7')");
    }
    void Header(int id, int act, int mode, const QString& series, int no, const QString& extn, QDate date = {})
    {
        t->conn->Execute("INSERT INTO Doc_Header (Doc_Id, Doc_Date, Tt_Id, TSeries, TNo, TExtn, Act_ID, Mode, Bill_Amt) "
                         "VALUES (?, ?, 500, ?, ?, ?, ?, ?, 236)",
                         {id, date.isValid() ? date : QDate(2024, 4, 5), series, no, extn, act, mode});
    }
    std::unique_ptr<TestDb> t;
};

// A cash sale: header with its cash party, lines in line order without the
// bill-of-material components, the GST columns and the computed codes.
TEST_P(DocumentRowsTest, SaleHeaderAndLinesByCode)
{
    db::Connection& c = *t->conn;
    Header(50, 6, 0, "S", 17, "A");
    c.Execute("INSERT INTO NAME_TRAN (Doc_Id, Act_ID, Act_Name, Address, Act_Town, GSTIN) "
              "VALUES (50, 0, 'Walk-in ''Ravi''', 'Main Rd', 'Pune', '27AAAAA0000A1Z5')");
    c.Execute("INSERT INTO Stock_Delv (Delv_Id, Doc_Id, Lnno, Ic_Id, Sale_Type, Bill_Qty, Bill_Free, SRate, Bl_value, "
              "Dis_value, Discount, Item_Cd, Rate_Type, VAT_Rate, VAT_Amt, Bl_Netval, CGST_Tax, CGST_TaxAmt, "
              "SGST_Tax, SGST_TaxAmt, Bom_Type, MRP, PackandFarwardItem, Item_Description) VALUES "
              "(2, 50, 2, 12, 901, 1, 0, 100, 100, 0, 0, 0, 1, 18, 18, 100, 9, 9, 9, 9, 0, 110, 1, NULL), "
              "(1, 50, 1, 11, 901, 2, 1, 100, 200, 20, 10, 2, 0, 5, 9, 189, 2.5, 4.5, 2.5, 4.5, 0, 0, 0, "
              "'Zinc plated'), "
              "(3, 50, 3, 11, 901, 5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, NULL)");
    const DocumentRows r = ReadDocumentRows(c, kDocSale, 50);
    ASSERT_TRUE(r.found);
    EXPECT_EQ(r.header.at(52).toString(), "Walk-in 'Ravi'");
    EXPECT_EQ(r.header.at(85).toString(), "27AAAAA0000A1Z5");
    EXPECT_EQ(r.header.at(101).toString(), "S 17A");
    EXPECT_EQ(r.header.at(180).toString(), "17A");
    EXPECT_EQ(r.header.at(104).toString(), "Cash");
    EXPECT_EQ(r.actId, 6);
    EXPECT_EQ(r.partyId, 0); // the cash party has no account
    EXPECT_EQ(r.docDate, QDate(2024, 4, 5));
    EXPECT_DOUBLE_EQ(r.billAmount, 236);
    ASSERT_EQ(r.lines.size(), 2u); // the component row is not printed
    const FieldRow& a = r.lines[0];
    const FieldRow& b = r.lines[1];
    EXPECT_EQ(a.at(203).toString(), "Nut");
    EXPECT_EQ(a.at(201).toString(), "FST");
    EXPECT_EQ(a.at(526).toString(), "HW");
    EXPECT_EQ(a.at(231).toString(), "Taxable");
    EXPECT_EQ(a.at(621).toString(), "7318");
    EXPECT_EQ(a.at(15019).toString(), "Zinc plated");
    EXPECT_EQ(a.at(250).toString(), "Hex nut");
    const std::vector<std::pair<int, double>> numbers{
        {209, 2},    {238, 3},     {241, 4},  {215, 180},  {477, 94.5}, {483, 8},  {484, 16}, {486, 4},
        {489, 180},  {618, 4.5},   {620, 4.5}, {6002, 40}, {15021, 100}, {491, 90}, {478, 189}};
    for (const auto& [code, v] : numbers)
        EXPECT_NEAR(a.at(code).toDouble(), v, 1e-9) << "code " << code;
    // Pack-and-forward prints no quantity; tax inside the rate is taken off the taxable value.
    EXPECT_DOUBLE_EQ(b.at(209).toDouble(), 0);
    EXPECT_DOUBLE_EQ(b.at(489).toDouble(), 82);
    EXPECT_DOUBLE_EQ(b.at(477).toDouble(), 100);
    EXPECT_DOUBLE_EQ(b.at(6002).toDouble(), 10);
    EXPECT_EQ(a.at(LineKey::DelvId).toLongLong(), 1);
    EXPECT_DOUBLE_EQ(a.at(LineKey::VatGross).toDouble(), 180);
    EXPECT_DOUBLE_EQ(b.at(LineKey::PackFwd).toDouble(), 1);
    EXPECT_DOUBLE_EQ(b.at(LineKey::RateType).toDouble(), 1);
    EXPECT_EQ(r.firstItemIcId, 11);
    EXPECT_FALSE(ReadDocumentRows(c, kDocSale, 51).found);
}

// Each kind reads its own line table; lines without quantity are left out.
TEST_P(DocumentRowsTest, EveryKindReadsItsOwnLines)
{
    db::Connection& c = *t->conn;
    for (int id : {60, 61, 62, 63, 64, 65})
        Header(id, 7001, 1, "P", id, "");
    c.Execute("INSERT INTO Stock_Recd (Recd_Id, Doc_Id, Lnno, Ic_Id, Bill_Qty, Bill_Free, IRate, Bl_value, Dis_value, "
              "Discount, Rate_Type, VAT_Rate, VAT_Amt, CGST_TaxAmt) VALUES "
              "(1, 60, 1, 11, 1, 0, 99.99, 99.99, 0, 0, 0, 12.5, 12.5, 6), (2, 60, 2, 12, 0, 0, 10, 0, 0, 0, 0, 0, 0, 0), "
              "(3, 65, 1, 11, 1, 0, 0.125, 0.125, 0, 0, 0, 0, 0, 0)");
    c.Execute("INSERT INTO Dc_Recd (DcRecd_Id, Doc_Id, LnNo, IC_ID, BILL_QTY, BILL_FREE, RATE, BL_VALUE, Discount, "
              "Dis_Value) VALUES (1, 61, 1, 12, 3, 0, 10, 30, 0, 2)");
    c.Execute("INSERT INTO Ord_Recd (OrdRecd_Id, Doc_Id, Lnno, Ic_Id, Bill_Qty, Bill_Free, IRate, Discount, Dis_Value) "
              "VALUES (1, 62, 1, 11, 4, 0, 50, 10, 20)");
    c.Execute("INSERT INTO Ord_Delv (OrdDelv_Id, Doc_Id, Lnno, Ic_Id, Bill_Qty, Bill_Free, SRate, Discount, Dis_Value) "
              "VALUES (1, 63, 1, 12, 2, 1, 30, 0, 0)");
    c.Execute("INSERT INTO Van (Van_Id, Van_Name) VALUES (3, 'Van Three')");
    c.Execute("INSERT INTO VAN_HEADER (Doc_Id, Doc_Date, TSeries, TNo, TExtn, Van_Id, Bill_Amt) "
              "VALUES (70, ?, 'V', 9, '', 3, 55)",
              {QDate(2024, 4, 6)});
    c.Execute("INSERT INTO Van_Delv (VanDelv_Id, Doc_Id, Lnno, Ic_Id, Bill_Qty, Bill_Free, SRate) "
              "VALUES (1, 70, 1, 11, 5, 0, 11)");
    struct Case {
        int kind;
        qint64 doc;
        size_t lines;
        int code;
        double value;
    };
    const std::vector<Case> cases{
        {kDocPurchase, 60, 1, 477, 112.49},   // rounded to 2 decimals on a purchase
        {kDocPurchase, 65, 1, 477, 0.12},     // a half to the even neighbour
        {kDocSalesReturn, 60, 1, 478, 112.49}, // quantity x rate less discount, tax on top
        {kDocPurchase, 60, 1, 618, 6},
        {kDocChallanRecd, 61, 1, 215, 28},
        {kDocPurchaseOrder, 62, 1, 214, 20},   // quantity x rate x discount
        {kDocPurchaseOrder, 62, 1, 489, 180},
        {kDocPurchaseOrder, 62, 1, 470, 0},
        {kDocSaleOrder, 63, 1, 238, 3},
        {kDocVanDelv, 70, 1, 212, 55},
        {kDocSale, 64, 0, 0, 0},
    };
    for (const Case& k : cases) {
        const DocumentRows r = ReadDocumentRows(c, k.kind, k.doc);
        ASSERT_TRUE(r.found) << k.kind;
        ASSERT_EQ(r.lines.size(), k.lines) << k.kind;
        if (k.lines > 0)
            EXPECT_NEAR(r.lines[0].at(k.code).toDouble(), k.value, 1e-9) << k.kind << " code " << k.code;
    }
    // The van header: the van in the party's place, no party.
    const DocumentRows van = ReadDocumentRows(c, kDocVanDelv, 70);
    EXPECT_EQ(van.header.at(52).toString(), "Van Three");
    EXPECT_EQ(van.header.at(101).toString(), "V 9");
    EXPECT_EQ(van.partyId, 0);
    EXPECT_EQ(van.lines[0].at(231).toString(), "");
    // A van document's id is numbered apart: the parameters and charges of
    // the Doc_Header document with the same id are not its own.
    Header(70, 7001, 1, "S", 70, "");
    c.Execute("INSERT INTO PVALUES (Doc_Id, PM_ID, Value) VALUES (70, 1, 'not the van''s')");
    c.Execute("INSERT INTO DOCCHDET (Doc_Id, Ln_No, Chrg_Id, CIndx, Rate, Amount) VALUES (70, 0, 1, 1, 0, 50)");
    const DocumentRows van2 = ReadDocumentRows(c, kDocVanDelv, 70);
    EXPECT_EQ(van2.params.at(111).toString(), "");
    EXPECT_TRUE(van2.charges.empty());
    EXPECT_EQ(ReadDocumentRows(c, kDocSale, 70).params.at(111).toString(), "not the van's");
    EXPECT_FALSE(ReadDocumentRows(c, kDocVanDelv, 60).found);
    // An account party: its address row; a party without one keeps its name.
    const DocumentRows p = ReadDocumentRows(c, kDocPurchase, 60);
    ASSERT_TRUE(p.hasParty);
    EXPECT_EQ(p.party.at(52).toString(), "Arun Traders");
    EXPECT_EQ(p.party.at(54).toString(), "Mill Rd");
    EXPECT_EQ(p.party.at(85).toString(), "27BBBBB1111B1Z5");
    EXPECT_FALSE(p.partyInSecondBook);
    c.Execute("UPDATE Doc_Header SET Act_ID = 7002 WHERE Doc_Id = 61");
    const DocumentRows q = ReadDocumentRows(c, kDocChallanRecd, 61);
    ASSERT_TRUE(q.hasParty);
    EXPECT_EQ(q.party.at(52).toString(), "No Address Ltd");
    EXPECT_TRUE(q.partyInSecondBook);
}

// Parameters as codes, charges by position and type, and what each line
// prints below itself: serials, parameter lines, piece measures.
TEST_P(DocumentRowsTest, ParametersChargesAndLineExtras)
{
    db::Connection& c = *t->conn;
    Header(80, 7001, 1, "S", 1, "");
    c.Execute("INSERT INTO Stock_Delv (Delv_Id, Doc_Id, Lnno, Ic_Id, Bill_Qty, SRate, Bl_value, Item_Description) "
              "VALUES (41, 80, 1, 11, 1, 10, 10, 'Line one\r\nLine two~three'), (42, 80, 2, 12, 1, 10, 10, NULL), "
              "(43, 80, 3, 12, 1, 10, 10, NULL)");
    c.Execute("INSERT INTO PVALUES (Doc_Id, PM_ID, Value) VALUES (80, 3, 'Truck 12'), (80, 255, 'Gate 2'), "
              "(81, 4, 'other')");
    c.Execute("INSERT INTO Charges (Chrg_Id, Chrg_Name, Chrg_Type) VALUES (901, 'Freight', 4), (902, 'Less', 11), "
              "(903, 'Pack', 9)");
    c.Execute("INSERT INTO DOCCHDET (Doc_Id, Ln_No, Chrg_Id, CIndx, Rate, Amount) VALUES "
              "(80, 0, 902, 2, 0, -20), (80, 0, 901, 1, 0, 50), (80, 1, 903, 1, 0, 3), (80, 1, 901, 2, 0, 2), "
              "(80, 2, 903, 1, 0, 4)");
    c.Execute("INSERT INTO Param (pm_id, pm_name) VALUES (901, 'Colour'), (902, 'Size')");
    c.Execute("INSERT INTO Param_Values (Doc_id, Ln_No, pm_id, Value) VALUES (80, 2, 902, 'L'), (80, 2, 901, 'Red')");
    c.Execute("INSERT INTO Stock_Values (Doc_Id, Ln_No, Ln_Index, Sr_No, Ln_Mtrs) VALUES "
              "(80, 1, 1, 'SN-1', NULL), (80, 1, 2, 'SN-2', NULL), (80, 43, 1, '', 5.5), (80, 43, 2, '', 3.25)");
    const DocumentRows r = ReadDocumentRows(c, kDocSale, 80);
    EXPECT_EQ(r.params.at(113).toString(), "Truck 12");
    EXPECT_EQ(r.params.at(157).toString(), "Gate 2");
    EXPECT_EQ(r.params.at(114).toString(), "");
    ASSERT_EQ(r.charges.size(), 2u);
    EXPECT_EQ(r.charges[0].name, "Freight"); // entry order
    EXPECT_DOUBLE_EQ(r.charges[1].amount, -20);
    EXPECT_DOUBLE_EQ(r.chargeType4, 52);
    EXPECT_DOUBLE_EQ(r.chargeType11, 20);
    EXPECT_DOUBLE_EQ(r.chargeType9, 7);
    // The printed figures of the type sums count the line charges too: three
    // lines of 10, no discount, type-4 charges 52.
    DocumentFields f(c, nullptr, FieldRowsOf(r, {}), FieldContextOf(c, r, QString(), QString()));
    f.StartCopy();
    f.Value(203, 2);
    EXPECT_EQ(f.Value(156), "20");
    EXPECT_EQ(f.Value(177), "-22");
    EXPECT_EQ(f.Value(181), "229"); // amount 236 less the type 9 charges
    EXPECT_EQ(r.lineChargeSums, (std::vector<double>{2, 7}));
    EXPECT_DOUBLE_EQ(r.lineSide.at(1).chargeTotal, 5);

    const DetailLineExtras one = LineExtras(r, 0);
    EXPECT_EQ(one.contLines, (QStringList{"SN-1", "SN-2", ""}));
    EXPECT_EQ(one.description, (QStringList{"Line one", "Line two", "three"}));
    const DetailLineExtras two = LineExtras(r, 1);
    ASSERT_EQ(two.contLines.size(), 4);
    EXPECT_EQ(two.contLines[1], QString("Colour").leftJustified(20) + " : " + QString("Red").leftJustified(25));
    EXPECT_TRUE(two.description.isEmpty());
    EXPECT_EQ(LineExtras(r, 2).stockValues, "5.5 X 1,3.25 X 2");
    EXPECT_TRUE(one.stockValues.isEmpty());
    // A layout without the codes of serials, parameter lines and measures
    // leaves them unread.
    const DocumentRows plain = ReadDocumentRows(c, kDocSale, 80, DocumentReads::ForCodes({203, 246}));
    EXPECT_TRUE(plain.measures.empty());
    EXPECT_EQ(LineExtras(plain, 0).contLines, QStringList{""});
    EXPECT_DOUBLE_EQ(plain.lineSide.at(1).chargeTotal, 5);
}

// A sale drawn from received stock lists each receipt line once with its
// supplier bill and the quantity the sale drew from it.
TEST_P(DocumentRowsTest, ReceivedStockOfASale)
{
    db::Connection& c = *t->conn;
    Header(95, 7001, 1, "P", 1, "");
    c.Execute("UPDATE Doc_Header SET Supp_Billno = 'SB-77', Supp_BillDate = ? WHERE Doc_Id = 95", {QDate(2024, 3, 5)});
    Header(96, 7001, 1, "S", 1, "");
    c.Execute("INSERT INTO Stock_Recd (Recd_Id, Doc_Id, Lnno, Ic_Id, Bill_Qty) VALUES (61, 95, 1, 11, 50), "
              "(62, 95, 2, 12, 50)");
    c.Execute("INSERT INTO Stock_Delv (Delv_Id, Doc_Id, Lnno, Ic_Id, Bill_Qty, Recd_Id) VALUES "
              "(71, 96, 1, 11, 10, 61), (72, 96, 2, 11, 2.5, 61), (73, 96, 3, 12, 3, 62), (74, 96, 4, 12, 1, 0)");
    const DocumentRows r = ReadDocumentRows(c, kDocSale, 96);
    EXPECT_EQ(r.receivedStock, (QStringList{"SB-77        05/Mar/2024     12.5 kgs.", "SB-77        05/Mar/2024     3 kgs."}));
    EXPECT_TRUE(ReadDocumentRows(c, kDocPurchase, 95).receivedStock.isEmpty());
}

// What the party holds of an item: delivered less received, up to the date.
TEST_P(DocumentRowsTest, HeldStockOnBothEngines)
{
    db::Connection& c = *t->conn;
    Header(90, 7001, 1, "S", 1, "", QDate(2024, 4, 1));
    Header(91, 7001, 1, "R", 1, "", QDate(2024, 4, 3));
    Header(92, 7001, 1, "S", 2, "", QDate(2024, 4, 9));
    c.Execute("INSERT INTO Stock_Delv (Delv_Id, Doc_Id, Lnno, Ic_Id, Bill_Qty, Bill_Free, Dc_DelvId) VALUES "
              "(51, 90, 1, 11, 8, 2, 0), (52, 92, 1, 11, 100, 0, 0), (53, 90, 2, 12, 1, 0, 0)");
    c.Execute("INSERT INTO Stock_Recd (Recd_Id, Doc_Id, Lnno, Ic_Id, Bill_Qty, Bill_Free) VALUES (51, 91, 1, 11, 4, 0)");
    EXPECT_DOUBLE_EQ(PartyHeldStock(c, 11, 7001, QDate(2024, 4, 5)), 6);
    EXPECT_DOUBLE_EQ(PartyHeldStock(c, 11, 7001, QDate(2024, 4, 2)), 10);
    EXPECT_DOUBLE_EQ(PartyHeldStock(c, 11, 7002, QDate(2024, 4, 5)), 0);
}

INSTANTIATE_TEST_SUITE_P(Engines, DocumentRowsTest, AllEngines(), EngineName);

} // namespace
