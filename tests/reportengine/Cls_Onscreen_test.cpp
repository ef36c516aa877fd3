#include "reportengine/Cls_Onscreen.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Group / account rows: name, amount, in levels.
struct Row {
    int lvl;
    int indx;
    int hid;
    QVariant name;
    QVariant amount;
};

std::unique_ptr<Cls_Onscreen> Engine(const std::vector<Row>& rows, const QString& folder)
{
    auto e = std::make_unique<Cls_Onscreen>();
    e->Rptid = 13200;
    e->m_compName = "Sri Balaji Traders";
    e->m_CompAddr = "Main Road";
    e->RptCaption = "Groups and Accounts";
    e->RstData.columns = {"Name", "Lvlno", "indx", "Hid", "Amt", "Qty", "Rate"};
    for (const Row& r : rows)
        e->RstData.rows.push_back({r.name, r.lvl, r.indx, r.hid, r.amount, r.amount, QString()});
    e->strFields = "Name,Amt,Qty,Rate";
    e->strCaption = "Particulars|Amount|Qty|Rate";
    e->strColSize = "30,12,12,12";
    e->strColAlign = "0,1,1,1";
    e->strcolvisible = "0,1,2,3";
    e->strcoldecimals = "0,2,0,2";
    e->strNumCols = "1,2,3";
    e->strTotals = "1";
    e->TextFolder = folder;
    return e;
}

QStringList Lines(const QByteArray& text)
{
    QStringList l = QString::fromLatin1(text).split(QStringLiteral("\r\n"));
    l.removeLast(); // after the last line end
    return l;
}

TEST(Cls_Onscreen, ScreenWidthsAndPageWidth)
{
    QTemporaryDir dir;
    auto e = Engine({{1, 1, 0, "Assets", 0}}, dir.path());
    e->AvailableChars = 96;
    e->LoadValues();
    EXPECT_EQ(e->ScrWidths, (std::vector<int>{39, 21, 21, 15}));
    EXPECT_EQ(e->PageWidth, 72);

    struct { int twips, px, chars; } cases[] = {{11000, 1920, 96}, {15000, 1280, 153}, {15000, 1024, 125}};
    for (auto c : cases)
        EXPECT_EQ(Cls_Onscreen::AvailableCharsFor(c.twips, c.px), c.chars) << c.twips << " " << c.px;
    EXPECT_EQ(Cls_Onscreen::Screen_ResWise_Width(1920), 100);
}

TEST(Cls_Onscreen, PagesBreakWithFootersAndEndOfReport)
{
    QTemporaryDir dir;
    std::vector<Row> rows;
    for (int i = 1; i <= 200; ++i)
        rows.push_back({1, i, 0, QStringLiteral("Account %1").arg(i), i});
    auto e = Engine(rows, dir.path());
    e->LoadValues();
    const QStringList l = Lines(e->Text);
    ASSERT_EQ(l.size() % 72, 0) << "every page is padded to 72 lines";
    const int pages = int(l.size()) / 72;
    ASSERT_GE(pages, 4);
    // Page one: rule on line 67, footer on line 68, then four empty lines.
    EXPECT_EQ(l[66], QString(72, '-'));
    EXPECT_TRUE(l[67].startsWith("Page No # 1"));
    for (int i = 68; i < 72; ++i)
        EXPECT_TRUE(l[i].isEmpty()) << i;
    const QString footer3 = l[2 * 72 + 67];
    EXPECT_TRUE(footer3.startsWith("Page No # 3"));
    EXPECT_TRUE(footer3.endsWith("Contd...4"));
    EXPECT_EQ(footer3.size(), 72);
    QString last;
    for (const QString& line : l)
        if (line.startsWith("Page No # "))
            last = line;
    EXPECT_TRUE(last.startsWith(QStringLiteral("Page No # %1").arg(pages)));
    EXPECT_TRUE(last.endsWith("End Of Report")) << last.toStdString();
    EXPECT_TRUE(QFile::exists(e->File_Name));
    EXPECT_TRUE(e->File_Name.endsWith("WK_Txt.txt"));
}

TEST(Cls_Onscreen, ClosingTotalCoversEveryDepth)
{
    QTemporaryDir dir;
    auto e = Engine({{1, 1, 0, "Assets", 0},
                     {2, 2, 1, "Current Assets", 0},
                     {3, 3, 2, "Bank", 0},
                     {4, 4, 3, "State Bank", 500},
                     {1, 5, 0, "Liabilities", 0},
                     {2, 6, 5, "Capital", 70}},
                    dir.path());
    e->LoadValues();
    const QString text = QString::fromLatin1(e->Text);
    const QStringList l = Lines(e->Text);
    int closing = -1;
    for (int i = 0; i < l.size(); ++i)
        if (l[i].contains("Assets Total"))
            closing = i;
    ASSERT_GE(closing, 0) << text.toStdString();
    EXPECT_TRUE(l[closing].contains("500.00")) << l[closing].toStdString();
    EXPECT_FALSE(text.contains("Current Assets Total")) << "one closing line per fall";
    EXPECT_TRUE(text.contains("Liabilities Total"));
    // The collapsed text of the top group carries its total.
    ASSERT_EQ(e->Nodes.size(), 6u);
    EXPECT_TRUE(e->Nodes[0].hasChildren);
    EXPECT_TRUE(e->Nodes[0].tag.contains("500.00"));
    EXPECT_TRUE(e->Nodes[2].tag.contains("500.00"));
    EXPECT_EQ(e->Nodes[3].depth, 3);
    EXPECT_TRUE(e->FooterLine.contains("570.00"));
    EXPECT_EQ(e->RecordCount, 6);
    EXPECT_EQ(e->Nodes[0].altBack, true);
    EXPECT_EQ(e->Nodes[1].altBack, false);
}

TEST(Cls_Onscreen, NullNameAndTextInNumberColumnKeepTheirCells)
{
    QTemporaryDir dir;
    auto e = Engine({{1, 1, 0, QVariant(), "abc"}, {1, 2, 0, "Cash", 12.5}}, dir.path());
    e->LoadValues();
    const QString a = e->Nodes[0].text, b = e->Nodes[1].text;
    EXPECT_EQ(a.size(), b.size());
    // The amount cell stands where the other row's does.
    EXPECT_EQ(a.indexOf("abc") + 3, b.indexOf("12.50") + 5);
}

TEST(Cls_Onscreen, TwoLineCaptionsShareUpperCells)
{
    QTemporaryDir dir;
    auto e = Engine({{1, 1, 0, "Soap", 1}}, dir.path());
    e->RstData.columns << "V1";
    e->RstData.rows[0].push_back(2);
    e->strFields = "Name,Amt,Qty,Rate,V1";
    e->strCaption = "Item|Opening,Qty|Opening,Value|Closing,Qty|Closing,Value";
    e->strColSize = "20,10,10,10,10";
    e->strColAlign = "0,1,1,1,1";
    e->strcolvisible = "0,1,2,3,4";
    e->LoadValues();
    EXPECT_TRUE(e->TwoLineCaptions);
    const QString up = e->TxtCapLine1, low = e->TxtCapLine2;
    EXPECT_TRUE(up.startsWith(QString(21, ' ')));
    EXPECT_EQ(up.indexOf("Opening"), 28);
    EXPECT_GT(up.indexOf("Closing"), up.indexOf("Opening") + 10);
    EXPECT_EQ(low.simplified(), "Item Qty Value Qty Value");
}

} // namespace
