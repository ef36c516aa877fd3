#pragma once
#include "session/mainwindow/MenuModel.h"
#include <QString>
#include <functional>

// The main window's session services that need no window: the server
// check, the company count, and the hooks through which the main window
// reaches the login window and the weekly backup of other subsystems.
namespace mainsession {

// The database server's name (sqlopt.srvr_name of the core database) and
// this computer's name, read when the main window loads.
extern QString SQLSrvName;
extern QString ComputerName;
// True while "Save Company as Template" runs with a company open.
extern bool cinuse;

// This computer's host name; "N/A" when it cannot be read.
QString GetSystemName();
// Reads SQLSrvName from the core database (empty when there is no row or
// no core connection) and ComputerName.
void LoadServerNames();
// True when server-side work (new, modify and delete company, backup,
// restore, year deletion, company template) is allowed on this computer:
// false only when the open company is on the database server (gDbType 1)
// and this computer is not that server.  A server named by "localhost", a
// loopback address or a socket folder is this computer.
bool ChkSQLServerName();

// The companies of the core database; 0 shows "Companies not Found!".
int CountCompanies();
// True when the open company has any stock line (outward or inward).
bool HasStockTransactions();

// The login window (shown modally at the main window's first activation and
// by LogOn); true when the user logged in.  Set by the program.
extern std::function<bool()> gShowLogin;
// The weekly backup made at Exit while a company is open.  Set by the
// program.
extern std::function<void()> gWeeklyBackup;
// Changes the main window's menus, toolbar, user panel or caption from code
// without a window (the login's menus, for one); the main window shows the
// change at once.  Does nothing while there is no main window.
void EditMenus(const std::function<void(menus::MainMenus&)>& change);
// Set by the main window.
extern std::function<void(const std::function<void(menus::MainMenus&)>&)> gEditMenus;

} // namespace mainsession
