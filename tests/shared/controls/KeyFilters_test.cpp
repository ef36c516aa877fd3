#include "shared/controls/ui/KeyFilters.h"
#include "support/TestSupport.h"

#include <QLineEdit>
#include <QTest>

// Real key presses into plain line edits with the filters on.
TEST(KeyFilters, NameBox)
{
    QLineEdit box;
    Stnd_Varables::AttachNameFilter(&box);
    QTest::keyClicks(&box, QStringLiteral(" abc"));
    EXPECT_EQ(box.text(), "Abc"); // no leading blank, capital first letter
    QTest::keyClicks(&box, QStringLiteral(" \"de\""));
    EXPECT_EQ(box.text(), "Abc de"); // blanks further on; never a double quote
    box.setCursorPosition(0);
    QTest::keyClicks(&box, QStringLiteral("x"));
    EXPECT_EQ(box.text(), "XAbc de");
    QTest::keyClick(&box, Qt::Key_Backspace);
    EXPECT_EQ(box.text(), "Abc de");

    QLineEdit upper;
    Stnd_Varables::AttachNameFilter(&upper, true, true, true);
    QTest::keyClicks(&upper, QStringLiteral("gst-in 27ab"));
    EXPECT_EQ(upper.text(), "GST-IN 27AB");

    QLineEdit plain;
    Stnd_Varables::AttachNameFilter(&plain, false, false, false);
    QTest::keyClicks(&plain, QStringLiteral(" ab"));
    EXPECT_EQ(plain.text(), " ab");
}

TEST(KeyFilters, CodeBox)
{
    QLineEdit box;
    Stnd_Varables::AttachCodeFilter(&box);
    QTest::keyClicks(&box, QStringLiteral("ab 1/2_x.y-Z,\"'"));
    EXPECT_EQ(box.text(), "ab1/2_xy-Z");
    QTest::keyClick(&box, Qt::Key_Backspace);
    EXPECT_EQ(box.text(), "ab1/2_xy-");
}
