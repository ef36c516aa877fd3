#include "platform/files/Settings.h"
#include "platform/print/CodePage.h"
#include "platform/print/RawPrint.h"
#include "platform/print/TextPages.h"
#include "platform/print/ui/frmTextViewer.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {
QByteArray Hex(const char* h) { return QByteArray::fromHex(h); }
QByteArray ReadAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
} // namespace

TEST(CodePage, BoxLinesAndUnknownCharacters)
{
    using print::CodePage;
    EXPECT_EQ(print::Encode(QStringLiteral("─┌┐└┘│"), CodePage::Cp437), Hex("c4dabfc0d9b3"));
    // Control codes and ASCII pass unchanged; what the page lacks is "?".
    EXPECT_EQ(print::Encode(QStringLiteral("\x1b" "A₹é"), CodePage::Cp437), Hex("1b413f82"));
    EXPECT_EQ(print::Encode(QStringLiteral("é€─"), CodePage::Cp1252), Hex("e9803f"));
    EXPECT_EQ(print::Decode(Hex("c4dabf82"), CodePage::Cp437), QStringLiteral("─┌┐é"));
    EXPECT_EQ(print::Decode(Hex("e981"), CodePage::Cp1252), QStringLiteral("é?"));
    EXPECT_EQ(print::CodePageFromName("1252"), CodePage::Cp1252);
    EXPECT_EQ(print::CodePageFromName(""), CodePage::Cp437);
}

TEST(EscP, PaperFeedAndPitch)
{
    struct Row { float lines; bool reverse; const char* hex; };
    const Row rows[] = {
        {2.5f, false, "1b4a241b4a241b4a12"},
        {2.5f, true, "1b6a241b6a241b6a12"},
        {0.01f, false, "1b4a00"},
        {0.25f, false, "1b4a09"},
        {0.0f, false, ""},
        {-1.0f, false, ""},
    };
    for (const Row& r : rows)
        EXPECT_EQ(print::escp::PaperFeed(r.lines, r.reverse), Hex(r.hex)) << r.lines;
    EXPECT_EQ(print::escp::PitchCodes(12), std::make_pair(Hex("1b4d"), Hex("1b50")));
    EXPECT_EQ(print::escp::PitchCodes(8).first, Hex("0e0f"));
    EXPECT_TRUE(print::escp::PitchCodes(7).first.isEmpty());
}

TEST(PrintFiles, NumbersTruncateAndRefuseUnknown)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("out.txt");
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("old contents");
    }
    const int a = print::files::Open(path);
    const int b = print::files::Open(dir.filePath("other.txt"));
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 2);
    print::files::Write(a, "AB");
    print::files::Close(a);
    EXPECT_EQ(ReadAll(path), QByteArray("AB"));
    // The freed number is taken again.
    EXPECT_EQ(print::files::Open(dir.filePath("third.txt")), 1);
    print::files::Close(1);
    print::files::Close(b);
    EXPECT_THROW(print::files::Write(9, "x"), print::PrintError);
    EXPECT_THROW(print::files::Open(dir.filePath("no/such/folder/x.txt")), print::PrintError);
}

TEST(RawJob, UnknownPrinterQueuesNothing)
{
    print::RawJob job;
    QString error;
    EXPECT_FALSE(job.Open(QStringLiteral("No Such Printer 42"), QStringLiteral("VJ VENDORA+"), &error));
    EXPECT_TRUE(error.contains("No Such Printer 42")) << error.toStdString();
    EXPECT_FALSE(job.Write("x"));
    EXPECT_FALSE(job.Finish());
}

TEST(TextPages, ControlCodesHiddenPagesApart)
{
    QByteArray bytes = Hex("14120e") + "TITLE" + Hex("0d0a") + Hex("1b4d") + "a" + Hex("1b50") + Hex("1b4a24") +
                       Hex("0d0a") + Hex("c4c4") + Hex("0c") + "page two" + Hex("0d0a");
    const QStringList pages = print::TextPages(bytes, print::CodePage::Cp437);
    ASSERT_EQ(pages.size(), 2);
    EXPECT_EQ(pages[0], QStringLiteral("TITLE\na\n──"));
    EXPECT_EQ(pages[1], QStringLiteral("page two"));
    // Without form feeds a page is 72 lines.
    QByteArray many;
    for (int i = 1; i <= 150; ++i)
        many += QByteArray::number(i) + "\r\n";
    const QStringList p72 = print::TextPages(many, print::CodePage::Cp437);
    ASSERT_EQ(p72.size(), 3);
    EXPECT_TRUE(p72[1].startsWith("73\n"));
    EXPECT_EQ(print::TextPages({}, print::CodePage::Cp437).size(), 1);
}

TEST(TextViewer, PagesFindAndSave)
{
    QByteArray bytes;
    auto line = [&](const QString& s) { bytes += print::Encode(s, print::CodePage::Cp437) + "\r\n"; };
    line(QStringLiteral("┌──────────────────────────────────────────────┐"));
    line(QStringLiteral("│ DEMO TRADERS              TAX INVOICE        │"));
    line(QStringLiteral("├──────────────────────────────────────────────┤"));
    for (int i = 1; i <= 70; ++i)
        line(QStringLiteral("│ ") + QStringLiteral("%1 Item line %2").arg(i, 3).arg(i).leftJustified(32) +
             QString::number(i * 12.5, 'f', 2).rightJustified(12) + QStringLiteral(" │"));
    line(QStringLiteral("└──────────────────────────────────────────────┘"));
    line(QStringLiteral("Second page: Grand Total"));

    frmTextViewer w;
    w.SetBytes(bytes, QStringLiteral("Invoice.txt"));
    EXPECT_EQ(w.PageCount(), 2);
    EXPECT_TRUE(w.PageText().contains(QStringLiteral("TAX INVOICE")));
    EXPECT_TRUE(w.Find(QStringLiteral("grand total")));
    EXPECT_EQ(w.CurrentPage(), 1);
    EXPECT_FALSE(w.Find(QStringLiteral("not there")));

    QTemporaryDir dir;
    ASSERT_TRUE(w.SaveAs(dir.filePath("copy.txt")));
    EXPECT_EQ(ReadAll(dir.filePath("copy.txt")), bytes);

    w.ShowPage(0);
    w.resize(760, 1100);
    if (const QByteArray shots = qgetenv("VJ_SHOTS"); !shots.isEmpty()) {
        QDir().mkpath(QString::fromLocal8Bit(shots));
        w.grab().save(QString::fromLocal8Bit(shots) + QStringLiteral("/text_viewer.png"));
    }
}

TEST(TextFiles, KeptInTheInstallationFolder)
{
    QTemporaryDir home;
    qputenv("VJ_HOME", home.path().toLocal8Bit());
    settings::Reset();
    const QString a = print::UniqueTextFile(QStringLiteral("Ledger"));
    const QString b = print::UniqueTextFile(QStringLiteral("Ledger"));
    EXPECT_NE(a, b);
    EXPECT_TRUE(a.startsWith(home.path() + QStringLiteral("/TextFile/Ledger_")));
    EXPECT_TRUE(a.endsWith(QStringLiteral(".txt")));
    EXPECT_TRUE(QFile::exists(a));
    qunsetenv("VJ_HOME");
    settings::Reset();
}
