#include "printing/document.h"

#include "platform/db/Connection.h"
#include "platform/msg/MsgBox.h"
#include "platform/print/RawPrint.h"
#include "printing/Module1.h"
#include "printing/mdlTextPrinting.h"

#include <QDate>
#include <QLocale>
#include <QRegularExpression>

#include <charconv>
#include <cmath>

namespace {
QString Reset(int pitch) { return pitch == 12 ? QStringLiteral("\x1b" "P") : QStringLiteral("\x14\x12"); }

// A paper feed of quarter lines: ESC J (forward) or ESC j (back), 9/216 inch
// each.  The designer writes 1 to 4; more than 14 would not fit one byte of
// the printer's text, so the feed stops there.
QString QuarterFeed(int quarters, bool back)
{
    const int n = qBound(0, quarters, 14);
    if (n == 0)
        return {};
    return QStringLiteral("\x1b") + QLatin1Char(back ? 'j' : 'J') + QChar(9 * n);
}

// The continuation entries of a line: its piece measures make one
// continuation line of their own, else its serials or parameter lines.
QStringList ContinuationEntries(const DetailLineExtras& x)
{
    return x.stockValues.isEmpty() ? x.contLines : QStringList{QString(), QString()};
}

// The columns of a layout object, in the order ObjectOf reads them.
const char* const kObjectColumns =
    "Obj_Section, Line_No, Obj_ID, Obj_Value, Obj_Type, Obj_Format, Obj_Decimals, Obj_Supress, Obj_Font, "
    "Obj_Left, Obj_Width, Obj_Bold, Obj_ULine, Obj_Italic, Obj_Align, Obj_ColColor, Obj_ColSup, Obj_Print, "
    "Obj_Flines, Obj_BLInes";

LayoutObject ObjectOf(const db::Row& r)
{
    const auto num = [&r](int i) { return int(std::lround(r.GetDouble(i))); };
    LayoutObject o;
    o.section = num(0);
    o.line = num(1);
    o.objId = num(2);
    o.value = r.GetString(3);
    o.type = num(4);
    o.format = num(5);
    o.decimals = num(6);
    o.suppress = num(7);
    o.pitch = num(8);
    o.left = num(9);
    o.width = num(10);
    o.bold = num(11) == 1;
    o.underline = num(12) == 1;
    o.italic = num(13) == 1;
    o.align = num(14);
    o.extraWidth = r.GetString(15).trimmed().toInt();
    o.colSup = num(16);
    o.printOn = num(17);
    o.feedBefore = num(18);
    o.feedAfter = num(19);
    return o;
}

// A value's number: plain decimal text read without the locale's rules.
bool ParseNumber(const QString& text, double& v)
{
    const QByteArray t = text.trimmed().toLatin1();
    if (t.isEmpty())
        return false;
    const char* begin = t.constData() + (t.startsWith('+') ? 1 : 0);
    const char* digits = begin + (*begin == '-' ? 1 : 0);
    if (!((*digits >= '0' && *digits <= '9') || *digits == '.'))
        return false; // no names such as "nan" or "inf"
    const auto [end, ec] = std::from_chars(begin, t.constData() + t.size(), v);
    return ec == std::errc() && end == t.constData() + t.size();
}

// A number object's text by its format: 0 Indian and 1 thousands grouping,
// 2 plain; other formats leave the text as it is.
QString NumberText(const LayoutObject& o, const QString& value)
{
    double n = 0;
    if (!ParseNumber(value, n))
        n = 0;
    if (o.format == 0 || o.format == 1)
        return Module1::FormatNumber(n, o.decimals, o.suppress != 0, o.format == 0);
    if (o.format != 2)
        return value;
    if (n == 0 && o.suppress == 1)
        return {};
    if (o.decimals <= 0) {
        const double whole = std::round(n);
        return whole == 0 ? QString() : QString::number(whole, 'f', 0);
    }
    return QString::number(n, 'f', o.decimals);
}

QString DateText(const LayoutObject& o, const QString& value)
{
    static const char* const pats[] = {"dd/MM/yyyy", "dd/MMM/yyyy", "dd/MM/yy", "MM/yyyy", "MMM/yyyy", "MM/yy"};
    if (o.format < 0 || o.format >= 6)
        return value;
    QDate d = QDate::fromString(value.left(10), Qt::ISODate);
    if (!d.isValid())
        d = QDate::fromString(value, QStringLiteral("dd/MM/yyyy"));
    return d.isValid() ? QLocale::c().toString(d, QString::fromLatin1(pats[o.format])) : value;
}
} // namespace

