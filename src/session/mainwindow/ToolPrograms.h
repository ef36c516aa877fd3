#pragma once
#include <QString>

// The outside programs of the Tools menu.  Each is started without waiting,
// with an argument list (never through a shell); a missing program is told
// in a message and nothing starts.
namespace toolprograms {

// "Invoice Designer": the layout designer beside the program, given the
// installation's folder, from which it reads the settings and finds the
// databases itself.  No connection string or password goes on its command
// line.  programFolder: where to look for it (the program's own folder).
bool StartDesigner(const QString& programFolder);

// "Calculator": the program named by the setting "Tools/Calculator".
bool StartCalculator();

} // namespace toolprograms
