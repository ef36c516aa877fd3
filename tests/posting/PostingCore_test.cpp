#include "posting/PostingCore.h"
#include "session/startup/Installation.h"
#include "support/TestSupport.h"

using namespace posting;

namespace {

class PostingCoreTest : public testsupport::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        t = std::make_unique<testsupport::TestDb>(GetParam());
        installation::CreateCompanyDatabase(*t->conn);
    }
    db::Connection& c() { return *t->conn; }
    static BookRow Row(qint64 sr, int acc, double amount, const char* type, const char* vtype = "")
    {
        BookRow r;
        r.srNo = sr;
        r.trDate = QDate(2015, 4, 30);
        r.actId = acc;
        r.amount = amount;
        r.type = QString::fromLatin1(type);
        r.docId = 7;
        r.vtype = QString::fromLatin1(vtype);
        return r;
    }
    DocumentPosting Doc(std::vector<BookRow> rows)
    {
        DocumentPosting p;
        p.docId = 7;
        p.kinds = RowKinds{{QString(), QStringLiteral("D")}};
        p.rows = std::move(rows);
        return p;
    }
    // "sr account type amount adjusted" of every day-book row.
    QStringList Book()
    {
        QStringList out;
        for (db::Recordset rs = c().OpenRecordset(
                 "SELECT Sr_No, Act_ID, Type, Amount, Bl_Adjusted FROM daybook ORDER BY Sr_No");
             !rs.Eof(); rs.MoveNext())
            out << QStringLiteral("%1 %2 %3 %4 %5")
                       .arg(rs.GetInt64("Sr_No"))
                       .arg(rs.GetInt("Act_ID"))
                       .arg(rs.GetString("Type"))
                       .arg(rs.GetDouble("Amount"))
                       .arg(rs.GetDouble("Bl_Adjusted"));
        return out;
    }
    std::unique_ptr<testsupport::TestDb> t;
};

