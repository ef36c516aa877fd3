#include "documents/DocCalc.h"
#include "documents/StockPosting.h"
#include "documents/StockSave.h"
#include "platform/msg/MsgBox.h"
#include "session/startup/Installation.h"
#include "posting/PostingCore.h"
#include "shared/general/SessionState.h"
#include "shared/general/WindowRegistry.h"
#include "shared/general/mdlGeneral.h"
#include "support/CompanySession.h"
#include "support/FreshCompany.h"
#include "support/TestSupport.h"

#include <csignal>
#include <random>
#include <sys/wait.h>
#include <unistd.h>

using namespace documents;
using namespace documents::linecol;
using testsupport::ScriptedMsgBox;

namespace {

constexpr int kParty = 30001, kSales = 30002, kVat = 30003, kCgst = 30004, kSgst = 30005, kFreight = 30006;
constexpr int kSalesType = 1;

// A fresh company on one engine with a sales type, a party, sales and tax
// accounts and a receipt line to issue from.
class StockSaveTest : public testsupport::FreshCompanyTest {
protected:
    void SetUp() override
    {
        FreshCompanyTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        testsupport::OpenCompany(*t, QStringLiteral("2015"));
        gUserId = 1;
        for (auto [id, name] : {std::pair{kParty, "Arun Traders"}, {kSales, "Sales"}, {kVat, "VAT Payable"},
                                {kCgst, "CGST"}, {kSgst, "SGST"}, {kFreight, "Freight"}})
            c().Execute("INSERT INTO Accmst (Act_Id, Act_Name, Act_Code, Act_Cat, Act_MG, Rec_higher, Rec_level) "
                        "VALUES (?, ?, ?, 'A', 'A', 1, 2)",
                        {id, QString::fromLatin1(name), QStringLiteral("C%1").arg(id)});
        c().Execute("INSERT INTO TTYPES (TT_ID, TType, VouchType, InWard, DBSave, Series, SeriesType) "
                    "VALUES (?, 'Sales Invoice', 'Sales', 0, 1, 'A', 1)",
                    {kSalesType});
        c().Execute("INSERT INTO Stock_Recd (Recd_Id, Doc_Id, Lnno, Ic_Id, Bill_Qty, Bill_Free, bla_qty, bla_free, "
                    "temp_qty) VALUES (77, 1, 1, 5, 100, 10, 0, 0, 13)");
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
    double Num(const QString& sql, const QVariantList& v = {}) { return c().Scalar(sql, v).toDouble(); }

    // A sales document: credit to the party unless cash, one line per
    // (qty, free, amount, tax) on the sales account.
    static std::unique_ptr<StockDocument> Doc(int dbsave = 1, int mode = 1, int tno = 1, int taxType = 0)
    {
        auto s = std::make_shared<DocSettings>();
        s->ttId = kSalesType;
        s->vouchType = QStringLiteral("Sales");
        s->ttype = QStringLiteral("Sales Invoice");
        s->dbSave = dbsave;
        s->taxType = taxType;
        s->series = QStringLiteral("A");
        auto d = std::make_unique<StockDocument>(s);
        d->header.series = QStringLiteral("A");
        d->header.tno = tno;
        d->header.date = QDate(2015, 4, 30);
        d->header.mode = mode;
        d->header.partyId = mode == 0 ? 0 : kParty;
        d->header.party.name = mode == 0 ? QStringLiteral("Walk-in O'Neil") : QStringLiteral("Arun Traders");
        d->header.party.town = QStringLiteral("Pune");
        return d;
    }
    static void Line(StockDocument& d, double qty, double free, double net, double recdId = 0, double tax = 0,
                     int taxAcc = 0)
    {
        const int r = d.lines.AddRow();
        DocLine& l = d.lines.Line(r);
        l.itemId = 5;
        l.Set(Qty, qty);
        l.Set(Free, free);
        l.Set(Rate, qty ? (net - tax) / qty : 0);
        l.Set(Amount, net - tax);
        l.Set(NetAmount, net);
        l.Set(NetValue, net);
        l.Set(Taxable, net - tax);
        l.Set(AccountId, kSales);
        l.Set(IssueConv, 1);
        l.Set(RecdId, recdId);
        l.Set(TaxAmt, tax);
        l.Set(TaxAccountId, taxAcc);
        d.netAmount += net;
    }
    DocContext Ctx(StockDocument& d, db::Connection* conn = nullptr)
    {
        DocContext x;
        x.conn = conn ? conn : t->conn.get();
        x.settings = d.Settings();
        x.user.userId = 1;
        return x;
    }
    SaveResult Save(StockDocument& d, db::Connection* conn = nullptr)
    {
        StockSaveOptions o;
        o.now = [] { return QDateTime(QDate(2015, 4, 30), QTime(15, 4, 5)); };
        return SaveStockDocument(Ctx(d, conn), d, o);
    }
    QStringList Rows(int docId)
    {
        QStringList out;
        for (db::Recordset rs = c().OpenRecordset("SELECT Act_ID, Type, Amount, Contra_Id, Narration FROM daybook "
                                                  "WHERE Doc_ID = ? ORDER BY Sr_No",
                                                  {docId});
             !rs.Eof(); rs.MoveNext())
            out << QStringLiteral("%1 %2 %3 %4 %5")
                       .arg(rs.Field(0).toInt())
                       .arg(rs.Field(1).toString())
                       .arg(rs.Field(2).toDouble())
                       .arg(rs.Field(3).toInt())
                       .arg(rs.Field(4).toString());
        return out;
    }
};

// The type's day-book setting decides the header flags and the posting.
TEST_P(StockSaveTest, DbSaveSetsHeaderFlagsAndPosting)
{
    struct Case { int dbsave; int dbSaveCol; bool tcBook; int rows; };
    int tno = 1;
    for (const Case& k : {Case{1, 1, false, 2}, Case{0, 0, true, 0}, Case{2, 2, false, 0}}) {
        auto d = Doc(k.dbsave, 1, tno++);
        Line(*d, 10, 0, 250);
        const SaveResult r = Save(*d);
        ASSERT_TRUE(r.saved) << r.message.toStdString();
        db::Recordset rs = c().OpenRecordset("SELECT db_save, TcBook, Bill_Amt, Act_ID FROM Doc_Header WHERE Doc_Id = ?",
                                             {r.docId});
        ASSERT_FALSE(rs.Eof());
        EXPECT_EQ(rs.Field(0).toInt(), k.dbSaveCol) << k.dbsave;
        EXPECT_EQ(rs.Field(1).toInt() != 0, k.tcBook) << k.dbsave;
        EXPECT_DOUBLE_EQ(rs.Field(2).toDouble(), 250);
        EXPECT_EQ(rs.Field(3).toInt(), kParty);
        EXPECT_EQ(Rows(r.docId).size(), k.rows) << k.dbsave;
        EXPECT_EQ(Num("SELECT COUNT(*) FROM Stock_Delv WHERE Doc_Id = ?", {r.docId}), 1);
    }
}

// A credit sale posts the party's debit against the sales credit with the
// narrations of the bill; a re-save keeps one set of rows.
TEST_P(StockSaveTest, CreditSalePostsPartyAgainstSales)
{
    auto d = Doc();
    Line(*d, 10, 0, 100.125);
    Line(*d, 1, 0, 0);
    d->lines.Line(1).Set(NetAmount, 100.125);
    d->lines.Line(2).Set(NetAmount, -0.005);  // debits 100.125 against credits 100.12 pass
    d->netAmount = 100.125;
    SaveResult r = Save(*d);
    ASSERT_TRUE(r.saved) << r.message.toStdString();
    EXPECT_EQ(Rows(r.docId),
              (QStringList{QStringLiteral("%1 D 100.12 %2 Sales Invoice Bill No A1 ").arg(kParty).arg(kSales),
                           QStringLiteral("%1 C 100.12 %2 Sales Invoice To Arun Traders, Pune Bill No A1 ")
                               .arg(kSales)
                               .arg(kParty)}));
    EXPECT_EQ(Num("SELECT COUNT(*) FROM Name_Tran"), 0);  // a credit sale keeps no cash party
    EXPECT_EQ(Num("SELECT Bill_Qty FROM daybook WHERE Act_ID = ?", {kSales}), 11);
    // Saved again as it stands: the same rows, no duplicates.
    ASSERT_TRUE(Save(*d).saved);
    EXPECT_EQ(Rows(r.docId).size(), 2);
    EXPECT_EQ(Num("SELECT COUNT(*) FROM Stock_Delv"), 2);
}

// A cash sale with VAT: no party row; the sales and VAT rows are receipts
// against cash; the cash party is kept as typed.
TEST_P(StockSaveTest, CashSaleWithVatPostsReceiptsAgainstCash)
{
    auto d = Doc(1, 0, 1, 1);
    d->flags.mLineTax = true;
    Line(*d, 4, 0, 105, 0, 5, kVat);
    const SaveResult r = Save(*d);
    ASSERT_TRUE(r.saved) << r.message.toStdString();
    const QStringList rows = Rows(r.docId);
    ASSERT_EQ(rows.size(), 2);
    EXPECT_TRUE(rows[0].startsWith(QStringLiteral("%1 R 100 6 ").arg(kSales))) << rows[0].toStdString();
    EXPECT_TRUE(rows[1].startsWith(QStringLiteral("%1 R 5 6 ").arg(kVat))) << rows[1].toStdString();
    EXPECT_EQ(Num("SELECT Act_ID FROM Doc_Header WHERE Doc_Id = ?", {r.docId}), 6);
    EXPECT_EQ(c().Scalar("SELECT Act_Name FROM Name_Tran WHERE Doc_Id = ?", {r.docId}).toString(),
              "Walk-in O'Neil");
}

// An edited sale rewrites its rows in place: a receipt adjusted against the
// party's row stays adjusted, and the bill-to-bill window is asked after the
// commit with that row as its old row.
TEST_P(StockSaveTest, EditKeepsTheAdjustmentsOfItsRows)
{
    QVariantMap asked;
    registry::RegisterService(QStringLiteral("GetBilltoBillAdj"), [&](const QVariantMap& a) {
        asked = a;
        return QVariant(false);
    });
    auto d = Doc();
    Line(*d, 10, 0, 250);
    StockSaveOptions o;
    o.billToBillOn = true;
    const SaveResult r = SaveStockDocument(Ctx(*d), *d, o);
    ASSERT_TRUE(r.saved) << r.message.toStdString();
    const qint64 partyRow =
        c().Scalar("SELECT Sr_No FROM daybook WHERE Doc_ID = ? AND Act_ID = ?", {r.docId, kParty}).toLongLong();
    EXPECT_EQ(asked.value("Sr_no").toLongLong(), partyRow);
    EXPECT_EQ(asked.value("old_srno").toLongLong(), 0);
    c().Execute("INSERT INTO daybook (Sr_No, TRdate, Act_ID, Amount, Type, Contra_Id, Doc_ID) "
                "VALUES (9000, ?, ?, 100, 'C', 6, 999)",
                {QDate(2015, 5, 2), kParty});
    {
        db::Transaction tr(c());
        posting::AddAdjustPair(c(), 9000, partyRow, 100);
        tr.Commit();
    }
    d->lines.Line(1).Set(NetAmount, 300);
    d->netAmount = 300;
    ASSERT_TRUE(SaveStockDocument(Ctx(*d), *d, o).saved);
    EXPECT_EQ(c().Scalar("SELECT Sr_No FROM daybook WHERE Doc_ID = ? AND Act_ID = ?", {r.docId, kParty}).toLongLong(),
              partyRow);
    EXPECT_EQ(Num("SELECT Amount FROM daybook WHERE Sr_No = ?", {partyRow}), 300);
    EXPECT_EQ(Num("SELECT Amount FROM ADJUST WHERE Sr_No = 9000 AND Rel_Sr_No = ?", {partyRow}), 100);
    EXPECT_EQ(Num("SELECT Bl_Adjusted FROM daybook WHERE Sr_No = ?", {partyRow}), 100);
    EXPECT_EQ(asked.value("old_srno").toLongLong(), partyRow);
}

// A charge marked for the day book: the party's advance pair beside the
// posting, replaced (not doubled) by a re-save.
TEST_P(StockSaveTest, DayBookChargeWritesAdvanceRows)
{
    auto d = Doc();
    Line(*d, 10, 0, 1000);
    d->flags.HasDocCharges = true;
    ChargeRow ch;
    ch.chargeId = 3;
    ch.value = 500;
    ch.valueBlank = false;
    ch.adds = true;
    ch.accountId = kFreight;
    ch.postDaybook = 1;
    d->charges.Add(ch);
    d->netAmount = 1500;
    const SaveResult r = Save(*d);
    ASSERT_TRUE(r.saved) << r.message.toStdString();
    const QStringList want = {QStringLiteral("%1 D 1500 0 Sales Invoice Bill No A1 ").arg(kParty),
                              QStringLiteral("%1 C 1000 %2 Sales Invoice To Arun Traders, Pune Bill No A1 ")
                                  .arg(kSales)
                                  .arg(kParty),
                              QStringLiteral("%1 C 500 %2 Sales Invoice To Arun Traders, Pune Bill No A1 ")
                                  .arg(kFreight)
                                  .arg(kParty),
                              QStringLiteral("%1 C 500 %2 Sales").arg(kParty).arg(kSales),
                              QStringLiteral("%1 P 500 6 Advance Amount Paid ").arg(kParty)};
    EXPECT_EQ(Rows(r.docId), want);
    ASSERT_TRUE(Save(*d).saved);
    EXPECT_EQ(Rows(r.docId).size(), want.size());
}

// A number already saved, or locked by another session, moves the save to
// the next free number, and the user is told.
TEST_P(StockSaveTest, TakenOrLockedNumberMovesOn)
{
    auto first = Doc();
    Line(*first, 1, 0, 10);
    ASSERT_TRUE(Save(*first).saved);
    // Another session is saving number 2 right now.
    const int held = mdlGeneral::AcquireEditLock(StockNumberLockKey(kSalesType, "A", 2, ""));
    ASSERT_GT(held, 0);
    auto second = Doc();
    Line(*second, 1, 0, 10);
    ScriptedMsgBox::Instance().Expect("New Document Number is  A 3 ");
    const SaveResult r = Save(*second);
    ASSERT_TRUE(r.saved);
    EXPECT_EQ(r.tno, 3);
    EXPECT_EQ(second->header.tno, 3);
    ScriptedMsgBox::Instance().VerifyDone();
    mdlGeneral::ReleaseEditLock(StockNumberLockKey(kSalesType, "A", 2, ""), held);
    // The number lock of the save is free again.
    const int again = mdlGeneral::AcquireEditLock(StockNumberLockKey(kSalesType, "A", 3, ""));
    EXPECT_GT(again, 0);
    mdlGeneral::ReleaseEditLock(StockNumberLockKey(kSalesType, "A", 3, ""), again);
    // Two sessions on their own connections: different numbers.
    auto other = t->Open();
    auto a = Doc(), b = Doc();
    Line(*a, 1, 0, 10);
    Line(*b, 1, 0, 10);
    ScriptedMsgBox::Instance().AllowAny(true);
    const SaveResult ra = Save(*a), rb = Save(*b, other.get());
    ASSERT_TRUE(ra.saved && rb.saved);
    EXPECT_NE(ra.tno, rb.tno);
    EXPECT_NE(ra.docId, rb.docId);
}

// Issuing from a receipt line moves the line's own quantities into the
// receipt's issued counters, and a re-save moves only the difference.
TEST_P(StockSaveTest, IssueMovesReceiptCounters)
{
    auto d = Doc();
    Line(*d, 10, 2, 100, 77);
    const SaveResult r = Save(*d);
    ASSERT_TRUE(r.saved) << r.message.toStdString();
    EXPECT_EQ(Num("SELECT bla_qty FROM Stock_Recd WHERE Recd_Id = 77"), 10);
    EXPECT_EQ(Num("SELECT bla_free FROM Stock_Recd WHERE Recd_Id = 77"), 2);
    // Its own reservation of 10 is gone; another session's 3 stays.
    EXPECT_EQ(Num("SELECT temp_qty FROM Stock_Recd WHERE Recd_Id = 77"), 3);
    d->lines.Line(1).Set(Qty, 6);
    ASSERT_TRUE(Save(*d).saved);
    EXPECT_EQ(Num("SELECT bla_qty FROM Stock_Recd WHERE Recd_Id = 77"), 6);
    EXPECT_EQ(Num("SELECT bla_free FROM Stock_Recd WHERE Recd_Id = 77"), 2);
    EXPECT_EQ(Num("SELECT temp_qty FROM Stock_Recd WHERE Recd_Id = 77"), 3);
    // Saved again unchanged: the receipt line is not touched.
    c().Execute("UPDATE Stock_Recd SET temp_qty = 5 WHERE Recd_Id = 77");
    ASSERT_TRUE(Save(*d).saved);
    EXPECT_EQ(Num("SELECT bla_qty FROM Stock_Recd WHERE Recd_Id = 77"), 6);
    EXPECT_EQ(Num("SELECT temp_qty FROM Stock_Recd WHERE Recd_Id = 77"), 5);
    EXPECT_EQ(Num("SELECT COUNT(*) FROM Stock_Delv"), 1);
}

// Components of a sold item take the ids right after its line; order and
// challan lines carry what the bills drawn from them hold.
TEST_P(StockSaveTest, ComponentsOrderAndChallanLines)
{
    c().Execute("INSERT INTO Item_BOM (M_IC_Id, Ic_Id, qty) VALUES (5, 41, 2), (5, 42, 0.5)");
    c().Execute("UPDATE doc_maxid SET Max_Id = 500 WHERE Id_Name = 'STOCK_DELV'");
    c().Execute("INSERT INTO Ord_Delv (OrdDelv_Id, Doc_Id, Lnno, Ic_Id, Bill_Qty, Adj_Qty, Adj_Free) "
                "VALUES (900, 90, 1, 5, 20, 0, 0)");
    c().Execute("INSERT INTO Stock_Delv (Delv_Id, Doc_Id, Lnno, Ic_Id, Bill_Qty, Bl_Netval, DcType, Adj_Qty) "
                "VALUES (800, 80, 1, 5, 12, 120, 1, 0)");
    auto first = Doc();
    Line(*first, 3, 0, 30);
    first->lines.Line(1).Set(OrderId, 900);
    first->lines.Line(1).Set(ChallanLineId, 800);
    first->lines.Line(1).Set(Qty, 4);
    StockSaveOptions o;
    o.bomOn = true;
    SaveResult r = SaveStockDocument(Ctx(*first), *first, o);
    ASSERT_TRUE(r.saved) << r.message.toStdString();
    const qint64 line = c().Scalar("SELECT Delv_Id FROM Stock_Delv WHERE Doc_Id = ? AND Bom_Type = 0", {r.docId})
                            .toLongLong();
    EXPECT_EQ(line, 500);
    for (auto [id, ic, qty] : {std::tuple{501, 41, 8.0}, {502, 42, 2.0}}) {
        db::Recordset rs = c().OpenRecordset("SELECT Ic_Id, Bill_Qty, Bom_Type, Doc_Id, Lnno FROM Stock_Delv "
                                             "WHERE Delv_Id = ?",
                                             {id});
        ASSERT_FALSE(rs.Eof()) << id;
        EXPECT_EQ(rs.Field(0).toInt(), ic);
        EXPECT_DOUBLE_EQ(rs.Field(1).toDouble(), qty);
        EXPECT_EQ(rs.Field(2).toInt(), 1);
        EXPECT_EQ(rs.Field(3).toInt(), r.docId);
        EXPECT_EQ(rs.Field(4).toInt(), 1);
    }
    EXPECT_EQ(Num("SELECT Adj_Qty FROM Stock_Delv WHERE Delv_Id = 800"), 4);
    EXPECT_EQ(Num("SELECT Bl_Netval FROM Stock_Delv WHERE Delv_Id = 800"), 30);

    auto second = Doc(1, 1, 2);
    Line(*second, 6, 0, 60);
    second->lines.Line(1).Set(OrderId, 900);
    ASSERT_TRUE(Save(*second).saved);
    EXPECT_EQ(Num("SELECT Adj_Qty FROM Ord_Delv WHERE OrdDelv_Id = 900"), 10);
    second->lines.Line(1).Set(Qty, 5);
    ASSERT_TRUE(Save(*second).saved);
    EXPECT_EQ(Num("SELECT Adj_Qty FROM Ord_Delv WHERE OrdDelv_Id = 900"), 9);
    // The first bill saved again keeps its ids and counts its challan line once.
    ASSERT_TRUE(SaveStockDocument(Ctx(*first), *first, o).saved);
    EXPECT_EQ(Num("SELECT COUNT(*) FROM Stock_Delv WHERE Delv_Id IN (500, 501, 502)"), 3);
    EXPECT_EQ(Num("SELECT Adj_Qty FROM Stock_Delv WHERE Delv_Id = 800"), 4);
}

// A failure after the lines leaves nothing of the save: no header, lines or
// posting, the receipt's counters as before, the number lock free.
TEST_P(StockSaveTest, FailureAfterTheLinesChangesNothing)
{
    if (c().IsPostgres())
        c().ExecuteScript("CREATE FUNCTION vj_fail_row() RETURNS trigger AS $$ BEGIN RAISE EXCEPTION 'forced failure'; "
                          "END $$ LANGUAGE plpgsql; CREATE TRIGGER vj_fail BEFORE INSERT ON daybook FOR EACH ROW "
                          "EXECUTE FUNCTION vj_fail_row()");
    else
        c().ExecuteScript("CREATE TRIGGER vj_fail BEFORE INSERT ON daybook BEGIN SELECT RAISE(ABORT, 'forced failure'); "
                          "END");
    const double docCounter = Num("SELECT Max_Id FROM doc_maxid WHERE Id_Name = 'DOC_HEADER'");
    auto d = Doc();
    Line(*d, 10, 2, 100, 77);
    ScriptedMsgBox::Instance().Expect("The document was not saved; nothing was changed.");
    const SaveResult r = Save(*d);
    EXPECT_FALSE(r.saved);
    ScriptedMsgBox::Instance().VerifyDone();
    EXPECT_EQ(Num("SELECT COUNT(*) FROM Doc_Header"), 0);
    EXPECT_EQ(Num("SELECT COUNT(*) FROM Stock_Delv"), 0);
    EXPECT_EQ(Num("SELECT COUNT(*) FROM daybook"), 0);
    EXPECT_EQ(Num("SELECT bla_qty FROM Stock_Recd WHERE Recd_Id = 77"), 0);
    EXPECT_EQ(d->header.docId, 0);
    // The ids moved on (a gap, never a duplicate).
    EXPECT_GT(Num("SELECT Max_Id FROM doc_maxid WHERE Id_Name = 'DOC_HEADER'"), docCounter);
    const int lock = mdlGeneral::AcquireEditLock(StockNumberLockKey(kSalesType, "A", 1, ""));
    EXPECT_GT(lock, 0);
    mdlGeneral::ReleaseEditLock(StockNumberLockKey(kSalesType, "A", 1, ""), lock);
}

// Refused documents: nothing written.
TEST_P(StockSaveTest, RefusedDocumentsWriteNothing)
{
    struct Case { const char* message; std::function<void(StockDocument&)> make; };
    const std::vector<Case> cases = {
        {"Enter at least one item line", [](StockDocument&) {}},
        {"Insufficient Values at   Sr. No  2",
         [](StockDocument& d) {
             Line(d, 1, 0, 10);
             d.lines.AddRow();
             Line(d, 1, 0, 10);
         }},
        {"Net Amount should not be less than Zero", [](StockDocument& d) { Line(d, 1, 0, -10); }},
        {"has no posting account",
         [](StockDocument& d) {
             Line(d, 1, 0, 10);
             d.flags.HasDocCharges = true;
             d.charges.Add(ChargeRow{});
             d.charges.Row(1).value = 5;
             d.charges.Row(1).valueBlank = false;
             d.netAmount += 5;
         }},
        // A taxed line whose tax account is missing: the party's 105 against 100.
        {"Debit and Credit Amount were not Equal",
         [](StockDocument& d) {
             d.flags.mLineTax = true;
             Line(d, 1, 0, 105, 0, 5, 0);
         }},
    };
    for (const Case& k : cases) {
        auto d = Doc(1, 1, 1, 1);
        k.make(*d);
        ScriptedMsgBox::Instance().Expect(QString::fromLatin1(k.message));
        EXPECT_FALSE(Save(*d).saved) << k.message;
        ScriptedMsgBox::Instance().VerifyDone();
    }
    // Without the New right of the window's task.
    auto d = Doc();
    Line(*d, 1, 0, 10);
    StockSaveOptions o;
    bool askedEdit = true;
    o.hasRight = [&](bool edit) {
        askedEdit = edit;
        return false;
    };
    ScriptedMsgBox::Instance().Expect("You have no right to create this document.");
    EXPECT_FALSE(SaveStockDocument(Ctx(*d), *d, o).saved);
    ScriptedMsgBox::Instance().VerifyDone();
    EXPECT_FALSE(askedEdit);
    EXPECT_EQ(Num("SELECT COUNT(*) FROM Doc_Header"), 0);
    EXPECT_EQ(Num("SELECT COUNT(*) FROM Stock_Delv"), 0);
}

// Desktops saving at once, one of them killed in the middle: every saved
// document is whole, numbers are never shared, the receipt's counter matches
// the lines drawn from it, and the number locks of the dead one are free.
TEST_P(StockSaveTest, KilledAndConcurrentSavesLeaveNoHalfDocument)
{
    auto run = [&](int saves, int fd) {
        (void)new db::ConnectionPtr(std::move(gCompanyConn)); // the parent's socket stays untouched
        (void)new std::unique_ptr<testsupport::TestDb>(std::move(t));
        msg::SetHandler([](const QString&, int, const QString&) { return int(vbOK); });
        return [saves, fd](db::ConnectionPtr conn) {
            gCompanyConn = conn;
            for (int i = 0; i < saves; ++i) {
                auto d = Doc();
                Line(*d, 1, 0, 10, 77);
                DocContext x;
                x.conn = conn.get();
                x.settings = d->Settings();
                x.user.userId = 1;
                if (!SaveStockDocument(x, *d).saved)
                    ::_exit(2);
                if (i == 0 && fd >= 0)
                    (void)!::write(fd, "in\n", 3);
            }
            ::_exit(0);
        };
    };
    std::mt19937 rnd(std::random_device{}());
    std::vector<pid_t> killed, finished;
    for (int round = 0; round < 3; ++round) {
        int fds[2];
        ASSERT_EQ(::pipe(fds), 0);
        for (int k = 0; k < 2; ++k) {
            auto open = t->Open();
            const pid_t pid = ::fork();
            if (pid == 0) {
                ::close(fds[0]);
                auto body = run(k == 0 ? 1000 : 8, k == 0 ? fds[1] : -1);
                body(std::move(open));
            }
            (k == 0 ? killed : finished).push_back(pid);
        }
        ::close(fds[1]);
        ASSERT_EQ(testsupport::ReadLine(fds[0]), "in");
        ::usleep(useconds_t(std::uniform_int_distribution<int>(1000, 60000)(rnd)));
        ::kill(killed.back(), SIGKILL);
        ::close(fds[0]);
        int status = 0;
        ::waitpid(killed.back(), &status, 0);
        ::waitpid(finished.back(), &status, 0);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    const int docs = c().Scalar("SELECT COUNT(*) FROM Doc_Header").toInt();
    EXPECT_GE(docs, 3 * 8);
    EXPECT_EQ(Num("SELECT COUNT(DISTINCT TNo) FROM Doc_Header"), docs);
    EXPECT_EQ(Num("SELECT COUNT(*) FROM Stock_Delv"), docs);
    EXPECT_EQ(Num("SELECT COUNT(*) FROM daybook"), 2 * docs);
    EXPECT_EQ(Num("SELECT COUNT(*) FROM Doc_Header h WHERE NOT EXISTS (SELECT 1 FROM Stock_Delv d WHERE d.Doc_Id = "
                  "h.Doc_Id) OR NOT EXISTS (SELECT 1 FROM daybook b WHERE b.Doc_ID = h.Doc_Id)"),
              0);
    EXPECT_EQ(Num("SELECT bla_qty FROM Stock_Recd WHERE Recd_Id = 77"), docs);
    EXPECT_GE(Num("SELECT Max_Id FROM doc_maxid WHERE Id_Name = 'DOC_HEADER'"), Num("SELECT MAX(Doc_Id) FROM Doc_Header"));
    // The numbers the dead desktop held are free: a save takes the next one.
    auto d = Doc();
    Line(*d, 1, 0, 10, 77);
    ScriptedMsgBox::Instance().AllowAny(true);
    const SaveResult r = Save(*d);
    ASSERT_TRUE(r.saved);
    // The number is the first free one from the typed 1: a number the dead
    // desktop had taken but never committed is free again, so it may fill
    // that gap; otherwise it is the next after the highest.
    EXPECT_EQ(Num("SELECT COUNT(*) FROM Doc_Header WHERE TNo = ? AND Doc_Id <> ?", {r.tno, r.docId}), 0);
    EXPECT_LE(r.tno, int(Num("SELECT MAX(TNo) FROM Doc_Header WHERE Doc_Id <> ?", {r.docId})) + 1);
}

INSTANTIATE_TEST_SUITE_P(Engines, StockSaveTest, testsupport::AllEngines(), testsupport::EngineName);

} // namespace
