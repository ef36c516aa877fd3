#include "VoucherFixture.h"
#include "shared/general/WindowRegistry.h"
#include "shared/lists/ui/SelectAcnt_SSF.h"
#include "vouchers/ui/frmReceipts.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <QDateEdit>
#include <QHeaderView>
#include <QTest>
#include <QTimer>

using namespace voucherfixture;
using namespace vouchers;

namespace {

using testsupport::WhenModalShows;

// Chooses the account whose name begins with name in the pick list, or
// cancels it (name empty).
void PickInList(const QString& name)
{
    WhenModalShows([name](QWidget* w) {
        auto* d = qobject_cast<SelectAcnt_SSF*>(w);
        ASSERT_NE(d, nullptr);
        if (name.isEmpty()) {
            QTest::keyClick(d, Qt::Key_Escape);
            return;
        }
        d->Txt_Name->clear();
        QTest::keyClicks(d->Txt_Name, name);
        QTest::keyClick(d->Txt_Name, Qt::Key_Return);
    });
}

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
        gViewModesOn = false;
        // A window takes its dialogs along: collect first, then delete.
        QList<QPointer<frmReceipts>> open;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* f = qobject_cast<frmReceipts*>(w))
                open << f;
        for (const QPointer<frmReceipts>& f : open)
            delete f.data();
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
    frmReceipts* OpenNew(int tid, const char* kind, const char* name)
    {
        if (!registry::Open("frmReceipts", {{"DocType", kind}, {"Tid", tid}, {"doc_name", name}, {"edmode", false}}))
            return nullptr;
        frmReceipts* f = Shown();
        if (f)
            EXPECT_TRUE(QTest::qWaitForWindowExposed(f));
        return f;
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
    // The net total stands under the Net Amount column.
    QTableView* g = f->Grid();
    const int netCol = f->Model().Cols().netAmount;
    const int colLeft = g->viewport()->mapTo(f, QPoint(g->columnViewportPosition(netCol), 0)).x();
    const int netLeft = f->NetTotal()->mapTo(f, QPoint(0, 0)).x();
    EXPECT_NEAR(netLeft, colLeft, 2);
    EXPECT_EQ(f->NetTotal()->text(), "1,16,850.75");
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

// F2 in the code column opens the account list and the choice fills the
// line, moving on to the amount with the account's balance shown; Enter on
// an unknown code opens the list too, and a cancel leaves the line empty.
TEST_P(FrmReceiptsTest, AccountListFromF2AndFromAnUnknownCode)
{
    Type(63, "R", 0);
    c().Execute("UPDATE TTYPES SET Cash_naccno = 6 WHERE TT_ID = 63");
    c().Execute("INSERT INTO daybook (Sr_No, Doc_ID, Act_ID, TRdate, Type, Amount, Doc_Type) "
                "VALUES (1, 1, ?, ?, 'C', 1200, 1)",
                {kPartyB, QDate(2015, 4, 2)});
    frmReceipts* f = OpenNew(63, "R", "Cash Receipt ( New )");
    ASSERT_NE(f, nullptr);
    const LineColumns& c0 = f->Model().Cols();
    EXPECT_EQ(f->Navigator().Col(), c0.code);
    PickInList("Bala");
    QTest::keyClick(f->LineEditor(), Qt::Key_F2);
    EXPECT_EQ(f->Model().Line(1).accountId, kPartyB);
    EXPECT_EQ(f->Model().Text(1, c0.code), "BS");
    EXPECT_EQ(f->Model().Text(1, c0.account), "Bala Stores");
    EXPECT_EQ(f->Model().Text(1, c0.narration), "By Receipt No.   Dated ");
    EXPECT_EQ(f->Navigator().Col(), c0.netAmount); // the amount editor (gross hidden without discounts)
    EXPECT_EQ(f->LineBalance()->text(), "1,200.00 Cr ");
    QTest::keyClicks(f->LineEditor(), "500");
    QTest::keyClick(f->LineEditor(), Qt::Key_Return);
    QTest::keyClick(f->LineEditor(), Qt::Key_Return);
    ASSERT_EQ(f->Navigator().Row(), 2);
    // An unknown code: the list opens; cancelled, the line has no account.
    PickInList(QString());
    QTest::keyClicks(f->LineEditor(), "ZZ");
    QTest::keyClick(f->LineEditor(), Qt::Key_Return);
    EXPECT_EQ(f->Model().Line(2).accountId, 0);
    EXPECT_EQ(f->Navigator().Row(), 2);
    // ... chosen, the line takes the account.
    PickInList("Arun");
    QTest::keyClick(f->LineEditor(), Qt::Key_Return);
    EXPECT_EQ(f->Model().Line(2).accountId, kPartyA);
    // A character in the account column of a line without an account
    // opens the list, and so does a double-click there.
    QTest::keyClicks(f->LineEditor(), "400");
    QTest::keyClick(f->LineEditor(), Qt::Key_Return);
    QTest::keyClick(f->LineEditor(), Qt::Key_Return);
    ASSERT_EQ(f->Navigator().Row(), 3);
    f->Navigator().MoveTo(3, c0.account);
    f->LineEditor()->setFocus();
    PickInList("Bala");
    QTest::keyClick(f->LineEditor(), Qt::Key_B);
    EXPECT_EQ(f->Model().Line(3).accountId, kPartyB);
    QTest::keyClicks(f->LineEditor(), "300");
    QTest::keyClick(f->LineEditor(), Qt::Key_Return);
    QTest::keyClick(f->LineEditor(), Qt::Key_Return);
    ASSERT_EQ(f->Navigator().Row(), 4);
    f->Navigator().MoveTo(4, c0.account);
    ASSERT_EQ(f->Navigator().Col(), c0.account);
    PickInList("Arun");
    QTest::mouseDClick(f->LineEditor(), Qt::LeftButton);
    EXPECT_EQ(f->Model().Line(4).accountId, kPartyA);
}

// The header account pick: a cancel changes nothing; a choice takes id and
// name together and shows the new account's balance.
TEST_P(FrmReceiptsTest, HeaderAccountPickAndBalance)
{
    Type(64, "R", 1);
    c().Execute("UPDATE Accmst SET Act_Type = 'Bank' WHERE Act_Id = ?", {kBank});
    Account(40000, "Union Bank", "UB", {});
    c().Execute("UPDATE Accmst SET Act_Type = 'Bank' WHERE Act_Id = 40000");
    c().Execute("INSERT INTO daybook (Sr_No, Doc_ID, Act_ID, TRdate, Type, Amount, Doc_Type) "
                "VALUES (1, 1, 40000, ?, 'D', 2500, 1)",
                {QDate(2015, 4, 30)});
    frmReceipts* f = OpenNew(64, "R", "Bank Receipt ( New )");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->Model().header.accountId, kBank);
    EXPECT_EQ(f->HeaderBalance()->text(), "0.00 Dr");
    PickInList(QString());
    f->AccountButton()->click();
    EXPECT_EQ(f->Model().header.accountId, kBank);
    EXPECT_EQ(f->AccountBox()->text(), "State Bank");
    PickInList("Union");
    f->AccountButton()->click();
    EXPECT_EQ(f->Model().header.accountId, 40000);
    EXPECT_EQ(f->Model().header.accountName, "Union Bank");
    EXPECT_EQ(f->AccountBox()->text(), "Union Bank");
    EXPECT_EQ(f->HeaderBalance()->text(), "2,500.00 Dr");
}

