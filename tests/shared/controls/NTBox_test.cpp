#include "shared/controls/ui/NTBox.h"
#include "support/TestSupport.h"

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

namespace {

// A host window that notes the keys that come up to it.
class Host : public QDialog {
public:
    Host()
    {
        auto* lay = new QVBoxLayout(this);
        other = new QLineEdit(this);
        box = new NTBox(this);
        ok = new QPushButton(QStringLiteral("OK"), this);
        ok->setDefault(true);
        lay->addWidget(other);
        lay->addWidget(box);
        lay->addWidget(ok);
        QObject::connect(ok, &QPushButton::clicked, [this] { ++okClicks; });
    }
    NTBox* box;
    QLineEdit* other;
    QPushButton* ok;
    int okClicks = 0;
    QList<int> keysSeen;

protected:
    void keyPressEvent(QKeyEvent* e) override
    {
        keysSeen << e->key();
        QDialog::keyPressEvent(e);
    }
};

class NTBoxTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        host.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    }
    // Sets the text and puts the caret at pos (the end when -1).
    void Put(const QString& text, int pos = -1)
    {
        box()->SetText(text);
        box()->SetSelStart(pos < 0 ? text.size() : pos);
    }
    void Type(const QString& keys) { QTest::keyClicks(edit(), keys); }
    void Key(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) { QTest::keyClick(edit(), k, m); }
    NTBox* box() { return host.box; }
    QLineEdit* edit() { return host.box->Text1(); }
    Host host;
};

} // namespace

TEST_F(NTBoxTest, StartsWithTwoDecimalsNoMinusNoLimit)
{
    EXPECT_EQ(box()->Text(), "0.00");
    EXPECT_EQ(box()->maxval(), 0);
    EXPECT_FALSE(box()->AllowMinus());
    EXPECT_EQ(box()->decimals(), 2);
    EXPECT_EQ(box()->Alignment(), 1);
    EXPECT_EQ(box()->MaxLength(), 0);
}

TEST_F(NTBoxTest, TextFromCodeIsCutToTheDecimals)
{
    QSignalSpy changes(box(), &NTBox::Change);
    box()->SetText(QStringLiteral("12.345"));
    EXPECT_EQ(box()->Text(), "12.34");
    EXPECT_EQ(changes.count(), 2); // once for the cut text, once for the assignment
    EXPECT_DOUBLE_EQ(box()->Value(), 12.34);
}

TEST_F(NTBoxTest, FocusSelectsAllSoTheFirstDigitReplacesIt)
{
    host.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&host));
    host.other->setFocus(Qt::OtherFocusReason);
    box()->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(edit()->hasFocus());
    EXPECT_EQ(box()->SelLength(), 4);
    EXPECT_EQ(box()->SelStart(), 0);
    Type(QStringLiteral("7"));
    EXPECT_EQ(box()->Text(), "7");
}

TEST_F(NTBoxTest, TypedKeysWithinTheLimit)
{
    box()->SetMaxval(100);
    Put(QString());
    Type(QStringLiteral("."));
    EXPECT_EQ(box()->Text(), ""); // a lone point: type 0 first
    Type(QStringLiteral("100."));
    EXPECT_EQ(box()->Text(), "100.");
    Type(QStringLiteral("5"));
    EXPECT_EQ(box()->Text(), "100."); // 100.5 is above the limit
    Put(QString());
    Type(QStringLiteral("1000"));
    EXPECT_EQ(box()->Text(), "100");
    Type(QStringLiteral("x -+"));
    EXPECT_EQ(box()->Text(), "100");

    // A point typed in front of the digits, and a second point.
    Put(QStringLiteral("5"), 0);
    Type(QStringLiteral("."));
    EXPECT_EQ(box()->Text(), ".5");
    Type(QStringLiteral("."));
    EXPECT_EQ(box()->Text(), ".5");
}

TEST_F(NTBoxTest, BackspaceAndDelete)
{
    box()->SetAllowMinus(true);
    Put(QString());
    Type(QStringLiteral("-5"));
    EXPECT_EQ(box()->Text(), "-5");
    Key(Qt::Key_Backspace); // would leave a lone "-"
    EXPECT_EQ(box()->Text(), "-5");
    Key(Qt::Key_Home);
    Type(QStringLiteral("3")); // 3-5
    EXPECT_EQ(box()->Text(), "-5");

    Put(QStringLiteral("5"));
    Key(Qt::Key_Backspace);
    EXPECT_EQ(box()->Text(), ""); // emptying is fine

    Put(QStringLiteral("5."), 0);
    Key(Qt::Key_Delete); // would leave a lone "."
    EXPECT_EQ(box()->Text(), "5.");
    Put(QStringLiteral("25"), 0);
    Key(Qt::Key_Delete);
    EXPECT_EQ(box()->Text(), "5");

    Put(QStringLiteral("-5.25"));
    edit()->setSelection(1, 4);
    Key(Qt::Key_Backspace);
    EXPECT_EQ(box()->Text(), "-5.25");
}

