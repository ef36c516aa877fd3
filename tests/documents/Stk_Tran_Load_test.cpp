#include "documents/ui/Stk_Tran.h"
#include "documents/StockDocumentIO.h"
#include "platform/msg/MsgBox.h"
#include "session/gst/GstSeeding.h"
#include "shared/general/SessionState.h"
#include "shared/general/WindowRegistry.h"
#include "shared/general/mdlGeneral.h"
#include "support/AccountsFixture.h"
#include "StkTranWindows.h"
#include "support/CompanySession.h"

#include <QApplication>
#include <QDateEdit>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>

using namespace testsupport;
using namespace documents;

namespace {

class StkTranLoadTest : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        co = std::make_unique<AccountsCompany>(GetParam());
        auto& c = co->Co();
        OpenCompanyYear(*co->company, 2024);
        LogInAdmin(QDate(2024, 4, 5));
        c.Execute("DELETE FROM TTYPES");
        c.Execute("INSERT INTO TTYPES (TT_ID, TType, VouchType, InWard, FirstOr, trmode, SeriesType, Def_Days, DBSave) "
                  "VALUES (5, 'Retail Sales', 'Sales', 0, 2, 0, 0, 15, 2)");
        c.Execute("INSERT INTO Accmst (Act_Id, Act_Name, Act_Code, Act_Type, Act_Cat, Act_CA) VALUES "
                  "(202, 'Sales', 'S01', 'Sales', 'A', 0)");
        c.Execute("INSERT INTO Items (Item_ID, Item_Code, Item_Name) VALUES (4, 'TEA', 'Tea Dust')");
        c.Execute("INSERT INTO Item_Grp (IC_ID, ITEM_ID) VALUES (9, 4)");
        documentsui::RegisterWindows();
    }
    void TearDown() override
    {
        stktranfixture::CloseStockWindows();
        gUserType.clear();
        gGSTOn = 0;
        gGSTApplyDate = QDate();
        gCompanyConn.reset();
        co.reset();
    }
    template <class T> T* Ctl(Stk_Tran* w, const char* name) { return qobject_cast<T*>(w->Control(QLatin1String(name))); }
    QStringList Lines()
    {
        QStringList out;
        for (db::Recordset rs = co->Co().OpenRecordset(
                 "SELECT Delv_Id, Lnno, Ic_Id, Bill_Qty, Bl_value, Bl_Netval, Act_id FROM Stock_Delv ORDER BY Delv_Id");
             !rs.Eof(); rs.MoveNext())
            out << QStringLiteral("%1 %2 %3 %4 %5 %6 %7")
                       .arg(rs.Field(0).toLongLong())
                       .arg(rs.Field(1).toInt())
                       .arg(rs.Field(2).toInt())
                       .arg(rs.Field(3).toDouble())
                       .arg(rs.Field(4).toDouble())
                       .arg(rs.Field(5).toDouble())
                       .arg(rs.Field(6).toInt());
        return out;
    }
    std::unique_ptr<AccountsCompany> co;
};

// A saved document of 251 lines opens for editing whole, with its number
// and party in the boxes; saved again unchanged it keeps its lines.
TEST_P(StkTranLoadTest, EditOpensTheStoredDocumentWhole)
{
    Stk_Tran* w = Stk_Tran::OpenStockDocument({{"TransId", 5}, {"edmode", false}}, co->Co(), nullptr);
    ASSERT_NE(w, nullptr);
    StockDocument& d = w->Doc();
    while (d.lines.Rows() <= 251)
        d.lines.AddRow();
    for (int r = 1; r <= 251; ++r) {
        DocLine& l = d.lines.Line(r);
        l.itemId = 9;
        l.Set(linecol::Qty, r);
        l.Set(linecol::Amount, 2 * r);
        l.Set(linecol::NetAmount, 2 * r);
        l.Set(linecol::AccountId, 202);
        d.netAmount += 2 * r;
    }
    Ctl<QLineEdit>(w, "Txt_Name")->setText("Walk-in Kumar");
    Ctl<QLineEdit>(w, "txtNarration")->setText("Festival order");
    w->SaveButton()->click();
    const int docId = co->Co().Scalar("SELECT Doc_Id FROM Doc_Header WHERE Tt_Id = 5").toInt();
    ASSERT_GT(docId, 0);
    const QStringList before = Lines();
    ASSERT_EQ(before.size(), 251);
    delete w;

    Stk_Tran* e = Stk_Tran::OpenStockDocument({{"TransId", 5}, {"edmode", true}, {"DocumentId", docId}}, co->Co(),
                                              nullptr);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->Doc().lines.Rows(), 253);
    EXPECT_EQ(e->Doc().lines.Line(251).Text(linecol::Code), "TEA");
    EXPECT_DOUBLE_EQ(e->Doc().lines.Line(251).Num(linecol::Qty), 251);
    EXPECT_EQ(Ctl<QLineEdit>(e, "Txt_Number")->text(), "1");
    EXPECT_EQ(Ctl<QLineEdit>(e, "Txt_Name")->text(), "Walk-in Kumar");
    EXPECT_EQ(Ctl<QLineEdit>(e, "txtNarration")->text(), "Festival order");
    EXPECT_FALSE(e->DocChanged());
    EXPECT_EQ(Ctl<QLabel>(e, "lblQtyTot")->text(), "31626");

    const QString dir = qEnvironmentVariable("VJ_SHOTS", QDir::tempPath());
    e->resize(1100, 700);
    e->grab().save(dir + "/stk_tran_edit_loaded.png");

    e->SaveButton()->click();
    EXPECT_EQ(Lines(), before);
    EXPECT_EQ(co->Co().Scalar("SELECT COUNT(*) FROM Doc_Header").toInt(), 1);
}

