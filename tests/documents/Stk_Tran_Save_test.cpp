#include "documents/ui/Stk_Tran.h"
#include "documents/StockDocumentIO.h"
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

void WhenModalShows(std::function<void(QWidget*)> f)
{
    auto tries = std::make_shared<int>(0);
    auto poll = std::make_shared<std::function<void()>>();
    *poll = [f, tries, poll] {
        QWidget* w = QApplication::activeModalWidget();
        if (!w && ++*tries < 200) {
            QTimer::singleShot(10, *poll);
            return;
        }
        f(w);
    };
    QTimer::singleShot(0, *poll);
}

class StkTranSaveTest : public EngineTest {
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
