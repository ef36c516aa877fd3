#pragma once
#include "platform/reports/ReportModel.h"
#include <QPointF>
#include <QRectF>
#include <memory>
#include <vector>

namespace reports {

// One thing to paint on a page; positions in twips from the page's corner.
struct PageItem {
    enum Kind { Text, Line, Box, Image, Barcode };
    Kind kind = Text;
    QRectF rect;
    QPointF p1, p2;                      // line ends
    QString text;                        // text shown, barcode data
    const ReportObject* object = nullptr; // style (format, pen, file, symbology)
    const Format* format = nullptr;      // the text's format (a sub-table column's own)
    bool wrap = false;
    bool pageCount = false;              // text is finished when the page count is known
    int pageNumber = 0;
};

struct RenderedPage {
    std::vector<PageItem> items;
};

// A printed band as a row of cells, for the workbook and CSV exports.
struct ExportCell {
    int x = 0;
    int y = 0, h = 0; // within the band: cells whose heights overlap share a line
    QVariant value;   // the value as read or computed (numbers stay numbers)
    QString text;     // as shown
    bool numeric = false;
    const Format* format = nullptr;
};
struct ExportRow {
    SectionKind kind = SectionKind::Detail;
    std::vector<ExportCell> cells;
};

// A report laid out on pages.  Keeps its layout alive: items point into it.
struct Document {
    std::shared_ptr<const Layout> layout;
    QString title;
    std::vector<RenderedPage> pages;
    std::vector<ExportRow> rows;
    int PageCount() const { return int(pages.size()); }
    int PageWidth() const { return layout->page.Width(); }
    int PageHeight() const { return layout->page.Height(); }
};

// Text of a value in a format: decimals, grouping (thousands 1,234,567 or
// Indian 12,34,567), zero suppression, date pattern.  Empty for Empty/Null.
QString FormatValue(const QVariant& v, const Format& f);
bool IsNumber(const QVariant& v);

} // namespace reports
