#include "platform/reports/ReportExport.h"
#include "platform/reports/ReportRender.h"
#include "platform/reports/ReportRunner.h"
#include "reportengine/ClsPreivew.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>

using namespace reports;
using testsupport::Engine;
using testsupport::ScriptedMsgBox;
using testsupport::TestDb;

namespace {

const ReportObject* Named(const Section& s, const QString& name)
{
    for (const ReportObject& o : s.objects)
        if (o.kind == ObjectKind::Field && o.name == name)
            return &o;
    return nullptr;
}

std::vector<const ReportObject*> TextsOf(const Section& s)
{
    std::vector<const ReportObject*> out;
    for (const ReportObject& o : s.objects)
        if (o.kind == ObjectKind::Text)
            out.push_back(&o);
    return out;
}

QVariant Eval(const FormulaRegistry& f, const QString& name)
{
    const FormulaFn* fn = f.Find(name);
    return fn ? (*fn)(FormulaContext()) : QVariant(QStringLiteral("<missing %1>").arg(name));
}

// An outline of two top-level groups.  Amounts keep one decimal (field
// position 2) and print whole (display position 1): group Assets sums 2.5,
// group Liabilities 3.5; a "Total Of" row is shown but not summed; a key
// with a quote still finds its children.
class LevelledTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ScriptedMsgBox::Instance().Reset();
        db.conn->ExecuteScript(QStringLiteral(
            "CREATE TABLE lv (seq INTEGER, name TEXT, indx TEXT, hid TEXT, lvlno INTEGER, amt REAL);"
            "INSERT INTO lv VALUES (1, 'Assets', 'A', NULL, 1, NULL);"
            "INSERT INTO lv VALUES (2, 'Cash', 'A1', 'A', 2, 1.5);"
            "INSERT INTO lv VALUES (3, 'Bank', 'A2', 'A', 2, 1.0);"
            "INSERT INTO lv VALUES (4, 'Liabilities', 'L''', NULL, 1, NULL);"
            "INSERT INTO lv VALUES (5, 'Total Of Loans', 'X', 'L''', 2, 99);"
            "INSERT INTO lv VALUES (6, 'Loans', 'L1', 'L''', 2, 3.5);"));
    }
    void TearDown() override { ScriptedMsgBox::Instance().VerifyDone(); }

    ClsPreivew Definition() const
    {
        ClsPreivew d;
        d.RptTYpe = 1;
        d.RptName1 = QStringLiteral("Balance Outline");
        d.McompanyName = QStringLiteral("Shree Traders");
        d.mCompanyAddress = QStringLiteral("12 Market Road");
        d.startPageNO = 1;
        d.Pap_width = 97;
        d.ColFields = QStringLiteral("name|indx|amt");
        d.ColVisible = QStringLiteral("0|2");
        d.ColCaptions = QStringLiteral("Particulars|Amount");
        d.colWidth = QStringLiteral("60|30"); // fitted to 63, 33
        d.ColAlgn = QStringLiteral("0|1");
        d.ColDesc = QStringLiteral("0|0|1");
        d.NumCol = QStringLiteral("2");
        d.GrpTot = QStringLiteral("2");
        d.Grndtot = QStringLiteral("2");
        d.Cnn = db.conn;
        d.Qry.sql = QStringLiteral("SELECT name, indx, hid, lvlno, amt FROM lv WHERE seq >= ? ORDER BY seq");
        d.Qry.values = {1};
        return d;
    }

    TestDb db{Engine::SQLite};
};

