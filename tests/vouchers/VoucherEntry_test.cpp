#include "VoucherFixture.h"
#include "vouchers/LineNavigator.h"
#include "vouchers/VoucherEntry.h"

using namespace voucherfixture;
using namespace vouchers;

namespace {

VoucherType Kind(const char* doc, int trmode, int vformat, int discAcc = 0)
{
    VoucherType t;
    t.tid = 1;
    t.docType = QString::fromLatin1(doc);
    t.trmode = trmode;
    t.vformat = vformat;
    t.lineWiseAccount = discAcc;
    t.exists = true;
    return t;
}

// A line with an account, as the lookups leave it.
void Account(Voucher& v, int row, int id)
{
    v.Line(row).accountId = id;
    v.SetText(row, v.Cols().code, QStringLiteral("C%1").arg(id));
}

TEST(VoucherGridLayout, ColumnsFollowTheFormat)
{
    const LineColumns first = LineColumns::ForFormat(1), last = LineColumns::ForFormat(0);
    EXPECT_EQ(std::vector<int>({first.narration, first.code, first.account, first.town, first.amount,
                                first.discount, first.netAmount}),
              std::vector<int>({2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(std::vector<int>({last.code, last.account, last.town, last.amount, last.discount, last.netAmount,
                                last.narration}),
              std::vector<int>({2, 3, 4, 5, 6, 7, 8}));
    // A cash receipt narration first is still the bank layout.
    const VoucherType bank = Kind("R", 0, 1), cash = Kind("R", 0, 0);
    EXPECT_EQ(bank.ColumnCount(), 28);
    EXPECT_EQ(bank.AnalysisColumn(), 27);
    EXPECT_EQ(cash.ColumnCount(), 27);
    EXPECT_EQ(cash.AnalysisColumn(), 26);
    const QStringList h = LayoutHeaders(bank);
    ASSERT_EQ(h.size(), 28);
    EXPECT_EQ(h[2], "Narration");
    EXPECT_EQ(h[6], "Gross Amount");
    EXPECT_EQ(h[16], "Chq / DD No");
    EXPECT_EQ(LayoutHeaders(Kind("J", 0, 0))[5], "Debit");
    // Without line discounts only the net amount is shown.
    Voucher v(cash);
    const std::vector<int> w = BaseColumnWidths(v, false);
    EXPECT_EQ(w[size_t(v.Cols().amount)], 0);
    EXPECT_EQ(w[size_t(v.Cols().netAmount)], 1500);
    for (int c = 9; c < cash.ColumnCount(); ++c)
        EXPECT_EQ(w[size_t(c)], 0) << c;
}

TEST(VoucherNavigator, JournalLockAndTotals)
{
    Voucher v(Kind("J", 0, 0));
    const LineColumns& c = v.Cols();
    Account(v, 1, 10);
    Account(v, 2, 11);
    LineNavigator nav(v, BaseColumnWidths(v, false), true);
    nav.MoveTo(1, c.amount);
    ASSERT_EQ(nav.Editor().kind, EditorKind::Amount);
    nav.SetEditorText("1500");
    nav.MoveTo(1, c.discount);
    EXPECT_EQ(nav.Editor().kind, EditorKind::Discount);
    EXPECT_TRUE(nav.Editor().locked);
    EXPECT_EQ(nav.Editor().text, "0");
    EXPECT_EQ(v.Text(1, vcol::Sign), "D");
    nav.MoveTo(2, c.discount);
    EXPECT_FALSE(nav.Editor().locked);
    nav.SetEditorText("1000");
    nav.MoveTo(2, c.amount);
    EXPECT_TRUE(nav.Editor().locked); // a credit line takes no debit
    EXPECT_EQ(v.ShowVoucherTotal(true).net, "500.00 Dr");
}

TEST(VoucherNavigator, AmountDiscountAndNet)
{
    Voucher v(Kind("R", 0, 0, 9));
    ASSERT_TRUE(v.lineDiscountOn);
    const LineColumns& c = v.Cols();
    Account(v, 1, 10);
    v.SetText(1, c.discount, "456");
    LineNavigator nav(v, BaseColumnWidths(v, false), false); // Indian grouping off
    nav.MoveTo(1, c.amount);
    nav.SetEditorText("123456");
    nav.MoveTo(1, c.narration);
    EXPECT_EQ(v.Text(1, c.amount), "1,23,456.00");
    EXPECT_EQ(v.Text(1, c.netAmount), "123,000.00");

    Voucher w(Kind("R", 0, 0, 9));
    Account(w, 1, 10);
    w.SetText(1, c.amount, "1000");
    LineNavigator n2(w, BaseColumnWidths(w, false), true);
    n2.MoveTo(1, c.discount);
    EXPECT_EQ(n2.Editor().maxValue, 1000);
    n2.SetEditorText("1000");
    n2.SetEditorText("10001");
    EXPECT_EQ(n2.Editor().text, "1000");
}

TEST(VoucherNavigator, KeysSkipHiddenColumnsAndStartNewLines)
{
    Voucher v(Kind("R", 0, 0));
    const LineColumns& c = v.Cols();
    LineNavigator nav(v, BaseColumnWidths(v, false), true);
    EXPECT_EQ(nav.Col(), c.code); // "BillNo" hidden
    nav.resolveCode = [&](int row, const QString&) {
        Account(v, row, 10);
        v.SetText(row, c.account, "Arun");
        return true;
    };
    nav.SetEditorText("AT");
    EXPECT_TRUE(nav.Key(NavKey::Enter, 2));
    EXPECT_EQ(nav.Col(), c.netAmount); // town skipped, gross and discount hidden
    nav.SetEditorText("250");
    EXPECT_TRUE(nav.Key(NavKey::Enter, 3));
    EXPECT_EQ(nav.Col(), c.narration);
    EXPECT_TRUE(nav.Key(NavKey::Enter, 0));
    EXPECT_EQ(nav.Row(), 2); // past the hidden columns to a new line
    EXPECT_EQ(nav.Col(), c.code);
    EXPECT_EQ(v.GetLastLineRow(), 1);
    // A click four rows down falls back to the rows that may be entered.
    nav.MoveTo(5, c.code);
    EXPECT_LE(nav.Row(), 2);
    // Left from the account column moves wherever the caret is; Town is
    // never entered.
    nav.MoveTo(1, c.account);
    EXPECT_TRUE(nav.Key(NavKey::Right, 0));
    EXPECT_EQ(nav.Col(), c.netAmount);
    nav.MoveTo(1, c.account);
    EXPECT_TRUE(nav.Key(NavKey::Left, 3));
    EXPECT_EQ(nav.Col(), c.code);
}

TEST(VoucherEntryKeys, ExtensionBox)
{
    QString s;
    for (QChar ch : QStringLiteral("1x/"))
        if (auto k = ExtensionKey(ch))
            s += *k;
    EXPECT_EQ(s, "X");
}

class VoucherEntryTest : public VoucherTest {};

TEST_P(VoucherEntryTest, TypedCodeAndListFollowOneRule)
{
    const VoucherType ty = Type(51, "R", 0);
    c().Execute("UPDATE Accmst SET Act_Code = 'SYS7' WHERE Act_Id = 7");
    auto v = New(ty, 6);
    // Typed code: the receipt's default narration, two blanks.
    ASSERT_TRUE(ResolveLineAccount(c(), *v, 1, " AT ", 0).filled);
    EXPECT_EQ(v->Line(1).accountId, kPartyA);
    EXPECT_EQ(v->Text(1, v->Cols().town), "Pune");
    EXPECT_EQ(v->Text(1, v->Cols().narration), "By Receipt No.  Dated");
    // A system account is refused by its code as the list refuses it.
    EXPECT_FALSE(ResolveLineAccount(c(), *v, 2, "SYS7", 0).filled);
    EXPECT_EQ(v->Line(2).accountId, 0);
    QVariantList vals;
    const QString cond = AdmissionSql(ty, 6, 0, vals);
    const int listed7 = c().Scalar("SELECT COUNT(*) FROM Accmst a WHERE a.Act_Id = 7" + cond, vals).toInt();
    EXPECT_EQ(listed7, 0);
    QVariantList withId{kPartyB};
    const QString cond2 = AdmissionSql(ty, 6, 0, withId);
    EXPECT_EQ(c().Scalar("SELECT COUNT(*) FROM Accmst a WHERE a.Act_Id = ?" + cond2, withId).toInt(), 1);
    // From the list with a blank narration: three blanks and a trailing one.
    FillLineFromList(c(), *v, 2, kPartyB, "BS", "Bala Stores", {});
    EXPECT_EQ(v->Text(2, v->Cols().narration), "By Receipt No.   Dated ");
}

TEST_P(VoucherEntryTest, SeriesBoxGivesTheLoadedNumberBack)
{
    const VoucherType ty = Type(52, "R", 0);
    auto v = New(ty, 6);
    v->header.edmode = true;
    v->header.seriesTag = "A";
    v->header.loadedTno = 5;
    EXPECT_EQ(SeriesBoxNumber(c(), *v, "a"), 5);
    EXPECT_EQ(SeriesBoxNumber(c(), *v, "B"), 1);
}

TEST_P(VoucherEntryTest, BillReceiptLooksAtBothBooks)
{
    c().Execute("INSERT INTO TCBOOK (Sr_No, Act_Id, Amount, Type, Doc_ID, adj_id) VALUES (1, ?, 10, 'R', 40, 900)",
                {kPartyA});
    EXPECT_TRUE(ReceiptExistsForBill(c(), 900, 0));
    EXPECT_FALSE(ReceiptExistsForBill(c(), 900, 40));
    EXPECT_FALSE(ReceiptExistsForBill(c(), 901, 0));
}

INSTANTIATE_TEST_SUITE_P(Engines, VoucherEntryTest, testsupport::AllEngines(), testsupport::EngineName);

} // namespace
