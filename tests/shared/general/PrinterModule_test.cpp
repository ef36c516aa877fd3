#include "shared/general/PrinterModule.h"
#include "support/TestSupport.h"

using PrinterModule::FormatField;

TEST(FormatField, FitsTextIntoItsColumn)
{
    struct Case {
        QString text;
        int width, align;
        bool margin, keepZero;
        QString want;
    };
    const std::vector<Case> cases = {
        {"0.00", 10, 1, false, false, QString(10, ' ')},
        {"0.00", 10, 1, false, true, "      0.00"},
        {"0", 4, 0, false, false, "    "},
        {"", 5, 0, false, false, "     "},
        {"ABCDEFGHIJKL", 10, 0, false, false, "ABCDEFGHIJ"},
        {"12.50", 10, 1, true, false, "     12.50 "},
        {"Cash", 10, 0, true, false, " Cash     "},
        {"abc", 8, 2, false, false, "   abc  "},
        {"ab", 5, 2, false, false, " ab  "}, // spare 3: two behind (half to even)
    };
    for (const Case& k : cases)
        EXPECT_EQ(FormatField(k.text, k.width, k.align, k.margin, k.keepZero), k.want) << k.text.toStdString();
}
