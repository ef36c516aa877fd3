#include "shared/dialogs/ui/Frm_SelectDate.h"
#include "shared/general/SessionState.h"
#include "support/TestSupport.h"

#include <QDateEdit>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

class SelectDateTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        gFyStart = QDate(2023, 4, 1);
        gLoginDate = QDate(2023, 10, 15);
        target.SDateType = 7;
        target.SDate = QDate(2020, 1, 1);
        dlg = std::make_unique<Frm_SelectDate>();
        dlg->Frm = &target;
        dlg->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dlg.get()));
    }
    SelectDateTarget target;
    std::unique_ptr<Frm_SelectDate> dlg;
};

} // namespace

TEST_F(SelectDateTest, OpensOnEachTransactionsOwnDate)
{
    EXPECT_EQ(dlg->windowTitle(), "Select Trnsaction Date");
    EXPECT_EQ(dlg->Fra_Date->title(), "Scheduled Transaction Posting Date");
    EXPECT_TRUE(dlg->OPtDate[0]->isChecked());
    EXPECT_FALSE(dlg->OPtDate[1]->isChecked());
    EXPECT_TRUE(dlg->Dtp_Date->isHidden());
    EXPECT_EQ(dlg->Dtp_Date->displayFormat(), "dd/MMM/yyyy");
    EXPECT_EQ(dlg->Dtp_Date->minimumDate(), gFyStart);
    EXPECT_EQ(dlg->Dtp_Date->maximumDate(), gLoginDate);
    EXPECT_TRUE(dlg->cmdok->isDefault());
}

TEST_F(SelectDateTest, OkWithOwnDatesLeavesSDate)
{
    QTest::keyClick(dlg.get(), Qt::Key_Return); // the default button
    EXPECT_EQ(target.SDateType, 0);
    EXPECT_EQ(target.SDate, QDate(2020, 1, 1));
    EXPECT_EQ(dlg->result(), QDialog::Accepted);
}

TEST_F(SelectDateTest, OkWithThisDateWritesTheDateWithinTheYear)
{
    QTest::mouseClick(dlg->OPtDate[1], Qt::LeftButton);
    EXPECT_FALSE(dlg->Dtp_Date->isHidden());
    dlg->Dtp_Date->setDate(QDate(2023, 1, 1)); // before the year: held at its start
    EXPECT_EQ(dlg->Dtp_Date->date(), gFyStart);
    dlg->Dtp_Date->setDate(QDate(2024, 1, 1)); // after the login date
    EXPECT_EQ(dlg->Dtp_Date->date(), gLoginDate);
    dlg->Dtp_Date->setDate(QDate(2023, 6, 30));
    EXPECT_EQ(dlg->Dtp_Date->text(), "30/Jun/2023");
    dlg->Dtp_Date->setDate(QDate(2023, 9, 30));
    EXPECT_EQ(dlg->Dtp_Date->text(), "30/Sep/2023");
    dlg->cmdok->click();
    EXPECT_EQ(target.SDateType, 1);
    EXPECT_EQ(target.SDate, QDate(2023, 9, 30));
}

TEST_F(SelectDateTest, BackToOwnDatesHidesThePicker)
{
    QTest::mouseClick(dlg->OPtDate[1], Qt::LeftButton);
    QTest::mouseClick(dlg->OPtDate[0], Qt::LeftButton);
    EXPECT_TRUE(dlg->Dtp_Date->isHidden());
    dlg->cmdok->click();
    EXPECT_EQ(target.SDateType, 0);
}

TEST_F(SelectDateTest, CancelAndEscWriteMinusOne)
{
    dlg->cmdcancel->click();
    EXPECT_EQ(target.SDateType, -1);
    EXPECT_EQ(dlg->result(), QDialog::Rejected);

    target.SDateType = 7;
    dlg->show();
    QTest::keyClick(dlg.get(), Qt::Key_Escape);
    EXPECT_EQ(target.SDateType, -1);
}

TEST_F(SelectDateTest, CloseBoxWritesNothing)
{
    QTest::mouseClick(dlg->OPtDate[1], Qt::LeftButton);
    dlg->close();
    EXPECT_EQ(target.SDateType, 7);
    EXPECT_EQ(target.SDate, QDate(2020, 1, 1));
}
