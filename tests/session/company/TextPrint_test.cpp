#include "platform/print/RawPrint.h"
#include "session/company/clsCompany.h"
#include "support/TestSupport.h"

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

// Report text prints: the pitch codes around the text, no DC4 DC2 lead.
TEST(CompanyTextPrint, BytesToAFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("report.txt");
    clsCompany c;
    EXPECT_EQ(c.StartPrintJob(1, QString(), {}), 0);
    const int fno = c.StartPrintJob(1, path, {});
    ASSERT_GT(fno, 0);
    qint16 line = 0;
    c.SendText("AB", line, true, 12, fno, 1);
    EXPECT_EQ(line, 1);
    c.SendText("", line, false, 5, fno, 1);
    c.SendText("AB", line, false, 7, fno, 1);
    c.Forward_ReversePaper(2.5f, true, 1, fno);
    c.Forward_ReversePaper(0, false, 1, fno); // nothing at all
    EXPECT_EQ(line, 1);
    EXPECT_TRUE(c.StopPrintJob(1, fno));
    EXPECT_EQ(ReadAll(path), Hex("1b4d41421b500d0a") + Hex("0e") + "AB" + Hex("1b6a241b6a241b6a12"));
    EXPECT_FALSE(print::files::IsOpen(fno));
}

TEST(CompanyTextPrint, PrinterFailuresAreSaid)
{
    auto& box = testsupport::ScriptedMsgBox::Instance();
    clsCompany c;
    // A missing file starts no job and says nothing.
    EXPECT_EQ(c.SendFileToPrinter(QStringLiteral("/nonexistent/file.txt"), QStringLiteral("Nowhere")), 0);
    box.Expect("The Printer Nowhere is not responding properly.");
    QTemporaryDir dir;
    QFile f(dir.filePath("t.txt"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("line one\nline two");
    f.close();
    EXPECT_EQ(c.SendFileToPrinter(f.fileName(), QStringLiteral("Nowhere")), 0);
    qint16 line = 0;
    EXPECT_FALSE(c.SendText("x", line, true, 10, 0, 0));
    EXPECT_TRUE(c.StopPrintJob(0, 0));
    box.VerifyDone();
}
