#include "platform/files/Settings.h"
#include "reportengine/ClsLedger.h"
#include "reportengine/mdlOnscreen.h"
#include "shared/general/WindowRegistry.h"
#include "session/schema/Schema.h"
#include "support/TemplateDb.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace testsupport;

namespace {

// A running-balance ledger: party, debit, credit and the balance column.
std::unique_ptr<ClsLedger> BalanceLedger(const std::vector<std::vector<QVariant>>& rows)
{
    auto l = std::make_unique<ClsLedger>();
    l->Rptid = 9100;
    l->RstData.columns = {"101", "997", "998", "999"};
    l->RstData.rows = rows;
    l->strFields = "101,997,998,999";
    l->strCaption = "Party|Debit|Credit|Balance";
    l->strColSize = "20,12,12,14";
    l->strColAlign = "0,1,1,1";
    l->strcolvisible = "0,1,2,3";
    l->strcoldecimals = "0,2,2,2";
    l->strNumCols = l->strFormates = "1,2,3";
    l->strTotals = "1,2,3";
    l->strGrndTot = "1,2";
    l->StrRunbal = "997,998";
    l->StrRBalSng = "Dr,Cr";
    l->obj_rowId = "0,0,0,0,";
    l->ShowOpBalDrCr = true;
    return l;
}

int Headings(const LedgerGrid& g)
{
    int n = 0;
    for (int r = 0; r < g.RowCount(); ++r)
        n += g.Text(r, g.ColCount() - 1) == "1";
    return n;
}

TEST(LedgerGrid, RunningBalanceWithSignTexts)
{
    auto l = BalanceLedger({{"Arun", 150, 0, {}}, {"Arun", 0, 225, {}}, {"Bala", 40, 0, {}}});
    l->LoadValues();
    const LedgerGrid& g = l->grd;
    // heading Arun, two rows, sub-total, heading Bala, one row, sub-total
    ASSERT_EQ(g.RowCount(), 7);
    EXPECT_TRUE(g.At(0).heading);
    EXPECT_EQ(g.Text(1, 3), "150.00 Dr");
    EXPECT_TRUE(g.At(1).bold); // first row of a group
    EXPECT_EQ(g.Text(2, 3), "75.00 Cr");
    EXPECT_EQ(g.Text(3, 3), "75.00 Cr"); // the group's sub-total
    EXPECT_EQ(g.Text(5, 3), "40.00 Dr"); // the balance restarts in a new group
    EXPECT_EQ(l->GrdTot.Text(0, 1), "190.00");
    EXPECT_EQ(l->GrdTot.Text(0, 2), "225.00");

    // without sign texts the balance keeps its minus sign
    auto s = BalanceLedger({{"Arun", 150, 0, {}}, {"Arun", 0, 225, {}}});
    s->StrRBalSng.clear();
    s->LoadValues();
    EXPECT_EQ(s->grd.Text(2, 3), "-75.00");
}

TEST(LedgerGrid, BlankFirstFieldNeverStartsAGroup)
{
    auto l = BalanceLedger({{"", 10, 0, {}}, {"  ", 5, 0, {}}, {QVariant(), 0, 3, {}}});
    l->LoadValues();
    EXPECT_EQ(Headings(l->grd), 0);
    EXPECT_EQ(l->grd.Text(2, 3), "12.00 Dr");
    // a key that comes back after another starts a new group
    auto m = BalanceLedger({{"A", 1, 0, {}}, {"B", 1, 0, {}}, {"A", 1, 0, {}}});
    m->LoadValues();
    EXPECT_EQ(Headings(m->grd), 3);
}

TEST(LedgerGrid, ZoomKeyAndWidthFitting)
{
    auto l = BalanceLedger({{"Arun", 150, 0, {}, 77.4}, {"Arun", 0, 225, {}, QVariant()}});
    l->RstData.columns << "ZoomCol";
    l->ScreenWidthTwips = 2000; // narrower than the 5800-twip design
    l->LoadValues();
    EXPECT_EQ(l->grd.At(1).rowData, 77);
    EXPECT_EQ(l->grd.At(2).rowData, 0);
    EXPECT_EQ(l->GrdTot.tag, "1");
    l->ScreenWidthTwips = 20000;
    l->LoadValues();
    EXPECT_EQ(l->GrdTot.tag, "0");
    EXPECT_EQ(l->grd.widths.last(), 0); // the marker column
    EXPECT_EQ(ClsLedger::GetCount("a,b,c", ","), 3);
    EXPECT_EQ(ClsLedger::GetCount("", ","), 0);
}

// The day book in format 1 goes to its designed layout only from the
// window's Preview (which sets mRptType111); everything else is a run-time report.
TEST(LedgerPreview, DesignedOrRunTime)
{
    registry::Clear();
    QVariantMap got;
    registry::RegisterService("Get_Daybook_Format2_DesignedReport", [&](const QVariantMap& a) {
        got = a;
        return QVariant(-1);
    });
    int runTime = 0;
    mdlOnscreen::RegisterViewers([&](std::shared_ptr<ClsPreivew>) { ++runTime; }, nullptr);
    auto l = BalanceLedger({{"Arun", 150, 0, {}}});
    l->Rptid = 13262;
    l->OpBalAmt = "500|3";
    l->showtype = 1;
    l->Sqlstr = {"SELECT 1", {}};
    EXPECT_EQ(l->LPreview(), "");
    EXPECT_EQ(runTime, 1);
    l->mRptType111 = "1";
    EXPECT_EQ(l->LPreview(), "Get_Daybook_Format2_DesignedReport");
    EXPECT_EQ(got.value("OpBal").toString(), "500|3");
    // The rows go along as read (the query is not run again), with the run's page break.
    const DataSetPtr rows = got.value("Rows").value<DataSetPtr>();
    ASSERT_TRUE(rows);
    EXPECT_EQ(rows->RowCount(), 1);
    EXPECT_EQ(got.value("Run").toInt(), 0);
    EXPECT_TRUE(got.contains("PageBreak"));
    EXPECT_EQ(runTime, 1);
    l->Rptid = 2500; // the designed account ledger is off
    EXPECT_EQ(l->LPreview(), "");
    EXPECT_EQ(runTime, 2);
    mdlOnscreen::RegisterViewers(nullptr, nullptr);
    registry::Clear();
}

class LedgerText : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_old = qgetenv("VJ_HOME");
        qputenv("VJ_HOME", home.path().toUtf8());
        settings::Reset();
        ScriptedMsgBox::Instance().Reset();
    }
    void TearDown() override
    {
        qputenv("VJ_HOME", m_old);
        settings::Reset();
        ScriptedMsgBox::Instance().VerifyDone();
    }
    QTemporaryDir home;
    QByteArray m_old;
};

