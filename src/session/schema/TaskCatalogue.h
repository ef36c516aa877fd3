#pragma once
#include <QString>
#include <vector>

// The numbering of the screens and reports that a user can be granted (the
// task ids of the menus, the rights in table tasks, the page layouts and the
// report defaults), and the rights tree's modules.  The core database's
// Modules, taskmaster, taskoptions and the screen pages of ddp_page are
// seeded from here.
namespace schema {

// Rights-tree modules: 1 company and tools, 2 masters, 3 activities (entry
// pages: New, Edit, Delete, Print), 4 stock reports (with the additional
// reports), 5 financial reports, 6 GST returns.  Every module but 2 and 3
// holds single-right pages (Allow).
struct RightsModule {
    int id;
    const char* name;
    bool entryPages;
};
const std::vector<RightsModule>& RightsModules();

struct TaskEntry {
    int taskId;
    int module;
    const char* name;   // the menu caption without its access-key marks
    bool screen;        // a window, not a report: its page comes with the core database
};
// Every task id of the menus, each once.
const std::vector<TaskEntry>& TaskCatalogue();
const TaskEntry* FindTask(int taskId);

} // namespace schema
