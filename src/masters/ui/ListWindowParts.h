#pragma once
#include "platform/db/Connection.h"
#include <QPointer>
#include <QString>
#include <functional>

class QFont;
class QHBoxLayout;
class QLabel;
class QMdiArea;
class QPushButton;
class QTreeWidget;
class QWidget;

// What the list windows of the masters share (the list of accounts, the
// list of items): the title, the tree of fixed-width lines, the commands
// of the main window's list menu, showing and closing.
namespace listwindow {

// The window's object name and caption; it is deleted when closed.
void SetUpWindow(QWidget* window, const QString& objectName, const QString& caption);
// A button of the caption added to the row of buttons.
QPushButton* AddButton(QHBoxLayout* row, const QString& caption);
// The window's title: bold, four points larger.
QLabel* Title(const QString& text);
// One column of fixed-width lines without a header, indented two
// characters per level so that the columns line up.
void SetUpLineTree(QTreeWidget* tree, const QFont& fixed);
// The button of a caption among the window's buttons, or null.
QPushButton* FindButton(const QWidget* window, const QString& caption);

// The window's handlers of the list menu; an empty one is not answered.
struct Handlers {
    std::function<void()> newItem, edit, del, ledger, find, close;
};
// Runs a list command: the handlers, Help (nothing yet), and Expand All
// and Collapse All on the current node only.  False for a name the window
// does not answer.
bool ListCommand(QTreeWidget* tree, const QString& name, const Handlers& h);

// Adds a new window to the work area, shows it and brings it to the front.
void ShowInArea(QWidget* window, QMdiArea* area, bool isNew);
// Closes the window's MDI sub-window (or the window itself).
void CloseWindow(QWidget* window);

// The one window of its kind: made on first use (held in shared), then
// shown in the work area and brought to the front.
template <class Window>
Window* ShowShared(QPointer<Window>& shared, QMdiArea* area, db::ConnectionPtr conn)
{
    const bool isNew = !shared;
    if (isNew)
        shared = new Window(std::move(conn));
    ShowInArea(shared, area, isNew);
    return shared;
}

} // namespace listwindow