// Pages of a 30-line layout without a file name: "R1.txt.Txt", each page
// DD_Height lines, page 3's footer announcing page 4.
TEST_F(LedgerText, PagesAndFooters)
{
    TestDb t(Engine::SQLite);
    CreateFromTemplate(t, schema::DbKind::Core);
    t.conn->Execute("INSERT INTO ddp_page (DD_ID, DD_Type, DD_Name, Task_Type, File_Name, DD_Width, DD_Height) "
                    "VALUES (9100, 0, 'Party Ledger', 1, '', 80, 30)");
    std::vector<std::vector<QVariant>> rows;
    for (int i = 0; i < 60; ++i)
        rows.push_back({"Arun", 10, 0, {}});
    auto l = BalanceLedger(rows);
    l->LayoutCnn = t.conn;
    l->m_compName = "Demo Traders";
    l->LoadValues();
    ASSERT_TRUE(l->TPrint());
    EXPECT_EQ(QFileInfo(l->File_Name).fileName(), "R1.txt.Txt");
    QFile f(l->File_Name);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = f.readAll().split('\n');
    bool page3 = false;
    int pageLen = 0, pages = 0;
    for (const QByteArray& raw : lines) {
        const QByteArray line = raw.endsWith('\r') ? raw.chopped(1) : raw;
        if (line.startsWith("\x1bG\x0e")) { // a page's first line
            if (pages > 0)
                EXPECT_EQ(pageLen, 30) << "page " << pages;
            ++pages;
            pageLen = 0;
        }
        ++pageLen;
        if (line.startsWith(" Page No # 3 ")) {
            page3 = true;
            EXPECT_TRUE(line.endsWith(" Contd ... 4 ")) << line.toStdString();
        }
    }
    EXPECT_TRUE(page3);
    EXPECT_GE(pages, 4);
    EXPECT_LE(pageLen, 31); // the last page (with the closing empty split) fits too
    EXPECT_TRUE(lines.at(lines.size() - 2).contains("End of Report"));
}

// Without a page row the page is 72 lines long (not one row a page), and
// the totals that do not fit on the last page go to a new one.
TEST_F(LedgerText, DefaultPageLength)
{
    std::vector<std::vector<QVariant>> rows;
    for (int i = 0; i < 56; ++i)
        rows.push_back({"Arun", 10, 0, {}});
    auto l = BalanceLedger(rows);
    l->LoadValues();
    ASSERT_TRUE(l->TPrint());
    QFile f(l->File_Name);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QList<int> starts;
    const QList<QByteArray> lines = f.readAll().split('\n');
    for (int i = 0; i < lines.size(); ++i)
        if (lines[i].startsWith("\x1bG\x0e"))
            starts << i;
    ASSERT_EQ(starts.size(), 2);
    EXPECT_EQ(starts[1] - starts[0], 72);
    EXPECT_LE(lines.size() - 1 - starts[1], 72);
}

} // namespace
