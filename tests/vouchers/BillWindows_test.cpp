#include "BillFixture.h"
#include "posting/PostingCore.h"
#include "shared/controls/ui/NTBox.h"
#include "shared/general/WindowRegistry.h"
#include "vouchers/ui/BillWindows.h"
#include "vouchers/ui/frm_BillToBill.h"
#include <QApplication>
#include <QDateEdit>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTimer>
#include <QtTest/QTest>

using namespace voucherfixture;
using testsupport::ScriptedMsgBox;

namespace {

using testsupport::WhenModalShows;

void Shot(QWidget* w, const QString& name)
{
    const QString dir = qEnvironmentVariable("VJ_SHOTS");
    if (!dir.isEmpty())
        w->grab().save(QDir(dir).filePath(name + ".png"));
}

using BillWindowsTest = billfixture::BillTest;

// Enter walks the bills oldest first, each taking what is left; Enter on
// the last moves to Save, and Save records the three pairs.
TEST_P(BillWindowsTest, BillToBillWindowWalksAndSaves)
{
    Row(1, QDate(2015, 4, 1), "D", 300, kPartyA, QDate(2015, 5, 5));
    Row(2, QDate(2015, 4, 2), "D", 500, kPartyA, QDate(2015, 4, 30));
    const qint64 b3 = Row(3, QDate(2015, 4, 3), "D", 400, kPartyA, QDate(2015, 5, 10));
    const qint64 rc = Row(9, QDate(2015, 4, 30), "C", 1000);

    frm_BillToBill f(c());
    f.Load(rc, 0, 0, {});
    f.show();
    QApplication::processEvents();
    ASSERT_EQ(f.grdOutStand->rowCount(), 3);
    EXPECT_EQ(f.grdOutStand->item(0, 5)->text(), "300.00");
    EXPECT_EQ(f.lblAccName->text(), "Arun Traders");
    QTest::keyClick(f.txt_Amt->Text1(), Qt::Key_Return);
    EXPECT_EQ(f.grdOutStand->item(1, 5)->text(), "500.00");
    QTest::keyClick(f.txt_Amt->Text1(), Qt::Key_Return);
    EXPECT_EQ(f.grdOutStand->item(2, 5)->text(), "200.00");
    EXPECT_EQ(f.Lbl_ToBeAdjusted->text(), "0.00");
    EXPECT_EQ(f.lblAdjusted->text(), "1,000.00");
    // Nothing left: a digit typed on the last bill over its 200 is refused.
    QTest::keyClick(f.txt_Amt->Text1(), Qt::Key_End);
    QTest::keyClick(f.txt_Amt->Text1(), Qt::Key_9);
    EXPECT_EQ(f.grdOutStand->item(2, 5)->text(), "200.00");
    Shot(&f, "frm_BillToBill");
    QTest::keyClick(f.txt_Amt->Text1(), Qt::Key_Return);
    EXPECT_EQ(f.focusWidget(), f.cmdSave);
    f.cmdSave->click();
    EXPECT_TRUE(f.Saved());
    EXPECT_DOUBLE_EQ(Bl(rc), 1000);
    EXPECT_DOUBLE_EQ(Bl(b3), 200);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM ADJUST"), 3);
}

// Another desktop took the bill meanwhile: the save says so, writes
// nothing, and the window shows what stands now.
TEST_P(BillWindowsTest, RefusedSaveReloads)
{
    const qint64 bill = Row(1, QDate(2015, 4, 1), "D", 500);
    const qint64 r1 = Row(2, QDate(2015, 4, 2), "C", 500);
    const qint64 r2 = Row(3, QDate(2015, 4, 3), "C", 500);
    db::ConnectionPtr other = t->Open();
    frm_BillToBill a(c()), b(*other);
    a.Load(r1, 0, 0, {});
    b.Load(r2, 0, 0, {});
    a.show();
    b.show();
    QApplication::processEvents();
    a.cmdSave->click();
    ScriptedMsgBox::Instance().Expect("adjusted by another user");
    b.cmdSave->click();
    EXPECT_FALSE(b.Saved());
    EXPECT_EQ(b.grdOutStand->rowCount(), 0);
    EXPECT_DOUBLE_EQ(Bl(bill), 500);
    EXPECT_DOUBLE_EQ(Bl(r2), 0);
}

// The unadjusted window: the active side by the party kind; "All" asks twice.
TEST_P(BillWindowsTest, UnadjustedWindow)
{
    const qint64 bill = Row(1, QDate(2015, 4, 1), "D", 500);
    const qint64 rc = Row(2, QDate(2015, 4, 2), "C", 200);
    posting::AddAdjustPair(c(), rc, bill, 100);
    frmAdjBills f(c());
    f.SetAccount(kPartyA, "Arun Traders");
    EXPECT_TRUE(f.grdOutStandCredit->isEnabled());
    EXPECT_FALSE(f.grdOutStandDebit->isEnabled());
    EXPECT_EQ(f.grdOutStandDebit->item(0, 4)->text(), "400.00");
    Shot(&f, "frmAdjBills");
    ScriptedMsgBox::Instance().Expect("Are you Sure", vbYes);
    ScriptedMsgBox::Instance().Expect("Are you Sure", vbYes);
    f.CmdAll_Click();
    EXPECT_DOUBLE_EQ(Bl(bill), 0);
    EXPECT_EQ(f.grdOutStandDebit->item(0, 4)->text(), "500.00");
    // The picker closed without a choice: 0, and no name.
    gSelectedName = "left over";
    WhenModalShows([](QWidget* w) {
        if (w)
            static_cast<QDialog*>(w)->reject();
    });
    f.Cmd_Acnt_Click();
    EXPECT_EQ(f.actId, 0);
    EXPECT_TRUE(gSelectedName.isEmpty());
    EXPECT_TRUE(f.lblAccName->text().isEmpty());
}

// Cheque details: choosing DD locks status and dates and stores "DD".
TEST_P(BillWindowsTest, ChequeWindow)
{
    const qint64 sr = Row(5, QDate(2015, 4, 30), "P", 100);
    c().Execute("INSERT INTO bnktran (Sr_no, Mode, Chqtype, chqno, Status) VALUES (?, 0, 'Cheque', '77', '')", {sr});
    vouchers::ClsChqDet in;
    in.Srno = sr;
    in.SaveData = true;
    frmBankDet f(c(), in, QDate(2015, 4, 30));
    EXPECT_FALSE(f.fra_Deposit->isVisibleTo(&f));
    EXPECT_FALSE(f.Opt_Status[0]->isVisibleTo(&f));
    EXPECT_TRUE(f.Opt_Status[4]->isVisibleTo(&f));
    f.OPt_DD->setChecked(true);
    EXPECT_FALSE(f.fra_Status->isEnabled());
    EXPECT_FALSE(f.DtpHonDate->isEnabled());
    Shot(&f, "frmBankDet");
    f.cmdok->click();
    EXPECT_EQ(c().Scalar("SELECT Chqtype FROM bnktran WHERE Sr_no = ?", {sr}).toString(), "DD");
}

// Analysis values: a sum 0.01 short is refused; an even split is handed back.
TEST_P(BillWindowsTest, AnalysisWindow)
{
    c().Execute("INSERT INTO APM_MASTER (apm_id, apm_name, apm_type, Act_ID) VALUES (12, 'Branch A', 'I', 0), "
                "(15, 'Branch B', 'I', ?), (16, 'Other', 'I', 99), (17, 'Group', 'G', 0)",
                {kPartyA});
    frmapmvalues f(c(), kPartyA, "Arun Traders", 175.5, "12,150,16,3");
    ASSERT_EQ(f.grdvalues->rowCount(), 2);
    f.grdvalues->item(1, 1)->setText("25.49");
    ScriptedMsgBox::Instance().Expect("Sub Parameter Values Should be Equal to Main Parameter Value");
    f.Command1->click();
    EXPECT_EQ(f.Values(), "12,150,16,3");
    f.grdvalues->item(1, 1)->setText("25.5");
    Shot(&f, "frmapmvalues");
    f.Command1->click();
    EXPECT_EQ(f.Values(), "12,150,15,25.5");
}

} // namespace

INSTANTIATE_TEST_SUITE_P(Engines, BillWindowsTest, testsupport::AllEngines(), testsupport::EngineName);
