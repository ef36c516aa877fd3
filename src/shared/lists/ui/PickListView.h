#pragma once

class QAbstractItemModel;
class QTableView;
class QWidget;

// What the pick lists' grids share: the view's settings, the current row
// and its whole-row selection.
namespace picklistview {

// Twips in one pixel of the widget's screen.
double TwipsPerPixel(const QWidget* w);
// A read-only list with whole-row selection, no row header and a header row
// of headerTwips.
void SetUp(QTableView* view, QAbstractItemModel* model, int headerTwips = 350);
// The current row, or -1.
int CurrentRow(const QTableView* view);
// Whether the current row carries the whole-row selection that Enter chooses.
bool CurrentRowSelected(const QTableView* view);
// Makes a row current (at column col), selected whole or not, scrolled into
// view (to the top with toTop).
void SetCurrent(QTableView* view, int row, int col, bool select, bool toTop = false);

} // namespace picklistview
