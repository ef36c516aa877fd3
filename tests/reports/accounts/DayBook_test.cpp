#include "reports/accounts/DayBookReport.h"
#include "ReportFixture.h"
#include "support/AccountsFixture.h"

using namespace accounts;
using testsupport::AccountsCompany;
using testsupport::ScriptedMsgBox;

namespace {
QDate D(int m, int d) { return QDate(2024, m, d); }

// A column of the handed-over rows.
std::vector<QVariant> Col(const reports::DataSet& ds, const QString& name)
{
    std::vector<QVariant> out;
    const int i = ds.Column(name);
    for (const auto& r : ds.rows)
        out.push_back(i >= 0 ? r[i] : QVariant());
    return out;
}
std::vector<int> Ints(const std::vector<QVariant>& v)
{
    std::vector<int> out;
    for (const QVariant& x : v)
        out.push_back(x.toInt());
    return out;
}
} // namespace

class DayBook : public reportfixture::ReportTest {
protected:
    void SetUp() override
    {
        ReportTest::SetUp();
        if (IsSkipped())
            return;
        ScriptedMsgBox::Instance().Reset();
        co->AddAccount(10001, QStringLiteral("Arun Traders"), QStringLiteral("A"), 14, 0, QStringLiteral("Pune"));
        co->AddAccount(10003, QStringLiteral("Chetan Mills"), QStringLiteral("A"), 20);
        co->AddAccount(10004, QStringLiteral("Sales Local"), QStringLiteral("A"), 23, 13);
        co->AddAccount(10005, QStringLiteral("Purchase Local"), QStringLiteral("A"), 24, 12);
        co->AddAccount(10006, QStringLiteral("Office Expenses"), QStringLiteral("A"), 28, 101);
        co->Renumber();
        Type(901, "Sales", "SL", "Sales", 0, 0);
        Type(902, "Purchase", "PU", "Purchase", 1, 0);
        Type(903, "Receipt", "RC", "Receipts", -1, 0);
        Type(904, "Payment", "PY", "Payments", -1, 0);
        Type(905, "Journal", "JV", "Journal Voucher", -1, 0);
        Type(906, "Sub Receipt", "SR", "Receipts", -1, 1);
        const QDate d = D(4, 10);
        Doc(1, 901, d, 1, 1000.1); // credit sales
        co->Post(d, 10001, 1000.1, "D", 1);
        co->Post(d, 10004, 1000.1, "C", 1);
        Doc(2, 901, d, 0, 400); // cash sales
        co->Post(d, 6, 400, "D", 2);
        co->Post(d, 10004, 400, "C", 2);
        Doc(3, 902, d, 1, 300); // credit purchase
        co->Post(d, 10005, 300, "D", 3);
        co->Post(d, 10003, 300, "C", 3);
        Doc(4, 903, d, 0, 500); // cash receipt from Arun
        co->Post(d, 10001, 500, "R", 4);
        Doc(5, 904, d, 0, 200); // cash payment to Chetan
        co->Post(d, 10003, 200, "P", 5);
        Doc(6, 905, d, 0, 50); // journal
        co->Post(d, 10006, 50, "D", 6);
        co->Post(d, 10001, 50, "C", 6);
        Doc(7, 906, d, 0, 70.25); // receipt into the sub book
        co->Post(d, 10001, 99, "D", -1); // an opening row never shows
        Doc(99, 903, D(4, 1), 0, 2500.5); // the cash brought forward
        co->Post(D(4, 1), 10003, 2500.5, "R", 99);
    }
    void TearDown() override { ScriptedMsgBox::Instance().VerifyDone(); }

    void Type(int id, const char* name, const char* shortName, const char* vouch, int inward, int dbsave)
    {
        co->Co().Execute(QStringLiteral("INSERT INTO TTYPES (TT_ID, TType, TType_Short, VouchType, InWard, DBSave) "
                                        "VALUES (?, ?, ?, ?, ?, ?)"),
                         {id, name, shortName, vouch, inward, dbsave});
    }
    void Doc(int id, int tt, const QDate& d, int mode, double amt)
    {
        co->Co().Execute(QStringLiteral("INSERT INTO Doc_Header (Doc_Id, Doc_Date, Tt_Id, TSeries, TNo, TExtn, Branch_Id, "
                                        "Mode, Bill_Amt, Doc_Type) VALUES (?, ?, ?, 'A', ?, '', 1, ?, ?, 1)"),
                         {id, d, tt, id, mode, amt});
    }
    DayBookOptions Opt(int format, const QDate& from, const QDate& to)
    {
        DayBookOptions o;
        o.formatNo = format;
        o.fromDate = from;
        o.toDate = to;
        return o;
    }
};

