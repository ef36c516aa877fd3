#include "setup/ui/frmopt.h"
#include "SetupFixture.h"
#include "session/company/CompanyOptions.h"

#include "shared/lists/ui/SelectAcnt_SSF.h"
#include "shared/lists/ui/PickListModel.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QTimer>
#include <QtTest/QTest>
#include <functional>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

namespace {

class frmoptTest : public setupfixture::CompanyTest {};

TEST_P(frmoptTest, TabsCancelAndOk)
{
    gUserId = 7;
    gUserType = "USER";
    {
        frmopt w(t->conn, nullptr);
        EXPECT_EQ(w.windowTitle(), "Company Default Preferences");
        EXPECT_EQ(w.VisibleTabs(), 6);
    }
    gUserId = 1;
    gSizeColumnOn = "0";
    {
        frmopt w(t->conn, nullptr);
        EXPECT_EQ(w.VisibleTabs(), 8);
        w.findChild<QCheckBox*>("Chk_Size")->setChecked(true);
        EXPECT_EQ(gSizeColumnOn, "1"); // at once
        w.Command2->click();
        EXPECT_EQ(gSizeColumnOn, "0");
    }
    c().Execute("UPDATE Sysprm SET PrnCols = 100");
    frmopt w(t->conn, nullptr);
    EXPECT_TRUE(w.findChild<QRadioButton*>("OPT_COLS(1)")->isChecked());
    w.findChild<QRadioButton*>("OPT_COLS(0)")->setChecked(true);
    if (const QString dir = qEnvironmentVariable("VJ_SHOTS"); !dir.isEmpty() && GetParam() == testsupport::Engine::SQLite) {
        w.SSTab1->setCurrentIndex(1);
        w.grab().save(dir + "/frmopt.png");
    }
    w.Command1->click();
    EXPECT_EQ(c().Scalar("SELECT PrnCols FROM Sysprm").toInt(), 80);
    options::ResetAll();
}

INSTANTIATE_TEST_SUITE_P(Engines, frmoptTest, testsupport::AllEngines(), testsupport::EngineName);

} // namespace

