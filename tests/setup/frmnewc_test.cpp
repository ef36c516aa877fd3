#include "setup/company/ui/frmnewc.h"
#include "session/company/clsCompany.h"
#include "session/login/LoginSession.h"
#include "SetupFixture.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>

using testsupport::Engine;

namespace {

class frmnewcTest : public setupfixture::CoreTest {
protected:
    void TearDown() override
    {
        if (!IsSkipped() && Server())
            if (auto a = Admin())
                a->Execute("DROP SCHEMA IF EXISTS jqnw2025 CASCADE");
        CoreTest::TearDown();
    }
    void Shot(QWidget& w, const QString& name)
    {
        if (const QString dir = qEnvironmentVariable("VJ_SHOTS"); !dir.isEmpty() && !Server())
            w.grab().save(dir + "/" + name + ".png");
    }
};

TEST_P(frmnewcTest, NewCompanyThroughBothPages)
{
    gDbType = DbType();
    gLoginDate = QDate(2025, 4, 1);
    frmnewc w(core->conn, false);
    EXPECT_EQ(w.windowTitle(), "New Company Creation");
    EXPECT_EQ(w.stdate->date(), QDate(2025, 4, 1));
    EXPECT_EQ(w.enddt->date(), QDate(2026, 3, 31));
    EXPECT_EQ(w.TXT_STATE->currentText(), "37-Andhra Pradesh");
    EXPECT_FALSE(w.cmdnext->isEnabled());
    QTest::keyClicks(w.txtname, "new works");
    QTest::keyClicks(w.txtsname, "n w/x");
    EXPECT_EQ(w.txtsname->text(), "NWX");
    w.txtsname->setText("NW");
    w.txtadd1->setText("4 Canal Rd");
    w.txttown->setText("Tenali");
    w.txtpin->setText("522201");
    EXPECT_TRUE(w.cmdnext->isEnabled());
    Shot(w, "frmnewc-page1");
    w.cmdnext->click();
    ASSERT_EQ(w.pages->currentIndex(), 1);
    EXPECT_EQ(w.cmdnext->text(), "&Finish");
    w.Txt_DataLocation->setText(data + "/L");
    Shot(w, "frmnewc-page2");
    QString shown;
    bool loggedOn = false;
    frmnewc::completion() = [&](const QString& name, const QDate& s, const QDate& e, const QString& cid) {
        shown = name + "|" + s.toString("dd/MMM/yyyy") + " - " + e.toString("dd/MMM/yyyy") + "|" + cid;
        return true; // "&Logon Now"
    };
    frmnewc::logon() = [&] { loggedOn = true; };
    w.cmdnext->click();
    frmnewc::completion() = nullptr;
    frmnewc::logon() = nullptr;
    EXPECT_EQ(shown, "New works|01/Apr/2025 - 31/Mar/2026|NW");
    EXPECT_TRUE(loggedOn);
    ASSERT_TRUE(w.lastResult.ok) << w.lastResult.message.toStdString();
    EXPECT_EQ(w.result(), QDialog::Accepted);
    EXPECT_EQ(gCompanyName, "New works");
    EXPECT_EQ(gCompanyAddress, "4 Canal Rd,Tenali - 522201");
    EXPECT_EQ(gCompanyState, "37-Andhra Pradesh");
    testsupport::ScriptedMsgBox::Instance().VerifyDone();

    // a second wizard starts with the state of the first company, and
    // refuses its name in other letters
    frmnewc again(core->conn, false);
    again.txtname->setText("NEW WORKS");
    again.txtsname->setText("QQ");
    testsupport::ScriptedMsgBox::Instance().Expect("Company already exists with this Name ");
    again.cmdnext->click();
    EXPECT_EQ(again.pages->currentIndex(), 0);
    testsupport::ScriptedMsgBox::Instance().VerifyDone();
}

INSTANTIATE_TEST_SUITE_P(Engines, frmnewcTest, testsupport::AllEngines(), testsupport::EngineName);

} // namespace
