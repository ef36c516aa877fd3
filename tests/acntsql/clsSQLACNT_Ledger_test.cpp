// Journal, party balance and day total queries over the small company, on
// both engines.
#include "AcntSqlFixture.h"

using namespace acntsqlfixture;

namespace {

// Journal vouchers 10 and 9 of series J on one day (10 saved first), a
// journal row without a document, and a receipt on the same day.
void AddJournals(AccountsCompany& co)
{
    db::Connection& c = co.Co();
    c.Execute("DELETE FROM TTYPES WHERE TT_ID IN (905, 906)");
    c.Execute("INSERT INTO TTYPES (TT_ID, TType, VouchType, TType_Short, InWard, SalesType) VALUES "
              "(905, 'Journal', 'Journal', 'JNL', 0, 0), (906, 'Receipt', 'Receipts', 'RCT', 0, 0)");
    c.Execute("INSERT INTO Doc_Header (Doc_Id, Doc_Date, Tt_Id, TSeries, TNo, TExtn, Act_ID, Mode, Bill_Amt, Branch_Id, "
              "Doc_Type) VALUES (310, ?, 905, 'J', 10, '', 0, 1, 70, 1, 1), (309, ?, 905, 'J', 9, '', 0, 1, 40, 1, 1), "
              "(311, ?, 906, 'R', 1, '', 0, 0, 5, 1, 1)",
              {D(2024, 10, 5), D(2024, 10, 5), D(2024, 10, 5)});
    co.Post(D(2024, 10, 5), 10006, 70, "D", 310);
    co.Post(D(2024, 10, 5), 10003, 70, "C", 310);
    co.Post(D(2024, 10, 5), 10006, 40, "D", 309);
    co.Post(D(2024, 10, 5), 10003, 40, "C", 309);
    co.Post(D(2024, 10, 5), 10001, 5, "R", 311);
    co.Post(D(2024, 10, 6), 10007, 12, "D", 0);
}
} // namespace

class LedgerQueries : public testsupport::AccountsTest {
protected:
    void SetUp() override
    {
        AccountsTest::SetUp();
        if (IsSkipped())
            return;
        co->SmallCompany();
        AddJournals(*co);
    }
};

// The journal book lists D and C rows only, number 9 before 10 within a
// series, and a row without a document only in the day-book form.
TEST_P(LedgerQueries, JournalRows)
{
    db::Connection& c = co->Co();
    const clsSQLACNT b = Builder(c);
    QStringList docs, dates;
    double debit = 0;
    for (db::Recordset rs = Open(c, b.GetJV001(D(2024, 10, 5), D(2024, 10, 6), 0, Filter{})); !rs.Eof(); rs.MoveNext()) {
        docs << rs.GetString("803");
        dates << rs.GetString("1");
        debit += rs.GetDouble("806");
    }
    EXPECT_EQ(docs, (QStringList{"JNL - J 9 ", "JNL - J 9 ", "JNL - J 10 ", "JNL - J 10 ", ""}));
    EXPECT_EQ(dates.first(), "05/Oct/2024");
    EXPECT_EQ(dates.last(), "06/Oct/2024");
    EXPECT_DOUBLE_EQ(debit, 122);

    // accorder 1: the rows of one document by account name.
    QStringList names;
    for (db::Recordset rs = Open(c, b.GetJV001(D(2024, 10, 5), D(2024, 10, 5), 1, Filter{})); !rs.Eof(); rs.MoveNext())
        names << rs.GetString("804");
    EXPECT_EQ(names, (QStringList{"Chetan Mills", "Office Expenses", "Chetan Mills", "Office Expenses"}));

    docs.clear();
    for (db::Recordset rs = Open(c, b.GetJV002(D(2024, 10, 5), D(2024, 10, 6), 0, acntsql::Book::DayBook, {905, 906},
                                               Filter{}));
         !rs.Eof(); rs.MoveNext())
        docs << rs.GetString("803");
    EXPECT_EQ(docs, (QStringList{"JNL - J 9 ", "JNL - J 9 ", "JNL - J 10 ", "JNL - J 10 "}));
    EXPECT_TRUE(b.GetJV002(D(2024, 10, 5), D(2024, 10, 6), 0, acntsql::Book::DayBook, {}, Filter{}).IsEmpty());
}

// Party balances: the phone suffix only when asked, credit balances positive
// in the creditor list, and the year's own rows without openings.
TEST_P(LedgerQueries, PartyBalances)
{
    db::Connection& c = co->Co();
    c.Execute("UPDATE Accmst SET Act_Type = 'Customer' WHERE Act_Id = 10001");
    c.Execute("UPDATE Accmst SET Act_Type = 'Supplier' WHERE Act_Id = 10003");
    c.Execute("UPDATE AccAdr SET Act_Ph1 = '24455', Act_STD = '020' WHERE Act_id = 10001");
    const clsSQLACNT b = Builder(c);
    struct Case {
        bool withOpbal, debtors;
        int withPhone, id;
        QString name;
        double balance;
    } cases[] = {
        {true, true, -1, 10001, "Arun Traders - Ph : 24455(020)", 5000 + 20000 - 15000 - 5},
        {true, true, 0, 10001, "Arun Traders", 9995},
        {false, true, 0, 10001, "Arun Traders", 20000 - 15000 - 5},
        {true, false, 0, 10003, "Chetan Mills", 12000.25 - 8000 + 70 + 40},
    };
    for (const Case& k : cases) {
        db::Recordset rs = Open(c, b.GetDBT001(D(2025, 3, 31), acntsql::Book::DayBook, k.withOpbal, k.debtors, Filter{},
                                               {k.id}, AccountsCompany::FyStart().addDays(1), k.withPhone));
        ASSERT_FALSE(rs.Eof()) << k.name.toStdString();
        EXPECT_EQ(rs.Field(1).toString(), k.name);
        EXPECT_NEAR(rs.Field(4).toDouble(), k.balance, 0.001) << k.name.toStdString();
        EXPECT_EQ(rs.FieldCount(), 10);
    }
}

// Day totals: one row per day with postings, none for a quiet day.
TEST_P(LedgerQueries, DayTotals)
{
    db::Connection& c = co->Co();
    const clsSQLACNT b = Builder(c);
    QList<QDate> days;
    double r = 0, d = 0;
    for (db::Recordset rs = Open(c, b.GetDTDT002(D(2024, 10, 4), D(2024, 10, 7), Filter{}, {})); !rs.Eof();
         rs.MoveNext()) {
        days << rs.Field("trdate").toDate();
        r += rs.GetDouble("rsum");
        d += rs.GetDouble("dsum");
    }
    EXPECT_EQ(days, (QList<QDate>{D(2024, 10, 5), D(2024, 10, 6)}));
    EXPECT_DOUBLE_EQ(r, 5);
    EXPECT_DOUBLE_EQ(d, 122);
    db::Recordset one = Open(c, b.GetDTDT002(D(2024, 10, 4), D(2024, 10, 7), Filter{}, {10007}));
    ASSERT_FALSE(one.Eof());
    EXPECT_DOUBLE_EQ(one.GetDouble("dsum"), 12);
}

INSTANTIATE_TEST_SUITE_P(Engines, LedgerQueries, testsupport::AllEngines(), testsupport::EngineName);
