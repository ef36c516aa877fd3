#include "platform/reports/Formulas.h"
#include "platform/reports/LayoutReader.h"
#include "platform/reports/Paginator.h"
#include "platform/reports/ReportExport.h"
#include "platform/reports/ReportRender.h"
#include "platform/reports/ReportRunner.h"
#include "support/TestSupport.h"
#include "SampleReport.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>

using namespace reports;
using namespace testsupport;

namespace {

std::shared_ptr<const Layout> SampleLayout()
{
    static const FormulaRegistry fns;
    return std::make_shared<Layout>(ReadLayout(sample::LayoutPath(), fns));
}

ReportData Abc()
{
    ReportData d;
    d.main.columns = {"City", "Customer", "InvDate", "Amount"};
    d.main.rows = {{QString("A"), QString("x"), QDate(2024, 4, 1), 10.0},
                   {QString("A"), QString("y"), QDate(2024, 4, 2), 20.0},
                   {QString("B"), QString("z"), QDate(2024, 4, 3), 5.0}};
    return d;
}

// The texts of a page, top to bottom, left to right.
QStringList Texts(const Document& doc, int page)
{
    std::vector<const PageItem*> items;
    for (const PageItem& it : doc.pages[page].items)
        if (it.kind == PageItem::Text && !it.text.isEmpty())
            items.push_back(&it);
    std::stable_sort(items.begin(), items.end(), [](auto a, auto b) {
        return a->rect.top() != b->rect.top() ? a->rect.top() < b->rect.top() : a->rect.left() < b->rect.left();
    });
    QStringList out;
    for (auto it : items)
        out << it->text;
    return out;
}

QString Shots() { return qEnvironmentVariable("VJ_SHOTS"); }

QString Unzip(const QString& file, const QString& member)
{
    QProcess p;
    p.start(QStringLiteral("unzip"), {QStringLiteral("-p"), file, member});
    p.waitForFinished();
    return QString::fromUtf8(p.readAllStandardOutput());
}

} // namespace

// Rows A 10, A 20, B 5: headers A and B, sums 30 and 5, per-group running
// totals 10, 30, 5, grand total 35 -- alike on the page, in PDF, xlsx and CSV.
TEST(ReportEngine, GroupsSumsAndRunningTotalsAlikeInEveryOutput)
{
    const Document doc = Paginate(SampleLayout(), Abc(), {{"Title", "Three rows"}}, FormulaRegistry());
    ASSERT_EQ(doc.PageCount(), 1);
    const QStringList t = Texts(doc, 0);
    const QString all = t.join('|');
    EXPECT_TRUE(all.startsWith("Three rows|"));
    EXPECT_TRUE(all.contains("|A|1|x|01/04/2024|10.00|10.00|2|y|02/04/2024|20.00|30.00|Total|30.00|B|3|z|03/04/2024|5.00|5.00|Total|5.00|Grand total|35.00|Page 1 of 1"))
        << all.toStdString();

    QTemporaryDir dir;
    // CSV: the same figures, numbers plain.
    ASSERT_EQ(ExportCsv(doc, dir.filePath("r.csv")), QString());
    QFile csv(dir.filePath("r.csv"));
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
    const QString csvText = QString::fromUtf8(csv.readAll());
    EXPECT_TRUE(csvText.startsWith("Three rows,,,,,")); // and the print date
    EXPECT_EQ(csvText.section("\r\n", 1),
              "No.,,Customer,Date,Amount,,City to date\r\n"
              ",A,,,,,\r\n"
              "1,,x,01/04/2024,10.00,,10.00\r\n"
              "2,,y,02/04/2024,20.00,,30.00\r\n"
              ",,,Total,30.00,,\r\n"
              ",B,,,,,\r\n"
              "3,,z,03/04/2024,5.00,,5.00\r\n"
              ",,,Total,5.00,,\r\n"
              ",,,Grand total,35.00,,\r\n")
        << csvText.toStdString();

    // xlsx: number cells.
    ASSERT_EQ(ExportXlsx(doc, dir.filePath("r.xlsx")), QString());
    const QString sheet = Unzip(dir.filePath("r.xlsx"), "xl/worksheets/sheet1.xml");
    for (const char* v : {"<v>10</v>", "<v>30</v>", "<v>5</v>", "<v>35</v>"})
        EXPECT_TRUE(sheet.contains(v)) << v;
    EXPECT_EQ(sheet.count(QRegularExpression("<c r=\"E\\d+\" s=\"\\d+\"><v>")), 6) << sheet.toStdString(); // amounts and sums
    const QString strings = Unzip(dir.filePath("r.xlsx"), "xl/sharedStrings.xml");
    EXPECT_TRUE(strings.contains("Grand total"));
    EXPECT_FALSE(strings.contains("35.00")); // never as text

    // PDF: written whole; page 1 as a picture for a person to look at.
    ASSERT_EQ(ExportPdf(doc, dir.filePath("r.pdf")), QString());
    QFile pdf(dir.filePath("r.pdf"));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.read(5) == "%PDF-");
    const QImage img = RenderPage(doc, 0, 96);
    EXPECT_FALSE(img.isNull());
    if (!Shots().isEmpty())
        img.save(Shots() + "/report-abc-page1.png");
}

