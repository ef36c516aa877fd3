#include "platform/reports/ReportExport.h"
#include "platform/reports/ReportRender.h"
#include "platform/reports/ReportRunner.h"
#include "reportengine/ClsPreivew.h"
#include "session/company/clsCompany.h"
#include "session/login/LoginOptions.h"
#include "shared/general/SessionState.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

using namespace reports;
using testsupport::ScriptedMsgBox;

// Runs single layout steps of a definition.
struct ClsPreivewProbe {
    ClsPreivew& d;
    void Start()
    {
        d.PrepareLists();
        d.mReport = std::make_shared<Layout>();
        d.mFormulas = std::make_shared<FormulaRegistry>();
        d.mReport->page.marginLeft = 450;
        d.mUsableWidth = 10100;
        d.mLeft = 450;
        d.mTop = 100;
    }
    // The heading cells of the page header: texts with their x and width.
    void Headings(const QStringList& widths)
    {
        d.aColWidth = widths;
        d.AddColumnHeadings(2);
    }
    int Left() const { return d.mLeft; }
    const Section& PageHeader() const { return d.mReport->pageHeader; }
};

namespace {

class ClsPreivewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ScriptedMsgBox::Instance().Reset();
        m_name = gCompanyName;
        m_addr = gCompanyAddress;
        m_phone = gCompanyPhone;
        m_opt = gOpBalDrCrColumns;
        gOpBalDrCrColumns = 0;
    }
    void TearDown() override
    {
        ScriptedMsgBox::Instance().VerifyDone();
        gCompanyName = m_name;
        gCompanyAddress = m_addr;
        gCompanyPhone = m_phone;
        gOpBalDrCrColumns = m_opt;
    }

    static std::vector<const ReportObject*> Texts(const Section& s)
    {
        std::vector<const ReportObject*> out;
        for (const ReportObject& o : s.objects)
            if (o.kind == ObjectKind::Text)
                out.push_back(&o);
        return out;
    }
    static const ReportObject* Find(const Section& s, ObjectKind kind, const QString& nameOrText)
    {
        for (const ReportObject& o : s.objects)
            if (o.kind == kind && (o.text == nameOrText || o.name.compare(nameOrText, Qt::CaseInsensitive) == 0))
                return &o;
        return nullptr;
    }
    static Document Run(const ReportSpec& spec)
    {
        const ReportResult r = RunReport(spec);
        EXPECT_TRUE(r.error.isEmpty()) << r.error.toStdString();
        return r.doc ? *r.doc : Document();
    }
    static QStringList Lines(const Document& doc, SectionKind kind)
    {
        QStringList out;
        for (const ExportRow& row : doc.rows)
            if (row.kind == kind) {
                QStringList cells;
                for (const ExportCell& c : row.cells)
                    cells << c.text;
                out << cells.join('|');
            }
        return out;
    }

    // A ledger by account: debit 997, credit 998, balance 999.
    static ClsPreivew Ledger(const QString& opBal, const std::vector<std::vector<QVariant>>& rows)
    {
        ClsPreivew d;
        d.RptName1 = QStringLiteral("Ledger");
        d.Pap_width = 97;
        d.ColFields = QStringLiteral("Account|Particulars|997|998|999");
        d.ColVisible = QStringLiteral("1|2|3|4");
        d.ColCaptions = QStringLiteral("Particulars|Debit|Credit|Balance");
        d.colWidth = QStringLiteral("40|17|17|19");
        d.ColAlgn = QStringLiteral("0|1|1|1");
        d.ColDesc = QStringLiteral("0|0|0|0");
        d.GrpField = QStringLiteral("Account");
        d.GrpTot = QStringLiteral("2|3|4");
        d.Grndtot = QStringLiteral("2|3");
        d.ColZerosup = QStringLiteral("2|3");
        d.RunTot = QStringLiteral("997,998");
        d.RunSgn = QStringLiteral("Dr,Cr");
        d.ReplTxt = QStringLiteral("Closing Balance|||");
        d.Carry_Frwd = true;
        d.OpBalAmt = opBal;
        d.StrOpBal = QStringLiteral("a|b|c|d");
        d.McompanyName = QStringLiteral("Shree Traders");
        d.mCompanyAddress = QStringLiteral("12 Market Road");
        d.HeadOpt = QStringLiteral("Period|Branch");
        d.HeadOptVal = QStringLiteral("01/04/2024 to 31/03/2025|Main");
        d.startPageNO = 1;
        d.Rpt_SelID = 15001;
        DataSet data;
        for (const char* c : {"Account", "Particulars", "997", "998", "999"})
            data.AddColumn(QString::fromLatin1(c));
        data.rows = rows;
        d.rs = data;
        return d;
    }

    QString m_name, m_addr, m_phone;
    int m_opt = 0;
};

