#include "documents/ItemFill.h"
#include "documents/clsInvTran.h"
#include "session/schema/Schema.h"
#include "shared/general/mdlGeneral.h"
#include "support/TestSupport.h"

using namespace testsupport;
using namespace documents;
using mdlGeneral::NullToStr;
namespace lc = documents::linecol;

namespace {

// A company with a few items, a sales, a purchase and a challan type, and
// charge set 3 (charge 5: 2 %, adds, account 105; charge 7: 10 %, deducts,
// on charge 5, rounded).
class ItemFillTest : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        t = std::make_unique<TestDb>(GetParam());
        for (const char* name : {"Sysprm", "TTYPES", "CHRG_TYPES", "Charges", "ChrgSetMst", "ChrgSets", "Items",
                                 "Item_Grp", "Groups", "Ttype_Acnt", "Dis_Structure", "Doc_Header", "Stock_Recd",
                                 "Stock_Delv", "NAME_TRAN", "SALE_TYPES", "PM_Set", "DayBook"})
            schema::EnsureTable(*t->conn, *schema::FindTable(QString::fromLatin1(name), schema::DbKind::Company));
        auto& c = *t->conn;
        c.Execute("DELETE FROM TTYPES");
        c.Execute("DELETE FROM SALE_TYPES");
        c.Execute("INSERT INTO TTYPES (TT_ID, TType, VouchType, Firstor, InWard, Pack, Type_Rate, itmsetno) VALUES "
                  "(1, 'Retail Bill', 'Sales', 0, 0, 0, 1, 0), (2, 'Purchase', 'Purchase', 0, -1, 0, 0, 0), "
                  "(3, 'Challan', 'Delivery Challan', 0, 0, 0, 1, 0), (4, 'Purchase Packs', 'Purchase', 0, -1, 1, 0, 0)");
        c.Execute("UPDATE Sysprm SET Opt_Fld2 = 1, opt_fld12 = 2");
        c.Execute("INSERT INTO Charges (Chrg_Id, Chrg_Name, Chrg_Type, Chrg_Rate, Chrg_Style, Chrg_Gross, Act_Id, "
                  "chrg_higher, Chrg_roundoff) VALUES (5, 'Freight', 7, 2, 0, 0, 105, 0, 0), "
                  "(7, 'Less', 4, 10, 0, 0, 0, 5, -1)");
        c.Execute("INSERT INTO ChrgSets (Set_No, chrg_Id, Grd_Indx) VALUES (3, 7, 2), (3, 5, 1)");
        c.Execute("INSERT INTO Groups (Grp_Id, GRP_NAME, Grp_Behave, Chrg_Set, Rs_Discount, Trdtype) "
                  "VALUES (2, 'Paints', 'G', 3, 3, 1)");
        Item(1, "P1", "Primer", 2, 1234.5, 18, 1);
        Item(2, "O'NEIL", "Oneil Brush", 2, 50, 12, 0);
        Item(3, "OLD", "Old Stock", 1, 10, 0, 0, 1);
    }
    void Item(int id, const QString& code, const QString& name, int grp, double srate, double tax, double cess,
              int status = 0)
    {
        t->conn->Execute("INSERT INTO Items (Item_ID, Item_Code, Item_Name) VALUES (?, ?, ?)", {id, code, name});
        t->conn->Execute("INSERT INTO Item_Grp (IC_ID, ITEM_ID, GRP_ID, Sale_PACK, Pur_PACK, Srate, PRate, PsTax, "
                         "GSTCess, IssueConv, Itm_Stat, CGST_OutPutID, SGST_OutPutID, Vop_Id) "
                         "VALUES (?, ?, ?, 'PCS', 'BOX', ?, 80, ?, ?, 12, ?, 301, 302, 300)",
                         {id, id, grp, srate, tax, cess, status});
    }
    std::shared_ptr<DocSettings> Settings(int tt)
    {
        DocUser u;
        u.loginDate = QDate(2024, 6, 1);
        return LoadDocSettings(*t->conn, tt, u, {2, 2, true});
    }
    std::unique_ptr<StockDocument> Doc(const std::shared_ptr<DocSettings>& s)
    {
        auto d = std::make_unique<StockDocument>(s);
        d->lines.SetSettings(s);
        d->flags.mGSTApplies = s->gstOn;
        d->flags.mLineTax = s->lineTax;
        d->lines.AddRow();
        cache.Load(*t->conn, *s);
        return d;
    }
    DocContext Ctx(const std::shared_ptr<DocSettings>& s)
    {
        DocContext ctx;
        ctx.conn = t->conn.get();
        ctx.settings = s;
        return ctx;
    }
    std::unique_ptr<TestDb> t;
    LineFillCache cache;
};

