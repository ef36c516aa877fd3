#include "BillFixture.h"
#include <atomic>
#include <thread>
#include "posting/PostingCore.h"
#include "shared/general/WindowRegistry.h"
#include "vouchers/AnalysisValues.h"
#include "vouchers/BillAdjustment.h"
#include "vouchers/BillToBill.h"
#include "vouchers/ClsAccBalances.h"
#include "vouchers/ClsChqDet.h"

using namespace voucherfixture;
using namespace vouchers;

namespace {

class BillToBillTest : public billfixture::BillTest {
protected:
    // Every row's Bl_Adjusted is the sum of its pairs on either side.
    void ExpectInvariant()
    {
        for (db::Recordset r = c().OpenRecordset(
                 "SELECT Sr_No, Bl_Adjusted, (SELECT COALESCE(SUM(Amount), 0) FROM ADJUST a WHERE a.Sr_No = "
                 "daybook.Sr_No OR a.Rel_Sr_No = daybook.Sr_No) AS s FROM daybook");
             !r.Eof(); r.MoveNext())
            EXPECT_EQ(Paise(r.GetDouble("Bl_Adjusted")), Paise(r.GetDouble("s"))) << r.GetInt64("Sr_No");
    }
};

// A receipt of 1000 spread over bills of 300, 500 and 400, oldest first.
TEST_P(BillToBillTest, ProposesOldestFirstAndSaves)
{
    const qint64 b1 = Row(1, QDate(2015, 4, 1), "D", 300, kPartyA, QDate(2015, 5, 5));
    const qint64 b3 = Row(3, QDate(2015, 4, 3), "D", 400, kPartyA, QDate(2015, 5, 10));
    const qint64 b2 = Row(2, QDate(2015, 4, 2), "D", 500, kPartyA, QDate(2015, 4, 30));
    const qint64 rc = Row(9, QDate(2015, 4, 30), "C", 1000);
    EXPECT_TRUE(HasSomethingToAdjust(c(), rc, {}));

    BillToBill m;
    m.Load(c(), rc, 0, 0, {});
    ASSERT_TRUE(m.Row().found);
    ASSERT_EQ(m.Bills().size(), 3u);
    EXPECT_EQ(m.Bills()[0].srNo, b1);
    EXPECT_EQ(m.Bills()[1].srNo, b2);
    EXPECT_EQ(m.Bills()[2].srNo, b3);
    EXPECT_EQ(m.Bills()[0].docNo, "S 1 ");
    EXPECT_DOUBLE_EQ(m.Enter(0), 300);
    EXPECT_DOUBLE_EQ(m.Enter(1), 500);
    EXPECT_DOUBLE_EQ(m.Enter(2), 200);
    EXPECT_EQ(Paise(m.ToBeAdjusted()), 0);
    // The box is held to what is left: nothing more fits anywhere.
    EXPECT_FALSE(m.SetAllocation(2, 200.01));
    EXPECT_FALSE(m.SetAllocation(0, 300.01));
    EXPECT_DOUBLE_EQ(m.Limit(2), 200);

    ASSERT_EQ(m.Save(c()), BillToBill::SaveResult::Saved);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM ADJUST WHERE Sr_No = ?", {rc}), 3);
    EXPECT_DOUBLE_EQ(Bl(rc), 1000);
    EXPECT_DOUBLE_EQ(Bl(b3), 200);
    EXPECT_EQ(Count("SELECT sp_collected FROM Doc_Header WHERE Doc_Id = 1"), 1);
    EXPECT_EQ(Count("SELECT sp_collected FROM Doc_Header WHERE Doc_Id = 2"), 1);  // due on the receipt date
    EXPECT_EQ(Count("SELECT sp_collected FROM Doc_Header WHERE Doc_Id = 3"), 0);  // not settled in full
    ExpectInvariant();

    // Add mode raises the existing pair instead of adding a second one.
    const qint64 rc2 = Row(10, QDate(2015, 4, 30), "C", 150);
    BillToBill add;
    add.Load(c(), rc2, 0, 1, {});
    ASSERT_EQ(add.Bills().size(), 1u);
    EXPECT_DOUBLE_EQ(add.Enter(0), 150);
    ASSERT_EQ(add.Save(c()), BillToBill::SaveResult::Saved);
    posting::AddAdjustPair(c(), rc2, b3, 10);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM ADJUST WHERE Sr_No = ? AND Rel_Sr_No = ?", {rc2, b3}), 1);
    EXPECT_DOUBLE_EQ(c().Scalar("SELECT Amount FROM ADJUST WHERE Sr_No = ?", {rc2}).toDouble(), 160);
    ExpectInvariant();
}

// Replace mode: the row's earlier pairs go, held pairs are pre-filled, and
// with no bill listed nothing is written.
TEST_P(BillToBillTest, ReplaceModeAndHeldPairs)
{
    const qint64 b1 = Row(1, QDate(2015, 4, 1), "D", 300);
    const qint64 b2 = Row(2, QDate(2015, 4, 2), "D", 500);
    const qint64 rc = Row(9, QDate(2015, 4, 30), "C", 400);
    c().Execute("INSERT INTO adjusted (Sr_No, Rel_Sr_No, Amount) VALUES (77, ?, 120), (77, ?, 80)", {b2, b1});
    // The own pair counts as open again; the held ones are pre-filled.
    posting::AddAdjustPair(c(), rc, b2, 100);
    BillToBill m;
    m.Load(c(), rc, 77, 0, {});
    ASSERT_EQ(m.Bills().size(), 2u);
    EXPECT_DOUBLE_EQ(m.Bills()[0].alloc, 80);
    EXPECT_DOUBLE_EQ(m.Bills()[1].alloc, 120);
    ASSERT_EQ(m.Save(c()), BillToBill::SaveResult::Saved);
    EXPECT_DOUBLE_EQ(Bl(rc), 200);
    EXPECT_DOUBLE_EQ(Bl(b2), 120);
    ExpectInvariant();

    // Over-allocated held amounts are refused before anything is written.
    BillToBill over;
    over.Load(c(), rc, 0, 1, {});
    over.ForceAllocation(0, 200.01);
    EXPECT_EQ(over.Save(c()), BillToBill::SaveResult::OverAllocated);

    // No bill left for a fully settled receipt: nothing changes.
    const qint64 rc2 = Row(10, QDate(2015, 4, 30), "C", 600);
    posting::AddAdjustPair(c(), rc2, b1, 220);
    posting::AddAdjustPair(c(), rc2, b2, 380);
    BillToBill none;
    none.Load(c(), rc2, 0, 0, {});
    EXPECT_TRUE(none.Bills().empty());
    EXPECT_EQ(none.Save(c()), BillToBill::SaveResult::Nothing);
    EXPECT_DOUBLE_EQ(Bl(rc2), 600);
}

// A bill settled by two receipts: removing one receipt's pairs lowers the
// bill by that receipt's share only.
TEST_P(BillToBillTest, DeleteRemovesOnlyTheRowsOwnPairs)
{
    const qint64 bill = Row(1, QDate(2015, 4, 1), "D", 500);
    const qint64 r1 = Row(2, QDate(2015, 4, 2), "C", 200);
    const qint64 r2 = Row(3, QDate(2015, 4, 3), "C", 300);
    posting::AddAdjustPair(c(), r1, bill, 200);
    posting::AddAdjustPair(c(), r2, bill, 300);
    ClsAccBalances::DeleteBilltoBillAdj(c(), r1);
    EXPECT_DOUBLE_EQ(Bl(bill), 300);
    EXPECT_DOUBLE_EQ(Bl(r1), 0);
    EXPECT_DOUBLE_EQ(Bl(r2), 300);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM ADJUST WHERE Sr_No = ?", {r2}), 1);
    // The bill only ever settled: nothing of its own to remove.
    ClsAccBalances::DeleteBilltoBillAdj(c(), bill);
    EXPECT_DOUBLE_EQ(Bl(bill), 300);
    ExpectInvariant();
    // A row not in the day book has nothing to adjust.
    EXPECT_FALSE(HasSomethingToAdjust(c(), 99999, {}));
}

// Two desktops allocate the whole of one 500.00 bill at once: the second
// save is refused and rolled back.
TEST_P(BillToBillTest, SecondAllocationOfTheSameBillIsRefused)
{
    const qint64 bill = Row(1, QDate(2015, 4, 1), "D", 500);
    const qint64 r1 = Row(2, QDate(2015, 4, 2), "C", 500);
    const qint64 r2 = Row(3, QDate(2015, 4, 3), "C", 500);
    db::ConnectionPtr other = t->Open();
    BillToBill a, b;
    a.Load(c(), r1, 0, 0, {});
    b.Load(*other, r2, 0, 0, {});
    ASSERT_EQ(a.Bills().size(), 1u);
    ASSERT_EQ(b.Bills().size(), 1u);
    a.Enter(0);
    b.Enter(0);
    ASSERT_EQ(a.Save(c()), BillToBill::SaveResult::Saved);
    EXPECT_THROW(b.Save(*other), AdjustConflict);
    EXPECT_EQ(other->TransDepth(), 0);
    EXPECT_DOUBLE_EQ(Bl(bill), 500);
    EXPECT_DOUBLE_EQ(Bl(r2), 0);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM ADJUST"), 1);
    // Reloaded, the second receipt sees no bill.
    b.Load(*other, r2, 0, 0, {});
    EXPECT_TRUE(b.Bills().empty());
    ExpectInvariant();
}

// The same at the same moment, from two threads: exactly one save holds.
TEST_P(BillToBillTest, ConcurrentSavesKeepTheBillWhole)
{
    const qint64 bill = Row(1, QDate(2015, 4, 1), "D", 500);
    const qint64 r1 = Row(2, QDate(2015, 4, 2), "C", 500);
    const qint64 r2 = Row(3, QDate(2015, 4, 3), "C", 500);
    db::ConnectionPtr c1 = t->Open(), c2 = t->Open();
    BillToBill a, b;
    a.Load(*c1, r1, 0, 0, {});
    b.Load(*c2, r2, 0, 0, {});
    a.Enter(0);
    b.Enter(0);
    std::atomic<int> saved{0}, refused{0};
    auto run = [&](BillToBill& m, db::Connection& conn) {
        try {
            if (m.Save(conn) == BillToBill::SaveResult::Saved)
                ++saved;
        } catch (const AdjustConflict&) {
            ++refused;
        }
    };
    std::thread t1([&] { run(a, *c1); });
    std::thread t2([&] { run(b, *c2); });
    t1.join();
    t2.join();
    EXPECT_EQ(saved.load(), 1);
    EXPECT_EQ(refused.load(), 1);
    EXPECT_DOUBLE_EQ(Bl(bill), 500);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM ADJUST"), 1);
    ExpectInvariant();
}

// The chart order goes through the one tree ordering.
TEST_P(BillToBillTest, RefillNumbersTheChart)
{
    c().Execute("DELETE FROM Accmst");
    c().Execute("INSERT INTO Accmst (Act_Id, Act_Name, Act_Cat, Rec_higher, Rec_level, Rec_index) VALUES "
                "(1, 'Parties', 'G', 0, 0, 1), (2, 'Zeta', 'A', 1, 1, 1), (3, 'Alpha', 'A', 1, 1, 2), "
                "(4, 'Lost', 'A', 99, 1, 1)");
    ClsAccBalances::Refill(c());
    EXPECT_EQ(Count("SELECT Rec_order FROM Accmst WHERE Act_Id = 1"), 1);
    EXPECT_EQ(Count("SELECT Rec_order FROM Accmst WHERE Act_Id = 2") + Count("SELECT Rec_order FROM Accmst WHERE Act_Id = 3"), 5);
    EXPECT_EQ(Count("SELECT Rec_order FROM Accmst WHERE Act_Id = 4"), 0);
    EXPECT_FALSE(ClsAccBalances::isaccountavilable(c(), 2, true, {}));
}

// Unadjusted rows: rounding to paise, opening rows, the active side, and
// clearing within the view modes.
TEST_P(BillToBillTest, UnadjustedRowsAndClearing)
{
    const qint64 tiny = Row(1, QDate(2015, 4, 1), "D", 100.004);
    const qint64 paisa = Row(2, QDate(2015, 4, 2), "D", 100.01);
    const qint64 settler = Row(5, QDate(2015, 4, 5), "C", 200);
    posting::AddAdjustPair(c(), settler, tiny, 100);
    posting::AddAdjustPair(c(), settler, paisa, 100);
    const qint64 op = Row(-1, QDate(2015, 4, 1), "C", 50);
    const qint64 rc = Row(3, QDate(2015, 4, 3), "C", 70, kPartyA, {}, 2);
    UnadjustedRows u = LoadUnadjusted(c(), kPartyA, {});
    ASSERT_EQ(u.debits.size(), 1u);
    EXPECT_EQ(u.debits[0].srNo, paisa);
    ASSERT_EQ(u.credits.size(), 2u);
    EXPECT_EQ(u.credits[0].docNo, "Opening Balance");
    EXPECT_EQ(u.credits[1].docNo, "S 3 ");

    struct Case {
        const char* type;
        bool credits;
    } cases[] = {{"Customer", true}, {"Customer-Supplier", true}, {"Supplier", false}, {"Goldsmith", false}};
    for (const Case& k : cases) {
        Party(kPartyA, k.type, 1);
        EXPECT_EQ(LoadUnadjusted(c(), kPartyA, {}).CreditsActive(), k.credits) << k.type;
    }

    // Clearing: a pair goes when either of its rows is cleared.
    const qint64 bill = Row(4, QDate(2015, 4, 4), "D", 500, kPartyA, {}, 2);
    posting::AddAdjustPair(c(), op, bill, 50);
    posting::AddAdjustPair(c(), rc, bill, 70);
    posting::AddAdjustPair(c(), op, paisa, 0.01);
    gViewModesOn = true;
    // Only class 2 rows: the bill and the receipt.
    EXPECT_EQ(ClearAccountAdjustments(c(), kPartyA, "2"), 2);
    gViewModesOn = false;
    EXPECT_DOUBLE_EQ(Bl(bill), 0);
    EXPECT_EQ(Paise(Bl(op)), 1);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM ADJUST"), 3);
    ExpectInvariant();
    EXPECT_EQ(ClearAccountAdjustments(c(), 0, {}), 0);
}

// The view-mode condition a caller hands over is held to the ones we build.
TEST_P(BillToBillTest, ModeConditionIsWhitelisted)
{
    gViewModesOn = true;
    EXPECT_EQ(ModeOfDayBookFilter(DayBookModeFilter("1,2,3")), "1,2,3");
    EXPECT_EQ(ModeOfDayBookFilter(""), "");
    EXPECT_EQ(ModeOfDayBookFilter(" And DayBook.Doc_Type in (1) or 1=1"), "?");
    gViewModesOn = false;
}

// Party accounts for the picker: the four party kinds kept bill by bill.
TEST_P(BillToBillTest, PartyAccountsForThePicker)
{
    Party(kPartyB, "Supplier", 0);
    Party(kBank, "Bank", 1);
    c().Execute("INSERT INTO Accmst (Act_Id, Act_Name, Act_Code, Act_Cat, Act_Type, Act_billMode) VALUES "
                "(20010, 'Gold Smith', 'GS', 'A', 'Goldsmith', 1), (20011, 'Both Ways', 'BW', 'A', "
                "'Customer-Supplier', 1), (20012, 'Party Group', 'PG', 'G', 'Customer', 1)");
    const lists::PickQuery q = PartyAccountsQuery(true);
    QStringList names;
    for (db::Recordset r = c().OpenRecordset(q.Sql(), q.params); !r.Eof(); r.MoveNext())
        names << r.GetString("Name");
    EXPECT_EQ(names, (QStringList{"Arun Traders", "Both Ways", "Gold Smith"}));
    const lists::PickQuery all = PartyAccountsQuery(false);
    EXPECT_EQ(c().OpenRecordset(all.Sql(), all.params).RecordCount(), 4);
}

// Cheque details: a new payment cheque, DD, and the stored row.
TEST_P(BillToBillTest, ChequeDetails)
{
    ClsChqDet in;
    in.Rec_Pay = false;
    ChequeForm f;
    f.Load(c(), in, QDate(2015, 4, 30));
    EXPECT_EQ(f.statusText, "Deposited");
    EXPECT_TRUE(f.Offered(ChequeForm::StopPayment));
    EXPECT_FALSE(f.Offered(ChequeForm::OnHand));
    f.ChooseKind(true);
    EXPECT_FALSE(f.statusEnabled);
    EXPECT_FALSE(f.honourEnabled);
    EXPECT_FALSE(f.depositEnabled);

    // Stored: the row is found by Sr_No and Mode.
    const qint64 sr = Row(5, QDate(2015, 4, 30), "P", 100);
    c().Execute("INSERT INTO bnktran (Sr_no, Mode, Chqtype, chqno, Status) VALUES (?, 0, 'Cheque', '12''3', "
                "'deposited'), (?, 1, 'Cheque', 'other', '')",
                {sr, sr});
    ClsChqDet s;
    s.Srno = sr;
    s.SaveData = true;
    ChequeForm g;
    g.Load(c(), s, QDate(2015, 4, 30));
    EXPECT_EQ(g.chqno, "12'3");
    EXPECT_EQ(g.status, int(ChequeForm::Deposited));
    g.ChooseKind(true);
    g.Ok(c());
    EXPECT_EQ(c().Scalar("SELECT Chqtype FROM bnktran WHERE Sr_no = ? AND Mode = 0", {sr}).toString(), "DD");
    EXPECT_EQ(c().Scalar("SELECT Status FROM bnktran WHERE Sr_no = ? AND Mode = 0", {sr}).toString(), "Deposited");
    EXPECT_EQ(c().Scalar("SELECT Chqtype FROM bnktran WHERE Sr_no = ? AND Mode = 1", {sr}).toString(), "Cheque");

    // A receipt opens on hand with the honour date locked.
    ClsChqDet rin;
    rin.Rec_Pay = true;
    ChequeForm r;
    r.Load(c(), rin, QDate(2015, 4, 30));
    EXPECT_EQ(r.status, int(ChequeForm::OnHand));
    EXPECT_FALSE(r.honourEnabled);
    EXPECT_FALSE(r.Offered(ChequeForm::StopPayment));
    r.ChooseStatus(ChequeForm::Honored);
    EXPECT_TRUE(r.honourRequired);
    EXPECT_EQ(ChequeForm::StatusOf("No Status"), int(ChequeForm::NoStatus));
}

// The analysis split of a line.
TEST_P(BillToBillTest, AnalysisSplit)
{
    const QList<AnalysisPair> p{{12, "150"}, {13, ""}, {15, "25.50"}};
    EXPECT_EQ(BuildAnalysisValues(p), "12,150,15,25.5");
    EXPECT_EQ(CheckAnalysisSplit(p, 175.5), "");
    EXPECT_EQ(CheckAnalysisSplit(p, 175.51), "Sub Parameter Values Should be Equal to Main Parameter Value");
    EXPECT_EQ(BuildAnalysisValues({{7, "0"}}), "7,0");
    EXPECT_EQ(BuildAnalysisValues({}), "");
    const QList<AnalysisPair> back = ParseAnalysisValues("12,150,15,25.5");
    ASSERT_EQ(back.size(), 2);
    EXPECT_EQ(back[1].apmId, 15);
    EXPECT_EQ(back[1].value, "25.5");
}

// After a receipt is saved: each offered row meets the line that wrote it
// (a hidden line lends nobody its old id); the window opens for it and the
// held pairs of the old id go.
TEST_P(BillToBillTest, AfterSavingEachRowMeetsItsOwnLine)
{
    Party(kPartyB, "Customer", 0);  // not bill-wise: not offered
    const qint64 bill = Row(1, QDate(2015, 4, 1), "D", 500);
    const VoucherType ty = Type(12, "R", 0);
    auto v = New(ty);
    v->SetLine(1, kPartyB, 40);
    v->SetLine(2, kPartyA, 100);
    v->SetLine(3, kPartyA, 60);
    v->Line(1).hidden = true;
    v->SetText(1, vcol::SrNo, "444");
    v->SetText(2, vcol::SrNo, "555");
    const VoucherSaveResult r = SaveVoucher(c(), ctx, *v, SaveCommand::Save);
    ASSERT_TRUE(r.saved);
    const std::vector<BillAdjustmentStep> plan = PlanBillAdjustments(c(), *v, r.docId, r.firstPostingId);
    ASSERT_EQ(plan.size(), 2u);
    EXPECT_EQ(plan[0].srNo, r.firstPostingId + 1);
    EXPECT_EQ(plan[0].oldSrNo, 555);
    EXPECT_EQ(plan[1].oldSrNo, 0);

    c().Execute("INSERT INTO adjusted (Sr_No, Rel_Sr_No, Amount) VALUES (555, ?, 100)", {bill});
    QList<QVariantMap> opened;
    registry::RegisterOpener("frm_BillToBill", [&](const registry::Vars& vars) {
        EXPECT_EQ(c().TransDepth(), 0);
        opened << vars;
    });
    OpenBillAdjustment(c(), plan, {});
    registry::Unregister("frm_BillToBill");
    ASSERT_EQ(opened.size(), 2);
    EXPECT_EQ(opened[0].value("Sr_no").toLongLong(), plan[0].srNo);
    EXPECT_EQ(opened[0].value("old_srno").toLongLong(), 555);
    EXPECT_EQ(opened[0].value("DeleteData").toInt(), 0);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM adjusted"), 0);
}

} // namespace

INSTANTIATE_TEST_SUITE_P(Engines, BillToBillTest, testsupport::AllEngines(), testsupport::EngineName);
