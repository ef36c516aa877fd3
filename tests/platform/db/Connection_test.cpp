#include "platform/db/Connection.h"
#include "support/TestSupport.h"

#include <optional>
#include <unistd.h>

using namespace testsupport;

class ConnectionTest : public EngineTest {};

static void MakeAccounts(db::Connection& c)
{
    const bool pg = c.IsPostgres();
    c.Execute(QStringLiteral("CREATE TABLE acc (id INTEGER PRIMARY KEY, name %1, opening %2, since %3)")
                  .arg(pg ? "citext" : "TEXT COLLATE NOCASE", pg ? "double precision" : "REAL", pg ? "date" : "DATE"));
    c.InsertRows(QStringLiteral("acc"), {"id", "name", "opening", "since"},
                 {{1, QStringLiteral("Cash"), 100.5, QDate(2018, 4, 1)},
                  {2, QStringLiteral("O'Brien & Sons"), db::Null(), QDate(2018, 5, 2)},
                  {3, QStringLiteral("State Bank"), -20.25, db::Null()}});
}

TEST_P(ConnectionTest, ReadsValuesAlikeOnBothEngines)
{
    TestDb t(GetParam());
    MakeAccounts(*t.conn);
    db::Recordset rs = t.conn->OpenRecordset(QStringLiteral("SELECT ID, Name, Opening, Since FROM acc ORDER BY id"));
    ASSERT_EQ(rs.RecordCount(), 3);
    EXPECT_EQ(rs.Field("id").typeId(), QMetaType::Int);  // names without regard to case
    EXPECT_EQ(rs.GetString("NAME"), "Cash");
    EXPECT_DOUBLE_EQ(rs.GetDouble("opening"), 100.5);
    EXPECT_EQ(rs.Field("since").toDate(), QDate(2018, 4, 1));
    rs.MoveNext();
    EXPECT_TRUE(rs.IsNull("opening"));
    EXPECT_TRUE(rs.Field("opening").isValid()); // Null, not Empty
    rs.MoveNext();
    EXPECT_TRUE(rs.IsNull("since"));
    rs.MoveNext();
    EXPECT_TRUE(rs.Eof());
    EXPECT_THROW(rs.Field("name"), db::DbError);
}

// An empty date bound as a parameter is stored as Null on both engines (the
// server refused it as a timestamp, the file stored "").
TEST_P(ConnectionTest, AnEmptyDateBindsAsNull)
{
    TestDb t(GetParam());
    MakeAccounts(*t.conn);
    t.conn->Execute(QStringLiteral("INSERT INTO acc (id, name, since) VALUES (?, ?, ?)"), {4, QStringLiteral("X"), QDate()});
    t.conn->Execute(QStringLiteral("UPDATE acc SET since = ? WHERE id = 1"), {QDateTime()});
    db::Recordset rs = t.conn->OpenRecordset(QStringLiteral("SELECT COUNT(*) FROM acc WHERE since IS NULL"));
    EXPECT_EQ(rs.Field(0).toInt(), 3);
}

TEST_P(ConnectionTest, TextComparesWithoutCaseAndBindsSafely)
{
    TestDb t(GetParam());
    MakeAccounts(*t.conn);
    EXPECT_EQ(t.conn->Scalar(QStringLiteral("SELECT id FROM acc WHERE name = ?"), {QStringLiteral("CASH")}).toInt(), 1);
    EXPECT_EQ(t.conn->Scalar(QStringLiteral("SELECT id FROM acc WHERE name = ?"), {QStringLiteral("o'brien & sons")}).toInt(), 2);
    // A quoted literal built by the one quoting helper.
    EXPECT_EQ(t.conn->Scalar(QStringLiteral("SELECT id FROM acc WHERE name = ") + db::sql::Quote("O'Brien & Sons")).toInt(), 2);
    // A '?' inside a literal is not a placeholder.
    EXPECT_EQ(t.conn->Scalar(QStringLiteral("SELECT count(*) FROM acc WHERE name <> 'a?b' AND id > ?"), {1}).toInt(), 2);
    EXPECT_EQ(t.conn->Scalar(QStringLiteral("SELECT id FROM acc WHERE since = ?"), {QDate(2018, 5, 2)}).toInt(), 2);
    EXPECT_TRUE(t.conn->Scalar(QStringLiteral("SELECT id FROM acc WHERE id = 99")).isNull());
}

