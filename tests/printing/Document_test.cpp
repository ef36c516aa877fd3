#include "printing/document.h"
#include "platform/db/DbError.h"
#include "platform/files/Settings.h"
#include "session/schema/Schema.h"
#include "support/TemplateDb.h"
#include "support/TestSupport.h"

#include <QFile>

using namespace testsupport;

namespace {

constexpr int kLayout = 9301;

struct Obj {
    int section, line, id, left, width, pitch, printOn = 0;
};

// A document of n lines: field 1 gives the item of the line (or "HEAD"), 2
// the page number, 3 a document total, 15019 the line's description; 9 fails.
struct TestSource : DocumentSource {
    int lines = 0;
    QString name;
    std::vector<DetailLineExtras> extras;
    QStringList stock;
    int LineCount() const override { return lines; }
    QStringList ReceivedStock() const override { return stock; }
    DetailLineExtras Extras(int i) const override { return i < int(extras.size()) ? extras[size_t(i)] : DetailLineExtras{}; }
    QString FieldValue(const document& d, int code, int line) override
    {
        switch (code) {
        case 1: return line < 0 ? name : QStringLiteral("Item%1").arg(line + 1);
        case 2: return QStringLiteral("P%1/%2").arg(d.PageNo()).arg(d.PageCount());
        case 3: return QStringLiteral("1234.50");
        case 9: throw db::DbError(QStringLiteral("no such column: Bill_Qty"), QString());
        case 10: return QStringLiteral("-12.50");
        case 11: return QStringLiteral("-A");
        case 15019: return Extras(line).description.join(QStringLiteral("\r\n"));
        default: return {};
        }
    }
};

QByteArray Hex(const char* h) { return QByteArray::fromHex(h); }
// One written line: DC4 DC2, the text, CR LF.
QByteArray L(const QByteArray& text = {}) { return Hex("1412") + text + "\r\n"; }
QByteArray Blank(int n)
{
    QByteArray b;
    for (int i = 0; i < n; ++i)
        b += L();
    return b;
}
const QByteArray kCut = Hex("1b6d");

class DocumentTest : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        if (IsSkipped())
            return;
        t = std::make_unique<TestDb>(GetParam());
        CreateFromTemplate(*t, schema::DbKind::Core);
    }
    void Page(int height, int head, int foot, int dtl, int rev, int carryFwd = 0)
    {
        t->conn->Execute("INSERT INTO ddp_page (DD_ID, DD_Type, DD_Name, DD_Height, P_Head_L, Footer_L, Dtl_Lines, "
                         "Rev_Lines, Carry_Fwd) VALUES (?, 0, 'Invoice', ?, ?, ?, ?, ?, ?)",
                         {kLayout, height, head, foot, dtl, rev, carryFwd});
    }
    void Objects(std::initializer_list<Obj> objs)
    {
        for (const Obj& o : objs)
            t->conn->Execute("INSERT INTO ddp_Cols (DD_ID, Obj_Section, Line_No, Obj_ID, Obj_Left, Obj_Width, "
                             "Obj_Font, Obj_Type, Obj_Decimals, Obj_Print) VALUES (?, ?, ?, ?, ?, ?, ?, ?, 2, ?)",
                             {kLayout, o.section, o.line, o.id, o.left, o.width, o.pitch, o.id == 3 ? 1 : 0,
                              o.printOn});
    }
    // Prints the documents of the ids (each its own lines and extras).
    QByteArray Print(int copies, std::vector<TestSource> docs, bool expectOk = true, int skipEmpty = -1,
                     bool suppressMinus = false)
    {
        document doc;
        doc.SuppressMinus = suppressMinus;
        doc.SkipDtlEmptyLinesOverride = skipEmpty;
        doc.Main_Cn = t->conn.get();
        doc.DocumentType_Id = kLayout;
        doc.Copies = copies;
        doc.Destination = 1;
        doc.File_Name = t->dir.filePath("Invoice.Txt");
        for (size_t i = 0; i < docs.size(); ++i)
            doc.DocIds << qint64(i + 1);
        doc.OpenDocument = [&docs](qint64 id) -> std::unique_ptr<DocumentSource> {
            if (docs[size_t(id - 1)].lines < 0)
                return nullptr; // not there
            return std::make_unique<TestSource>(docs[size_t(id - 1)]);
        };
        EXPECT_EQ(doc.PrintDocument(), expectOk);
        lastPageCount = doc.PageCount();
        QFile f(doc.File_Name);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    static TestSource Doc(int lines, std::vector<DetailLineExtras> extras = {}, QString name = "HEAD")
    {
        TestSource s;
        s.lines = lines;
        s.extras = std::move(extras);
        s.name = std::move(name);
        return s;
    }
    std::unique_ptr<TestDb> t;
    int lastPageCount = 0;
};

