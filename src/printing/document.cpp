#include "printing/document.h"

#include "platform/db/Connection.h"
#include "platform/msg/MsgBox.h"
#include "platform/print/RawPrint.h"
#include "printing/Module1.h"
#include "printing/mdlTextPrinting.h"

#include <QDate>

namespace {
QString Reset(int pitch) { return pitch == 12 ? QStringLiteral("\x1b" "P") : QStringLiteral("\x14\x12"); }

LayoutObject ObjectOf(const db::Recordset& rs)
{
    LayoutObject o;
    o.section = rs.GetInt("Obj_Section");
    o.line = qRound(rs.GetDouble("Line_No"));
    o.objId = rs.GetInt("Obj_ID");
    o.value = rs.GetString("Obj_Value");
    o.type = rs.GetInt("Obj_Type");
    o.format = rs.GetInt("Obj_Format");
    o.decimals = qRound(rs.GetDouble("Obj_Decimals"));
    o.suppress = rs.GetInt("Obj_Supress");
    o.pitch = rs.GetInt("Obj_Font");
    o.left = qRound(rs.GetDouble("Obj_Left"));
    o.width = qRound(rs.GetDouble("Obj_Width"));
    o.bold = rs.GetInt("Obj_Bold") == 1;
    o.underline = rs.GetInt("Obj_ULine") == 1;
    o.italic = rs.GetInt("Obj_Italic") == 1;
    o.align = rs.GetInt("Obj_Align");
    o.extraWidth = rs.GetString("Obj_ColColor").trimmed().toInt();
    o.colSup = rs.GetInt("Obj_ColSup");
    o.printOn = rs.GetInt("Obj_Print");
    return o;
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
    db::Recordset rs = core.OpenRecordset(
        QStringLiteral("SELECT * FROM ddp_Cols WHERE DD_ID = ? AND Obj_Section IN (1, 2, 3) "
                       "ORDER BY Obj_Section, Line_No, Obj_Left"),
        {layoutId});
    for (; !rs.Eof(); rs.MoveNext()) {
        LayoutObject o = ObjectOf(rs);
        (o.section == 1 ? l.header : o.section == 2 ? l.detail : l.footer).push_back(std::move(o));
    }
    return l;
}

bool document::ShowsOnPage(const LayoutObject& o) const
{
    switch (o.printOn) {
    case 1: return m_pageNo == 1;
    case 2: return m_pageNo == m_pageCount;
    case 3: return m_pageNo != m_pageCount;
    default: return true;
    }
}

QString document::FormatObjectValue(const LayoutObject& o, const QString& value, int width)
{
    QString out;
    if (o.left > m_columnNo)
        out += QString(o.left - m_columnNo, QLatin1Char(' '));
    const bool needCode = o.pitch != m_pitchCode;
    if (needCode && m_pitchCode != 0)
        out += Reset(m_pitchCode);
    m_columnNo = qMax(m_columnNo, o.left) + width;
    m_pitchCode = o.pitch;
    if (needCode)
        out += QString::fromLatin1(print::escp::PitchCodes(o.pitch).first);
    QString body = value;
    if (o.type == 1 && (o.format == 0 || o.format == 1)) {
        bool isNum = false;
        const double v = value.toDouble(&isNum);
        body = Module1::FormatNumber(isNum ? v : 0.0, o.decimals, o.suppress != 0, o.format == 0);
    } else if (o.type == 2) {
        static const char* const pats[] = {"dd/MM/yyyy", "dd/MMM/yyyy", "dd/MM/yy", "MM/yyyy", "MMM/yyyy", "MM/yy"};
        const QDate d = QDate::fromString(value, Qt::ISODate);
        if (d.isValid() && o.format >= 0 && o.format < 6)
            body = QLocale::c().toString(d, QString::fromLatin1(pats[o.format]));
    }
    if (o.objId == 301)
        body = QString(width, QLatin1Char('-'));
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
    return out;
}

// One physical line; a pitch left in force is closed before the line end,
// and the composed text is kept whatever its last object's pitch.
void document::WriteLine(const QString& text)
{
    QString line = text;
    if (m_pitchCode != 0)
        line += Reset(m_pitchCode);
    m_pitchCode = 0;
    m_columnNo = 1;
    if (!mdlTextPrinting::SendText(line, m_pageLineNo, -1, 10, m_fileNo, Destination))
        m_ok = false;
}

// The rest of the page in blank lines: every page is exactly DD_Height lines.
void document::FillPage()
{
    while (m_pageLineNo < m_layout.pageHeight && m_ok)
        WriteLine({});
}

void document::PrintSection(const std::vector<LayoutObject>& objs, int height, bool footer)
{
    if (height < 1)
        return;
    int lineNo = 1;
    QString pending;
    for (const LayoutObject& o : objs) {
        if (o.line > height)
            break;
        while (lineNo < o.line) {
            WriteLine(pending);
            pending.clear();
            ++lineNo;
        }
        const QString value = ShowsOnPage(o) && FieldValue ? FieldValue(*this, o.objId, -1) : QString();
        pending += FormatObjectValue(o, value, o.width + (footer ? o.extraWidth : 0));
    }
    while (lineNo <= height) {
        WriteLine(pending);
        pending.clear();
        ++lineNo;
    }
}

// Detail lines, at most Dtl_Lines to a page; a break prints the footer,
// fills the page and starts the next one with its header.
void document::PrintDetailSection()
{
    const int perPage = m_layout.printCmp != 0 ? 0 : m_layout.detailLines;
    int onPage = 0;
    for (int i = 0; i < LineCount && m_ok; ++i) {
        if (perPage > 0 && onPage == perPage) {
            PrintSection(m_layout.footer, m_layout.footerLines, true);
            FillPage();
            ++m_pageNo;
            m_pageLineNo = 0;
            PrintSection(m_layout.header, m_layout.headerLines, false);
            onPage = 0;
        }
        QString pending;
        for (const LayoutObject& o : m_layout.detail) {
            const QString value = ShowsOnPage(o) && FieldValue ? FieldValue(*this, o.objId, i) : QString();
            pending += FormatObjectValue(o, value, o.width);
        }
        WriteLine(pending);
        ++onPage;
        if (m_layout.carryFwd == 1 && (perPage <= 0 || onPage < perPage)) {
            WriteLine({});
            ++onPage;
        }
    }
    if (perPage > 0 && m_layout.skipDtlEmptyLines)
        while (onPage < perPage && m_ok) {
            WriteLine({});
            ++onPage;
        }
}

void document::PrintCopy()
{
    m_pageLineNo = 0;
    m_pageNo = 1;
    m_columnNo = 1;
    m_pitchCode = 0;
    if (m_layout.detailLines > 0) {
        const int n = LineCount * (m_layout.carryFwd != 0 ? 2 : 1);
        m_pageCount = qMax(1, (n + m_layout.detailLines - 1) / m_layout.detailLines);
    } else {
        m_pageCount = 1; // a document without paging is one page
    }
    if (CopyStarts)
        CopyStarts(*this);
    PrintSection(m_layout.header, m_layout.headerLines, false);
    PrintDetailSection();
    PrintSection(m_layout.footer, m_layout.footerLines, true);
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
    if (!Main_Cn)
        return false;
    m_layout = ReadDocumentLayout(*Main_Cn, DocumentType_Id);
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
    for (int c = 0; c < Copies && m_ok; ++c)
        PrintCopy();
    if (m_ok && m_layout.reverseLines > 0)
        m_ok = mdlTextPrinting::Forward_ReversePaper(m_layout.reverseLines, false, Destination, m_fileNo);
    const bool stopped = mdlTextPrinting::StopPrintJob(Destination, m_fileNo);
    return m_ok && stopped;
}