TEST_P(ConnectionTest, DialectHelpersMeanTheSame)
{
    TestDb t(GetParam());
    MakeAccounts(*t.conn);
    const auto d = t.conn->dialect();
    const QString q = QStringLiteral("SELECT %1 AS %2, %3 AS k FROM acc WHERE since >= %4 ORDER BY id%5")
                          .arg(db::sql::Concat({"name", "NULL", "'-'"}, d), db::sql::NumAlias(13001, d),
                               db::sql::IIf("opening > 0", "'D'", "'C'"), db::sql::DateLiteral(QDate(2018, 4, 1), d),
                               db::sql::Limit(1));
    db::Recordset rs = t.conn->OpenRecordset(q);
    ASSERT_EQ(rs.RecordCount(), 1);
    EXPECT_EQ(rs.GetString("13001"), "Cash-");
    EXPECT_EQ(rs.GetString("k"), "D");
}

TEST_P(ConnectionTest, NestedTransactionsRollBackTheInnerPartOnly)
{
    TestDb t(GetParam());
    MakeAccounts(*t.conn);
    auto& c = *t.conn;
    {
        db::Transaction outer(c);
        c.Execute(QStringLiteral("UPDATE acc SET opening = 1 WHERE id = 1"));
        {
            db::Transaction inner(c);
            c.Execute(QStringLiteral("UPDATE acc SET opening = 2 WHERE id = 1"));
            // no commit: rolled back to the savepoint
        }
        EXPECT_FALSE(c.ExecuteIgnoringErrors(QStringLiteral("INSERT INTO nowhere VALUES (1)")));
        c.Execute(QStringLiteral("UPDATE acc SET opening = opening + 10 WHERE id = 1")); // still usable
        outer.Commit();
    }
    EXPECT_DOUBLE_EQ(c.Scalar(QStringLiteral("SELECT opening FROM acc WHERE id = 1")).toDouble(), 11);
    {
        db::Transaction outer(c);
        c.Execute(QStringLiteral("DELETE FROM acc"));
    }
    EXPECT_EQ(c.Scalar(QStringLiteral("SELECT count(*) FROM acc")).toInt(), 3);
    EXPECT_EQ(c.TransDepth(), 0);
}

TEST_P(ConnectionTest, ErrorsCarryMessageAndSql)
{
    TestDb t(GetParam());
    try {
        t.conn->Execute(QStringLiteral("SELECT * FROM no_such_table"));
        FAIL() << "no error";
    } catch (const db::DbError& e) {
        EXPECT_FALSE(e.Message().isEmpty());
        EXPECT_EQ(e.Sql(), "SELECT * FROM no_such_table");
    }
}

