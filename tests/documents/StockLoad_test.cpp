#include "documents/DocCalc.h"
#include "documents/DocParty.h"
#include "documents/ItemLines.h"
#include "documents/StockLoad.h"
#include "documents/StockSave.h"
#include "documents/StockSideRecords.h"
#include "platform/msg/MsgBox.h"
#include "session/startup/Installation.h"
#include "shared/general/SessionState.h"
#include "shared/general/WindowRegistry.h"
#include "shared/general/mdlGeneral.h"
#include "support/CompanySession.h"
#include "support/FreshCompany.h"
#include "support/TestSupport.h"

using namespace documents;
using namespace documents::linecol;
using testsupport::ScriptedMsgBox;

namespace {

constexpr int kParty = 31001, kSales = 31002, kCgst = 31003, kSgst = 31004, kFreight = 31005;
constexpr int kSalesType = 1;

class StockLoadTest : public testsupport::FreshCompanyTest {
protected:
    void SetUp() override
    {
        FreshCompanyTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        testsupport::OpenCompany(*t, QStringLiteral("2015"));
        gUserId = 1;
        for (auto [id, name] : {std::pair{kParty, "Arun Traders"}, {kSales, "Sales"}, {kCgst, "CGST"}, {kSgst, "SGST"},
                                 {kFreight, "Freight"}})
            c().Execute("INSERT INTO Accmst (Act_Id, Act_Name, Act_Code, Act_Cat, Act_MG, Rec_higher, Rec_level) "
                        "VALUES (?, ?, ?, 'A', 'A', 1, 2)",
                        {id, QString::fromLatin1(name), QStringLiteral("C%1").arg(id)});
        c().Execute("INSERT INTO AccAdr (Act_id, Act_Town) VALUES (?, 'Pune')", {kParty});
        c().Execute("INSERT INTO TTYPES (TT_ID, TType, VouchType, InWard, DBSave, Series, SeriesType) "
                    "VALUES (?, 'Sales Invoice', 'Sales', 0, 1, 'A', 1)",
                    {kSalesType});
        c().Execute("INSERT INTO Items (Item_ID, Item_Code, Item_Name) VALUES (9, 'SOAP', 'Bath Soap')");
        c().Execute("INSERT INTO Item_Grp (IC_ID, ITEM_ID, PsTax) VALUES (5, 9, 5)");
        ScriptedMsgBox::Instance().Reset();
    }
    void TearDown() override
    {
        mdlGeneral::ReleaseAllEditLocks();
        registry::Clear();
        gCompanyConn.reset();
        t.reset();
        EngineTest::TearDown();
    }
    db::Connection& c() { return *t->conn; }

