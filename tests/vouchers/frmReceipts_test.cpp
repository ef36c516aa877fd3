#include "VoucherFixture.h"
#include "shared/general/WindowRegistry.h"
#include "vouchers/ui/frmReceipts.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QTest>

using namespace voucherfixture;
using namespace vouchers;

namespace {

class FrmReceiptsTest : public VoucherTest {
protected:
    void SetUp() override
    {
        VoucherTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        gLoginDate = QDate(2015, 4, 30);
        vouchersui::RegisterEntryWindows();
    }
    void TearDown() override
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* f = qobject_cast<frmReceipts*>(w))
                delete f;
        registry::Clear();
        VoucherTest::TearDown();
    }
    frmReceipts* Shown()
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* f = qobject_cast<frmReceipts*>(w))
                return f;
        return nullptr;
    }
    // Types a line: code, Enter, net amount, Enter, Enter past the narration.
    static void TypeLine(frmReceipts* f, const char* code, const char* amount)
    {
        QTest::keyClicks(f->LineEditor(), code);
        QTest::keyClick(f->LineEditor(), Qt::Key_Return);
        QTest::keyClicks(f->LineEditor(), amount);
        QTest::keyClick(f->LineEditor(), Qt::Key_Return);
        QTest::keyClick(f->LineEditor(), Qt::Key_Return);
    }
};

TEST_P(FrmReceiptsTest, NewCashReceiptTypedWithKeysAndSavedWithF3)
{
    Type(61, "R", 0);
    c().Execute("UPDATE TTYPES SET Cash_naccno = 6 WHERE TT_ID = 61");
    ASSERT_TRUE(registry::Open("frmReceipts",
                               {{"DocType", "Receipts"}, {"Tid", 61}, {"doc_name", "Cash Receipt ( New )"}, {"edmode", false}}));
    frmReceipts* f = Shown();
    ASSERT_NE(f, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(f));
    EXPECT_EQ(f->NumberText(), "1");
    EXPECT_EQ(f->Model().header.accountId, 6);
    TypeLine(f, "AT", "1000");
    TypeLine(f, "BS", "250.5");
    EXPECT_EQ(f->Model().GetLastLineRow(), 2);
    EXPECT_EQ(f->Navigator().Row(), 3);
    QTest::keyClick(f->LineEditor(), Qt::Key_F3);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM daybook d JOIN Doc_Header h ON h.Doc_Id = d.Doc_ID "
                    "WHERE h.TT_ID = 61 AND d.Act_Id IN (?, ?)",
                    {kPartyA, kPartyB}),
              2);
    EXPECT_DOUBLE_EQ(c().Scalar("SELECT SUM(Amount) FROM daybook WHERE Act_Id IN (?, ?)", {kPartyA, kPartyB})
                         .toDouble(),
                     1250.5);
    // Ready for the next voucher.
    EXPECT_EQ(f->NumberText(), "2");
    EXPECT_EQ(f->Model().GetLastLineRow(), 0);
    EXPECT_EQ(f->Navigator().Row(), 1);
}

TEST_P(FrmReceiptsTest, BankReceiptWithThreeLines)
{
    Type(62, "R", 1);
    c().Execute("UPDATE Accmst SET Act_Type = 'Bank' WHERE Act_Id = ?", {kBank});
    c().Execute("INSERT INTO Accmst (Act_Id, Act_Name, Act_Code, Act_Cat, Act_MG, Rec_higher, Rec_level) "
                "VALUES (20010, 'Chandra Agencies', 'CA', 'A', 'A', 1, 2)");
    ASSERT_TRUE(registry::Open("frmReceipts",
                               {{"DocType", "R"}, {"Tid", 62}, {"doc_name", "Bank Receipt ( New )"}, {"edmode", false}}));
    frmReceipts* f = Shown();
    ASSERT_NE(f, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(f));
    EXPECT_EQ(f->Model().header.accountId, kBank);
    TypeLine(f, "AT", "12500");
    TypeLine(f, "BS", "4350.75");
    TypeLine(f, "CA", "100000");
    EXPECT_EQ(f->Model().GetLastLineRow(), 3);
    const QString dir = qEnvironmentVariable("VJ_SHOTS");
    if (!dir.isEmpty()) {
        QDir().mkpath(dir);
        f->grab().save(QDir(dir).filePath("frmReceipts_bank_three_lines.png"));
    }
    // Esc asks before the typed lines are lost; No keeps the window.
    testsupport::ScriptedMsgBox::Instance().Expect("without saving", vbNo);
    QTest::keyClick(f->LineEditor(), Qt::Key_Escape);
    EXPECT_TRUE(f->isVisible());
}

INSTANTIATE_TEST_SUITE_P(Engines, FrmReceiptsTest, testsupport::AllEngines(), testsupport::EngineName);

} // namespace
