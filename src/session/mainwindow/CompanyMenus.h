#pragma once
#include "session/mainwindow/MenuModel.h"
#include <QList>

// The menu passes that move the main window between its looks: logged off,
// logged in without a company, and company open (menus by role, server,
// options and task rights).  Each pass sets menu and toolbar properties
// directly; on an entry that two passes touch, the later pass wins.
namespace companymenus {

// 1 when the open company's Opt_Fld5 is exactly 1 (size-wise reports and
// size-wise item handling); rewritten at every company open.
extern int gSizeWiseOn;

// True for a login named "admin" or of user type "admin" (either, in any
// letter case).
bool AdministratorLogin();

// The login's menus (before any company opens): the user panel, the entries
// of every logged-in user and, for an administrator, the company
// maintenance entries the server check allows.
void LoginMenus(menus::MainMenus& m, const QString& typedUserName);

// First pass of company open: the File entries by administrator status and
// server check, the main menus shown, the company toolbar buttons enabled,
// the size-wise and batch-wise report menus by the company's options.
// tskarr: flags 0..10; element 5 gates Profit and Loss and Trading Account,
// element 2 the DayBook and Cash Book, for logins that are not
// administrators.
void SetMenuVisible(menus::MainMenus& m, const QList<bool>& tskarr);
// Shows (or hides) the whole company menu tree.
void ShowAllMenus(menus::MainMenus& m, bool MnuVisible);
// For a user other than uid 1: every menu entry with a task id is shown
// exactly when the user holds that task in the open company.
void ShowMenuByTask(menus::MainMenus& m);
// The menu steps of the company option load: entries and captions that
// follow the options, the option entries by options alone for an
// administrator (ApplyOptionMenus for any other user type).
void OptionMenus(menus::MainMenus& m);
// For users who are not administrators: each option-dependent entry is
// shown when its option is on and the user holds its task (or one of its
// set).
void ApplyOptionMenus(menus::MainMenus& m);
// For a user other than uid 1: the group menus, the new-entry entries, the
// toolbar buttons and the separators by the user's task rights.
void ApplyMenuRights(menus::MainMenus& m);
// The company open's own fixed settings after the rights passes.
void UsecompMenus(menus::MainMenus& m);
// The whole menu sequence of a company open, in order.
void CompanyOpened(menus::MainMenus& m);

// Back to the logged-off look (log off).
void SetMenuVisibleFalse(menus::MainMenus& m);

} // namespace companymenus