TEST_P(DocumentTest, ReverseFeedAroundTheRunAndOneCutPerCopy)
{
    Page(4, 1, 1, 0, 2);
    Objects({{1, 1, 1, 1, 10, 0}, {3, 1, 3, 1, 10, 0}});
    const QByteArray out = Print(3, {Doc(1)});
    EXPECT_TRUE(out.startsWith(Hex("14121b6a241b6a24")));
    EXPECT_TRUE(out.endsWith(Hex("14121b4a241b4a24")));
    const QByteArray copy = L("HEAD      ") + L("1,234.50  ") + Blank(2) + kCut;
    EXPECT_EQ(out, Hex("14121b6a241b6a24") + copy + copy + copy + Hex("14121b4a241b4a24"));
}

TEST_P(DocumentTest, TwoPitch12ObjectsShareOneCode)
{
    Page(1, 1, 0, 0, 0);
    Objects({{1, 1, 1, 1, 6, 12}, {1, 1, 2, 21, 4, 12}});
    EXPECT_EQ(Print(1, {Doc(0)}),
              L(Hex("1b4d") + "HEAD  " + QByteArray(14, ' ') + "P1/1" + Hex("1b50")) + kCut);
}

// Dtl_Lines 3, five one-line items: page 1 items 1-3, page 2 items 4 and 5
// and one blank line; every page of every copy is DD_Height lines.
TEST_P(DocumentTest, DetailPagesHoldDtlLinesAndEveryPageIsFullHeight)
{
    Page(66, 2, 1, 3, 0);
    Objects({{1, 1, 2, 1, 4, 0}, {2, 1, 1, 1, 8, 0}, {3, 1, 3, 1, 10, 0}});
    const QByteArray out = Print(2, {Doc(5)});
    const auto page = [](const char* no, QByteArray items) {
        return L(no) + L() + items + L("1,234.50  ") + Blank(60);
    };
    const QByteArray copy = page("P1/2", L("Item1   ") + L("Item2   ") + L("Item3   ")) +
                            page("P2/2", L("Item4   ") + L("Item5   ") + L()) + kCut;
    EXPECT_EQ(out, copy + copy);
    EXPECT_EQ(lastPageCount, 2);
}

// Print_Cmp: one page, no footer between the items, no blank fill;
// Carry_Fwd 1: a blank line after every item, taking a detail line.
TEST_P(DocumentTest, ContinuousPrintingAndCarryForwardLines)
{
    Page(0, 1, 1, 3, 0, 1);
    Objects({{1, 1, 2, 1, 4, 0}, {2, 1, 1, 1, 5, 0}, {3, 1, 3, 1, 10, 0}});
    const QByteArray foot = L("1,234.50  ");
    EXPECT_EQ(Print(1, {Doc(2)}), L("P1/2") + L("Item1") + L() + L("Item2") + foot + //
                                      L("P2/2") + L() + L() + L() + foot + kCut);
    t->conn->Execute("UPDATE ddp_page SET Print_Cmp = 1, Carry_Fwd = 0 WHERE DD_ID = ?", {kLayout});
    EXPECT_EQ(Print(1, {Doc(5)}), L("P1/1") + L("Item1") + L("Item2") + L("Item3") + L("Item4") + L("Item5") + foot +
                                      kCut);
}