TEST_P(ItemFillTest, LookupByTypedCode)
{
    auto s = Settings(1);
    auto doc = Doc(s);
    doc->lines.Line(1).cell[lc::Code] = QStringLiteral("X");

    // Unknown code, search by code off: the message, the row as it was.
    FillResult r = FillItemLine(*doc, 1, QStringLiteral("X"), Ctx(s), cache, {});
    EXPECT_EQ(r.next, FillNext::NotFound);
    EXPECT_EQ(r.message, "No One Item Found with this Code 'X'. Please Check your Item Code ");
    EXPECT_EQ(doc->lines.Line(1).itemId, 0);
    EXPECT_EQ(doc->lines.Line(1).Text(lc::ItemName), "");
    EXPECT_EQ(doc->lines.LineCount(), 1);

    // With it on: nothing said, nothing changed.
    s->itemSearchByCode = 1;
    r = FillItemLine(*doc, 1, QStringLiteral("X"), Ctx(s), cache, {});
    EXPECT_EQ(r.next, FillNext::Quiet);
    EXPECT_TRUE(r.message.isEmpty());
    EXPECT_EQ(doc->lines.Line(1).itemId, 0);

    // A code holding an apostrophe is found as typed; an inactive item too.
    r = FillItemLine(*doc, 1, QStringLiteral("O'NEIL"), Ctx(s), cache, {});
    EXPECT_EQ(r.next, FillNext::Placed);
    EXPECT_EQ(doc->lines.Line(1).itemId, 2);
    EXPECT_EQ(doc->lines.Line(1).Text(lc::ItemName), "Oneil Brush");
    EXPECT_EQ(FillItemLine(*doc, 1, QStringLiteral("OLD"), Ctx(s), cache, {}).icId, 3);

    // By the name column, the type's list holds active items only.
    doc->lines.Line(1).cell[lc::ItemName] = QStringLiteral("Old Stock");
    FillInputs byName;
    byName.column = lc::ItemName;
    EXPECT_EQ(FillItemLine(*doc, 1, QString(), Ctx(s), cache, byName).next, FillNext::OpenPickList);
    EXPECT_EQ(doc->lines.Line(1).itemId, 0);
    doc->lines.Line(1).cell[lc::ItemName] = QStringLiteral("Primer");
    EXPECT_EQ(FillItemLine(*doc, 1, QString(), Ctx(s), cache, byName).icId, 1);
}

