// The account ledger over the small company, on both engines: its rows,
// the hand-over's per-run layout choices and Refresh through the registry.
#include "reportengine/ClsLedger.h"
#include "reportengine/mdlOnscreen.h"
#include "reports/accounts/Cls_AccReports.h"
#include "session/schema/Schema.h"
#include "shared/general/WindowRegistry.h"
#include "ReportFixture.h"
#include "support/AccountsFixture.h"
#include "support/TemplateDb.h"

#include <functional>

using namespace accounts;
using testsupport::AccountsCompany;
using testsupport::ScriptedMsgBox;
using testsupport::TestDb;

namespace {
QDate D(int y, int m, int d) { return QDate(y, m, d); }

struct LedgerRow {
    QString name, date, doc;
    double debit = 0, credit = 0;
    int actId = 0, order = 0;
};

std::vector<LedgerRow> Rows(const AccountLedgerRun& r)
{
    std::vector<LedgerRow> out;
    const reports::DataSet& s = *r.data->RstData;
    for (const auto& row : s.rows) {
        LedgerRow x;
        x.name = row[s.Column("1")].toString();
        x.date = row[s.Column("date1")].toString();
        x.doc = row[s.Column("603")].toString();
        x.debit = row[s.Column("997")].toDouble();
        x.credit = row[s.Column("998")].toDouble();
        x.actId = row[s.Column("Act_id")].toInt();
        x.order = row[s.Column("rptOrder")].toInt();
        out.push_back(x);
    }
    return out;
}

const LedgerRow* Opening(const std::vector<LedgerRow>& rows, int id)
{
    for (const LedgerRow& r : rows)
        if (r.actId == id && r.order == 0)
            return &r;
    return nullptr;
}

// Layout 2500's columns as "id:left:width" in id order.
QStringList LayoutRows(db::Connection& c)
{
    QStringList out;
    for (db::Recordset rs = c.OpenRecordset(QStringLiteral("SELECT Obj_ID, Obj_Left, Obj_Width FROM ddp_Cols "
                                                           "WHERE DD_ID = 2500 ORDER BY Obj_ID"));
         !rs.Eof(); rs.MoveNext())
        out << QStringLiteral("%1:%2:%3").arg(rs.GetInt("Obj_ID")).arg(rs.GetDouble("Obj_Left")).arg(rs.GetDouble("Obj_Width"));
    out << c.Scalar(QStringLiteral("SELECT Page_Brk FROM ddp_page WHERE DD_ID = 2500")).toString();
    return out;
}
} // namespace

class AccountLedger : public reportfixture::ReportTest {
protected:
    void SetUp() override
    {
        ReportTest::SetUp();
        if (IsSkipped())
            return;
        co->SmallCompany();
        core = std::make_unique<TestDb>(GetParam());
        testsupport::CreateFromTemplate(*core, schema::DbKind::Core);
        core->conn->Execute("DELETE FROM ddp_Cols WHERE DD_ID = 2500");
        core->conn->Execute("DELETE FROM ddp_page WHERE DD_ID = 2500");
        core->conn->Execute("INSERT INTO ddp_page (DD_ID, DD_Type, DD_Name, Task_Type, DD_Width, DD_Height, Page_Brk) "
                            "VALUES (2500, 0, 'Account Ledger', 1, 80, 0, 1)");
        int left = 0;
        for (int id : {601, 603, 604, 997, 998, 999, 602})
            core->conn->Execute("INSERT INTO ddp_Cols (DD_ID, Obj_Section, Obj_ID, Obj_Caption, Obj_Left, Obj_Width, "
                                "Obj_Type, Obj_Decimals, Obj_Align) VALUES (2500, 2, ?, ?, ?, 10, ?, 2, 0)",
                                {id, QString::number(id), ++left, id >= 997 && id <= 999 ? 1 : 0});
        ScriptedMsgBox::Instance().Reset();
        mdlOnscreen::RegisterViewers(nullptr, [this](const mdlOnscreen::LedgerWindowArgs& a) { windows.push_back(a); });
    }
    void TearDown() override
    {
        mdlOnscreen::RegisterViewers(nullptr, nullptr);
        registry::UnregisterReport(kAccountLedgerId);
        ScriptedMsgBox::Instance().VerifyDone();
    }
    AccountLedgerOptions Options()
    {
        AccountLedgerOptions o;
        o.fromDate = D(2024, 5, 1);
        o.toDate = D(2025, 3, 31);
        o.layouts = core->conn;
        return o;
    }
    int Count(const QString& sql, const QVariantList& v = {}) { return co->Co().Scalar(sql, v).toInt(); }