TEST_P(ConnectionTest, SchemaQueries)
{
    TestDb t(GetParam());
    MakeAccounts(*t.conn);
    EXPECT_TRUE(t.conn->TableExists("ACC"));
    EXPECT_FALSE(t.conn->TableExists("acc2"));
    EXPECT_TRUE(t.conn->ColumnExists("acc", "OPENING"));
    EXPECT_FALSE(t.conn->ColumnExists("acc", "closing"));
    EXPECT_FALSE(t.conn->ColumnExists("nothere", "id"));

    // A name with a blank and a column named like a reserved word, written
    // through the one identifier helper, work alike on both engines.
    const auto d = t.conn->dialect();
    t.conn->Execute(QStringLiteral("CREATE TABLE %1 (%2 INTEGER, %3 INTEGER)")
                        .arg(db::Ident("[Month List]", d), db::Ident("Index", d), db::Ident("Order", d)));
    t.conn->Execute(QStringLiteral("INSERT INTO %1 (%2, %3) VALUES (?, ?)")
                        .arg(db::Ident("month list", d), db::Ident("index", d), db::Ident("ORDER", d)),
                    {4, 7});
    EXPECT_EQ(t.conn->Scalar(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = 4")
                                 .arg(db::Ident("Order", d), db::Ident("[month list]", d), db::Ident("Index", d)))
                  .toInt(),
              7);
    EXPECT_TRUE(t.conn->TableExists("[Month List]"));
    EXPECT_TRUE(t.conn->TableExists("month list"));
    EXPECT_TRUE(t.conn->ColumnExists("[month list]", "INDEX"));
    EXPECT_EQ(db::Ident("Opening", d), "Opening");

    // Names that would end the quoting or add a statement stay one name.
    for (const QString& evil : {QStringLiteral("x\"; DROP TABLE acc; --"), QStringLiteral("y]; DROP TABLE acc; --"),
                                QStringLiteral("z' OR '1'='1"), QStringLiteral("acc.id")}) {
        SCOPED_TRACE(evil.toStdString());
        t.conn->Execute(QStringLiteral("CREATE TABLE %1 (%2 INTEGER)").arg(db::Ident(evil, d), db::Ident(evil, d)));
        t.conn->Execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (5)").arg(db::Ident(evil, d), db::Ident(evil, d)));
        EXPECT_EQ(t.conn->Scalar(QStringLiteral("SELECT %1 FROM %2").arg(db::Ident(evil, d), db::Ident(evil, d))).toInt(), 5);
        EXPECT_TRUE(t.conn->TableExists(QStringLiteral("acc")));
    }
    EXPECT_THROW(db::Ident(QString(), d), db::DbError);
}

TEST_P(ConnectionTest, CachedSelectSeesAColumnAddedSinceItRan)
{
    TestDb t(GetParam());
    MakeAccounts(*t.conn);
    auto& c = *t.conn;
    const QString all = QStringLiteral("SELECT * FROM acc WHERE id = ?");
    EXPECT_EQ(c.OpenRecordset(all, {1}).FieldCount(), 4);
    EXPECT_EQ(c.OpenRecordset(all, {1}).FieldCount(), 4); // from the statement cache
    if (c.IsPostgres()) // kept on the server too
        EXPECT_GE(c.Scalar(QStringLiteral("SELECT COUNT(*) FROM pg_prepared_statements")).toInt(), 1);
    c.Execute(QStringLiteral("ALTER TABLE acc ADD COLUMN closing INTEGER"));
    c.Execute(QStringLiteral("UPDATE acc SET closing = 7 WHERE id = 1"));
    db::Recordset rs = c.OpenRecordset(all, {1});
    ASSERT_EQ(rs.FieldCount(), 5);
    EXPECT_EQ(rs.Field("closing").toInt(), 7);
    // No row: the columns are still the new ones.
    EXPECT_EQ(c.OpenRecordset(all, {99}).FieldCount(), 5);

    // Another program adds a column: the next run of the cached statement
    // on this connection shows it too.
    t.Open()->Execute(QStringLiteral("ALTER TABLE acc ADD COLUMN note INTEGER"));
    rs = c.OpenRecordset(all, {1});
    EXPECT_EQ(rs.FieldCount(), 6);
    EXPECT_TRUE(rs.HasField("NOTE"));
}

