#include "reportengine/Cls_Onscreen.h"

#include "platform/db/Connection.h"
#include "platform/print/RawPrint.h"
#include "shared/general/PrinterModule.h"
#include "shared/general/mdlGeneral.h"

#include <QFile>
#include <QHash>
#include <cmath>

namespace {
QString Fit(const QString& text, int width, int align, bool keepZero = false)
{
    return PrinterModule::FormatField(text, std::max(width, 0), align, false, keepZero);
}
int RoundEven(double x) { return int(mdlGeneral::Round(x, 0, mdlGeneral::RoundMode::HalfToEven)); }
int Num(const QString& s) { return int(s.trimmed().toDouble()); }
constexpr int kDefaultPageLines = 72;
} // namespace

int Cls_Onscreen::Screen_ResWise_Width(int px) { return px <= 1024 ? 0 : RoundEven((px - 1024) / 9.0); }

int Cls_Onscreen::AvailableCharsFor(int innerWidthTwips, int screenWidthPx)
{
    return innerWidthTwips > 12000 ? Screen_ResWise_Width(screenWidthPx) + 125 : 96;
}

QColor Cls_Onscreen::LevelColor(int d)
{
    // Colours as BGR values, as the layouts keep them.
    static const unsigned bgr[] = {0, 0x404040, 0x546840, 0x808080, 0xC0C0C0};
    if (d < 1 || d > 4)
        return {};
    const unsigned c = bgr[d];
    return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
}

void Cls_Onscreen::GetDatabase(db::Connection& layouts)
{
    db::Recordset rs = layouts.OpenRecordset(
        QStringLiteral("SELECT File_Name, DD_Height, Footer_L, Print_Head, Print_Cmp, key_field FROM ddp_page "
                       "WHERE DD_Type = 0 AND DD_ID = ?"),
        {Rptid});
    Emphasis = true;
    if (rs.Eof())
        return;
    Page.fileBase = mdlGeneral::NullToStr(rs.Field(QStringLiteral("File_Name"))).trimmed();
    Page.height = int(mdlGeneral::NullToNum(rs.Field(QStringLiteral("DD_Height"))));
    Page.footerLines = int(mdlGeneral::NullToNum(rs.Field(QStringLiteral("Footer_L"))));
    Page.printHead = int(mdlGeneral::NullToNum(rs.Field(QStringLiteral("Print_Head"))));
    Page.printCmp = int(mdlGeneral::NullToNum(rs.Field(QStringLiteral("Print_Cmp"))));
    Emphasis = mdlGeneral::NullToNum(rs.Field(QStringLiteral("key_field"))) != 1;
}

int Cls_Onscreen::Vis(int p) const { return p < m_vis.size() ? Num(m_vis[p]) : p; }
int Cls_Onscreen::Align(int c) const { return c < m_align.size() ? Num(m_align[c]) : 0; }

bool Cls_Onscreen::InList(const QString& list, int p) const
{
    return (QLatin1Char(',') + list + QLatin1Char(',')).contains(QStringLiteral(",%1,").arg(p));
}

QString Cls_Onscreen::FormatValue(const QVariant& value, int p) const
{
    const QString text = mdlGeneral::NullToStr(value);
    if (!InList(strNumCols, p))
        return text;
    double x = 0;
    if (!text.trimmed().isEmpty()) {
        bool ok = false;
        x = value.toDouble(&ok);
        if (!ok)
            return text; // not a number: its own text, in its own cell
    }
    if (x == 0 && InList(strSuppressZero, p))
        return QStringLiteral(" ");
    const QString d = p < m_dec.size() ? m_dec[p].trimmed() : QString();
    const int dec = d.isEmpty() ? 2 : Num(d);
    if (InList(strFormates, p))
        return mdlGeneral::FormatAmount(x, dec, false, true, false);
    return mdlGeneral::FormatAmount(mdlGeneral::Round(x, dec, mdlGeneral::RoundMode::HalfToEven), dec, false, false,
                                    false);
}

