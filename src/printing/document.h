#pragma once
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <memory>
#include <vector>

namespace db {
class Connection;
}

// Stock documents printed as fixed-width text on a layout designed in the
// layout tables: ddp_page (the page) and ddp_Cols (its objects in three
// sections, 1 header, 2 detail, 3 footer).

// One object of a layout section.
struct LayoutObject {
    int section = 0;
    int line = 0;
    int objId = 0;
    QString value; // fixed text (Obj_Value)
    int type = 0;  // 1 number, 2 date
    int format = 0;
    int decimals = 0;
    int suppress = 0;
    int pitch = 0; // Obj_Font: 5, 8, 10, 12, 15; other values none
    int left = 1;
    int width = 0;
    bool bold = false, underline = false, italic = false;
    int align = 0;
    int extraWidth = 0; // Obj_ColColor read as a number (footer objects)
    int colSup = 0;
    int printOn = 0;     // Obj_Print: 0 every page, 1 first, 2 last, 3 all but the last, 4 all but the first
    int feedBefore = 0;  // Obj_Flines: quarter lines forward before the object
    int feedAfter = 0;   // Obj_BLInes: quarter lines back after the object
};

struct DocumentLayout {
    bool hasPage = false;
    int pageHeight = 0, headerLines = 0, footerLines = 0, detailLines = 0, reverseLines = 0;
    int carryFwd = 0, printCmp = 0;
    bool skipDtlEmptyLines = true;
    QString subCaption;
    std::vector<LayoutObject> header, detail, footer; // by line, then left
};

// The layout's page row and objects, read once (bound id).
DocumentLayout ReadDocumentLayout(db::Connection& core, int layoutId);

// What a document line prints below its first print line.
struct DetailLineExtras {
    // Continuation texts: code 405 prints entry 0 on the first print line and
    // entry i + 1 on continuation line i, code 423 entry i; there is one
    // continuation line fewer than entries.
    QStringList contLines;
    // Piece measures of the line (code 468); not empty: one continuation line.
    QString stockValues;
    // The line's description split into its lines (codes 250 and 15019).
    QStringList description;
};

class document;

// One document of a run as the pages see it: its lines, its field values and
// what each line prints below itself.
class DocumentSource {
public:
    virtual ~DocumentSource() = default;
    virtual int LineCount() const = 0;
    // At the start of every copy: running totals and per-copy values start again.
    virtual void StartCopy(const document& /*doc*/) {}
    // Once per document line of a copy, before the line prints.
    virtual void StartLine(const document& /*doc*/, int /*line*/) {}
    // The value of a field code; line is the detail line (from 0) or -1 for
    // header and footer fields.
    virtual QString FieldValue(const document& doc, int code, int line) = 0;
    virtual DetailLineExtras Extras(int /*line*/) const { return {}; }
    // Footer code 246: one footer line per text.
    virtual QStringList ReceivedStock() const { return {}; }
};

// Ids of a list as given ("12,13,", " 12 , 13"): blanks and empty entries
// are passed over; an entry that is not a number is skipped with a message
// naming it.
QList<qint64> ParseDocumentIds(const QString& list);

class document {
public:
    int DocumentType_Id = 0;
    int Copies = 1;
    QString Printer_Name;
    int Destination = 1; // 0 raw job to the printer, other values File_Name
    QString File_Name;   // empty: a file of its own in the text-file folder, named here
    db::Connection* Main_Cn = nullptr;
    // Set by the caller to override the layout's Page_Brk (the stock indent's
    // purchase order never feeds the rest of the detail area).
    int SkipDtlEmptyLinesOverride = -1; // -1 the layout decides, 0 off, 1 on
    // Detail values that are numbers print without their minus sign (the
    // company's option for sales documents printed as text).
    bool SuppressMinus = false;

    // The documents of the run, each on pages of its own, in the order given.
    // The opener gives the source of one id, or nothing when the document
    // is not there (it prints nothing).
    QList<qint64> DocIds;
    std::function<std::unique_ptr<DocumentSource>(qint64 id)> OpenDocument;

    // Prints the documents on the layout into one output; false (with the
    // message shown) when the output could not be had or a step failed.
    bool PrintDocument();

    int PageNo() const { return m_pageNo; }
    int PageCount() const { return m_pageCount; }
    int DocumentsPrinted() const { return m_printed; }
    const DocumentLayout& Layout() const { return m_layout; }

    // One object composed onto the line being built (columns and pitch);
    // empty text for an object that does not print on this page.
    QString FormatObjectValue(const LayoutObject& o, const QString& value, int width);

private:
    struct DetailPrintLine {
        enum Kind { First, Cont, Desc250, Piece15019, Blank } kind = First;
        int entry = 0;   // continuation entry, description line
        QString text;    // description line or piece
    };

    bool PrintRun();
    void PrintCopy(DocumentSource& src);
    void PrintSection(DocumentSource& src, const std::vector<LayoutObject>& objs, int height, bool footer);
    void PrintDetailSection(DocumentSource& src);
    std::vector<DetailPrintLine> DetailLinesOf(const DetailLineExtras& x) const;
    QString ComposeDetail(DocumentSource& src, int line, const DetailLineExtras& x, const DetailPrintLine& p);
    void PageBreak(DocumentSource& src);
    int CountPages(DocumentSource& src) const;
    void WriteLine(const QString& text, int pitch = 10);
    void FillPage();
    bool ShowsOnPage(const LayoutObject& o) const;
    const LayoutObject* DetailObject(int code) const;
    QString DetailValue(QString value) const;

    DocumentLayout m_layout;
    bool m_skipDtlEmptyLines = true;
    int m_fileNo = 0;
    qint16 m_pageLineNo = 0;
    int m_detailLineNo = 1; // the detail slot the next detail line takes
    int m_columnNo = 1;
    int m_pitchCode = 0;
    int m_pageNo = 1;
    int m_pageCount = 1;
    int m_printed = 0;
    bool m_ok = true;
};
