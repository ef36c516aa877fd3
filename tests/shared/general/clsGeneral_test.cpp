#include "shared/general/clsGeneral.h"
#include "support/TestSupport.h"

#include <QStringList>

namespace {
QString Words(double amount)
{
    clsGeneral g;
    return g.convtext(amount);
}
QString Pieces(const QStringList& p) { return p.join(QString()); }
} // namespace

// The amounts exactly as vouchers print them: every blank counts.
TEST(AmountInWords, ExactTexts)
{
    EXPECT_EQ(Words(12345678.90),
              "Rs. One Crore Twenty Three lac Fourty Five thousand Six hundred Seventy Eight and Ninety Paise Only");
    EXPECT_EQ(Words(1500000), "Rs. Fifteen Lac  Only");
    EXPECT_EQ(Words(0.10), "Rs.  and Ten Paise Only");
    EXPECT_EQ(Words(105), "Rs. One hundred  and Five  Only");
}

TEST(AmountInWords, Pieces)
{
    struct Row { double amount; QStringList pieces; };
    const Row rows[] = {
        {0, {"Rs. ", " Only"}},
        {1, {"Rs. ", "One ", " Only"}},
        {10.50, {"Rs. ", "Ten ", "and ", "Fifty ", "Paise", " Only"}},
        {105, {"Rs. ", "One ", "hundred ", " and ", "Five ", " Only"}},
        {110, {"Rs. ", "One ", "hundred ", "Ten ", " Only"}},
        {0.05, {"Rs. ", "Five ", "Paise", " Only"}},
        {0.10, {"Rs. ", " and ", "Ten ", "Paise", " Only"}},
        {0.50, {"Rs. ", "and ", "Fifty ", "Paise", " Only"}},
        {1.15, {"Rs. ", "One ", " and ", "Fifteen ", "Paise", " Only"}},
        {15000, {"Rs. ", "Fifteen ", "Thousand ", " Only"}},
        {100000, {"Rs. ", "One ", "lac ", " Only"}},
        {1500000, {"Rs. ", "Fifteen ", "Lac ", " Only"}},
        {2000000, {"Rs. ", "Twenty ", "lac ", " Only"}},
        {12345678.90, {"Rs. ", "One ", "Crore ", "Twenty ", "Three ", "lac ", "Fourty ", "Five ", "thousand ", "Six ",
                       "hundred ", "Seventy ", "Eight ", "and ", "Ninety ", "Paise", " Only"}},
        {110000000, {"Rs. ", "Eleven ", "Crore ", " Only"}},
        {1000000000, {"Rs. ", "One ", "Hundred Crore ", " Only"}},
        {1050000000, {"Rs. ", "One ", "Hundred and ", "Five ", "Crore ", " Only"}},
        {-5.50, {"Rs. ", "Five ", "and ", "Fifty ", "Paise", " Only"}},
        {20.20, {"Rs. ", "Twenty ", "and ", "Twenty ", "Paise", " Only"}},
        {1100000, {"Rs. ", "Eleven ", "Lac ", " Only"}},
        {10000000, {"Rs. ", "One ", "Crore ", " Only"}},
        {1010101.01, {"Rs. ", "Ten ", "Lac ", "Ten ", "Thousand ", "One ", "hundred ", " and ", "One ", "and ",
                      "One ", "Paise", " Only"}},
        // Rounded to paise first.
        {10.499, {"Rs. ", "Ten ", "and ", "Fifty ", "Paise", " Only"}},
        // Ten crore and more.
        {100000000, {"Rs. ", "Ten ", "Crore ", " Only"}},
        {250000000, {"Rs. ", "Twenty ", "Five ", "Crore ", " Only"}},
        {1230000000, {"Rs. ", "One ", "Hundred and ", "Twenty ", "Three ", "Crore ", " Only"}},
        {9999999999.99, {"Rs. ", "Nine ", "Hundred and ", "Ninety ", "Nine ", "Crore ", "Ninety ", "Nine ", "lac ",
                         "Ninety ", "Nine ", "thousand ", "Nine ", "hundred ", "Ninety ", "Nine ", "and ", "Ninety ",
                         "Nine ", "Paise", " Only"}},
        // A thousand crore and more: the crores are counted in words, then
        // the rest below a crore.
        {10000000000.0, {"Rs. ", "One ", "thousand ", "Crore ", " Only"}},
        {12345678901.25, {"Rs. ", "One ", "thousand ", "Two ", "hundred ", "Thirty ", "Four ", "Crore ", "Fifty ",
                          "Six ", "lac ", "Seventy ", "Eight ", "thousand ", "Nine ", "hundred ", " and ", "One ",
                          "and ", "Twenty ", "Five ", "Paise", " Only"}},
        {-1234567890.0, {"Rs. ", "One ", "Hundred and ", "Twenty ", "Three ", "Crore ", "Fourty ", "Five ", "lac ",
                         "Sixty ", "Seven ", "thousand ", "Eight ", "hundred ", "Ninety ", " Only"}},
        // A crore of crores.
        {1e14, {"Rs. ", "One ", "Crore ", "Crore ", " Only"}},
    };
    for (const Row& r : rows)
        EXPECT_EQ(Words(r.amount), Pieces(r.pieces)) << QString::number(r.amount, 'f', 3).toStdString();
}