TEST_P(ConnectionTest, AFailedCommitLeavesAConnectionReadyForTheNext)
{
    TestDb t(GetParam());
    auto& c = *t.conn;
    if (!c.IsPostgres())
        c.Execute(QStringLiteral("PRAGMA foreign_keys = ON"));
    c.ExecuteScript(QStringLiteral(
        "CREATE TABLE p (id INTEGER PRIMARY KEY);"
        "CREATE TABLE ch (id INTEGER, pid INTEGER REFERENCES p (id) DEFERRABLE INITIALLY DEFERRED)"));
    for (bool guarded : {false, true}) {
        SCOPED_TRACE(guarded ? "through the guard" : "by hand");
        if (guarded) {
            db::Transaction tr(c);
            c.Execute(QStringLiteral("INSERT INTO ch VALUES (1, 42)")); // no parent: fails at commit
            EXPECT_THROW(tr.Commit(), db::DbError);
        } else {
            c.BeginTrans();
            c.Execute(QStringLiteral("INSERT INTO ch VALUES (1, 42)"));
            EXPECT_THROW(c.CommitTrans(), db::DbError);
        }
        EXPECT_EQ(c.TransDepth(), 0);
        EXPECT_EQ(c.Scalar(QStringLiteral("SELECT count(*) FROM ch")).toInt(), 0);
        c.BeginTrans();
        c.Execute(QStringLiteral("INSERT INTO p VALUES (?)"), {guarded ? 2 : 1});
        c.CommitTrans();
        EXPECT_EQ(c.TransDepth(), 0);
        EXPECT_EQ(t.Open()->Scalar(QStringLiteral("SELECT count(*) FROM p")).toInt(), guarded ? 2 : 1);
    }

    // A statement that failed inside a transaction: the commit says so
    // rather than report success for what the server rolled back.
    c.BeginTrans();
    c.Execute(QStringLiteral("INSERT INTO p VALUES (3)"));
    EXPECT_THROW(c.Execute(QStringLiteral("INSERT INTO p VALUES (3)")), db::DbError);
    if (c.IsPostgres())
        EXPECT_THROW(c.CommitTrans(), db::DbError);
    else
        c.RollbackTrans();
    EXPECT_EQ(c.TransDepth(), 0);
    EXPECT_TRUE(c.Scalar(QStringLiteral("SELECT id FROM p WHERE id = 3")).isNull());
}

TEST_P(ConnectionTest, ComputedValuesReadAlike)
{
    TestDb t(GetParam());
    MakeAccounts(*t.conn);
    const auto d = t.conn->dialect();
    db::Recordset rs = t.conn->OpenRecordset(
        QStringLiteral("SELECT MAX(since) AS last, MIN(since) AS first, %1 AS a, %2 AS b, %3 AS c, %4 AS e FROM acc")
            .arg(db::sql::ToInt("12.7", d), db::sql::ToInt("-12.7", d), db::sql::ToInt("'7.9'", d),
                 db::sql::ToInt("MAX(opening)", d)));
    EXPECT_EQ(rs.Field("LAST").typeId(), QMetaType::QDate);
    EXPECT_EQ(rs.Field("last").toDate(), QDate(2018, 5, 2));
    EXPECT_EQ(rs.GetDate("first"), QDate(2018, 4, 1));
    EXPECT_EQ(rs.Field("a").toInt(), 12);
    EXPECT_EQ(rs.Field("b").toInt(), -12);
    EXPECT_EQ(rs.Field("c").toInt(), 7);
    EXPECT_EQ(rs.Field("e").toInt(), 100);
    // A name asked for in another case is still found, again and again.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(rs.FieldIndex(i % 2 ? "A" : "a"), 2);
    EXPECT_EQ(rs.FieldIndex("nothere"), -1);
}

