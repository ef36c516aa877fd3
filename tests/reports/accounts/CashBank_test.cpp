#include "reports/accounts/CashBankReport.h"
#include "ReportFixture.h"
#include "support/AccountsFixture.h"

using namespace accounts;
using testsupport::AccountsCompany;
using testsupport::ScriptedMsgBox;

namespace {
QDate D(int m, int d) { return QDate(2024, m, d); }

std::vector<QString> Texts(const reports::DataSet& ds, const QString& name)
{
    std::vector<QString> out;
    const int i = ds.Column(name);
    for (const auto& r : ds.rows)
        out.push_back(i >= 0 ? r[i].toString() : QStringLiteral("<no column>"));
    return out;
}
std::vector<double> Numbers(const reports::DataSet& ds, const QString& name)
{
    std::vector<double> out;
    const int i = ds.Column(name);
    for (const auto& r : ds.rows)
        out.push_back(i >= 0 ? r[i].toDouble() : -99999);
    return out;
}

// Accounts of the books.
constexpr int kPetty = 10021, kArun = 10022, kRent = 10030, kBank = 10040;
} // namespace

class CashBank : public reportfixture::ReportTest {
protected:
    void SetUp() override
    {
        ReportTest::SetUp();
        if (IsSkipped())
            return;
        ScriptedMsgBox::Instance().Reset();
        co->AddAccount(kPetty, QStringLiteral("Petty Cash"), QStringLiteral("A"), 12);
        co->AddAccount(kArun, QStringLiteral("Arun Traders"), QStringLiteral("A"), 14);
        co->AddAccount(kRent, QStringLiteral("Rent"), QStringLiteral("A"), 28, 101);
        co->AddAccount(kBank, QStringLiteral("City Bank"), QStringLiteral("A"), 13);
        co->Renumber();
        Type(901, "Sales", "SL", "Sales");
        Type(903, "Receipt", "RC", "Receipts");
        Type(904, "Payment", "PY", "Payments");
        Type(905, "Journal", "JV", "Journal Voucher");

        // Petty cash: a credit of 1500.5 before the period.
        Doc(50, 905, D(4, 1), 0);
        Row(D(4, 1), kPetty, 1500.5, "C", kRent, 50);
        // Arun pays 300 into petty cash: both sides of the pair name Arun.
        Doc(51, 905, D(4, 10), 0);
        Row(D(4, 10), kPetty, 300, "D", kArun, 51);
        Row(D(4, 10), kArun, 300, "C", kPetty, 51);
        // A receipt voucher of petty cash: its own header row stays out.
        Doc(52, 903, D(4, 11), kPetty);
        Row(D(4, 11), kRent, 200, "C", kPetty, 52);
        Row(D(4, 11), kPetty, 200, "D", kRent, 52);
        // Rent paid out of petty cash.
        Doc(53, 904, D(4, 11), 0);
        Row(D(4, 11), kPetty, 50, "C", kRent, 53);

        // The cash account: a cash payment numbered before a cash receipt of
        // the same day, a zero line and a cash debit that are no cash lines.
        Doc(54, 904, D(4, 12), 0);
        Row(D(4, 12), kRent, 40, "P", 6, 54);
        Doc(55, 903, D(4, 12), 0);
        Row(D(4, 12), kArun, 100, "R", 6, 55);
        Row(D(4, 12), kArun, 0, "R", 6, 55);
        Doc(56, 901, D(4, 12), 0);
        Row(D(4, 12), 6, 70, "D", kArun, 56);
        Doc(57, 903, D(3, 30), 0); // cash before the year's period
        Row(D(3, 30), kArun, 1000, "R", 6, 57);
        Row(D(3, 30), 6, 250, "D", kArun, 57);

        // The bank: three entries on 1 April, one on 2 April.
        Doc(60, 903, D(4, 1), kBank);
        const int chequeRow = Row(D(4, 1), kArun, 500, "C", kBank, 60);
        Row(D(4, 1), kBank, 500, "D", kArun, 60);
        Doc(61, 904, D(4, 1), kBank);
        Row(D(4, 1), kRent, 200, "D", kBank, 61);
        Row(D(4, 1), kBank, 200, "C", kRent, 61);
        Doc(62, 905, D(4, 1), 0); // cash paid into the bank
        Row(D(4, 1), kBank, 1000, "P", 6, 62);
        Doc(63, 999, D(4, 2), kBank); // a type without a TTYPES row
        Row(D(4, 2), kArun, 150, "C", kBank, 63);
        co->Co().Execute(QStringLiteral("INSERT INTO bnktran (Sr_No, Mode, chqno, Bname) VALUES (?, 0, '123456', 'SBI'),"
                                        " (?, 1, '999999', 'Other')"),
                         {chequeRow, chequeRow});
    }
    void TearDown() override { ScriptedMsgBox::Instance().VerifyDone(); }