TEST(ReportEngine, TenThousandRowsShowPageOneOfTheRightCount)
{
    const Document doc = Paginate(SampleLayout(), sample::Rows(10000), {{"Title", "Sales"}}, FormulaRegistry());
    const int n = doc.PageCount();
    ASSERT_GT(n, 100);
    // Every page says its own number and the count; the last page holds the
    // grand total, and no page is empty.
    for (int p = 0; p < n; ++p) {
        const QStringList t = Texts(doc, p);
        ASSERT_EQ(t.last(), QStringLiteral("Page %1 of %2").arg(p + 1).arg(n)) << p;
        ASSERT_GT(t.size(), 10) << p;
    }
    EXPECT_TRUE(Texts(doc, 0).contains(QStringLiteral("Page 1 of %1").arg(n)));
    EXPECT_TRUE(Texts(doc, n - 1).contains("Grand total"));
    // Detail rows per page: the body height over the detail height, less
    // group bands; so n is the least count that holds every band.
    const Layout& l = *doc.layout;
    const int body = l.page.Height() - l.page.marginTop - l.page.marginBottom - l.pageHeader.height - l.pageFooter.height;
    EXPECT_LE(n, 10000 / (body / l.detail.height - 2) + 2);
    EXPECT_GE(n, 10000 / (body / l.detail.height) + 1);
    if (!Shots().isEmpty())
        RenderPage(doc, 0, 96).save(Shots() + "/report-sample-page1.png");
}

TEST(ReportEngine, PageStartingInsideAGroupRepeatsItsHeaderAsContinued)
{
    const Document doc = Paginate(SampleLayout(), sample::Rows(800), {}, FormulaRegistry());
    ASSERT_GT(doc.PageCount(), 3);
    const QStringList p2 = Texts(doc, 1);
    // No title: a parameter not passed prints blank (the print date comes first).
    EXPECT_EQ(p2[1], "No.");
    EXPECT_EQ(p2[6], "Ahmedabad");
    EXPECT_EQ(p2[7], "(continued)");
    EXPECT_EQ(Texts(doc, 0)[6], "Ahmedabad"); // the first header is not "continued"
    EXPECT_EQ(Texts(doc, 0)[7], "1");
    // The record number goes on across the page.
    const QStringList p1 = Texts(doc, 0);
    const int lastNo = p1[p1.size() - 6].toInt(); // then customer, date, amount, running total, page no
    EXPECT_GT(lastNo, 40);
    EXPECT_EQ(p2[8].toInt(), lastNo + 1);
    // The export holds each header once.
    int headers = 0;
    for (const ExportRow& r : doc.rows)
        headers += r.kind == SectionKind::GroupHeader;
    EXPECT_EQ(headers, 8);
}

