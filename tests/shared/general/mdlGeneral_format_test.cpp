#include "shared/general/SessionState.h"
#include "shared/general/mdlGeneral.h"
#include "support/TestSupport.h"

#include <QStandardItemModel>

using namespace mdlGeneral;

TEST(FormatAmount, Cases)
{
    struct Row { double amount; int dec; bool blank, indian, dash; const char* want; };
    const Row rows[] = {
        {100000, 2, false, true, false, "1,00,000.00"},
        {1234567.891, 2, false, true, false, "12,34,567.89"},
        {-100000, 2, false, true, false, "-1,00,000.00"},
        {12345678, 2, false, true, false, "1,23,45,678.00"},
        {5, 2, false, true, false, "5.00"},
        {999, 2, false, true, false, "999.00"},
        {1000, 2, false, true, false, "1,000.00"},
        {99999, 2, false, true, false, "99,999.00"},
        {-999, 2, false, true, false, "-999.00"},
        {-1000, 2, false, true, false, "-1,000.00"},
        {-1234567, 0, false, true, false, "-12,34,567"},
        {1234.5, 0, false, true, false, "1,235"},
        {123456789012345.0, 0, false, true, false, "12,34,56,78,90,12,345"},
        {0, 2, true, true, true, "---"},
        {0, 2, true, false, false, ""},
        {0, 2, false, true, true, "0.00"},
        {0.004, 2, true, true, false, "0.00"},
        {-0.004, 2, false, true, false, "0.00"},
        {1234567.5, 2, false, false, false, "1,234,567.50"},
        {1234567, 0, false, false, false, "1,234,567"},
        {2.675, 2, false, true, false, "2.68"},
        {-2.675, 2, false, true, false, "-2.68"},
    };
    for (const Row& r : rows)
        EXPECT_EQ(FormatAmount(r.amount, r.dec, r.blank, r.indian, r.dash), QString::fromUtf8(r.want))
            << r.amount << " dec " << r.dec;
}

TEST(Round, HalfAwayAndHalfEven)
{
    EXPECT_DOUBLE_EQ(Round(2.5, 0), 3);
    EXPECT_DOUBLE_EQ(Round(-2.5, 0), -3);
    EXPECT_DOUBLE_EQ(Round(1.005, 2), 1.01);
    EXPECT_DOUBLE_EQ(Round(2.5, 0, RoundMode::HalfToEven), 2);
    EXPECT_DOUBLE_EQ(Round(3.5, 0, RoundMode::HalfToEven), 4);
    EXPECT_DOUBLE_EQ(Round(0.125, 2, RoundMode::HalfToEven), 0.12);
    EXPECT_DOUBLE_EQ(Round(1.23456789, 7), 1.2345679);
    EXPECT_DOUBLE_EQ(Round(6.5e12, 2), 6.5e12); // large values stay whole
    EXPECT_DOUBLE_EQ(Round(123456789012.345, 2), 123456789012.35);
}

TEST(NullReaders, Values)
{
    EXPECT_EQ(NullToNum(db::Null()), 0);
    EXPECT_EQ(NullToNum(QVariant(QStringLiteral("abc"))), 0);
    EXPECT_EQ(NullToNum(QVariant(QStringLiteral(" "))), 0);
    EXPECT_DOUBLE_EQ(NullToNum(QVariant(QStringLiteral("12.5"))), 12.5);
    EXPECT_DOUBLE_EQ(NullToNum(QVariant(1.23456789)), 1.2345679);
    EXPECT_DOUBLE_EQ(NullToNum(QVariant(1520)), 1520);
    EXPECT_DOUBLE_EQ(NullToNum(QVariant(true)), -1);
    EXPECT_DOUBLE_EQ(NullToNum(QVariant(1.236), QStringLiteral("#####0.00")), 1.24);

    QVariant empty = QString();
    EXPECT_EQ(NullToNum(empty), 0);
    EXPECT_EQ(empty.toInt(), 0);
    EXPECT_EQ(empty.typeId(), QMetaType::Int); // the caller's variable now holds 0

    EXPECT_EQ(NullToStr(db::Null()), "");
    EXPECT_EQ(NullToStr(QVariant(12.5)), "12.5");
    EXPECT_EQ(NullToStr(QVariant(42)), "42");
}

TEST(SmallHelpers, InitialsDatesAndPatterns)
{
    EXPECT_EQ(NameInitials("state bank of india"), "SBOI");
    EXPECT_EQ(NameInitials("ab  cd"), "AC");
    EXPECT_EQ(NameInitials(""), "");
    EXPECT_DOUBLE_EQ(DateToYMD(QDate(2023, 12, 31)), 20231231);
    EXPECT_FALSE(YMDToDate(0).isValid());
    EXPECT_EQ(YMDToDate(20231231).toString(), "31/Dec/2023");
    EXPECT_EQ(YMDToDate(20240105).toString(), "05/Jan/2024");
    EXPECT_EQ(YMDToDate(20231332).toString(), "01/Feb/2024"); // month 13, day 32 roll on

    struct P { int dec; const char* rate; const char* pcs; };
    for (const P& p : {P{2, "00", "00"}, P{3, "000", "000"}, P{4, "0000", "0000"}, P{5, "00000", "00"},
                       P{7, "0000000", "00"}, P{8, "00", "00"}, P{0, "00", "00"}}) {
        gRateDecimals = gPcsDecimals = p.dec;
        SetRateFormat();
        SetPcsFormat();
        EXPECT_EQ(gRateFormat, p.rate) << p.dec;
        EXPECT_EQ(gPcsFormat, p.pcs) << p.dec;
    }
}

TEST(FormatGridAmounts, RewritesDataRowsOnly)
{
    QStandardItemModel m(3, 2);
    m.setData(m.index(0, 1), "100000"); // heading row stays
    m.setData(m.index(1, 1), "0");
    m.setData(m.index(2, 1), "1234567.891");
    m.setData(m.index(2, 0), "5");
    FormatGridAmounts(&m, {1});
    EXPECT_EQ(m.data(m.index(0, 1)).toString(), "100000");
    EXPECT_EQ(m.data(m.index(1, 1)).toString(), "");
    EXPECT_EQ(m.data(m.index(2, 1)).toString(), "12,34,567.89");
    EXPECT_EQ(m.data(m.index(2, 0)).toString(), "5");
    m.setData(m.index(1, 1), "x");
    EXPECT_ANY_THROW(FormatGridAmounts(&m, {1}));
}
