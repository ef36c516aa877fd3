#include "shared/general/WindowRegistry.h"
#include "support/TestSupport.h"

#include <QWidget>

namespace {

class WindowRegistryTest : public ::testing::Test {
protected:
    void TearDown() override { registry::Clear(); }
};

TEST_F(WindowRegistryTest, ServicesAreFoundWithoutRegardToCaseAndReturnTheirValue)
{
    EXPECT_FALSE(registry::Call("GetBilltoBillAdj").isValid()); // nothing registered: an invalid value
    registry::RegisterService("GETBILLTOBILLADJ",
                              [](const QVariantMap& a) { return QVariant(a.value("DocId").toInt() * 10); });
    EXPECT_TRUE(registry::IsRegistered("GetBilltoBillAdj"));
    EXPECT_TRUE(registry::HasService(" getbilltobilladj "));
    EXPECT_EQ(registry::Call("GetBilltoBillAdj", {{"DocId", 7}}).toInt(), 70);
    // A service is not an opener.
    EXPECT_FALSE(registry::Open("GetBilltoBillAdj"));
}

TEST_F(WindowRegistryTest, EachKindOfEntryByNameOrReportId)
{
    QStringList ran;
    registry::RegisterOpener("frmReceipts", [&](const registry::Vars& v) { ran << "open " + v.value("Doc_id").toString(); });
    registry::RegisterFactory("FRMITEMLIST", [](QWidget* p) { return new QWidget(p); });
    registry::RegisterPrintService("PrintVoucher", [&](const QVariantMap&) { ran << "print"; return QVariant(true); });
    registry::RegisterReportRoutine(55316, [&](const registry::Vars& v) { ran << "report " + v.value("From").toString(); });
    registry::RegisterReportOptions(55316, [&](const registry::Vars&) { ran << "options"; });

    EXPECT_TRUE(registry::Open("FRMRECEIPTS", {{"Doc_id", 12}}));
    std::unique_ptr<QWidget> w(registry::Create("frmItemList"));
    EXPECT_NE(w, nullptr);
    EXPECT_TRUE(registry::Print("printvoucher").toBool());
    EXPECT_TRUE(registry::RunReport(55316, {{"From", "x"}}));
    EXPECT_TRUE(registry::OpenReportOptions(55316));
    EXPECT_FALSE(registry::RunReport(55315));
    EXPECT_EQ(ran, (QStringList{"open 12", "print", "report x", "options"}));

    registry::Unregister("frmreceipts");
    registry::UnregisterReport(55316);
    EXPECT_FALSE(registry::Open("frmReceipts"));
    EXPECT_FALSE(registry::HasReportRoutine(55316));
    EXPECT_FALSE(registry::HasReportOptions(55316));
    EXPECT_TRUE(registry::HasFactory("frmItemList"));
}

TEST_F(WindowRegistryTest, AnOpenerMayReplaceItselfWhileItRuns)
{
    int calls = 0;
    registry::RegisterOpener("frmrem", [&](const registry::Vars&) {
        ++calls;
        registry::RegisterOpener("frmrem", {}); // an empty function unregisters
    });
    EXPECT_TRUE(registry::Open("frmrem"));
    EXPECT_FALSE(registry::Open("frmrem"));
    EXPECT_EQ(calls, 1);
}

} // namespace
