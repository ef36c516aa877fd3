#include "LoginFixture.h"
#include "platform/security/PasswordHash.h"
#include "support/TemplateDb.h"

using namespace testsupport;
using namespace logintest;

TEST(ModeFilter, ConditionsByTable)
{
    gViewModesOn = false;
    EXPECT_EQ(mdl012::GetModeFilter("0", true, true, true, true, true, true), "");
    gViewModesOn = true;
    struct Case { const char* mode; bool dh, db, tc, van, ord, she; const char* want; };
    for (const Case& c : {
             Case{"1,2,3", false, true, false, false, false, false, " And DayBook.Doc_Type in (1,2,3) "},
             Case{"0,1", true, true, false, false, false, false,
                  " And Doc_Header.Doc_Type in (0,1)  And DayBook.Doc_Type in (0,1) "},
             Case{"3", false, false, true, false, false, false, " And TcBook.Doc_Type in (3) "},
             Case{"0", false, false, false, true, false, false, " And Van_Header.Doc_Type in (0) "},
             Case{"1", true, false, false, false, true, true,
                  " And Doc_Header.Doc_Type in (1)  And Ord_Header.Doc_Type in (1)  And shedule.Doc_Type in (1) "},
             Case{"", true, true, false, false, false, false, ""},
             Case{"1,2,3", false, false, false, false, false, false, ""},
             // Only the eleven modes reach the statement; anything else shows no row.
             Case{"2,1", true, false, false, false, false, false, " And Doc_Header.Doc_Type in (-1) "},
             Case{"1) OR (1=1", false, true, false, false, false, false, " And DayBook.Doc_Type in (-1) "},
         })
        EXPECT_EQ(mdl012::GetModeFilter(c.mode, c.dh, c.db, c.tc, c.van, c.ord, c.she), c.want) << c.mode;
}

TEST(ModeFilter, TagsAndChoices)
{
    EXPECT_EQ(mdl012::ModeTag("0"), 0);
    EXPECT_EQ(mdl012::ModeTag("1,2,3"), 5);
    EXPECT_EQ(mdl012::ModeTag("0,1,2,3"), 10);
    EXPECT_EQ(mdl012::ModeTag("2,1"), -1);
    EXPECT_EQ(mdl012::TaskTypeOf(true, 0), 0);
    EXPECT_EQ(mdl012::TaskTypeOf(false, 1), 3);
    // Entry windows and reports turn the same choice into different modes.
    EXPECT_EQ(mdl012::ModeOfChoice(0, 1), "0,1");
    EXPECT_EQ(mdl012::ModeOfChoice(3, 3), "1,2,3");
    EXPECT_EQ(mdl012::ModeOfChoice(1, 1), "0,1,2,3");
    EXPECT_EQ(mdl012::ModeOfChoice(0, 2), "0");
    EXPECT_EQ(mdl012::ModeOfChoice(3, 0), "3");
    EXPECT_EQ(mdl012::ModeOfChoice(1, 0), "1");
    EXPECT_EQ(mdl012::KeyCodeOf(Qt::Key_F11), 122);
    EXPECT_EQ(mdl012::KeyCodeOf(Qt::Key_Z), 90);
    EXPECT_EQ(mdl012::ShiftCodeOf(Qt::ShiftModifier | Qt::ControlModifier), 3);
}

namespace {
// A company whose view modes are on, with the template's hot keys: reset
// Shift+Ctrl+F12, change Ctrl+F11.
class ViewModes : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        if (IsSkipped())
            return;
        db = std::make_unique<TestDb>(GetParam(), QStringLiteral("company"));
        testsupport::CreateFromTemplate(*db, schema::DbKind::Company);
        gCompanyConn = db->conn;
        gViewModesOn = true;
        gUserName = "ravi";
        gLoginUi.setUserPanel = [this](const QString& t) { panel = t; };
        mdl012::gModeUi.askPassword = [this] { ++asked; return typed; };
        mdl012::gModeUi.chooseMode = [this](int taskType, int, QString* mode) {
            chooserTaskType = taskType;
            chooserGot = *mode;
            *mode = choice;
            return true;
        };
        mdl012::gModeUi.closeAllChildWindows = [this] { ++closedAll; };
    }
    void TearDown() override { ResetLoginState(); }
    QString Press(int key, int shift, const QString& mode, bool entry, int accounts)
    {
        int k = key, s = shift;
        const QString out = mdl012::CheckModeHotKey(k, s, mode, entry, accounts);
        lastKey = k;
        return out;
    }
    std::unique_ptr<TestDb> db;
    QString panel, typed, choice, chooserGot;
    int asked = 0, closedAll = 0, chooserTaskType = -9, lastKey = 0;
};
} // namespace

