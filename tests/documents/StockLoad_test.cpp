#include "documents/DocCalc.h"
#include "documents/StockLoad.h"
#include "documents/StockSave.h"
#include "platform/msg/MsgBox.h"
#include "session/startup/Installation.h"
#include "shared/general/SessionState.h"
#include "shared/general/WindowRegistry.h"
#include "shared/general/mdlGeneral.h"
#include "support/TestSupport.h"

using namespace documents;
using namespace documents::linecol;
using testsupport::ScriptedMsgBox;

namespace {

constexpr int kParty = 31001, kSales = 31002, kCgst = 31003, kSgst = 31004;
constexpr int kSalesType = 1;

class StockLoadTest : public testsupport::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        t = std::make_unique<testsupport::TestDb>(GetParam());
        installation::CreateCompanyDatabase(*t->conn);
        gCompanyConn = t->conn;
        gCompanyId = QStringLiteral("001");
        gFinYear = QStringLiteral("2015");
        gFyDataLocation = t->dir.path();
        gUserId = 1;
        for (auto [id, name] : {std::pair{kParty, "Arun Traders"}, {kSales, "Sales"}, {kCgst, "CGST"}, {kSgst, "SGST"}})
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
    std::unique_ptr<testsupport::TestDb> t;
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
    // Sale type 4 is no longer kept: its name stays empty and the load goes on.
    EXPECT_EQ(l.Text(SaleType), QString());
    EXPECT_EQ(d.lines.Line(2).Text(SaleType), QStringLiteral("Sample"));
    EXPECT_DOUBLE_EQ(d.lines.Line(2).Num(NetAmount), 80);
    EXPECT_EQ(d.header.date, QDate(2015, 5, 2));
    EXPECT_EQ(d.header.partyId, 0);  // the cash account is no party
    EXPECT_EQ(d.lines.DisplayText(1, Amount), QStringLiteral("1,000.00"));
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

} // namespace

INSTANTIATE_TEST_SUITE_P(Engines, StockLoadTest, testsupport::AllEngines(), testsupport::EngineName);