    std::unique_ptr<TestDb> core;
    std::vector<mdlOnscreen::LedgerWindowArgs> windows;
};

// Every account's opening row and every posting of the period; the run's
// layout choices go with the hand-over and the shared layout stays.
TEST_P(AccountLedger, AllAccountsAndTheHandOver)
{
    const QStringList layoutBefore = LayoutRows(*core->conn);
    AccountLedgerOptions o = Options();
    o.debitFirst = -1;
    o.withRunningbal = 0;
    o.continuesPages = -1;
    o.printTown = -1;
    Cls_AccReports rep(Ctx());
    const AccountLedgerRun r = rep.GetAccountLedger(o);
    ASSERT_TRUE(r.result);
    const auto rows = Rows(r);
    int openings = 0, entries = 0;
    for (const LedgerRow& x : rows)
        (x.order == 0 ? openings : entries)++;
    EXPECT_EQ(openings, Count("SELECT COUNT(*) FROM Accmst WHERE Act_Cat = 'A' AND Act_Id > 8"));
    EXPECT_EQ(entries, Count("SELECT COUNT(*) FROM daybook d INNER JOIN Accmst a ON a.Act_Id = d.Act_ID "
                             "WHERE a.Act_Cat = 'A' AND a.Act_Id > 8 AND d.TRdate >= ? AND d.TRdate <= ?",
                             {o.fromDate, o.toDate}));
    EXPECT_EQ(r.rowCount, int(rows.size()));

    // Arun Traders: the opening of 5000 before May, then its postings in date order.
    const LedgerRow* arun = Opening(rows, 10001);
    ASSERT_NE(arun, nullptr);
    EXPECT_EQ(arun->name, "Arun Traders,Pune");
    EXPECT_EQ(arun->date, "01/May/2024");
    EXPECT_EQ(arun->doc, "OpBal");
    EXPECT_DOUBLE_EQ(arun->debit, 5000);
    QList<double> moves;
    for (const LedgerRow& x : rows)
        if (x.actId == 10001 && x.order == 1)
            moves << x.debit - x.credit;
    EXPECT_EQ(moves, (QList<double>{20000, -15000}));
    // Accounts by name: the openings come in name order.
    EXPECT_LT(Opening(rows, 10001) - rows.data(), Opening(rows, 10002) - rows.data());

    EXPECT_EQ(r.data->Overrides.left.value("997"), 5);
    EXPECT_EQ(r.data->Overrides.left.value("998"), 6);
    EXPECT_EQ(r.data->Overrides.width.value("602", -1), 0);
    EXPECT_EQ(r.data->ExcludeIDs, "|999|");
    EXPECT_EQ(r.data->Overrides.pageBreak, 0);
    EXPECT_EQ(r.data->Overrides.pageIndex, 0);
    EXPECT_EQ(r.data->RptCaption, "Ledger From 01/May/2024 TO 31/Mar/2025");
    EXPECT_EQ(r.params->Rptid, 2500);

    o.debitFirst = 0;
    o.withRunningbal = -1;
    o.continuesPages = 0;
    o.printPageIndex = -1;
    const AccountLedgerRun r2 = rep.GetAccountLedger(o);
    EXPECT_EQ(r2.data->Overrides.left.value("997"), 6);
    EXPECT_EQ(r2.data->Overrides.left.value("998"), 5);
    EXPECT_EQ(r2.data->ExcludeIDs, "");
    EXPECT_EQ(r2.data->Overrides.pageBreak, 1);
    EXPECT_EQ(r2.data->Overrides.pageIndex, 1);

    // Shown: the window's columns follow the run, the shared rows do not move.
    o.debitFirst = -1;
    EXPECT_TRUE(rep.ShowAccountLedger(o));
    ASSERT_EQ(windows.size(), 1u);
    const QStringList fields = windows[0].ledger->strFields.split(',');
    EXPECT_LT(fields.indexOf("997"), fields.indexOf("998"));
    EXPECT_EQ(windows[0].caption, "Ledger From 01/May/2024 TO 31/Mar/2025");
    EXPECT_EQ(LayoutRows(*core->conn), layoutBefore);
}