// The Save buttons follow the New right for a new voucher; without it F3
// saves nothing.
TEST_P(FrmReceiptsTest, SaveButtonsFollowTheNewRight)
{
    Type(65, "R", 0);
    c().Execute("UPDATE TTYPES SET Cash_naccno = 6 WHERE TT_ID = 65");
    for (bool right : {true, false}) {
        frmReceipts::Opening o;
        o.DocType = "R";
        o.Tid = 65;
        o.doc_name = "Cash Receipt";
        o.hasRight = [right](bool edit) { return !edit && right; };
        auto* f = new frmReceipts(o, c());
        ASSERT_TRUE(f->Load());
        f->show();
        EXPECT_EQ(f->SaveButton()->isVisible(), right);
        EXPECT_EQ(f->SavePrintButton()->isVisible(), right);
        if (!right) {
            TypeLine(f, "AT", "100");
            QTest::keyClick(f->LineEditor(), Qt::Key_F3);
            EXPECT_EQ(Count("SELECT COUNT(*) FROM Doc_Header WHERE TT_ID = 65"), 0);
        }
        delete f;
    }
}

// Leaving the net amount of a bank line opens the cheque details in the
// dialog's contract; its answer fills the line's cheque cells.  F5 opens
// the analysis split with the line's account and amount.
TEST_P(FrmReceiptsTest, ChequeDetailsAndAnalysisThroughTheRegistry)
{
    Type(66, "R", 1);
    c().Execute("UPDATE Accmst SET Act_Type = 'Bank' WHERE Act_Id = ?", {kBank});
    QVariantMap chequeArgs, analysisArgs;
    registry::RegisterService("frmBankDet", [&](const QVariantMap& a) {
        chequeArgs = a;
        return QVariant(QVariantMap{{"btype", "Cheque"}, {"chqno", "445566"}, {"ChqDate", QDate(2015, 4, 28)},
                                    {"BankName", "Canara"}, {"BankPlace", "Pune"}, {"ChqStatus", "On Hand"}});
    });
    registry::RegisterService("frmapmvalues", [&](const QVariantMap& a) {
        analysisArgs = a;
        return QVariant(QStringLiteral("3,1000"));
    });
    frmReceipts* f = OpenNew(66, "R", "Bank Receipt ( New )");
    ASSERT_NE(f, nullptr);
    QTest::keyClicks(f->LineEditor(), "AT");
    QTest::keyClick(f->LineEditor(), Qt::Key_Return);
    QTest::keyClicks(f->LineEditor(), "1000");
    QTest::keyClick(f->LineEditor(), Qt::Key_F5);
    EXPECT_EQ(analysisArgs.value("AccNo").toInt(), kPartyA);
    EXPECT_EQ(analysisArgs.value("AccName").toString(), "Arun Traders");
    EXPECT_DOUBLE_EQ(analysisArgs.value("Amount").toDouble(), 1000);
    EXPECT_EQ(f->Model().Text(1, f->Model().Type().AnalysisColumn()), "3,1000");
    QTest::keyClick(f->LineEditor(), Qt::Key_Return);
    EXPECT_TRUE(chequeArgs.value("Rec_Pay").toBool());
    EXPECT_EQ(chequeArgs.value("Mode").toInt(), 1);
    EXPECT_FALSE(chequeArgs.value("SaveData").toBool());
    EXPECT_EQ(f->Model().Text(1, vcol::ChqNo), "445566");
    EXPECT_EQ(f->Model().Text(1, vcol::ChqDate), "28/Apr/2015");
    EXPECT_EQ(f->Model().Text(1, vcol::BankName), "Canara");
    QTest::keyClick(f->LineEditor(), Qt::Key_Return);
    QTest::keyClick(f->LineEditor(), Qt::Key_F3);
    EXPECT_EQ(c().Scalar("SELECT chqno FROM bnktran").toString(), "445566");
}

