#include "shared/controls/ui/NTBox.h"
#include "shared/general/HouseStyle.h"
#include "shared/general/StatusProgress.h"
#include "shared/general/ui/FormStyle.h"
#include "shared/general/ui/Frm_Status.h"
#include "shared/general/ui/Msg_Invoice.h"
#include "support/TestSupport.h"

#include <QCheckBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QVBoxLayout>

using namespace mdlGeneral;

TEST(HouseStyle, ColourIsBlueGreenRed)
{
    EXPECT_EQ(VbColor(kFormBackColor), QColor(222, 228, 254));
    EXPECT_EQ(VbColor(0x0000FF), QColor(255, 0, 0));
}

TEST(FormStyle, PaintsTheHouseLookAndLeavesTextBoxesAlone)
{
    QWidget w;
    auto* lay = new QVBoxLayout(&w);
    auto* label = new QLabel(QStringLiteral("Amount"));
    auto* button = new QPushButton(QStringLiteral("Save"));
    auto* frame = new QGroupBox(QStringLiteral("Mode"));
    auto* option = new QRadioButton(QStringLiteral("Cash"), frame);
    auto* check = new QCheckBox(QStringLiteral("Print"), frame);
    auto* inFrame = new QLineEdit(frame);
    auto* flay = new QVBoxLayout(frame);
    flay->addWidget(option);
    flay->addWidget(check);
    flay->addWidget(inFrame);
    auto* text = new QLineEdit;
    QFont mono(QStringLiteral("DejaVu Sans Mono"), 11);
    text->setFont(mono);
    auto* number = new NTBox;
    number->SetFont(mono);
    for (QWidget* c : std::initializer_list<QWidget*>{label, button, frame, text, number})
        lay->addWidget(c);
    const QColor textBase = text->palette().color(QPalette::Base);
    const int labelSize = label->font().pointSize();

    SetFormStyle(&w);

    const QColor house(222, 228, 254);
    EXPECT_EQ(w.palette().color(QPalette::Window), house);
    EXPECT_TRUE(w.autoFillBackground());
    EXPECT_FALSE(label->autoFillBackground());
    for (QWidget* c : std::initializer_list<QWidget*>{label, frame, option, check, button})
        EXPECT_EQ(c->font().families().value(0), "Tahoma") << c->metaObject()->className();
    EXPECT_EQ(label->font().pointSize(), labelSize);
    EXPECT_EQ(button->font().pointSize(), 9);
    EXPECT_EQ(button->palette().color(QPalette::Button), house);
    EXPECT_EQ(option->palette().color(QPalette::Window), house);

    // Where Tahoma is missing, the house font falls back to DejaVu Sans.
    if (!QFontDatabase::families().contains(QStringLiteral("Tahoma")))
        EXPECT_EQ(QFontInfo(label->font()).family(), "DejaVu Sans");

    // Text boxes keep their font and colours.
    EXPECT_EQ(text->font().family(), "DejaVu Sans Mono");
    EXPECT_EQ(text->font().pointSize(), 11);
    EXPECT_EQ(text->palette().color(QPalette::Base), textBase);
    EXPECT_EQ(number->Font().family(), "DejaVu Sans Mono");
    EXPECT_NE(number->BackColor(), house);
    EXPECT_NE(inFrame->palette().color(QPalette::Base), house);
}

TEST(ScaleLayout, Arithmetic)
{
    const TwipRect r = ScaleLayout({1000, 600, 2020, 254}, true);
    EXPECT_NEAR(r.left, 1277.2, 0.05);
    EXPECT_NEAR(r.top, 798.4, 0.05);
    EXPECT_NEAR(r.width, 2580.0, 0.05);
    EXPECT_NEAR(r.height, 338.0, 0.05);
    const TwipRect kept = ScaleLayout({120, 90, 100, 100}, false);
    EXPECT_DOUBLE_EQ(kept.left, 120);
    EXPECT_DOUBLE_EQ(kept.top, 90);
    EXPECT_DOUBLE_EQ(kept.width, 100);
    const TwipRect moved = ScaleLayout({1000, 600, 2020, 254}, false);
    EXPECT_DOUBLE_EQ(moved.width, 2020);
    EXPECT_NEAR(moved.left, 1277.2, 0.05);
}