// Accounts without postings, moved accounts only, an opening with paise.
TEST_P(AccountLedger, OpeningRows)
{
    co->AddAccount(10010, "Idle Account", "A", 28);
    co->AddAccount(10011, "Later Account", "A", 28);
    co->AddAccount(10012, "Paise Account", "A", 28);
    co->Post(D(2025, 4, 5), 10011, 300, "D", 50); // after the period
    co->Post(D(2024, 4, 20), 10012, 1234.40, "D", 51);
    AccountLedgerOptions o = Options();
    Cls_AccReports rep(Ctx());
    auto rows = Rows(rep.GetAccountLedger(o));
    for (int id : {10010, 10011}) {
        const LedgerRow* x = Opening(rows, id);
        ASSERT_NE(x, nullptr) << id;
        EXPECT_EQ(x->debit, 0);
        EXPECT_EQ(x->credit, 0);
    }
    ASSERT_NE(Opening(rows, 10012), nullptr);
    EXPECT_DOUBLE_EQ(Opening(rows, 10012)->debit, 1234.40);

    o.movedAccsOnly = -1;
    rows = Rows(rep.GetAccountLedger(o));
    EXPECT_EQ(Opening(rows, 10010), nullptr);
    ASSERT_NE(Opening(rows, 10011), nullptr);
    int later = 0;
    for (const LedgerRow& x : rows)
        later += x.actId == 10011 ? 1 : 0;
    EXPECT_EQ(later, 1); // its opening row alone
    EXPECT_NE(Opening(rows, 10012), nullptr);

    // One account; a credit opening shows positive in 998.
    o.actIds = {10003};
    o.movedAccsOnly = 0;
    o.fromDate = D(2024, 8, 1);
    rows = Rows(rep.GetAccountLedger(o));
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_DOUBLE_EQ(rows[0].credit, 12000.25);
    EXPECT_DOUBLE_EQ(rows[1].debit, 8000);
}

// Refresh reaches the routine through the registry and runs the same
// options again; a failing query is reported once and gives no result.
TEST_P(AccountLedger, RefreshAndFailure)
{
    RegisterLedgerRoutines([this] { return Ctx(); }, [this] { return core->conn; });
    AccountLedgerOptions o = Options();
    o.actIds = {10001, 10003};
    o.debitFirst = 0;
    o.continuesPages = -1;
    Cls_AccReports rep(Ctx());
    const AccountLedgerRun r = rep.GetAccountLedger(o);
    const AccountLedgerOptions back = LedgerOptionsFrom(*r.params);
    EXPECT_EQ(back.actIds, o.actIds);
    EXPECT_EQ(back.debitFirst, 0);
    EXPECT_EQ(back.continuesPages, -1);
    EXPECT_EQ(back.fromDate, o.fromDate);
    ASSERT_TRUE(registry::RunReport(2500, {{"Objparams", QVariant::fromValue(r.params)}, {"optscreen", 0}}));
    ASSERT_EQ(windows.size(), 1u);
    EXPECT_EQ(windows[0].ledger->RstData.RowCount(), r.rowCount);
    EXPECT_EQ(windows[0].ledger->overridePageBrk, 0);

    co->Co().Execute("ALTER TABLE AccAdr RENAME TO AccAdr_gone");
    ScriptedMsgBox::Instance().Expect("");
    EXPECT_FALSE(rep.ShowAccountLedger(o));
    co->Co().Execute("ALTER TABLE AccAdr_gone RENAME TO AccAdr");
}

