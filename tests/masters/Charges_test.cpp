#include "masters/Charges.h"
#include "session/startup/Installation.h"
#include "support/TestSupport.h"

using namespace charges;

namespace {

class ChargesTest : public testsupport::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        t = std::make_unique<testsupport::TestDb>(GetParam());
        installation::CreateCompanyDatabase(*t->conn);
    }
    void TearDown() override { t.reset(); }
    db::Connection& c() { return *t->conn; }
    int Add(const QString& name, int type = 1, double rate = 5, int style = StylePercentage, int usage = 0)
    {
        Charge ch;
        ch.name = name;
        ch.type = type;
        ch.rate = rate;
        ch.style = style;
        return SaveCharge(c(), ch, true, {usage, QDate(2024, 4, 1), 3});
    }
    std::unique_ptr<testsupport::TestDb> t;
};

} // namespace

TEST_P(ChargesTest, SaveChecksAndIds)
{
    struct Row { QString name; int type; double rate; int style; QString message; QString question; };
    const int vat = Add(QStringLiteral("VAT 5%"));
    EXPECT_EQ(vat, 1);
    Add(QStringLiteral("Branch North"), 1, 0, StyleAmount, 2);
    const Row rows[] = {
        {QStringLiteral("   "), 1, 0, 0, QStringLiteral("Charge Name must be entered"), {}},
        {QStringLiteral("Freight"), 0, 0, 0, QStringLiteral("Charge Type must be selected"), {}},
        {QStringLiteral("vat 5%"), 1, 0, 0, QStringLiteral("Charge Name Duplicate Found..."), {}},
        // A name of another list (a branch) is a duplicate too.
        {QStringLiteral("Branch North"), 1, 0, 0, QStringLiteral("Charge Name Duplicate Found..."), {}},
        {QStringLiteral("Cash Discount"), kTypeDiscount, 150, 0, QStringLiteral("Charge Rate can't exceed 100"), {}},
        {QStringLiteral("Octroi"), 7, 150, 0, {}, QStringLiteral("Charge Rate exceeds 100.  Do you Continue?")},
        {QStringLiteral("Octroi"), 7, 150, StyleAmount, {}, {}},
    };
    for (const Row& r : rows) {
        Charge ch;
        ch.name = r.name;
        ch.type = r.type;
        ch.rate = r.rate;
        ch.style = r.style;
        const SaveCheck k = CheckCharge(c(), ch, true);
        EXPECT_EQ(k.message, r.message) << r.name.toStdString();
        EXPECT_EQ(k.question, r.question) << r.name.toStdString();
    }
    // Its own unchanged name is no duplicate when editing.
    Charge own;
    own.id = vat;
    own.name = QStringLiteral("VAT 5%");
    own.type = 1;
    EXPECT_TRUE(CheckCharge(c(), own, false).message.isEmpty());

    // A name taken by another desktop between the check and the save.
    Charge late;
    late.name = QStringLiteral("VAT 5%");
    late.type = 1;
    EXPECT_THROW(SaveCharge(c(), late, true, {}), Refused);

    // Ids: highest plus one; past 32767 nothing is saved.
    c().Execute(QStringLiteral("UPDATE Charges SET Chrg_Id = 32767 WHERE Chrg_Id = 2"));
    EXPECT_THROW(Add(QStringLiteral("One Too Many")), Refused);
    EXPECT_EQ(ListCharges(c(), 0).size(), 1);
}

TEST_P(ChargesTest, StoredAsTypedAndListed)
{
    Charge ch;
    ch.name = QStringLiteral("Ram's Freight");
    ch.type = kTypeSurcharge;
    ch.rate = 12.346;
    ch.style = StylePercentage;
    ch.gross = 1;
    ch.higher = 0;
    ch.roundoff = true;
    ch.cost = true;
    const int base = Add(QStringLiteral("Base Tax"));
    ch.higher = base;
    const int id = SaveCharge(c(), ch, true, {0, QDate(2024, 5, 6), 7});
    // Type other than the surcharge: the base is not kept.
    Charge other = ch;
    other.id = base;
    other.name = QStringLiteral("Base Tax");
    other.type = 1;
    other.higher = id;
    SaveCharge(c(), other, false, {});

    const QList<Charge> list = ListCharges(c(), 0);
    ASSERT_EQ(list.size(), 2);
    EXPECT_EQ(list[1].name, QStringLiteral("Ram's Freight"));
    EXPECT_EQ(list[1].typeName, QStringLiteral("Surcharge"));
    EXPECT_DOUBLE_EQ(list[1].rate, 12.35);
    EXPECT_EQ(list[1].higher, base);
    EXPECT_TRUE(list[1].roundoff);
    EXPECT_TRUE(list[1].cost);
    EXPECT_EQ(list[0].higher, 0);
    EXPECT_EQ(RateText(-5), QStringLiteral("5.00"));
    EXPECT_EQ(StyleText(7), QStringLiteral("Pcs"));

    db::Recordset r = c().OpenRecordset(QStringLiteral("SELECT ENT_UID, ENT_DATE FROM Charges WHERE Chrg_Id = ?"), {id});
    EXPECT_EQ(r.Field(0).toInt(), 7);
    EXPECT_EQ(r.Field(1).toDate(), QDate(2024, 5, 6));
    // Production cost types offer types 5 and 6 only.
    EXPECT_EQ(ChargeTypes(c(), 1).size(), 2);
    EXPECT_EQ(ChargeTypes(c(), 0).size(), 11);
}