void Cls_Onscreen::SetScreenWidths()
{
    TxtWidths.clear();
    for (const QString& s : strColSize.split(QLatin1Char(',')))
        TxtWidths.push_back(Num(s));
    ScrWidths = TxtWidths;
    const int U = int(TxtWidths.size()) - 1;
    int S = 0;
    for (int c = 0; c < U; ++c) {
        S += TxtWidths[size_t(c)] + 1;
        ScrWidths[size_t(c)] = TxtWidths[size_t(c)] + 1;
    }
    const int A = AvailableChars;
    const int tv = TxtWidths[size_t(std::min(Vis(v), U))];
    PageWidth = S + TxtWidths[size_t(U)] + v;
    if (v == 0)
        return;
    if (S < A - tv) {
        const int spare = RoundEven(double(A - tv - S) / v);
        int L = 0;
        for (int c = 0; c < U; ++c) {
            ScrWidths[size_t(c)] = TxtWidths[size_t(c)] + spare;
            L += ScrWidths[size_t(c)];
        }
        ScrWidths[size_t(std::min(Vis(v), U))] = A - L;
    } else {
        ScrWidths[size_t(std::min(Vis(v), U))] = tv + 1;
    }
}

QString Cls_Onscreen::Rule() const { return Fit(QString(PageWidth, QLatin1Char('-')), PageWidth, 0); }
void Cls_Onscreen::Put(const QString& s) { Text += s.toLatin1(); }
void Cls_Onscreen::Line(const QString& s)
{
    Put(s);
    Text += "\r\n";
    ++m_line;
}
void Cls_Onscreen::Body(const QString& s, bool emph) { Line(emph ? m_on + s + m_off : s); }

void Cls_Onscreen::PrintCompHead()
{
    if (NoCompanyHeader) {
        Line({}), Line({}), Line({});
    } else {
        Line(QStringLiteral("\x1b\x0e\x1bG") + Fit(m_compName, RoundEven(PageWidth / 2.0), 2) + QStringLiteral("\x1bH"));
        Line({});
        Line(Fit(m_CompAddr, PageWidth, 2));
    }
    if (!m_CompAddr.isEmpty())
        Line({});
    Line(Fit(RptCaption, PageWidth, 2));
    Line({});
}

void Cls_Onscreen::PrintHeadOpts()
{
    const QStringList caps = HeadOpt.isEmpty() ? QStringList() : HeadOpt.split(QLatin1Char('|'));
    const QStringList vals = HeadOptVal.split(QLatin1Char('|'));
    const int q = RoundEven(PageWidth / 4.0);
    for (int i = 0; i < caps.size(); ++i) {
        Put(Fit(caps[i], q, 0) + QLatin1Char(':') + Fit(i < vals.size() ? vals[i] : QString(), q, 0));
        if (i % 2 == 1)
            Line({});
    }
    Line({});
}

void Cls_Onscreen::PrintSumBox()
{
    const QStringList lines = TPRptSummary.split(QLatin1Char('|'));
    const int w = PageWidth;
    int b = 0;
    for (const QString& l : lines)
        b = std::max(b, int(l.size()));
    const QString margin(b < w - 4 ? RoundEven((w - b - 4) / 2.0) : 0, QLatin1Char(' '));
    const int inner = b + 10 < w ? b + 9 : w - 1;
    Line(margin + QChar(218) + QString(inner, QChar(196)) + QChar(191) + margin);
    for (const QString& l : lines)
        Line(margin + QChar(179) + Fit(l, inner, 0) + QChar(179) + margin);
    Line(margin + QChar(192) + QString(inner, QChar(196)) + QChar(217) + margin);
}