// The narration list is off while unregistered; registered, F4 in the
// narration column takes its narration and its admitted account.
TEST_P(FrmReceiptsTest, NarrationListThroughTheRegistry)
{
    Type(67, "R", 0);
    c().Execute("UPDATE TTYPES SET Cash_naccno = 6 WHERE TT_ID = 67");
    frmReceipts* f = OpenNew(67, "R", "Cash Receipt ( New )");
    ASSERT_NE(f, nullptr);
    EXPECT_FALSE(f->NarrationButton()->isEnabled());
    delete f;
    registry::RegisterService("frmselnartion", [](const QVariantMap&) {
        return QVariant(QVariantMap{{"NarrationText", "Being cash received"},
                                    {"SelectedId", kPartyB}, {"SelectedCode", "BS"}, {"SelectedName", "Bala Stores"}});
    });
    f = OpenNew(67, "R", "Cash Receipt ( New )");
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->NarrationButton()->isEnabled());
    f->Navigator().MoveTo(1, f->Model().Cols().narration);
    f->LineEditor()->setFocus();
    QTest::keyClick(f->LineEditor(), Qt::Key_F4);
    EXPECT_EQ(f->Model().Text(1, f->Model().Cols().narration), "Being cash received");
    EXPECT_EQ(f->Model().Line(1).accountId, kPartyB);
}

