#include "documents/ui/Stk_Tran.h"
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


class StkTranHeaderTest : public stktranfixture::StkTranTest {};

TEST_P(StkTranHeaderTest, NumberPartyModeAndNextDocument)
{
    Stk_Tran* w = Open();
    ASSERT_NE(w, nullptr);
    auto* series = Ctl<QLineEdit>(w, "Txt_Series");
    auto* number = Ctl<QLineEdit>(w, "Txt_Number");
    EXPECT_EQ(series->text(), "05042024");
    EXPECT_EQ(number->text(), "1");
    EXPECT_TRUE(series->isReadOnly());
    EXPECT_FALSE(Ctl<QPushButton>(w, "cmdLedger")->isEnabled()) << "no ledger window registered";

    // The extension box refuses 0.
    auto* extn = Ctl<QLineEdit>(w, "Txt_Extn");
    QTest::keyClicks(extn, "0b");
    EXPECT_EQ(extn->text(), "B");
    extn->clear();

    // Credit with no party opens the pick list; the GST message follows.
    ScriptedMsgBox::Instance().Expect("'Un-Registered' Account");
    WhenModalShows([](QWidget* m) {
        auto* d = qobject_cast<SelectAcnt_SSF*>(m);
        ASSERT_NE(d, nullptr);
        QTest::keyClicks(d->Txt_Name, "Ravi");
        QTest::keyClick(d->Txt_Name, Qt::Key_Return);
    });
    Ctl<QRadioButton>(w, "Opt_Mode1")->click();
    ScriptedMsgBox::Instance().VerifyDone();
    EXPECT_EQ(w->Doc().header.partyId, 201);
    EXPECT_EQ(Ctl<QLineEdit>(w, "Txt_Name")->text(), "Ravi Stores");
    EXPECT_EQ(Ctl<QLineEdit>(w, "Txt_phone")->text(), "2554433 (0891)");
    EXPECT_EQ(Ctl<QLabel>(w, "lblCrLimit")->text(), "1,50,000.00 ");
    EXPECT_EQ(Ctl<QLabel>(w, "lblBalance")->text(), "2,500.00 Dr ");
    EXPECT_EQ(Ctl<QDateEdit>(w, "DTP_Duedate")->date(), QDate(2024, 4, 20));
    EXPECT_EQ(Ctl<QComboBox>(w, "cmbgsttype")->currentIndex(), 2);

    const QString dir = qEnvironmentVariable("VJ_SHOTS", QDir::tempPath());
    w->resize(1100, 700);
    w->grab().save(dir + "/stk_tran_header.png");
    Ctl<QTabWidget>(w, "SST_Party")->setCurrentIndex(1);
    w->grab().save(dir + "/stk_tran_header_details.png");
    Ctl<QTabWidget>(w, "SST_Party")->setCurrentIndex(0);

    // Back to Cash keeps the party; typing the town unlinks the account.
    Ctl<QRadioButton>(w, "Opt_Mode0")->click();
    EXPECT_EQ(w->Doc().header.partyId, 201);
    EXPECT_EQ(Ctl<QLineEdit>(w, "Txt_Name")->text(), "Ravi Stores");
    QTest::keyClicks(Ctl<QLineEdit>(w, "Txt_Town"), "x");
    EXPECT_EQ(w->Doc().header.partyId, 0);
    EXPECT_TRUE(Ctl<QLabel>(w, "lblCrLimit")->text().isEmpty());
    EXPECT_TRUE(w->DocChanged());

    // After a saved document: the same date, series and mode, no party, the next number.
    co->Co().Execute("INSERT INTO Doc_Header (Doc_Id, Tt_Id, TSeries, TNo, Doc_Type) VALUES (1, 5, '05042024', 1, ?)",
                     {w->sMode().toInt()});
    w->ClearForNewDoc();
    EXPECT_EQ(number->text(), "2");
    EXPECT_EQ(series->text(), "05042024");
    EXPECT_EQ(Ctl<QDateEdit>(w, "DTP_Date")->date(), QDate(2024, 4, 5));
    EXPECT_TRUE(Ctl<QRadioButton>(w, "Opt_Mode0")->isChecked());
    EXPECT_TRUE(Ctl<QLineEdit>(w, "Txt_Name")->text().isEmpty());
    EXPECT_EQ(w->Doc().header.partyId, 0);
    EXPECT_EQ(w->ItemGrid()->model()->index(0, 0).data().toString(), "1.");
}

INSTANTIATE_TEST_SUITE_P(Engines, StkTranHeaderTest, AllEngines(), EngineName);

} // namespace
