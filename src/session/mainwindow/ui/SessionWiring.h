#pragma once
class MDIMain;

namespace mainsession {
// Connects the session's parts to the main window: the login window at the
// first activation, the login's menus and status panels, the view-mode
// dialogs, and the GST seeding after a login.
void WireSession(MDIMain& w);
} // namespace mainsession
