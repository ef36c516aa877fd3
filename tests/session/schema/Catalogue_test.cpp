#include "session/schema/Schema.h"
#include "support/TestSupport.h"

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
