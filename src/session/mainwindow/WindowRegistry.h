#pragma once
#include <QString>
#include <QVariant>
#include <functional>

// The windows of later subsystems, as the main window reaches them.  Each
// subsystem registers at start-up an opener under a window name ("frmnewc",
// "RptOptions") or under the command name of a menu entry ("mnuclosing_stock",
// "MnuQuickSales(3)", or the array "MnuQuickSales" for all its elements).
// The opener receives the public variables to set before the window shows
// (and "Index" for an array element).  A menu entry or toolbar button whose
// opener is not registered is shown disabled.
namespace windows {

using Params = QVariantMap;
using Opener = std::function<void(const Params&)>;

void Register(const QString& name, Opener opener);
void Unregister(const QString& name);
bool IsRegistered(const QString& name);
// Runs the opener; false (and nothing done) when none is registered.
bool Open(const QString& name, const Params& params = {});
// Forgets every opener (tests).
void Clear();

} // namespace windows
