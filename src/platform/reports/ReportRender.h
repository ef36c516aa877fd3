#pragma once
#include "platform/reports/ReportDocument.h"
#include <QFont>
#include <QImage>

class QPainter;

namespace reports {

// The font of a format in a painter that draws in twips.
QFont MakeFont(const FontSpec& f);

// Where a text is found: the page (0-based) and the item on it.
struct FindHit {
    int page = -1;
    int item = -1;
    bool operator==(const FindHit&) const = default;
};
// Every item whose text holds the text (without regard to case), in page order.
std::vector<FindHit> FindAll(const Document& doc, const QString& text);

// Paints one page; the painter's coordinates are twips from the page's
// corner (the caller scales).  Items holding `highlight` get a yellow
// background, the current hit an orange one.
void PaintPage(QPainter& p, const Document& doc, int page, const QString& highlight = {},
               const FindHit& current = {});

// A page as a picture at the given resolution (dots per inch), on white.
QImage RenderPage(const Document& doc, int page, double dpi);

} // namespace reports