TEST_P(ChargesTest, DeleteRefusedWhileReferred)
{
    const int inSet = Add(QStringLiteral("In A Set"));
    const int onDoc = Add(QStringLiteral("On A Document"));
    const int base = Add(QStringLiteral("Surcharge Base"));
    const int free = Add(QStringLiteral("Free"));
    Charge sur;
    sur.name = QStringLiteral("Surcharge");
    sur.type = kTypeSurcharge;
    sur.higher = base;
    SaveCharge(c(), sur, true, {});
    SaveSet(c(), 0, QStringLiteral("Sales"), {inSet}, 1, QDate(2024, 4, 1));
    c().Execute(QStringLiteral("INSERT INTO DOCCHDET (Doc_Id, Ln_No, Chrg_Id, CIndx, Rate, Amount, Act_Id) "
                               "VALUES (77, 0, ?, 0, 5, 10, 0)"),
                {onDoc});
    EXPECT_TRUE(ChargeFound(c(), inSet));
    EXPECT_FALSE(ChargeOnDocument(c(), inSet));
    EXPECT_TRUE(ChargeOnDocument(c(), onDoc));
    for (int id : {inSet, onDoc, base}) {
        try {
            DeleteCharge(c(), id);
            ADD_FAILURE() << "deleted " << id;
        } catch (const Refused& e) {
            EXPECT_EQ(e.message, QStringLiteral("Data already entered for this Charge."));
        }
    }
    DeleteCharge(c(), free);
    EXPECT_EQ(ListCharges(c(), 0).size(), 4);
}

TEST_P(ChargesTest, ChargeSets)
{
    const int a = Add(QStringLiteral("A Tax"));
    const int b = Add(QStringLiteral("B Freight"), 7, 10, StyleAmount);
    const int d = Add(QStringLiteral("C Discount"), kTypeDiscount, 2);
    const int first = SaveSet(c(), 0, QStringLiteral("Sales Set  "), {d, a, b}, 1, QDate(2024, 4, 1));
    EXPECT_EQ(first, 1);
    db::Recordset r = c().OpenRecordset(QStringLiteral("SELECT chrg_Id, Grd_Indx FROM ChrgSets WHERE Set_No = 1 ORDER BY Grd_Indx"));
    QList<int> order;
    for (; !r.Eof(); r.MoveNext()) {
        EXPECT_EQ(r.Field(1).toInt(), order.size());
        order << r.Field(0).toInt();
    }
    EXPECT_EQ(order, (QList<int>{d, a, b}));
    ASSERT_EQ(ListSets(c()).size(), 1);
    EXPECT_EQ(ListSets(c())[0].name, QStringLiteral("Sales Set"));

    struct Row { int setNo; QString name; QList<int> ids; QString message; };
    const Row refusals[] = {
        {0, QStringLiteral("  "), {a}, QStringLiteral("Charge set name must be entered")},
        {0, QStringLiteral("Empty"), {}, QStringLiteral("No charge(s) selected for this charge Set")},
        {0, QStringLiteral("sales set "), {a}, QStringLiteral("Charge set name already exists. Give another name")},
    };
    for (const Row& row : refusals) {
        try {
            SaveSet(c(), row.setNo, row.name, row.ids, 1, QDate(2024, 4, 1));
            ADD_FAILURE() << row.name.toStdString();
        } catch (const Refused& e) {
            EXPECT_EQ(e.message, row.message);
        }
    }
    // Its own name when editing; members replaced whole.
    EXPECT_EQ(SaveSet(c(), first, QStringLiteral("Sales Set"), {b}, 1, QDate(2024, 4, 2)), first);
    ASSERT_EQ(SetMembers(c(), first).size(), 1);
    EXPECT_EQ(SetMembers(c(), first)[0].name, QStringLiteral("B Freight"));

    // In use through any reference: document types (incl. an item's set for
    // the type and the vehicle set), items, groups.
    const int second = SaveSet(c(), 0, QStringLiteral("Vehicle"), {a}, 1, QDate(2024, 4, 1));
    c().Execute(QStringLiteral("UPDATE TTYPES SET Veh_ChrgsetID = ? WHERE TT_ID = 0"), {second});
    EXPECT_THROW(DeleteSet(c(), second), Refused);
    c().Execute(QStringLiteral("UPDATE TTYPES SET Veh_ChrgsetID = 0"));
    c().Execute(QStringLiteral("INSERT INTO Ttype_Acnt (Ic_Id, TT_ID, Act_ID, Set_No) VALUES (5, 0, 0, ?)"), {second});
    EXPECT_THROW(DeleteSet(c(), second), Refused);
    c().Execute(QStringLiteral("DELETE FROM Ttype_Acnt"));
    DeleteSet(c(), second);
    // The highest number freed is taken again, with only its own members.
    EXPECT_EQ(SaveSet(c(), 0, QStringLiteral("Again"), {d}, 1, QDate(2024, 4, 1)), second);
    EXPECT_EQ(SetMembers(c(), second).size(), 1);
}

TEST_P(ChargesTest, Selection)
{
    const int a = Add(QStringLiteral("A Tax"));
    const int d = Add(QStringLiteral("Cash Discount"), kTypeDiscount, 2.5, StyleQuantity);
    EXPECT_EQ(ChargesNotIn(c(), {}).size(), 2);
    const QList<Charge> left = ChargesNotIn(c(), {a});
    ASSERT_EQ(left.size(), 1);
    const PickedCharge p = Pick(left[0], kTypeDiscount);
    EXPECT_EQ(p.id, d);
    EXPECT_EQ(p.GridRow(0), QStringLiteral("%1\tCash Discount\t3\t\tFalse\t1\t0\t\t \t \t4\t0\t0\t0").arg(d));
    EXPECT_TRUE(p.GridRow(3).contains(QStringLiteral("\t2.500\t")));
    EXPECT_EQ(Pick(left[0], 7).adds, true);
}

INSTANTIATE_TEST_SUITE_P(Engines, ChargesTest, testsupport::AllEngines(), testsupport::EngineName);
