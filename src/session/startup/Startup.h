#pragma once
#include <QDate>
#include <QString>
#include <functional>

extern bool gStartupWindowLoaded;
extern QString gInfoDbPath;
extern QString gServerInfoDbPath;
extern QString gInvReportsFolder;
extern QString gInvDocumentsFolder;
extern QString gAccReportsFolder;
extern QString gAccDocumentsFolder;
extern QString gPrintRuleChar;
extern QString gPrintResetCodes;
extern QString gPrintLineEnd;

namespace startup {

// What the start-up asks of the windows.
struct StartupUi {
    // The data location window; true when the user chose a folder.
    std::function<bool()> showDataLocation;
    // The about box.
    std::function<void()> showAbout;
    // The core database cannot be opened (the question names it and the
    // engine's reason): true when the user wants to locate the data folder.
    std::function<bool(const QString& message)> askLocateServer;
};
extern StartupUi gStartupUi;

// Opens the info database (made when missing), finds the data folder (an
// empty one becomes the installation folder) and opens the core database,
// offering the data location window once.  False: the program should end
// (a message has said why).
bool OpenDatabases();

// The data folder's core database file.
QString CoreDbPath();
// Stores a new data folder in the info database (relative when inside the
// installation folder).
void SaveDataLocation(const QString& folder);
// The data folder the info database names ("" when none).
QString DataLocation();
// "17 Dec, 2026"
QString StatusDate(const QDate& d);

} // namespace startup