TEST_P(ConnectionTest, ForEachRowStreamsAndLeavesTheConnectionReady)
{
    TestDb t(GetParam());
    MakeAccounts(*t.conn);
    auto& c = *t.conn;
    const QString sql = QStringLiteral("SELECT id, name, opening, since FROM acc WHERE id >= ? ORDER BY id");
    for (int run = 0; run < 3; ++run) { // the third run goes through a kept statement
        QStringList names;
        double sum = 0;
        QList<QDate> dates;
        int iOpening = -1;
        c.ForEachRow(sql, {1}, [&](const db::Row& r) {
            if (iOpening < 0)
                iOpening = r.FieldIndex("OPENING");
            names << r.GetString(1);
            sum += r.GetDouble(iOpening);
            dates << r.GetDate(3);
            EXPECT_EQ(r.IsNull(iOpening), r.GetString(0) == "2");
            // The cells as the engine holds them: UTF-8, a date in ISO
            // form, nothing for Null.
            EXPECT_EQ(QString::fromUtf8(r.Utf8(1)), r.GetString(1));
            EXPECT_EQ(r.Utf8(3).toByteArray(), r.IsNull(3) ? QByteArray() : r.GetDate(3).toString(Qt::ISODate).toUtf8());
            if (r.IsNull(iOpening))
                EXPECT_TRUE(r.Utf8(iOpening).isEmpty());
        });
        EXPECT_EQ(names, QStringList({"Cash", "O'Brien & Sons", "State Bank"}));
        EXPECT_DOUBLE_EQ(sum, 80.25);
        EXPECT_EQ(dates, QList<QDate>({QDate(2018, 4, 1), QDate(2018, 5, 2), QDate()}));
    }
    // No rows: no call.
    c.ForEachRow(sql, {99}, [](const db::Row&) { ADD_FAILURE() << "a row"; });

    // A reader that stops at the first row: the rest is dropped, and the
    // connection takes the next statement at once, in and out of a
    // transaction.
    for (bool inTrans : {false, true}) {
        if (inTrans)
            c.BeginTrans();
        int seen = 0;
        EXPECT_THROW(c.ForEachRow(sql, {1}, [&](const db::Row&) {
            ++seen;
            throw db::DbError("enough");
        }), db::DbError);
        EXPECT_EQ(seen, 1);
        EXPECT_EQ(c.Scalar(QStringLiteral("SELECT COUNT(*) FROM acc")).toInt(), 3);
        if (inTrans)
            c.CommitTrans();
    }
    EXPECT_THROW(c.ForEachRow(QStringLiteral("SELECT nothere FROM acc"), {}, [](const db::Row&) {}), db::DbError);
    EXPECT_EQ(c.Scalar(QStringLiteral("SELECT COUNT(*) FROM acc")).toInt(), 3);
}

TEST_P(ConnectionTest, ManyRowsGoInInOneGoInsideATransaction)
{
    TestDb t(GetParam());
    MakeAccounts(*t.conn);
    auto& c = *t.conn;
    std::vector<QVariantList> rows;
    for (int i = 10; i < 20010; ++i) // more than one chunk on the server
        rows.push_back({i, QStringLiteral("A%1").arg(i), i * 0.5, QDate(2018, 4, 1).addDays(i % 300)});
    {
        db::Transaction tr(c);
        c.InsertRows("acc", {"id", "name", "opening", "since"}, rows);
        EXPECT_EQ(c.TransDepth(), 1);
    } // rolled back
    EXPECT_EQ(c.Scalar(QStringLiteral("SELECT COUNT(*) FROM acc")).toInt(), 3);
    // Outside a transaction the chunks go in together or not at all.
    rows.push_back({1, QStringLiteral("a duplicate id"), 0.0, db::Null()});
    EXPECT_THROW(c.InsertRows("acc", {"id", "name", "opening", "since"}, rows), db::DbError);
    EXPECT_EQ(c.Scalar(QStringLiteral("SELECT COUNT(*) FROM acc")).toInt(), 3);
    rows.pop_back();
    c.InsertRows("acc", {"id", "name", "opening", "since"}, rows);
    EXPECT_EQ(c.Scalar(QStringLiteral("SELECT COUNT(*) FROM acc")).toInt(), 20003);
}

