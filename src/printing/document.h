#pragma once
#include <QString>
#include <QVariant>

#include <functional>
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
    int pitch = 0; // Obj_Font: 10, 12, 15 ... 0 none
    int left = 1;
    int width = 0;
    bool bold = false, underline = false, italic = false;
    int align = 0;
    int extraWidth = 0; // Obj_ColColor read as a number (footer objects)
    int colSup = 0;
    int printOn = 0; // Obj_Print: 0 every page, 1 first, 2 last, 3 all but the last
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

class document {
public:
    // The value of a field code for the document being printed; line is the
    // detail line (from 0) or -1 for header and footer fields.
    using FieldValueFn = std::function<QString(const document& doc, int code, int line)>;

    int DocumentType_Id = 0;
    int Copies = 1;
    QString Printer_Name;
    int Destination = 1; // 0 raw job to the printer, other values File_Name
    QString File_Name; // empty: a file of its own in the text-file folder, named here
    db::Connection* Main_Cn = nullptr;

    // Pages of one run: the document's detail line count and its field values.
    int LineCount = 0;
    FieldValueFn FieldValue;
    // Called at the start of every copy (running totals start again).
    std::function<void(const document& doc)> CopyStarts;

    // Prints the document on the layout; false (with the message shown) when
    // the output could not be had or written.
    bool PrintDocument();

    int PageNo() const { return m_pageNo; }
    int PageCount() const { return m_pageCount; }
    const DocumentLayout& Layout() const { return m_layout; }

    // One object composed onto the line being built (columns and pitch).
    QString FormatObjectValue(const LayoutObject& o, const QString& value, int width);

private:
    bool PrintRun();
    void PrintCopy();
    void PrintSection(const std::vector<LayoutObject>& objs, int height, bool footer);
    void PrintDetailSection();
    void WriteLine(const QString& text);
    void FillPage();
    bool ShowsOnPage(const LayoutObject& o) const;

    DocumentLayout m_layout;
    int m_fileNo = 0;
    qint16 m_pageLineNo = 0;
    int m_columnNo = 1;
    int m_pitchCode = 0;
    int m_pageNo = 1;
    int m_pageCount = 0;
    bool m_ok = true;
};
