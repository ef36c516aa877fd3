#include "printing/document.h"
#include "platform/files/Settings.h"
#include "session/schema/Schema.h"
#include "support/TemplateDb.h"
#include "support/TestSupport.h"

#include <QFile>

using namespace testsupport;

namespace {

constexpr int kLayout = 9301;

struct Obj {
    int section, line, id, left, width, pitch;
};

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
    void Page(int height, int head, int foot, int dtl, int rev)
    {
        t->conn->Execute("INSERT INTO ddp_page (DD_ID, DD_Type, DD_Name, DD_Height, P_Head_L, Footer_L, Dtl_Lines, "
                         "Rev_Lines) VALUES (?, 0, 'Invoice', ?, ?, ?, ?, ?)",
                         {kLayout, height, head, foot, dtl, rev});
    }
    void Objects(std::initializer_list<Obj> objs)
    {
        for (const Obj& o : objs)
            t->conn->Execute("INSERT INTO ddp_Cols (DD_ID, Obj_Section, Line_No, Obj_ID, Obj_Left, Obj_Width, "
                             "Obj_Font, Obj_Type, Obj_Decimals) VALUES (?, ?, ?, ?, ?, ?, ?, ?, 2)",
                             {kLayout, o.section, o.line, o.id, o.left, o.width, o.pitch, o.id == 3 ? 1 : 0});
    }
    // Prints with field 1 the item of the line (or "HEAD"), 2 the page
    // number and 3 a document total.
    QByteArray Print(int copies, int lines)
    {
        document doc;
        doc.Main_Cn = t->conn.get();
        doc.DocumentType_Id = kLayout;
        doc.Copies = copies;
        doc.Destination = 1;
        doc.File_Name = t->dir.filePath("Invoice.Txt");
        doc.LineCount = lines;
        doc.FieldValue = [](const document& d, int code, int line) -> QString {
            switch (code) {
            case 1: return line < 0 ? QStringLiteral("HEAD") : QStringLiteral("Item%1").arg(line + 1);
            case 2: return QStringLiteral("P%1").arg(d.PageNo());
            case 3: return QStringLiteral("1234.50");
            default: return {};
            }
        };
        EXPECT_TRUE(doc.PrintDocument());
        QFile f(doc.File_Name);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    std::unique_ptr<TestDb> t;
};

QByteArray Hex(const char* h) { return QByteArray::fromHex(h); }

TEST_P(DocumentTest, ReverseFeedAroundTheRunAndOneCutPerCopy)
{
    Page(4, 1, 1, 0, 2);
    Objects({{1, 1, 1, 1, 10, 0}, {3, 1, 3, 1, 10, 0}});
    const QByteArray out = Print(3, 1);
    EXPECT_TRUE(out.startsWith(Hex("14121b6a241b6a24")));
    EXPECT_TRUE(out.endsWith(Hex("14121b4a241b4a24")));
    const QByteArray body = out.mid(8, out.size() - 16);
    // Each copy ends with ESC m; the three copies are the same bytes.
    ASSERT_EQ(body.count(Hex("1b6d")), 3);
    ASSERT_TRUE(body.endsWith(Hex("1b6d")));
    const qsizetype one = body.size() / 3;
    EXPECT_EQ(body.mid(0, one), body.mid(one, one));
    EXPECT_EQ(body.mid(0, one), body.mid(2 * one, one));
    EXPECT_TRUE(body.mid(0, one).contains("1,234.50"));
    EXPECT_EQ(body.mid(0, one).count("\r\n"), 4);
}

TEST_P(DocumentTest, TwoPitch12ObjectsShareOneCode)
{
    Page(1, 1, 0, 0, 0);
    Objects({{1, 1, 1, 1, 6, 12}, {1, 1, 2, 21, 4, 12}});
    EXPECT_EQ(Print(1, 0), Hex("1412") + Hex("1b4d") + "HEAD  " + QByteArray(14, ' ') + "P1  " + Hex("1b50") +
                               "\r\n" + Hex("1b6d"));
}

TEST_P(DocumentTest, DetailPagesHoldDtlLinesAndEveryPageIsFullHeight)
{
    Page(66, 2, 1, 3, 0);
    Objects({{1, 1, 2, 1, 4, 0}, {2, 1, 1, 1, 8, 0}, {3, 1, 3, 1, 10, 0}});
    const QByteArray out = Print(2, 5);
    const QList<QByteArray> copies = out.split('\x1b');
    ASSERT_EQ(copies.size(), 3); // two copies, each cut by ESC m
    for (int c = 0; c < 2; ++c) {
        QByteArray copy = copies[c];
        if (c > 0)
            copy = copy.mid(1); // the "m" of the previous cut
        const QList<QByteArray> lines = copy.split('\n');
        ASSERT_EQ(lines.size(), 133) << "copy " << c; // 132 line ends
        auto text = [&](int i) { return QString::fromLatin1(lines[i]).remove(QChar(0x14)).remove(QChar(0x12)).trimmed(); };
        EXPECT_EQ(text(0), "P1");
        EXPECT_EQ(text(2), "Item1");
        EXPECT_EQ(text(4), "Item3");
        EXPECT_EQ(text(5), "1,234.50");
        EXPECT_EQ(text(66), "P2");
        EXPECT_EQ(text(68), "Item4");
        EXPECT_EQ(text(69), "Item5");
        EXPECT_EQ(text(70), "");
        EXPECT_EQ(text(71), "1,234.50");
        EXPECT_EQ(text(72), "");
    }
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
    doc.FieldValue = [](const document&, int, int) { return QStringLiteral("HEAD"); };
    ASSERT_TRUE(doc.PrintDocument());
    if (oldHome.isEmpty())
        qunsetenv("VJ_HOME");
    else
        qputenv("VJ_HOME", oldHome);
    settings::Reset();
    EXPECT_TRUE(doc.File_Name.startsWith(t->dir.path() + "/TextFile/Invoice_"));
    QFile f(doc.File_Name);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), Hex("1412") + "HEAD\r\n" + Hex("1b6d"));
}

TEST(DocumentFailure, AStepThatFailsSaysSoAndEndsTheRun)
{
    TestDb db(Engine::SQLite); // no layout tables
    auto& box = ScriptedMsgBox::Instance();
    box.AllowAny(true);
    document doc;
    doc.Main_Cn = db.conn.get();
    doc.DocumentType_Id = kLayout;
    doc.File_Name = db.dir.filePath("Invoice.Txt");
    EXPECT_FALSE(doc.PrintDocument());
    box.AllowAny(false);
}

INSTANTIATE_TEST_SUITE_P(Engines, DocumentTest, AllEngines(), EngineName);

} // namespace
