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

INSTANTIATE_TEST_SUITE_P(Engines, StkTranSaveTest, AllEngines(), EngineName);

} // namespace
