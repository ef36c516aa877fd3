#pragma once
#include <QString>
#include <QVariant>

// The installation's settings: an INI file in the installation's own folder
// (VJ_HOME), over the shipped defaults in assets/settings/vendora.ini.
namespace settings {

// Where the installation keeps what it writes: $VJ_HOME, else the user's
// application data folder.  Made when missing.
QString HomeFolder();
// The shipped read-only files: $VJ_ASSETS, else "assets" beside the program
// or in the source tree it was built from.
QString AssetsFolder();

QVariant Value(const QString& key, const QVariant& def = {});
void SetValue(const QString& key, const QVariant& value);
// Forgets the cached locations (tests that change VJ_HOME).
void Reset();

} // namespace settings