TEST_P(DayBook, RowFormatsHandOver)
{
    Cls_AccReports rep = Reports();
    DayBookOptions o = Opt(0, D(4, 2), D(4, 30));
    o.dcoord = -1;
    DayBookResult r = rep.GetDaybookReport(o);
    ASSERT_EQ(r.result, -1);
    ASSERT_TRUE(r.hand);
    EXPECT_EQ(r.reportId, 13266);
    EXPECT_EQ(r.params->Rptid, 13266);
    EXPECT_EQ(r.hand->StrOpBal, "||Opening Balance(2500.5)|||||");
    EXPECT_EQ(r.hand->OpBalAmt, "2500.5|2");
    EXPECT_EQ(r.hand->RptCaption, "DayBook From 02/Apr/2024 TO 30/Apr/2024");
    EXPECT_EQ(r.hand->Overrides.left.value("106"), 5);
    EXPECT_EQ(r.hand->Overrides.left.value("103"), 6);
    EXPECT_EQ(r.hand->QryExeMethod, 0); // the engine takes the rows read here
    ASSERT_TRUE(r.hand->RstData);
    // Receipt, payment, then the rest by document; no opening row.
    EXPECT_EQ(Ints(Col(*r.hand->RstData, "zoomcol")), (std::vector<int>{4, 5, 1, 1, 2, 2, 3, 3, 6, 6}));
    EXPECT_EQ(Col(*r.hand->RstData, "1")[0].toString(), "10/Apr/2024");
    EXPECT_EQ(Col(*r.hand->RstData, "121")[0].toString(), "RC - A4");
    EXPECT_DOUBLE_EQ(Col(*r.hand->RstData, "102")[0].toDouble(), 500);
    EXPECT_DOUBLE_EQ(Col(*r.hand->RstData, "107")[1].toDouble(), 200);

    // Refresh: the kept record gives the same options back.
    const DayBookOptions again = DayBookOptionsFrom(*r.params);
    EXPECT_EQ(again.dcoord, -1);
    EXPECT_EQ(again.fromDate, o.fromDate);

    // Credits first, the other layouts' opening lines.
    o.dcoord = 0;
    r = rep.GetDaybookReport(o);
    EXPECT_EQ(r.hand->Overrides.left.value("106"), 6);
    EXPECT_EQ(r.hand->Overrides.left.value("103"), 5);
    struct Case { int format; const char* op; const char* amt; int id; };
    for (const Case& c : {Case{1, "||||Opening Balance(2500.5)|||", "2500.5|4", 13262},
                          Case{4, "|||Opening Balance(2500.5)|||||", "2500.5|3", 13268},
                          Case{6, "||||Opening Balance(2500.5)|||", "2500.5|4", 54400}}) {
        r = rep.GetDaybookReport(Opt(c.format, D(4, 2), D(4, 30)));
        ASSERT_EQ(r.result, -1) << c.format;
        EXPECT_EQ(r.reportId, c.id);
        EXPECT_EQ(r.hand->StrOpBal, c.op);
        EXPECT_EQ(r.hand->OpBalAmt, c.amt);
    }

    // Format 5 shows nothing here.
    r = rep.GetDaybookReport(Opt(5, D(4, 2), D(4, 30)));
    EXPECT_EQ(r.result, -1);
    EXPECT_FALSE(r.hand);

    // A period without postings.
    ScriptedMsgBox::Instance().Expect("There is no data for Current Selection");
    r = rep.GetDaybookReport(Opt(0, D(6, 1), D(6, 30)));
    EXPECT_EQ(r.result, 0);
    EXPECT_FALSE(r.hand);
}

TEST_P(DayBook, OrderByDateAndTypeLeavesOutCreditSales)
{
    Cls_AccReports rep = Reports();
    DayBookOptions o = Opt(0, D(4, 2), D(4, 30));
    o.orderByDateAndName = true;
    DayBookResult r = rep.GetDaybookReport(o);
    ASSERT_EQ(r.result, -1);
    // Purchases, then the cash sales bill, then receipts, payments, the rest.
    EXPECT_EQ(Ints(Col(*r.hand->RstData, "zoomcol")), (std::vector<int>{3, 3, 2, 2, 4, 5, 6, 6}));
}

TEST_P(DayBook, AccountWiseHeadingsBeforeEntries)
{
    acntsql::PostingFilter f;
    clsSQLACNT q;
    q.DbtypeName = co->Co().IsPostgres() ? 1 : 0;
    const acntsql::Statement st = q.GetDAY008(D(4, 1), D(4, 30), f);
    std::vector<std::pair<int, int>> seen; // actId, ord
    for (db::Recordset rs = co->Co().OpenRecordset(st.text, st.values); !rs.Eof(); rs.MoveNext())
        seen.push_back({rs.GetInt("actId"), rs.GetInt("ord")});
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.front().second, 0);
    for (size_t i = 1; i < seen.size(); ++i)
        if (seen[i].first != seen[i - 1].first)
            EXPECT_EQ(seen[i].second, 0) << "account " << seen[i].first << " starts without its heading";
}

