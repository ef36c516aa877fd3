#include "session/schema/Schema.h"
#include "shared/general/DbHelpers.h"
#include "shared/general/SessionHooks.h"
#include "shared/general/SessionState.h"
#include "shared/general/clsGeneralRecords.h"
#include "support/TestSupport.h"

#include <QSet>

using namespace testsupport;

namespace {

class DbHelpersTest : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        t = std::make_unique<TestDb>(GetParam());
        gCompanyConn = t->conn;
    }
    void TearDown() override
    {
        sessionhooks::Reset();
        gCompanyConn.reset();
        gInfoConn.reset();
        t.reset();
    }
    void Ensure(std::initializer_list<const char*> names, schema::DbKind kind = schema::DbKind::Company)
    {
        for (const char* n : names)
            schema::EnsureTable(*t->conn, *schema::FindTable(QString::fromLatin1(n), kind));
    }
    std::unique_ptr<TestDb> t;
};

TEST_P(DbHelpersTest, ColumnExistsIgnoresCaseAndMissingTables)
{
    Ensure({"Areas"});
    EXPECT_TRUE(mdlGeneral::ColumnExists("areas", "REC_ORDER", *t->conn));
    EXPECT_FALSE(mdlGeneral::ColumnExists("Areas", "No_Such_Column", *t->conn));
    EXPECT_FALSE(mdlGeneral::ColumnExists("No_Such_Table", "Area_Id", *t->conn));
}

TEST_P(DbHelpersTest, AccountsExistCountsLedgersOfTheGivenKinds)
{
    Ensure({"Accmst"});
    t->conn->Execute("DELETE FROM Accmst");
    auto add = [&](int id, const QString& type, const QString& cat = "A") {
        t->conn->Execute("INSERT INTO Accmst (Act_Id, Act_Name, Act_Type, Act_Cat) VALUES (?, ?, ?, ?)",
                         {id, QStringLiteral("Acc %1").arg(id), type, cat});
    };
    add(1, "Customer");
    add(2, "Supplier");
    add(3, "Bank", "G"); // a group is not an account
    db::ConnectionPtr none;
    EXPECT_FALSE(mdlGeneral::AccountsExist({}, none)); // two accounts are not enough
    EXPECT_EQ(none, gCompanyConn);                    // the caller's empty connection now holds the company's
    EXPECT_FALSE(mdlGeneral::AccountsExist({"Bank"}));
    add(4, "Bank");
    EXPECT_TRUE(mdlGeneral::AccountsExist({}));
    EXPECT_TRUE(mdlGeneral::AccountsExist({"Bank"}));
    EXPECT_TRUE(mdlGeneral::AccountsExist({"Customer", "Supplier", "Customer-Supplier"}));
    EXPECT_FALSE(mdlGeneral::AccountsExist({"O'Hara's"})); // a quote in a kind is text, not SQL
}

TEST_P(DbHelpersTest, ServerDateIsADateOfToday)
{
    const QDateTime before = QDateTime::currentDateTime().addSecs(-120);
    const QDateTime d = mdlGeneral::GetServerDate();
    ASSERT_TRUE(d.isValid());
    EXPECT_GE(d, before);
    EXPECT_LE(d, QDateTime::currentDateTime().addSecs(120));
}

// The archived range read from the company's options row when the session
// has not bound its globals, and through the session's binding.
TEST_P(DbHelpersTest, ArchivedDatesLieWithinTheRangeBothEndsIncluded)
{
    Ensure({"Sysprm"});
    if (t->conn->Scalar("SELECT COUNT(*) FROM Sysprm").toInt() == 0)
        t->conn->Execute("INSERT INTO Sysprm (Opt_fld37) VALUES (0)");
    t->conn->Execute("UPDATE Sysprm SET Opt_fld37 = -1, Opt_Fld38 = '01/Apr/2023', opt_fld39 = '30/Jun/2023'");
    struct Case {
        QDateTime when;
        bool archived;
    };
    for (const Case& c : {Case{QDateTime(QDate(2023, 6, 30), QTime(18, 0)), true},
                          Case{QDateTime(QDate(2023, 4, 1), QTime(0, 0)), true},
                          Case{QDateTime(QDate(2023, 7, 1), QTime(0, 0)), false},
                          Case{QDateTime(QDate(2023, 3, 31), QTime(23, 59)), false}})
        EXPECT_EQ(mdlGeneral::IsArchivedDate(c.when), c.archived) << c.when.toString().toStdString();

    t->conn->Execute("UPDATE Sysprm SET Opt_fld37 = 0");
    EXPECT_FALSE(mdlGeneral::IsArchivedDate(QDate(2023, 5, 1)));

    sessionhooks::archiveRange = [] { return sessionhooks::ArchiveRange{true, "01/Apr/2023", "30/Jun/2023"}; };
    EXPECT_TRUE(mdlGeneral::IsArchivedDate(QDate(2023, 5, 1)));
    sessionhooks::archiveRange = [] { return sessionhooks::ArchiveRange{true, "01/Apr/2023", ""}; };
    EXPECT_FALSE(mdlGeneral::IsArchivedDate(QDate(2023, 5, 1)));
    sessionhooks::archiveRange = [] { return sessionhooks::ArchiveRange{true, "first of April", "30/Jun/2023"}; };
    ScriptedMsgBox::Instance().Expect("not a range of dates");
    EXPECT_FALSE(mdlGeneral::IsArchivedDate(QDate(2023, 5, 1)));
}