TEST_P(ItemFillTest, RateTaxAndChargesOfAPlacedLine)
{
    auto s = Settings(1);
    ASSERT_TRUE(s->lineTax);
    auto doc = Doc(s);
    FillInputs in;
    in.stockPointId = 0;
    in.firstStockPointId = 4;
    const FillResult r = FillItemLine(*doc, 1, QStringLiteral("P1"), Ctx(s), cache, in);
    ASSERT_EQ(r.next, FillNext::Placed) << r.message.toStdString();
    const DocLine& l = doc->lines.Line(1);
    EXPECT_EQ(doc->lines.DisplayText(1, lc::GstRate), "18.00");
    EXPECT_EQ(doc->lines.DisplayText(1, lc::TaxRate), "19.00");
    EXPECT_EQ(doc->lines.DisplayText(1, lc::Rate), "1,234.50");
    EXPECT_DOUBLE_EQ(l.Num(lc::GrossRate), 1234.5);
    EXPECT_EQ(doc->lines.DisplayText(1, lc::GrossRate), "1234.5");
    EXPECT_EQ(l.Text(lc::Unit), "PCS");
    EXPECT_EQ(l.Num(lc::IssueConv), 12);
    EXPECT_EQ(l.Num(lc::StockPointId), 4);
    EXPECT_TRUE(r.stockPointChosen);
    EXPECT_EQ(l.Num(lc::TaxAccountId), 300); // IGST type: one output account
    // No set of the item or the type: its group's set 3 with the set's rates.
    EXPECT_EQ(l.Num(lc::ChargeSetId), 3);
    EXPECT_EQ(l.Num(lc::GroupSetId), 3);
    ASSERT_EQ(l.charges.items.size(), 2u);
    EXPECT_EQ(l.charges.items[0].chargeId, 5);
    EXPECT_EQ(LineChargeSetText(*s, 3, true), "3,5,2,0,105,1,0,0,7,10,0,0,-1,5,1");
    EXPECT_EQ(LineChargeSetText(*s, 3, false), "3,5,0,0,105,1,0,0,7,0,0,0,-1,5,1");
    EXPECT_EQ(doc->lines.LineCount(), 2); // a fresh row below
    EXPECT_TRUE(doc->flags.mGridReady);

    // A challan line gets no charge list, also with a type-and-item set.
    t->conn->Execute("INSERT INTO Ttype_Acnt (Ic_Id, TT_ID, Act_ID, Set_No) VALUES (1, 3, 44, 3)");
    auto dc = Settings(3);
    auto dcDoc = Doc(dc);
    ASSERT_EQ(FillItemLine(*dcDoc, 1, QStringLiteral("P1"), Ctx(dc), cache, in).next, FillNext::Placed);
    EXPECT_EQ(dcDoc->lines.Line(1).Num(lc::ChargeSetId), 0);
    EXPECT_TRUE(dcDoc->lines.Line(1).charges.IsEmpty());
    EXPECT_EQ(dcDoc->lines.Line(1).Num(lc::AccountId), 44);
}

TEST_P(ItemFillTest, FailedFillLeavesTheLine)
{
    auto s = Settings(1);
    auto doc = Doc(s);
    doc->lines.Line(1).cell[lc::ItemName] = QStringLiteral("kept");
    doc->flags.mGridReady = true;
    t->conn->Execute("DROP TABLE Ttype_Acnt");
    const FillResult r = FillItemLine(*doc, 1, QStringLiteral("P1"), Ctx(s), cache, {});
    EXPECT_EQ(r.next, FillNext::NotFound);
    EXPECT_FALSE(r.message.isEmpty());
    EXPECT_EQ(doc->lines.Line(1).itemId, 0);
    EXPECT_EQ(doc->lines.Line(1).Text(lc::ItemName), "kept");
    EXPECT_TRUE(doc->flags.mGridReady);
    EXPECT_EQ(doc->lines.LineCount(), 1);
}

TEST_P(ItemFillTest, ScannedCodeMovesToTheNextRow)
{
    t->conn->Execute("UPDATE Sysprm SET BarcodeID = 1, Opt_Fld5 = 1");
    auto s = Settings(1);
    auto doc = Doc(s);
    const FillResult r = FillItemLine(*doc, 1, QStringLiteral("P1"), Ctx(s), cache, {});
    ASSERT_EQ(r.next, FillNext::Placed);
    EXPECT_EQ(r.row, 2);
    EXPECT_EQ(r.column, lc::Code);
    EXPECT_EQ(doc->lines.Line(1).Num(lc::Qty), 1);
    EXPECT_DOUBLE_EQ(doc->lines.Line(1).Num(lc::Amount), 1234.5);
}

