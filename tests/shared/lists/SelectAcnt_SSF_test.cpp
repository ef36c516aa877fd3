#include "ListFixtures.h"
#include "shared/general/HouseStyle.h"
#include "shared/lists/PickListQuery.h"
#include "shared/lists/ui/PickListModel.h"
#include "shared/lists/ui/SelectAcnt_SSF.h"
#include "support/TemplateDb.h"

#include <QElapsedTimer>
#include <iostream>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QTimer>
#include <QtTest/QTest>

using namespace testsupport;
using namespace listfixtures;

namespace {

class PickListTest : public CompanyTest {
protected:
    void SetUp() override
    {
        CompanyTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        AddParties(*t->conn, 300);
    }
    QStringList Names(const SelectAcnt_SSF& d, int col = 2)
    {
        QStringList out;
        for (int r = 0; r < d.Model()->rowCount(); ++r)
            out << d.Model()->Text(r, col);
        return out;
    }
    static void SearchByContainedText(bool on)
    {
        sessionhooks::itemSearchByCode = [on] { return on ? 1 : 0; };
    }
};

// The caller's record filter with a literal keeps matching: only the banks.
TEST_P(PickListTest, BankFilterListsTheBankAccounts)
{
    SelectAcnt_SSF d;
    d.Filterstring = "Act_type='Bank'";
    ASSERT_TRUE(d.FillGrid(PartyQuery()));
    const QStringList names = Names(d);
    ASSERT_EQ(names.size(), 12); // every 25th of 300
    for (const QString& n : names)
        EXPECT_TRUE(n.startsWith("State Bank A/c")) << n.toStdString();
    EXPECT_EQ(d.Lbl_Records->text(), "Total No. Of Records : 12");
    EXPECT_TRUE(std::is_sorted(names.begin(), names.end(), [](const QString& a, const QString& b) {
        return QString::compare(a, b, Qt::CaseInsensitive) < 0;
    }));

    // The company orders accounts by code instead.
    t->conn->Execute("UPDATE Sysprm SET Acc_codeOrder = 1");
    SelectAcnt_SSF byCode;
    byCode.Filterstring = "Act_type='Bank'";
    byCode.FillGrid(PartyQuery());
    EXPECT_EQ(byCode.Model()->Text(0, 1), "P0000");
    EXPECT_EQ(byCode.Model()->Text(1, 1), "P0025");

    // The filter's value bound, not written into the text: the same rows.
    SelectAcnt_SSF bound;
    bound.Filterstring = "Act_type = ?";
    bound.FilterParams = {QStringLiteral("Bank")};
    ASSERT_TRUE(bound.FillGrid(PartyQuery()));
    EXPECT_EQ(bound.Model()->rowCount(), 12);
    EXPECT_EQ(bound.Model()->Text(0, 1), "P0000");
}

// The choice comes back from Pick() as a value; the globals follow it.
TEST_P(PickListTest, PickHandsBackTheChosenRow)
{
    for (bool choose : {true, false}) {
        SelectAcnt_SSF d;
        ASSERT_TRUE(d.FillGrid(PartyQuery()));
        QTimer::singleShot(0, &d, [&] {
            QTest::keyClicks(d.Txt_Name, "O'Brien");
            QTest::keyClick(d.Txt_Name, choose ? Qt::Key_Return : Qt::Key_Escape);
        });
        const lists::PickResult r = d.Pick();
        EXPECT_EQ(r.chosen, choose);
        EXPECT_EQ(r.id, choose ? kFirstParty - 1 : 0);
        EXPECT_EQ(r.code, choose ? "OBE" : "");
        EXPECT_EQ(r.name, choose ? "O'Brien Exports" : "");
        EXPECT_EQ(gSelectedId, r.id);
    }
}

// Typed text narrows the list by name or code; a quote is text, and "%"
// and "_" are found literally.
TEST_P(PickListTest, TypedTextFindsNamesWithQuotesPercentAndUnderscore)
{
    SearchByContainedText(true);
    gSelectedCode = "old";
    SelectAcnt_SSF d;
    ASSERT_TRUE(d.FillGrid(PartyQuery()));
    d.show();
    struct Case {
        QString typed;
        QStringList names;
    };
    for (const Case& c : {Case{"O'Bri", {"O'Brien Exports"}}, Case{"50%", {"50% Off Store"}},
                          Case{"A_B", {"A_B Traders"}}, Case{"p0299", {PartyName(299)}}}) {
        d.Txt_Name->clear();
        QTest::keyClicks(d.Txt_Name, c.typed);
        EXPECT_EQ(Names(d), c.names) << c.typed.toStdString();
    }
    // Enter picks the one row left.
    d.Txt_Name->clear();
    QTest::keyClicks(d.Txt_Name, "O'Brien");
    ASSERT_EQ(d.Model()->rowCount(), 1);
    EXPECT_TRUE(d.CurrentRowSelected());
    QTest::keyClick(d.Txt_Name, Qt::Key_Return);
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(gSelectedId, kFirstParty - 1);
    EXPECT_EQ(gSelectedCode, "OBE");
    EXPECT_EQ(gSelectedName, "O'Brien Exports");
}

// Without contained-text search the boxes position the list on the first
// row that begins with the typed text.
TEST_P(PickListTest, PrefixSearchMovesToTheFirstMatchAndFillsTheOtherBox)
{
    SearchByContainedText(false);
    SelectAcnt_SSF d;
    ASSERT_TRUE(d.FillGrid(PartyQuery()));
    d.show();
    const int all = d.Model()->rowCount();
    QTest::keyClicks(d.Txt_Name, "sun");
    EXPECT_EQ(d.Model()->rowCount(), all);
    ASSERT_GE(d.CurrentRow(), 0);
    EXPECT_TRUE(d.Model()->Text(d.CurrentRow(), 2).startsWith("Sunita"));
    EXPECT_TRUE(d.CurrentRowSelected());
    EXPECT_EQ(d.Txt_Code->text(), ""); // not an exact name

    QTest::keyClicks(d.Txt_Code, "p0003");
    EXPECT_EQ(d.Model()->Text(d.CurrentRow(), 1), "P0003");
    EXPECT_EQ(d.Txt_Name->text(), d.Model()->Text(d.CurrentRow(), 2)); // exact code: the name follows
    QTest::keyClick(d.Txt_Code, Qt::Key_Return);
    EXPECT_EQ(gSelectedId, kFirstParty + 3);
}

// Esc cancels: the id is 0, the texts keep what they held.
TEST_P(PickListTest, EscapeCancelsAndClearsTheId)
{
    gSelectedId = kFirstParty + 10;
    gSelectedName = "before";
    SelectAcnt_SSF d;
    ASSERT_TRUE(d.FillGrid(PartyQuery()));
    d.show();
    // The caller's id is preselected, its code and name in the boxes.
    EXPECT_EQ(d.Model()->Text(d.CurrentRow(), 0).toInt(), kFirstParty + 10);
    EXPECT_TRUE(d.CurrentRowSelected());
    EXPECT_EQ(d.Txt_Code->text(), "P0010");
    QTest::keyClick(d.FG_List, Qt::Key_Escape);
    EXPECT_EQ(d.result(), QDialog::Rejected);
    EXPECT_EQ(gSelectedId, 0);
    EXPECT_EQ(gSelectedName, "before");
    EXPECT_EQ(d.SearchType, 0);
    EXPECT_TRUE(d.Filterstring.isEmpty());
}

// A preset id that is not listed selects nothing: Enter chooses nothing
// until the user moves into the list.
TEST_P(PickListTest, AnUnlistedPresetIdLeavesNothingToChoose)
{
    gSelectedId = 6; // Cash: not a party
    SelectAcnt_SSF d;
    ASSERT_TRUE(d.FillGrid(PartyQuery()));
    d.show();
    EXPECT_FALSE(d.CurrentRowSelected());
    QTest::keyClick(d.Txt_Name, Qt::Key_Return);
    EXPECT_TRUE(d.isVisible());
    QTest::keyClick(d.Txt_Code, Qt::Key_Down); // into the list: its row is now chosen by Enter
    EXPECT_TRUE(d.CurrentRowSelected());
    QTest::keyClick(d.FG_List, Qt::Key_Down);
    const int want = d.Model()->Text(d.CurrentRow(), 0).toInt();
    EXPECT_EQ(d.CurrentRow(), 1);
    QTest::keyClick(d.FG_List, Qt::Key_Return);
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(gSelectedId, want);
}

// FormHide keeps the window and its rows for the next show; its Cancel
// leaves the caller's preset id.
TEST_P(PickListTest, HiddenWindowKeepsItsRowsAndThePresetId)
{
    SelectAcnt_SSF d;
    d.FormHide = true;
    ASSERT_TRUE(d.FillGrid(PartyQuery()));
    const int rows = d.Model()->rowCount();
    gSelectedId = 42;
    d.show();
    QTest::keyClick(d.Txt_Name, Qt::Key_Escape);
    EXPECT_EQ(gSelectedId, 42);
    EXPECT_EQ(d.Model()->rowCount(), rows);
    EXPECT_TRUE(d.FormHide);
    d.show();
    QTest::keyClick(d.Txt_Name, Qt::Key_Return);
    EXPECT_EQ(gSelectedId, kFirstParty - 2); // the first row by name: "50% Off Store"
}

// Serial numbers: no code box, the number comes back in the name, the id 0.
TEST_P(PickListTest, SerialNumbersComeBackInTheName)
{
    SelectAcnt_SSF d;
    d.SearchType = 5;
    lists::PickQuery q;
    q.select = "SELECT * FROM (VALUES ('SN-001', 'SN-001', 'SN-001', 0), ('SN-002', 'SN-002', 'SN-002', 0)) AS v";
    ASSERT_TRUE(d.FillGrid(q));
    d.show();
    EXPECT_EQ(d.windowTitle(), "Select Serial No.");
    EXPECT_TRUE(d.Txt_Code->isHidden());
    EXPECT_EQ(d.Label2->text(), "Serial No.");
    QTest::keyClick(d.FG_List, Qt::Key_Down);
    QTest::keyClick(d.FG_List, Qt::Key_Return);
    EXPECT_EQ(gSelectedId, 0);
    EXPECT_EQ(gSelectedName, "SN-002");
}

// The contact details follow the current account.
TEST_P(PickListTest, ContactDetailsFollowTheCurrentAccount)
{
    SearchByContainedText(true);
    SelectAcnt_SSF d;
    ASSERT_TRUE(d.FillGrid(PartyQuery()));
    d.show();
    QTest::keyClicks(d.Txt_Name, "Kiran Stores 19");
    ASSERT_EQ(d.Model()->rowCount(), 1);
    const int id = d.Model()->Text(0, 0).toInt();
    EXPECT_EQ(d.LblPhone->text(), QStringLiteral("Phone  : 0861-%1").arg(200000 + id) + QString(18, ' ') +
                                      QStringLiteral("Mobile : 98480%1").arg(10000 + id));
    EXPECT_EQ(d.lblarea->text(), QStringLiteral("Person : Person %1  Area : %2").arg(id).arg(id % 2 ? "Market Road" : "Gandhi Nagar"));
}

// A query that fails is reported and leaves the list as it was.
TEST_P(PickListTest, AFailingQueryIsReported)
{
    SelectAcnt_SSF d;
    lists::PickQuery q = PartyQuery();
    q.where += " AND No_Such_Column = 1";
    ScriptedMsgBox::Instance().Expect("cannot be read");
    EXPECT_FALSE(d.FillGrid(q));
    EXPECT_EQ(d.Model()->rowCount(), 0);
}

// A few hundred accounts, as a person sees them.
TEST_P(PickListTest, Screenshot)
{
    if (GetParam() != Engine::SQLite)
        GTEST_SKIP() << "one picture is enough";
    gSelectedId = kFirstParty + 7;
    SelectAcnt_SSF d;
    d.WithBal = false;
    ASSERT_TRUE(d.FillGrid(PartyQuery()));
    d.show();
    QTest::qWait(50);
    EXPECT_TRUE(d.Txt_Name->hasFocus());
    EXPECT_FALSE(d.Txt_Name->hasSelectedText()); // the caret after the text, nothing selected
    const QString path = SaveShot(&d, "vj_select_account");
    // The house look: the window's pale blue behind the controls.
    EXPECT_EQ(d.grab().toImage().pixelColor(2, 2), mdlGeneral::VbColor(mdlGeneral::kFormBackColor));
    EXPECT_TRUE(QFile::exists(path));
    EXPECT_FALSE(d.FG_List->isColumnHidden(1));
    EXPECT_TRUE(d.FG_List->isColumnHidden(0));
    EXPECT_TRUE(d.FG_List->isColumnHidden(4));
}

INSTANTIATE_TEST_SUITE_P(Engines, PickListTest, AllEngines(), EngineName);

// Thousands of rows: one query, no query per row; filling and typing stay quick.
TEST(PickListSpeed, ThousandsOfAccountsFillAndFilterQuickly)
{
    TestDb t(Engine::SQLite);
    testsupport::CreateFromTemplate(t, schema::DbKind::Company);
    gCompanyConn = t.conn;
    AddParties(*t.conn, 20000);
    sessionhooks::itemSearchByCode = [] { return 1; };
    SelectAcnt_SSF d;
    QElapsedTimer timer;
    timer.start();
    ASSERT_TRUE(d.FillGrid(PartyQuery()));
    d.show();
    EXPECT_EQ(d.Model()->rowCount(),
              t.conn->Scalar("SELECT COUNT(*) FROM Accmst WHERE Act_Cat = 'A' AND Act_Id > 8").toInt());
    const qint64 fill = timer.restart();
    QTest::keyClicks(d.Txt_Name, "Meena");
    const qint64 typing = timer.elapsed();
    std::cout << "fill " << fill << " ms, five keystrokes " << typing << " ms\n";
    EXPECT_LT(fill, 1500) << "fill took " << fill << " ms";
    EXPECT_LT(typing, 3000) << "five keystrokes took " << typing << " ms";
    int meenas = 0;
    for (int i = 0; i < 20000; ++i)
        meenas += (i % 25 != 0 && PartyName(i).startsWith("Meena")) ? 1 : 0;
    EXPECT_EQ(d.Model()->rowCount(), meenas);
    sessionhooks::Reset();
    gCompanyConn.reset();
}

// Column widths of the list, in twips.
TEST(PickListLayout, ColumnWidthsFollowTheOptions)
{
    struct Case {
        int type;
        bool accountOnly, withBal, tin;
        QList<int> widths;
    };
    for (const Case& c : {Case{0, true, false, false, {0, 950, 5700, 0, 0, 0, 0}},
                          Case{0, false, true, false, {0, 700, 2800, 767, 1400, 0, 0}},
                          Case{0, false, false, true, {0, 950, 3800, 950, 0, 0, 1400}},
                          Case{6, false, false, false, {0, 0, 6000, 0, 0, 0, 0}}})
        EXPECT_EQ(lists::PickListColumnWidths(6000, c.type, c.accountOnly, c.withBal, c.tin, 7), c.widths);
    // Halves go to the even twip: (6030-300)/6 = 955, 4*5730/6 = 3820; (6033-300)/6 = 955.5 -> 956
    EXPECT_EQ(lists::PickListColumnWidths(6033, 0, false, false, false, 4)[1], 956);
    EXPECT_EQ(lists::PickListColumnWidths(6021, 0, false, false, false, 4)[1], 954); // 953.5 -> 954
}

} // namespace