TEST_F(ClsPreivewTest, HelpersFollowTheirRules)
{
    struct Case { QVariant in; int decimals; double out; };
    for (const Case& c : {Case{QString(), 0, 0}, Case{3.5, 0, 4}, Case{2.5, 0, 2}, Case{QStringLiteral("abc"), 0, 0},
                          Case{QVariant(), 2, 0}, Case{QStringLiteral("1.235"), 2, 1.24}}) {
        QVariant v = c.in;
        EXPECT_DOUBLE_EQ(ClsPreivew::RoundOrZero(v, c.decimals), c.out) << c.in.toString().toStdString();
    }
    QVariant empty = QString();
    ClsPreivew::RoundOrZero(empty, 0);
    EXPECT_EQ(empty.toInt(), 0); // the caller's empty text becomes 0
    EXPECT_FALSE(ClsPreivew::MapAlignment(3).isValid());
    EXPECT_EQ(ClsPreivew::MapAlignment(0).toInt(), 1);
    EXPECT_EQ(ClsPreivew::MapAlignment(1).toInt(), 3);
    EXPECT_EQ(ClsPreivew::MapAlignment(2).toInt(), 2);
    EXPECT_EQ(ClsPreivew::CountListItems("", ","), 0);
    EXPECT_EQ(ClsPreivew::CountListItems("a,b", ","), 2);
}

TEST_F(ClsPreivewTest, WidthsAreFittedToThePaper)
{
    struct Case { int paper; QString widths; QStringList fitted; bool landscape; };
    const Case cases[] = {
        {97, "10|20|0|30", {"22", "32", "0", "42"}, false},
        {0, "50|60", {"44", "54"}, false},
        {97, "50|50|50", {"50", "50", "50"}, true},   // 150 > 145.5: kept
        {130, "60|60", {"65", "65"}, true},
        {97, "0|0", {"0", "0"}, false},
    };
    for (const Case& c : cases) {
        ClsPreivew d;
        d.Pap_width = c.paper;
        d.colWidth = c.widths;
        d.ColFields = QStringLiteral("a|b|c|d");
        QStringList vis, caps, al;
        for (int i = 0; i < c.fitted.size(); ++i)
            vis << QString::number(i), caps << QStringLiteral("C%1").arg(i), al << "1";
        d.ColVisible = vis.join('|');
        d.ColCaptions = caps.join('|');
        d.ColAlgn = al.join('|');
        d.ColDesc = QStringLiteral("0|0|0|0");
        const auto spec = d.GetViewReport();
        ASSERT_TRUE(spec) << c.widths.toStdString();
        EXPECT_EQ(d.FittedWidths(), c.fitted) << c.widths.toStdString();
        EXPECT_EQ(spec->layout->page.landscape, c.landscape) << c.widths.toStdString();
    }
}