TEST(LineRate, InclusiveAndExclusivePercentages)
{
    struct Case { int type; bool divides; double want; };
    for (const Case& k : {Case{1, true, 100.00}, Case{1, false, 96.76}, Case{0, false, 139.24}, Case{0, true, 139.24}})
        EXPECT_DOUBLE_EQ(RateWithIncExcl(118, k.type, 18, k.divides), k.want) << k.type << k.divides;
    EXPECT_DOUBLE_EQ(RateWithIncExcl(10.005, 1, 0, false), 10.005); // no percentage: unrounded
}

TEST(DiscountStructure, ItemRowBeatsGroupRowAndGeneralRowCoversAll)
{
    DiscountStructures ds;
    ds.Set({{9, 2, 0, 7, 4}, {9, 0, 1, 8, 6}, {11, 0, 0, 1, 5}});
    ItemListRow item;
    item.icId = 1;
    item.grpId = 2;
    EXPECT_DOUBLE_EQ(ds.Find(9, item, false), 6);
    EXPECT_DOUBLE_EQ(ds.Find(9, item, true), 8);
    item.icId = 3; // the group row
    EXPECT_DOUBLE_EQ(ds.Find(9, item, false), 4);
    for (int ic : {1, 2, 3})
        EXPECT_DOUBLE_EQ(ds.Find(11, ItemListRow{ic, 0, ic + 5}, false), 5);
    // No rows of the party: the item's own, else its group's.
    item.grpRsDiscount = 3;
    EXPECT_DOUBLE_EQ(ds.Find(12, item, false), 3);
    item.itmRsDiscount = 2;
    EXPECT_DOUBLE_EQ(ds.Find(12, item, false), 2);
}

TEST_P(ItemFillTest, StructureAndLastSaleDiscounts)
{
    auto& c = *t->conn;
    c.Execute("INSERT INTO Dis_Structure (Act_Id, RType, Grp_Id, Ic_Id, Ws_DisCount, Rs_Discount) "
              "VALUES (50, 'A', 0, 0, 1, 5)");
    c.Execute("UPDATE Sysprm SET Opt_Fld30 = 1");
    auto s = Settings(1);
    auto doc = Doc(s);
    FillInputs in;
    in.partyId = 50;
    in.partyRateType = 1;
    for (const char* code : {"P1", "O'NEIL"}) {
        const int row = doc->lines.LineCount();
        ASSERT_EQ(FillItemLine(*doc, row, QString::fromLatin1(code), Ctx(s), cache, in).next, FillNext::Placed);
        EXPECT_EQ(doc->lines.DisplayText(row, lc::DiscPct), "5.00") << code;
    }

    // The newest not cancelled sale of the item to the party, cash sales
    // through their cash-party record.
    c.Execute("INSERT INTO Doc_Header (Doc_Id, Tt_Id, Act_ID, Doc_Date, Doc_Cancel) VALUES "
              "(1, 1, 50, '2024-05-01', 0), (2, 1, 0, '2024-05-03', 0), (3, 1, 50, '2024-05-09', 1)");
    c.Execute("INSERT INTO NAME_TRAN (Doc_id, Act_ID, Act_Name) VALUES (2, 50, 'Cash')");
    c.Execute("INSERT INTO Stock_Delv (Delv_Id, Doc_Id, Ic_Id, Bill_Qty, Discount, DcType) VALUES "
              "(1, 1, 1, 1, 4, 0), (2, 2, 1, 1, 7.5, 0), (3, 3, 1, 1, 9, 0)");
    EXPECT_DOUBLE_EQ(GetLastSaleDiscount(c, 50, 1), 7.5);
    EXPECT_DOUBLE_EQ(GetLastSaleDiscount(c, 0, 1), 0);
}