// G holds S which holds T; accounts hang at every level; another group and
// another run's rows are left alone; a loop among groups ends.
TEST_P(DbHelpersTest, MarkSubGroupsMarksEverythingBelowTheGroupOfItsRun)
{
    Ensure({"BalanceSheet"}, schema::DbKind::Work);
    gInfoConn = t->conn;
    struct Row {
        int id;
        const char* cat;
        int higher;
    };
    const std::vector<Row> rows = {{1, "G", 0},  {2, "G", 1},  {3, "G", 2}, {10, "A", 1}, {11, "A", 3},
                                   {4, "G", 0},  {12, "A", 4}, {5, "G", 6}, {6, "G", 5},  {13, "A", 6}};
    for (int tag : {7, 8})
        for (const Row& r : rows)
            t->conn->Execute("INSERT INTO BalanceSheet (Act_ID, Act_Cat, Rec_Higher, TempID, Tag) VALUES (?, ?, ?, 0, ?)",
                             {r.id, QString::fromLatin1(r.cat), r.higher, tag});
    auto marked = [&](int tag) {
        QSet<int> s;
        db::Recordset rs = t->conn->OpenRecordset("SELECT Act_ID FROM BalanceSheet WHERE TempID = 1 AND Tag = ?", {tag});
        for (; !rs.Eof(); rs.MoveNext())
            s.insert(rs.Field(0).toInt());
        return s;
    };
    mdlGeneral::MarkSubGroups(1, 7);
    EXPECT_EQ(marked(7), (QSet<int>{2, 3, 10, 11}));
    EXPECT_TRUE(marked(8).isEmpty());
    mdlGeneral::MarkSubGroups(5, 8);
    EXPECT_EQ(marked(8), (QSet<int>{5, 6, 13}));
}

// Documents that later documents were made from.
TEST_P(DbHelpersTest, RelatedDocumentsOfChallansOrdersAndIndents)
{
    Ensure({"TTYPES", "Doc_Header", "Stock_Delv", "Stock_Recd", "Ord_Recd", "Ord_Delv", "Indents"});
    auto type = [&](int id, const QString& kind, int inward) {
        t->conn->Execute("INSERT INTO TTYPES (TT_ID, TType, VouchType, InWard) VALUES (?, ?, ?, ?)",
                         {id, kind + " type", kind, inward});
    };
    type(101, "Delivery Challan", 0);
    type(102, "Sales", 0);
    type(103, "Orders", 1);
    type(104, "Indents", 1);
    type(105, "Delivery Challan", 1);
    auto doc = [&](int id, int tt) { t->conn->Execute("INSERT INTO Doc_Header (Doc_Id, TT_ID) VALUES (?, ?)", {id, tt}); };
    doc(1, 101); // outward challan
    doc(2, 102); // invoice pulling the challan's line
    doc(3, 103); // purchase order
    doc(4, 104); // indent
    doc(5, 105); // inward challan, not pulled
    doc(6, 101); // outward challan, not pulled
    t->conn->Execute("INSERT INTO Stock_Delv (Delv_Id, Doc_Id, Dc_DelvId) VALUES (100, 1, 0), (200, 2, 100), (300, 6, 0)");
    t->conn->Execute("INSERT INTO Ord_Recd (OrdRecd_Id, Doc_Id, Indent_Id) VALUES (50, 3, 70)");
    t->conn->Execute("INSERT INTO Indents (Indent_Id, Doc_Id) VALUES (70, 4)");
    t->conn->Execute("INSERT INTO Stock_Recd (Recd_Id, Doc_Id, OrdRecd_Id, Dc_RecdId) VALUES (400, 5, 50, 0)");

    struct Case {
        int doc;
        bool tied;
    };
    for (const Case& c : {Case{1, true}, Case{2, false}, Case{3, true}, Case{4, true}, Case{5, false}, Case{6, false},
                          Case{99, false}})
        EXPECT_EQ(clsGeneralRecords::CheckRelatedDocuments(c.doc), c.tied) << "document " << c.doc;
}

INSTANTIATE_TEST_SUITE_P(Engines, DbHelpersTest, AllEngines(), EngineName);

// The chain of higher records read from a recordset.
TEST(GetHigher, ListsEachIdsChainNearestFirst)
{
    TestDb t(Engine::SQLite);
    t.conn->Execute("CREATE TABLE h (id INTEGER, up INTEGER)");
    t.conn->Execute("INSERT INTO h VALUES (1, 0), (3, 1), (5, 3), (9, 3), (7, 8), (8, 7), (6, NULL)");
    clsGeneralRecords g;
    g.rst = t.conn->OpenRecordset("SELECT id, up FROM h");
    g.DataField = "ID";
    g.HigherField = "up";
    struct Case {
        QString ids;
        QString want;
    };
    for (const Case& c : {Case{"5,9", "3,1,3,1"}, Case{"1", ""}, Case{"", ""}, Case{"6", ""}, Case{"3", "1"},
                          Case{"7", "8"} /* a loop ends where it closes */})
        EXPECT_EQ(g.GetHigher(c.ids), c.want) << c.ids.toStdString();
}

} // namespace
