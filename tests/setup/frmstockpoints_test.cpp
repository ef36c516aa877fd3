#include "setup/stockpoints/ui/frmstockpoints.h"
#include "SetupFixture.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

class frmstockpointsTest : public setupfixture::CompanyTest {};

TEST_P(frmstockpointsTest, NewEntryAndTheProtectedDefault)
{
    frmstockpoints w(t->conn, false);
    EXPECT_EQ(w.windowTitle(), "Stock Point Creation");
    ASSERT_EQ(w.cmbstockpoints->count(), 1);
    EXPECT_EQ(w.cmbstockpoints->currentData().toInt(), 1);
    EXPECT_FALSE(w.cmddel->isEnabled()); // stock point 1, even for an administrator
    w.cmdnew->click();
    EXPECT_EQ(w.cmddel->text(), "O&K");
    QTest::keyClicks(w.txtstockpoints, "9godown");
    EXPECT_EQ(w.txtstockpoints->text(), "Godown");
    w.cmddel->click();
    EXPECT_EQ(w.cmddel->text(), "&Delete");
    ASSERT_EQ(w.cmbstockpoints->count(), 2);
    w.cmbstockpoints->setCurrentIndex(1);
    EXPECT_TRUE(w.cmddel->isEnabled());
    if (const QString dir = qEnvironmentVariable("VJ_SHOTS"); !dir.isEmpty() && GetParam() == testsupport::Engine::SQLite)
        w.grab().save(dir + "/frmstockpoints.png");
    testsupport::ScriptedMsgBox::Instance().Expect("Do You want to delete 'Godown' Stock Point", vbYes);
    w.cmddel->click();
    EXPECT_EQ(w.cmbstockpoints->count(), 1);
    testsupport::ScriptedMsgBox::Instance().VerifyDone();
}

TEST_P(frmstockpointsTest, VanModeRefusesAnEmptyName)
{
    frmstockpoints w(t->conn, true);
    EXPECT_EQ(w.windowTitle(), "Van Creation");
    EXPECT_FALSE(w.cmdedit->isEnabled());
    w.cmdnew->click();
    testsupport::ScriptedMsgBox::Instance().Expect(" Van Name should not be Empty..");
    w.cmddel->click();
    EXPECT_EQ(w.cmddel->text(), "O&K"); // still in entry
    testsupport::ScriptedMsgBox::Instance().VerifyDone();
}

INSTANTIATE_TEST_SUITE_P(Engines, frmstockpointsTest, testsupport::AllEngines(), testsupport::EngineName);

} // namespace
