#pragma once
#include <QString>
class QWidget;
class frmsplash;

// The windows of the start-up, put behind the hooks that the start-up and
// the server login call.
namespace startupui {

// Fills startup::gStartupUi (data location window, about box, the question
// when the core database cannot be opened) and dbmodule::gShowServerOptions.
void InstallStartupWindows();

// Registers the start-up's windows that the menus open: "frmAbout"
// (Contact Details), "frminfo" (Information), "frmserver" (Set DataBase
// Server) and "ShowPrinterSetup" (Print Setup).
void RegisterWindows();

// The splash, shown at once (not modal) and painted.
frmsplash* ShowSplash();
// The splash closes when the main window is first activated.
void CloseSplashOnFirstActivation(QWidget* mainWindow);
void CloseSplash();
// The splash while it is up, else none.
frmsplash* Splash();

// The data location window, its path box preset when preset is not empty;
// true when the folder chosen holds a core database.
bool ShowDataLocation(QWidget* parent = nullptr, const QString& preset = {});
// The server options window; true when a tested login was saved.
bool ShowServerOptions(QWidget* parent = nullptr);

} // namespace startupui
