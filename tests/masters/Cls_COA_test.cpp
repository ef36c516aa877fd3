#include "MastersFixture.h"

#include <QSet>

using namespace testsupport;
using namespace mastersfixture;
using masters::AccountRecord;
using masters::Cls_COA;
using masters::OpeningLine;

namespace {

class CoaWriterTest : public CompanyTest {
protected:
    void SetUp() override
    {
        CompanyTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        c().Execute("DELETE FROM Accmst WHERE Act_Id > 8 AND Act_Id < 9997");
    }
    AccountRecord Account(int id, int higher, const QString& name = {})
    {
        AccountRecord a;
        a.id = id;
        a.name = name.isEmpty() ? QStringLiteral("Account %1").arg(id) : name;
        a.type = QStringLiteral("Customer");
        a.mainGroup = QStringLiteral("A");
        a.higher = higher;
        a.code = QStringLiteral("C%1").arg(id);
        return a;
    }
    // Sum of the day book's openings of a branch (all branches: -1), debits positive.
    double OpeningSum(int div = -1)
    {
        QString sql = "SELECT SUM(CASE WHEN Type = 'D' THEN Amount ELSE -Amount END) FROM daybook WHERE Doc_ID = -1";
        QVariantList v;
        if (div >= 0) {
            sql += " AND Div_No = ?";
            v << div;
        }
        return c().Scalar(sql, v).toDouble();
    }
};

// A new node goes after its group's whole subtree; every later node moves
// up one.  Cases: the group's members are accounts; the last member is a
// group with members of its own.
TEST_P(CoaWriterTest, NewNodeGoesAfterItsGroupsWholeSubtree)
{
    struct Case {
        const char* what;
        bool lastIsGroup;
        int want;
    };
    for (const Case& k : {Case{"members are accounts", false, 15}, Case{"last member is a group", true, 17}}) {
        SCOPED_TRACE(k.what);
        c().Execute("DELETE FROM Accmst WHERE Act_Id >= 100 AND Act_Id < 9997");
        Node(100, "G", 1, 1, 9, 10);
        for (int i = 0; i < 4; ++i)
            Node(101 + i, k.lastIsGroup && i == 3 ? "G" : "A", 100, 2, i + 1, 11 + i);
        int next = 15;
        if (k.lastIsGroup) {
            Node(105, "A", 104, 3, 1, next++);
            Node(106, "A", 104, 3, 2, next++);
        }
        Node(200, "A", 1, 1, 10, next);
        Node(201, "A", 1, 1, 11, next + 1);
        const QMap<int, int> before = Orders();

        Cls_COA coa(Ctx());
        ASSERT_TRUE(coa.Add_Accmst(c(), Account(150, 100), 0));
        const QMap<int, int> after = Orders();
        EXPECT_EQ(after[150], k.want);
        for (auto it = before.begin(); it != before.end(); ++it)
            EXPECT_EQ(after[it.key()], it.value() >= k.want ? it.value() + 1 : it.value()) << it.key();
        EXPECT_EQ(c().Scalar("SELECT Rec_level FROM Accmst WHERE Act_Id = 150").toInt(), 2);
        EXPECT_EQ(c().Scalar("SELECT Rec_index FROM Accmst WHERE Act_Id = 150").toInt(), 5);
        // No two nodes share a place.
        QSet<int> seen;
        for (int o : after)
            EXPECT_FALSE(seen.contains(o) && o > 0) << o;
        for (int o : after)
            seen.insert(o);
        EXPECT_EQ(c().TransDepth(), 0);
    }
}

// Editing in place keeps the position; a move to another group places it
// again; an id that is not there cannot be edited, one that is cannot be added.
TEST_P(CoaWriterTest, EditKeepsOrMovesAndRefusesWrongMode)
{
    Node(100, "G", 1, 1, 9, 10);
    Node(110, "G", 1, 1, 10, 11);
    Cls_COA coa(Ctx());
    ASSERT_TRUE(coa.Add_Accmst(c(), Account(150, 100), 0));
    EXPECT_EQ(Orders()[150], 11);
    AccountRecord a = Account(150, 100, QStringLiteral("Renamed"));
    ASSERT_TRUE(coa.Add_Accmst(c(), a, 1));
    EXPECT_EQ(Orders()[150], 11);
    a.higher = 110;
    ASSERT_TRUE(coa.Add_Accmst(c(), a, 1));
    EXPECT_EQ(Orders()[150], 13); // after 110 (now 12)
    EXPECT_EQ(c().Scalar("SELECT Rec_higher FROM Accmst WHERE Act_Id = 150").toInt(), 110);

    EXPECT_THROW(coa.Add_Accmst(c(), Account(150, 100), 0), db::DbError);
    EXPECT_THROW(coa.Add_Accmst(c(), Account(151, 100), 1), db::DbError);
    EXPECT_EQ(c().Scalar("SELECT COUNT(*) FROM Accmst WHERE Act_Id = 151").toInt(), 0);
    EXPECT_EQ(c().Scalar("SELECT Act_Name FROM Accmst WHERE Act_Id = 150").toString(), "Renamed");
}

// Address, tax rates and budget replace what was there; names and texts are
// stored as typed and found by a bound lookup.
TEST_P(CoaWriterTest, DetailsReplaceAndNamesStayAsTyped)
{
    Node(100, "G", 1, 1, 9, 10);
    Cls_COA coa(Ctx());
    ASSERT_TRUE(coa.Add_Accmst(c(), Account(150, 100, QStringLiteral("O'Brien Traders")), 0));
    EXPECT_EQ(c().Scalar("SELECT Act_Id FROM Accmst WHERE Act_Name = ?", {QStringLiteral("O'Brien Traders")}).toInt(),
              150);

    c().Execute("INSERT INTO AccAdr (Act_id, Person, d21b) VALUES (150, 'old', '21B/7')");
    masters::AccountAddress adr;
    adr.Person = QStringLiteral("D'Souza");
    adr.Act_Town = QStringLiteral("Nellore");
    coa.Add_AccAdr(c(), 150, adr);
    adr.Act_Town = QStringLiteral("Ongole");
    adr.GSTIN = QStringLiteral("37ABCDE1234F1Z5");
    coa.Add_AccAdr(c(), 150, adr);
    db::Recordset rs = c().OpenRecordset("SELECT Person, Act_Town, GSTIN, d21b FROM AccAdr WHERE Act_id = 150");
    ASSERT_EQ(rs.RecordCount(), 1);
    EXPECT_EQ(rs.GetString("Person"), "D'Souza");
    EXPECT_EQ(rs.GetString("Act_Town"), "Ongole");
    EXPECT_EQ(rs.GetString("GSTIN"), "37ABCDE1234F1Z5");
    EXPECT_EQ(rs.GetString("d21b"), "21B/7");

    coa.Add_TaxRates(c(), 150, 2, 4, QStringLiteral("C'01"), 1, 0.5);
    coa.Add_TaxRates(c(), 150, 3, 5, QStringLiteral("C'02"), 1, 0.5);
    EXPECT_EQ(c().Scalar("SELECT COUNT(*) FROM Tax_Rates WHERE Act_id = 150").toInt(), 1);
    EXPECT_EQ(c().Scalar("SELECT act_commadity FROM Tax_Rates WHERE Act_id = 150").toString(), "C'02");

    std::array<double, 12> bdg{};
    for (int i = 0; i < 12; ++i)
        bdg[size_t(i)] = 100 * (i + 1);
    coa.Add_AccBdg(c(), 150, bdg);
    coa.Add_AccBdg(c(), 150, bdg);
    EXPECT_EQ(c().Scalar("SELECT COUNT(*) FROM accbdg WHERE Act_id = 150").toInt(), 12);
    const QString month = db::Ident("Month", c().dialect());
    EXPECT_EQ(c().Scalar("SELECT " + month + " FROM accbdg WHERE Act_id = 150 AND Mon_index = 1").toString(), "April 2024");
    EXPECT_EQ(c().Scalar("SELECT " + month + " FROM accbdg WHERE Act_id = 150 AND Mon_index = 12").toString(), "March 2025");
    EXPECT_EQ(c().Scalar("SELECT BdgAmt FROM accbdg WHERE Act_id = 150 AND Mon_index = 12").toDouble(), 1200);

    ASSERT_TRUE(coa.Add_Sale_Types(c(), 900, QStringLiteral("Works' Contract 4%"), 4, 0, 1, 0, 0));
    EXPECT_EQ(c().Scalar("SELECT Sale_Text FROM SALE_TYPES WHERE Sale_Type = 900").toString(), "Works' Contract 4%");
    EXPECT_THROW(coa.Add_Sale_Types(c(), 900, QStringLiteral("again"), 4, 0, 1, 0, 0), db::DbError);
}

// Bill-wise openings: consecutive ids, each bill as given; a branch's save
// replaces only that branch; account 5 balances each branch.
TEST_P(CoaWriterTest, OpeningsReplaceTheirBranchAndBalanceIt)
{
    Node(100, "G", 1, 1, 9, 10);
    Node(150, "A", 100, 2, 1, 11);
    Node(151, "A", 100, 2, 2, 12);
    Cls_COA coa(Ctx());
    const QList<OpeningLine> bills = {{QDate(2024, 1, 5), "A", 11, "", 1000, "Dr"},
                                      {QDate(2024, 2, 6), "B", 12, "x", 250, "Cr"},
                                      {QDate(2024, 3, 7), "A", 13, "", 400, "Dr"}};
    coa.UpdateOpeningBalance(c(), 150, bills, 1, 0, false);
    coa.UpdateOpeningBalance(c(), 150, bills.mid(0, 1), 2, 0, false);
    coa.UpdateOpeningBalance(c(), 151, {{QDate(2024, 3, 31), "OpBal", 1, "", 300, "Cr"}}, 2, 0, false);

    db::Recordset rs = c().OpenRecordset("SELECT Sr_No, TSeries, Tno, TExtn, Type, Amount, TRdate FROM daybook "
                                         "WHERE Act_ID = 150 AND Div_No = 1 ORDER BY Sr_No");
    ASSERT_EQ(rs.RecordCount(), 3);
    const qint64 first = rs.GetInt64("Sr_No");
    for (int i = 0; i < 3; ++i, rs.MoveNext()) {
        EXPECT_EQ(rs.GetInt64("Sr_No"), first + i);
        EXPECT_EQ(rs.GetString("TSeries"), bills[i].series);
        EXPECT_EQ(rs.GetInt("Tno"), bills[i].tno);
        EXPECT_EQ(rs.GetString("Type"), bills[i].sign.left(1));
        EXPECT_EQ(rs.GetDouble("Amount"), bills[i].amount);
        EXPECT_EQ(rs.GetDate("TRdate"), bills[i].date);
    }
    // Branch 2 saved again: branch 1 stays as it was.
    coa.UpdateOpeningBalance(c(), 150, {{QDate(2024, 3, 31), "OpBal", 1, "", 700, "Dr"}}, 2, 0, false);
    EXPECT_EQ(c().Scalar("SELECT COUNT(*) FROM daybook WHERE Act_ID = 150 AND Div_No = 1").toInt(), 3);
    EXPECT_EQ(c().Scalar("SELECT SUM(Amount) FROM daybook WHERE Act_ID = 150 AND Div_No = 2").toDouble(), 700);
    for (int div : {1, 2}) {
        SCOPED_TRACE(div);
        EXPECT_NEAR(OpeningSum(div), 0, 1e-9);
        EXPECT_EQ(c().Scalar("SELECT COUNT(*) FROM daybook WHERE Act_ID = 5 AND Div_No = ?", {div}).toInt(), 1);
    }
    // Branch 2: 700 Dr and 300 Cr: account 5 takes 400 Cr.
    rs = c().OpenRecordset("SELECT Amount, Type, TRdate FROM daybook WHERE Act_ID = 5 AND Div_No = 2");
    EXPECT_EQ(rs.GetDouble("Amount"), 400);
    EXPECT_EQ(rs.GetString("Type"), "C");
    EXPECT_EQ(rs.GetDate("TRdate"), QDate(2024, 3, 31));
}

// A failure after the delete (account 5's row refused by the database)
// leaves the account's old rows and account 5's row as they were.
TEST_P(CoaWriterTest, AFailedOpeningSaveChangesNothing)
{
    Node(150, "A", 1, 1, 9, 10);
    Cls_COA coa(Ctx());
    coa.UpdateOpeningBalance(c(), 150, {{QDate(2024, 3, 31), "OpBal", 1, "", 5000, "Dr"}}, 0, 0, false);
    auto snapshot = [&] {
        QStringList rows;
        for (db::Recordset rs = c().OpenRecordset("SELECT Sr_No, Act_ID, Amount, Type FROM daybook ORDER BY Sr_No");
             !rs.Eof(); rs.MoveNext())
            rows << QStringLiteral("%1 %2 %3 %4").arg(rs.GetInt("Sr_No")).arg(rs.GetInt("Act_ID"))
                        .arg(rs.GetDouble("Amount")).arg(rs.GetString("Type"));
        return rows;
    };
    const QStringList before = snapshot();
    ASSERT_EQ(before.size(), 2);
    if (c().IsPostgres()) {
        c().Execute("CREATE FUNCTION refuse5() RETURNS trigger AS $$ BEGIN IF NEW.act_id = 5 THEN "
                    "RAISE EXCEPTION 'refused'; END IF; RETURN NEW; END $$ LANGUAGE plpgsql");
        c().Execute("CREATE TRIGGER refuse5 BEFORE INSERT ON daybook FOR EACH ROW EXECUTE FUNCTION refuse5()");
    } else {
        c().Execute("CREATE TRIGGER refuse5 BEFORE INSERT ON daybook WHEN NEW.Act_ID = 5 "
                    "BEGIN SELECT RAISE(ABORT, 'refused'); END");
    }
    EXPECT_THROW(coa.UpdateOpeningBalance(c(), 150, {{QDate(2024, 3, 31), "OpBal", 1, "", 100, "Cr"}}, 0, 0, false),
                 db::DbError);
    EXPECT_EQ(c().TransDepth(), 0);
    EXPECT_EQ(snapshot(), before);
}

// A sub account's rows go to the sub book; its control account carries
// their total in the day book, and account 5 balances it.
TEST_P(CoaWriterTest, SubAccountOpeningsRollUpToTheControlAccount)
{
    Node(150, "A", 1, 1, 9, 10);
    Node(151, "A", 1, 1, 10, 11);
    Node(152, "A", 1, 1, 11, 12);
    c().Execute("UPDATE Accmst SET Act_CA = 150 WHERE Act_Id IN (151, 152)");
    Cls_COA coa(Ctx());
    coa.UpdateOpeningBalance(c(), 151, {{QDate(2024, 3, 31), "OpBal", 1, "", 800, "Dr"}}, 0, 0, true);
    coa.UpdateOpeningBalance(c(), 152, {{QDate(2024, 3, 31), "OpBal", 1, "", 300, "Cr"}}, 0, 0, true);
    EXPECT_EQ(c().Scalar("SELECT COUNT(*) FROM TCBOOK WHERE Doc_ID = -1").toInt(), 2);
    EXPECT_EQ(c().Scalar("SELECT COUNT(*) FROM daybook WHERE Act_ID IN (151, 152)").toInt(), 0);
    db::Recordset rs = c().OpenRecordset("SELECT Amount, Type FROM daybook WHERE Act_ID = 150 AND Doc_ID = -1");
    ASSERT_EQ(rs.RecordCount(), 1);
    EXPECT_EQ(rs.GetDouble("Amount"), 500);
    EXPECT_EQ(rs.GetString("Type"), "D");
    EXPECT_NEAR(OpeningSum(), 0, 1e-9);
    // Ids never repeat across the two books' saves.
    EXPECT_EQ(c().Scalar("SELECT COUNT(DISTINCT Sr_No) FROM daybook").toInt(),
              c().Scalar("SELECT COUNT(*) FROM daybook").toInt());
}

INSTANTIATE_TEST_SUITE_P(Engines, CoaWriterTest, AllEngines(), EngineName);

} // namespace