    void Type(int id, const char* name, const char* shortName, const char* vouch)
    {
        co->Co().Execute(QStringLiteral("INSERT INTO TTYPES (TT_ID, TType, TType_Short, VouchType, InWard, DBSave) "
                                        "VALUES (?, ?, ?, ?, -1, 0)"),
                         {id, name, shortName, vouch});
    }
    void Doc(int id, int tt, const QDate& d, int headerAct)
    {
        co->Co().Execute(QStringLiteral("INSERT INTO Doc_Header (Doc_Id, Doc_Date, Tt_Id, TSeries, TNo, TExtn, Branch_Id, "
                                        "Mode, Bill_Amt, Doc_Type, Act_ID) VALUES (?, ?, ?, 'A', ?, '', 1, 0, 0, 1, ?)"),
                         {id, d, tt, id, headerAct});
    }
    int Row(const QDate& d, int act, double amt, const char* type, int contra, int doc)
    {
        co->Co().Execute(QStringLiteral("INSERT INTO daybook (Sr_No, TRdate, Act_ID, Amount, Type, Contra_Id, Doc_ID, "
                                        "Doc_Type, Div_No, Narration) VALUES (?, ?, ?, ?, ?, ?, ?, 1, 1, ?)"),
                         {++sr, d, act, amt, type, contra, doc, QStringLiteral("row %1").arg(sr)});
        return sr;
    }
    clsSQLACNT Sql() const
    {
        clsSQLACNT q;
        q.DbtypeName = co->Co().IsPostgres() ? 1 : 0;
        return q;
    }
    reports::DataSet Rows(const acntsql::Statement& st) { return reports::DataSet::FromRecordset(co->Co().OpenRecordset(st.text, st.values)); }
    reports::DataSet Rows(const ClsDataBase& h) { return reports::DataSet::FromRecordset(co->Co().OpenRecordset(h.QryStr.sql, h.QryStr.values)); }
    CashBankOptions Opt(int acno, const QDate& from, const QDate& to)
    {
        CashBankOptions o;
        o.acno = acno;
        o.fromDate = from;
        o.toDate = to;
        return o;
    }
    int sr = 0;
};

TEST_P(CashBank, EntryQueries)
{
    const clsSQLACNT q = Sql();
    const acntsql::PostingFilter all;
    // The pair of 10021 and 10022 names 10022 from either side.
    reports::DataSet cb = Rows(q.getCB001(kPetty, D(4, 2), D(4, 30), all));
    EXPECT_EQ(Texts(cb, "Act_Name"), (std::vector<QString>{"Arun Traders", "Arun Traders", "Rent", "Rent"}));
    EXPECT_EQ(Texts(cb, "Doc_ID"), (std::vector<QString>{"51", "51", "52", "53"}));
    EXPECT_EQ(Texts(cb, "Type"), (std::vector<QString>{"D", "C", "C", "C"}));
    EXPECT_EQ(Texts(cb, "vouchtype")[2], "Receipts");

    // The cash account: cash lines only, the receipt before the payment of its day.
    cb = Rows(q.getCB001(6, D(4, 2), D(4, 30), all));
    EXPECT_EQ(Texts(cb, "Doc_ID"), (std::vector<QString>{"55", "54"}));
    EXPECT_EQ(Texts(cb, "Act_Name"), (std::vector<QString>{"Arun Traders", "Rent"}));

    // The bank: the party lines and the cash deposit, never the bank's own voucher row.
    reports::DataSet bk = Rows(q.GetBNK001(kBank, D(4, 1), D(4, 30), all));
    EXPECT_EQ(Texts(bk, "Doc_ID"), (std::vector<QString>{"60", "61", "62", "63"}));
    EXPECT_EQ(Texts(bk, "Act_Name"), (std::vector<QString>{"Arun Traders", "Rent", "Cash", "Arun Traders"}));
    EXPECT_EQ(Texts(bk, "chqno"), (std::vector<QString>{"123456", "", "", ""}));

    // Opening balances of a selection: an account without rows reads 0.
    reports::DataSet ob = Rows(q.GetREC007({6, 12}, D(4, 1), all));
    EXPECT_EQ(Texts(ob, "Act_Id"), (std::vector<QString>{"6", "12"}));
    EXPECT_EQ(Numbers(ob, "Amount"), (std::vector<double>{250, 0}));
    EXPECT_TRUE(q.GetREC007({}, D(4, 1), all).IsEmpty());
}

