#include "support/TemplateDb.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QLockFile>

namespace testsupport {

namespace {

// A digest of everything a fresh database of the kind holds (worked out
// once per test program).
QString Digest(schema::DbKind kind, db::Dialect d)
{
    static QHash<int, QString> known;
    const int key = int(kind) * 8 + int(d);
    if (known.contains(key))
        return known.value(key);
    QCryptographicHash h(QCryptographicHash::Sha1);
    h.addData(QByteArray::number(int(d)));
    for (const schema::Table* t : schema::TablesOf(kind)) {
        for (const QString& s : schema::CreateTableSql(*t, d))
            h.addData(s.toUtf8());
        h.addData(t->rowColumns.join(QLatin1Char(',')).toUtf8());
        for (const QVariantList& row : t->rows)
            for (const QVariant& v : row)
                h.addData((QString::fromLatin1(v.typeName()) + v.toString()).toUtf8());
    }
    return known[key] = QString::fromLatin1(h.result().toHex().left(12));
}

QString RunDir()
{
    QString dir = qEnvironmentVariable("VJ_TEST_RUN_DIR");
    if (dir.isEmpty())
        dir = QDir::tempPath() + QStringLiteral("/vj-test-templates");
    QDir().mkpath(dir);
    return dir;
}

void FromSQLiteTemplate(TestDb& t, schema::DbKind kind)
{
    const QString name = QStringLiteral("%1/kind%2-%3.db").arg(RunDir()).arg(int(kind)).arg(Digest(kind, db::Dialect::SQLite));
    {
        // The first test of the run builds it; the others wait for it.
        QLockFile lock(name + QStringLiteral(".lock"));
        lock.lock();
        if (!QFile::exists(name)) {
            const QString part = name + QStringLiteral(".part");
            QFile::remove(part);
            {
                auto c = db::Connection::OpenSQLite(part, true);
                schema::CreateDatabase(*c, kind);
            }
            QFile::rename(part, name);
        }
    }
    t.conn.reset();
    QFile::remove(t.path);
    if (!QFile::copy(name, t.path))
        throw db::DbError(QStringLiteral("cannot copy the template database ") + name);
    QFile(t.path).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    t.conn = db::Connection::OpenSQLite(t.path);
}

void FromPgTemplate(TestDb& t, schema::DbKind kind)
{
    const QString tpl = QStringLiteral("tpl%1_%2").arg(int(kind)).arg(Digest(kind, db::Dialect::PostgreSQL));
    auto admin = db::Connection::OpenPostgres(PgParams({}));
    {
        // The first test of the run builds it under a lock of the server
        // (held by this connection, so a test that dies frees it); the
        // marker table comes last.
        admin->Execute(QStringLiteral("SELECT pg_advisory_lock(hashtext(?))"), {tpl});
        const bool built = admin->Scalar(QStringLiteral("SELECT count(*) FROM pg_tables WHERE schemaname = ? "
                                                        "AND tablename = 'template_done'"),
                                         {tpl})
                               .toInt() > 0;
        if (!built) {
            admin->Execute(QStringLiteral("DROP SCHEMA IF EXISTS %1 CASCADE").arg(tpl));
            admin->Execute(QStringLiteral("CREATE SCHEMA %1").arg(tpl));
            auto c = db::Connection::OpenPostgres(PgParams(tpl));
            schema::CreateDatabase(*c, kind);
            c.reset();
            admin->Execute(QStringLiteral("CREATE TABLE %1.template_done (x integer)").arg(tpl));
        }
        admin->Execute(QStringLiteral("SELECT pg_advisory_unlock(hashtext(?))"), {tpl});
    }
    // Every table again, with its keys, indexes, defaults and counters, and
    // its rows, in one statement run on the server.
    admin->Execute(QStringLiteral(
                       "DO $$ DECLARE r record; lv bigint; called boolean; BEGIN "
                       "FOR r IN SELECT tablename FROM pg_tables WHERE schemaname = '%1' AND tablename <> 'template_done' "
                       "ORDER BY tablename LOOP "
                       "EXECUTE format('CREATE TABLE %I.%I (LIKE %I.%I INCLUDING ALL)', '%2', r.tablename, '%1', r.tablename); "
                       "EXECUTE format('INSERT INTO %I.%I SELECT * FROM %I.%I', '%2', r.tablename, '%1', r.tablename); "
                       "END LOOP; "
                       // The indexes keep the template's names (LIKE names them anew).
                       "FOR r IN SELECT n.indexname AS newname, t.indexname AS oldname FROM pg_indexes n "
                       "JOIN pg_indexes t ON t.schemaname = '%1' AND t.tablename = n.tablename "
                       "AND substring(t.indexdef from ' USING .*$') = substring(n.indexdef from ' USING .*$') "
                       "AND (t.indexdef LIKE 'CREATE UNIQUE%') = (n.indexdef LIKE 'CREATE UNIQUE%') "
                       "WHERE n.schemaname = '%2' AND n.indexname <> t.indexname LOOP "
                       "EXECUTE format('ALTER INDEX %I.%I RENAME TO %I', '%2', r.newname, r.oldname); "
                       "END LOOP; "
                       // The counters go on from where the template's stand.
                       "FOR r IN SELECT table_name, column_name FROM information_schema.columns "
                       "WHERE table_schema = '%1' AND is_identity = 'YES' LOOP "
                       "EXECUTE format('SELECT last_value, is_called FROM %s', "
                       "pg_get_serial_sequence(format('%I.%I', '%1', r.table_name), r.column_name)) INTO lv, called; "
                       "PERFORM setval(pg_get_serial_sequence(format('%I.%I', '%2', r.table_name), r.column_name), lv, called); "
                       "END LOOP; END $$")
                       .arg(tpl, t.schema));
}

} // namespace

void CreateFromTemplate(TestDb& t, schema::DbKind kind)
{
    if (t.engine == Engine::SQLite)
        FromSQLiteTemplate(t, kind);
    else
        FromPgTemplate(t, kind);
}

void CoreCompanyTest::SetUp()
{
    EngineTest::SetUp();
    if (IsSkipped())
        return;
    core = std::make_unique<TestDb>(GetParam(), QStringLiteral("core"));
    CreateFromTemplate(*core, schema::DbKind::Core);
    co = std::make_unique<TestDb>(GetParam(), QStringLiteral("co"));
    CreateFromTemplate(*co, schema::DbKind::Company);
}

} // namespace testsupport