class ReportFromDb : public EngineTest {};

TEST_P(ReportFromDb, StatementOnEitherEngine)
{
    {
        const Engine e = GetParam();
        TestDb t(e);
        sample::CreateTable(*t.conn, 300);
        ReportSpec spec;
        spec.layout = SampleLayout();
        spec.conn = t.conn;
        spec.query = sample::Query();
        spec.params = {{"title", "From the database"}}; // names without regard to case
        const ReportResult r = RunReport(spec);
        ASSERT_TRUE(r.doc) << r.error.toStdString();
        const Document fromRows = Paginate(SampleLayout(), sample::Rows(300), spec.params, FormulaRegistry());
        ASSERT_EQ(r.doc->PageCount(), fromRows.PageCount());
        for (int p = 0; p < fromRows.PageCount(); ++p)
            EXPECT_EQ(Texts(*r.doc, p), Texts(fromRows, p)) << int(e) << " page " << p;

        // A failing query gives its message and no document.
        spec.query.main.sql = "SELECT City, Nothing FROM SampleSales";
        const ReportResult bad = RunReport(spec);
        EXPECT_FALSE(bad.doc);
        EXPECT_TRUE(bad.error.contains("Nothing", Qt::CaseInsensitive)) << bad.error.toStdString();
    }
}
INSTANTIATE_TEST_SUITE_P(Engines, ReportFromDb, AllEngines(), EngineName);

