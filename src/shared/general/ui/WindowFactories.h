#pragma once
#include <QString>
#include <functional>

class QWidget;

// Windows of later subsystems that shared code creates by name and drives
// itself (a picker creating the item pick list, filling it and showing it
// modally), without including their headers.  Each subsystem registers its
// factories when the program starts.  Names are matched without regard to
// case.  (The main window's menu openers are a registry of the session.)
namespace windowfactories {

using Factory = std::function<QWidget*(QWidget* parent)>;

// Registers (or replaces) the factory of a window name.
void Register(const QString& name, Factory factory);
void Unregister(const QString& name);
bool IsRegistered(const QString& name);
// A new window of that name, or null when nothing is registered under it.
QWidget* Create(const QString& name, QWidget* parent = nullptr);

} // namespace windowfactories