DocumentLayout ReadDocumentLayout(db::Connection& core, int layoutId)
{
    DocumentLayout l;
    db::Recordset page = core.OpenRecordset(
        QStringLiteral("SELECT DD_Height, P_Head_L, Footer_L, Dtl_Lines, Rev_Lines, Carry_Fwd, Print_Cmp, Page_Brk, "
                       "Sub_Caption FROM ddp_page WHERE DD_ID = ?"),
        {layoutId});
    if (!page.Eof()) {
        l.hasPage = true;
        l.pageHeight = qRound(page.GetDouble("DD_Height"));
        l.headerLines = qRound(page.GetDouble("P_Head_L"));
        l.footerLines = qRound(page.GetDouble("Footer_L"));
        l.detailLines = qRound(page.GetDouble("Dtl_Lines"));
        l.reverseLines = qRound(page.GetDouble("Rev_Lines"));
        l.carryFwd = page.GetInt("Carry_Fwd");
        l.printCmp = page.GetInt("Print_Cmp");
        l.skipDtlEmptyLines = page.GetInt("Page_Brk") != 1;
        l.subCaption = page.GetString("Sub_Caption");
    }
    core.ForEachRow(QStringLiteral("SELECT %1 FROM ddp_Cols WHERE DD_ID = ? AND Obj_Section IN (1, 2, 3) "
                                   "ORDER BY Obj_Section, Line_No, Obj_Left")
                        .arg(QLatin1String(kObjectColumns)),
                    {layoutId}, [&l](const db::Row& r) {
                        LayoutObject o = ObjectOf(r);
                        (o.section == 1 ? l.header : o.section == 2 ? l.detail : l.footer).push_back(std::move(o));
                    });
    return l;
}

QList<qint64> ParseDocumentIds(const QString& list)
{
    QList<qint64> ids;
    for (const QString& part : list.split(QLatin1Char(','))) {
        if (part.trimmed().isEmpty())
            continue; // nothing between two commas
        bool ok = false;
        const qint64 id = part.trimmed().toLongLong(&ok);
        if (ok)
            ids << id;
        else
            MsgBox(QStringLiteral("\"%1\" is not a document number; it is not printed.").arg(part.trimmed()),
                   vbOKOnly);
    }
    return ids;
}

bool document::ShowsOnPage(const LayoutObject& o) const
{
    switch (o.printOn) {
    case 1: return m_pageNo == 1;
    case 2: return m_pageNo == m_pageCount;
    case 3: return m_pageNo != m_pageCount;
    case 4: return m_pageNo != 1;
    default: return true;
    }
}

QString document::FormatObjectValue(const LayoutObject& o, const QString& value, int width)
{
    if (!ShowsOnPage(o))
        return {};
    QString body = value;
    if (o.type == 1)
        body = NumberText(o, value);
    else if (o.type == 2)
        body = DateText(o, value);
    QString out = QuarterFeed(o.feedBefore, false);
    if (o.left > m_columnNo)
        out += QString(o.left - m_columnNo, QLatin1Char(' '));
    const bool needCode = o.pitch != m_pitchCode;
    if (needCode && m_pitchCode != 0)
        out += Reset(m_pitchCode);
    m_columnNo = qMax(m_columnNo, o.left) + width;
    m_pitchCode = o.pitch;
    if (needCode)
        out += QString::fromLatin1(print::escp::PitchCodes(o.pitch).first);
    if (o.objId == 301)
        body = QString(width, QLatin1Char('-'));
    else if (o.objId == 302)
        body = QString(width, QChar(0x2500)); // byte 196 of the printer's character set
    else if (o.objId == 305)
        body = o.value.trimmed();
    body = Module1::FitText(body, width, o.align);
    if (o.bold)
        out += QStringLiteral("\x1bG");
    if (o.underline)
        out += QStringLiteral("\x1b-1");
    if (o.italic)
        out += QStringLiteral("\x1b" "4");
    out += body;
    if (o.bold)
        out += QStringLiteral("\x1bH");
    if (o.underline)
        out += QStringLiteral("\x1b-0");
    if (o.italic)
        out += QStringLiteral("\x1b" "5");
    out += QuarterFeed(o.feedAfter, true);
    return out;
}

