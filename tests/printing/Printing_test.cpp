#include "platform/print/RawPrint.h"
#include "platform/print/ui/frmTextViewer.h"
#include "printing/ClsConversion.h"
#include "printing/ReportModule.h"
#include "printing/ui/PrintTextFile.h"
#include "session/company/CompanyOptions.h"
#include "session/company/clsCompany.h"
#include "shared/general/SessionState.h"
#include "printing/Module1.h"
#include "printing/mdlTextPrinting.h"
#include "support/TestSupport.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

namespace {
QByteArray Hex(const char* h) { return QByteArray::fromHex(h); }
QByteArray ReadAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class TextFileTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString path() const { return dir.filePath("doc.txt"); }
};
} // namespace

TEST_F(TextFileTest, DocumentPiecesLeadWithDc4Dc2)
{
    {
        QFile f(path());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("left over from an earlier print");
    }
    const int fno = mdlTextPrinting::StartPrintJob(1, path(), {});
    ASSERT_GT(fno, 0);
    qint16 line = 3;
    mdlTextPrinting::SendText("AB", line, -1, 12, fno, 1);
    EXPECT_EQ(line, 4);
    mdlTextPrinting::SendText("AB", line, 0, 5, fno, 1);
    mdlTextPrinting::SendText("", line, 1, 10, fno, 1); // only -1 ends a line
    EXPECT_EQ(line, 4);
    mdlTextPrinting::Forward_ReversePaper(2.5f, false, 1, fno);
    mdlTextPrinting::Forward_ReversePaper(0, true, 1, fno);
    EXPECT_TRUE(mdlTextPrinting::StopPrintJob(1, fno));
    EXPECT_EQ(ReadAll(path()), Hex("14121b4d41421b500d0a") + Hex("14120e4142") + Hex("1412") +
                                   Hex("14121b4a241b4a241b4a12") + Hex("1412"));
    EXPECT_EQ(mdlTextPrinting::StartPrintJob(1, QString(), {}), 0);
}

TEST(TextPrinting, UnknownPrinterSaysSoAndQueuesNothing)
{
    auto& box = testsupport::ScriptedMsgBox::Instance();
    box.Expect("The Printer Nowhere-LaserJet is not responding properly.");
    EXPECT_EQ(mdlTextPrinting::StartPrintJob(0, {}, QStringLiteral("Nowhere-LaserJet")), 0);
    EXPECT_FALSE(mdlTextPrinting::JobOpen());
    qint16 line = 0;
    EXPECT_FALSE(mdlTextPrinting::SendText("lost", line, -1, 10, 0, 0));
    EXPECT_TRUE(mdlTextPrinting::StopPrintJob(0, 0)); // nothing to stop
    box.VerifyDone();
}

TEST_F(TextFileTest, PutTextPiecesAndPageFill)
{
    const int fno = print::files::Open(path());
    ASSERT_EQ(fno, 1);
    gLineNo = 0;
    gPageNo = 0;
    Module1::PutText("ABC", 14, true, 1);
    EXPECT_EQ(gLineNo, 1);
    Module1::PutText("X", 15, false, 27);
    EXPECT_EQ(gLineNo, 1);
    print::files::Close(fno);
    EXPECT_EQ(ReadAll(path()), Hex("120e4142430d0a") + Hex("121b0f5812"));

    print::files::Open(path());
    gLineNo = 65;
    Module1::PutText("", 18, true, 1);
    EXPECT_EQ(gLineNo, 66);
    EXPECT_EQ(gPageNo, 0);
    Module1::PutText("", 18, true, 1);
    EXPECT_EQ(gLineNo, 0);
    EXPECT_EQ(gPageNo, 1);
    print::files::Close(1);
    EXPECT_EQ(ReadAll(path()).count("\r\n"), 2 + 5);
    gLineNo = 0;
    gPageNo = 0;
    EXPECT_THROW(Module1::PutText("x", 14, false, 1), print::PrintError);
}

TEST(Module1, FitText)
{
    struct Row { const char* text; int width; int align; const char* result; };
    const Row rows[] = {
        {"abcdef", 3, 1, "abc"}, {"", 5, 0, "     "}, {"", 5, 2, "     "}, {"abc", 0, 0, ""},
        {"abc", -2, 1, ""},      {"abc", 10, 2, "   abc    "}, {"abc", 8, 2, "   abc  "}, {"abc", 4, 2, " abc"},
        {"abc", 3, 2, "abc"},    {"ab", 5, 0, "ab   "}, {"ab", 5, 1, "   ab"},
    };
    for (const Row& r : rows)
        EXPECT_EQ(Module1::FitText(r.text, r.width, r.align), QString::fromLatin1(r.result))
            << r.text << " " << r.width << " " << r.align;
}