// Streamed rows read back as they were given (texts with the characters the
// stream escapes, Null, dates, fractions), all of them or none.
TEST_P(ConnectionTest, CopiedRowsReadBackAsGivenAllOrNone)
{
    TestDb t(GetParam());
    MakeAccounts(*t.conn);
    auto& c = *t.conn;
    const QStringList cols{"id", "name", "opening", "since"};
    const std::vector<QVariantList> rows = {
        {10, QStringLiteral("tab\there, line\nend\r"), 0.1, QDate(2024, 4, 1)},
        {11, QStringLiteral("C:\\data\\N \\x41 \"quoted\" O'Brien"), -1e-7, db::Null()},
        {12, QStringLiteral("\\N"), db::Null(), QDate(2025, 3, 31)},
        {13, db::Null(), 1234567.891, QDate()},
        {14, QString::fromUtf8("\xe0\xa4\x95\xe0\xa4\xbe\xe0\xa4\xb0\xe0\xa5\x8d\xe0\xa4\xaf"), 2.5, QDate(2024, 2, 29)},
    };
    c.CopyRows(QStringLiteral("acc"), cols, rows);
    db::Recordset rs = c.OpenRecordset(QStringLiteral("SELECT id, name, opening, since FROM acc WHERE id >= 10 ORDER BY id"));
    ASSERT_EQ(rs.RecordCount(), int(rows.size()));
    for (const QVariantList& want : rows) {
        SCOPED_TRACE(want[0].toInt());
        EXPECT_EQ(rs.Field(0).toInt(), want[0].toInt());
        EXPECT_EQ(rs.IsNull("name"), want[1].isNull());
        EXPECT_EQ(rs.GetString("name"), want[1].toString());
        EXPECT_EQ(rs.IsNull("opening"), want[2].isNull());
        EXPECT_DOUBLE_EQ(rs.GetDouble("opening"), want[2].toDouble());
        EXPECT_EQ(rs.GetDate("since"), want[3].toDate());
        rs.MoveNext();
    }
    // A bad row anywhere: none of them; inside a transaction that goes on
    // (rolled back here), none either.
    const auto count = [&] { return c.Scalar(QStringLiteral("SELECT COUNT(*) FROM acc")).toInt(); };
    std::vector<QVariantList> more;
    for (int i = 100; i < 20100; ++i)
        more.push_back({i, QStringLiteral("A%1").arg(i), i * 0.5, QDate(2018, 4, 1).addDays(i % 300)});
    more.push_back({1, QStringLiteral("a duplicate id"), 0.0, db::Null()});
    EXPECT_THROW(c.CopyRows(QStringLiteral("acc"), cols, more), db::DbError);
    EXPECT_EQ(count(), 8);
    more.pop_back();
    {
        db::Transaction tr(c);
        c.CopyRows(QStringLiteral("acc"), cols, more);
        EXPECT_EQ(count(), 20008);
    }
    EXPECT_EQ(count(), 8);
    c.CopyRows(QStringLiteral("acc"), cols, more);
    EXPECT_EQ(count(), 20008);
}

// A statement read with Plan::EachRun is never kept prepared on the server
// (so it is planned for each run's values); with Plan::Reuse it is from its
// second run.  Both read the same rows.
TEST_P(ConnectionTest, AStatementPlannedEachRunIsNotKeptPrepared)
{
    TestDb t(GetParam());
    MakeAccounts(*t.conn);
    auto& c = *t.conn;
    const QString each = QStringLiteral("SELECT id FROM acc WHERE id <= ? ORDER BY id");
    const QString reuse = QStringLiteral("SELECT id FROM acc WHERE id >= ? ORDER BY id");
    const QString eachRows = QStringLiteral("SELECT id, name FROM acc WHERE id < ? ORDER BY id");
    for (int run = 0; run < 3; ++run) {
        EXPECT_EQ(c.OpenRecordset(each, {2}, db::Plan::EachRun).RecordCount(), 2);
        EXPECT_EQ(c.OpenRecordset(reuse, {2}).RecordCount(), 2);
        QStringList names;
        c.ForEachRow(eachRows, {3}, [&](const db::Row& r) { names << r.GetString(1); }, db::Plan::EachRun);
        EXPECT_EQ(names, QStringList({"Cash", "O'Brien & Sons"}));
    }
    if (!c.IsPostgres())
        return;
    const auto kept = [&](const char* cond) {
        return c.Scalar(QStringLiteral("SELECT COUNT(*) FROM pg_prepared_statements WHERE statement LIKE '%%1%'")
                            .arg(QLatin1String(cond)))
            .toInt();
    };
    EXPECT_EQ(kept("id <= $1"), 0);
    EXPECT_EQ(kept("id < $1"), 0);
    EXPECT_EQ(kept("id >= $1"), 1);
}

TEST_P(ConnectionTest, QuotedTextKeepsBackslashes)
{
    TestDb t(GetParam());
    const QString text = QStringLiteral("C:\\data\\x' OR 1=1 --");
    EXPECT_EQ(t.conn->Scalar(QStringLiteral("SELECT ") + db::sql::Quote(text)).toString(), text);
}