TEST_F(NTBoxTest, MinusOnlyWhenAllowed)
{
    QList<int> pressed;
    QObject::connect(box(), &NTBox::KeyPress, [&](int& k) { pressed << k; });
    Put(QString());
    Type(QStringLiteral("-"));
    EXPECT_EQ(box()->Text(), "");
    EXPECT_TRUE(pressed.isEmpty()); // the host never hears of it
    box()->SetAllowMinus(true);
    Type(QStringLiteral("-"));
    EXPECT_EQ(box()->Text(), "-");
    EXPECT_EQ(pressed, QList<int>{'-'});
}

TEST_F(NTBoxTest, DecimalsAreCutAsTheUserTypes)
{
    Put(QStringLiteral("1.2"));
    Type(QStringLiteral("34"));
    EXPECT_EQ(box()->Text(), "1.23");
    Put(QStringLiteral("1.23"), 2);
    Type(QStringLiteral("9")); // pushes the last decimal out
    EXPECT_EQ(box()->Text(), "1.92");
    EXPECT_EQ(edit()->cursorPosition(), 4);

    box()->SetDecimals(0);
    Put(QStringLiteral("5"));
    Type(QStringLiteral(".3"));
    EXPECT_EQ(box()->Text(), "5.");
}

TEST_F(NTBoxTest, HostKeyPressMaySwallowOrChangeTheKey)
{
    QObject::connect(box(), &NTBox::KeyPress, [](int& k) {
        if (k == '5')
            k = 0;
        else if (k == ',')
            k = '.';
    });
    Put(QString());
    Type(QStringLiteral("15"));
    EXPECT_EQ(box()->Text(), "1");
    Type(QStringLiteral(",2"));
    EXPECT_EQ(box()->Text(), "1.2");
    Type(QStringLiteral(",")); // the changed key is judged: a second point
    EXPECT_EQ(box()->Text(), "1.2");
}

TEST_F(NTBoxTest, KeyDownCodesAndHostCancellingDelete)
{
    QList<int> codes;
    bool blockDelete = false;
    QObject::connect(box(), &NTBox::KeyDown, [&](int& code, int&) {
        codes << code;
        if (blockDelete && code == 46)
            code = 0;
    });
    Put(QStringLiteral("12"), 1);
    Type(QStringLiteral("."));
    box()->SetSelStart(0);
    Key(Qt::Key_Delete);
    EXPECT_EQ(codes, (QList<int>{190, 46}));
    EXPECT_EQ(box()->Text(), ".2");
    blockDelete = true;
    Put(QStringLiteral("12"), 0);
    Key(Qt::Key_Delete); // "2" would do, but the host cancelled the key
    EXPECT_EQ(box()->Text(), "12");
}

TEST_F(NTBoxTest, PasteIsNotFilteredButCut)
{
    QApplication::clipboard()->setText(QStringLiteral("ab7.12345"));
    Put(QString());
    Key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(box()->Text(), "ab7.12");
    edit()->selectAll();
    Key(Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(box()->Text(), "");
    EXPECT_EQ(QApplication::clipboard()->text(), "ab7.12");

    box()->SetLocked(true);
    Key(Qt::Key_V, Qt::ControlModifier);
    Type(QStringLiteral("5"));
    EXPECT_EQ(box()->Text(), ""); // a locked box does not change
}

TEST_F(NTBoxTest, KeysItDoesNotUseGoToTheWindow)
{
    Put(QStringLiteral("5"));
    Key(Qt::Key_F2);
    Key(Qt::Key_Return);
    EXPECT_TRUE(host.keysSeen.contains(Qt::Key_F2));
    EXPECT_EQ(host.okClicks, 1); // Enter presses the default button
    EXPECT_EQ(box()->Text(), "5");

    // A host that takes Enter itself keeps it from the window.
    QObject::connect(box(), &NTBox::KeyPress, [](int& k) {
        if (k == 13)
            k = 0;
    });
    Key(Qt::Key_Return);
    EXPECT_EQ(host.okClicks, 1);
}