void Cls_Onscreen::SplitCaptions()
{
    const int n = v + 1;
    QStringList upper, lower;
    std::vector<int> scr(size_t(n), 0), txt(size_t(n), 0);
    for (int p = 0; p < n; ++p) {
        const int c = Vis(p);
        const QStringList parts = (c < m_caps.size() ? m_caps[c] : QString()).split(QLatin1Char(','));
        upper << (parts.size() == 1 ? QString() : parts[0]);
        lower << (parts.size() == 1 ? parts[0] : parts[1]);
    }
    auto own = [&](int p) {
        scr[size_t(p)] = ScrWidths[size_t(Vis(p))];
        txt[size_t(p)] = TxtWidths[size_t(Vis(p))];
    };
    int i = 0;
    while (i <= v) {
        if (upper[i].isEmpty() || i == v) {
            own(i++);
            continue;
        }
        own(i);
        int next = -1;
        for (int j = i + 1; j <= v; ++j) {
            if (upper[j].compare(upper[i], Qt::CaseInsensitive) == 0) {
                scr[size_t(i)] += ScrWidths[size_t(Vis(j))];
                txt[size_t(i)] += TxtWidths[size_t(Vis(j))];
                scr[size_t(j)] = txt[size_t(j)] = 0;
                upper[j].clear();
            } else if (j == i + 1) {
                own(j);
            } else {
                next = j;
                break;
            }
        }
        if (next < 0)
            break;
        i = next;
    }
    for (int p = 0; p < n; ++p) {
        const int c = Vis(p);
        if (scr[size_t(p)] > 0)
            ScrCapLine1 += Fit(upper[p], scr[size_t(p)], 2);
        TxtCapLine1 += (txt[size_t(p)] > 0 ? Fit(upper[p], txt[size_t(p)], 2) : QString()) + QLatin1Char(' ');
        ScrCapLine2 += Fit(lower[p], ScrWidths[size_t(c)], Align(c));
        TxtCapLine2 += Fit(lower[p], TxtWidths[size_t(c)], Align(c)) + QLatin1Char(' ');
    }
}

void Cls_Onscreen::PrintCaptions()
{
    ScrCapLine1.clear();
    ScrCapLine2.clear();
    m_caps = strCaption.split(QLatin1Char('|'));
    TwoLineCaptions = strCaption.contains(QLatin1Char(','));
    if (TwoLineCaptions) {
        SplitCaptions();
        Line(TxtCapLine1);
        Line(TxtCapLine2);
        return;
    }
    for (int p = 0; p <= v; ++p) {
        const int c = Vis(p);
        const QString cap = c < m_caps.size() ? m_caps[c] : QString();
        ScrCapLine1 += Fit(cap, ScrWidths[size_t(c)], Align(c));
        TxtCapLine1 += Fit(cap, TxtWidths[size_t(c)], Align(c)) + QLatin1Char(' ');
    }
    Line(TxtCapLine1);
}

void Cls_Onscreen::CheckPageEnd(int endFlag)
{
    if (Page.height == 0)
        Page.height = kDefaultPageLines;
    if (Page.height - 6 >= Page.footerLines + m_line && endFlag == 0)
        return;
    const int half = RoundEven(PageWidth / 2.0);
    Line(Rule());
    Put(Fit(QStringLiteral("Page No # %1").arg(m_page), half, 0));
    Line(Fit(endFlag == -1 ? QStringLiteral("End Of Report") : QStringLiteral("Contd...%1").arg(m_page + 1), half, 1));
    for (int n = m_line; n <= Page.height; ++n)
        Text += "\r\n";
    m_line = 1;
    ++m_page;
    if (endFlag == -1)
        return;
    if (Page.printCmp == 0)
        PrintCompHead();
    if (Page.printHead == 0)
        PrintHeadOpts();
    Line(Rule());
    Line(TxtCapLine1);
    if (!TxtCapLine2.isEmpty())
        Line(TxtCapLine2);
    Line(Rule());
    if (m_lastNode >= 0 && Nodes[size_t(m_lastNode)].parent >= 0) {
        const Node& g = Nodes[size_t(Nodes[size_t(m_lastNode)].parent)];
        Line(m_on + g.text.left(TxtWidths.empty() ? 0 : TxtWidths[0]) + m_off);
    }
}