// One physical line; a pitch left in force is closed before the line end,
// and the composed text is kept whatever its last object's pitch.
void document::WriteLine(const QString& text, int pitch)
{
    QString line = text;
    if (m_pitchCode != 0)
        line += Reset(m_pitchCode);
    m_pitchCode = 0;
    m_columnNo = 1;
    if (!mdlTextPrinting::SendText(line, m_pageLineNo, -1, pitch, m_fileNo, Destination))
        m_ok = false;
}

// The rest of the page in blank lines: every page is exactly DD_Height lines.
void document::FillPage()
{
    while (m_pageLineNo < m_layout.pageHeight && m_ok)
        WriteLine({});
}

// A header or footer: objects on their lines, exactly height lines; an
// object below the section's last line does not print.  In the footer a
// 246 object lists the received stock, one line each, with the one other
// object of each line it takes.
void document::PrintSection(DocumentSource& src, const std::vector<LayoutObject>& objs, int height, bool footer)
{
    if (height < 1)
        return;
    int lineNo = 1;
    int listEnd = 0; // lines up to here belong to the stock list
    QString pending;
    for (const LayoutObject& o : objs) {
        if (o.line > height)
            break;
        if (o.line <= listEnd)
            continue;
        while (lineNo < o.line) {
            WriteLine(pending);
            pending.clear();
            ++lineNo;
        }
        if (footer && o.objId == 246) {
            // The list stands first on its line: what came before it there
            // prints as the line's one other object.
            pending.clear();
            m_columnNo = 1;
            m_pitchCode = 0;
            const QStringList rows = src.ReceivedStock();
            for (const QString& row : rows) {
                if (lineNo > height)
                    break;
                pending += FormatObjectValue(o, row, o.width);
                const LayoutObject* other = nullptr;
                int others = 0;
                for (const LayoutObject& x : objs)
                    if (x.line == lineNo && x.objId != 246 && ++others == 1)
                        other = &x;
                if (others == 1)
                    pending += FormatObjectValue(*other, ShowsOnPage(*other) ? src.FieldValue(*this, other->objId, -1)
                                                                             : QString(),
                                                 other->width);
                WriteLine(pending);
                pending.clear();
                listEnd = lineNo++;
            }
            continue;
        }
        const QString value = ShowsOnPage(o) ? src.FieldValue(*this, o.objId, -1) : QString();
        pending += FormatObjectValue(o, value, o.width + (footer ? o.extraWidth : 0));
    }
    while (lineNo <= height) {
        WriteLine(pending);
        pending.clear();
        ++lineNo;
    }
}

const LayoutObject* document::DetailObject(int code) const
{
    for (const LayoutObject& o : m_layout.detail)
        if (o.objId == code)
            return &o;
    return nullptr;
}

