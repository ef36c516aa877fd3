#pragma once
#include <QString>
#include <functional>

class QMdiArea;
class QWidget;

namespace mdlGeneral {

// The work area of the program's main window; null when none is open (a
// window then shows on its own).
QMdiArea* MainMdiArea();

// A child window of which the program keeps one: the open one (by key) is
// brought to the front, else make() gives a new one, shown in the main
// window's work area.  Returns the window.
QWidget* ShowSingleChild(const QString& key, const std::function<QWidget*()>& make);

} // namespace mdlGeneral