// A copy opens the stored lines as a new document under the next number;
// saved, it is a second document and the first keeps its lines.
TEST_P(StkTranLoadTest, CopyStartsANewDocument)
{
    auto& c = co->Co();
    c.Execute("INSERT INTO Doc_Header (Doc_Id, Tt_Id, TSeries, TNo, Doc_Date, Mode, Act_ID, Bill_Amt) "
              "VALUES (401, 5, '', 1, ?, 0, 6, 40)",
              {QDate(2024, 4, 5)});
    c.Execute("INSERT INTO NAME_TRAN (Doc_Id, Act_ID, Act_Name) VALUES (401, 0, 'Copy Me')");
    c.Execute("INSERT INTO Stock_Delv (Delv_Id, Doc_Id, Lnno, Ic_Id, Bill_Qty, Bl_value, Bl_Netval, Act_id) "
              "VALUES (801, 401, 1, 9, 4, 40, 40, 202)");
    const QStringList before = Lines();
    Stk_Tran* e = Stk_Tran::OpenStockDocument(
        {{"TransId", 5}, {"edmode", true}, {"DocumentId", 401}, {"CopyAnotherDoc", true}}, c, nullptr);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->windowTitle().left(3), "New");
    EXPECT_EQ(e->Doc().header.docId, 0);
    EXPECT_DOUBLE_EQ(e->Doc().lines.Line(1).Num(linecol::DelvId), 0);
    EXPECT_EQ(Ctl<QLineEdit>(e, "Txt_Name")->text(), "Copy Me");
    e->SaveButton()->click();
    EXPECT_EQ(c.Scalar("SELECT COUNT(*) FROM Doc_Header").toInt(), 2);
    EXPECT_EQ(c.Scalar("SELECT COUNT(DISTINCT TSeries || '-' || TNo) FROM Doc_Header").toInt(), 2);
    EXPECT_EQ(c.Scalar("SELECT COUNT(*) FROM Stock_Delv WHERE Doc_Id = 401").toInt(), 1);
    EXPECT_EQ(c.Scalar("SELECT COUNT(*) FROM Stock_Delv").toInt(), 2);
    EXPECT_TRUE(Lines().contains(before.front()));
}

// GST applies to a document dated on the day it came in, not to one dated
// the day before.
TEST_P(StkTranLoadTest, GstAppliesFromItsDate)
{
    gGSTOn = 1;
    gGSTApplyDate = QDate(2024, 4, 10);
    struct Case { int docId; QDate date; bool applies; };
    for (const Case& k : {Case{301, QDate(2024, 4, 9), false}, Case{302, QDate(2024, 4, 10), true}}) {
        co->Co().Execute("INSERT INTO Doc_Header (Doc_Id, Tt_Id, TSeries, TNo, Doc_Date, Mode) VALUES (?, 5, '', ?, ?, 0)",
                         {k.docId, k.docId, k.date});
        Stk_Tran* e = Stk_Tran::OpenStockDocument({{"TransId", 5}, {"edmode", true}, {"DocumentId", k.docId}},
                                                  co->Co(), nullptr);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->Doc().flags.mGSTApplies, k.applies) << k.date.toString(Qt::ISODate).toStdString();
        EXPECT_EQ(e->Doc().header.date, k.date);
        delete e;
    }
}

