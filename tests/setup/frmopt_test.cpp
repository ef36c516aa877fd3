#include "setup/ui/frmopt.h"
#include "SetupFixture.h"
#include "session/company/CompanyOptions.h"

#include <QCheckBox>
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
