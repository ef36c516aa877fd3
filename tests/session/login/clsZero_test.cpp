#include "LoginFixture.h"
#include "session/login/clsZero.h"
#include "support/TemplateDb.h"

using namespace testsupport;
using namespace logintest;

namespace {
// Document type 900: normal series "A" (fixed text), class-0 series "Z".
// Class-1 documents 1..8 numbered 1..8 in "A" (ids 101..108); class-0
// documents numbered 1..3 in "Z" (ids 201..203); type 901 has its own
// class-1 "A" documents 1..8 (ids 301..308).  Each document has two day-book
// rows and one sub-book row carrying its series, number and class.
class MoveBetweenSeries : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        if (IsSkipped())
            return;
        db = std::make_unique<TestDb>(GetParam(), QStringLiteral("company"));
        testsupport::CreateFromTemplate(*db, schema::DbKind::Company);
        gCompanyConn = db->conn;
        auto& c = *db->conn;
        c.Execute("INSERT INTO TTYPES (TT_ID, SeriesType, Series, ZSeriesType, ZTSeries) VALUES (900, 1, 'A', 1, 'Z'), (901, 1, 'A', 1, 'Z')");
        std::vector<QVariantList> docs, book, sub;
        int sr = 0;
        const auto add = [&](int id, int tt, const char* series, int no, int cls) {
            docs.push_back({id, QDate(2024, 4, 15), tt, QString::fromLatin1(series), no, cls});
            for (int i = 0; i < 2; ++i)
                book.push_back({++sr, id, QString::fromLatin1(series), no, cls, 6, 100.0, i ? "C" : "D"});
            sub.push_back({++sr, id, QString::fromLatin1(series), no, cls, 6, 100.0, "D"});
        };
        for (int n = 1; n <= 8; ++n)
            add(100 + n, 900, "A", n, 1);
        for (int n = 1; n <= 3; ++n)
            add(200 + n, 900, "Z", n, 0);
        for (int n = 1; n <= 8; ++n)
            add(300 + n, 901, "A", n, 1);
        c.InsertRows("Doc_Header", {"Doc_Id", "Doc_Date", "Tt_Id", "TSeries", "TNo", "Doc_Type"}, docs);
        const QStringList cols{"Sr_No", "Doc_ID", "TSeries", "Tno", "Doc_Type", "Act_ID", "Amount", "Type"};
        c.InsertRows("daybook", cols, book);
        c.InsertRows("TCBOOK", cols, sub);
    }
    void TearDown() override { ResetLoginState(); }

    // "series/number/class" of the header, then of each posting row.
    QString State(int docId)
    {
        auto& c = *db->conn;
        db::Recordset h = c.OpenRecordset("SELECT TSeries, TNo, Doc_Type FROM Doc_Header WHERE Doc_Id = ?", {docId});
        QString s = h.GetString("TSeries") + "/" + QString::number(h.GetInt("TNo")) + "/" + QString::number(h.GetInt("Doc_Type"));
        for (const char* book : {"daybook", "TCBOOK"}) {
            db::Recordset r = c.OpenRecordset(QStringLiteral("SELECT TSeries, Tno, Doc_Type FROM %1 WHERE Doc_ID = ? ORDER BY Sr_No").arg(book), {docId});
            for (; !r.Eof(); r.MoveNext())
                s += " " + r.GetString("TSeries") + "/" + QString::number(r.GetInt("Tno")) + "/" + QString::number(r.GetInt("Doc_Type"));
        }
        return s;
    }
    std::unique_ptr<TestDb> db;
};
} // namespace

TEST_P(MoveBetweenSeries, ClassOneDocumentTakesTheNextActualNumberAndClosesItsGap)
{
    int tt = -1, to = 9;
    ASSERT_TRUE(clsZero().ModeChange(105, tt, to));
    EXPECT_EQ(tt, 900);
    EXPECT_EQ(to, 0);
    EXPECT_EQ(State(105), "Z/4/0 Z/4/0 Z/4/0 Z/4/0");
    // 6, 7 and 8 become 5, 6 and 7 in the header and in every posting row.
    EXPECT_EQ(State(106), "A/5/1 A/5/1 A/5/1 A/5/1");
    EXPECT_EQ(State(107), "A/6/1 A/6/1 A/6/1 A/6/1");
    EXPECT_EQ(State(108), "A/7/1 A/7/1 A/7/1 A/7/1");
    // Earlier documents, the actual series and the other type stay.
    EXPECT_EQ(State(104), "A/4/1 A/4/1 A/4/1 A/4/1");
    EXPECT_EQ(State(203), "Z/3/0 Z/3/0 Z/3/0 Z/3/0");
    EXPECT_EQ(State(306), "A/6/1 A/6/1 A/6/1 A/6/1");

    // And back: class 0 goes to class 1, at the end of "A"; the gap in "Z"
    // closes among class-0 documents only.
    tt = -1;
    ASSERT_TRUE(clsZero().ModeChange(202, tt, to));
    EXPECT_EQ(to, 1);
    EXPECT_EQ(State(202), "A/8/1 A/8/1 A/8/1 A/8/1");
    EXPECT_EQ(State(203), "Z/2/0 Z/2/0 Z/2/0 Z/2/0");
    EXPECT_EQ(State(105), "Z/3/0 Z/3/0 Z/3/0 Z/3/0");
    EXPECT_EQ(State(308), "A/8/1 A/8/1 A/8/1 A/8/1");
}

TEST_P(MoveBetweenSeries, AMissingDocumentChangesNothing)
{
    int tt = -1, to = 0;
    EXPECT_THROW(clsZero().ModeChange(999, tt, to), db::DbError);
    EXPECT_EQ(State(105), "A/5/1 A/5/1 A/5/1 A/5/1");
}

INSTANTIATE_TEST_SUITE_P(Engines, MoveBetweenSeries, AllEngines(), EngineName);

TEST(SeriesText, ByKind)
{
    const QDate d(2024, 4, 15);
    EXPECT_EQ(clsZero::SeriesText(0, "X", d), "15042024");
    EXPECT_EQ(clsZero::SeriesText(1, "X", d), "X");
    EXPECT_EQ(clsZero::SeriesText(1, "", d), "");
    EXPECT_EQ(clsZero::SeriesText(2, "X", d), "042024");
    EXPECT_EQ(clsZero::SeriesText(3, "X", d), "2024");
    EXPECT_EQ(clsZero::SeriesText(7, "X", d), "");
}
