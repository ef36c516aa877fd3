#include "platform/reports/ui/ReportViewer.h"
#include "support/TestSupport.h"
#include "SampleReport.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QPrinterInfo>
#include <QTest>

using namespace reports;
using namespace testsupport;

namespace {

std::shared_ptr<const Layout> SampleLayout()
{
    static const FormulaRegistry fns;
    return std::make_shared<Layout>(ReadLayout(sample::LayoutPath(), fns));
}

void Shot(QWidget* w, const QString& name)
{
    const QString dir = qEnvironmentVariable("VJ_SHOTS");
    if (dir.isEmpty())
        return;
    QDir().mkpath(dir);
    w->grab().save(QDir(dir).filePath(name + ".png"));
}

QString Label(ReportViewer& v) { return v.findChild<QLabel*>("pageLabel")->text(); }

} // namespace

TEST(ReportViewer, ShowsPagesZoomsFindsAndMovesByKeys)
{
    TestDb t(Engine::SQLite);
    sample::CreateTable(*t.conn, 10000);
    ReportSpec spec;
    spec.layout = SampleLayout();
    spec.conn = t.conn;
    spec.query = sample::Query();
    spec.params = {{"Title", "Sales by city"}};

    ReportViewer v;
    v.resize(1000, 760);
    v.show();
    ASSERT_TRUE(v.SetReport(spec));
    const int n = v.PageCount();
    ASSERT_GT(n, 100);
    EXPECT_EQ(Label(v), QStringLiteral("Page 1 of %1").arg(n));
    EXPECT_EQ(n, v.document()->PageCount());

    v.SetZoom(95);
    Shot(&v, "viewer-95");
    v.SetZoom(150);
    EXPECT_EQ(v.Zoom(), 150);
    Shot(&v, "viewer-150");

    // Keys: PgDn, End, PgUp, Home.
    QApplication::setActiveWindow(&v);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&v));
    v.setFocus();
    QTest::keyClick(&v, Qt::Key_PageDown);
    EXPECT_EQ(Label(v), QStringLiteral("Page 2 of %1").arg(n));
    QTest::keyClick(&v, Qt::Key_End);
    EXPECT_EQ(v.CurrentPage(), n - 1);
    QTest::keyClick(&v, Qt::Key_PageDown); // stays on the last page
    EXPECT_EQ(v.CurrentPage(), n - 1);
    QTest::keyClick(&v, Qt::Key_PageUp);
    EXPECT_EQ(v.CurrentPage(), n - 2);
    QTest::keyClick(&v, Qt::Key_Home);
    EXPECT_EQ(v.CurrentPage(), 0);

    // Find: next goes forward across pages, previous comes back, both wrap.
    ASSERT_TRUE(v.Find("Bengaluru"));
    const FindHit first = v.CurrentHit();
    EXPECT_GT(first.page, 0);
    EXPECT_EQ(v.document()->pages[first.page].items[first.item].text, "Bengaluru");
    ASSERT_TRUE(v.Find("Bengaluru"));
    EXPECT_GT(v.CurrentHit().page, first.page); // the header repeated on the next page
    ASSERT_TRUE(v.Find("Bengaluru", false));
    EXPECT_EQ(v.CurrentHit(), first);
    EXPECT_FALSE(v.Find("no such text"));
    v.GoToPage(first.page);
    v.Find("Customer 0007");
    Shot(&v, "viewer-find");

    // Fit width follows the window.
    v.SetFit(ReportViewer::Fit::Width);
    const int wide = v.Zoom();
    v.resize(700, 760);
    QApplication::processEvents();
    EXPECT_LT(v.Zoom(), wide);

    // Refresh reads the data again.
    t.conn->Execute("DELETE FROM SampleSales WHERE Id > 100");
    v.GoToPage(1);
    EXPECT_TRUE(v.Refresh());
    EXPECT_EQ(v.PageCount(), 2);
    EXPECT_EQ(Label(v), "Page 2 of 2"); // stays on the page shown

    // Exports follow the suffix.
    QTemporaryDir dir;
    for (const char* f : {"r.pdf", "r.xlsx", "r.csv"}) {
        EXPECT_EQ(v.ExportTo(dir.filePath(f)), QString()) << f;
        EXPECT_GT(QFileInfo(dir.filePath(f)).size(), 100) << f;
    }
    EXPECT_TRUE(v.ExportTo(dir.filePath("r.doc")).contains("r.doc"));

    // Printing without a printer says so.
    if (QPrinterInfo::availablePrinterNames().isEmpty()) {
        ScriptedMsgBox::Instance().Expect("No printer");
        EXPECT_FALSE(v.Print("Office", 2));
    }
}

TEST(ReportViewer, AFailingQueryShowsItsMessageAndLeavesTheViewerEmpty)
{
    TestDb t(Engine::SQLite);
    ReportSpec spec;
    spec.layout = SampleLayout();
    spec.conn = t.conn;
    spec.query = sample::Query(); // no such table
    ReportViewer v;
    ScriptedMsgBox::Instance().Expect("SampleSales");
    EXPECT_FALSE(v.SetReport(spec));
    EXPECT_EQ(v.PageCount(), 0);
    EXPECT_EQ(Label(v), "");
    EXPECT_FALSE(v.document());
}
