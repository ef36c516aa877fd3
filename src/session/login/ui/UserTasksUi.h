#pragma once
#include "session/login/UserTasks.h"
#include <QString>

class QObject;

// The rights of the logged-in user applied to a window's controls: buttons
// and other widgets, menu actions, option buttons (QRadioButton).  Pass
// nullptr where a window has no control for a flag; a control passed at
// several positions ends as the first position decides (flag 1 is applied
// last).  These only show what the user may do: the action itself checks
// UserTasks::HasRight again when it runs.
namespace UserTasks {

// Enables the control when flag is 1, disables it otherwise; an option
// button that ends enabled is selected.
void EnableByRight(int flag, QObject* ctl);

// The user's rights text on the task (UserTasks::GetTaskRights), applied to
// the controls of flags 1..6.  A denied flag 2 also sets its control's
// visibility to visibleWhenDenied (false hides it); forceEnable2 enables it
// whatever its right.
// User 1 and administrators get every right and their controls are left as
// the window has them.
QString GetTaskRights(int userId, int taskId, QObject* ctl1, QObject* ctl2 = nullptr, QObject* ctl3 = nullptr,
                      QObject* ctl4 = nullptr, QObject* ctl5 = nullptr, QObject* ctl6 = nullptr,
                      bool visibleWhenDenied = true, bool forceEnable2 = false);

// Applies a rights text kept from GetTaskRights.  visibleFlag false hides
// the control of flag 2.
QString ApplyTaskRights(const QString& rightsText, QObject* ctl1, QObject* ctl2 = nullptr, QObject* ctl3 = nullptr,
                        QObject* ctl4 = nullptr, QObject* ctl5 = nullptr, QObject* ctl6 = nullptr,
                        bool visibleFlag = true, bool forceEnable2 = false);

} // namespace UserTasks