TEST(ScaleFormControls, OnlyWiderWindowsGrowOnce)
{
    QWidget w;
    const double twips = 1440.0 / w.logicalDpiX();
    const int baseWidth = static_cast<int>(kLayoutBaseWidthTwips / twips);
    auto* c = new QLabel(QStringLiteral("x"), &w);
    c->setGeometry(100, 60, 200, 20);
    auto* corner = new QLabel(QStringLiteral("y"), &w);
    corner->setGeometry(5, 4, 50, 20);

    w.resize(baseWidth, 500);
    EXPECT_FALSE(ScaleFormControls(&w, true));
    EXPECT_EQ(c->geometry(), QRect(100, 60, 200, 20));

    w.resize(baseWidth + 1, 500);
    EXPECT_TRUE(ScaleFormControls(&w, true));
    EXPECT_EQ(c->geometry(), QRect(128, 80, 255, 27));
    EXPECT_EQ(corner->geometry(), QRect(5, 4, 64, 27)); // at the thresholds: stays, sizes grow

    EXPECT_TRUE(ScaleFormControls(&w, false));
    EXPECT_EQ(c->size(), QSize(255, 27)); // sizes stay without resizeSizes
}

class StatusTest : public ::testing::Test {
protected:
    void SetUp() override { InstallStatusWindow(); }
    void TearDown() override
    {
        CloseStatus();
        SetStatusDisplay(nullptr);
    }
};

TEST_F(StatusTest, ShowStepAndClose)
{
    ShowStatus(false, 1);
    ASSERT_TRUE(Frm_Status::IsLoaded());
    Frm_Status* f = Frm_Status::Instance();
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(f->windowTitle(), "Form1");
    EXPECT_EQ(f->Lbl_Caption->text(), "Please wait. Report is in Progress.");
    EXPECT_EQ(f->PB->maximum(), 100); // total 1 keeps the maximum
    EXPECT_EQ(f->PB->minimum(), 1);
    EXPECT_EQ(f->PB->value(), 1);
    EXPECT_TRUE(f->LblValue->isHidden());
    EXPECT_EQ(f->cursor().shape(), Qt::WaitCursor);

    CloseStatus();
    EXPECT_FALSE(Frm_Status::IsLoaded());

    ShowStatus(true, 250);
    f = Frm_Status::Instance();
    EXPECT_EQ(f->PB->minimum(), 1);
    EXPECT_EQ(f->PB->value(), 1);
    EXPECT_EQ(f->PB->maximum(), 250);
    EXPECT_FALSE(f->LblValue->isHidden());
    EXPECT_EQ(f->LblValue->text(), "0 % Completed.");
    for (int i = 0; i < 124; ++i)
        StepStatus();
    EXPECT_EQ(f->PB->value(), 125);
    EXPECT_EQ(f->LblValue->text(), "50 % Completed.");
    StepStatus(1000);
    EXPECT_EQ(f->PB->value(), 250); // never past the end
    EXPECT_EQ(f->LblValue->text(), "100 % Completed.");
    SetStatusCaption(QStringLiteral("Costing items..."));
    EXPECT_EQ(f->Lbl_Caption->text(), "Costing items...");

    // Shown again without a close: the window keeps its maximum.
    ShowStatus(true, 0);
    EXPECT_EQ(f->PB->maximum(), 250);
    EXPECT_EQ(f->PB->value(), 1);
}

TEST(StatusWithoutWindow, CallsDoNothing)
{
    SetStatusDisplay(nullptr);
    ShowStatus(true, 10);
    StepStatus();
    CloseStatus();
    EXPECT_FALSE(Frm_Status::IsLoaded());
}

TEST(Msg_Invoice, OneSharedWindow)
{
    Msg_Invoice* m = Msg_Invoice::Instance();
    EXPECT_EQ(m->windowTitle(), "Details Are Checking...");
    EXPECT_EQ(m->Label1->text(), "Details Are Checking ...");
    EXPECT_EQ(m->Label2->text(), "");
    EXPECT_EQ(Msg_Invoice::Instance(), m);
    Msg_Invoice::Unload();
    EXPECT_FALSE(Msg_Invoice::IsLoaded());
}
