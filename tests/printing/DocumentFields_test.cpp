#include "printing/documentFields.h"
#include "session/schema/Schema.h"
#include "support/TemplateDb.h"
#include "shared/general/SessionState.h"
#include "support/TestSupport.h"

using namespace testsupport;

namespace {

class DocumentFieldsTest : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        if (IsSkipped())
            return;
        t = std::make_unique<TestDb>(GetParam());
        CreateFromTemplate(*t, schema::DbKind::Company);
    }
    std::unique_ptr<TestDb> t;
};

TEST_P(DocumentFieldsTest, BalancesBeforeAndUpToTheDocument)
{
    // Party 7: D 1000, C 300, P 50, R 20 before; the document's own D 200;
    // a later row and another party's row count for neither.
    struct P { int sr; const char* date; int act; double amount; const char* type; int doc; };
    for (const P& p : {P{1, "2024-04-01", 7, 1000, "D", 11}, P{2, "2024-04-02", 7, 300, "C", 12},
                       P{3, "2024-04-03", 7, 50, "P", 13}, P{4, "2024-04-05", 7, 20, "R", 14},
                       P{5, "2024-04-05", 7, 200, "D", 50}, P{6, "2024-04-06", 7, 999, "D", 15},
                       P{7, "2024-04-02", 8, 500, "D", 16}})
        t->conn->Execute("INSERT INTO DayBook (Sr_No, TRdate, Act_ID, Amount, Type, Doc_ID) VALUES (?, ?, ?, ?, ?, ?)",
                         {p.sr, QDate::fromString(p.date, Qt::ISODate), p.act, p.amount, p.type, p.doc});
    DocumentFieldContext ctx;
    ctx.docId = 50;
    ctx.docDate = QDate(2024, 4, 5);
    ctx.partyId = 7;
    DocumentFields f(*t->conn, ctx);
    f.StartCopy();
    EXPECT_EQ(f.Value(419), " Previous Balance Rs. 730.00");
    EXPECT_EQ(f.Value(420), "930.00");
    EXPECT_EQ(f.Value(68), "730"); // the balance before, whatever printed before it
    ctx.docMode = 0;                // a cash document prints no balance
    EXPECT_EQ(f.Value(419), "");
    EXPECT_EQ(f.Value(420), "");
}

TEST_P(DocumentFieldsTest, BalancesCountTheSeriesOfTheViewMode)
{
    // Class 0 rows belong to the actual view only.
    t->conn->Execute("INSERT INTO DayBook (Sr_No, TRdate, Act_ID, Amount, Type, Doc_ID, Doc_Type) VALUES "
                     "(1, ?, 7, 1000, 'D', 11, 1), (2, ?, 7, 400, 'D', 12, 0)",
                     {QDate(2024, 4, 1), QDate(2024, 4, 1)});
    gViewModesOn = true;
    EXPECT_DOUBLE_EQ(PartyBalance(*t->conn, 7, QDate(2024, 4, 5), 0, "1,2,3"), 1000);
    EXPECT_DOUBLE_EQ(PartyBalance(*t->conn, 7, QDate(2024, 4, 5), 0, "0,1"), 1400);
    gViewModesOn = false;
    EXPECT_DOUBLE_EQ(PartyBalance(*t->conn, 7, QDate(2024, 4, 5), 0, "1,2,3"), 1400);
}

TEST_P(DocumentFieldsTest, SingleValuesAndChargesOfTheLastPage)
{
    DocumentFieldContext ctx;
    ctx.hasCompany = true;
    ctx.add1 = "A";
    ctx.town = "T";
    ctx.pin = "P";
    ctx.docAmount = 1200;
    ctx.netValue = 1000;
    ctx.docCharges = {50, 20};
    ctx.pageNo = 1;
    ctx.pageCount = 2;
    DocumentFields f(*t->conn, ctx);
    f.StartCopy();
    struct C { int code; const char* value; };
    for (const C& c : {C{17, "A,T - P"}, C{175, "24"}, C{176, "1224"}, C{0, ""}, C{69, ""}, C{99999, ""},
                       C{463, "0"}, C{464, "0"}})
        EXPECT_EQ(f.Value(c.code), c.value) << c.code;
    ctx.pageNo = 2;
    EXPECT_EQ(f.Value(463), "1050");
    EXPECT_EQ(f.Value(464), "1070");
}

TEST(CompanyAddressLine, PinOnlyWithATown)
{
    EXPECT_EQ(CompanyAddressLine("A", "B", "", "P"), "A,B");
    EXPECT_EQ(CompanyAddressLine("", "", "T", ""), "T");
    EXPECT_EQ(CompanyAddressLine("", "", "", ""), "");
}

INSTANTIATE_TEST_SUITE_P(Engines, DocumentFieldsTest, AllEngines(), EngineName);

} // namespace