namespace {

using testsupport::WhenModalShows;

void Focus(QWidget* w, QEvent::Type t)
{
    QFocusEvent e(t, Qt::TabFocusReason);
    QApplication::sendEvent(w, &e);
}

class frmoptRulesTest : public setupfixture::CompanyTest {
protected:
    void TearDown() override
    {
        options::ResetAll();
        CompanyTest::TearDown();
    }
    template <class W = QWidget>
    static W* Child(const QWidget& w, const char* name)
    {
        W* c = w.findChild<W*>(QLatin1String(name));
        EXPECT_NE(c, nullptr) << name;
        return c;
    }
};

// The stored groups show by name; "A" opens the group list on the present
// choice and stores the chosen id; closing the list without a choice
// empties the box; O&K saves the ids.
TEST_P(frmoptRulesTest, DefaultGroupPicks)
{
    c().Execute("UPDATE Sysprm SET Def_SunDtrAct_ID = 14, Def_SunCtrAct_ID = 0");
    frmopt w(t->conn, nullptr);
    EXPECT_EQ(w.txtSunDtrAct->text(), "Sundry Debtors");
    EXPECT_EQ(w.txtSunDtrAct->property("Tag").toString(), "14");
    EXPECT_TRUE(w.txtSunCtrAct->text().isEmpty());
    EXPECT_EQ(w.CmdDefSunCtrAct->text(), "A");
    EXPECT_EQ(w.CmdDefSunCtrAct->toolTip(), "Select Default Sundry Creditors Group");
    EXPECT_EQ(w.CmdDefSunDtrAct->toolTip(), "Select Default Sundry Debtors Group");

    int rows = 0;
    WhenModalShows([&rows](QWidget* m) {
        auto* d = qobject_cast<SelectAcnt_SSF*>(m);
        ASSERT_NE(d, nullptr);
        rows = d->Model()->rowCount();
        QTest::keyClicks(d->Txt_Name, "Sundry Cred");
        QTest::keyClick(d->Txt_Name, Qt::Key_Return);
    });
    w.CmdDefSunCtrAct->click();
    EXPECT_GT(rows, 2);
    EXPECT_EQ(w.txtSunCtrAct->text(), "Sundry Creditors");
    EXPECT_EQ(w.txtSunCtrAct->property("Tag").toString(), "20");

    WhenModalShows([](QWidget* m) { QTest::keyClick(m, Qt::Key_Escape); });
    w.CmdDefSunDtrAct->click();
    EXPECT_TRUE(w.txtSunDtrAct->text().isEmpty());
    EXPECT_EQ(w.txtSunDtrAct->property("Tag").toString(), "0");

    if (const QString dir = qEnvironmentVariable("VJ_SHOTS"); !dir.isEmpty() && GetParam() == testsupport::Engine::SQLite) {
        w.SSTab1->setCurrentIndex(6);
        w.show();
        static_cast<QScrollArea*>(w.SSTab1->widget(6))->ensureWidgetVisible(w.txtSunDtrAct);
        w.grab().save(dir + "/frmopt_groups.png");
    }
    w.Command1->click();
    EXPECT_EQ(c().Scalar("SELECT Def_SunCtrAct_ID FROM Sysprm").toInt(), 20);
    EXPECT_EQ(c().Scalar("SELECT Def_SunDtrAct_ID FROM Sysprm").toInt(), 0);
}

// Quick Info: focus writes the control's line of its tab, "Don't Bill"
// stored writes its text at loading, chk_apm_inv clears the line, a
// control without help leaves it; a tab switch sets the caption and moves
// the focus (its help follows), tabs 7 and 8 move none.
TEST_P(frmoptRulesTest, QuickInfoAndTabs)
{
    c().Execute("UPDATE Sysprm SET Credit_limit = 1");
    frmopt w(t->conn, nullptr);
    EXPECT_EQ(w.Lbl_Reminders(0)->text(), "Billing will be restricted automatically if the Credit Limit of the Customer exceeds");
    Focus(Child(w, "chk_neg_stcok"), QEvent::FocusIn);
    EXPECT_EQ(w.Lbl_Reminders(0)->text(), "Reminds Whenever the Stock Position Lesser than ZERO");
    Focus(Child(w, "chk_apm_inv"), QEvent::FocusIn);
    EXPECT_TRUE(w.Lbl_Reminders(0)->text().isEmpty());
    Focus(Child(w, "Option2"), QEvent::FocusIn);
    EXPECT_TRUE(w.Lbl_Reminders(0)->text().startsWith("Doesn't Remind the User"));
    Focus(Child(w, "Chk_SrNoTo_Edit"), QEvent::FocusIn);
    EXPECT_TRUE(w.Lbl_Reminders(0)->text().startsWith("Doesn't Remind the User"));
    EXPECT_TRUE(w.Lbl_Reminders(3)->text().isEmpty());

    w.SSTab1->setCurrentIndex(3);
    EXPECT_EQ(w.windowTitle(), "Company Default Preferences of  - Master Options Tab");
    EXPECT_EQ(w.Lbl_Reminders(3)->text(), "Opening Stock Details will be available for all the Users along with Administrator");
    w.SSTab1->setCurrentIndex(5);
    Focus(Child(w, "cmb_val"), QEvent::FocusIn);
    EXPECT_EQ(w.Lbl_Reminders(5)->text(), "Select Method of Stock Value Calculation");
    w.SSTab1->setCurrentIndex(6);
    EXPECT_EQ(w.windowTitle(), "Company Default Preferences of .Others Tab");
    EXPECT_EQ(w.Lbl_Reminders(5)->text(), "Select Method of Stock Value Calculation");
    w.SSTab1->setCurrentIndex(1);
    EXPECT_EQ(w.Lbl_Reminders(1)->text(), "Interest will be calculated in Stock DA_Veri @ the rate given here");
    Focus(Child(w, "OPT_COLS(1)"), QEvent::FocusIn);
    EXPECT_EQ(w.Lbl_Reminders(1)->text(), "The No.of Columns will be restricted to 40 while Printing");

    if (const QString dir = qEnvironmentVariable("VJ_SHOTS"); !dir.isEmpty() && GetParam() == testsupport::Engine::SQLite) {
        w.SSTab1->setCurrentIndex(0);
        w.grab().save(dir + "/frmopt_quickinfo.png");
    }
}

// The three boxes show their fields exactly while ticked, as loaded and
// on every change; hiding keeps the value.
TEST_P(frmoptRulesTest, DependentFields)
{
    c().Execute("UPDATE Sysprm SET opt_fld30 = 1, Opt_Fld3 = 0, opt_fld24 = 0, SrNoTo_Edit = 1");
    frmopt w(t->conn, nullptr);
    struct Case {
        const char* box;
        const char* field;
        bool loaded;
    };
    for (const Case& k : {Case{"Chk_DisStructure", "Fra_DisStructure", true}, Case{"Chk_SrNo", "Chk_SrNoTo_Edit", false},
                          Case{"chk_third", "Txt_ReportPack", false}}) {
        auto* box = Child<QCheckBox>(w, k.box);
        QWidget* field = Child(w, k.field);
        EXPECT_EQ(!field->isHidden(), k.loaded) << k.box;
        box->setChecked(!k.loaded);
        EXPECT_EQ(!field->isHidden(), !k.loaded) << k.box;
        box->setChecked(k.loaded);
        EXPECT_EQ(!field->isHidden(), k.loaded) << k.box;
    }
    EXPECT_EQ(w.Record().Int("SrNoTo_Edit"), 1);
}

// Statutory names: no quote, no leading blank, first letter capital;
// Txt_Rate leaves as an amount; the mail address gives the user name.
TEST_P(frmoptRulesTest, TextBoxes)
{
    frmopt w(t->conn, nullptr);
    auto* cto = Child<QLineEdit>(w, "txtcto");
    cto->clear();
    QTest::keyClicks(cto, " a\"cto, hyd");
    EXPECT_EQ(cto->text(), "Acto, hyd");

    auto* rate = Child<QLineEdit>(w, "Txt_Rate");
    for (const auto& [typed, shown] : {std::pair<const char*, const char*>{"", "0.00"}, {"18", "18.00"}, {"2.456", "2.46"}}) {
        rate->setText(typed);
        Focus(rate, QEvent::FocusOut);
        EXPECT_EQ(rate->text(), shown) << typed;
    }

    auto* mail = Child<QLineEdit>(w, "txtFromMailAddr");
    auto* user = Child<QLineEdit>(w, "txtUsername");
    user->setText("kept");
    for (const auto& [addr, name] : {std::pair<const char*, const char*>{"no-at-sign", "kept"}, {"accounts@firm.in", "accounts"}, {"@firm.in", ""}}) {
        mail->setText(addr);
        Focus(mail, QEvent::FocusOut);
        EXPECT_EQ(user->text(), name) << addr;
    }

    auto* pack = Child<QLineEdit>(w, "Txt_Size");
    Focus(pack, QEvent::FocusIn);
    QApplication::processEvents();
    EXPECT_EQ(pack->selectedText(), pack->text());
}

// The barcode list: a blank entry and the label templates, chosen by id; an
// id no template has shows the blank entry and saves 0.  The VAT boxes
// list the commodities and keep a typed text.
TEST_P(frmoptRulesTest, BarcodeAndVatLists)
{
    c().Execute("INSERT INTO BarCodeMaster (BarCodeID, BarCodeTitle) VALUES (7, 'Shelf 3x8'), (3, 'Jewel tags')");
    c().Execute("UPDATE Sysprm SET BarcodeID = 7, VAT5Per_Commodityname = ' MY OWN TEXT '");
    {
        frmopt w(t->conn, nullptr);
        auto* bc = Child<QComboBox>(w, "Cmb_barcode");
        ASSERT_EQ(bc->count(), 3);
        EXPECT_EQ(bc->itemText(0), " ");
        EXPECT_EQ(bc->currentText(), "Shelf 3x8");
        auto* vat = Child<QComboBox>(w, "cmbVAT5Commodity");
        EXPECT_EQ(vat->count(), 503);
        EXPECT_EQ(vat->currentText(), "MY OWN TEXT");
        EXPECT_EQ(Child<QComboBox>(w, "cmbVAT145Commodity")->currentText(), "A B SWITCHES");
        bc->setCurrentIndex(bc->findText("Jewel tags"));
        w.Command1->click();
    }
    EXPECT_EQ(c().Scalar("SELECT BarcodeID FROM Sysprm").toInt(), 3);
    EXPECT_EQ(c().Scalar("SELECT VAT5Per_Commodityname FROM Sysprm").toString(), "MY OWN TEXT");
    c().Execute("UPDATE Sysprm SET BarcodeID = 9");
    frmopt w(t->conn, nullptr);
    EXPECT_EQ(Child<QComboBox>(w, "Cmb_barcode")->currentIndex(), 0);
    EXPECT_EQ(w.Record().Int("BarcodeID"), 0);
}

INSTANTIATE_TEST_SUITE_P(Engines, frmoptRulesTest, testsupport::AllEngines(), testsupport::EngineName);

} // namespace