TEST_P(CashBank, CashBookHandOver)
{
    Cls_AccReports rep = Reports();
    CashBankOptions o = Opt(kPetty, D(4, 2), D(4, 30));
    CashBankResult r = rep.FILL_CASHBOOK(o);
    ASSERT_EQ(r.result, -1);
    ASSERT_TRUE(r.hand);
    EXPECT_EQ(r.reportId, 13206);
    EXPECT_EQ(r.params->Rptid, 13206);
    EXPECT_EQ(r.params->M_SmId, kPetty);
    EXPECT_EQ(r.accountName, "Petty Cash");
    EXPECT_EQ(r.hand->OpBalAmt, "-1500.5|5| Cr");
    EXPECT_EQ(r.hand->StrOpBal, "||Opening Balance|||");
    EXPECT_TRUE(r.hand->ExcludeIDs.isEmpty());
    EXPECT_EQ(r.hand->RptCaption, "Cash Book From 02/Apr/2024 TO 30/Apr/2024");
    EXPECT_EQ(r.hand->HeadOpt.split('|').last(), "Cash Account : ");
    EXPECT_EQ(r.hand->HeadOptVal.split('|').last(), "Petty Cash");
    EXPECT_EQ(r.hand->Overrides.left.value("706"), 4);

    const reports::DataSet ds = Rows(*r.hand);
    EXPECT_EQ(Texts(ds, "type"), (std::vector<QString>(4, " Cr")));
    // Both sides of the pair with 10022 are receipts, so is the other
    // account's credit against 10021; its own credit is a payment.
    EXPECT_EQ(Numbers(ds, "706"), (std::vector<double>{300, 300, 200, 0}));
    EXPECT_EQ(Numbers(ds, "707"), (std::vector<double>{0, 0, 0, 50}));
    EXPECT_EQ(Texts(ds, "Lvlno"), (std::vector<QString>{"1", "2", "1", "2"}));
    EXPECT_EQ(Texts(ds, "Hid"), (std::vector<QString>{"0", "1", "0", "3"}));
    EXPECT_EQ(Texts(ds, "1")[0], "10/Apr/2024");
    EXPECT_EQ(Texts(ds, "702")[2], "A 52  RC");
    EXPECT_EQ(Texts(ds, "Doc_Type"), (std::vector<QString>{"1", "1", "1", "1"}));

    // Refresh gives the same book back.
    const CashBankOptions again = CashBankOptionsFrom(*r.params);
    EXPECT_EQ(again.acno, kPetty);
    EXPECT_EQ(again.runBal, -1);

    // Without the running balance, payments first, To / By.
    o.runBal = 0;
    o.depositFirst = 0;
    o.toByOpt = -1;
    CashBankResult r2 = rep.FILL_CASHBOOK(o);
    ASSERT_EQ(r2.result, -1);
    EXPECT_EQ(r2.hand->StrOpBal, "||Opening Balance||");
    EXPECT_EQ(r2.hand->ExcludeIDs, "|999|");
    EXPECT_EQ(r2.hand->Overrides.left.value("706"), 5);
    EXPECT_EQ(r2.hand->Overrides.left.value("707"), 4);
    EXPECT_EQ(Texts(Rows(*r2.hand), "704"), (std::vector<QString>{"To Arun Traders", "To Arun Traders", "To Rent", "By Rent"}));

    // The cash account: receipts in 706, payments in 707, the cash before the period.
    CashBankResult cash = rep.FILL_CASHBOOK(Opt(6, D(4, 2), D(4, 30)));
    ASSERT_EQ(cash.result, -1);
    const reports::DataSet cs = Rows(*cash.hand);
    EXPECT_EQ(Numbers(cs, "706"), (std::vector<double>{100, 0}));
    EXPECT_EQ(Numbers(cs, "707"), (std::vector<double>{0, 40}));

    // The rows go with their run; another run keeps its own.
    const int n = r.hand->Run->Number();
    EXPECT_EQ(RowsOfRun("repcb", n), 4);
    r = {};
    EXPECT_EQ(RowsOfRun("repcb", n), 0);
    EXPECT_EQ(RowsOfRun("repcb", r2.hand->Run->Number()), 4);

    ScriptedMsgBox::Instance().Expect("There is no data for Current Selection");
    const CashBankResult none = rep.FILL_CASHBOOK(Opt(kPetty, D(6, 1), D(6, 30)));
    EXPECT_EQ(none.result, 0);
    EXPECT_FALSE(none.hand);
}

