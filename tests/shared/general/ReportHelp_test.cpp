#include "shared/general/ReportHelp.h"
#include "support/TestSupport.h"

using mdlGeneral::ReportDescription;

namespace {
const QString kBreak = QStringLiteral("\r\n\r\n");
const int kIds[] = {0,     1,     4200,  13232, 13233, 13234, 13237, 13238, 13252, 13239, 13240, 13241, 13242,
                    13243, 13245, 13247, 13248, 13249, 13251, 13253, 13254, 13256, 13258, 13269, 50350, 50450,
                    51000, 51050, 51100, 51150, 51200, 51201, 51250, 51300, 51350, 51400, 51450, 51500, 51550,
                    51600, 51650, 51700, 51850, 51900, 51950, 52000, 52100, 52150, 52200, 52250, 52300, 52350,
                    52400, 52450, 52500, 54150, 61000, 61400, 61900, 61950, 62000, 62300};
} // namespace

TEST(ReportDescription, QuotedTexts)
{
    EXPECT_EQ(ReportDescription(0), "This Report Provides Details about each Document wise Party name , Bill Net "
                                    "Value , Quantity, Rate , Discount ,Net Amount etc.");
    EXPECT_EQ(ReportDescription(4200),
              "Using this Report , we can view the Bills Detials like Which Item is moved by which Customer in which "
              "Quantity." + kBreak + "We can also View how much of amount paid under Credit,Cash,Credit Card or Sub mode.");
    EXPECT_EQ(ReportDescription(13237),
              "This is a report to view non moving stock (non salable) in particular days between particular date "
              "range." + kBreak + " In this report we can see pack, Quantity, value, age, interest, Value in % of each "
              "item in selected group(s) or Item(s). And we can see Group wise and Grand Totals.");
    EXPECT_EQ(ReportDescription(13251), "If you want to prepare stock indent, this Report is useful. " + kBreak +
                                            " We can prepare particular item and party name for indent also, to view "
                                            "the closing stock sales ration etc.");
    EXPECT_EQ(ReportDescription(52350), "This Report Provides the Selected or All Companies' Consolidations  about "
                                        "Payables as per on the Given Date." + kBreak +
                                            "Report will come based on given Days Ranges and Adjustment Types.");
}

TEST(ReportDescription, SharedEmptyAndUnknown)
{
    EXPECT_EQ(ReportDescription(13238), ReportDescription(13237));
    EXPECT_EQ(ReportDescription(13252), ReportDescription(13237));
    EXPECT_EQ(ReportDescription(54150), ReportDescription(13258));
    const QString closing = QStringLiteral("Report will come based on given Days Ranges and Adjustment Types.");
    for (int id : {52300, 52400, 52450, 52500})
        EXPECT_TRUE(ReportDescription(id).endsWith(kBreak + closing)) << id;
    for (int id : {61900, 61950, 62000, 62300, 2, -1, 99999})
        EXPECT_EQ(ReportDescription(id), "") << id;
}

// Every text is one sentence, or two with exactly one blank line between
// them and no line break after the second.
TEST(ReportDescription, Shape)
{
    int withText = 0;
    for (int id : kIds) {
        const QString t = ReportDescription(id);
        if (t.isEmpty())
            continue;
        ++withText;
        EXPECT_LE(t.count(kBreak), 1) << id;
        QString rest = t;
        rest.remove(kBreak);
        EXPECT_FALSE(rest.contains(QLatin1Char('\r')) || rest.contains(QLatin1Char('\n'))) << id;
        EXPECT_FALSE(t.endsWith(QLatin1Char('\n'))) << id;
    }
    EXPECT_EQ(withText, 58); // 62 ids, four of them empty
}
