#pragma once
#include "documents/DocSettings.h"
#include "platform/db/Connection.h"
#include <QString>
#include <QStringList>
#include <array>

namespace doctypes { struct ColumnSettings; }

// The entry grid's layout for a document type: headings, alignments and the
// widths of the visible columns, and the services built on the grid.
namespace documents {
class DocLines;

// Columns 0..37 may be shown; 38 and above never are.
constexpr int kShownColumns = 38;
using ColWidths = std::array<int, kShownColumns>; // twips, 0 = hidden

struct ItemGridFormat {
    // 126 headings, each with its alignment mark ("<" left, ">" right,
    // "^" centre) where the column has one.
    QStringList segments;
    QString salesmanCaption = QStringLiteral("Salesman");

    // The headings joined by "|".
    QString FormatString() const { return segments.join(QLatin1Char('|')); }
    // Heading text without the mark; its alignment.
    QString Caption(int col) const;
    Qt::Alignment Alignment(int col) const;
};

// The headings of a type: the defaults, the type's col_captions rows (one
// read), the salesman caption (row 101).  A 20014/20015 caption counts only
// with GST on.
ItemGridFormat BuildItemGridFormat(db::Connection& c, const DocSettings& s);
// The same from captions already read (col_id -> col_cap; a Null caption
// reads as empty).
ItemGridFormat BuildItemGridFormat(const DocSettings& s, const QMap<int, QString>& captions);

// The width of each column 0..37 from the defaults, the type's column
// switches and the closing rules (line tax, column 21, column 37).
ColWidths ItemColWidths(const DocSettings& s, const doctypes::ColumnSettings& switches);
// Reads the type's switches and applies them.
ColWidths LoadItemColWidths(db::Connection& c, const DocSettings& s);

// Fits widths into `available`: when there is room, every width grows in
// proportion and the rest goes to `column` (and a little to the last shown
// column); when there is not, nothing changes and the grid scrolls.
void FitColumnWidths(int available, ColWidths& widths, int column);

// The serial numbers on the other lines of the grid (column 65) as an SQL
// list of quoted texts, "'A1','B2'"; empty when there are none.  Stops at the
// first line without an item code; skips removed lines and currentRow.
QString GetUsedSerialNos(const DocLines& lines, int currentRow);

// The rights task of the entry of a type.
int DocTaskId(const DocSettings& s, int transId);
// The view mode a new window starts in.
inline QString DefaultViewMode(const DocSettings& s) { return s.zeroAcc ? QStringLiteral("3") : QStringLiteral("0"); }
// Whether the type still exists (a deleted type closes without a question).
bool DocTypeExists(db::Connection& c, int ttId);

// Whether closing asks first: only while the Save button is offered, and
// for an existing document when it changed, for a new one when line 1
// holds an item.
bool NeedsCloseQuestion(bool typeExists, bool saveOffered, bool edmode, bool docChanged, bool firstLineHasItem);

} // namespace documents
