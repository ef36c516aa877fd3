#include "session/schema/Schema.h"
#include "shared/general/SessionHooks.h"
#include "shared/general/SessionState.h"
#include "shared/general/WindowRegistry.h"
#include "shared/general/clsGeneral.h"
#include "shared/general/mdlGeneral.h"
#include "support/CompanySession.h"
#include "support/TestSupport.h"

using namespace testsupport;

namespace {

// A company with a voucher, an invoice, a van sale, a transfer's two halves
// and a challan pulled into an invoice; stand-in entry windows record what
// they were opened with.
class OpenDocumentTest : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        t = std::make_unique<TestDb>(GetParam());
        OpenCompany(*t, QStringLiteral("2018"));
        gUserType = QStringLiteral("ADMIN");
        for (const char* n : {"TTYPES", "Doc_Header", "Van_Header", "Stock_Delv", "Stock_Recd", "Ord_Recd", "Indents"})
            schema::EnsureTable(*t->conn, *schema::FindTable(QString::fromLatin1(n), schema::DbKind::Company));
        t->conn->Execute("DELETE FROM TTYPES");
        t->conn->Execute("INSERT INTO TTYPES (TT_ID, TType, VouchType, InWard, SalesType) VALUES "
                         "(1, 'Receipt', 'Receipt', -1, 0), (2, 'Sales', 'Sales', 0, 1), (3, 'Van Sales', 'Sales', 0, 2), "
                         "(4, 'Delivery Challan', 'Delivery Challan', 0, 1), (-2, 'Transfer In', 'Transfer', 1, 0), "
                         "(-3, 'Transfer Out', 'Transfer', 0, 0)");
        auto doc = [&](int id, int tt, int dcNo = 0) {
            t->conn->Execute("INSERT INTO Doc_Header (Doc_Id, TT_ID, Doc_Date, Dc_No) VALUES (?, ?, ?, ?)",
                             {id, tt, QDate(2018, 6, 1), dcNo});
        };
        doc(10, 1);     // receipt
        doc(11, 2);     // invoice
        doc(12, 3);     // van sale
        doc(20, -2);    // transfer, inward half
        doc(21, -3, 20); // its outward half
        doc(30, 4);     // challan
        doc(31, 2);     // invoice pulling the challan's line
        t->conn->Execute("INSERT INTO Van_Header (Doc_Id, TT_ID) VALUES (12, 3)");
        t->conn->Execute("INSERT INTO Stock_Delv (Delv_Id, Doc_Id, Dc_DelvId) VALUES (100, 30, 0), (200, 31, 100)");
        for (const char* w : {"frmReceipts", "OpenStockDocument"})
            registry::RegisterOpener(w, [this, w](const registry::Vars& v) { opened << std::pair{QString(w), v}; });
    }
    void TearDown() override
    {
        registry::Clear();
        sessionhooks::Reset();
        mdlGeneral::ReleaseAllEditLocks();
        gUserType.clear();
        gCompanyConn.reset();
        t.reset();
    }
    bool Held(const QString& key)
    {
        const int h = mdlGeneral::AcquireEditLock(key);
        if (h)
            mdlGeneral::ReleaseEditLock(key, h);
        return h == 0;
    }
    std::unique_ptr<TestDb> t;
    QList<std::pair<QString, QVariantMap>> opened;
};

TEST_P(OpenDocumentTest, TheInwardHalfOfATransferOpensItsOutwardHalfUnderItsLock)
{
    EXPECT_TRUE(clsGeneral::OpenDocument(20, *t->conn));
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened[0].first, "OpenStockDocument");
    const QVariantMap& v = opened[0].second;
    EXPECT_EQ(v.value("DocumentId").toInt(), 21);
    EXPECT_EQ(v.value("TransId").toInt(), -3);
    EXPECT_TRUE(v.value("edmode").toBool());
    EXPECT_NE(v.value("EdFileId").toInt(), 0);
    EXPECT_FALSE(v.contains("ReadOnlyDocument"));
    EXPECT_TRUE(Held("DH'21")) << "the window holds the lock";

    // Opened again while the first window holds it.
    ScriptedMsgBox::Instance().Expect("This Document is Modifying by Another User");
    EXPECT_FALSE(clsGeneral::OpenDocument(20, *t->conn));
    EXPECT_EQ(opened.size(), 1);
}

TEST_P(OpenDocumentTest, FamiliesLocksAndReadOnlyRules)
{
    EXPECT_TRUE(clsGeneral::OpenDocument(0, *t->conn)); // a total line: nothing happens
    EXPECT_TRUE(clsGeneral::OpenDocument(10, *t->conn));
    EXPECT_TRUE(clsGeneral::OpenDocument(12, *t->conn));
    ScriptedMsgBox::Instance().Expect("Related Information found in Another Document");
    EXPECT_TRUE(clsGeneral::OpenDocument(30, *t->conn));
    ScriptedMsgBox::Instance().Expect("This Document is Deleted by Another User");
    EXPECT_TRUE(clsGeneral::OpenDocument(99, *t->conn));
    ASSERT_EQ(opened.size(), 3);

    EXPECT_EQ(opened[0].first, "frmReceipts");
    EXPECT_EQ(opened[0].second.value("Doc_id").toInt(), 10);
    EXPECT_TRUE(opened[0].second.value("edmode").toBool());
    EXPECT_NE(opened[0].second.value("LockData").toInt(), 0);
    EXPECT_TRUE(Held("DH'10"));

    EXPECT_EQ(opened[1].second.value("DocumentId").toInt(), 12);
    EXPECT_TRUE(Held("VH'12")) << "a van document locks under VH'";
    EXPECT_FALSE(Held("DH'12"));

    EXPECT_TRUE(opened[2].second.value("ReadOnlyDocument").toBool());
    EXPECT_FALSE(Held("DH'99")) << "no window, no lock";

    // Archived and pulled into another document: both messages, in order.
    sessionhooks::archiveRange = [] { return sessionhooks::ArchiveRange{true, "01/Apr/2018", "30/Jun/2018"}; };
    mdlGeneral::ReleaseAllEditLocks();
    ScriptedMsgBox::Instance().Expect("Selected Document was Archeived. You can't Modify");
    ScriptedMsgBox::Instance().Expect("Related Information found in Another Document");
    EXPECT_TRUE(clsGeneral::OpenDocument(30, *t->conn));
    ASSERT_EQ(opened.size(), 4);
    EXPECT_TRUE(opened[3].second.value("ReadOnlyDocument").toBool());
}

TEST_P(OpenDocumentTest, TheClosedDayBookRefusesOtherUsersWithAMessage)
{
    bool closed = true;
    sessionhooks::closeDayBookOn = [&] { return closed; };
    gUserType = QStringLiteral("User");
    ScriptedMsgBox::Instance().Expect("The Day Book is Closed");
    EXPECT_TRUE(clsGeneral::OpenDocument(11, *t->conn));
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_FALSE(Held("DH'11"));

    gUserType = QStringLiteral("admin"); // an administrator opens it all the same
    EXPECT_TRUE(clsGeneral::OpenDocument(11, *t->conn));
    closed = false;
    gUserType = QStringLiteral("User");
    EXPECT_TRUE(clsGeneral::OpenDocument(31, *t->conn));
    EXPECT_EQ(opened.size(), 2);
}

INSTANTIATE_TEST_SUITE_P(Engines, OpenDocumentTest, AllEngines(), EngineName);

} // namespace
