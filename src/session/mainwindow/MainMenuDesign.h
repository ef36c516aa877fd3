#pragma once
#include "session/mainwindow/MenuModel.h"

// The main window's menus as they are designed: every menu, submenu and
// entry the window declares, with caption, shortcut, task id, visibility at
// load and command, and element 0 of each menu array.  The run-time elements
// of the arrays come from the menu registry (clsMenuOptions).
namespace mainmenus {

// The designed menus and toolbar of a freshly loaded main window.
void BuildDesign(menus::MainMenus& m);
// The design, then the menu registry, then the commands of the pop-up menu
// arrays: the menus as they stand when the start-up is done.
void BuildAll(menus::MainMenus& m);

} // namespace mainmenus