TEST_P(ViewModes, PasswordsAreHashedAndAClearOneIsReplaced)
{
    auto& c = *db->conn;
    // The template brings no password: nothing unlocks, not even an empty one.
    EXPECT_FALSE(mdl012::CheckModePassword(c, 1, ""));
    mdl012::SetModePassword(c, 1, "Zero");
    const QString stored = c.Scalar("SELECT Password FROM Taskmode WHERE tasktype = 1").toString();
    EXPECT_TRUE(security::IsPasswordHash(stored));
    EXPECT_TRUE(mdl012::CheckModePassword(c, 1, "Zero"));
    EXPECT_FALSE(mdl012::CheckModePassword(c, 1, "zero"));
    EXPECT_FALSE(mdl012::CheckModePassword(c, 3, "Zero"));

    // An older clear value: accepted once, exactly, then kept as its hash;
    // another row of the type with a value differing in case is left alone.
    c.Execute("UPDATE Taskmode SET Password = 'Old' WHERE tasktype = 3");
    c.Execute("INSERT INTO Taskmode (tasktype, KeyCode, ShftCode, Password) VALUES (3, 99, 0, 'OLD')");
    EXPECT_FALSE(mdl012::CheckModePassword(c, 3, "old"));
    EXPECT_TRUE(mdl012::CheckModePassword(c, 3, "Old"));
    EXPECT_TRUE(mdl012::CheckModePassword(c, 3, "OLD"));
    c.Execute("DELETE FROM Taskmode WHERE tasktype = 3 AND KeyCode = 99");
    EXPECT_TRUE(mdl012::CheckModePassword(c, 3, "Old"));
    EXPECT_TRUE(security::IsPasswordHash(c.Scalar("SELECT Password FROM Taskmode WHERE tasktype = 3").toString()));
    EXPECT_TRUE(mdl012::CheckModePassword(c, 3, "Old"));
}

TEST_P(ViewModes, HotKeys)
{
    auto& c = *db->conn;
    mdl012::SetModePassword(c, 1, "inv");
    mdl012::SetModePassword(c, 3, "acc");
    mdl012::SetModePassword(c, 2, "vou");
    const int F11 = 122, F12 = 123, Ctrl = 2, ShiftCtrl = 3;

    // The change key on an accounting report: the keys of type 1, the
    // password and the captions of type 3.
    typed = "acc";
    choice = "0,1";
    EXPECT_EQ(Press(F11, Ctrl, "1,2,3", false, 1), "0,1");
    EXPECT_EQ(lastKey, 0); // the window does not act on the key
    EXPECT_EQ(chooserTaskType, 3);
    EXPECT_EQ(chooserGot, "1,2,3");
    EXPECT_EQ(panel, "(A)ravi");

    // A wrong password: no chooser, the mode stays, nothing is said.
    typed = "inv";
    chooserTaskType = -9;
    EXPECT_EQ(Press(F11, Ctrl, "1,2,3", false, 1), "1,2,3");
    EXPECT_EQ(chooserTaskType, -9);

    // The voucher screen: the keys of entry windows, the password of type 2.
    typed = "vou";
    choice = "3";
    EXPECT_EQ(Press(F11, Ctrl, "0", true, 1), "3");
    EXPECT_EQ(chooserTaskType, 2);

    // The stock document screen keeps mode "2" whatever is pressed.
    asked = 0;
    EXPECT_EQ(Press(F11, Ctrl, "2", true, 0), "2");
    EXPECT_EQ(asked, 0);

    // Another key does nothing.
    EXPECT_EQ(Press(F11, 0, "1,2,3", false, 0), "1,2,3");
    EXPECT_EQ(asked, 0);

    // The reset key closes every child window and goes back to "3".
    EXPECT_EQ(Press(F12, ShiftCtrl, "0,1", false, 0), "3");
    EXPECT_EQ(closedAll, 1);
    EXPECT_EQ(panel, "(3)ravi");

    // View modes off: the keys do nothing; the mode follows the documents.
    gViewModesOn = false;
    EXPECT_EQ(Press(F12, ShiftCtrl, "1,2,3", false, 0), "0");
    c.Execute("INSERT INTO Doc_Header (Doc_Id, Doc_Date, Tt_Id, Doc_Type) VALUES (1, ?, 1, 3)", {QDate(2024, 4, 15)});
    EXPECT_EQ(Press(F11, Ctrl, "1,2,3", false, 0), "3");
    EXPECT_EQ(closedAll, 1);
}

TEST_P(ViewModes, Captions)
{
    EXPECT_EQ(mdl012::ModeCaption("1,2,3", 1), "(N)ravi");
    EXPECT_EQ(mdl012::ModeCaption("2,1", 1), "ravi");
    EXPECT_EQ(mdl012::ChngModeDisplay("0", 0), "Actual");
    EXPECT_EQ(mdl012::ChngModeDisplay("0,1,2,3", 3), "All");
    EXPECT_EQ(mdl012::ChngModeDisplay("2,1", 3), "Accounting");
    db->conn->Execute("DELETE FROM DispOpt WHERE TaskType = 1 AND ModeTag = 5");
    EXPECT_EQ(mdl012::ModeCaption("1,2,3", 1), "()ravi");
    gCompanyConn.reset();
    mdl012::ShowModeCaption("3", 0);
    EXPECT_EQ(panel, "(3)ravi");
    gViewModesOn = false;
    panel.clear();
    mdl012::ShowModeCaption("3", 0);
    EXPECT_EQ(panel, "");
}

INSTANTIATE_TEST_SUITE_P(Engines, ViewModes, AllEngines(), EngineName);
