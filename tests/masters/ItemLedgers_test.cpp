#include "MastersFixture.h"
#include "masters/ItemLedgers.h"
#include "masters/ItemPostingGrid.h"

using namespace testsupport;
using namespace mastersfixture;
using namespace masters;

namespace {

class ItemLedgersTest : public CompanyTest {
protected:
    // A ledger tagged as given (name = tag unless said otherwise).
    void Ledger(int id, const QString& tag, const QString& name = {}, int st = 0)
    {
        c().Execute("INSERT INTO Accmst (Act_Id, Act_Name, Act_Code, Act_Cat, Act_MG, Act_TT, Act_ST) VALUES (?, ?, ?, "
                    "'A', 'A', ?, ?)",
                    {id, name.isEmpty() ? tag : name, QStringLiteral("L%1").arg(id), tag, st});
    }
    std::vector<PostingRow> Rows()
    {
        std::vector<PostingRow> r(5);
        r[0] = {-1, "", "Purchase"};
        r[1] = {5, "Purchase", "IGST Purchase", 0};
        r[2] = {6, "purchase", "GST Purchase", 1};
        r[3] = {7, "Sales Return", "GST Sales Return", 1};
        r[4] = {8, "Sales", "Odd Sales", 2};
        return r;
    }
    QString NameOf(const RateLedgers& l, int row)
    {
        for (const auto& [i, led] : l.rows)
            if (i == row)
                return led.name;
        return "<untouched>";
    }
};

TEST_P(ItemLedgersTest, GstTableGivesPostingLedgersAndLabels)
{
    const QString exPur = QString::fromUtf8("Purchase \u2013 Exempted"), exSal = QString::fromUtf8("Sales \u2013 Exempt");
    int id = 5000;
    for (const char* t : {"IGST Purchase 18%", "GST Purchase 18%", "GST Sales 18%", "IGST Input 18%", "CGST Input 9%",
                          "SGST Input 9%", "IGST Output 18%", "CGST Output 9%", "SGST Output 9%", "GST Purchase 3%",
                          "IGST Purchase 3%"})
        Ledger(++id, t);
    Ledger(++id, exPur);
    Ledger(++id, exSal);
    // Two accounts with one tag: the higher id wins in both lookups.
    Ledger(6000, "GST Sales 5%", "Old Sales 5%");
    Ledger(6400, "GST Sales 5%", "New Sales 5%");
    EXPECT_EQ(GetAccountID(c(), "GST Sales 5%"), 6400);
    EXPECT_EQ(GetAccountName(c(), "GST Sales 5%"), "New Sales 5%");
    EXPECT_EQ(GetAccountID(c(), "No such tag"), 0);
    EXPECT_EQ(GetAccountName(c(), "it's"), "");

    RateLedgers l = GstLedgersForRate(c(), 18, Rows());
    EXPECT_TRUE(l.error.isEmpty());
    EXPECT_EQ(NameOf(l, 0), "<untouched>");
    EXPECT_EQ(NameOf(l, 1), "IGST Purchase 18%");
    EXPECT_EQ(NameOf(l, 2), "GST Purchase 18%");
    EXPECT_EQ(NameOf(l, 3), "GST Sales 18%");
    EXPECT_EQ(NameOf(l, 4), exSal); // Firstor 2: exempt, the labels still follow the rate
    const char* labels[] = {"IGST Input 18%", "IGST Output 18%", "CGST Input 9%",
                            "CGST Output 9%", "SGST Input 9%",   "SGST Output 9%"};
    for (int i = 0; i < TaxLabelCount; ++i) {
        ASSERT_TRUE(l.labels[i].has_value()) << i;
        EXPECT_EQ(l.labels[i]->name, labels[i]);
        EXPECT_GT(l.labels[i]->id, 5000);
    }

    // "3.00" reads 3: the 3 % row.
    l = GstLedgersForRate(c(), mdlGeneral::NullToNum(QVariant("3.00")), Rows());
    EXPECT_EQ(NameOf(l, 1), "IGST Purchase 3%");
    EXPECT_EQ(NameOf(l, 2), "GST Purchase 3%");
    EXPECT_EQ(NameOf(l, 3), ""); // "GST Sales 3%" is carried by no account

    // Outside the table: exempt ledgers, labels untouched.
    for (double r : {0.0, 6.0, 3.5, 40.0}) {
        l = GstLedgersForRate(c(), r, Rows());
        EXPECT_EQ(NameOf(l, 1), exPur) << r;
        EXPECT_EQ(NameOf(l, 2), exPur) << r;
        EXPECT_EQ(NameOf(l, 3), exSal) << r;
        for (const auto& lab : l.labels)
            EXPECT_FALSE(lab.has_value()) << r;
    }
}

TEST_P(ItemLedgersTest, MissingTagGivesEmptyLedgerAndFailureIsReported)
{
    int id = 7000;
    for (const char* t : {"IGST Input 18%", "SGST Input 9%", "IGST Output 18%", "CGST Output 9%", "SGST Output 9%"})
        Ledger(++id, t);
    const RateLedgers l = GstLedgersForRate(c(), 18, Rows());
    ASSERT_TRUE(l.labels[CgstInLabel].has_value());
    EXPECT_EQ(l.labels[CgstInLabel]->id, 0);
    EXPECT_EQ(l.labels[CgstInLabel]->name, "");
    for (int i : {VipLabel, VopLabel, CgstOutLabel, SgstInLabel, SgstOutLabel})
        EXPECT_GT(l.labels[i]->id, 0) << i;

    // A chart that cannot be read: one error, nothing to apply.
    c().Execute(c().IsPostgres() ? "ALTER TABLE accmst RENAME TO accmst_gone" : "ALTER TABLE Accmst RENAME TO Accmst_gone");
    const RateLedgers bad = GstLedgersForRate(c(), 18, Rows());
    EXPECT_FALSE(bad.error.isEmpty());
    EXPECT_TRUE(bad.rows.empty());
}

TEST_P(ItemLedgersTest, VatTableKeepsItsBranches)
{
    const auto d = [](const char* s) { return QString::fromUtf8(s); };
    int id = 8000;
    for (const char* t : {"Purchase \u2013 Exempted", "Purchase \u2013 4%", "Purchase \u2013 12.5 %", "Vat Input \u2013 4%",
                          "Vat Input \u2013 12.5%", "Sales \u2013 Exempt", "Sales \u2013 4%", "Sales \u2013 12.5 %",
                          "Vat Output \u2013 4%", "Vat Output \u2013 12.5%", "Sales \u2013 CST"})
        Ledger(++id, d(t));
    // A tag with a plain hyphen is not the ledger.
    Ledger(9500, "Sales - 4%");
    struct Case {
        double rate;
        const char* purchase;   // row 2 (Firstor 1)
        const char* sales;      // row 3 (Sales Return, Firstor 1)
        const char* vip;        // nullptr: untouched
    } cases[] = {
        {4, "Purchase \u2013 4%", "Sales \u2013 4%", "Vat Input \u2013 4%"},
        {5, "Purchase \u2013 4%", "Sales \u2013 4%", "Vat Input \u2013 4%"},
        {14.5, "Purchase \u2013 12.5 %", "Sales \u2013 12.5 %", "Vat Input \u2013 12.5%"},
        {12.5, "Purchase \u2013 Exempted", "Sales \u2013 Exempt", nullptr},
        {4.5, "Purchase \u2013 Exempted", "Sales \u2013 Exempt", nullptr},
    };
    for (const Case& k : cases) {
        const RateLedgers l = VatLedgersForRate(c(), k.rate, Rows());
        EXPECT_EQ(NameOf(l, 1), d("Purchase \u2013 Exempted")) << k.rate;
        EXPECT_EQ(NameOf(l, 2), d(k.purchase)) << k.rate;
        EXPECT_EQ(NameOf(l, 3), d(k.sales)) << k.rate;
        EXPECT_EQ(NameOf(l, 4), d("Sales \u2013 CST")) << k.rate; // Firstor other than 1
        EXPECT_EQ(l.labels[VipLabel].has_value(), k.vip != nullptr) << k.rate;
        if (k.vip)
            EXPECT_EQ(l.labels[VipLabel]->name, d(k.vip));
        // The only Sales row has Firstor 2: the output label stays.
        EXPECT_FALSE(l.labels[VopLabel].has_value()) << k.rate;
    }
}

TEST_P(ItemLedgersTest, PickListsBySaleType)
{
    Ledger(7100, "a", "Cgst in 6", 222);
    Ledger(7101, "b", "Igst out 12", 250);
    Ledger(7102, "c", "Vat in", 74);
    auto ids = [&](const lists::PickQuery& q) {
        QList<int> out;
        for (db::Recordset rs = c().OpenRecordset(q.Sql(), q.params); !rs.Eof(); rs.MoveNext())
            out << rs.Field(0).toInt();
        return out;
    };
    EXPECT_EQ(ids(TaxLedgerChoices(CgstInLabel, true, 12)), QList<int>{7100});
    EXPECT_EQ(ids(TaxLedgerChoices(VopLabel, true, 12)), QList<int>{7101});
    EXPECT_EQ(ids(TaxLedgerChoices(VipLabel, false, 40)), QList<int>{7102});
    EXPECT_TRUE(TaxLedgerChoices(CgstInLabel, true, 40).select.isEmpty());
    EXPECT_TRUE(TaxLedgerChoices(VopLabel, true, 0.25).select.isEmpty());
    EXPECT_TRUE(ids(TaxLedgerChoices(6, true, 0)).contains(7102));
}

INSTANTIATE_TEST_SUITE_P(Engines, ItemLedgersTest, AllEngines(), EngineName);

} // namespace