// With view modes off no key changes the window's mode (nor its number);
// with them on the reset key gives mode 3.
TEST_P(FrmReceiptsTest, ViewModeHotKey)
{
    Type(68, "R", 0);
    c().Execute("UPDATE TTYPES SET Cash_naccno = 6 WHERE TT_ID = 68");
    frmReceipts* f = OpenNew(68, "R", "Cash Receipt ( New )");
    ASSERT_NE(f, nullptr);
    for (int key : {int(Qt::Key_A), int(Qt::Key_F12)})
        QTest::keyClick(f->LineEditor(), Qt::Key(key), Qt::ShiftModifier | Qt::ControlModifier);
    EXPECT_EQ(f->Model().header.viewMode, "1");
    EXPECT_EQ(f->NumberText(), "1");
    delete f;
    gViewModesOn = true;
    f = OpenNew(68, "R", "Cash Receipt ( New )");
    ASSERT_NE(f, nullptr);
    QTest::keyClick(f->LineEditor(), Qt::Key_A);
    EXPECT_EQ(f->Model().header.viewMode, "1");
    QTest::keyClick(f->LineEditor(), Qt::Key_F12, Qt::ShiftModifier | Qt::ControlModifier);
    EXPECT_EQ(f->Model().header.viewMode, "3");
}

// The document parameters: a number leaves two decimals, a logical True or
// False; the values go with the saved voucher.
TEST_P(FrmReceiptsTest, DocumentParameters)
{
    Type(69, "R", 0);
    c().Execute("UPDATE TTYPES SET Cash_naccno = 6 WHERE TT_ID = 69");
    c().Execute("INSERT INTO Ttype_Prm (Tt_id, Pid, Pname, Type) VALUES (69, 1, 'Lot', 0), (69, 2, 'Checked', 2), "
                "(69, 3, 'Due', 3)");
    frmReceipts* f = OpenNew(69, "R", "Cash Receipt ( New )");
    ASSERT_NE(f, nullptr);
    QTableWidget* p = f->Parameters();
    ASSERT_TRUE(p->isVisible());
    ASSERT_EQ(p->rowCount(), 3);
    p->item(0, 1)->setText("150000");
    EXPECT_EQ(p->item(0, 1)->text(), f->Model().paramValues.value(0));
    EXPECT_TRUE(f->Model().paramValues.value(0) == "1,50,000.00" || f->Model().paramValues.value(0) == "150,000.00");
    p->item(1, 1)->setCheckState(Qt::Checked);
    EXPECT_EQ(f->Model().paramValues.value(1), "True");
    // The number box shows the plain number again; the date box leaves dd/MMM/yyyy.
    auto openEditor = [&](int row) -> QWidget* {
        p->setCurrentCell(row, 1);
        p->editItem(p->item(row, 1));
        for (QWidget* w : p->viewport()->findChildren<QWidget*>())
            if (w->isVisible() && (qobject_cast<QLineEdit*>(w) || qobject_cast<QDateEdit*>(w)))
                return w;
        return nullptr;
    };
    auto* num = qobject_cast<QLineEdit*>(openEditor(0));
    ASSERT_NE(num, nullptr);
    EXPECT_EQ(num->text(), "150000");
    QTest::keyClick(num, Qt::Key_Return);
    auto* due = qobject_cast<QDateEdit*>(openEditor(2));
    ASSERT_NE(due, nullptr);
    due->setDate(QDate(2015, 4, 5));
    QTest::keyClick(due, Qt::Key_Return);
    QApplication::processEvents(); // the view commits a closed editor queued
    EXPECT_EQ(f->Model().paramValues.value(2), "05/Apr/2015");
    TypeLine(f, "AT", "100");
    const QString dir = qEnvironmentVariable("VJ_SHOTS");
    if (!dir.isEmpty()) {
        QDir().mkpath(dir);
        f->grab().save(QDir(dir).filePath("frmReceipts_parameters.png"));
    }
    QTest::keyClick(f->LineEditor(), Qt::Key_F3);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM PVALUES"), 3);
    EXPECT_EQ(p->item(1, 1)->text(), ""); // cleared for the next voucher
}

INSTANTIATE_TEST_SUITE_P(Engines, FrmReceiptsTest, testsupport::AllEngines(), testsupport::EngineName);

} // namespace
