#pragma once
class MDIMain;

namespace mainsession {
// Connects the session's parts to the main window: the login window at the
// first activation, the login's menus and status panels, the view-mode
// dialogs, and the GST seeding after a login.
void WireSession(MDIMain& w);
// Registers the session's windows in the window registry under the names
// the menus use (the start-up's, the company chooser, the touch launcher).
// The program calls it once at start, before the main window shows.
void RegisterWindows();
} // namespace mainsession
