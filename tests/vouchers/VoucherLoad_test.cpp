#include "VoucherFixture.h"
#include "posting/PostingCore.h"

using namespace voucherfixture;
using namespace vouchers;
using testsupport::ScriptedMsgBox;

namespace {

class VoucherLoadTest : public VoucherTest {};

// The stored amount is the net where the type has a discount account on the
// day book, else the gross; discount rows never become lines.
TEST_P(VoucherLoadTest, AmountRuleFollowsTheDiscountAccount)
{
    struct Case {
        int discAcc;
        const char* amount;
        const char* net;
    };
    int tid = 40;
    for (const Case& k : {Case{kDiscount, "1,000.00", "900.00"}, Case{0, "900.00", "800.00"}}) {
        SCOPED_TRACE(k.discAcc);
        const VoucherType ty = Type(++tid, "R", 0, 0, k.discAcc);
        c().Execute("DELETE FROM daybook");
        c().Execute("INSERT INTO Doc_Header (Doc_Id, Tt_Id, TSeries, TNo, Act_ID, Mode, Doc_Date, Bill_Amt) "
                    "VALUES (?, ?, 'A', 3, 6, 0, ?, 900)",
                    {tid, tid, QDate(2015, 4, 30)});
        c().Execute("INSERT INTO daybook (Sr_No, TRdate, Act_ID, Amount, Discount, Type, Contra_Id, Doc_ID) "
                    "VALUES (1, ?, ?, 900, 100, 'R', 6, ?)",
                    {QDate(2015, 4, 30), kPartyA, tid});
        c().Execute("INSERT INTO daybook (Sr_No, TRdate, Act_ID, Amount, Type, Doc_ID, Vtype) "
                    "VALUES (2, ?, ?, 100, 'C', ?, 'D')",
                    {QDate(2015, 4, 30), kPartyA, tid});
        c().Execute("INSERT INTO PVALUES (Doc_Id, PM_ID, Value) VALUES (?, 1, 'first'), (?, 3, 'third')", {tid, tid});
        std::unique_ptr<Voucher> v = LoadVoucher(c(), ctx, ty, tid);
        ASSERT_TRUE(v);
        const LineColumns& col = v->Cols();
        EXPECT_EQ(v->Text(1, col.amount), QString::fromLatin1(k.amount));
        EXPECT_EQ(v->Text(1, col.discount), "100.00");
        EXPECT_EQ(v->Text(1, col.netAmount), QString::fromLatin1(k.net));
        EXPECT_EQ(v->Text(1, col.account), "Arun Traders");
        EXPECT_EQ(v->Text(1, col.town), "Pune");
        EXPECT_EQ(v->GetLastLineRow(), 1);
        EXPECT_EQ(v->paramValues, QStringList({"first", "", "third"}));
        EXPECT_EQ(v->header.loadedTno, 3);
        EXPECT_TRUE(v->header.edmode);
    }
}

// What the save wrote comes back: lines, cheques, analysis; the bank's own
// row gives no line.
TEST_P(VoucherLoadTest, SavedBankReceiptComesBack)
{
    const VoucherType ty = Type(12, "R", 1);
    auto v = New(ty);
    v->SetLine(1, kPartyA, 100, 0, "first");
    v->SetLine(2, kPartyB, 250);
    v->SetText(1, vcol::ChqNo, "000123");
    v->SetText(1, vcol::ChqDate, "05/Apr/2015");
    v->SetText(1, vcol::BankName, "SBI");
    v->SetText(2, ty.AnalysisColumn(), "3,North,5,12");
    const VoucherSaveResult r = SaveVoucher(c(), ctx, *v, SaveCommand::Save);
    ASSERT_TRUE(r.saved);

    std::unique_ptr<Voucher> l = LoadVoucher(c(), ctx, ty, r.docId);
    ASSERT_TRUE(l);
    EXPECT_EQ(l->Rows(), 101);
    EXPECT_EQ(l->GetLastLineRow(), 2);
    EXPECT_EQ(l->header.accountId, kBank);
    EXPECT_EQ(l->Line(2).accountId, kPartyB);
    EXPECT_EQ(l->Text(1, vcol::ChqNo), "000123");
    EXPECT_EQ(l->Text(1, vcol::ChqDate), "05/Apr/2015");
    EXPECT_EQ(l->Text(1, vcol::BankName), "SBI");
    EXPECT_EQ(l->Text(1, l->Cols().narration), "first");
    EXPECT_EQ(l->Text(2, ty.AnalysisColumn()), "3,North,5,12");
    EXPECT_EQ(l->Text(2, vcol::ChqNo), " ");
    EXPECT_EQ(l->CalcVoucherTotal().net, "350.00");
}

TEST_P(VoucherLoadTest, MissingHeaderGivesAMessageAndNoModel)
{
    const VoucherType ty = Type(12, "R");
    ScriptedMsgBox::Instance().Expect("no longer there");
    EXPECT_FALSE(LoadVoucher(c(), ctx, ty, 4711));
}

INSTANTIATE_TEST_SUITE_P(Engines, VoucherLoadTest, testsupport::AllEngines(), testsupport::EngineName);

} // namespace