TEST_F(ClsPreivewTest, HeadingsJoinOnlyNeighbouringEqualParts)
{
    {
        ClsPreivew d;
        d.ColFields = QStringLiteral("Name|Qty|Value");
        d.ColVisible = QStringLiteral("0|1|2");
        d.ColCaptions = QStringLiteral("Name|Sales,Qty|Sales,Value");
        d.ColAlgn = QStringLiteral("0|1|1");
        ClsPreivewProbe p{d};
        p.Start();
        p.Headings({"30", "10", "12"});
        const auto texts = Texts(p.PageHeader());
        ASSERT_EQ(texts.size(), 4u);
        EXPECT_EQ(texts[0]->text, "Name");
        EXPECT_EQ(texts[0]->x, 450 + 150); // left-aligned: 150 in
        EXPECT_EQ(texts[1]->text, "Sales");
        EXPECT_EQ(texts[1]->w, 2200);
        EXPECT_EQ(texts[1]->x, 450 + 3100);
        EXPECT_EQ(texts[2]->text, "Qty");
        EXPECT_EQ(texts[3]->text, "Value");
        EXPECT_EQ(texts[3]->x, 450 + 3100 + 1100);
        EXPECT_EQ(texts[2]->y, texts[1]->y + 285);
        // Separators: left of column 1 in both rows, between Qty and Value;
        // none inside the Sales cell.
        std::vector<int> seps;
        for (const ReportObject& o : p.PageHeader().objects)
            if (o.kind == ObjectKind::Line && o.w == 0)
                seps.push_back(o.x - 450);
        EXPECT_EQ(seps, (std::vector<int>{3100, 3100, 4200}));
        EXPECT_EQ(p.Left(), 450); // back at the margin for the rule below
        // Both rows end 5500 right of the margin: Sales and Value with their gaps.
        EXPECT_EQ(texts[1]->x + texts[1]->w + 100 + 100 - 450, 5500); // the Sales cell spans one inner gap
        EXPECT_EQ(texts[3]->x + texts[3]->w + 100 - 450, 5500);
    }
    {
        ClsPreivew d;
        d.ColFields = QStringLiteral("a|b|c");
        d.ColVisible = QStringLiteral("0|1|2");
        d.ColCaptions = QStringLiteral("Sales,Qty|Purchase,Qty|Sales,Value");
        d.ColAlgn = QStringLiteral("1|1|1");
        ClsPreivewProbe p{d};
        p.Start();
        p.Headings({"10", "10", "10"});
        QStringList row0;
        for (const ReportObject* t : Texts(p.PageHeader()))
            if (t->y == Texts(p.PageHeader())[0]->y)
                row0 << t->text;
        EXPECT_EQ(row0, (QStringList{"Sales", "Purchase", "Sales"}));
    }
}

TEST_F(ClsPreivewTest, HeadingBlockAndPageNumberFillFromTheCompany)
{
    gCompanyName = QStringLiteral("Shree Traders");
    gCompanyAddress = QStringLiteral("12 Market Road");
    gCompanyPhone = QStringLiteral("98450 12345");
    ClsPreivew d;
    d.RptName1 = QStringLiteral("Stock List");
    d.ColFields = QStringLiteral("Item|Qty");
    d.ColVisible = QStringLiteral("0|1");
    d.ColCaptions = QStringLiteral("Item|Qty");
    d.colWidth = QStringLiteral("40|20");
    d.ColAlgn = QStringLiteral("0|1");
    d.ColDesc = QStringLiteral("0|0");
    d.startPageNO = 5;
    const auto spec = d.GetViewReport();
    ASSERT_TRUE(spec);
    const Section& ph = spec->layout->pageHeader;
    const auto texts = Texts(ph);
    ASSERT_GE(texts.size(), 3u);
    EXPECT_EQ(texts[0]->text, "Shree Traders");
    EXPECT_EQ(texts[1]->text, "12 Market Road, PH:98450 12345");
    EXPECT_EQ(texts[2]->text, "Stock List");
    EXPECT_EQ(texts[0]->w, 10100);
    EXPECT_EQ((std::vector<int>{texts[0]->y, texts[1]->y, texts[2]->y}), (std::vector<int>{100, 450, 950}));
    // No rows: the frame prints, page 1 numbered 5, the footer in section 5.
    const Document doc = Run(*spec);
    ASSERT_EQ(doc.PageCount(), 1);
    EXPECT_FALSE(FindAll(doc, "Page No 5").empty());
    ASSERT_TRUE(Find(spec->layout->pageFooter, ObjectKind::Field, "FldPageNo"));
    EXPECT_EQ(Find(spec->layout->pageFooter, ObjectKind::Field, "FldPageNo")->x, 8500);

    gCompanyPhone = QStringLiteral("  ");
    ClsPreivew bare;
    bare.ColFields = d.ColFields, bare.ColVisible = d.ColVisible, bare.ColCaptions = d.ColCaptions;
    bare.colWidth = d.colWidth, bare.ColAlgn = d.ColAlgn, bare.ColDesc = d.ColDesc;
    const auto s2 = bare.GetViewReport();
    ASSERT_TRUE(s2);
    EXPECT_EQ(Texts(s2->layout->pageHeader)[1]->text, "12 Market Road PH:  ");
    EXPECT_TRUE(Find(s2->layout->pageFooter, ObjectKind::Field, "") ||
                s2->layout->pageFooter.objects.back().source == FieldSource::PageNofM);
}

