#include "documents/ui/Stk_Tran.h"
#include "platform/msg/MsgBox.h"
#include "session/company/clsCompany.h"
#include "session/gst/GstSeeding.h"
#include "shared/general/SessionState.h"
#include "shared/general/WindowRegistry.h"
#include "shared/general/mdlGeneral.h"
#include "shared/lists/ui/SelectAcnt_SSF.h"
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


class StkTranHeaderTest : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        co = std::make_unique<AccountsCompany>(GetParam());
        auto& c = co->Co();
        gCompanyConn = co->company->conn;
        gCompanyId = QStringLiteral("001");
        gFinYear = QStringLiteral("2024");
        gFyDataLocation = co->company->dir.path();
        gUserType = QStringLiteral("ADMIN");
        gUserId = 1;
        gLoginDate = QDate(2024, 4, 5);
        gFyStart = QDate(2024, 4, 1);
        gFyEnd = QDate(2025, 3, 31);
        gCompanyState = QStringLiteral("37-Andhra Pradesh");
        c.Execute("DELETE FROM TTYPES");
        c.Execute("UPDATE Sysprm SET RBalInv = 1");
        c.Execute("INSERT INTO TTYPES (TT_ID, TType, VouchType, InWard, FirstOr, trmode, SeriesType, Def_Days, DBSave) "
                  "VALUES (5, 'Retail Sales', 'Sales', 0, 2, 0, 0, 15, 2)");
        c.Execute("INSERT INTO Accmst (Act_Id, Act_Name, Act_Code, Act_Type, Act_Cat, Act_CA) VALUES "
                  "(201, 'Ravi Stores', 'R01', 'Customer', 'A', 0), (202, 'City Bank', 'B01', 'Bank', 'A', 0)");
        c.Execute("INSERT INTO AccAdr (Act_id, Add_Line1, Act_Town, Act_Ph1, Act_STD, Act_credit, GSTTaxType) VALUES "
                  "(201, 'MG Road', 'Vizag', '2554433', '0891', 150000, 2)");
        co->Post(QDate(2024, 4, 2), 201, 2500, "D");
        documentsui::RegisterWindows();
    }
    void TearDown() override
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<Stk_Tran*>(w))
                delete w;
        registry::Clear();
        mdlGeneral::ReleaseAllEditLocks();
        ScriptedMsgBox::Instance().Reset();
        gUserType.clear();
        gCompanyState.clear();
        gCompanyConn.reset();
        co.reset();
    }
    Stk_Tran* Open() { return Stk_Tran::OpenStockDocument({{"TransId", 5}, {"edmode", false}}, co->Co(), nullptr); }
    template <class T> T* Ctl(Stk_Tran* w, const char* name) { return qobject_cast<T*>(w->Control(QLatin1String(name))); }
    std::unique_ptr<AccountsCompany> co;
};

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