    static std::shared_ptr<DocSettings> Settings()
    {
        auto s = std::make_shared<DocSettings>();
        s->ttId = kSalesType;
        s->vouchType = QStringLiteral("Sales");
        s->ttype = QStringLiteral("Sales Invoice");
        s->dbSave = 1;
        s->taxType = 0;
        s->series = QStringLiteral("A");
        return s;
    }
    // A GST sale, cash (mode 0) or credit (1): three lines, the middle one
    // removed before the save.
    static std::unique_ptr<StockDocument> Doc(int mode, int tno)
    {
        auto d = std::make_unique<StockDocument>(Settings());
        DocHeader& h = d->header;
        h.series = QStringLiteral("A");
        h.tno = tno;
        h.date = QDate(2015, 4, 30);
        h.dueDate = mode == 0 ? h.date : QDate(2015, 5, 30);
        h.mode = mode;
        h.partyId = mode == 0 ? 0 : kParty;
        h.party.name = mode == 0 ? QStringLiteral("Walk-in O'Neil") : QStringLiteral("Arun Traders");
        h.party.town = QStringLiteral("Pune");
        h.party.gstin = mode == 0 ? QStringLiteral("27ABCDE1234F1Z5") : QString();
        h.narration = QStringLiteral("Deliver by noon");
        h.supBillNo = QStringLiteral("S-17");
        d->flags.mLineTax = true;
        for (double qty : {3.0, 1.0, 2.0}) {
            const int r = d->lines.AddRow();
            DocLine& l = d->lines.Line(r);
            l.itemId = 5;
            const double amount = qty * 10.25, disc = 1.0, taxable = amount - disc;
            const double half = mdlGeneral::Round(taxable * 0.025, 2);
            l.Set(Qty, qty);
            l.Set(Free, qty > 2 ? 1 : 0);
            l.Set(Rate, 10.25);
            l.Set(Amount, amount);
            l.Set(Discount, disc);
            l.Set(DiscPct, disc / amount * 100);
            l.Set(TaxRate, 5);
            l.Set(CgstRate, 2.5);
            l.Set(SgstRate, 2.5);
            l.Set(CgstAmt, half);
            l.Set(SgstAmt, half);
            l.Set(TaxAmt, 2 * half);
            l.Set(TaxAccountId, kCgst);
            l.Set(SgstActId, kSgst);
            l.Set(NetAmount, taxable + 2 * half);
            l.Set(NetValue, taxable + 2 * half);
            l.Set(Taxable, taxable);
            l.Set(AccountId, kSales);
            l.Set(IssueConv, 1);
            l.cell[Batch] = QStringLiteral("B-%1").arg(r);
            l.cell[HsnCode] = QStringLiteral("3401");
        }
        d->lines.RemoveLine(2);
        for (int r : {1, 3})
            d->netAmount += d->lines.Line(r).Num(NetAmount);
        return d;
    }
    DocContext Ctx(const StockDocument& d)
    {
        DocContext x;
        x.conn = t->conn.get();
        x.settings = d.Settings();
        x.user.userId = 1;
        return x;
    }
    SaveResult Save(StockDocument& d)
    {
        StockSaveOptions o;
        o.now = [] { return QDateTime(QDate(2015, 4, 30), QTime(15, 4, 5)); };
        return SaveStockDocument(Ctx(d), d, o);
    }
    // Every stored row of the document, as text, in a stable order.
    QStringList Stored(int docId)
    {
        const QStringList queries = {
            "SELECT Doc_Date, Doc_DueDate, TSeries, TNo, TExtn, Act_ID, Bill_Amt, SP_ID, Mode, Exclusive, db_save, "
            "Narration, GST_Type, Supp_Billno, Dc_Amt FROM Doc_Header WHERE Doc_Id = ?",
            "SELECT Act_ID, Act_Name, Address, Act_Town, GSTIN, GSTTaxType FROM NAME_TRAN WHERE Doc_Id = ?",
            "SELECT Delv_Id, Lnno, Ic_Id, Bill_Qty, Bill_Free, SRate, Discount, Dis_value, Act_id, Bl_value, "
            "Bl_Netval, Sp_Id, Batch, VAT_Rate, VAT_Amt, VAT_ID, SGST_ActID, CGST_Tax, CGST_TaxAmt, SGST_Tax, "
            "SGST_TaxAmt, HSNCODE FROM Stock_Delv WHERE Doc_Id = ? ORDER BY Delv_Id",
            "SELECT Sr_No, Act_ID, Type, Amount, Contra_Id, Narration FROM daybook WHERE Doc_ID = ? ORDER BY Sr_No",
        };
        QStringList out;
        for (const QString& q : queries)
            for (db::Recordset rs = c().OpenRecordset(q, {docId}); !rs.Eof(); rs.MoveNext()) {
                QStringList f;
                for (int i = 0; i < rs.FieldCount(); ++i)
                    f << rs.Field(i).toString();
                out << f.join('|');
            }
        return out;
    }
};

// A cash and a credit GST sale, saved, opened and saved again as they
// stand, leave the same rows; the opened model holds what was saved.
TEST_P(StockLoadTest, SavedLoadedAndSavedAgainKeepsTheRows)
{
    for (int mode : {0, 1}) {
        SCOPED_TRACE(mode);
        auto d = Doc(mode, 10 + mode);
        const SaveResult r = Save(*d);
        ASSERT_TRUE(r.saved) << r.message.toStdString();
        const QStringList before = Stored(r.docId);

        StockDocument loaded(Settings());
        const StockLoadResult got = LoadStockDocumentInto(Ctx(loaded), loaded, r.docId);
        ASSERT_TRUE(got.found) << got.message.toStdString();
        EXPECT_EQ(got.lines, 2);
        EXPECT_EQ(loaded.lines.Rows(), 4);  // caption, two lines, the empty one
        const DocHeader& h = loaded.header;
        EXPECT_EQ(h.docId, r.docId);
        EXPECT_EQ(h.mode, mode);
        EXPECT_EQ(h.tno, 10 + mode);
        EXPECT_EQ(h.date, QDate(2015, 4, 30));
        EXPECT_EQ(h.party.name, d->header.party.name);
        EXPECT_EQ(h.party.town, QStringLiteral("Pune"));
        EXPECT_EQ(h.partyId, mode == 0 ? 0 : kParty);
        EXPECT_EQ(h.supBillNo, QStringLiteral("S-17"));
        const DocLine& second = loaded.lines.Line(2);
        EXPECT_EQ(second.Text(Code), QStringLiteral("SOAP"));
        EXPECT_EQ(second.Text(ItemName), QStringLiteral("Bath Soap"));
        EXPECT_EQ(second.Text(Batch), QStringLiteral("B-3"));  // the removed line leaves no gap
        EXPECT_DOUBLE_EQ(second.Num(Qty), 2);
        EXPECT_DOUBLE_EQ(loaded.lines.Line(1).Num(EditQtyFreeTotal), 4);
        EXPECT_DOUBLE_EQ(second.Num(Amount), 20.5);
        EXPECT_DOUBLE_EQ(second.Num(NetBeforeCharges), 19.5);
        EXPECT_DOUBLE_EQ(second.Num(DelvId), d->lines.Line(3).Num(DelvId));
        EXPECT_EQ(loaded.lines.DisplayText(1, Amount), QStringLiteral("30.75"));

        const SaveResult again = Save(loaded);
        ASSERT_TRUE(again.saved) << again.message.toStdString();
        EXPECT_EQ(again.docId, r.docId);
        EXPECT_EQ(Stored(r.docId), before);
    }
}

// A stored line's values land in their columns: quantities, amounts, the
// discount and the tax split.
TEST_P(StockLoadTest, StoredLineFillsItsColumns)
{
    c().Execute("INSERT INTO Doc_Header (Doc_Id, Tt_Id, TSeries, TNo, Doc_Date, Mode, Act_ID) "
                "VALUES (500, 1, 'A', 7, ?, 0, 6)",
                {QDate(2015, 5, 2)});
    c().Execute("INSERT INTO Stock_Delv (Delv_Id, Doc_Id, Lnno, Ic_Id, Bill_Qty, Bill_Free, SRate, Discount, "
                "Dis_value, Bl_value, Bl_Netval, VAT_Rate, Cess_Tax, VAT_Amt, Rate_Type, Sale_Type) "
                "VALUES (900, 500, 1, 5, 2, 1, 500, 10, 100, 1000, 1050, 5, 1, 50, 1, 4), "
                "(901, 500, 2, 5, 1, 0, 80, 0, 0, 80, 80, 0, 0, 0, 0, 1)");
    c().Execute("UPDATE Stock_Delv SET Adj_Qty = 2, Adj_Free = 1, Trdtype = 0, StockConv = 0 WHERE Delv_Id = 900");
    c().Execute("UPDATE Stock_Delv SET Trdtype = 1, StockConv = 1 WHERE Delv_Id = 901");
    c().Execute("UPDATE Item_Grp SET Sale_PACK = 'PCS', Pur_PACK = 'BOX', ThirdConv = 12 WHERE IC_ID = 5");
    c().Execute("DELETE FROM SALE_TYPES WHERE Sale_Type = 4");
    c().Execute("UPDATE SALE_TYPES SET Sale_Text = 'Sample' WHERE Sale_Type = 1");
    StockDocument d(Settings());
    ASSERT_TRUE(LoadStockDocument(Ctx(d), d, 500));
    const DocLine& l = d.lines.Line(1);
    struct Col { int col; double value; };
    for (const Col& k : {Col{Qty, 2}, Col{ReservedQty, 2}, Col{EditQtyFreeTotal, 3}, Col{DiscPct, 10},
                         Col{Discount, 100}, Col{Amount, 1000}, Col{NetAmount, 1050}, Col{NetBeforeCharges, 900},
                         Col{SpreadNet, 1000}, Col{GstRate, 4}, Col{Taxable, 1000}, Col{RateType, 1},
                         Col{DelvId, 900}})
        EXPECT_DOUBLE_EQ(l.Num(k.col), k.value) << k.col;
    // The line's pack, trade type and what later documents took from it.
    EXPECT_EQ(l.Text(Unit), "PCS");
    EXPECT_EQ(d.lines.Line(2).Text(Unit), "BOX");
    EXPECT_EQ(l.Text(TradeType), "Second");
    EXPECT_EQ(d.lines.Line(2).Text(TradeType), "First");
    EXPECT_DOUBLE_EQ(l.Num(AdjustedQty), 3);
    EXPECT_DOUBLE_EQ(l.Num(ThirdConv), 12);
    // Sale type 4 is no longer kept: its name stays empty and the load goes on.
    EXPECT_EQ(l.Text(SaleType), QString());
    EXPECT_EQ(d.lines.Line(2).Text(SaleType), QStringLiteral("Sample"));
    EXPECT_DOUBLE_EQ(d.lines.Line(2).Num(NetAmount), 80);
    EXPECT_EQ(d.header.date, QDate(2015, 5, 2));
    EXPECT_EQ(d.header.partyId, 0);  // the cash account is no party
    EXPECT_EQ(d.lines.DisplayText(1, Amount), QStringLiteral("1,000.00"));
    struct Shown { int col; const char* text; };
    for (const Shown& k : {Shown{DiscPct, "10.00"}, Shown{Discount, "100.00"}, Shown{NetAmount, "1,050.00"},
                           Shown{NetBeforeCharges, "900.00"}, Shown{SpreadNet, "1000"}, Shown{GstRate, "4.00"},
                           Shown{Taxable, "1000"}, Shown{RateType, "1"}, Shown{ReservedQty, "2"},
                           Shown{EditQtyFreeTotal, "3"}})
        EXPECT_EQ(d.lines.DisplayText(1, k.col), QString::fromLatin1(k.text)) << k.col;
    // The tax of a rate that includes it is marked; the other is not.
    EXPECT_TRUE(d.lines.data(d.lines.index(0, TaxAmt), Qt::BackgroundRole).isValid());
    EXPECT_FALSE(d.lines.data(d.lines.index(1, TaxAmt), Qt::BackgroundRole).isValid());
}

// Each loaded line gets its own item's stock (one query for the items).
TEST_P(StockLoadTest, EachLineGetsItsOwnItemsStock)
{
    c().Execute("INSERT INTO Item_Grp (IC_ID, ITEM_ID) VALUES (6, 9)");
    c().Execute("INSERT INTO Doc_Header (Doc_Id, Tt_Id, TSeries, TNo, Doc_Date, Mode, Act_ID) VALUES "
                "(520, 2, 'P', 1, ?, 0, 6), (521, 1, 'A', 9, ?, 0, 6)",
                {QDate(2015, 5, 1), QDate(2015, 5, 2)});
    c().Execute("INSERT INTO Stock_Recd (Recd_Id, Doc_Id, Lnno, Ic_Id, Bill_Qty, DcType) VALUES (960, 520, 1, 5, 20, 0)");
    c().Execute("INSERT INTO Stock_Delv (Delv_Id, Doc_Id, Lnno, Ic_Id, Bill_Qty, Bill_Free, DcType) VALUES "
                "(961, 521, 1, 5, 2, 1, 0), (962, 521, 2, 6, 1, 0, 0)");
    auto s = Settings();
    s->showStock = 1;
    StockDocument d(s);
    StockQuery q;
    ASSERT_TRUE(LoadStockDocumentInto(Ctx(d), d, 521, &q).found);
    EXPECT_DOUBLE_EQ(d.lines.Line(1).Num(Stock), 17);
    EXPECT_DOUBLE_EQ(d.lines.Line(2).Num(Stock), -1);
    EXPECT_DOUBLE_EQ(d.lines.Line(1).Num(EditQtyFreeTotal), 3);  // what the line itself holds
}

// A purchase line comes from the receipt lines and carries its own id
// where an issue line names the receipt it drew on; it has no issue id.
TEST_P(StockLoadTest, PurchaseLineCarriesItsOwnId)
{
    c().Execute("INSERT INTO Doc_Header (Doc_Id, Tt_Id, TSeries, TNo, Doc_Date, Mode, Act_ID) "
                "VALUES (510, 2, 'P', 3, ?, 1, ?)",
                {QDate(2015, 5, 3), kParty});
    c().Execute("INSERT INTO Stock_Recd (Recd_Id, Doc_Id, Lnno, Ic_Id, Bill_Qty, Bill_Free, IRate, Bl_value, Bl_Netval, "
                "Act_id) VALUES (950, 510, 1, 5, 4, 1, 12.5, 50, 50, ?)",
                {kSales});
    auto s = Settings();
    s->ttId = 2;
    s->vouchType = QStringLiteral("Purchase");
    s->inward = true;
    StockDocument d(s);
    ASSERT_TRUE(LoadStockDocument(Ctx(d), d, 510));
    ASSERT_EQ(d.lines.LineCount(), 2);  // the line and the empty one
    const DocLine& l = d.lines.Line(1);
    EXPECT_DOUBLE_EQ(l.Num(RecdId), 950);
    EXPECT_DOUBLE_EQ(l.Num(PntId), 950);
    EXPECT_EQ(d.lines.DisplayText(1, DelvId), QString());
    EXPECT_DOUBLE_EQ(l.Num(Rate), 12.5);
    EXPECT_DOUBLE_EQ(l.Num(EditQtyFreeTotal), 5);
    EXPECT_EQ(l.Text(Code), QStringLiteral("SOAP"));
    EXPECT_EQ(d.header.partyId, kParty);
}

// A document that is not stored loads nothing and says why.
TEST_P(StockLoadTest, MissingDocumentIsReported)
{
    StockDocument d(Settings());
    const StockLoadResult r = LoadStockDocumentInto(Ctx(d), d, 424242);
    EXPECT_FALSE(r.found);
    EXPECT_FALSE(r.message.isEmpty());
    EXPECT_FALSE(LoadStockDocument(Ctx(d), d, 424242));
    EXPECT_EQ(d.lines.LineCount(), 0);
}


// The side tables of a document as text, in a stable order.
QStringList SideRows(db::Connection& c, int docId)
{
    const QStringList queries = {
        "SELECT Ln_No, Chrg_Id, CIndx, Rate, Amount, Act_Id FROM DOCCHDET WHERE Doc_Id = ? ORDER BY Ln_No, CIndx",
        "SELECT Ln_No, apm_id, apm_value FROM APM_VALUES WHERE DOC_ID = ? ORDER BY Ln_No, apm_id",
        "SELECT PM_ID, Value FROM PVALUES WHERE Doc_Id = ? ORDER BY PM_ID",
        "SELECT Split_No, Split_Amt, Split_Date, Split_DueDate FROM doc_split WHERE Doc_ID = ? ORDER BY Split_No",
        "SELECT Crcardno, BankName, HolderName FROM CreditCard WHERE Doc_id = ?",
    };
    QStringList out;
    for (int q = 0; q < queries.size(); ++q)
        for (db::Recordset rs = c.OpenRecordset(queries[q], {docId}); !rs.Eof(); rs.MoveNext()) {
            QStringList f{QString::number(q)};
            for (int i = 0; i < rs.FieldCount(); ++i)
                f << (rs.Field(i).typeId() == QMetaType::Double ? QString::number(rs.Field(i).toDouble())
                                                                : rs.Field(i).toString());
            out << f.join('|');
        }
    return out;
}

class StockSideRecordsTest : public StockLoadTest {
protected:
    // Line charges of set 3 (charges 7 and 9), a fixed freight charge of 25 on
    // the document, the type's two parameters, analysis values and credit
    // installments: the settings a richer sale is entered with.
    static std::shared_ptr<DocSettings> SideSettings()
    {
        auto s = Settings();
        s->taxType = 1;
        s->lineTax = true;
        s->addCharges = true;
        s->itemChargesType = 1;
        s->optFld1 = 1;
        auto def = [&](int id, double rate, int style, int account) {
            ChargeDef d;
            d.id = id;
            d.rate = rate;
            d.style = style;
            d.accountId = account;
            d.typeId = 7;
            s->charges.insert(id, d);
        };
        def(7, 2, 0, 70);
        def(9, 1, 0, 90);
        def(12, 25, 2, kFreight);
        s->chargeSets = {{3, {7, 9}}, {5, {}}};
        s->vouSetNo = 4;
        s->chargeSets.insert(4, {12});
        return s;
    }
    void SetUp() override
    {
        StockLoadTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        c().Execute("UPDATE Item_Grp SET Chrg_Set = 3 WHERE IC_ID = 5");
        c().Execute("INSERT INTO Ttype_Prm (Tt_id, Pid, Pname, Type, def_value) VALUES "
                    "(?, 1, 'Vehicle No', 0, ''), (?, 2, 'Transporter', 1, 'Self')",
                    {kSalesType, kSalesType});
    }
    // Doc() with the side records: the lines charged through the
    // calculator (the removed line too), a freight charge, analysis values
    // on the document and on each line, parameters, installments and card.
    std::unique_ptr<StockDocument> RichDoc(int mode, int tno)
    {
        auto base = Doc(mode, tno);
        auto d = std::make_unique<StockDocument>(SideSettings());
        d->header = base->header;
        for (int r = 1; r < base->lines.Rows(); ++r) {
            d->lines.AddRow();
            d->lines.Line(r) = base->lines.Line(r);
            DocLine& l = d->lines.Line(r);
            l.charges = GetLineChargeSet(d->S(), 3, true);
            l.cell[Analysis] = QVariant::fromValue(FieldRows{{QString::number(r), QString::number(100 * r)}});
            CalcLineCharges(*d, r);
        }
        LoadDocCharges(*d, {}, false);
        CalcCharges(*d);
        d->analysis = {{"3", "1500"}, {"7", "200"}};
        d->params = ReadDocParams(c(), kSalesType, 0);
        d->params[0].value = QStringLiteral("AP 31 X 4455");
        d->installments = {{QDate(2015, 5, 10), QDate(2015, 5, 20), 1000}, {QDate(2015, 5, 11), {}, 0},
                           {QDate(2015, 5, 12), {}, 500}};
        if (mode == 3)
            d->card = {QStringLiteral("R Kumar"), QStringLiteral("City Bank"), QStringLiteral("4111111111111234")};
        return d;
    }
};

// A cash, a credit and a card GST sale with line charges, a document
// charge, parameters, analysis values and installments, one line removed:
// saved, opened and saved again as they stand, the same rows; the records
// of the line after the removed one stay on it.
TEST_P(StockSideRecordsTest, SavedLoadedAndSavedAgainKeepsTheSideRecords)
{
    for (int mode : {0, 1, 3}) {
        SCOPED_TRACE(mode);
        auto d = RichDoc(mode, 20 + mode);
        const SaveResult r = Save(*d);
        ASSERT_TRUE(r.saved) << r.message.toStdString();
        const QStringList before = Stored(r.docId) + SideRows(c(), r.docId);
        // The removed line's records went with it; line 3 is saved as line 2.
        EXPECT_EQ(c().Scalar("SELECT COUNT(*) FROM DOCCHDET WHERE Doc_Id = ? AND Ln_No = 2", {r.docId}).toInt(), 2);
        EXPECT_EQ(c().Scalar("SELECT apm_value FROM APM_VALUES WHERE DOC_ID = ? AND Ln_No = 2", {r.docId}).toString(),
                  "300");
        EXPECT_EQ(c().Scalar("SELECT COUNT(*) FROM doc_split WHERE Doc_ID = ?", {r.docId}).toInt(), mode == 1 ? 1 : 0);

        StockDocument loaded(SideSettings());
        ASSERT_TRUE(LoadStockDocumentInto(Ctx(loaded), loaded, r.docId).found);
        const DocLine& second = loaded.lines.Line(2);
        // Stored, a line charge took the line's account (charges are not
        // posted to their own accounts here).
        const LineChargeList& was = d->lines.Line(3).charges;
        ASSERT_EQ(second.charges.items.size(), was.items.size());
        for (size_t i = 0; i < was.items.size(); ++i) {
            EXPECT_EQ(second.charges.items[i].chargeId, was.items[i].chargeId);
            EXPECT_DOUBLE_EQ(second.charges.items[i].rate, was.items[i].rate);
            EXPECT_DOUBLE_EQ(second.charges.items[i].value, was.items[i].value);
            EXPECT_EQ(second.charges.items[i].accountId, kSales);
        }
        EXPECT_EQ(second.Text(Analysis), "3,300");
        EXPECT_DOUBLE_EQ(second.Num(NetAmount), d->lines.Line(3).Num(NetAmount));
        EXPECT_EQ(EncodeAnalysis(loaded.analysis), "3,1500,7,200");
        ASSERT_EQ(loaded.charges.Count(), 1);
        EXPECT_DOUBLE_EQ(loaded.charges.Row(1).value, 25);
        EXPECT_DOUBLE_EQ(loaded.netAmount, d->netAmount);
        ASSERT_EQ(loaded.params.size(), 2u);
        EXPECT_EQ(loaded.params[0].value, "AP 31 X 4455");
        EXPECT_EQ(loaded.params[1].value, "Self");
        EXPECT_EQ(loaded.installments.size(), mode == 1 ? 1u : 0u);
        EXPECT_EQ(loaded.card.number, mode == 3 ? "4111111111111234" : "");
        EXPECT_EQ(loaded.flags.mPartySrNo > 0, mode != 0);

        const SaveResult again = Save(loaded);
        ASSERT_TRUE(again.saved) << again.message.toStdString();
        EXPECT_EQ(Stored(r.docId) + SideRows(c(), r.docId), before);
    }
}

// Stored rows onto the loaded document: a line's charge list merged with
// its stored charges, the document's charges and analysis values.
TEST_P(StockSideRecordsTest, StoredRowsFillTheLoadedDocument)
{
    c().Execute("INSERT INTO Item_Grp (IC_ID, ITEM_ID, Chrg_Set) VALUES (6, 9, 5)");
    c().Execute("INSERT INTO Doc_Header (Doc_Id, Tt_Id, TSeries, TNo, Doc_Date, Mode, Act_ID) "
                "VALUES (600, 1, 'A', 8, ?, 0, 6)",
                {QDate(2015, 5, 2)});
    c().Execute("INSERT INTO Stock_Delv (Delv_Id, Doc_Id, Lnno, Ic_Id, Bill_Qty, SRate, Bl_value, Bl_Netval) "
                "VALUES (910, 600, 1, 5, 2, 1000, 2000, 2000), (911, 600, 2, 6, 1, 80, 80, 80)");
    c().Execute("INSERT INTO DOCCHDET (Doc_Id, Ln_No, Chrg_Id, CIndx, Rate, Amount, Act_Id) VALUES "
                "(600, 1, 7, 1, 2, 40, 55), (600, 0, 12, 1, 1234.5, 1234.5, 66)");
    c().Execute("INSERT INTO APM_VALUES (DOC_ID, Ln_No, apm_id, apm_value) VALUES "
                "(600, 0, 7, '200'), (600, 0, 3, '1500'), (600, 2, 9, '25'), (600, 2, 4, '150')");
    auto s = SideSettings();
    s->itemChargesType = 0;
    s->lineTax = false;
    StockDocument d(s);
    ASSERT_TRUE(LoadStockDocument(Ctx(d), d, 600));

    // Set 3: charge 7 as stored, charge 9 without a row at rate 0 on the
    // set's account.
    const LineChargeList& list = d.lines.Line(1).charges;
    EXPECT_EQ(list.setNo, 3);
    ASSERT_EQ(list.items.size(), 2u);
    EXPECT_EQ(list.items[0].chargeId, 7);
    EXPECT_DOUBLE_EQ(list.items[0].rate, 2);
    EXPECT_DOUBLE_EQ(list.items[0].value, 40);
    EXPECT_EQ(list.items[0].accountId, 55);
    EXPECT_EQ(list.items[1].chargeId, 9);
    EXPECT_DOUBLE_EQ(list.items[1].rate, 0);
    EXPECT_DOUBLE_EQ(list.items[1].value, 0);
    EXPECT_EQ(list.items[1].accountId, 90);
    // A set without charges: the line keeps its own net.
    EXPECT_EQ(d.lines.Line(2).charges.setNo, 5);
    EXPECT_DOUBLE_EQ(d.lines.Line(2).Num(NetAmount), 80);

    ASSERT_EQ(d.charges.Count(), 1);
    EXPECT_EQ(d.charges.data(d.charges.index(0, chargecol::Rate)).toString(), "1234.50");
    EXPECT_EQ(d.charges.Row(1).accountId, 66);
    EXPECT_EQ(EncodeAnalysis(d.analysis), "3,1500,7,200");
    EXPECT_EQ(d.lines.Line(2).Text(Analysis), "4,150,9,25");
    EXPECT_EQ(d.lines.Line(1).Text(Analysis), "");

    // Cleared for the next document, the document's records go with it and
    // its charges start again from the type's.
    ClearForNewDoc(d, 1);
    EXPECT_TRUE(d.analysis.isEmpty());
    EXPECT_TRUE(d.installments.empty());
    ASSERT_EQ(d.charges.Count(), 1);
    EXPECT_DOUBLE_EQ(d.charges.Row(1).rate, 25);
    EXPECT_TRUE(d.charges.Row(1).valueBlank);
}

// Which kinds keep which records: an edited document's rows of a kind that
// keeps none stay as they were; orders and opening stock read none back.
TEST_P(StockSideRecordsTest, KindsKeepTheirOwnRecords)
{
    struct Case { const char* kind; bool chargesWritten, analysisWritten, read; };
    const Case cases[] = {{"Sales", true, true, true}, {"Delivery Challan", true, false, true},
                          {"Orders", false, false, false}, {"OpStock", true, false, false},
                          {"Indents", true, false, true}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.kind);
        c().Execute("DELETE FROM DOCCHDET");
        c().Execute("DELETE FROM APM_VALUES");
        c().Execute("INSERT INTO DOCCHDET (Doc_Id, Ln_No, Chrg_Id, CIndx, Rate, Amount, Act_Id) "
                    "VALUES (700, 1, 9, 1, 1, 5, 0)");
        c().Execute("INSERT INTO APM_VALUES (DOC_ID, Ln_No, apm_id, apm_value) VALUES (700, 0, 8, 'old')");
        auto s = SideSettings();
        s->vouchType = QString::fromLatin1(k.kind);
        StockDocument d(s);
        const int r = d.lines.AddRow();
        d.lines.Line(r).itemId = 5;
        d.lines.Line(r).charges = GetLineChargeSet(*s, 3, true);
        d.analysis = {{"3", "1500"}};
        {
            db::Transaction tr(c());
            WriteSideRecords(c(), d, 700, 1, true);
            tr.Commit();
        }
        EXPECT_EQ(c().Scalar("SELECT COUNT(*) FROM DOCCHDET WHERE Doc_Id = 700").toInt(), k.chargesWritten ? 2 : 1);
        EXPECT_EQ(c().Scalar("SELECT MIN(apm_value) FROM APM_VALUES WHERE DOC_ID = 700").toString(),
                  k.analysisWritten ? "1500" : "old");
        const SideRecords read = ReadSideRecords(c(), *s, 700, 0, 0);
        EXPECT_EQ(read.charges.isEmpty(), !k.read);
        EXPECT_EQ(read.analysis.isEmpty(), !k.read);
    }
}

// A card number shows its last four digits only.
TEST(CardNumber, ShowsTheLastFourDigits)
{
    EXPECT_EQ(MaskedCardNumber("4111111111111234"), "XXXXXXXXXXXX1234");
    EXPECT_EQ(MaskedCardNumber(" 1234 "), "1234");
    EXPECT_EQ(MaskedCardNumber(""), "");
}

} // namespace

INSTANTIATE_TEST_SUITE_P(Engines, StockSideRecordsTest, testsupport::AllEngines(), testsupport::EngineName);
INSTANTIATE_TEST_SUITE_P(Engines, StockLoadTest, testsupport::AllEngines(), testsupport::EngineName);