TEST_F(ClsPreivewTest, CallersRowsWithoutDataSayNoDataFound)
{
    ClsPreivew d;
    d.Rpt_SelID = 15001;
    d.ColFields = QStringLiteral("a");
    d.ColVisible = QStringLiteral("0");
    ScriptedMsgBox::Instance().Expect("No Data Found.");
    EXPECT_FALSE(d.GetViewReport());
}

TEST_F(ClsPreivewTest, LedgerBalancesRunAndGroupsOpenWithTheirBalance)
{
    // Opening 1500 Dr, a debit of 200, a credit of 2000: 300 Cr.
    {
        ClsPreivew d = Ledger("1500|3", {{"A", "Sale", 200, 0, 0}, {"A", "Receipt", 0, 2000, 0}});
        const auto spec = d.GetViewReport();
        ASSERT_TRUE(spec);
        const Document doc = Run(*spec);
        const QStringList detail = Lines(doc, SectionKind::Detail);
        ASSERT_EQ(detail.size(), 2);
        EXPECT_TRUE(detail[1].endsWith("|300| Cr")) << detail[1].toStdString();
        // The group's first record is its opening row: debit and credit 0.
        EXPECT_TRUE(detail[0].startsWith("Sale|||1700| Dr")) << detail[0].toStdString();
    }
    // Opening 1500 Cr; the second group opens with what the first left.
    {
        ClsPreivew d = Ledger("-1500|3", {{"A", "Sale", 200, 0, 0}, {"A", "Sale", 600, 0, 0},
                                           {"B", "Sale", 200, 0, 0}, {"B", "Receipt", 0, 100, 0}});
        const auto spec = d.GetViewReport();
        ASSERT_TRUE(spec);
        const Layout& L = *spec->layout;
        ASSERT_EQ(L.groups.size(), 1u);
        EXPECT_EQ(L.groups[0].column, "Account");
        const ReportObject* op = Find(L.groups[0].header, ObjectKind::Field, "Opbal");
        ASSERT_TRUE(op);
        EXPECT_EQ(op->y, 350);                 // 50 + 300
        EXPECT_EQ(op->x, 450 + 4200 + 1900 + 1900); // widths fitted to 41, 18, 18, 20
        EXPECT_EQ(op->w, 1900);
        const Document doc = Run(*spec);
        const QStringList hdr = Lines(doc, SectionKind::GroupHeader);
        EXPECT_EQ(hdr, (QStringList{"A", "1500| Cr", "B", "700| Cr"}));
        const QStringList foot = Lines(doc, SectionKind::GroupFooter);
        ASSERT_EQ(foot.size(), 2);
        EXPECT_EQ(foot[0], "Closing Balance|800||700| Cr");
        EXPECT_EQ(foot[1], "Closing Balance|200|100|600| Cr");
    }
}

TEST_F(ClsPreivewTest, GroupedLedgerPrintsToPdf)
{
    std::vector<std::vector<QVariant>> rows;
    for (const char* acc : {"Bharat Agencies", "Kaveri Stores", "Mehta & Sons"})
        for (int i = 0; i < 4; ++i)
            rows.push_back({QString::fromLatin1(acc), QStringLiteral("Invoice %1").arg(i + 1), (i % 2) ? 0 : 1250 * (i + 1),
                            (i % 2) ? 900 * i : 0, 0});
    ClsPreivew d = Ledger("-1500|3", rows);
    const auto spec = d.GetViewReport();
    ASSERT_TRUE(spec);
    const Document doc = Run(*spec);
    ASSERT_GE(doc.PageCount(), 1);
    QTemporaryDir tmp;
    const QString dir = qEnvironmentVariable("VJ_SHOTS").isEmpty() ? tmp.path() : qEnvironmentVariable("VJ_SHOTS");
    const QString pdf = QDir(dir).filePath("ledger.pdf");
    EXPECT_TRUE(ExportPdf(doc, pdf).isEmpty());
    EXPECT_GT(QFileInfo(pdf).size(), 1000);
    const QImage img = RenderPage(doc, 0, 100);
    EXPECT_FALSE(img.isNull());
    img.save(QDir(dir).filePath("ledger-page1.png"));
    EXPECT_FALSE(FindAll(doc, "Shree Traders").empty());
    EXPECT_FALSE(FindAll(doc, "Grand Total").empty());
}

} // namespace
