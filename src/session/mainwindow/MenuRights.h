#pragma once
#include <QList>
#include <functional>

// What the menu passes ask of the user's rights in the open company.  The
// rights subsystem may replace these functions; the defaults read the core
// database's tables tasks and ddp_page directly.  Each throws db::DbError
// when the rights cannot be read.  They decide nothing about the user's
// role: the passes themselves exempt the first user and administrators
// where their rules say so.
namespace menurights {

// True when table tasks holds a row for gCompanyId, gUserId and the task,
// whatever the row's right flags.
extern std::function<bool(int taskId)> gHasTaskRow;
// True when that row grants making new entries (opt1).
extern std::function<bool(int taskId)> gHasNewRight;
// The task ids of a rights module: the DD_ID of the ddp_page rows with that
// Module_Id.
extern std::function<QList<int>(int moduleId)> gModuleTasks;

// True when the user holds any of the tasks (with newRight: any of them with
// the right to make new entries).
bool HoldsAny(const QList<int>& taskIds, bool newRight = false);

// Puts the three functions back to the defaults.
void UseDefaults();
// Makes the defaults read the database again at their next use.  The menu
// passes call it at every company open, so each open reads the user's rights
// once (one query) instead of once per menu entry.
void Reload();

} // namespace menurights
