#include "setup/doctypes/TypePickers.h"
#include "SetupFixture.h"

using namespace setup;

namespace {

class TypePickersTest : public setupfixture::CompanyTest {
protected:
    void SetUp() override
    {
        CompanyTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        c().Execute("DELETE FROM TTYPES");
        struct Row { int id; const char* name; const char* kind; int inward; int mode; };
        for (const Row& r : std::vector<Row>{{0, "Default Sale", "Sales", 0, 0},
                                             {-1, "Hidden", "Sales", 0, 0},
                                             {5, "Retail Sale", "Sales", 0, 0},
                                             {6, "Outward Challan", "Delivery Challan", 0, 0},
                                             {7, "Job Work", "Process", 0, 0},
                                             {8, "Purchase", "Purchase", 1, 0},
                                             {9, "Bank Receipt", "Receipts", -1, 1},
                                             {10, "Cash Receipt", "Receipts", -1, 0},
                                             {11, "Journal", "Journal Voucher", -1, 0}})
            c().Execute("INSERT INTO TTYPES (TT_ID, TType, VouchType, InWard, trmode) VALUES (?, ?, ?, ?, ?)",
                        {r.id, r.name, r.kind, r.inward, r.mode});
        c().Execute("UPDATE Accmst SET Act_Type = 'Cash' WHERE Act_Type = 'Bank'");
    }
    static QList<int> Ids(const std::vector<TypeEntry>& v)
    {
        QList<int> out;
        for (const TypeEntry& e : v)
            out << e.id;
        return out;
    }
};

TEST_P(TypePickersTest, StockTypesByUserDirectionAndChallans)
{
    struct Case { bool inward, admin, dc; QList<int> ids; };
    for (const Case& k : std::vector<Case>{{false, false, false, {5}},
                                           {false, true, false, {0, 5}},
                                           {false, false, true, {6, 5}},
                                           {false, true, true, {0, 6, 5}},
                                           {true, true, true, {8}}})
        EXPECT_EQ(Ids(StockDocumentTypes(c(), k.inward, k.admin, k.dc)), k.ids)
            << k.inward << k.admin << k.dc;
    EXPECT_EQ(Ids(VoucherTypes(c())), QList<int>({9, 10, 11}));
}

TEST_P(TypePickersTest, BankModeReceiptNeedsABankAccount)
{
    const std::vector<TypeEntry> v = VoucherTypes(c());
    EXPECT_EQ(VoucherTypeProblem(c(), v[0]), " Bank Accounts are not Found.");
    EXPECT_EQ(VoucherTypeProblem(c(), v[1]), "");
    EXPECT_EQ(VoucherTypeProblem(c(), v[2]), "");
    EXPECT_EQ(VoucherDocType(v[0].vouchType), "R");
    EXPECT_EQ(VoucherDocType(v[2].vouchType), "J");
    c().Execute("INSERT INTO Accmst (Act_Id, Act_Name, Act_Code, Act_Cat, Act_MG, Act_Type) "
                "VALUES (9100, 'State Bank', 'SB', 'A', 'L', 'Bank')");
    EXPECT_EQ(VoucherTypeProblem(c(), v[0]), "");
}

INSTANTIATE_TEST_SUITE_P(Engines, TypePickersTest, testsupport::AllEngines(), testsupport::EngineName);

} // namespace
