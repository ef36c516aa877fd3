#include "shared/controls/ui/AutoComplete.h"
#include "shared/controls/ui/KeyFilters.h"
#include "shared/general/SessionState.h"
#include "support/TestSupport.h"
#include "shared/controls/AutoCompleteList.h"

#include <QLineEdit>
#include <QTest>

using namespace testsupport;

namespace {

class AutoCompleteTest : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        t = std::make_unique<TestDb>(GetParam());
        const bool pg = t->conn->IsPostgres();
        t->conn->Execute(QStringLiteral("CREATE TABLE Accmst (Act_Id INTEGER, Act_Name %1)")
                             .arg(pg ? "citext" : "TEXT COLLATE NOCASE"));
        int id = 0;
        std::vector<QVariantList> rows;
        for (const QVariant& n : {QVariant(QStringLiteral("Zenith Motors")), QVariant(QStringLiteral("Abc Traders")),
                                  QVariant(QStringLiteral("Bharat Agencies")), QVariant(QStringLiteral("Able Motors")),
                                  QVariant(QStringLiteral("O'Brien & Sons")), db::Null(),
                                  QVariant(QStringLiteral("Bharat Agencies")), QVariant(QStringLiteral("50% Stores"))})
            rows.push_back({++id, n});
        t->conn->InsertRows(QStringLiteral("Accmst"), {"Act_Id", "Act_Name"}, rows);
        gCompanyConn = t->conn;

        box = std::make_unique<QLineEdit>();
        Stnd_Varables::AttachNameFilter(box.get());
        ac = std::make_unique<AutoComplete>();
        ac->SetTableName(QStringLiteral("Accmst"));
        ac->SetFieldName(QStringLiteral("Act_Name"));
        ac->SetTheTextbox(box.get());
        ac->Init(false);
    }
    void TearDown() override
    {
        ac.reset();
        box.reset();
        gCompanyConn.reset();
        t.reset();
    }
    void Type(const QString& s) { QTest::keyClicks(box.get(), s); }
    std::unique_ptr<TestDb> t;
    std::unique_ptr<QLineEdit> box;
    std::unique_ptr<AutoComplete> ac;
};

} // namespace

TEST_P(AutoCompleteTest, ReadsDistinctValuesSorted)
{
    QStringList values;
    for (int i = 0; i < ac->List().Count(); ++i)
        values << ac->List().Value(i);
    EXPECT_EQ(values, (QStringList{"50% Stores", "Abc Traders", "Able Motors", "Bharat Agencies", "O'Brien & Sons",
                                   "Zenith Motors"}));
}

TEST_P(AutoCompleteTest, CompletesAndSelectsTheUntypedTail)
{
    Type(QStringLiteral("ab"));
    EXPECT_EQ(box->text(), "Abc Traders");
    EXPECT_EQ(box->selectedText(), "c Traders");
    Type(QStringLiteral("c")); // replaces the selection, same row
    EXPECT_EQ(box->text(), "Abc Traders");
    EXPECT_EQ(box->selectedText(), " Traders");

    // Backspace removes the tail and nothing is completed for it.
    QTest::keyClick(box.get(), Qt::Key_Backspace);
    EXPECT_EQ(box->text(), "Abc");
    QTest::keyClick(box.get(), Qt::Key_Backspace);
    EXPECT_EQ(box->text(), "Ab");
    Type(QStringLiteral("l"));
    EXPECT_EQ(box->text(), "Able Motors"); // searched on from the row found
    EXPECT_EQ(box->selectedText(), "e Motors");
}

TEST_P(AutoCompleteTest, QuotesAndWildcardsAreTypedText)
{
    Type(QStringLiteral("5"));
    EXPECT_EQ(box->text(), "50% Stores");
    box->clear();
    Type(QStringLiteral("o'"));
    EXPECT_EQ(box->text(), "O'Brien & Sons");
    box->clear();
    Type(QStringLiteral("%")); // a percent sign, not "anything"
    EXPECT_EQ(box->text(), "%");
}

TEST_P(AutoCompleteTest, AMissStartsTheNextSearchAtTheTop)
{
    Type(QStringLiteral("bh"));
    EXPECT_EQ(box->text(), "Bharat Agencies");
    box->selectAll();
    Type(QStringLiteral("a")); // searched from Bharat on: no row
    EXPECT_EQ(box->text(), "A");
    Type(QStringLiteral("b")); // from the top again
    EXPECT_EQ(box->text(), "Abc Traders");
}

TEST_P(AutoCompleteTest, RefreshReadsNewRows)
{
    t->conn->Execute(QStringLiteral("INSERT INTO Accmst (Act_Id, Act_Name) VALUES (9, 'Delta Stores')"));
    Type(QStringLiteral("d"));
    EXPECT_EQ(box->text(), "D");
    box->clear();
    ac->Init(true);
    Type(QStringLiteral("d"));
    EXPECT_EQ(box->text(), "Delta Stores");
}

TEST_P(AutoCompleteTest, ErrorsAreReported)
{
    ac->SetTableName(QStringLiteral("NoSuchTable"));
    ScriptedMsgBox::Instance().Expect(QStringLiteral("Unexpected Error #"));
    ac->Init(true);
    // The values read before stay.
    Type(QStringLiteral("ze"));
    EXPECT_EQ(box->text(), "Zenith Motors");
}

TEST_P(AutoCompleteTest, ANameCannotAddToTheStatement)
{
    AutoCompleteList list;
    const int before = t->conn->Scalar(QStringLiteral("SELECT COUNT(*) FROM Accmst")).toInt();
    for (const auto& [table, field] : std::vector<std::pair<QString, QString>>{
             {"Accmst; DELETE FROM Accmst", "Act_Name"},
             {"Accmst", "Act_Name FROM Accmst; DELETE FROM Accmst; --"},
             {"Accmst WHERE 1=0 UNION SELECT name FROM sqlite_master --", "Act_Name"}}) {
        EXPECT_THROW(list.Load(*t->conn, table, field), db::DbError) << table.toStdString();
    }
    EXPECT_EQ(t->conn->Scalar(QStringLiteral("SELECT COUNT(*) FROM Accmst")).toInt(), before);
    list.Load(*t->conn, QStringLiteral("accmst"), QStringLiteral("ACT_NAME")); // a plain name in any case
    EXPECT_GT(list.Count(), 0);
}

INSTANTIATE_TEST_SUITE_P(Engines, AutoCompleteTest, AllEngines(), EngineName);

// Without a list (never read) the box is left alone.
TEST(AutoCompleteNoList, TypingIsUntouched)
{
    QLineEdit box;
    AutoComplete ac;
    ac.SetTheTextbox(&box);
    QTest::keyClicks(&box, QStringLiteral("abc"));
    EXPECT_EQ(box.text(), "abc");
    EXPECT_TRUE(ac.CheckKey(8));
    EXPECT_TRUE(ac.CheckKey(46));
    EXPECT_FALSE(ac.CheckKey(65));
}