TEST(ReportEngine, FormulasSubTablesAcrossAndBarcodes)
{
    FormulaRegistry fns;
    fns.Register("Double", [](const FormulaContext& c) { return c.Value("Amount").toDouble() * 2; });
    fns.Register("Change", [](const FormulaContext& c) {
        return c.Previous("Amount").isValid() ? c.Value("Amount").toDouble() - c.Previous("Amount").toDouble() : QVariant();
    });
    const QByteArray json = R"({"format":1,
      "page":{"size":"custom","width":6000,"height":4000,"margins":{"left":100,"right":100,"top":100,"bottom":100}},
      "detail":{"height":600,"across":2,"acrossSpacing":2800,"objects":[
        {"type":"field","column":"Customer","x":0,"y":0,"w":1200,"h":250},
        {"type":"field","formula":"Double","x":1200,"y":0,"w":700,"h":250,"decimals":1},
        {"type":"field","formula":"Change","x":1900,"y":0,"w":700,"h":250,"decimals":0},
        {"type":"barcode","column":"Customer","x":0,"y":250,"w":2400,"h":340}]},
      "reportFooter":{"height":300,"objects":[
        {"type":"subtable","dataSet":"Notes","y":0,"rowHeight":250,"columns":[
           {"column":"Note","title":"Note","width":3000},{"column":"N","title":"N","width":800,"align":"right"}]}]}})";
    const auto layout = std::make_shared<Layout>(ParseLayout(json, "labels.json", fns));
    ReportData d = Abc();
    DataSet notes;
    notes.columns = {"Note", "N"};
    notes.rows = {{QString("first, with comma"), 1}, {QString("second"), 2}};
    d.subsets.insert("notes", notes);
    const Document doc = Paginate(layout, d, {}, fns);
    const QStringList t = Texts(doc, 0);
    // Two labels side by side, the third below; then the sub-table.
    EXPECT_EQ(t.mid(0, 5).join('|'), "x|20.0|y|40.0|10");
    EXPECT_EQ(t.mid(5).join('|'), "z|10.0|-15|Note|N|first, with comma|1|second|2");
    int bars = 0;
    for (const PageItem& it : doc.pages[0].items)
        bars += it.kind == PageItem::Barcode;
    EXPECT_EQ(bars, 3);
    const QImage img = RenderPage(doc, 0, 150);
    // Bars are drawn: the label area holds dark pixels.
    int dark = 0;
    for (int x = 0; x < img.width() / 3; ++x)
        dark += qGray(img.pixel(x, int((100 + 250 + 170) * 150 / 1440.0))) < 100;
    EXPECT_GT(dark, 20);
    if (!Shots().isEmpty())
        img.save(Shots() + "/report-labels.png");
    // A heading and a sub-table that print only with rows: gone with an
    // empty data set, and the band does not grow for them.
    {
        QByteArray only = json;
        only.replace(R"({"type":"subtable","dataSet":"Notes",)",
                     R"({"type":"text","text":"Notes:","whenRows":"notes","x":0,"y":0,"w":900,"h":250},
                        {"type":"subtable","dataSet":"Notes","whenRows":"notes",)");
        const auto withRows = std::make_shared<Layout>(ParseLayout(only, "labels.json", fns));
        EXPECT_TRUE(Texts(Paginate(withRows, d, {}, fns), 0).join('|').endsWith("Notes:|Note|N|first, with comma|1|second|2"));
        ReportData none = d;
        none.subsets["notes"].rows.clear();
        EXPECT_TRUE(Texts(Paginate(withRows, none, {}, fns), 0).join('|').endsWith("z|10.0|-15"));
    }
    QTemporaryDir dir;
    ASSERT_EQ(ExportCsv(doc, dir.filePath("l.csv")), QString());
    QFile f(dir.filePath("l.csv"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readAll().contains("\r\n\"first, with comma\","));
}

struct FormatCase { QVariant v; int decimals; Grouping g; bool zero; const char* want; };

TEST(ReportEngine, FormatsNumbersAndDates)
{
    const FormatCase cases[] = {
        {1234567.891, 2, Grouping::Indian, false, "12,34,567.89"},
        {1234567.891, 2, Grouping::Thousands, false, "1,234,567.89"},
        {-1234567, -1, Grouping::Indian, false, "-12,34,567"},
        {100000, 0, Grouping::Indian, false, "1,00,000"},
        {999, 2, Grouping::Indian, false, "999.00"},
        {0.0, 2, Grouping::None, true, ""},
        {-0.001, 2, Grouping::None, false, "0.00"},
        {-0.001, 2, Grouping::None, true, ""},
        {2.5, -1, Grouping::None, false, "2.50"},
        {QVariant(), 2, Grouping::None, false, ""},
        {QDate(2025, 3, 9), 0, Grouping::None, false, "09/03/2025"},
    };
    for (const auto& c : cases) {
        Format f;
        f.decimals = c.decimals;
        f.grouping = c.g;
        f.suppressZero = c.zero;
        EXPECT_EQ(FormatValue(c.v, f), QString(c.want)) << c.v.toString().toStdString();
    }
    EXPECT_EQ(CsvField("a\"b"), "\"a\"\"b\"");
    EXPECT_EQ(CsvField("line\nbreak"), "\"line\nbreak\"");
}

struct BadLayout { const char* json; const char* key; const char* says; };

// A layout that cannot be used is refused naming its file and key.
TEST(ReportEngine, BadLayoutsAreRefusedNamingFileAndKey)
{
    const BadLayout cases[] = {
        {R"({"format":1,"detail":{"objects":[{"type":"field","formula":"NoSuchFn"}]}})", "detail.objects[0].formula", "NoSuchFn"},
        {R"({"format":1,"detail":{"hieght":10}})", "detail.hieght", "unknown key"},
        {R"({"format":1,"detail":{"objects":[{"type":"field","parameter":"Who"}]}})", "detail.objects[0].parameter", "Who"},
        {R"({"format":1,"groups":[{"column":"C","footer":{"objects":[{"type":"field","runningTotal":"R"}]}}]})", "groups[0].footer.objects[0].runningTotal", "\"R\""},
        {R"({"format":2})", "format", "version 2"},
        {R"({"detail":{}})", "format", "missing"},
        {R"({"format":1,"detail":{"objects":[{"type":"field","column":"A","align":"middle"}]}})", "detail.objects[0].align", "middle"},
        {R"({"format":1,"detail":{"objects":[{"type":"picture"}]}})", "detail.objects[0].type", "picture"},
        {R"({"format":1,"runningTotals":[{"name":"T","column":"A","reset":"Town"}]})", "runningTotals[0].reset", "Town"},
        {R"({"format":1,"detail":{"height":"tall"}})", "detail.height", "number"},
        {R"({"format":1,"detail":{"objects":[{"type":"image","file":"../../etc/logo.png"}]}})", "detail.objects[0].file", "folder"},
        {R"({"format":1,"pageHeader":{"height":20000}})", "page", "no room"},
        {"{\"format\":1,\n\"detail\":{,}}", "(line 2)", ""},
    };
    const FormulaRegistry fns;
    for (const auto& c : cases) {
        try {
            ParseLayout(c.json, "bad.json", fns);
            ADD_FAILURE() << "accepted: " << c.json;
        } catch (const LayoutError& e) {
            EXPECT_EQ(e.file, "bad.json");
            EXPECT_EQ(e.key, QString(c.key)) << c.json;
            EXPECT_TRUE(e.Message().contains(c.says)) << e.Message().toStdString();
            EXPECT_TRUE(e.Message().contains("bad.json"));
        }
    }
    // A column the data lacks is found when the report runs.
    ReportSpec spec;
    spec.layout = std::make_shared<Layout>(
        ParseLayout(R"({"format":1,"detail":{"objects":[{"type":"field","column":"Amout"}]}})", "typo.json", fns));
    spec.rows = Abc();
    const ReportResult r = RunReport(spec);
    EXPECT_FALSE(r.doc);
    EXPECT_EQ(r.error, "Layout \"typo.json\", key \"detail.objects[0].column\": the data has no column \"Amout\"");
    // Every sample layout reads, and so does the format's documented example.
    EXPECT_NO_THROW(ReadLayout(sample::LayoutPath(), fns));
    QFile readme(settings::AssetsFolder() + "/layouts/README.md");
    ASSERT_TRUE(readme.open(QIODevice::ReadOnly));
    const QString md = QString::fromUtf8(readme.readAll());
    const qsizetype from = md.indexOf("```json\n") + 8;
    EXPECT_NO_THROW(ParseLayout(md.mid(from, md.indexOf("```", from) - from).toUtf8(), "README.md", fns));
}

TEST(ReportEngine, ImagesComeFromTheLayoutsFolder)
{
    QTemporaryDir dir;
    QImage red(20, 20, QImage::Format_RGB32);
    red.fill(Qt::red);
    ASSERT_TRUE(red.save(dir.filePath("logo.png")));
    QFile f(dir.filePath("l.json"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(R"({"format":1,"page":{"size":"custom","width":2880,"height":2880,"margins":{"left":0,"right":0,"top":0,"bottom":0}},
      "reportHeader":{"height":1440,"objects":[{"type":"image","file":"logo.png","x":0,"y":0,"w":1440,"h":1440},
        {"type":"box","x":1440,"y":0,"w":1440,"h":1440,"width":0,"fill":"#0000ff"}]}})");
    f.close();
    const FormulaRegistry fns;
    const auto layout = std::make_shared<Layout>(ReadLayout(dir.filePath("l.json"), fns));
    const Document doc = Paginate(layout, ReportData(), {}, fns);
    const QImage img = RenderPage(doc, 0, 72);
    EXPECT_EQ(img.pixelColor(30, 30), QColor(Qt::red));
    EXPECT_EQ(img.pixelColor(110, 30), QColor(Qt::blue));
    // A missing picture is named.
    QFile::remove(dir.filePath("logo.png"));
    try {
        ReadLayout(dir.filePath("l.json"), fns);
        ADD_FAILURE();
    } catch (const LayoutError& e) {
        EXPECT_EQ(e.key, "reportHeader.objects[0].file");
        EXPECT_TRUE(e.Message().contains("logo.png"));
    }
}
