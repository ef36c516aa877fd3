#pragma once
#include <QColor>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <vector>

// A report layout: page, sections and the objects they print.  Positions and
// sizes are in twips (1440 to the inch; a character of the report builder is
// 100).  Read from our JSON layout files by LayoutReader; documented in
// assets/layouts/README.md.
namespace reports {

constexpr double kTwipsPerInch = 1440.0;
constexpr double kTwipsPerPoint = 20.0;

enum class SectionKind { ReportHeader, PageHeader, GroupHeader, Detail, GroupFooter, ReportFooter, PageFooter };
enum class ObjectKind { Text, Field, Line, Box, Image, Barcode, SubTable };
// Where a field's value comes from.
enum class FieldSource { Column, Parameter, Formula, PageNumber, PageNofM, GroupNumber, RecordNumber, Summary, RunningTotal };
enum class Grouping { None, Thousands, Indian };
enum class SummaryOp { Sum, Count, Min, Max, Average };
// When an object of a group header prints: always, only on the first
// header of the group, or only on a header repeated at the top of a page
// that starts inside the group.
enum class PrintWhen { Always, First, Continued };

struct FontSpec {
    QString family = QStringLiteral("DejaVu Sans");
    double size = 9; // points
    bool bold = false;
    bool italic = false;
    bool underline = false;
};

// How a value is shown.
struct Format {
    int decimals = -1; // -1: whole numbers as they are, others with 2
    Grouping grouping = Grouping::None;
    bool suppressZero = false;
    bool suppressDuplicates = false;
    QString datePattern = QStringLiteral("dd/MM/yyyy");
    Qt::Alignment align = Qt::AlignLeft;
    FontSpec font;
    QColor color = Qt::black;
};

struct SubTableColumn {
    QString column;
    QString title;
    int width = 1440;
    Format format;
};

struct ReportObject {
    ObjectKind kind = ObjectKind::Text;
    QString key;  // where it stands in its file ("detail.objects[2]"), for messages
    int x = 0, y = 0, w = 0, h = 0;
    PrintWhen when = PrintWhen::Always;
    bool suppress = false;     // held by the layout, never printed
    QString whenRows;          // printed only while this data set has rows ("" always)
    // text
    QString text;
    // field, barcode: the value's source and name (column, parameter, formula,
    // running total; the summarised column for a summary)
    FieldSource source = FieldSource::Column;
    QString name;
    SummaryOp op = SummaryOp::Sum;
    int pageOffset = 0;        // added to the page number
    QString pattern;           // page N of M: "%1" the page, "%2" the count
    bool canGrow = false;      // text wraps and the section grows
    Format format;
    // line, box
    bool dotted = false;
    double lineWidth = 20;     // twips
    bool toSectionBottom = false;
    QColor fill;               // box: invalid = no fill
    // image: a file beside the layout
    QString file;
    // barcode
    QString symbology = QStringLiteral("code39");
    bool showText = true;
    // sub-table: rows of a named data set, optionally those whose linkColumn
    // equals the main row's linkField
    QString dataSet;
    QString linkColumn, linkField;
    std::vector<SubTableColumn> columns;
    int rowHeight = 240;
};

struct Section {
    SectionKind kind = SectionKind::Detail;
    QString key;
    bool present = false;
    int height = 0;
    bool canGrow = false;
    bool keepTogether = false; // a group header: keeps with its first detail
    bool newPageBefore = false;
    bool newPageAfter = false;
    bool suppress = false;
    int across = 1;            // detail: several records side by side (label sheets)
    int acrossSpacing = 0;     // twips from one record's column to the next
    std::vector<ReportObject> objects;
};

struct Group {
    QString column;            // a new group starts where its value changes
    bool newPage = false;      // each group after the first starts a page
    bool repeatHeader = false; // the header again on a page that starts inside the group
    Section header, footer;
};

struct RunningTotal {
    QString name;
    QString column;
    SummaryOp op = SummaryOp::Sum; // Sum or Count
    int resetGroup = -1;           // group index it starts anew with; -1 never
};

struct Page {
    int width = 11906;  // A4 in twips
    int height = 16838;
    bool landscape = false;
    int marginLeft = 720, marginRight = 720, marginTop = 720, marginBottom = 720;
    int Width() const { return landscape ? height : width; }
    int Height() const { return landscape ? width : height; }
};

struct Layout {
    int formatVersion = 1;
    QString file;  // where it was read from, for messages
    QString title;
    Page page;
    QStringList parameters;
    std::vector<RunningTotal> runningTotals;
    std::vector<Group> groups;
    Section reportHeader, pageHeader, detail, reportFooter, pageFooter;

    const RunningTotal* FindRunningTotal(const QString& name) const;
};

} // namespace reports