// A card document opens with its parameters and its card, the number
// showing its last four digits; saved again, the stored number stays whole.
TEST_P(StkTranLoadTest, CardAndParametersShowAndStay)
{
    auto& c = co->Co();
    c.Execute("INSERT INTO Accmst (Act_Id, Act_Name, Act_Code, Act_Type, Act_Cat, Act_CA) VALUES "
              "(203, 'Card Customer', 'C03', 'Customer', 'A', 0)");
    c.Execute("INSERT INTO Ttype_Prm (Tt_id, Pid, Pname, Type, def_value) VALUES "
              "(5, 1, 'Vehicle No', 0, ''), (5, 2, 'Transporter', 1, 'Self')");
    c.Execute("INSERT INTO Doc_Header (Doc_Id, Tt_Id, TSeries, TNo, Doc_Date, Mode, Act_ID, Bill_Amt) "
              "VALUES (420, 5, '', 1, ?, 3, 203, 40)",
              {QDate(2024, 4, 5)});
    c.Execute("INSERT INTO Stock_Delv (Delv_Id, Doc_Id, Lnno, Ic_Id, Bill_Qty, Bl_value, Bl_Netval, Act_id) "
              "VALUES (820, 420, 1, 9, 4, 40, 40, 202)");
    c.Execute("INSERT INTO PVALUES (Doc_Id, PM_ID, Value) VALUES (420, 1, 'AP 31 X 4455')");
    c.Execute("INSERT INTO CreditCard (Doc_id, Crcardno, BankName, HolderName) "
              "VALUES (420, '4111111111111234', 'City Bank', 'R Kumar')");
    Stk_Tran* e = Stk_Tran::OpenStockDocument({{"TransId", 5}, {"edmode", true}, {"DocumentId", 420}}, c, nullptr);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(Ctl<QLineEdit>(e, "Text2")->text(), "XXXXXXXXXXXX1234");
    EXPECT_EQ(Ctl<QLineEdit>(e, "Text1")->text(), "R Kumar");
    EXPECT_EQ(Ctl<QLineEdit>(e, "Text3")->text(), "City Bank");
    auto* params = Ctl<QTableWidget>(e, "grdparam");
    ASSERT_NE(params, nullptr);
    ASSERT_EQ(params->rowCount(), 2);
    EXPECT_EQ(params->item(0, 1)->text(), "AP 31 X 4455");
    EXPECT_EQ(params->item(1, 1)->text(), "Self");
    auto* tabs = Ctl<QTabWidget>(e, "SST_Others");
    for (int i = 0; i < tabs->count(); ++i)
        if (tabs->tabText(i).contains("Credit Card")) {
            EXPECT_TRUE(tabs->isTabVisible(i));
            tabs->setCurrentIndex(i);
        }
    const QString dir = qEnvironmentVariable("VJ_SHOTS", QDir::tempPath());
    e->resize(1100, 700);
    e->grab().save(dir + "/stk_tran_card_loaded.png");

    params->item(1, 1)->setText("City Movers");
    e->SaveButton()->click();
    EXPECT_EQ(c.Scalar("SELECT Crcardno FROM CreditCard WHERE Doc_id = 420").toString(), "4111111111111234");
    EXPECT_EQ(c.Scalar("SELECT COUNT(*) FROM CreditCard WHERE Doc_id = 420").toInt(), 1);
    EXPECT_EQ(c.Scalar("SELECT Value FROM PVALUES WHERE Doc_Id = 420 AND PM_ID = 2").toString(), "City Movers");
    EXPECT_EQ(c.Scalar("SELECT Value FROM PVALUES WHERE Doc_Id = 420 AND PM_ID = 1").toString(), "AP 31 X 4455");
}

// A document deleted meanwhile does not open; the lock is given back.
TEST_P(StkTranLoadTest, MissingDocumentDoesNotOpen)
{
    ScriptedMsgBox::Instance().Expect("deleted by another user");
    Stk_Tran* e = Stk_Tran::OpenStockDocument({{"TransId", 5}, {"edmode", true}, {"DocumentId", 999}}, co->Co(),
                                              nullptr);
    EXPECT_EQ(e, nullptr);
    ScriptedMsgBox::Instance().VerifyDone();
    const int lock = mdlGeneral::AcquireEditLock(QStringLiteral("DH'999"));
    EXPECT_NE(lock, 0);
}

} // namespace

INSTANTIATE_TEST_SUITE_P(Engines, StkTranLoadTest, AllEngines(), EngineName);
