#include "VoucherFixture.h"
#include "vouchers/VoucherEntry.h"

#include <QSet>

using namespace voucherfixture;
using namespace vouchers;

namespace {

class VoucherLookupsTest : public VoucherTest {
protected:
    // The ids the account list shows for a voucher type.
    QSet<int> ListIds(const VoucherType& t, int header, int salestype)
    {
        const lists::PickQuery q = LineAccountListQuery(c(), t, header, salestype, QString());
        const lists::Statement s = lists::AccountListStatement(q, QString(), QString(), 0);
        QSet<int> ids;
        c().ForEachRow(s.sql, s.params, [&](const db::Row& r) { ids.insert(int(r.GetInt64(0))); });
        return ids;
    }
    // The ids the admission rule takes, account by account.
    QSet<int> RuleIds(const VoucherType& t, int header, int salestype)
    {
        QSet<int> ids;
        c().ForEachRow("SELECT Act_Id, Act_Type, Act_MG, Act_Cat, Act_CA FROM Accmst", {}, [&](const db::Row& r) {
            const AccountFacts f{int(r.GetInt64(0)), r.GetString(1), r.GetString(2), r.GetString(3), r.Field(4)};
            if (AdmitsLineAccount(t, header, salestype, f))
                ids.insert(f.id);
        });
        return ids;
    }
    void Post(int acc, const char* type, double amount, const QDate& d, int docType = 1)
    {
        static int sr = 900;
        c().Execute("INSERT INTO daybook (Sr_No, Doc_ID, Act_ID, TRdate, Type, Amount, Doc_Type) "
                    "VALUES (?, 1, ?, ?, ?, ?, ?)",
                    {++sr, acc, d, QString::fromLatin1(type), amount, docType});
    }
};

// The account list and the typed code obey one rule: for every kind and
// book the list shows exactly the accounts the rule admits (system
// accounts 5, 7 and 8 never), each with its balance.
TEST_P(VoucherLookupsTest, AccountListShowsWhatTheRuleAdmits)
{
    c().Execute("UPDATE Accmst SET Act_Type = 'Bank' WHERE Act_Id = ?", {kBank});
    c().Execute("UPDATE Accmst SET Act_Type = 'Customer', Act_CA = ? WHERE Act_Id = ?", {kPartyA, kPartyB});
    c().Execute("UPDATE Accmst SET Act_MG = 'E' WHERE Act_Id = ?", {kDiscount});
    struct Case { const char* kind; int trmode, dbsave, salestype; };
    for (const Case& k : {Case{"R", 0, 0, 0}, Case{"P", 1, 1, 0}, Case{"J", 0, 0, 0}, Case{"J", 0, 0, 1},
                          Case{"J", 0, 1, 1}, Case{"DN", 0, 0, 0}, Case{"CN", 0, 1, 0}}) {
        VoucherType t = Type(70 + k.trmode * 10 + k.dbsave, k.kind, k.trmode, k.dbsave);
        c().Execute("DELETE FROM TTYPES WHERE TT_ID = ?", {t.tid});
        const QSet<int> list = ListIds(t, kBank, k.salestype);
        EXPECT_EQ(list, RuleIds(t, kBank, k.salestype)) << k.kind << " book " << k.dbsave << " st " << k.salestype;
        if (t.IsReceiptOrPayment())
            EXPECT_FALSE(list.contains(7));
        EXPECT_FALSE(list.contains(kBank));
    }
    // A typed code of account 7 on a day-book receipt is refused as the list refuses it.
    const VoucherType r = Type(90, "R", 0, 0);
    auto v = New(r, 6);
    const QString code7 = c().Scalar("SELECT Act_Code FROM Accmst WHERE Act_Id = 7").toString();
    if (!code7.isEmpty()) {
        EXPECT_FALSE(ResolveLineAccount(c(), *v, 1, code7, 0).filled);
    }
    EXPECT_FALSE(ListIds(r, 6, 0).contains(7));
    // A typed text never reaches the SQL.
    const lists::PickQuery q = LineAccountListQuery(c(), r, 6, 0, QString());
    const lists::Statement s = lists::AccountListStatement(q, "x' OR '1'='1", QString(), 0);
    int n = 0;
    c().ForEachRow(s.sql, s.params, [&](const db::Row&) { ++n; });
    EXPECT_EQ(n, 0);
}

// The header list: cash or bank accounts (or the notes' parties of the
// book) without the lines' accounts; a cancelled pick changes nothing, and
// ids above 32767 work.
TEST_P(VoucherLookupsTest, HeaderAccountListAndPick)
{
    c().Execute("UPDATE Accmst SET Act_Type = 'Bank' WHERE Act_Id = ?", {kBank});
    Account(40000, "Second Bank", "B2", {});
    c().Execute("UPDATE Accmst SET Act_Type = 'Bank' WHERE Act_Id = 40000");
    c().Execute("UPDATE Accmst SET Act_Type = 'Customer' WHERE Act_Id IN (?, ?)", {kPartyA, kPartyB});
    auto ids = [&](const lists::PickQuery& q) {
        QSet<int> out;
        c().ForEachRow(q.Sql(), q.params, [&](const db::Row& r) { out.insert(int(r.GetInt64(0))); });
        return out;
    };
    auto v = New(Type(91, "R", 1), kBank);
    EXPECT_EQ(ids(HeaderAccountListQuery(*v)), QSet<int>({kBank, 40000}));
    v->Line(1).accountId = 40000; // an account on a line is not offered again
    v->SetText(1, v->Cols().netAmount, "100.00");
    EXPECT_EQ(ids(HeaderAccountListQuery(*v)), QSet<int>({kBank}));
    auto dn = New(Type(92, "DN", 0, 0), kPartyA);
    dn->Line(1).accountId = kPartyB;
    dn->SetText(1, dn->Cols().netAmount, "100.00");
    EXPECT_EQ(ids(HeaderAccountListQuery(*dn)), QSet<int>({kPartyA}));

    v->header.accountName = "State Bank";
    EXPECT_FALSE(ApplyHeaderPick(*v, lists::PickResult{false, 40000, "B2", "Second Bank"}));
    EXPECT_EQ(v->header.accountId, kBank);
    EXPECT_EQ(v->header.accountName, "State Bank");
    EXPECT_TRUE(ApplyHeaderPick(*v, lists::PickResult{true, 40000, "B2", "Second Bank"}));
    EXPECT_EQ(v->header.accountId, 40000);
    EXPECT_EQ(v->header.accountName, "Second Bank");
}

// Balances as on the voucher date (included): the cash account from the
// cash receipts and payments, any other from its rows; the line balance
// reads "1,200.00 Cr ".
TEST_P(VoucherLookupsTest, HeaderAndLineBalances)
{
    const QDate d(2015, 4, 30);
    Post(kPartyA, "D", 500, d);
    Post(kPartyA, "C", 1700, d);
    Post(kPartyA, "D", 9999, d.addDays(1)); // after the voucher date
    Post(kPartyA, "D", 100, d, 3);          // another view-mode class
    EXPECT_DOUBLE_EQ(HeaderAccountBalance(c(), kPartyA, d, QString()), -1100);
    EXPECT_DOUBLE_EQ(HeaderAccountBalance(c(), kPartyA, d, "1"), -1200);
    EXPECT_EQ(LineBalanceText(LineAccountBalance(c(), kPartyA, d, "1", 0), false), "1,200.00 Cr ");
    Post(kPartyB, "R", 300, d);
    Post(6, "D", 50, d);
    Post(kPartyB, "P", 80, d);
    EXPECT_DOUBLE_EQ(HeaderAccountBalance(c(), 6, d, QString()), 270);
}

// The standard narration's account joins a line only when the rule admits it.
TEST_P(VoucherLookupsTest, NarrationPickTakesAnAdmittedAccount)
{
    auto v = New(Type(93, "R", 0), 6);
    EXPECT_FALSE(ApplyNarrationPick(c(), *v, 1, 0, "  ", lists::PickResult{true, kPartyA, "AT", "Arun Traders"}));
    EXPECT_TRUE(ApplyNarrationPick(c(), *v, 1, 0, "Cash sale", lists::PickResult{true, 7, "7", "System"}));
    EXPECT_EQ(v->Line(1).accountId, 0);
    EXPECT_EQ(v->Text(1, v->Cols().narration), "Cash sale");
    EXPECT_TRUE(ApplyNarrationPick(c(), *v, 1, 0, "Cash sale", lists::PickResult{true, kPartyA, "AT", "Arun Traders"}));
    EXPECT_EQ(v->Line(1).accountId, kPartyA);
    EXPECT_EQ(v->Text(1, v->Cols().code), "AT");
}

INSTANTIATE_TEST_SUITE_P(Engines, VoucherLookupsTest, testsupport::AllEngines(), testsupport::EngineName);

// The hot-key check reads the company's key table: a key is asked about
// once; with view modes off no key changes the mode, nothing is asked.
TEST(VoucherModeHotKeys, PlainKeysAreAskedOnceAndModesOffChangeNothing)
{
    QList<int> asked;
    auto check = [&](int& key, int&, const QString& mode) {
        asked << key;
        return key == 123 ? QStringLiteral("3") : mode;
    };
    ModeHotKeys off(false, check);
    EXPECT_EQ(off.Key('A', 0, "1"), "1");
    EXPECT_EQ(off.Key(123, 0, "1"), "1");
    EXPECT_TRUE(asked.isEmpty());
    ModeHotKeys on(true, check);
    EXPECT_EQ(on.Key('A', 0, "1"), "1");
    EXPECT_EQ(on.Key('A', 0, "1"), "1");
    EXPECT_EQ(on.Key(123, 0, "1"), "3");
    EXPECT_EQ(on.Key(123, 0, "1"), "3");
    EXPECT_EQ(asked, QList<int>({'A', 123, 123}));
}

TEST(VoucherParameters, ValueTextsByKind)
{
    EXPECT_EQ(ParamNumberText(150000, true), "1,50,000.00");
    EXPECT_EQ(ParamNumberText(150000, false), "150,000.00");
    EXPECT_EQ(ParamNumberText(0, true), "");
    EXPECT_DOUBLE_EQ(ParamNumberValue("1,50,000.00"), 150000);
    EXPECT_EQ(ParamLogicalText(true), "True");
    EXPECT_EQ(ParamDateText(QDate(2015, 4, 5)), "05/Apr/2015");
    EXPECT_EQ(ParamDateText(QDate()), "");
}

// The cheque details go out in the dialog's contract and come back into
// the line's cheque cells; a cancel keeps them.
TEST(VoucherCheque, ArgumentsAndAnswer)
{
    VoucherType t;
    t.tid = 1;
    t.docType = "R";
    t.trmode = 1;
    t.exists = true;
    Voucher v(t);
    v.header.series = "A";
    v.header.number = "7";
    v.header.date = QDate(2015, 4, 30);
    v.SetText(1, vcol::ChqNo, "123456");
    v.SetText(1, vcol::ChqDate, "05/Apr/2015");
    const QVariantMap a = ChequeArgs(v, 1);
    EXPECT_EQ(a.value("chqno").toString(), "123456");
    EXPECT_EQ(a.value("ChqDate").toDate(), QDate(2015, 4, 5));
    EXPECT_TRUE(a.value("Rec_Pay").toBool());
    EXPECT_EQ(a.value("Mode").toInt(), 1);
    EXPECT_EQ(a.value("billno").toString(), "A7");
    EXPECT_FALSE(a.value("SaveData").toBool());
    TakeCheque(v, 1, {});
    EXPECT_EQ(v.Text(1, vcol::ChqNo), "123456");
    TakeCheque(v, 1, {{"btype", "DD"}, {"chqno", "99"}, {"ChqDate", QDate(2015, 4, 6)}, {"BankName", "SBI"},
                      {"ChqStatus", "On Hand"}});
    EXPECT_EQ(v.Text(1, vcol::ChqType), "DD");
    EXPECT_EQ(v.Text(1, vcol::ChqNo), "99");
    EXPECT_EQ(v.Text(1, vcol::ChqDate), "06/Apr/2015");
    EXPECT_EQ(v.Text(1, vcol::BankName), "SBI");
    EXPECT_EQ(v.Text(1, vcol::DepositDate), "");
}

} // namespace
