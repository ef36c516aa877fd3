#include "support/TestSupport.h"
#include "vouchers/Voucher.h"

using vouchers::Voucher;
using vouchers::VoucherType;

namespace {

VoucherType Kind(const char* k)
{
    VoucherType t;
    t.docType = QString::fromLatin1(k);
    t.lineWiseAccount = 1;
    return t;
}

// Gross, discount and net labels of receipts: blank zero except the gross,
// Indian grouping always; running totals that cancel leave blanks.
TEST(VoucherLines, ReceiptTotalsKeepTheirFormats)
{
    struct Case {
        const char* what;
        std::vector<std::pair<double, double>> lines; // net, discount
        const char* gross;
        const char* discount;
        const char* net;
    };
    const Case cases[] = {
        {"no line", {}, "0", "0", "0"},
        {"lakhs", {{99500, 500}, {50000, 0}}, "1,50,000.00", "500.00", "1,49,500.00"},
        {"cancelling lines", {{500, 0}, {-500, 0}}, "0.00", "", ""},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        Voucher v(Kind("R"));
        int r = 1;
        for (auto [net, disc] : k.lines)
            v.SetLine(r++, 100 + r, net, disc);
        const auto tot = v.CalcVoucherTotal();
        EXPECT_EQ(tot.gross, QString::fromLatin1(k.gross));
        EXPECT_EQ(tot.discount, QString::fromLatin1(k.discount));
        EXPECT_EQ(tot.net, QString::fromLatin1(k.net));
    }
}

TEST(VoucherLines, JournalDifferenceShowsItsSide)
{
    struct Case {
        double dr, cr;
        const char* net;
    };
    for (const Case& k : {Case{1500, 1000, "500.00 Dr"}, Case{700, 700, "0.00 Dr"}, Case{800, 1000, "200.00 Cr"}}) {
        Voucher v(Kind("J"));
        const auto& c = v.Cols();
        v.Line(1).accountId = 11;
        v.SetText(1, vouchers::vcol::Sign, "Dr");
        v.SetText(1, c.amount, QString::number(k.dr));
        v.SetText(1, c.netAmount, QString::number(k.dr));
        v.Line(2).accountId = 12;
        v.SetText(2, vouchers::vcol::Sign, "Cr");
        v.SetText(2, c.discount, QString::number(k.cr));
        v.SetText(2, c.netAmount, QString::number(k.cr));
        EXPECT_EQ(v.ShowVoucherTotal(true).net, QString::fromLatin1(k.net));
    }
}

// A gap ends the run of filled lines; more than 255 lines are all counted.
TEST(VoucherLines, LastFilledLineStopsAtTheFirstGap)
{
    Voucher v(Kind("R"));
    for (int r = 1; r <= 5; ++r)
        v.SetLine(r, 10 + r, 100);
    v.InsertRow(3, true);
    EXPECT_EQ(v.GetLastLineRow(), 2);
    EXPECT_EQ(v.CalcVoucherTotal().net, "200.00");
    EXPECT_EQ(v.Line(4).accountId, 13);
    v.InsertRow(0, true); // the heading row: nothing
    EXPECT_EQ(v.Rows(), 102);
    v.DeleteRow(3);
    EXPECT_EQ(v.Rows(), 102);
    EXPECT_EQ(v.GetLastLineRow(), 5);
    EXPECT_EQ(v.Line(v.Rows() - 1).accountId, 0);

    Voucher big(Kind("P"));
    for (int r = 1; r <= 300; ++r)
        big.SetLine(r, 10, 1);
    EXPECT_EQ(big.GetLastLineRow(), 300);
    EXPECT_EQ(big.CalcVoucherTotal().net, "300.00");
}

TEST(VoucherLines, LineNetFollowsTheChangedSide)
{
    Voucher v(Kind("R"));
    const auto& c = v.Cols();
    v.Line(1).accountId = 10;
    v.SetText(1, c.amount, "1000");
    v.SetText(1, c.discount, "50");
    v.CalcLineNet(1, 0, true);
    EXPECT_EQ(v.Text(1, c.netAmount), "950.00");
    v.SetText(1, c.netAmount, "950");
    v.CalcLineNet(1, 1, true);
    EXPECT_EQ(v.Text(1, c.amount), "1,000.00");

    Voucher j(Kind("J"));
    j.SetText(1, c.amount, "10");
    j.CalcLineNet(1, 0, true);
    EXPECT_EQ(j.Text(1, c.netAmount), "");
}

} // namespace
