#include "setup/doctypes/ui/frmttypeopt.h"
#include "session/company/CompanyOptions.h"
#include "SetupFixture.h"

#include <QListWidget>
#include <QPushButton>
#include <QTreeWidget>

using namespace setup;

namespace {

class frmttypeoptTest : public setupfixture::CompanyTest {
protected:
    void SetUp() override
    {
        CompanyTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        c().Execute("DELETE FROM TTYPES");
        c().Execute("INSERT INTO TTYPES (TT_ID, TType, VouchType, InWard, trmode) VALUES "
                    "(0, 'Default Sale', 'Sales', 0, 0), (5, 'Retail Sale', 'Sales', 0, 0), "
                    "(9, 'Bank Receipt', 'Receipts', -1, 1), (10, 'Cash Receipt', 'Receipts', -1, 0)");
        c().Execute("UPDATE Accmst SET Act_Type = 'Cash' WHERE Act_Type = 'Bank'");
        c().Execute("INSERT INTO Stk_Point (Sp_Id, Sp_Name) VALUES (2, 'Godown')");
        gLineStockPointId = 0;
    }
    void TearDown() override
    {
        pickerhooks::openStockDocument = nullptr;
        pickerhooks::openVoucher = nullptr;
        CompanyTest::TearDown();
    }
};

TEST_P(frmttypeoptTest, StockTypePickOpensTheEntryWindow)
{
    gUserType = "";
    gUserId = 2;
    int opened = -1;
    pickerhooks::openStockDocument = [&](int tt, int, int) { opened = tt; };
    frmttypeopt w(t->conn, 0, false);
    EXPECT_EQ(w.windowTitle(), "Goods Outward - Transaction Types");
    ASSERT_EQ(w.lstttypes->count(), 1); // no type 0 for a user who is not an administrator
    w.cmdok->click();
    EXPECT_EQ(opened, 5);
    gUserType = "ADMIN";
    frmttypeopt admin(t->conn, 0, false);
    EXPECT_EQ(admin.lstttypes->count(), 2);
}

TEST_P(frmttypeoptTest, StockPointPicksLeaveAnIdOrZero)
{
    gLineStockPointId = 2;
    {
        frmttypeopt w(t->conn, 2, false);
        EXPECT_EQ(w.lstttypes->currentItem()->text(), "Godown");
        w.lstttypes->setCurrentRow(1);
        w.cmdok->click();
        EXPECT_EQ(gLineStockPointId, 1);
    }
    {
        frmttypeopt w(t->conn, 2, false);
        w.reject(); // Esc or the close box
        EXPECT_EQ(gLineStockPointId, 0);
    }
    std::vector<PointStock> rs = {{1, "Main", 4, 77}, {2, "Godown", 6.5, 77}, {1, "Main", 9, 78}};
    frmttypeopt w(t->conn, 1, false, nullptr, rs, 77);
    ASSERT_EQ(w.ltvStock->topLevelItemCount(), 2);
    EXPECT_EQ(w.ltvStock->topLevelItem(1)->text(1), "6.5");
    if (const QString dir = qEnvironmentVariable("VJ_SHOTS"); !dir.isEmpty() && GetParam() == testsupport::Engine::SQLite)
        w.grab().save(dir + "/frmttypeopt-stock.png");
    w.ltvStock->setCurrentItem(w.ltvStock->topLevelItem(1));
    w.cmdok->click();
    EXPECT_EQ(gLineStockPointId, 2);
}

TEST_P(frmttypeoptTest, VoucherPickerChecksBankAccounts)
{
    QString heading;
    pickerhooks::openVoucher = [&](const QString& doc, int, const QString& name, int) { heading = doc + "|" + name; };
    frmVouchertypes w(t->conn);
    ASSERT_EQ(w.lstttypes->count(), 2);
    if (const QString dir = qEnvironmentVariable("VJ_SHOTS"); !dir.isEmpty() && GetParam() == testsupport::Engine::SQLite)
        w.grab().save(dir + "/frmVouchertypes.png");
    testsupport::ScriptedMsgBox::Instance().Expect(" Bank Accounts are not Found.");
    w.cmdok->click();
    EXPECT_TRUE(heading.isEmpty());
    w.lstttypes->setCurrentRow(1);
    w.cmdok->click();
    EXPECT_EQ(heading, "R|Cash Receipt ( New )");
    testsupport::ScriptedMsgBox::Instance().VerifyDone();
}

INSTANTIATE_TEST_SUITE_P(Engines, frmttypeoptTest, testsupport::AllEngines(), testsupport::EngineName);

} // namespace

#include "setup/ui/SetupWindows.h"

namespace {
// Every window of the area has its registry entry, each name once.
TEST(SetupWindows, EveryNameOnce)
{
    QStringList names;
    for (const setupui::WindowEntry& e : setupui::Windows()) {
        EXPECT_TRUE(bool(e.open)) << e.name.toStdString();
        names << e.name;
    }
    for (const char* n : {"frmnewc", "frmttypeopt", "Si_New", "So_New", "Vo_NewEntry", "frmVouchertypes", "frmstockpoints",
                          "mnustockpoints", "mnuVanS", "Param_Ipm", "mnuitemparams", "Frm_PM_new", "frm_Pm_Selection",
                          "FRMPMVALUES", "frmsat", "frmdelfy", "FrmCloseDaybook"})
        EXPECT_EQ(names.count(QString::fromLatin1(n)), 1) << n;
}
} // namespace
