#include "session/schema/Schema.h"
#include "support/TestSupport.h"

#include <QRegularExpression>
#include <QSet>

using namespace testsupport;

TEST(Catalogue, EachTableAndColumnIsDeclaredOnce)
{
    QSet<QString> tables;
    for (const schema::Table& t : schema::Catalogue()) {
        const QString key = t.name.toLower() + QLatin1Char('/') + QString::number(int(t.db));
        EXPECT_FALSE(tables.contains(key)) << "table declared twice: " << t.name.toStdString();
        tables.insert(key);
        QSet<QString> cols;
        for (const schema::Column& c : t.columns) {
            EXPECT_FALSE(cols.contains(c.name.toLower())) << t.name.toStdString() << "." << c.name.toStdString();
            cols.insert(c.name.toLower());
        }
        for (const QString& k : t.key)
            EXPECT_TRUE(t.Find(k)) << t.name.toStdString() << " key " << k.toStdString();
        for (const schema::Index& ix : t.indexes)
            for (const QString& c : ix.columns)
                EXPECT_TRUE(t.Find(c)) << t.name.toStdString() << " index " << c.toStdString();
        for (const QString& c : t.rowColumns)
            EXPECT_TRUE(t.Find(c)) << t.name.toStdString() << " row column " << c.toStdString();
        for (const QVariantList& r : t.rows)
            EXPECT_EQ(r.size(), t.rowColumns.size()) << t.name.toStdString();
    }
}

TEST(Catalogue, FindsATableByItsBracketedNameAndByKind)
{
    const schema::Table* cm = schema::FindTable(QStringLiteral("[Company Master]"));
    ASSERT_TRUE(cm);
    EXPECT_EQ(cm->db, schema::DbKind::Core);
    // Sysprm is a different table in each database.
    const schema::Table* core = schema::FindTable(QStringLiteral("sysprm"), schema::DbKind::Core);
    const schema::Table* info = schema::FindTable(QStringLiteral("SYSPRM"), schema::DbKind::Info);
    ASSERT_TRUE(core && info);
    EXPECT_TRUE(core->Find(QStringLiteral("GSTApplyDate")));
    EXPECT_TRUE(info->Find(QStringLiteral("Saveop")));
    EXPECT_FALSE(info->Find(QStringLiteral("GSTApplyDate")));
    EXPECT_EQ(schema::FindTable(QStringLiteral("Sysprm"), schema::DbKind::Vat), nullptr);
}

class CatalogueEngines : public EngineTest {};

TEST_P(CatalogueEngines, EveryKindIsMadeAndASecondPassChangesNothing)
{
    for (auto kind : {schema::DbKind::Info, schema::DbKind::Core, schema::DbKind::Company, schema::DbKind::Work,
                      schema::DbKind::Vat}) {
        TestDb t(GetParam());
        schema::CreateDatabase(*t.conn, kind);
        for (const schema::Table* tab : schema::TablesOf(kind)) {
            ASSERT_TRUE(t.conn->TableExists(tab->name)) << tab->name.toStdString();
            EXPECT_EQ(t.conn->Columns(tab->name).size(), tab->columns.size()) << tab->name.toStdString();
            EXPECT_EQ(t.conn->Scalar(QStringLiteral("SELECT count(*) FROM ") + db::Ident(tab->name, t.conn->dialect())).toInt(),
                      int(tab->rows.size()))
                << tab->name.toStdString();
            EXPECT_FALSE(schema::EnsureTable(*t.conn, *tab));
            EXPECT_TRUE(schema::EnsureColumns(*t.conn, *tab).isEmpty());
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Engines, CatalogueEngines, AllEngines(), EngineName);

TEST(Catalogue, IndexNamesAreShortPlainAndOnePerIndexInADatabase)
{
    QSet<QString> names; // per kind of database: a server schema holds all of its tables' indexes
    const QRegularExpression plain(QStringLiteral("^ix_[a-z0-9_]+$"));
    for (const schema::Table& t : schema::Catalogue()) {
        for (const schema::Index& ix : t.indexes) {
            const QString name = schema::IndexName(t, ix);
            EXPECT_LE(name.size(), 63) << name.toStdString();
            EXPECT_TRUE(plain.match(name).hasMatch()) << name.toStdString();
            const QString key = QString::number(int(t.db)) + QLatin1Char('/') + name;
            EXPECT_FALSE(names.contains(key)) << "two indexes named " << name.toStdString();
            names.insert(key);
        }
    }
    // A long name keeps its start and a fixed hash of the whole.
    schema::Table t = schema::MakeTable("Very_Long_Table_Name_For_Testing", schema::DbKind::Company);
    const schema::Index ix{{"First_Long_Column_Name", "Second_Long_Column_Name", "Third"}};
    // The same on every machine: databases moved or shared between them
    // find their indexes again.
    EXPECT_EQ(schema::IndexName(t, ix), "ix_very_long_table_name_for_testing_first_long_column__2ba534db");
}

// Report work rows live for one run: on the server their tables stay out of
// the write-ahead log, while the run-number counter is kept; an older
// database's logged work table is taken out once.
TEST_P(CatalogueEngines, ReportWorkTablesAreKeptOutOfTheServerLog)
{
    TestDb t(GetParam());
    schema::CreateDatabase(*t.conn, schema::DbKind::Work);
    const schema::Table* sheet = schema::FindTable(QStringLiteral("BalanceSheet"), schema::DbKind::Work);
    const schema::Table* counter = schema::FindTable(QStringLiteral("ReportRunNo"), schema::DbKind::Work);
    ASSERT_TRUE(sheet && counter);
    EXPECT_TRUE(sheet->transient);
    EXPECT_FALSE(counter->transient);
    if (!t.conn->IsPostgres()) {
        EXPECT_TRUE(schema::EnsureTransient(*t.conn, schema::TablesOf(schema::DbKind::Work)).isEmpty());
        return;
    }
    auto persistence = [&](const char* table) {
        return t.conn->Scalar(QStringLiteral("SELECT relpersistence FROM pg_class WHERE relname = ? "
                                             "AND relnamespace = current_schema()::regnamespace"),
                              {QString::fromLatin1(table)}).toString();
    };
    EXPECT_EQ(persistence("balancesheet"), "u");
    EXPECT_EQ(persistence("reportrunno"), "p");
    t.conn->Execute(QStringLiteral("ALTER TABLE balancesheet SET LOGGED"));
    EXPECT_EQ(schema::EnsureTransient(*t.conn, schema::TablesOf(schema::DbKind::Work)), QStringList{"BalanceSheet"});
    EXPECT_EQ(persistence("balancesheet"), "u");
    EXPECT_EQ(persistence("reportrunno"), "p");
    EXPECT_TRUE(schema::EnsureTransient(*t.conn, schema::TablesOf(schema::DbKind::Work)).isEmpty());
}
