#pragma once

#include <QList>

class QAbstractItemModel;
class QDialog;
class QLineEdit;
class QPushButton;
class QString;
class QTableView;
class QWidget;

// What the pick lists share: the dialog's frame, its four buttons and key
// handling, the grid's settings and column widths, the current row and its
// whole-row selection.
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

// A fixed modal dialog with a title bar and a close box only.
void SetUpDialog(QDialog* dialog, const QString& objectName, const QString& title);

// OK (the default), Cancel, Refresh and Help; none takes Enter by focus alone.
struct Buttons {
    QPushButton* ok = nullptr;
    QPushButton* cancel = nullptr;
    QPushButton* refresh = nullptr;
    QPushButton* help = nullptr;
};
Buttons MakeButtons(QWidget* parent);

// The dialog sees every key before its controls do; the code and name
// boxes' character filters come first for typed characters; the house style.
void WatchKeys(QWidget* dialog, QLineEdit* codeBox, QLineEdit* nameBox);

// Column widths in twips: a width of 0 or less hides its column.
void ApplyColumnWidths(QTableView* view, const QList<int>& widthsTwips, double twipsPerPixel);

// Gives a filter box the focus with the caret after its text, unselected.
void FocusBox(QLineEdit* box);

} // namespace picklistview
