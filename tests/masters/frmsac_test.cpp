#include "MastersFixture.h"
#include "masters/AccountKinds.h"
#include "masters/OpeningRows.h"
#include "masters/ui/frmsac.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTreeWidget>

using namespace testsupport;
using namespace mastersfixture;

namespace {

class FrmsacTest : public CompanyTest {};

void Shot(QWidget& w, const QString& name)
{
    const QString dir = qEnvironmentVariable("VJ_SHOTS", QDir::tempPath());
    w.grab().save(dir + "/" + name);
}

// A new customer typed key by key with bill-wise openings, saved with
// "&Another"; a failing save keeps what was typed; found again it can be
// cancelled; F9 works on the opening tab only.
TEST_P(FrmsacTest, CreatesFindsAndKeepsInputOnFailure)
{
    frmsac w(t->conn);
    w.m_nactype = "Customer";
    w.SetUp();
    w.show();
    EXPECT_EQ(w.windowTitle(), "Account Creation..");
    EXPECT_TRUE(w.TXT_CODE->text().startsWith("A"));
    QTest::keyClicks(w.txtname, "9ravi traders");
    EXPECT_EQ(w.txtname->text(), "Ravi traders");
    w.TXT_CODE->clear();
    QTest::keyClicks(w.TXT_CODE, "rt 1");
    EXPECT_EQ(w.TXT_CODE->text(), "RT 1");
    ASSERT_NE(w.acctree2->currentItem(), nullptr); // a group offered to customers
    w.CHK_OPBAL->setChecked(true);
    EXPECT_TRUE(w.SSTab1->isTabVisible(3));
    masters::OpeningRows& m = *w.Rows();
    auto row = [&](int r, const char* series, int no, const char* amount, const char* sign) {
        m.setData(m.index(r, 1), series);
        m.setData(m.index(r, 2), no);
        m.setData(m.index(r, 4), "31/Mar/2024");
        m.setData(m.index(r, 5), amount);
        m.setData(m.index(r, 6), sign);
    };
    row(0, "A", 1, "1500", "Dr");
    row(1, "A", 2, "2000", "Cr");
    row(2, "A", 3, "10", "Dr");
    EXPECT_EQ(w.TXTOBAL->text(), "490.00");
    EXPECT_EQ(w.cmbsgn->currentText(), "Cr");

    // F9 on the general tab leaves the rows alone; on the opening tab it
    // removes the current row.
    w.SSTab1->setCurrentIndex(0);
    w.grd_opbal->setCurrentIndex(m.index(2, 1));
    QTest::keyClick(&w, Qt::Key_F9);
    EXPECT_EQ(m.CountRows(), 3);
    w.SSTab1->setCurrentIndex(3);
    Shot(w, "frmsac-openings.png");
    QTest::keyClick(&w, Qt::Key_F9);
    EXPECT_EQ(m.CountRows(), 2);
    w.SSTab1->setCurrentIndex(0);
    Shot(w, "frmsac-general.png");
    w.SSTab1->setCurrentIndex(1);
    Shot(w, "frmsac-address.png");
    w.SSTab1->setCurrentIndex(0);

    // A failure at the address keeps the window as typed.
    RefuseAddressRows(true);
    ScriptedMsgBox::Instance().Expect("address refused");
    w.New_Click();
    ScriptedMsgBox::Instance().VerifyDone();
    EXPECT_EQ(w.txtname->text(), "Ravi traders");
    EXPECT_EQ(m.CountRows(), 2);
    EXPECT_EQ(c().Scalar("SELECT COUNT(*) FROM Accmst WHERE Act_Name = 'Ravi traders'").toInt(), 0);
    RefuseAddressRows(false);

    // "&Another" saves and clears for the next account.
    w.New_Click();
    const int id = c().Scalar("SELECT Act_Id FROM Accmst WHERE Act_Name = 'Ravi traders'").toInt();
    ASSERT_GT(id, 0);
    EXPECT_TRUE(w.txtname->text().isEmpty());
    EXPECT_EQ(w.TXT_CODE->text(), masters::NextAccountCode(c()));
    EXPECT_EQ(c().Scalar("SELECT COUNT(*) FROM daybook WHERE Act_ID = ? AND Doc_ID = -1", {id}).toInt(), 2);

    // Found again: loaded with its rows; Cancel returns to a new account.
    w.OpenFound(id);
    EXPECT_EQ(w.txtname->text(), "Ravi traders");
    EXPECT_EQ(w.cmdnew->text(), "&Delete");
    EXPECT_EQ(w.cmdcancel->text(), "&Cancel");
    EXPECT_TRUE(w.CHK_OPBAL->isChecked());
    EXPECT_EQ(w.Rows()->CountRows(), 2);
    EXPECT_GT(w.LOCK_ID, 0);
    w.Cancel_Click();
    EXPECT_EQ(w.LOCK_ID, 0);
    EXPECT_EQ(w.cmdcancel->text(), "&Close");
    EXPECT_TRUE(w.txtname->text().isEmpty());
}

// The list of accounts' New names its selected node: the new account takes
// that node's kind and is no row yet; Edit opens the row under its lock.
TEST_P(FrmsacTest, TakesTheListsVariables)
{
    Node(700, "A", 14, 3, 9, 40, "A", "Ravi");
    c().Execute("UPDATE Accmst SET Act_Type = 'Supplier' WHERE Act_Id = 700");
    frmsac n(t->conn);
    n.SetVariables({{"FromOnscr", true}, {"m_ed", false}, {"m_accflg", true}, {"SelectGroup", 14}, {"AccNo", 700}});
    n.SetUp();
    EXPECT_EQ(n.AccNo, 0);
    EXPECT_EQ(n.m_nactype, "Supplier");
    EXPECT_EQ(n.cmbsgn->currentText(), "Cr");

    // A new Profit & Loss group: the general tab alone, no kind, no Find.
    frmsac g(t->conn);
    g.SetVariables({{"m_ed", false}, {"m_accflg", false}, {"m_nactype", "Profit & Loss"}});
    g.SetUp();
    g.show();
    EXPECT_EQ(g.windowTitle(), "Account Group Creation");
    EXPECT_FALSE(g.CmdFind->isVisible());
    EXPECT_FALSE(g.SSTab1->isTabVisible(1));
    Shot(g, "frmsac-group.png");

    const int lock = mdlGeneral::AcquireEditLock("ACC700");
    {
        frmsac e(t->conn);
        e.SetVariables({{"FromOnscr", true}, {"m_ed", true}, {"m_accflg", true}, {"LOCK_ID", lock}, {"AccNo", 700}});
        e.SetUp();
        EXPECT_EQ(e.windowTitle(), "Editing Account");
        EXPECT_EQ(e.txtname->text(), "Ravi");
        EXPECT_FALSE(e.cmdnew->isEnabled());
    }
    // The window gave the lock up when it closed.
    const int again = mdlGeneral::AcquireEditLock("ACC700");
    EXPECT_GT(again, 0);
    mdlGeneral::ReleaseEditLock("ACC700", again);
}

INSTANTIATE_TEST_SUITE_P(Engines, FrmsacTest, AllEngines(), EngineName);

} // namespace
