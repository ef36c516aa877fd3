#include "shared/dialogs/ui/Short_Keys.h"
#include "support/TestSupport.h"

#include <QCoreApplication>
#include <QPushButton>
#include <QTreeWidget>

namespace {
void Flush() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

QStringList Row(int i)
{
    QTreeWidgetItem* it = Short_Keys::Instance()->LV_Keys->topLevelItem(i);
    return it ? QStringList{it->text(0), it->text(1)} : QStringList{};
}

class ShortKeysTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        if (Short_Keys::IsLoaded())
            Short_Keys::Instance()->close();
        Flush();
    }
};
} // namespace

TEST_F(ShortKeysTest, LoadsEmptyWithItsCaption)
{
    Short_Keys* w = Short_Keys::Instance();
    EXPECT_EQ(w->windowTitle(), "Short cut Keys for ");
    EXPECT_EQ(w->LV_Keys->topLevelItemCount(), 0);
    EXPECT_EQ(w->LV_Keys->headerItem()->text(0), "Short Key");
    EXPECT_EQ(w->LV_Keys->headerItem()->text(1), "Description");
    EXPECT_EQ(w->Cmd_Close->text(), "&Close");
}

TEST_F(ShortKeysTest, FillsRefillsAndIgnoresUnknownLists)
{
    Short_Keys::Form_Keys(1);
    Short_Keys::Form_Keys(1);
    QTreeWidget* lv = Short_Keys::Instance()->LV_Keys;
    EXPECT_EQ(lv->topLevelItemCount(), 20); // not 40
    EXPECT_EQ(Row(0), (QStringList{"F1", "On-line Help where ever needed"}));
    EXPECT_EQ(Row(13), (QStringList{"Ctrl+Shift+M", "Displays Margin for Selected Item"}));
    Short_Keys::Form_Keys(0);
    Short_Keys::Form_Keys(4);
    EXPECT_EQ(lv->topLevelItemCount(), 20);
}

TEST_F(ShortKeysTest, CaptionStaysWhileLoadedAndResetsAfterClose)
{
    // The stock document screen, then the voucher screen.
    Short_Keys::Form_Keys(1);
    Short_Keys::Instance()->setWindowTitle(QStringLiteral("Short Keys List"));
    Short_Keys::Instance()->show();
    Short_Keys::Form_Keys(2);
    Short_Keys::Instance()->show();
    EXPECT_EQ(Short_Keys::Instance()->windowTitle(), "Short Keys List");
    EXPECT_EQ(Short_Keys::Instance()->LV_Keys->topLevelItemCount(), 11);

    Short_Keys::Instance()->Cmd_Close->click();
    Flush();
    EXPECT_FALSE(Short_Keys::IsLoaded());
    Short_Keys::Form_Keys(2);
    EXPECT_EQ(Short_Keys::Instance()->windowTitle(), "Short cut Keys for ");
    EXPECT_EQ(Row(10), (QStringList{"Ctrl + F9", "Financial Vouchers"}));
}