// The print lines of one document line: its first line; a continuation line
// for each entry that has text to show (serial numbers 405, parameter lines
// 423, piece measures 468); its description lines (250); the rest of its
// description in pieces of the 15019 object's width; a blank line when the
// layout carries one after each line.
std::vector<document::DetailPrintLine> document::DetailLinesOf(const DetailLineExtras& x) const
{
    std::vector<DetailPrintLine> out;
    out.push_back({DetailPrintLine::First, 0, {}});
    const LayoutObject* serial = DetailObject(405);
    const LayoutObject* param = DetailObject(423);
    const LayoutObject* measures = DetailObject(468);
    const QStringList entries = ContinuationEntries(x);
    for (int i = 0; i + 1 < int(entries.size()); ++i) {
        const bool shows = (serial && !entries[i + 1].trimmed().isEmpty()) ||
                           (param && !entries[i].trimmed().isEmpty()) ||
                           (measures && !x.stockValues.trimmed().isEmpty());
        if (shows)
            out.push_back({DetailPrintLine::Cont, i, {}});
    }
    if (DetailObject(250))
        for (int k = 0; k < int(x.description.size()); ++k)
            if (!x.description[k].trimmed().isEmpty())
                out.push_back({DetailPrintLine::Desc250, k, x.description[k]});
    if (const LayoutObject* piece = DetailObject(15019); piece && piece->width > 0)
        for (int k = 0; k < int(x.description.size()); ++k) {
            const QString rest = k == 0 ? x.description[k].mid(piece->width) : x.description[k];
            for (int at = 0; at < int(rest.size()); at += piece->width)
                out.push_back({DetailPrintLine::Piece15019, k, rest.mid(at, piece->width)});
        }
    if (m_layout.carryFwd == 1)
        out.push_back({DetailPrintLine::Blank, 0, {}});
    return out;
}

QString document::DetailValue(QString value) const
{
    double v = 0;
    return SuppressMinus && ParseNumber(value, v) && v < 0 ? QString::number(-v, 'g', 15) : value;
}

QString document::ComposeDetail(DocumentSource& src, int line, const DetailLineExtras& x, const DetailPrintLine& p)
{
    QString text;
    switch (p.kind) {
    case DetailPrintLine::First: {
        const QString firstEntry = ContinuationEntries(x).value(0);
        for (const LayoutObject& o : m_layout.detail) {
            if (o.objId == 423 || o.objId == 468 || o.objId == 250)
                continue; // they print on the lines below
            QString value;
            if (ShowsOnPage(o)) {
                if (o.objId == 405)
                    value = firstEntry;
                else
                    value = DetailValue(src.FieldValue(*this, o.objId, line));
                static const QRegularExpression kLineBreak(QStringLiteral("[\r\n]"));
                if (o.objId == 15019) // its first line only; the rest follows in pieces
                    value = value.section(kLineBreak, 0, 0);
            }
            text += FormatObjectValue(o, value, o.width);
        }
        break;
    }
    case DetailPrintLine::Cont: {
        const QStringList entries = ContinuationEntries(x);
        if (const LayoutObject* o = DetailObject(405))
            text += FormatObjectValue(*o, entries.value(p.entry + 1), o->width);
        if (const LayoutObject* o = DetailObject(423))
            text += FormatObjectValue(*o, entries.value(p.entry), o->width);
        if (const LayoutObject* o = DetailObject(468))
            text += FormatObjectValue(*o, DetailValue(x.stockValues), o->width);
        break;
    }
    case DetailPrintLine::Desc250:
        if (const LayoutObject* o = DetailObject(250))
            text = FormatObjectValue(*o, p.text, o->width);
        break;
    case DetailPrintLine::Piece15019:
        if (const LayoutObject* o = DetailObject(15019))
            text = FormatObjectValue(*o, p.text, o->width);
        break;
    case DetailPrintLine::Blank:
        break;
    }
    return text;
}

void document::PageBreak(DocumentSource& src)
{
    PrintSection(src, m_layout.footer, m_layout.footerLines, true);
    FillPage();
    ++m_pageNo;
    m_pageLineNo = 0;
    PrintSection(src, m_layout.header, m_layout.headerLines, false);
    m_detailLineNo = 1;
}

// Pages of a copy: every detail print line takes one of the page's
// Dtl_Lines; a document without lines, or one that never breaks, is one page.
int document::CountPages(DocumentSource& src) const
{
    if (m_layout.detailLines <= 0 || m_layout.printCmp != 0)
        return 1;
    qint64 lines = 0;
    for (int i = 0; i < src.LineCount(); ++i)
        lines += qint64(DetailLinesOf(src.Extras(i)).size());
    return qMax<qint64>(1, (lines + m_layout.detailLines - 1) / m_layout.detailLines);
}