// A single paise digit after rupees is joined with "and ", so the words
// name the amount and not a larger number of paise.
TEST(AmountInWords, SinglePaiseDigitAfterRupees)
{
    struct Row { double amount; const char* text; };
    const Row rows[] = {
        {7.02, "Rs. Seven and Two Paise Only"},
        {680.01, "Rs. Six hundred Eighty and One Paise Only"},
        {608.09, "Rs. Six hundred  and Eight and Nine Paise Only"},
        {7282130.06, "Rs. Seventy Two lac Eighty Two thousand One hundred Thirty and Six Paise Only"},
        {1000.05, "Rs. One thousand and Five Paise Only"},
        {100000000.03, "Rs. Ten Crore and Three Paise Only"},
        {10000000000.04, "Rs. One thousand Crore and Four Paise Only"},
        {-3.07, "Rs. Three and Seven Paise Only"},
        // No rupees: the paise alone, as before.
        {0.05, "Rs. Five Paise Only"},
        {0.01, "Rs. One Paise Only"},
        // Tens of paise keep their own "and".
        {10.50, "Rs. Ten and Fifty Paise Only"},
        {680.11, "Rs. Six hundred Eighty  and Eleven Paise Only"},
    };
    for (const Row& r : rows)
        EXPECT_EQ(Words(r.amount), QString::fromLatin1(r.text)) << r.text;
}

TEST(AmountInWords, OneObjectServesManyAmounts)
{
    clsGeneral g;
    EXPECT_EQ(g.convtext(12345678901.25).left(20), "Rs. One thousand Two");
    // Nothing of the large amount's digits stays behind.
    EXPECT_EQ(g.convtext(5), "Rs. Five  Only");
    EXPECT_EQ(g.convtext(1e17), "Rs. 100000000000000000.00 Only");
}

TEST(ShortKeyLists, RowsInOrder)
{
    const auto l1 = clsGeneral::ShortKeyList(1);
    ASSERT_EQ(l1.size(), 20);
    EXPECT_EQ(l1[1].key, "F2");
    EXPECT_EQ(l1[1].description, "Items List for Selection in this Documnet");
    EXPECT_EQ(l1[13].key, "Ctrl+Shift+M");
    EXPECT_EQ(l1[16].key, "Ctrl + F1");
    EXPECT_EQ(l1[19].description, "Find a Particular Item in Current Document");

    const auto l2 = clsGeneral::ShortKeyList(2);
    ASSERT_EQ(l2.size(), 11);
    EXPECT_EQ(l2[7].key, "Esc");
    EXPECT_EQ(l2[7].description, "Close the current Voucher");
    EXPECT_EQ(l2[10].description, "Financial Vouchers");

    const auto l3 = clsGeneral::ShortKeyList(3);
    ASSERT_EQ(l3.size(), 14);
    EXPECT_EQ(l3[4].description, "Saving and Printing  Document at a time");
    EXPECT_EQ(l3[11].key, "Ctrl+R");

    EXPECT_TRUE(clsGeneral::ShortKeyList(0).isEmpty());
    EXPECT_TRUE(clsGeneral::ShortKeyList(4).isEmpty());
}