// The rest of the detail area is fed through unless the layout's Page_Brk
// is 1 or the caller says no (the stock indent's purchase order).
TEST_P(DocumentTest, TheDetailAreaIsFedThroughUnlessTurnedOff)
{
    Page(8, 1, 1, 3, 0);
    Objects({{1, 1, 1, 1, 4, 0}, {2, 1, 1, 1, 5, 0}, {3, 1, 3, 1, 10, 0}});
    const QByteArray fed = L("HEAD") + L("Item1") + L() + L() + L("1,234.50  ") + Blank(3) + kCut;
    const QByteArray follows = L("HEAD") + L("Item1") + L("1,234.50  ") + Blank(5) + kCut;
    EXPECT_EQ(Print(1, {Doc(1)}), fed);
    EXPECT_EQ(Print(1, {Doc(1)}, true, 0), follows);
    t->conn->Execute("UPDATE ddp_page SET Page_Brk = 1 WHERE DD_ID = ?", {kLayout});
    EXPECT_EQ(Print(1, {Doc(1)}), follows);
    EXPECT_EQ(Print(1, {Doc(1)}, true, 1), fed);
}

// With the option on, a detail value that is a negative number prints
// without its minus; a text that starts with a minus stays.
TEST_P(DocumentTest, MinusLeftOutOfDetailNumbersWithTheOption)
{
    Page(0, 0, 0, 1, 0);
    Objects({{2, 1, 10, 1, 7, 0}, {2, 1, 11, 9, 2, 0}});
    EXPECT_EQ(Print(1, {Doc(1)}), L("-12.50  -A") + kCut);
    EXPECT_EQ(Print(1, {Doc(1)}, true, -1, true), L("12.5    -A") + kCut);
}

// Continuation lines (serials under 405, parameter lines under 423) and the
// description in pieces of the 15019 object's width count as detail lines:
// a page never holds more than Dtl_Lines of them.
TEST_P(DocumentTest, ContinuationAndDescriptionLinesTakeDetailSlots)
{
    Page(10, 1, 1, 3, 0);
    Objects({{1, 1, 2, 1, 4, 0},
             {2, 1, 1, 1, 6, 0},
             {2, 1, 405, 8, 3, 0},
             {2, 1, 15019, 12, 5, 0},
             {3, 1, 3, 1, 10, 0}});
    DetailLineExtras serials;
    serials.contLines = {"S1", "S2", "S3", ""};
    DetailLineExtras desc;
    desc.contLines = {""};
    desc.description = {"ABCDEFGHIJKL", "MNOPQRSTU"};
    const QByteArray out = Print(1, {Doc(2, {serials, desc})});
    const QByteArray pageEnd = L("1,234.50  ") + Blank(5);
    const QByteArray expected =
        L("P1/3") + L("Item1  S1       ") + L("       S2 ") + L("       S3 ") + pageEnd + //
        L("P2/3") + L("Item2      ABCDE") + L(QByteArray(11, ' ') + "FGHIJ") + L(QByteArray(11, ' ') + "KL   ") + pageEnd + //
        L("P3/3") + L(QByteArray(11, ' ') + "MNOPQ") + L(QByteArray(11, ' ') + "RSTU ") + L() + pageEnd + kCut;
    EXPECT_EQ(out, expected);
}

// A document without lines is one page: first- and last-page objects print;
// an object on the section's last line prints.
TEST_P(DocumentTest, ADocumentWithoutLinesIsOnePage)
{
    Page(6, 2, 2, 2, 0);
    Objects({{1, 2, 1, 1, 4, 0, 1}, {3, 2, 2, 1, 4, 0, 2}, {3, 1, 3, 1, 10, 0, 3}});
    EXPECT_EQ(Print(1, {Doc(0)}), L() + L("HEAD") + Blank(2) + L() + L("P1/1") + kCut);
}