TEST_F(LevelledTest, RowsGroupsAndTotalsAreLaidOut)
{
    ClsPreivew d = Definition();
    const auto spec = d.GetViewReport();
    ASSERT_TRUE(spec);
    const Layout& L = *spec->layout;
    const FormulaRegistry& F = *spec->formulas;
    const Section& D = L.detail;

    // Cells: one formula per cell, rows 285 apart from 100, the left-aligned
    // name 150 into its slot, the amount in the next slot (6300 + 100 on).
    const ReportObject* first = Named(D, "Fld1K0");
    ASSERT_TRUE(first);
    EXPECT_EQ(first->x, 450 + 150);
    EXPECT_EQ(first->y, 100);
    ASSERT_TRUE(Named(D, "Fld2K1"));
    EXPECT_EQ(Named(D, "Fld2K1")->x, 450 + 6400);
    EXPECT_EQ(Named(D, "Fld2K1")->y, 385);
    EXPECT_EQ(Eval(F, "Fld2K0").toString(), QString(10, ' ') + "Cash"); // five blanks per level
    EXPECT_EQ(Eval(F, "Fld1K0").toString(), "Assets");
    EXPECT_DOUBLE_EQ(Eval(F, "Fld2K1").toDouble(), 1.5);
    // Parents print bold, also the one whose key holds a quote.
    EXPECT_TRUE(first->format.font.bold);
    EXPECT_FALSE(Named(D, "Fld2K0")->format.font.bold);
    EXPECT_TRUE(Named(D, "Fld4K0")->format.font.bold);

    // Band 1 closes Assets: 2.5 at 0 decimals prints 2; band 2 closes
    // Liabilities (the "Total Of" row not summed): 3.5 prints 4.
    EXPECT_DOUBLE_EQ(Eval(F, "Grptot1_1").toDouble(), 2);
    EXPECT_DOUBLE_EQ(Eval(F, "Grptot2_1").toDouble(), 4);
    QStringList captions;
    for (const ReportObject* t : TextsOf(D))
        captions << t->text;
    // The closing band names a group whose last row is at level 2: six
    // blanks, the name and "  Total".
    EXPECT_EQ(captions, (QStringList{"   Assets  Total", "      Liabilities  Total"}));
    EXPECT_EQ(Named(D, "Grptot1_1")->y, 100 + 3 * 285 + 10);

    // The level totals: one row per group, names indented five blanks a level.
    const auto& T = d.BuiltLevelTotals();
    ASSERT_TRUE(T);
    ASSERT_EQ(T->RowCount(), 2);
    EXPECT_EQ(T->rows[1][T->Column("HName")].toString(), QString(10, ' ') + "Liabilities");
    EXPECT_DOUBLE_EQ(T->rows[0][T->Column("Col2")].toDouble(), 2.5);
    EXPECT_DOUBLE_EQ(T->rows[1][T->Column("Col2")].toDouble(), 6);

    // The grand total prints the last row as it stands.
    EXPECT_DOUBLE_EQ(Eval(F, "Grnd1").toDouble(), 6);
    ASSERT_EQ(TextsOf(L.reportFooter).size(), 1u);
    EXPECT_EQ(TextsOf(L.reportFooter)[0]->text, "Grand Total");
    EXPECT_EQ(TextsOf(L.reportFooter)[0]->y, 110);

    // The body prints once, the amounts with the column's decimals.
    const ReportResult r = RunReport(*spec);
    ASSERT_TRUE(r.doc) << r.error.toStdString();
    const Document& doc = *r.doc;
    EXPECT_EQ(FindAll(doc, "Cash").size(), 1u);
    EXPECT_EQ(FindAll(doc, "Liabilities  Total").size(), 1u);
    bool two = false, four = false;
    for (const ExportRow& row : doc.rows)
        for (const ExportCell& c : row.cells) {
            two = two || c.text == "2";
            four = four || c.text == "4";
        }
    EXPECT_TRUE(two);
    EXPECT_TRUE(four);

    QTemporaryDir tmp;
    const QString dir = qEnvironmentVariable("VJ_SHOTS").isEmpty() ? tmp.path() : qEnvironmentVariable("VJ_SHOTS");
    const QString pdf = QDir(dir).filePath("levelled.pdf");
    EXPECT_TRUE(ExportPdf(doc, pdf).isEmpty());
    EXPECT_GT(QFileInfo(pdf).size(), 1000);
    const QImage img = RenderPage(doc, 0, 100);
    ASSERT_FALSE(img.isNull());
    img.save(QDir(dir).filePath("levelled-page1.png"));
}

TEST_F(LevelledTest, EmptyResultStillClosesTheFirstBand)
{
    ClsPreivew d = Definition();
    d.Qry.values = {100};
    const auto spec = d.GetViewReport();
    ASSERT_TRUE(spec);
    const Section& D = spec->layout->detail;
    const ReportObject* band = Named(D, "Grptot1_1");
    ASSERT_TRUE(band);
    EXPECT_EQ(band->y, 110);
    EXPECT_TRUE(TextsOf(D).empty()); // no group: no caption
    EXPECT_EQ(d.BuiltLevelTotals()->RowCount(), 0);
}

} // namespace