bool Cls_Onscreen::LoadValues()
{
    m_line = m_page = 1;
    m_on = Emphasis ? QStringLiteral("\x1bG") : QString();
    m_off = Emphasis ? QStringLiteral("\x1bH") : QString();
    m_fields = strFields.split(QLatin1Char(','));
    m_align = strColAlign.split(QLatin1Char(','));
    m_dec = strcoldecimals.split(QLatin1Char(','));
    m_vis = strcolvisible.split(QLatin1Char(','));
    v = int(m_vis.size()) - 1;
    Nodes.clear();
    Text.clear();
    TxtCapLine1.clear();
    TxtCapLine2.clear();
    SetScreenWidths();
    const int U = int(TxtWidths.size()) - 1;
    for (QString& s : m_vis) // a position beyond the columns shows the last one
        if (Num(s) > U)
            s = QString::number(U);

    const reports::DataSet& rs = RstData;
    const int N = rs.RowCount();
    RecordCount = N; // counted from the rows themselves
    const int cLvl = rs.Column(QStringLiteral("Lvlno"));
    const int cIndx = rs.Column(QStringLiteral("indx"));
    const int cHid = rs.Column(QStringLiteral("Hid"));
    const int cZoom = rs.Column(QStringLiteral("ZoomCol"));
    const int cDr = rs.Column(QStringLiteral("2205")), cCr = rs.Column(QStringLiteral("2206"));
    std::vector<int> colOf(size_t(v + 1), -1);
    for (int p = 0; p <= v; ++p)
        colOf[size_t(p)] = rs.Column(p == 0 ? m_fields.value(0) : m_fields.value(Vis(p)));
    auto cell = [&](const std::vector<QVariant>& row, int c) { return c >= 0 && c < int(row.size()) ? row[size_t(c)] : QVariant(); };

    // Totals per group node and the grand total (last slot).
    std::vector<std::vector<double>> tot(size_t(N + 1), std::vector<double>(size_t(v + 1), 0.0));
    QHash<QString, int> byKey;

    PrintCompHead();
    PrintHeadOpts();
    if (!TPRptSummary.isEmpty())
        PrintSumBox();
    Line(Rule());
    PrintCaptions();
    Line(Rule());

    const int c0 = Vis(0);
    auto totalLine = [&](int g, bool screen) {
        const Node& n = Nodes[size_t(g)];
        const int a = n.depth;
        QString s = screen ? Fit(n.text.trimmed(), ScrWidths[size_t(c0)] - 2 * a - 1, 0)
                           : QString(2 * a, QLatin1Char(' ')) +
                                 Fit(n.text.trimmed() + QStringLiteral(" Total"), TxtWidths[size_t(c0)] - 2 * a, 0) +
                                 QLatin1Char('|');
        for (int p = 1; p <= v; ++p) {
            const int c = Vis(p);
            const QString t = InList(strTotals, p) ? FormatValue(tot[size_t(g)][size_t(p)], p) : QString();
            s += screen ? Fit(t, ScrWidths[size_t(c)], Align(c))
                        : Fit(t, TxtWidths[size_t(c)], Align(c)) + (p == v ? QString() : QStringLiteral("|"));
        }
        return s;
    };
    auto ancestorAt = [&](int node, int depth) {
        while (node >= 0 && Nodes[size_t(node)].depth > depth)
            node = Nodes[size_t(node)].parent;
        return node;
    };
    auto closeGroup = [&](int g) {
        CheckPageEnd(0);
        Line(Rule());
        CheckPageEnd(0);
        Body(totalLine(g, false), true);
        CheckPageEnd(0);
        Line(Rule());
    };

    int prevLevel = 0;
    for (int r = 0; r < N; ++r) {
        const auto& row = rs.rows[size_t(r)];
        const int lvl = int(mdlGeneral::NullToNum(cell(row, cLvl)));
        Node n;
        n.key = QStringLiteral("A") + mdlGeneral::NullToStr(cell(row, cIndx));
        if (lvl != 1)
            n.parent = byKey.value(QStringLiteral("A") + mdlGeneral::NullToStr(cell(row, cHid)), -1);
        n.depth = n.parent >= 0 ? Nodes[size_t(n.parent)].depth + 1 : 0;
        if (cZoom >= 0)
            n.zoomKey = mdlGeneral::NullToNum(cell(row, cZoom));
        const int me = int(Nodes.size());
        if (lvl < prevLevel && m_lastNode >= 0) {
            // The group that ends here: the previous row's ancestor at this row's depth.
            const int g = ancestorAt(Nodes[size_t(m_lastNode)].parent, n.depth);
            if (g >= 0)
                closeGroup(g);
        }
        if (n.parent >= 0)
            Nodes[size_t(n.parent)].hasChildren = true;
        const int d = n.depth;
        QString scr, txt;
        for (int p = 0; p <= v; ++p) {
            const int c = Vis(p);
            if (p == 0) {
                const QString name = mdlGeneral::NullToStr(cell(row, colOf[0]));
                scr += Fit(name, ScrWidths[size_t(c)] - 2 * d - 1, 0) + QLatin1Char(' ');
                txt += Fit(QString(2 * d, QLatin1Char(' ')) + name, TxtWidths[size_t(c)], 0) + QLatin1Char('|');
                continue;
            }
            const QString s = FormatValue(cell(row, colOf[size_t(p)]), p);
            const bool keep = !(InList(strSuppressZero, p) || d == 0);
            scr += Fit(s, ScrWidths[size_t(c)] - 1, Align(c), keep) + (p == v ? QString() : QStringLiteral(" "));
            txt += Fit(s, TxtWidths[size_t(c)], Align(c), keep) + (p == v ? QString() : QStringLiteral("|"));
        }
        n.text = scr;
        n.altBack = (me + 1) % 2 == 1;
        n.fore = LevelColor(d);
        if (Rptid == 13221 && cDr >= 0 && cCr >= 0 &&
            mdlGeneral::Round(mdlGeneral::NullToNum(cell(row, cDr)), 2) !=
                mdlGeneral::Round(mdlGeneral::NullToNum(cell(row, cCr)), 2))
            n.fore = QColor(255, 0, 0);
        byKey.insert(n.key, me);
        Nodes.push_back(n);
        m_lastNode = me;
        CheckPageEnd(0);
        Body(txt, lvl == 1);
        // Every ancestor, at any depth, adds up this row.
        for (int p = 1; p <= v; ++p) {
            if (!InList(strTotals, p))
                continue;
            const double x = mdlGeneral::NullToNum(cell(row, colOf[size_t(p)]));
            for (int a = n.parent; a >= 0; a = Nodes[size_t(a)].parent)
                tot[size_t(a)][size_t(p)] += x;
            tot[size_t(N)][size_t(p)] += x;
        }
        prevLevel = lvl;
    }
    for (int i = 0; i < int(Nodes.size()); ++i) {
        Node& n = Nodes[size_t(i)];
        if (n.hasChildren)
            n.tag = totalLine(i, true);
        else if (n.zoomKey != 0)
            n.tag = QString::number(n.zoomKey, 'f', 0);
    }

    if (m_lastNode >= 0 && Nodes[size_t(m_lastNode)].parent >= 0) {
        CheckPageEnd(0);
        Line(Rule());
        CheckPageEnd(0);
        Body(totalLine(ancestorAt(m_lastNode, 0), false), true);
    }
    CheckPageEnd(0);
    Line(Rule());
    CheckPageEnd(0);
    QString gs = Fit(QStringLiteral("Total"), ScrWidths[size_t(c0)], 0);
    QString gt = Fit(QStringLiteral("Grand Total"), TxtWidths[size_t(c0)], 0) + QLatin1Char('|');
    for (int p = 1; p <= v; ++p) {
        const int c = Vis(p);
        const QString g = FormatValue(tot[size_t(N)][size_t(p)], p);
        gs += Fit(g, ScrWidths[size_t(c)], Align(c));
        gt += Fit(g, TxtWidths[size_t(c)], Align(c)) + (p == v ? QString() : QStringLiteral("|"));
    }
    Body(gt, true);
    CheckPageEnd(-1);
    FooterLine = gs;

    File_Name = TextFolder.isEmpty()
                    ? print::UniqueTextFile(Page.fileBase.isEmpty() ? QStringLiteral("WK_Txt") : Page.fileBase)
                    : TextFolder + QLatin1Char('/') +
                          (Page.fileBase.isEmpty() ? QStringLiteral("WK_Txt") : Page.fileBase) +
                          QStringLiteral(".txt");
    QFile f(File_Name);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(Text) == Text.size();
}