// The rows are read in parts and put together in memory; the statement the
// hand-over keeps (the outputs that run it again) gives the same rows in
// the same order, with documents, numbers out of text order, a Null code
// and every form of the options.
TEST_P(AccountLedger, RowsAsTheStatementGivesThem)
{
    db::Connection& c = co->Co();
    c.Execute("INSERT INTO TTYPES (TT_ID, TType, VouchType, InWard) VALUES (901, 'Credit Sale', 'Sales', 0), "
              "(902, 'Purchase', 'Purchase', -1)");
    c.Execute("INSERT INTO Doc_Header (Doc_Id, Tt_Id, Doc_Date, Doc_DueDate, TSeries, TNo, TExtn, ChqAmt) VALUES "
              "(2, 901, ?, ?, 'S', 10, '/A', 150), (4, 902, ?, ?, 'P', 7, NULL, NULL), "
              "(20, 901, ?, ?, 'S', 9, '', 0), (21, 901, ?, NULL, NULL, NULL, NULL, NULL)",
              {D(2024, 5, 10), D(2024, 6, 9), D(2024, 7, 15), D(2024, 8, 14), D(2024, 5, 10), D(2024, 6, 9),
               D(2024, 5, 10)});
    // Numbers 10 and 9 of one series on one day, a header without a number.
    co->Post(D(2024, 5, 10), 10001, 700, "D", 20);
    co->Post(D(2024, 5, 10), 10001, 300, "D", 21);
    c.Execute("UPDATE Accmst SET Act_Code = CASE Act_Id WHEN 10001 THEN 'b2' WHEN 10002 THEN 'B1' "
              "WHEN 10003 THEN 'a3' ELSE Act_Code END");
    c.Execute("UPDATE Accmst SET Act_Code = NULL WHERE Act_Id = 10004");
    c.Execute("UPDATE AccAdr SET Act_Cell = '98200' WHERE Act_id = 10001");

    struct Case {
        const char* name;
        std::function<void(AccountLedgerOptions&)> set;
    };
    const std::vector<Case> cases = {
        {"every account by name", [](AccountLedgerOptions&) {}},
        {"by code", [](AccountLedgerOptions& o) { o.acNameOrder = 0; }},
        {"town and mobile", [](AccountLedgerOptions& o) { o.printTown = -1; o.mobileNoWithActname = 1; }},
        {"chosen accounts", [](AccountLedgerOptions& o) { o.actIds = {10003, 10001, 6}; }},
        {"moved only", [](AccountLedgerOptions& o) { o.movedAccsOnly = -1; }},
        {"a branch", [](AccountLedgerOptions& o) { o.branchId = 1; }},
        {"the year", [](AccountLedgerOptions& o) { o.fromDate = D(2024, 4, 1); }},
        {"groups", [](AccountLedgerOptions& o) { o.grpType = 1; o.printTown = -1; }},
        {"chosen groups", [](AccountLedgerOptions& o) { o.grpType = 1; o.actIds = {14, 20}; }},
    };
    Cls_AccReports rep(Ctx());
    for (const Case& k : cases) {
        AccountLedgerOptions o = Options();
        k.set(o);
        const AccountLedgerRun r = rep.GetAccountLedger(o);
        ASSERT_TRUE(r.data) << k.name;
        const reports::DataSet& got = *r.data->RstData;
        const reports::DataSet want =
            reports::DataSet::FromRecordset(c.OpenRecordset(r.data->QryStr.sql, r.data->QryStr.values));
        ASSERT_EQ(got.columns.join(',').toLower(), want.columns.join(',').toLower()) << k.name;
        ASSERT_EQ(got.RowCount(), want.RowCount()) << k.name;
        EXPECT_GT(got.RowCount(), 0) << k.name;
        for (int i = 0; i < got.RowCount(); ++i)
            for (int j = 0; j < got.columns.size(); ++j) {
                const QVariant& a = got.rows[size_t(i)][size_t(j)];
                const QVariant& b = want.rows[size_t(i)][size_t(j)];
                ASSERT_EQ(a.isNull(), b.isNull()) << k.name << " row " << i << " " << got.columns[j].toStdString();
                bool na = false, nb = false;
                const double x = a.toDouble(&na), y = b.toDouble(&nb);
                if (na && nb)
                    EXPECT_DOUBLE_EQ(x, y) << k.name << " row " << i << " " << got.columns[j].toStdString();
                else
                    EXPECT_EQ(a.toString(), b.toString()) << k.name << " row " << i << " " << got.columns[j].toStdString();
            }
    }

    // What the documents give: number, cheque amount and due date (none
    // for an inward type); 9 before 10.
    AccountLedgerOptions o = Options();
    o.actIds = {10001, 10003};
    const reports::DataSet rows = *rep.GetAccountLedger(o).data->RstData;
    QStringList docs;
    for (const auto& row : rows.rows)
        docs << row[size_t(rows.Column("603"))].toString() + "|" + row[size_t(rows.Column("doc_Duedate"))].toString()
                    + "|" + row[size_t(rows.Column("611"))].toString();
    EXPECT_EQ(docs, (QStringList{"OpBal||0", " ||", "S 9|09/Jun/2024|0", "S 10/A|09/Jun/2024|150", "||", "OpBal||0",
                                 "P 7||", "||"}));
}

INSTANTIATE_TEST_SUITE_P(Engines, AccountLedger, testsupport::AllEngines(), testsupport::EngineName);