TEST_P(ItemFillTest, StockOfAnItem)
{
    auto& c = *t->conn;
    c.Execute("INSERT INTO Doc_Header (Doc_Id, Tt_Id, Doc_Date, Doc_Cancel, Doc_Type) VALUES "
              "(1, 2, '2024-05-01', 0, 1), (2, 2, '2024-05-02', 1, 1), (3, 1, '2024-05-03', NULL, 1), "
              "(4, 1, '2024-05-04', 0, 2)");
    c.Execute("INSERT INTO Stock_Recd (Recd_Id, Doc_Id, Ic_Id, Bill_Qty, Bill_Free, StockConv, DcType) VALUES "
              "(1, 1, 1, 5, 1, 1, 0), (2, 2, 1, 100, 0, 0, 0), (3, 1, 1, 50, 0, 0, 2)");
    c.Execute("INSERT INTO Stock_Delv (Delv_Id, Doc_Id, Ic_Id, Bill_Qty, Bill_Free, StockConv, DcType) VALUES "
              "(1, 3, 1, 2, 0, 0, 1), (2, 4, 1, 3, 0, 0, 0)");
    EXPECT_DOUBLE_EQ(GetItemStock(c, 1, {}, 2), 72 - 2 - 3);
    StockQuery actual{QStringLiteral("0"), true, 0};
    EXPECT_DOUBLE_EQ(GetItemStock(c, 1, actual, 2), 72 - 2);
    EXPECT_DOUBLE_EQ(StockInLinePack(30, 1, 12), 2.5);
    EXPECT_EQ(mdlGeneral::FormatAmount(StockInLinePack(30, 1, 12), 2), "2.50");
    EXPECT_DOUBLE_EQ(StockInLinePack(30, 1, 0), 0);
    EXPECT_DOUBLE_EQ(StockInLinePack(30, 0, 12), 30);
}

TEST_P(ItemFillTest, ItemListQuery)
{
    ItemListOptions o;
    o.groups = QStringLiteral("2, x");
    const auto rows = LoadItemList(*t->conn, o);
    ASSERT_EQ(rows.size(), 2u); // by name; group 2, active
    EXPECT_EQ(rows[0].code, "O'NEIL");
    EXPECT_EQ(rows[1].name, "Primer");
    EXPECT_EQ(rows[1].groupSet, 3);
    EXPECT_DOUBLE_EQ(rows[1].RateOfType(1, 1), 0); // purchase-pack sale rate
    EXPECT_DOUBLE_EQ(rows[1].RateOfType(0, 0), 80);
    o.groups.clear();
    o.itemStatus = -1;
    o.sizeMode = true;
    const ItemListStatement st = ItemListSql(*t->conn, o);
    db::Recordset rs = t->conn->OpenRecordset(st.sql, st.params);
    EXPECT_EQ(rs.RecordCount(), 3);
    EXPECT_EQ(rs.FieldName(0).toLower(), "key_id");
    o.typed = QStringLiteral("'n"); // a name or a code holding the text, bound
    const ItemListStatement typed = ItemListSql(*t->conn, o);
    db::Recordset one = t->conn->OpenRecordset(typed.sql, typed.params);
    ASSERT_EQ(one.RecordCount(), 1);
    EXPECT_EQ(one.GetInt("Key_Id"), 2);
    o.typed = QStringLiteral("%");
    const ItemListStatement percent = ItemListSql(*t->conn, o);
    EXPECT_EQ(t->conn->OpenRecordset(percent.sql, percent.params).RecordCount(), 0);
}