// Detail lines, at most Dtl_Lines to a page with their continuation and
// description lines; a break prints the footer, fills the page and starts
// the next one with its header.  A layout without detail lines per page
// prints no detail.
void document::PrintDetailSection(DocumentSource& src)
{
    m_detailLineNo = 1;
    if (m_layout.detailLines <= 0)
        return;
    const bool breaks = m_layout.printCmp == 0;
    for (int i = 0; i < src.LineCount() && m_ok; ++i) {
        const DetailLineExtras x = src.Extras(i);
        for (const DetailPrintLine& p : DetailLinesOf(x)) {
            if (breaks && m_detailLineNo > m_layout.detailLines)
                PageBreak(src);
            // The line enters the running totals once the page it starts on
            // is settled: the footer of the page before does not count it.
            if (p.kind == DetailPrintLine::First)
                src.StartLine(*this, i);
            WriteLine(ComposeDetail(src, i, x, p));
            ++m_detailLineNo;
        }
    }
    if (breaks && m_skipDtlEmptyLines)
        while (m_detailLineNo <= m_layout.detailLines && m_ok) {
            WriteLine({});
            ++m_detailLineNo;
        }
}

void document::PrintCopy(DocumentSource& src)
{
    m_pageLineNo = 0;
    m_pageNo = 1;
    m_columnNo = 1;
    m_pitchCode = 0;
    m_pageCount = CountPages(src);
    src.StartCopy(*this);
    PrintSection(src, m_layout.header, m_layout.headerLines, false);
    PrintDetailSection(src);
    PrintSection(src, m_layout.footer, m_layout.footerLines, true);
    FillPage();
    if (!mdlTextPrinting::SendRaw(QByteArray("\x1bm"), m_fileNo, Destination))
        m_ok = false;
}

bool document::PrintDocument()
{
    // A step that fails says why and ends the run; the output is closed.
    try {
        return PrintRun();
    } catch (const std::exception& e) {
        mdlTextPrinting::StopPrintJob(Destination, m_fileNo);
        MsgBox(QString::fromUtf8(e.what()), vbOKOnly);
        return false;
    }
}

bool document::PrintRun()
{
    if (!Main_Cn || !OpenDocument)
        return false;
    m_printed = 0;
    m_layout = ReadDocumentLayout(*Main_Cn, DocumentType_Id);
    m_skipDtlEmptyLines = SkipDtlEmptyLinesOverride < 0 ? m_layout.skipDtlEmptyLines : SkipDtlEmptyLinesOverride != 0;
    if (Copies <= 0)
        Copies = 1;
    // The file route writes a file of its own unless the caller named one.
    if (Destination != 0 && File_Name.isEmpty())
        File_Name = print::UniqueTextFile(QStringLiteral("Invoice"));
    m_fileNo = mdlTextPrinting::StartPrintJob(Destination, File_Name, Printer_Name);
    if (Destination != 0 ? m_fileNo <= 0 : !mdlTextPrinting::JobOpen())
        return false;
    m_ok = true;
    if (m_layout.reverseLines > 0)
        m_ok = mdlTextPrinting::Forward_ReversePaper(m_layout.reverseLines, true, Destination, m_fileNo);
    for (qint64 id : DocIds) {
        if (!m_ok)
            break;
        const std::unique_ptr<DocumentSource> src = OpenDocument(id);
        if (!src)
            continue;
        for (int c = 0; c < Copies && m_ok; ++c)
            PrintCopy(*src);
        ++m_printed;
    }
    if (m_ok && m_layout.reverseLines > 0)
        m_ok = mdlTextPrinting::Forward_ReversePaper(m_layout.reverseLines, false, Destination, m_fileNo);
    const bool stopped = mdlTextPrinting::StopPrintJob(Destination, m_fileNo);
    return m_ok && stopped;
}
