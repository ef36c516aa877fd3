#include "MastersFixture.h"
#include "masters/AccountDelete.h"
#include "masters/AccountUse.h"
#include "masters/ChartTree.h"

using namespace testsupport;
using namespace mastersfixture;

namespace {

class ChartTest : public CompanyTest {
protected:
    const masters::ChartLine* Line(const masters::ChartTree& t, int id)
    {
        for (const auto& l : t.lines)
            if (l.id == id)
                return &l;
        return nullptr;
    }
};

// Openings on both sides net on the line; no openings at all give a
// balanced footer; a branch counts only its own rows.
TEST_P(ChartTest, LinesAndTotalsShowTheOpenings)
{
    Node(500, "A", 14, 3, 9, 0, "A", "Ravi Traders"); // Rec_order 0: before its group
    masters::ChartTree empty = masters::LoadChartTree(c(), 0, false, 0);
    EXPECT_TRUE(empty.footer.contains("Difference  0.00 Dr")) << empty.footer.toStdString();
    EXPECT_TRUE(empty.footer.endsWith(QString(12, ' ') + "0.00" + QString(12, ' ') + "0.00"))
        << empty.footer.toStdString();
    // Every parent comes before its members.
    QSet<int> seen;
    for (const auto& l : empty.lines) {
        EXPECT_TRUE(l.parent == 0 || seen.contains(l.parent)) << l.id;
        seen.insert(l.id);
    }
    const masters::ChartLine* ravi = Line(empty, 500);
    ASSERT_TRUE(ravi);
    EXPECT_EQ(ravi->depth, 3);
    EXPECT_EQ(ravi->text.size(), 40 - 6 + 1 + 8 + 15 + 32);
    EXPECT_TRUE(ravi->text.endsWith("0.00" + QString(16, ' '))); // an asset shows 0.00 as debit
    EXPECT_TRUE(Line(empty, 5)->text.endsWith(QString(16, ' ') + QString(12, ' ') + "0.00")); // a liability, credit
    EXPECT_TRUE(Line(empty, 14)->text.endsWith(QString(32, ' '))); // a group stays blank

    Opening(500, 1000, "D", 1);
    Opening(500, 400, "C", 2);
    Opening(500, 50, "D", 2, 1); // series class 1: never counted here
    Opening(5, 999, "C", 1);     // account 5: shown, never totalled
    masters::ChartTree all = masters::LoadChartTree(c(), 0, false, 0);
    EXPECT_EQ(Line(all, 500)->debit, 600);
    EXPECT_TRUE(Line(all, 500)->text.contains("600.00"));
    EXPECT_EQ(all.totals.debit, 600);
    EXPECT_EQ(all.totals.credit, 0);
    EXPECT_TRUE(all.footer.contains("Difference  600.00 Cr"));
    EXPECT_TRUE(Line(all, 5)->text.contains("999.00"));

    masters::ChartTree b2 = masters::LoadChartTree(c(), 2, false, 0);
    EXPECT_EQ(Line(b2, 500)->credit, 400);
    EXPECT_EQ(b2.totals.credit, 400);
    const masters::ChartTotals t2 = masters::LoadChartTotals(c(), 2, false);
    EXPECT_EQ(t2.debit, b2.totals.debit);
    EXPECT_EQ(t2.credit, b2.totals.credit);
    EXPECT_EQ(masters::LoadChartTotals(c(), 0, true).debit, 0); // view modes on: class 3 only
}

TEST(ChartLayout, WidthsAndFields)
{
    EXPECT_EQ(masters::Screen_ResWise_Width(1024), 0);
    EXPECT_EQ(masters::Screen_ResWise_Width(1280), 26);
    EXPECT_EQ(masters::Screen_ResWise_Width(1289), 26); // 26.5 to even
    EXPECT_EQ(masters::Screen_ResWise_Width(1299), 28); // 27.5 to even
    EXPECT_EQ(masters::ExtraNameWidth(26, 12001), 54);
    EXPECT_EQ(masters::ExtraNameWidth(0, 12001), 27);
    EXPECT_EQ(masters::ExtraNameWidth(26, 12000), 0);
    EXPECT_EQ(masters::ChartHeader(0).size(), 42 + 8 + 15 + 32);
    masters::ChartTotals t{100, 250};
    EXPECT_TRUE(masters::DifferenceLine("Diff", "OPD", 1, t).endsWith("150.00" + QString(16, ' ')));
}

class DeleteTest : public CompanyTest {};

// The refusals in their order, each changing nothing.
TEST_P(DeleteTest, RefusalsComeInTheirOrder)
{
    Node(600, "G", 1, 1, 9, 50);
    Node(601, "A", 600, 2, 1, 51);
    Node(700, "A", 1, 1, 10, 52);
    Opening(700, 0.01, "D");
    Node(701, "A", 1, 1, 11, 53);
    Opening(701, 10, "C");
    Node(702, "A", 1, 1, 12, 54);
    auto& box = ScriptedMsgBox::Instance();
    struct Case {
        int id;
        QStringList script; // message, then its answer
    };
    const std::vector<Case> cases = {
        {6, {"Default accounts can't be deleted"}},
        {600, {"Selected group have child information. So, you can't delete it."}},
        {9998, {"Are you sure you want to delete this account ?", "Default accounts can't be deleted "}},
        {700, {"Are you sure", "Selected account has opening balance. So, you can't delete it."}},
        {701, {"Are you sure", " This Account has found Documents "}},
        {702, {"Are you sure"}}, // answered No
    };
    const int rows = c().Scalar("SELECT COUNT(*) FROM Accmst").toInt();
    for (const Case& k : cases) {
        SCOPED_TRACE(k.id);
        box.Reset();
        for (const QString& m : k.script)
            box.Expect(m, m.startsWith("Are you sure") && k.id != 702 ? vbYes : (k.id == 702 ? vbNo : vbOK));
        EXPECT_FALSE(masters::DeleteAccount(c(), k.id));
        box.VerifyDone();
        EXPECT_EQ(box.Shown().size(), k.script.size());
        EXPECT_EQ(c().Scalar("SELECT COUNT(*) FROM Accmst").toInt(), rows);
    }
}

// Locked by another edit: refused after the question, nothing deleted;
// free: the row and what hangs on it go; a group's question names it.
TEST_P(DeleteTest, LockedAccountStaysFreeOneGoesWithItsRows)
{
    Node(700, "A", 1, 1, 10, 52);
    Node(710, "G", 1, 1, 11, 53);
    Opening(700, 0, "C");
    c().Execute("INSERT INTO AccAdr (Act_id, Person) VALUES (700, 'x')");
    c().Execute("INSERT INTO accbdg (Act_id, Mon_index, BdgAmt) VALUES (700, 1, 5)");
    c().Execute("INSERT INTO Tax_Rates (Act_id, Cst) VALUES (700, 2)");
    auto& box = ScriptedMsgBox::Instance();
    const int held = mdlGeneral::AcquireEditLock("ACC700");
    ASSERT_GT(held, 0);
    box.Expect("Are you sure you want to delete this account ?", vbYes);
    box.Expect("Another user is modifying this account ");
    EXPECT_FALSE(masters::DeleteAccount(c(), 700));
    box.VerifyDone();
    EXPECT_EQ(c().Scalar("SELECT COUNT(*) FROM Accmst WHERE Act_Id = 700").toInt(), 1);
    mdlGeneral::ReleaseEditLock("ACC700", held);

    box.Reset();
    box.Expect("Are you sure you want to delete this account ?", vbYes);
    EXPECT_TRUE(masters::DeleteAccount(c(), 700));
    box.VerifyDone();
    for (const char* t : {"Accmst", "AccAdr", "accbdg", "Tax_Rates", "daybook"})
        EXPECT_EQ(c().Scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE Act_id = 700").arg(t)).toInt(), 0) << t;
    // The lock was given up.
    const int again = mdlGeneral::AcquireEditLock("ACC700");
    EXPECT_GT(again, 0);
    mdlGeneral::ReleaseEditLock("ACC700", again);

    box.Reset();
    box.Expect("Are you sure you want to delete this account Group?", vbYes);
    EXPECT_TRUE(masters::DeleteAccount(c(), 710));
    box.VerifyDone();
}

// Without the delete right of the accounts task nothing happens.
TEST_P(DeleteTest, WithoutTheRightNothingIsDeleted)
{
    Node(700, "A", 1, 1, 10, 52);
    gUserId = 2;
    gUserType.clear();
    EXPECT_FALSE(masters::DeleteAccount(c(), 700));
    EXPECT_TRUE(ScriptedMsgBox::Instance().Shown().isEmpty());
    EXPECT_EQ(c().Scalar("SELECT COUNT(*) FROM Accmst WHERE Act_Id = 700").toInt(), 1);
}

// Every use check runs on a fresh company (its tables and columns exist)
// and finds one use.
TEST_P(DeleteTest, UseChecksFindTheirTables)
{
    Node(700, "A", 1, 1, 10, 52);
    EXPECT_FALSE(masters::isaccountavilable(c(), 700, false, "3"));
    EXPECT_FALSE(masters::isaccountavilable(c(), 700, true, "3"));
    EXPECT_FALSE(masters::isstockpointavilable(c(), 3));
    EXPECT_FALSE(masters::isVanavilable(c(), 3));
    EXPECT_FALSE(masters::isSalesManAvilable(c(), 3));
    EXPECT_FALSE(masters::isitemavilable(c(), 3));
    c().Execute("INSERT INTO TTYPES (Tt_Id, Cash_naccno) VALUES (900, 700)");
    ScriptedMsgBox::Instance().Expect(" This Account has selected In Transaction Types Creation ");
    EXPECT_TRUE(masters::isaccountavilable(c(), 700, false, "3"));
    EXPECT_FALSE(masters::isaccountavilable(c(), 700, true, "3"));
    c().Execute("INSERT INTO Areas (Area_Id, Area_Name, Salesman_Id) VALUES (77, 'North', 3)");
    EXPECT_TRUE(masters::isSalesManAvilable(c(), 3));
}

INSTANTIATE_TEST_SUITE_P(Engines, ChartTest, AllEngines(), EngineName);
INSTANTIATE_TEST_SUITE_P(Engines, DeleteTest, AllEngines(), EngineName);

} // namespace