// Each document of the list on pages of its own; an id that is not there
// prints nothing.
TEST_P(DocumentTest, EachDocumentOfTheListOnPagesOfItsOwn)
{
    Page(3, 1, 0, 1, 0);
    Objects({{1, 1, 1, 1, 4, 0}, {2, 1, 1, 1, 5, 0}});
    TestSource missing = Doc(0);
    missing.lines = -1;
    const QByteArray out = Print(1, {Doc(1, {}, "DOCA"), missing, Doc(2, {}, "DOCB")});
    EXPECT_EQ(out, L("DOCA") + L("Item1") + L() + kCut + //
                       L("DOCB") + L("Item1") + L() + L("DOCB") + L("Item2") + L() + kCut);
}

// The received-stock list of a footer: one line per receipt, each with the
// one other object of its line; the footer goes on below it.
TEST_P(DocumentTest, FooterListsTheReceivedStockWithTheOtherObjectOfEachLine)
{
    Page(5, 0, 4, 0, 0);
    Objects({{3, 1, 246, 1, 40, 0}, {3, 1, 1, 42, 4, 0}, {3, 2, 2, 42, 4, 0}, {3, 3, 3, 1, 10, 0}});
    TestSource one = Doc(0);
    const QByteArray row1 = "SB-1         05/Mar/2024     12.5 kgs.", row2 = "SB-2         06/Mar/2024     3 kgs.";
    one.stock = {row1, row2};
    const QByteArray out = Print(1, {one, Doc(0)});
    EXPECT_EQ(out, L(row1.leftJustified(40) + " HEAD") + L(row2.leftJustified(40) + " P1/1") + L("1,234.50  ") +
                       L() + L() + kCut + //
                       L(QByteArray(41, ' ') + "HEAD") + L(QByteArray(41, ' ') + "P1/1") + L("1,234.50  ") + L() +
                       L() + kCut);
}

TEST_P(DocumentTest, AFailingStepSaysWhyAndEndsTheRun)
{
    Page(3, 1, 0, 1, 0);
    Objects({{1, 1, 1, 1, 4, 0}, {2, 1, 9, 1, 5, 0}});
    auto& box = ScriptedMsgBox::Instance();
    box.Expect("no such column: Bill_Qty");
    const QByteArray out = Print(1, {Doc(1), Doc(1)}, false);
    box.VerifyDone();
    EXPECT_EQ(out, L("HEAD")); // the output is closed where the run ended
}

TEST_P(DocumentTest, WithoutAFileNameItWritesAFileOfItsOwn)
{
    const QByteArray oldHome = qgetenv("VJ_HOME");
    qputenv("VJ_HOME", t->dir.path().toUtf8());
    settings::Reset();
    Page(1, 1, 0, 0, 0);
    Objects({{1, 1, 1, 1, 4, 0}});
    document doc;
    doc.Main_Cn = t->conn.get();
    doc.DocumentType_Id = kLayout;
    doc.DocIds = {7};
    doc.OpenDocument = [](qint64) { return std::make_unique<TestSource>(Doc(0)); };
    ASSERT_TRUE(doc.PrintDocument());
    if (oldHome.isEmpty())
        qunsetenv("VJ_HOME");
    else
        qputenv("VJ_HOME", oldHome);
    settings::Reset();
    EXPECT_TRUE(doc.File_Name.startsWith(t->dir.path() + "/TextFile/Invoice_"));
    QFile f(doc.File_Name);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), L("HEAD") + kCut);
}

