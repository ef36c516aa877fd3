#include "platform/files/Settings.h"
#include "reportengine/ui/RptLedger.h"
#include "shared/general/SessionState.h"
#include "shared/general/WindowRegistry.h"
#include "support/TestSupport.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QPushButton>
#include <QTableView>
#include <QTest>

using namespace testsupport;

namespace {

// A demo account ledger: two parties with dated vouchers, debit, credit and
// a running balance, zoom keys and grand totals.
std::shared_ptr<ClsLedger> DemoLedger(int extraRows = 0)
{
    auto l = std::make_shared<ClsLedger>();
    l->Rptid = 2500;
    l->RstData.columns = {"101", "102", "103", "104", "997", "998", "999", "ZoomCol"};
    const QStringList parties{"Arun Traders, Pune", "Bala Stores, Mumbai"};
    int doc = 100;
    for (const QString& p : parties) {
        double dr = 0;
        for (int i = 0; i < 9 + extraRows; ++i) {
            const bool receipt = i % 3 == 2;
            dr = receipt ? 0 : 1250.0 * (i + 1);
            l->RstData.rows.push_back({p, QDate(2024, 4, 1).addDays(i * 7).toString("dd/MM/yyyy"),
                                       receipt ? "Receipt" : "Sales", QStringLiteral("S/%1").arg(doc),
                                       dr, receipt ? 4000.0 + i * 10 : 0.0, QVariant(), doc});
            ++doc;
        }
    }
    l->strFields = "101,102,103,104,997,998,999";
    l->strCaption = "Party|Date|Particulars|Vou. No|Debit|Credit|Balance";
    l->strColSize = "0,12,30,12,14,14,16";
    l->strColAlign = "0,0,0,0,1,1,1";
    l->strcolvisible = "0,1,2,3,4,5,6";
    l->strcoldecimals = "0,0,0,0,2,2,2";
    l->strNumCols = l->strFormates = "4,5,6";
    l->strTotals = l->strGrndTot = "4,5";
    l->strSuppressZero = "4,5";
    l->StrRunbal = "997,998";
    l->StrRBalSng = "Dr,Cr";
    l->obj_rowId = "0,0,0,0,0,0,0,";
    l->StrReplTxt = ",,Total,,,,";
    l->HeadOpt = "From|To|Branch";
    l->HeadOptVal = "01/04/2024|31/03/2025|All";
    l->ShowOpBalDrCr = true;
    l->m_compName = "Demo Traders Pvt Ltd";
    l->m_CompAddr = "12, Market Road, Pune";
    l->RptCaption = "Account Ledger";
    return l;
}

class RptLedgerTest : public ::testing::Test {
protected:
    void SetUp() override { registry::Clear(); }
    void TearDown() override { registry::Clear(); }
    std::unique_ptr<RptLedger> Window(int rptid, std::shared_ptr<ClsLedger> l)
    {
        auto w = std::make_unique<RptLedger>();
        w->objLdg = std::move(l);
        w->Objparams = std::make_shared<ClsRptParams>();
        w->Objparams->Rptid = rptid;
        w->RefreshVisible = rptid > 0;
        w->FrmCaption = "Account Ledger";
        w->McompanyName = "Demo Traders Pvt Ltd";
        w->resize(1100, 560);
        w->show();
        w->Load();
        QApplication::processEvents();
        return w;
    }
    void Shot(QWidget* w, const QString& name)
    {
        const QString dir = qEnvironmentVariable("VJ_SHOTS");
        if (!dir.isEmpty())
            w->grab().save(QDir(dir).filePath(name + ".png"));
    }
};

TEST_F(RptLedgerTest, ReportWithoutRefresh)
{
    int runs = 0;
    registry::RegisterReportRoutine(55314, [&](const registry::Vars&) { ++runs; });
    auto w = Window(55314, DemoLedger());
    EXPECT_FALSE(w->RefreshButton()->isVisible());
    QTest::keyClick(w->Detail(), Qt::Key_F5);
    EXPECT_EQ(runs, 0);
    EXPECT_TRUE(w->isVisible());

    // A report with a routine refreshes through it and closes.
    registry::RegisterReportRoutine(2500, [&](const registry::Vars& v) {
        ++runs;
        EXPECT_EQ(v.value("Objparams").value<ClsRptParamsPtr>()->Rptid, 2500);
    });
    auto l = Window(2500, DemoLedger());
    EXPECT_TRUE(l->RefreshButton()->isVisible());
    QTest::keyClick(l->Detail(), Qt::Key_F5);
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(l->isVisible());
}

TEST_F(RptLedgerTest, Paging)
{
    auto w = Window(2500, DemoLedger(40));
    const int page = w->PageRows();
    ASSERT_GT(page, 2);
    ASSERT_GT(w->objLdg->grd.RowCount(), 3 * page);
    w->SetTopRow(1);
    w->Previous(); // inside the first page: nothing happens
    EXPECT_EQ(w->TopRow(), 1);
    w->Next();
    EXPECT_EQ(w->TopRow(), 1 + page);
    w->Next();
    w->Previous();
    EXPECT_EQ(w->TopRow(), 1 + page);
    w->Home();
    EXPECT_EQ(w->TopRow(), 0);
    w->End();
    EXPECT_GT(w->TopRow(), 2 * page);
}

// Text Print writes the pages and hands the file to the print service with
// the company's printer option.
TEST_F(RptLedgerTest, TextPrintHandsTheFileOn)
{
    QTemporaryDir home;
    const QByteArray old = qgetenv("VJ_HOME");
    qputenv("VJ_HOME", home.path().toUtf8());
    settings::Reset();
    QVariantMap got;
    registry::RegisterPrintService("PrintTextFile", [&](const QVariantMap& a) { got = a; return QVariant(0); });
    auto w = Window(2500, DemoLedger());
    w->ChildCommand(childcmd::TextPrintClicked, {});
    EXPECT_TRUE(got.value("Path").toString().endsWith("/TextFile/R1.txt.Txt"));
    EXPECT_TRUE(QFileInfo::exists(got.value("Path").toString()));
    EXPECT_EQ(got.value("ToPrinter").toInt(), 0);
    if (const QString dir = qEnvironmentVariable("VJ_SHOTS"); !dir.isEmpty()) {
        QFile::remove(QDir(dir).filePath("RptLedger_demo.txt"));
        QFile::copy(got.value("Path").toString(), QDir(dir).filePath("RptLedger_demo.txt"));
    }
    qputenv("VJ_HOME", old);
    settings::Reset();
}

TEST_F(RptLedgerTest, DemoLedgerScreenshot)
{
    auto w = Window(2500, DemoLedger());
    const LedgerGrid& g = w->objLdg->grd;
    EXPECT_TRUE(g.At(0).heading);
    EXPECT_EQ(g.Text(1, 6), "1,250.00 Dr");
    EXPECT_EQ(w->objLdg->GrdTot.Text(0, 1), "Grand Total: ");
    Shot(w.get(), "RptLedger_demo");
}

} // namespace
