#include "setup/stockpoints/StockPoints.h"
#include "SetupFixture.h"

using namespace setup;

namespace {

class StockPointsTest : public setupfixture::CompanyTest {};

QStringList Names(const std::vector<PointEntry>& v)
{
    QStringList out;
    for (const PointEntry& e : v)
        out << e.name;
    return out;
}

TEST_P(StockPointsTest, NewEditAndDuplicateNames)
{
    for (PointKind k : {PointKind::StockPoint, PointKind::Van}) {
        const PointTexts& tx = TextsOf(k);
        const PointResult a = SavePoint(c(), k, 0, "Godown ", gLoginDate, 1);
        ASSERT_TRUE(a.ok) << a.message.toStdString();
        EXPECT_EQ(a.id, k == PointKind::Van ? 1 : 2); // the counters' first free ids
        const PointResult b = SavePoint(c(), k, 0, "Back Room", gLoginDate, 1);
        ASSERT_TRUE(b.ok);
        EXPECT_EQ(b.id, a.id + 1);
        EXPECT_EQ(SavePoint(c(), k, 0, "GODOWN ", gLoginDate, 1).message, tx.alreadyExists);
        EXPECT_EQ(SavePoint(c(), k, b.id, "godown ", gLoginDate, 1).message, tx.alreadyExists);
        EXPECT_EQ(SavePoint(c(), k, 0, "   ", gLoginDate, 1).message, tx.empty);
        EXPECT_TRUE(SavePoint(c(), k, b.id, "Back Room", gLoginDate, 1).ok); // its own name
        EXPECT_TRUE(SavePoint(c(), k, b.id, "Attic", gLoginDate, 1).ok);
    }
    EXPECT_EQ(Names(ListPoints(c(), PointKind::StockPoint)), QStringList({"Attic", "Godown ", "Main"}));
    EXPECT_EQ(Names(ListPoints(c(), PointKind::Van)), QStringList({"Attic", "Godown "}));
    EXPECT_EQ(c().Scalar("SELECT Ent_Date FROM Van WHERE Van_Id = 1").toDate(), gLoginDate);
}

TEST_P(StockPointsTest, DeleteRefusesTheDefaultAndUsedEntries)
{
    // user 1 holds every right, and still cannot delete stock point 1
    EXPECT_TRUE(IsProtected(PointKind::StockPoint, 1));
    EXPECT_FALSE(IsProtected(PointKind::Van, 1));
    EXPECT_FALSE(DeletePoint(c(), PointKind::StockPoint, 1).ok);
    EXPECT_EQ(c().Scalar("SELECT COUNT(*) FROM Stk_Point WHERE Sp_Id = 1").toInt(), 1);

    const int used = SavePoint(c(), PointKind::StockPoint, 0, "Shop", gLoginDate, 1).id;
    const int free = SavePoint(c(), PointKind::StockPoint, 0, "Yard", gLoginDate, 1).id;
    c().Execute("INSERT INTO Stock_delv (Delv_Id, Doc_ID, Sp_id) VALUES (1, 1, ?)", {used});
    EXPECT_EQ(DeletePoint(c(), PointKind::StockPoint, used).message,
              "Sorry : 'Shop ' has Transactions. You Can't Delete this Stock Point");
    EXPECT_TRUE(DeletePoint(c(), PointKind::StockPoint, free).ok);
    EXPECT_EQ(Names(ListPoints(c(), PointKind::StockPoint)), QStringList({"Main", "Shop"}));

    const int van = SavePoint(c(), PointKind::Van, 0, "Van One", gLoginDate, 1).id;
    c().Execute("INSERT INTO Van_Header (Doc_ID, Van_Id) VALUES (1, ?)", {van});
    EXPECT_EQ(DeletePoint(c(), PointKind::Van, van).message,
              "Sorry : 'Van One ' has Transactions. You Can't Delete this Van Name");
    c().Execute("DELETE FROM Van_Header");
    EXPECT_TRUE(DeletePoint(c(), PointKind::Van, van).ok);
}

INSTANTIATE_TEST_SUITE_P(Engines, StockPointsTest, testsupport::AllEngines(), testsupport::EngineName);

} // namespace