TEST_P(ItemFillTest, RecentPurchaseRates)
{
    auto& c = *t->conn;
    c.Execute("UPDATE Item_Grp SET item_margin = 10, IssueConv = 10 WHERE IC_ID = 1");
    c.Execute("UPDATE Item_Grp SET IssueConv = 0 WHERE IC_ID = 2");
    c.Execute("UPDATE Sysprm SET upsalerates = 1");
    c.Execute("INSERT INTO Stock_Recd (Recd_Id, Doc_Id, Ic_Id, Bill_Qty, IRate, Batch) VALUES "
              "(1, 8, 1, 1, 100, 'B1'), (2, 8, 2, 1, 40, 'B2'), (3, 9, 3, 1, 70, '')");
    clsInvTran::UpdateRecentPRates(c, 8);
    EXPECT_EQ(clsInvTran::DocumentStockPoint(c, "stock_recd", 8), 0); // no stock point on the lines
    c.Execute("UPDATE Stock_Recd SET Sp_Id = 3");
    EXPECT_EQ(clsInvTran::DocumentStockPoint(c, "stock_recd", 8), 3);
    EXPECT_EQ(clsInvTran::DocumentStockPoint(c, "Stock_Recd; DROP TABLE Items", 8), 0);
    c.Execute("UPDATE Stock_Recd SET Sp_Id = 4 WHERE Recd_Id = 2");
    EXPECT_EQ(clsInvTran::DocumentStockPoint(c, "Stock_Recd", 8), 0); // several
    auto num = [&](const char* col, int ic) {
        return mdlGeneral::NullToNum(
            c.Scalar(QStringLiteral("SELECT %1 FROM Item_Grp WHERE IC_ID = ?").arg(QLatin1String(col)), {ic}));
    };
    EXPECT_DOUBLE_EQ(num("PRate", 1), 100);
    EXPECT_DOUBLE_EQ(num("PP_SaleRate", 1), 110);
    EXPECT_DOUBLE_EQ(num("Srate", 1), 11);
    EXPECT_DOUBLE_EQ(num("Srate", 2), 40); // no issue conversion: the pack rate
    EXPECT_DOUBLE_EQ(num("PRate", 3), 80); // another document
}

TEST_P(ItemFillTest, PurchasePackLineWithStockAndParameters)
{
    auto& c = *t->conn;
    c.Execute("UPDATE Sysprm SET Show_Stock = 1, Item_Params = 1");
    c.Execute("UPDATE Item_Grp SET Recd_Disc = 2.5, Vip_Id = 210 WHERE IC_ID = 1");
    c.Execute("INSERT INTO PM_Set (pm_belongs, pm_belongs_id, pm_id, pm_default) VALUES ('I', 1, 2, 'Big'), "
              "('I', 1, 1, 'Red'), ('G', 1, 3, 'No')");
    c.Execute("INSERT INTO Doc_Header (Doc_Id, Tt_Id, Doc_Date, Doc_Cancel) VALUES (1, 4, '2024-05-01', 0), "
              "(2, 4, '2024-05-02', 1)");
    c.Execute("INSERT INTO Stock_Recd (Recd_Id, Doc_Id, Ic_Id, Bill_Qty, Bill_Free, StockConv, DcType) VALUES "
              "(1, 1, 1, 2, 0, 1, 0), (2, 1, 1, 6, 0, 0, 0), (3, 2, 1, 500, 0, 0, 0)");
    auto s = Settings(4);
    auto doc = Doc(s);
    const FillResult r = FillItemLine(*doc, 1, QStringLiteral("P1"), Ctx(s), cache, {});
    ASSERT_EQ(r.next, FillNext::Placed) << r.message.toStdString();
    const DocLine& l = doc->lines.Line(1);
    EXPECT_EQ(l.Text(lc::Unit), "BOX");
    EXPECT_EQ(l.Num(lc::PackType), 1);
    EXPECT_EQ(l.Num(lc::IssueConv), 12);
    EXPECT_TRUE(r.stockShown);
    EXPECT_DOUBLE_EQ(r.stock, 2.5); // 30 units in packs of 12
    EXPECT_DOUBLE_EQ(l.Num(lc::Stock), 2.5);
    EXPECT_EQ(l.Text(lc::ItemParams), "1,Red,2,Big");
    EXPECT_EQ(doc->lines.DisplayText(1, lc::DiscPct), "2.50"); // the received discount
    EXPECT_DOUBLE_EQ(l.Num(lc::Rate), 80);                     // the type's rate column: purchase rate
    EXPECT_EQ(l.Num(lc::TaxAccountId), 210);
}

