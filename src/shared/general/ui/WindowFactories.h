#pragma once
#include <QString>
#include <functional>

class QWidget;

// Windows of later subsystems that earlier code opens by name (the main
// window opening any window, a shared picker opening the item pick list, a
// report line opening its entry window).  Each subsystem registers its
// windows' factories when the program starts; the caller creates the window
// by name without including its header.  Names are matched without regard
// to case.
namespace windowfactories {

using Factory = std::function<QWidget*(QWidget* parent)>;

// Registers (or replaces) the factory of a window name.
void Register(const QString& name, Factory factory);
void Unregister(const QString& name);
bool IsRegistered(const QString& name);
// A new window of that name, or null when nothing is registered under it.
QWidget* Create(const QString& name, QWidget* parent = nullptr);

} // namespace windowfactories