// One object composed: value by type and format, fitted to its width,
// emphasis and paper feeds around it.
TEST(DocumentObjects, ComposedByTypeFormatAndAttributes)
{
    struct Case {
        const char* name;
        LayoutObject o;
        QString value;
        QString expected;
    };
    const auto num = [](int format, int decimals, int suppress = 0) {
        LayoutObject o;
        o.type = 1;
        o.format = format;
        o.decimals = decimals;
        o.suppress = suppress;
        o.width = 12;
        o.align = 1;
        return o;
    };
    LayoutObject date;
    date.type = 2;
    date.format = 1;
    date.width = 11;
    LayoutObject emph;
    emph.width = 2;
    emph.bold = emph.underline = emph.italic = true;
    LayoutObject feeds;
    feeds.width = 2;
    feeds.feedBefore = 2;
    feeds.feedAfter = 4;
    LayoutObject dashes;
    dashes.objId = 301;
    dashes.width = 4;
    LayoutObject rule = dashes;
    rule.objId = 302;
    LayoutObject fixed;
    fixed.objId = 305;
    fixed.value = "  Thank you ";
    fixed.width = 10;
    const std::vector<Case> cases{
        {"Indian", num(0, 2), "1234567.5", "12,34,567.50"},
        {"thousands", num(1, 2), "1234567.5", "1,234,567.50"},
        {"plain", num(2, 2), "1234567.5", "  1234567.50"},
        {"plain whole", num(2, 0), "1234567.5", "     1234568"},
        {"plain whole zero", num(2, 0), "0", "            "},
        {"zero suppressed", num(0, 2, 1), "0", "            "},
        {"zero", num(0, 2), "0", "        0.00"},
        {"text as number", num(0, 2), "abc", "        0.00"},
        {"no name as number", num(0, 2), "nan", "        0.00"},
        {"signed", num(0, 2), " -1234.5 ", "   -1,234.50"},
        {"date", date, "2024-03-05", "05/Mar/2024"},
        {"not a date", date, "soon", "soon       "},
        {"emphasis", emph, "ab", "\x1bG\x1b-1\x1b" "4ab\x1bH\x1b-0\x1b" "5"},
        {"feeds", feeds, "ab", QStringLiteral("\x1bJ") + QChar(18) + "ab\x1bj" + QChar(36)},
        {"dashes", dashes, "x", "----"},
        {"box rule", rule, "x", QString(4, QChar(0x2500))},
        {"fixed text", fixed, "x", "Thank you "},
        {"cut to width", date, "a text longer than its place", "a text long"},
    };
    for (const Case& c : cases) {
        document doc;
        EXPECT_EQ(doc.FormatObjectValue(c.o, c.value, c.o.width), c.expected) << c.name;
    }
}

TEST(DocumentIds, ListEntriesThatAreNoNumberAreSkippedWithAMessage)
{
    auto& box = ScriptedMsgBox::Instance();
    EXPECT_EQ(ParseDocumentIds(" 12 , 13,"), (QList<qint64>{12, 13}));
    EXPECT_EQ(ParseDocumentIds("12"), (QList<qint64>{12}));
    EXPECT_EQ(ParseDocumentIds("12,,13"), (QList<qint64>{12, 13}));
    EXPECT_TRUE(ParseDocumentIds("").isEmpty());
    box.Expect("\"1x\" is not a document number");
    EXPECT_EQ(ParseDocumentIds("12,1x,14"), (QList<qint64>{12, 14}));
    box.VerifyDone();
}

TEST(DocumentFailure, AMissingLayoutTableSaysSoAndPrintsNothing)
{
    TestDb db(Engine::SQLite); // no layout tables
    auto& box = ScriptedMsgBox::Instance();
    box.AllowAny(true);
    document doc;
    doc.Main_Cn = db.conn.get();
    doc.DocumentType_Id = kLayout;
    doc.DocIds = {1};
    doc.OpenDocument = [](qint64) { return std::make_unique<TestSource>(); };
    doc.File_Name = db.dir.filePath("Invoice.Txt");
    EXPECT_FALSE(doc.PrintDocument());
    box.AllowAny(false);
}

INSTANTIATE_TEST_SUITE_P(Engines, DocumentTest, AllEngines(), EngineName);

} // namespace