TEST(Module1, FormatNumber)
{
    struct Row { double amount; int decimals; bool blankZero; bool indian; const char* result; };
    const Row rows[] = {
        {1234567.891, 2, false, true, "12,34,567.89"}, {1234567.891, 2, false, false, "1,234,567.89"},
        {123456, 0, false, true, "1,23,456"},          {-1234, 0, false, true, "-1,234"},
        {-123, 0, false, true, "-123"},                {100000.5, 2, false, true, "1,00,000.50"},
        {0, 2, true, true, ""},                        {0, 2, false, true, "0.00"},
        {5, -1, false, true, ""},
    };
    for (const Row& r : rows)
        EXPECT_EQ(Module1::FormatNumber(r.amount, r.decimals, r.blankZero, r.indian), QString::fromLatin1(r.result))
            << r.amount;
}

TEST(ClsConversion, RupeesInWords)
{
    struct Row { double amount; const char* text; };
    const Row rows[] = {
        {100000.50, "Rupees One lac and Fifty Paise Only"},
        {1234567.89, "Rupees Twelve Lac Thirty Four thousand Five hundred Sixty Seven and Eighty Nine Paise Only"},
        {505, "Rupees Five hundred  and Five  Only"},
        {100.10, "Rupees One hundred  and Ten Paise Only"},
        {100.05, "Rupees One hundred and Five Paise Only"},
        {0.75, "Rupees and Seventy Five Paise Only"},
        {0, "Rupees  Only"},
        {1500000, "Rupees Fifteen Lac  Only"},
        {2100000, "Rupees Twenty One lac  Only"},
        {1000000000, "Rupees One Hundred Crore  Only"},
        {1050000000, "Rupees One Hundred and Five Crore  Only"},
        {3012.15, "Rupees Three thousand Twelve  and Fifteen Paise Only"},
        {-3012.15, "Rupees Three thousand Twelve  and Fifteen Paise Only"},
        {0.004, "Rupees  Only"},
        {0.005, "Rupees and One Paise Only"},
        // A hundred and ten crore and more read in full.
        {1230000000, "Rupees One Hundred and Twenty Three Crore  Only"},
    };
    ClsConversion c;
    for (const Row& r : rows)
        EXPECT_EQ(c.convtext(r.amount), QString::fromUtf8(r.text)) << r.text;
}

TEST(ReportModule, HeadingParameters)
{
    gCompanyName = QStringLiteral("Demo Traders");
    gCompanyAddress = QStringLiteral("12 Main Rd,Ramapur - 522001");
    QVariantMap p;
    gNoCompanyHeader = 0;
    ReportModule::SetReportHeader(p, QStringLiteral("Stock Summary "));
    EXPECT_EQ(p.value("cname").toString(), QStringLiteral("Demo Traders"));
    EXPECT_EQ(p.value("cadd").toString(), QStringLiteral("12 Main Rd,Ramapur - 522001"));
    EXPECT_EQ(p.value("head").toString(), QStringLiteral("Stock Summary ")); // trailing blank kept
    gNoCompanyHeader = -1;
    ReportModule::SetReportHeader(p, QStringLiteral("X"));
    ASSERT_TRUE(p.contains("cname"));
    EXPECT_EQ(p.value("cname").toString(), QString());
    EXPECT_EQ(p.value("cadd").toString(), QString());
    testsupport::ResetGlobals();
}

TEST(ReportModule, TextFileHandOver)
{
    // A missing file: nothing at all (the scripted box fails on any message).
    EXPECT_EQ(ReportModule::PrintTextFile(QStringLiteral("/nonexistent.txt"), -1, QStringLiteral("Nowhere")), 0);
    QTemporaryDir dir;
    QFile f(dir.filePath("r.txt"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("TRIAL BALANCE\r\n");
    f.close();
    // The viewer ignores the printer name.
    EXPECT_EQ(ReportModule::PrintTextFile(f.fileName(), 0, QStringLiteral("Nowhere")), 0);
    const auto views = QApplication::topLevelWidgets();
    frmTextViewer* shown = nullptr;
    for (QWidget* w : views)
        if (auto* v = qobject_cast<frmTextViewer*>(w))
            shown = v;
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->PageText(), QStringLiteral("TRIAL BALANCE"));
    shown->close();
}