TEST_P(DayBook, TwoColumnLines)
{
    Cls_AccReports rep = Reports();
    DayBookOptions o = Opt(2, D(4, 1), D(4, 30));
    o.dcoord = -1;
    DayBookResult a = rep.GetDaybookReport(o);
    ASSERT_EQ(a.result, -1);
    EXPECT_EQ(a.hand->RptCaption, "DayBook-Two Column From 01/04/2024 To 30/04/2024");
    EXPECT_EQ(a.hand->Overrides.left.value("806"), 3);
    EXPECT_EQ(a.hand->Overrides.left.value("807"), 4);
    // A second run at the same time: only the first day.
    DayBookResult b = rep.GetDaybookReport(Opt(2, D(4, 1), D(4, 1)));
    ASSERT_EQ(b.result, -1);

    const auto lines = [&](const DayBookResult& r) {
        return reports::DataSet::FromRecordset(co->Co().OpenRecordset(r.hand->QryStr.sql, r.hand->QryStr.values));
    };
    const reports::DataSet la = lines(a), lb = lines(b);
    // The opening receipt (2 lines), the credit sales bill (2), the cash sales
    // (2), the purchase (2), the receipt and payment with their cash lines
    // (2 each), the journal (2), and the opening row (this format lists
    // every posting of the period).
    ASSERT_EQ(la.RowCount(), 15);
    ASSERT_EQ(lb.RowCount(), 2);
    const auto names = Col(la, "804"), debits = Col(la, "806"), credits = Col(la, "807"), docs = Col(la, "zoomcol");
    int receiptCash = -1;
    for (int i = 0; i < la.RowCount(); ++i)
        if (docs[i].toInt() == 4 && names[i].toString() == "Cash")
            receiptCash = i;
    ASSERT_GE(receiptCash, 0) << "the receipt's cash line";
    EXPECT_DOUBLE_EQ(debits[receiptCash].toDouble(), 500);
    EXPECT_EQ(names[receiptCash + 1].toString(), "Arun Traders");
    EXPECT_DOUBLE_EQ(credits[receiptCash + 1].toDouble(), 500);
    int creditSales = 0;
    for (int i = 0; i < la.RowCount(); ++i)
        if (docs[i].toInt() == 1)
            creditSales += (debits[i].isNull() ? 0 : 1) * 10 + (credits[i].isNull() ? 0 : 1);
    EXPECT_EQ(creditSales, 11); // one debit line and one credit line
    EXPECT_EQ(Col(lb, "1")[0].toString(), "01/Apr/2024");

    // The rows go with their run.
    const int n = a.hand->Run->Number();
    EXPECT_EQ(RowsOfRun("repj", n), 15);
    a = {};
    EXPECT_EQ(RowsOfRun("repj", n), 0);
    EXPECT_EQ(RowsOfRun("repj", b.hand->Run->Number()), 2);
}

TEST_P(DayBook, SummaryByTransactionType)
{
    Cls_AccReports rep = Reports();
    DayBookResult r = rep.GetDaybookReport(Opt(3, D(4, 2), D(4, 30)));
    ASSERT_EQ(r.result, -1);
    EXPECT_TRUE(r.tree);
    EXPECT_EQ(r.hand->RptCaption, "Transaction wise Summary Report From 02/Apr/2024 To 30/Apr/2024");
    EXPECT_TRUE(r.hand->Overrides.hidden.contains("132645"));
    const reports::DataSet ds =
        reports::DataSet::FromRecordset(co->Co().OpenRecordset(r.hand->QryStr.sql, r.hand->QryStr.values));
    std::vector<QString> names;
    for (const QVariant& v : Col(ds, "1"))
        names.push_back(v.toString());
    EXPECT_EQ(names, (std::vector<QString>{"Purchase", "Sales", "Payment", "Receipt", "Sub Receipt", "Journal"}));
    EXPECT_DOUBLE_EQ(Col(ds, "132642")[1].toDouble(), 400);     // cash sales
    EXPECT_DOUBLE_EQ(Col(ds, "132643")[1].toDouble(), 1000.1);  // credit sales keep their decimals
    EXPECT_EQ(Col(ds, "132641")[1].toInt(), 2);
    EXPECT_DOUBLE_EQ(Col(ds, "132643")[3].toDouble(), 500);     // main-book receipt under credit
    EXPECT_DOUBLE_EQ(Col(ds, "132645")[4].toDouble(), 70.25);   // sub-book receipt under sub
    EXPECT_DOUBLE_EQ(Col(ds, "132643")[4].toDouble(), 0);
    EXPECT_TRUE(Col(ds, "132644")[5].isNull());                 // journals write no card column

    DayBookOptions o = Opt(3, D(4, 2), D(4, 30));
    o.subBookOn = true;
    DayBookResult r2 = rep.GetDaybookReport(o);
    EXPECT_FALSE(r2.hand->Overrides.hidden.contains("132645"));
    EXPECT_EQ(r2.hand->Run->Number(), r.hand->Run->Number() + 1);
}

INSTANTIATE_TEST_SUITE_P(Engines, DayBook, testsupport::AllEngines(), testsupport::EngineName);
