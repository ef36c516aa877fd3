#include "shared/controls/NTBoxRules.h"
#include "shared/controls/VbKeys.h"
#include "support/TestSupport.h"

#include <QKeyEvent>

using namespace NTBoxRules;

TEST(NTBoxRules, Numeric)
{
    for (const char* s : {"5", "5.", ".5", "-0.5", "-.5", "0", "123.45", "-5"})
        EXPECT_TRUE(IsNumeric(QString::fromLatin1(s))) << s;
    for (const char* s : {"", "-", ".", "-.", "1.2.3", "3-5", "--5", " 5", "1e5", "5a", "+5"})
        EXPECT_FALSE(IsNumeric(QString::fromLatin1(s))) << s;
    EXPECT_FALSE(IsNumeric(QStringLiteral("\u0665"))); // an Arabic-Indic five is not one of our digits

    EXPECT_TRUE(Accepts("", 100));
    EXPECT_TRUE(Accepts("100.", 100));
    EXPECT_FALSE(Accepts("100.5", 100));
    EXPECT_FALSE(Accepts("1000", 100));
    EXPECT_TRUE(Accepts("-99999", 100)); // negatives are never limited
    EXPECT_TRUE(Accepts("99999999", 0)); // 0: no limit
    EXPECT_FALSE(Accepts(QString(400, QLatin1Char('9')), 0)); // a value that cannot be computed
}

// What each key does to a text, its caret (selStart) and selection.
TEST(NTBoxRules, FilterKey)
{
    struct Row { const char* text; int selStart, selLength; int key; double max; int want; };
    const Row rows[] = {
        {"", 0, 0, '7', 0, '7'},
        {"", 0, 0, '.', 0, 0},       // a lone point
        {"5", 0, 0, '.', 0, '.'},    // .5
        {"0", 1, 0, '.', 0, '.'},
        {"1.5", 3, 0, '.', 0, 0},    // a second point
        {"-5", 0, 0, '3', 0, 0},     // 3-5
        {"", 0, 0, '-', 0, '-'},
        {"5", 0, 0, '-', 0, '-'},
        {"5", 1, 0, '-', 0, 0},      // only at the start
        {"-5", 0, 0, '-', 0, 0},     // only one
        {"-5", 0, 2, '-', 0, 0},     // even with the whole text selected
        {"100", 3, 0, '.', 100, '.'},
        {"100.", 4, 0, '5', 100, 0},
        {"100", 3, 0, '0', 100, 0},
        {"10", 2, 0, '0', 100, '0'},
        {"-5", 2, 0, 8, 0, 0},       // Backspace would leave a lone "-"
        {"5", 1, 0, 8, 0, 8},        // Backspace to the empty text
        {"-5.25", 1, 4, 8, 0, 0},    // 5.25 selected: a lone "-" again
        {"5.25", 0, 4, 8, 0, 8},     // caret at 0: the box deletes the selection
        {"0.00", 0, 4, '7', 0, '7'}, // typing replaces the selection
        {"12", 1, 0, 'a', 0, 0},
        {"12", 1, 0, ' ', 0, 0},
        {"12", 1, 0, 13, 0, 0},
    };
    for (const Row& r : rows) {
        const EditState s{QString::fromLatin1(r.text), r.selStart, r.selLength};
        EXPECT_EQ(FilterKey(s, r.key, r.max), r.want)
            << r.text << " sel " << r.selStart << "+" << r.selLength << " key " << r.key;
    }
}

TEST(NTBoxRules, DeleteKey)
{
    struct Row { const char* text; int selStart, selLength; int key; int want; };
    const Row rows[] = {
        {"5.", 0, 0, 46, 0},    // would leave a lone "."
        {"5", 0, 0, 46, 46},    // empty is fine
        {"5.5", 3, 0, 46, 46},  // at the end: nothing to delete
        {"-5", 1, 0, 46, 0},    // lone "-"
        {"1.2.", 0, 0, 46, 0},  // still two points after
        {"12.5", 1, 2, 46, 46}, // 15
        {"5.", 0, 0, 37, 37},   // other keys pass
    };
    for (const Row& r : rows) {
        const EditState s{QString::fromLatin1(r.text), r.selStart, r.selLength};
        EXPECT_EQ(CheckDeleteKey(s, r.key, 0), r.want) << r.text << " sel " << r.selStart;
    }
    EXPECT_EQ(CheckDeleteKey({"1005", 2, 0}, 46, 100), 0); // 105 > 100
}

TEST(NTBoxRules, CutDecimals)
{
    struct Row { const char* text; int dec; const char* want; bool toEnd; };
    const Row rows[] = {
        {"12.345", 2, "12.34", true}, {"12.34", 2, "12.34", true}, {"12.3", 2, "12.3", false},
        {"12", 2, "12", false},       {"5.", 0, "5.", true},       {"5.3", 0, "5.", true},
        {"1.923", 2, "1.92", true},   {"abc.defg", 2, "abc.de", true},
    };
    for (const Row& r : rows) {
        bool toEnd = !r.toEnd;
        EXPECT_EQ(CutDecimals(QString::fromLatin1(r.text), r.dec, &toEnd), QString::fromLatin1(r.want)) << r.text;
        EXPECT_EQ(toEnd, r.toEnd) << r.text;
    }
}

// The numbering the host handlers read: "." and Delete must not meet.
TEST(VbKeys, CodesAndCharacters)
{
    EXPECT_EQ(VbKeys::KeyCode(Qt::Key_Delete), 46);
    EXPECT_EQ(VbKeys::KeyCode(Qt::Key_Period), 190);
    EXPECT_EQ(VbKeys::KeyCode(Qt::Key_Period, Qt::KeypadModifier), 110);
    EXPECT_EQ(VbKeys::KeyCode(Qt::Key_Minus), 189);
    EXPECT_EQ(VbKeys::KeyCode(Qt::Key_Insert), 45);
    EXPECT_EQ(VbKeys::KeyCode(Qt::Key_F2), 113);
    EXPECT_EQ(VbKeys::KeyCode(Qt::Key_V), 86);
    EXPECT_EQ(VbKeys::KeyCode(Qt::Key_5, Qt::KeypadModifier), 101);
    EXPECT_EQ(VbKeys::KeyCode(Qt::Key_Return), 13);
    EXPECT_EQ(VbKeys::ShiftState(Qt::ControlModifier | Qt::ShiftModifier), 3);

    QKeyEvent dot(QEvent::KeyPress, Qt::Key_Period, Qt::NoModifier, QStringLiteral("."));
    EXPECT_EQ(VbKeys::KeyAscii(dot), '.');
    QKeyEvent ctrlV(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier, QStringLiteral("\x16"));
    EXPECT_EQ(VbKeys::KeyAscii(ctrlV), 22);
    QKeyEvent del(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier, QStringLiteral("\x7f"));
    EXPECT_EQ(VbKeys::KeyAscii(del), 0);
    QKeyEvent bs(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
    EXPECT_EQ(VbKeys::KeyAscii(bs), 8);
}
