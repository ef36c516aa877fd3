#include "documents/ui/Stk_Tran.h"
#include "documents/StockDocumentIO.h"
#include "platform/msg/MsgBox.h"
#include "session/company/clsCompany.h"
#include "session/gst/GstSeeding.h"
#include "shared/general/SessionState.h"
#include "shared/general/WindowRegistry.h"
#include "shared/general/mdlGeneral.h"
#include "shared/lists/ui/SelectAcnt_SSF.h"
#include "StkTranFixture.h"
#include "support/AccountsFixture.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTimer>

using namespace testsupport;
using namespace documents;

namespace {


class StkTranSaveTest : public stktranfixture::StkTranTest {};

// The Save button saves what the window holds and readies the next number;
// a refused save leaves the window as it was.
TEST_P(StkTranSaveTest, SaveButtonSavesAndClearsForTheNext)
{
    Stk_Tran* w = Open();
    ASSERT_NE(w, nullptr);
    auto* number = Ctl<QLineEdit>(w, "Txt_Number");
    ASSERT_EQ(number->text(), "1");
    EXPECT_FALSE(Ctl<QPushButton>(w, "Cmd_Butn2")->isEnabled()) << "no print service registered";

    // No lines: refused, nothing changes.
    ScriptedMsgBox::Instance().Expect("Enter at least one item line");
    w->SaveButton()->click();
    ScriptedMsgBox::Instance().VerifyDone();
    EXPECT_EQ(co->Co().Scalar("SELECT COUNT(*) FROM Doc_Header WHERE Tt_Id = 5").toInt(), 0);
    EXPECT_EQ(number->text(), "1");

    StockDocument& d = w->Doc();
    DocLine& l = d.lines.Line(1);
    l.itemId = 9;
    l.Set(linecol::Qty, 3);
    l.Set(linecol::Amount, 150);
    l.Set(linecol::NetAmount, 150);
    l.Set(linecol::AccountId, 202);
    d.netAmount = 150;
    Ctl<QLineEdit>(w, "Txt_Name")->setText("Walk-in");
    w->SaveButton()->click();
    auto& c = co->Co();
    EXPECT_EQ(c.Scalar("SELECT COUNT(*) FROM Doc_Header WHERE Tt_Id = 5 AND TNo = 1").toInt(), 1);
    EXPECT_EQ(c.Scalar("SELECT Bill_Qty FROM Stock_Delv").toDouble(), 3);
    EXPECT_EQ(c.Scalar("SELECT Act_Name FROM Name_Tran").toString(), "Walk-in");
    EXPECT_EQ(number->text(), "2");
    EXPECT_EQ(w->Doc().lines.Line(1).itemId, 0);

    const QString dir = qEnvironmentVariable("VJ_SHOTS", QDir::tempPath());
    w->resize(1100, 700);
    w->grab().save(dir + "/stk_tran_after_save.png");
}

// Save & Print saves, then hands the saved document to the print service
// its type's print mode names; a designed print that is not installed is
// said and the saved document stays.
TEST_P(StkTranSaveTest, SaveAndPrintPrintsTheSavedDocument)
{
    auto& c = co->Co();
    QStringList printed;
    registry::RegisterPrintService("DocumentPrint", [&](const QVariantMap& a) {
        printed << a.value("DocId").toString() + "/" + a.value("DocType").toString() + "/" +
                       a.value("Preview").toString();
        return QVariant(true);
    });
    auto fill = [this](Stk_Tran* w) {
        StockDocument& d = w->Doc();
        DocLine& l = d.lines.Line(1);
        l.itemId = 9;
        l.Set(linecol::Qty, 1);
        l.Set(linecol::Amount, 80);
        l.Set(linecol::NetAmount, 80);
        l.Set(linecol::AccountId, 202);
        d.netAmount = 80;
        Ctl<QLineEdit>(w, "Txt_Name")->setText("Walk-in");
    };

    Stk_Tran* w = Open();
    ASSERT_NE(w, nullptr);
    auto* savePrint = Ctl<QPushButton>(w, "Cmd_Butn2");
    ASSERT_TRUE(savePrint->isEnabled());
    fill(w);
    savePrint->click();
    const int first = c.Scalar("SELECT Doc_Id FROM Doc_Header WHERE Tt_Id = 5 AND TNo = 1").toInt();
    ASSERT_GT(first, 0);
    EXPECT_EQ(printed, QStringList{QString::number(first) + "/0/false"});
    EXPECT_EQ(Ctl<QLineEdit>(w, "Txt_Number")->text(), "2");

    // Designed printing, not installed here; F10 is Save & Print.
    c.Execute("UPDATE TTYPES SET Bl_PrintMode = 1 WHERE TT_ID = 5");
    fill(w);
    ScriptedMsgBox::Instance().Expect("The document is saved, but it cannot be printed");
    auto* f10 = w->findChild<QShortcut*>("SavePrintKey");
    ASSERT_NE(f10, nullptr);
    EXPECT_EQ(f10->key(), QKeySequence(Qt::Key_F10));
    emit f10->activated();
    ScriptedMsgBox::Instance().VerifyDone();
    EXPECT_EQ(c.Scalar("SELECT COUNT(*) FROM Doc_Header WHERE Tt_Id = 5 AND TNo = 2").toInt(), 1);
    EXPECT_EQ(printed.size(), 1);
    EXPECT_EQ(Ctl<QLineEdit>(w, "Txt_Number")->text(), "3");
}

INSTANTIATE_TEST_SUITE_P(Engines, StkTranSaveTest, AllEngines(), EngineName);

} // namespace
