#pragma once
#include "platform/reports/ReportDocument.h"

namespace reports {

// Each export writes the whole report to one file and returns an empty text,
// or the reason it failed (the file is then left as it was).

// Every page, as laid out.
QString ExportPdf(const Document& doc, const QString& path);
// The printed bands as rows (the page header once, no page footers); cells
// placed in columns by their position across the page.  Numbers are written
// as numbers without grouping.  RFC 4180, UTF-8, CRLF.
QString ExportCsv(const Document& doc, const QString& path);
// The same rows as a workbook; numbers are number cells in their format.
QString ExportXlsx(const Document& doc, const QString& path);

// The rows as a grid: one column per distinct position across the page.
struct ExportGrid {
    std::vector<int> columnX;
    std::vector<std::vector<const ExportCell*>> rows; // null where a row has no cell
};
ExportGrid Tabulate(const Document& doc);

// One CSV field: quoted when it holds a comma, quote or line break.
QString CsvField(const QString& s);

} // namespace reports
