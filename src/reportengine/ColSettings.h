#pragma once
#include "platform/db/Connection.h"

#include <QList>
#include <QString>
#include <functional>

// The column settings of one designed report layout (ddp_page / ddp_cols on
// the core database): which columns print, their position, width,
// alignment, pitch, grand total and decimals, and the page width and title.
// The first column (Obj_Left 0) is fixed and never changed.
namespace colsettings {

// Task whose right lets a user change layouts: the layout designer's.
constexpr int kLayoutDesignerTask = 501;

struct Entry {
    int fieldCode = 0;
    QString caption;
    // Which stored row this is: a field code may stand in several sections
    // and lines, and only the edited row is written.
    int section = 0;
    int rowId = 0;
    double lineNo = 0;
    double storedLeft = 0;

    double left = 0;
    double width = 0;
    int align = 0;  // 0 left, 1 right
    int font = 10;  // characters per inch: 10, 12, 15, 5
    double decimals = 0;
    int grdTot = 2; // 2 no total, 0 total
    bool checked = false;
    bool edited = false;
};

struct Layout {
    int reportId = 0;
    double pageWidth = 0;
    QString title;
    QString firstCaption;
    QList<Entry> entries; // by position
};

// Reads the layout in one pass of the columns.  A layout without a page row
// gives page width 0 and an empty title.
Layout Load(db::Connection& core, int reportId);

// Sum of every entry's width, checked or not; the fixed first column is not
// counted.
double TotalWidth(const Layout& l);

// The entries other than `index` that stand at position `pos`.
QList<int> PositionHolders(const Layout& l, int index, double pos);

// Whether the user may save: user 1 always, others with the right to the
// layout designer's task (hasRight; unset: UserTasks for the logged-in user).
bool MaySave(int userId, const std::function<bool(int taskId)>& hasRight = {});

// Writes the edited entries and the page row in one transaction: a checked
// entry with all its settings, an unchecked one only with width 0.
void Save(db::Connection& core, const Layout& l);

} // namespace colsettings
