#pragma once
#include "session/mainwindow/MenuModel.h"
#include <QString>
#include <QVariant>
#include <functional>

// The menu-options class of the main window: the run-time menu registry,
// closing the company, and the commands behind the toolbar's short codes.
class clsMenuOptions {
public:
    // One entry of the registry: an element loaded into a menu array at
    // start-up.
    struct RegistryEntry {
        const char* array;
        int index;
        const char* caption; // nullptr: "About " followed by the program's title
        int taskId;          // kNoTaskId: keeps the id copied from the array
        bool shown;
        bool unchecked;      // set unchecked after loading
    };
    static constexpr int kNoTaskId = -1;
    // The registry in load order (187 entries).
    static const QList<RegistryEntry>& Registry();

    // Completes the menu arrays of the designed menus: every registry entry
    // in order is loaded as a copy of its array's lowest element, then gets
    // its visibility, checked state, caption and task id.  Runs once per
    // program start, before the login.
    static void BuildMenuRegistry(menus::MenuTree& t);

    // Close Company: stops the reminder poll, closes the child windows
    // (closeChildren returns true when none is left) and, when none is left,
    // closes the company's connection and puts the menus, toolbar, user
    // panel and caption into the look of a logged-in user without a company.
    // Returns false (the company stays open, the poll stays off) when a child
    // window refused to close.
    static bool CloseCompany(menus::MainMenus& m, const std::function<void()>& stopReminderPoll,
                             const std::function<bool()>& closeChildren);

    // What a toolbar button runs.  A button that does what a menu entry does
    // (SI, SO, VO, SL, BB, SA, QB) names the entry, so it runs the entry's
    // row of the routing table (MenuRoutes.h) with its checks.  The others
    // name a window (see shared/general/WindowRegistry.h) with its public
    // variables, opened by the same table's rules, without the checks some
    // menu entries make first.  Empty name: the button does nothing (a
    // separator, or the face of the Margins drop-down).
    struct Command {
        QString name;
        QVariantMap params;
        bool modal = true;
        bool front = false;
    };
    static Command ShortCutButtonCommand(const menus::Toolbar& tb, int position);
    // The Margins drop-down (button 17), entries 1 to 3; other pairs: none.
    static Command ShortCutButtonMenuCommand(int position, int item);
};