TEST_P(CashBank, BankBookHandOver)
{
    Cls_AccReports rep = Reports();
    CashBankOptions o = Opt(kBank, D(4, 1), D(4, 30));
    o.toByOpt = -1;
    CashBankResult r = rep.FILL_BANKBOOK(o);
    ASSERT_EQ(r.result, -1);
    EXPECT_EQ(r.reportId, 13208);
    EXPECT_EQ(r.hand->OpBalAmt, "0|6|Dr");
    EXPECT_EQ(r.hand->StrOpBal, "||Opening Balance||||");
    EXPECT_EQ(r.hand->RptCaption, "Bank Book From 01/Apr/2024 TO 30/Apr/2024");
    EXPECT_EQ(r.hand->HeadOpt.split('|').last(), "Bank Account");
    EXPECT_EQ(r.hand->HeadOptVal.split('|').last(), "City Bank");

    const reports::DataSet ds = Rows(*r.hand);
    EXPECT_EQ(Texts(ds, "indx"), (std::vector<QString>{"D1", "2", "3", "D4"}));
    EXPECT_EQ(Texts(ds, "Hid"), (std::vector<QString>{"0", "D1", "D1", "0"}));
    EXPECT_EQ(Texts(ds, "Lvlno"), (std::vector<QString>{"1", "2", "3", "1"}));
    // The party's receipt into the bank and the cash deposit are deposits.
    EXPECT_EQ(Numbers(ds, "907"), (std::vector<double>{500, 0, 1000, 150}));
    EXPECT_EQ(Numbers(ds, "908"), (std::vector<double>{0, 200, 0, 0}));
    EXPECT_EQ(Texts(ds, "904"), (std::vector<QString>{"To Arun Traders", "By Rent", "To Cash", "To Arun Traders"}));
    EXPECT_EQ(Texts(ds, "906"), (std::vector<QString>{"123456", "", "", ""}));
    EXPECT_EQ(Texts(ds, "903"), (std::vector<QString>{"RC", "PY", "JV", ""}));
    // A type without a TTYPES row is no voucher, whatever came before it.
    EXPECT_EQ(Texts(ds, "Doc_Type"), (std::vector<QString>{"1", "1", "1", "2"}));
    EXPECT_EQ(Texts(ds, "type"), (std::vector<QString>(4, "Dr")));

    // Details: vouchers alone, and the refresh comes back to them.
    o.showDetails = -1;
    o.runBal = 0;
    o.depositFirst = 0;
    const CashBankResult d = rep.FILL_BANKBOOK(o);
    ASSERT_EQ(d.result, -1);
    EXPECT_EQ(d.reportId, 15017);
    EXPECT_TRUE(d.tree);
    EXPECT_EQ(d.hand->RptCaption, "Bank Details From 01/Apr/2024 TO 30/Apr/2024");
    EXPECT_EQ(d.hand->StrOpBal, "||Opening Balance|||");
    EXPECT_EQ(d.hand->ExcludeIDs, "|999|");
    EXPECT_EQ(d.hand->Overrides.left.value("907"), 5);
    EXPECT_EQ(Rows(*d.hand).RowCount(), 3);
    EXPECT_EQ(CashBankOptionsFrom(*d.params).showDetails, -1);

    ScriptedMsgBox::Instance().Expect("There is no data for Current Selection");
    EXPECT_EQ(rep.FILL_BANKBOOK(Opt(kBank, D(6, 1), D(6, 30))).result, 0);
}

TEST_P(CashBank, OpeningAmountRoundedForTheHeadingOnly)
{
    co->AddAccount(10050, QStringLiteral("Till"), QStringLiteral("A"), 12);
    co->Renumber();
    Doc(80, 905, D(4, 1), 0);
    Row(D(4, 1), 10050, 1234.567, "D", kRent, 80);
    Doc(81, 905, D(4, 5), 0);
    Row(D(4, 5), 10050, 10, "C", kRent, 81);
    struct Case { QDate from; const char* amt; double rbal; const char* side; };
    for (const Case& c : {Case{D(4, 2), "1234.57|5| Dr", 1234.567, " Dr"}, Case{D(4, 1), "0|5| Dr", 0, " Dr"}}) {
        const CashBankResult r = Reports().FILL_CASHBOOK(Opt(10050, c.from, D(4, 30)));
        ASSERT_EQ(r.result, -1);
        EXPECT_EQ(r.hand->OpBalAmt, c.amt);
        const double rbal = co->Co().Scalar(QStringLiteral("SELECT MAX(rbal) FROM %1repcb WHERE Tag = ?").arg(co->WorkPrefix()),
                                            {r.hand->Run->Number()}).toDouble();
        EXPECT_DOUBLE_EQ(rbal, c.rbal);
        EXPECT_EQ(Texts(Rows(*r.hand), "type").front(), c.side);
    }
}

INSTANTIATE_TEST_SUITE_P(Engines, CashBank, testsupport::AllEngines(), testsupport::EngineName);