TEST_P(ItemFillTest, PriceHistoryHealthAndCashParty)
{
    auto& c = *t->conn;
    c.Execute("INSERT INTO Doc_Header (Doc_Id, Tt_Id, Act_ID, Doc_Date, TNo, Bill_Amt) VALUES "
              "(1, 1, 50, '2024-05-01', 1, 600), (2, 1, 0, '2024-05-03', 2, 300), (3, 1, 51, '2024-05-04', 3, 10)");
    clsInvTran::CashParty cash;
    cash.actId = 50;
    cash.name = QStringLiteral("O'Brien");
    clsInvTran::SaveCashPartyDets(c, 2, QStringLiteral("Sales"), {}, cash);
    clsInvTran::SaveCashPartyDets(c, 2, QStringLiteral("Sales"), {}, cash); // written again, not twice
    EXPECT_EQ(NullToStr(c.Scalar("SELECT Act_Name FROM NAME_TRAN WHERE Doc_Id = 2")), "O'Brien");
    EXPECT_EQ(mdlGeneral::NullToNum(c.Scalar("SELECT COUNT(*) FROM NAME_TRAN")), 1);
    c.Execute("INSERT INTO Stock_Delv (Delv_Id, Doc_Id, Ic_Id, Bill_Qty, SRate, DcType) VALUES "
              "(1, 1, 1, 1, 100, 0), (2, 2, 1, 1, 95, 0), (3, 3, 1, 1, 90, 0)");
    const auto rows = clsInvTran::GetItemRateList(c, QStringLiteral("Sales"), false, 50, 1);
    ASSERT_EQ(rows.size(), 2u); // the cash sale too, newest first
    EXPECT_DOUBLE_EQ(rows[0].rate, 95);
    EXPECT_EQ(rows[0].docId, 2);
    EXPECT_DOUBLE_EQ(rows[1].rate, 100);

    // No sales, or no month gone: no division by zero.
    const auto none = clsInvTran::GetHealthCode(c, 99, QDate(2024, 4, 1), QDate(2024, 6, 1));
    EXPECT_DOUBLE_EQ(none.averageSales, 0);
    EXPECT_DOUBLE_EQ(none.outstandingPct, 0);
    const auto h = clsInvTran::GetHealthCode(c, 50, QDate(2024, 4, 1), QDate(2024, 4, 20));
    EXPECT_DOUBLE_EQ(h.totalSales, 600);
    EXPECT_DOUBLE_EQ(h.averageSales, 0);
    EXPECT_DOUBLE_EQ(clsInvTran::GetHealthCode(c, 50, QDate(2024, 4, 1), QDate(2024, 7, 1)).averageSales, 200);
}

INSTANTIATE_TEST_SUITE_P(Engines, ItemFillTest, AllEngines(), EngineName);

TEST(FillLineNo, NumbersVisibleLines)
{
    DocLines lines;
    for (int i = 0; i < 5; ++i)
        lines.AddRow();
    lines.Line(2).cell[0] = QStringLiteral("2.");
    lines.RemoveLine(2);
    lines.RemoveLine(4);
    clsInvTran::FillLineNo(lines);
    EXPECT_EQ(lines.Line(1).Text(0), "1.");
    EXPECT_EQ(lines.Line(3).Text(0), "2.");
    EXPECT_EQ(lines.Line(5).Text(0), "3.");
    EXPECT_EQ(lines.Line(2).Text(0), "2."); // a removed line keeps its text
}

} // namespace