namespace {
// Ends the server session of a connection from outside, as a server
// restart does, and waits until it is gone.
void EndSession(TestDb& t, db::Connection& victim)
{
    const int pid = victim.Scalar(QStringLiteral("SELECT pg_backend_pid()")).toInt();
    auto admin = t.Open();
    admin->Scalar(QStringLiteral("SELECT pg_terminate_backend(CAST(? AS integer))"), {pid});
    for (int i = 0; i < 100; ++i) {
        if (admin->Scalar(QStringLiteral("SELECT 1 FROM pg_stat_activity WHERE pid = ?"), {pid}).isNull())
            return;
        ::usleep(20000);
    }
    FAIL() << "the session did not end";
}
} // namespace

class LostConnectionTest : public EngineTest {};

TEST_P(LostConnectionTest, IsMadeAgainOutsideATransactionAndFailsClearlyInsideOne)
{
    if (GetParam() != Engine::PostgreSQL)
        GTEST_SKIP() << "a file database has no session to lose";
    TestDb t(GetParam());
    MakeAccounts(*t.conn);
    auto& c = *t.conn;
    const QString read = QStringLiteral("SELECT name FROM acc WHERE id = ?");
    for (int i = 0; i < 3; ++i) // kept as a prepared statement
        EXPECT_EQ(c.Scalar(read, {1}).toString(), "Cash");

    // Idle: the next read and the next write just work.
    EndSession(t, c);
    EXPECT_EQ(c.Scalar(read, {1}).toString(), "Cash");
    EndSession(t, c);
    EXPECT_EQ(c.Execute(QStringLiteral("UPDATE acc SET opening = 5 WHERE id = 1")), 1);
    EndSession(t, c);
    { // a begin on a lost session
        db::Transaction tr(c);
        c.Execute(QStringLiteral("UPDATE acc SET opening = 6 WHERE id = 1"));
        tr.Commit();
    }
    EXPECT_EQ(c.Scalar(QStringLiteral("SELECT opening FROM acc WHERE id = 1")).toInt(), 6);

    // Inside a transaction: the loss is reported, nothing after it runs
    // in the dark, nothing of the transaction is saved, and after the
    // rollback the connection works again.
    for (bool guarded : {true, false}) {
        SCOPED_TRACE(guarded ? "guard" : "by hand");
        std::optional<db::Transaction> tr;
        if (guarded)
            tr.emplace(c);
        else
            c.BeginTrans();
        c.Execute(QStringLiteral("UPDATE acc SET opening = 7 WHERE id = 1"));
        EndSession(t, c);
        try {
            c.Execute(QStringLiteral("UPDATE acc SET opening = 8 WHERE id = 2"));
            FAIL() << "no error";
        } catch (const db::DbError& e) {
            EXPECT_TRUE(e.Message().contains("connection to the database server was lost")) << e.Message().toStdString();
        }
        EXPECT_THROW(c.Execute(QStringLiteral("UPDATE acc SET opening = 9 WHERE id = 3")), db::DbError);
        EXPECT_EQ(c.TransDepth(), 1);
        if (guarded) {
            EXPECT_THROW(tr->Commit(), db::DbError);
            tr.reset();
        } else {
            c.RollbackTrans();
        }
        EXPECT_EQ(c.TransDepth(), 0);
        EXPECT_EQ(c.Scalar(QStringLiteral("SELECT SUM(opening) FROM acc")).toDouble(), 6 - 20.25);
    }
    c.BeginTrans();
    c.Execute(QStringLiteral("UPDATE acc SET opening = 10 WHERE id = 1"));
    c.CommitTrans();
    EXPECT_EQ(t.Open()->Scalar(QStringLiteral("SELECT opening FROM acc WHERE id = 1")).toInt(), 10);
}

INSTANTIATE_TEST_SUITE_P(Engines, LostConnectionTest, AllEngines(), EngineName);

INSTANTIATE_TEST_SUITE_P(Engines, ConnectionTest, AllEngines(), EngineName);
