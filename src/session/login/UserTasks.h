#pragma once
#include "platform/db/Connection.h"
#include <QString>

// The rights of the logged-in user on a task (a number of the task id
// catalogue), from the core database's tasks, taskmaster and taskoptions.
//
// A rights text is "o1,o2,o3,o4,o5,o6,n": o1..o6 are the user's six flags
// ("1" granted, "0" not), n the number of options of the task's higher task.
// On entry pages o1..o4 are New, Edit, Delete, Print; on the other pages o1
// is Allow.  Windows switch their controls by it (ui/UserTasksUi.h) and
// check HasRight again where the action runs.
namespace UserTasks {

// Flag positions.
enum Right { New = 1, Edit = 2, Delete = 3, Print = 4, Allow = 1 };

// The user type of a user, upper-cased ("ADMIN": administrator); "" when
// the user has none.  A failing read reaches the caller.
QString GetUserType(int userId);
// The same, read through the given core database connection.
QString GetUserType(db::Connection& core, int userId);

// True for user 1 and for an administrator (gUserType): every right.
bool HoldsEveryRight(int userId);

// The rights text of the user on the task in the open company:
// "1,1,1,1,1,1,0" for user 1 and administrators; "0,0,0,0,0,0,n" without a
// row; ",n" for a task id below 1.  Never fails: a failing read grants nothing.
QString GetTaskRights(int userId, int taskId);

// Field 1..7 of a rights text as a number; -1 when it is missing or not a number.
int RightsField(const QString& rightsText, int index);

// Whether the logged-in user (gUserId) holds flag 1..6 of the task in the
// open company.  A task id below 1 gates nothing.  A failing read grants nothing.
bool HasRight(int taskId, int flagIndex);

} // namespace UserTasks