// A document whose sides differ, or a row without an account, is refused
// and the caller's rollback leaves nothing.  P and R rows balance on cash.
TEST_P(PostingCoreTest, RefusesUnbalancedDocumentsAndRowsWithoutAccount)
{
    struct Case {
        const char* what;
        std::vector<BookRow> rows;
        bool refused;
    };
    const Case cases[] = {
        {"sides differ by a paisa", {Row(1, 11, 100, "D"), Row(2, 12, 99.99, "C")}, true},
        {"half a paisa rounds to even", {Row(1, 11, 100.005, "D"), Row(2, 12, 100, "C")}, false},
        {"no account", {Row(1, 0, 100, "D"), Row(2, 12, 100, "C")}, true},
        {"cash rows alone", {Row(1, 11, 100, "R"), Row(2, 12, 40, "P")}, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        c().Execute("DELETE FROM daybook");
        bool refused = false;
        try {
            db::Transaction tr(c());
            PostDocument(c(), Doc(k.rows));
            tr.Commit();
        } catch (const PostingError&) {
            refused = true;
        }
        EXPECT_EQ(refused, k.refused);
        EXPECT_EQ(Book().size(), k.refused ? 0 : int(k.rows.size()));
    }
}

// A re-post keeps other writers' rows, updates rows in place (their pairs
// stay) and removes only its own rows that are gone.
TEST_P(PostingCoreTest, RepostReplacesOnlyItsOwnKind)
{
    {
        db::Transaction tr(c());
        PostDocument(c(), Doc({Row(1, 11, 100, "D"), Row(2, 12, 100, "C")}));
        InsertBookRows(c(), Book::DayBook, {Row(3, 11, 50, "D", "D_ADV"), Row(4, 12, 50, "C", "D_ADV")});
        BookRow bill = Row(99, 13, 500, "C");
        bill.docId = 8;
        InsertDayBookRow(c(), Book::DayBook, bill);
        AddAdjustPair(c(), 1, 99, 30);
        tr.Commit();
    }
    db::Transaction tr(c());
    PostDocument(c(), Doc({Row(1, 11, 120, "D"), Row(5, 12, 120, "C")}));
    tr.Commit();
    EXPECT_EQ(Book(), QStringList({"1 11 D 120 30", "3 11 D 50 0", "4 12 C 50 0", "5 12 C 120 0", "99 13 C 500 30"}));
    EXPECT_EQ(c().Scalar("SELECT COUNT(*) FROM ADJUST").toInt(), 1);
}

// Bl_Adjusted stays the sum of a row's pairs, on both sides; the held copy
// keeps the removed pairs.
TEST_P(PostingCoreTest, AdjustmentPairsKeepBothRowsInStep)
{
    db::Transaction tr(c());
    PostDocument(c(), Doc({Row(1, 11, 100, "C"), Row(2, 12, 100, "D")}));
    InsertDayBookRow(c(), Book::DayBook, Row(50, 11, 300, "D"));
    InsertDayBookRow(c(), Book::DayBook, Row(51, 11, 300, "D"));
    AddAdjustPair(c(), 1, 50, 60);
    AddAdjustPair(c(), 1, 51, 40);
    AddAdjustPair(c(), 50, 2, 5);  // a pair of another row on this document's row
    EXPECT_EQ(Book(), QStringList({"1 11 C 100 100", "2 12 D 100 5", "50 11 D 300 65", "51 11 D 300 40"}));
    RemoveRowPairs(c(), 50, false);
    EXPECT_EQ(Book(), QStringList({"1 11 C 100 100", "2 12 D 100 0", "50 11 D 300 60", "51 11 D 300 40"}));
    RemoveDocumentPairs(c(), 7, true);
    EXPECT_EQ(Book(), QStringList({"1 11 C 100 0", "2 12 D 100 0", "50 11 D 300 0", "51 11 D 300 0"}));
    EXPECT_EQ(c().Scalar("SELECT SUM(Amount) FROM adjusted WHERE Sr_No = 1").toDouble(), 100.0);
    EXPECT_EQ(c().Scalar("SELECT COUNT(*) FROM ADJUST").toInt(), 0);
    tr.Commit();
}

TEST_P(PostingCoreTest, AuditRowKeepsOldAndNewValues)
{
    c().Execute("INSERT INTO Doc_Header (Doc_Id, Tt_Id, TSeries, TNo, TExtn, Act_ID, Bill_Amt, Ent_Uid) "
                "VALUES (7, 12, 'A', 5, 'x', 11, 250, 3)");
    EnsureAuditCounter(c());
    EnsureAuditCounter(c());
    EXPECT_EQ(c().Scalar("SELECT COUNT(*) FROM doc_maxid WHERE Id_Name = 'TMPDOC_HEADER'").toInt(), 1);
    const QDateTime when(QDate(2015, 4, 30), QTime(9, 15));
    db::Transaction tr(c());
    UpdateTmpDoc_Header(c(), {1, 7, 0, "B", 6, "", 12, 300, 2, when}, true); // the option is on: nothing
    UpdateTmpDoc_Header(c(), {1, 7, 0, "B", 6, "", 12, 300, 2, when}, false);
    UpdateTmpDoc_Header(c(), {2, 7, 1, "B", 6, "", 12, 300, 2, when}, false);
    tr.Commit();
    QStringList got;
    for (db::Recordset rs = c().OpenRecordset("SELECT MDoc_Id, Tt_ID, OTSeries, OTNo, OBill_Amt, OEnt_Uid, NTSeries, "
                                              "NTno, NBill_Amt, NEnt_Uid, NEnt_Date, Mode FROM TMPDoc_Header "
                                              "ORDER BY MDoc_Id");
         !rs.Eof(); rs.MoveNext()) {
        QStringList f;
        for (int i = 0; i < rs.FieldCount(); ++i)
            f << (rs.Field(i).isNull() ? QStringLiteral("-") : rs.Field(i).toString());
        got << f.join(' ');
    }
    EXPECT_EQ(got, QStringList({"1 12 A 5 250 3 B 6 300 2 " + when.toString(Qt::ISODateWithMs) + " 0",
                                "2 12 A 5 250 3 - - - 2 " + when.toString(Qt::ISODateWithMs) + " 1"}));
}

INSTANTIATE_TEST_SUITE_P(Engines, PostingCoreTest, testsupport::AllEngines(), testsupport::EngineName);

} // namespace
