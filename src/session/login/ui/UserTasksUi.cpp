#include "session/login/ui/UserTasksUi.h"

#include <QAction>
#include <QRadioButton>
#include <QWidget>

namespace UserTasks {

namespace {
void SetEnabled(QObject* c, bool on)
{
    if (auto* w = qobject_cast<QWidget*>(c))
        w->setEnabled(on);
    else if (auto* a = qobject_cast<QAction*>(c))
        a->setEnabled(on);
}

void SetVisible(QObject* c, bool on)
{
    if (auto* w = qobject_cast<QWidget*>(c))
        w->setVisible(on);
    else if (auto* a = qobject_cast<QAction*>(c))
        a->setVisible(on);
}

// An option button that has just been enabled is selected.
void SelectIfOption(QObject* c, bool enabled)
{
    if (auto* r = qobject_cast<QRadioButton*>(c); r && enabled)
        r->setChecked(true);
}

// Flags 6 to 3, then the rule of flag 2, then flag 1.  A flag that is not
// a number (-1) leaves its control alone.
void Apply(const int f[6], QObject* const ctl[6], const std::function<void(int flag2)>& second)
{
    for (int i = 5; i >= 2; --i)
        if (ctl[i] && f[i] >= 0)
            EnableByRight(f[i], ctl[i]);
    if (ctl[1])
        second(f[1]);
    if (ctl[0] && f[0] >= 0)
        EnableByRight(f[0], ctl[0]);
}
} // namespace

void EnableByRight(int flag, QObject* ctl)
{
    if (!ctl)
        return;
    const bool on = flag == 1;
    SetEnabled(ctl, on);
    SelectIfOption(ctl, on);
}

QString GetTaskRights(int userId, int taskId, QObject* ctl1, QObject* ctl2, QObject* ctl3, QObject* ctl4, QObject* ctl5,
                      QObject* ctl6, bool visibleWhenDenied, bool forceEnable2)
{
    const QString text = UserTasks::GetTaskRights(userId, taskId);
    if (HoldsEveryRight(userId))
        return text; // the window keeps the state its layout gives
    int f[6];
    for (int i = 0; i < 6; ++i)
        f[i] = taskId >= 1 ? RightsField(text, i + 1) : -1;
    QObject* const ctl[6] = {ctl1, ctl2, ctl3, ctl4, ctl5, ctl6};
    Apply(f, ctl, [&](int flag2) {
        // Without a task nothing denies flag 2.
        const bool on = taskId < 1 || flag2 == 1;
        SetEnabled(ctl2, on);
        if (!on)
            SetVisible(ctl2, visibleWhenDenied);
        SelectIfOption(ctl2, on);
        if (forceEnable2)
            SetEnabled(ctl2, true);
    });
    return text;
}

QString ApplyTaskRights(const QString& rightsText, QObject* ctl1, QObject* ctl2, QObject* ctl3, QObject* ctl4,
                        QObject* ctl5, QObject* ctl6, bool visibleFlag, bool forceEnable2)
{
    int f[6];
    for (int i = 0; i < 6; ++i)
        f[i] = RightsField(rightsText, i + 1);
    QObject* const ctl[6] = {ctl1, ctl2, ctl3, ctl4, ctl5, ctl6};
    Apply(f, ctl, [&](int flag2) {
        if (flag2 < 0)
            return;
        const bool on = flag2 == 1;
        SetEnabled(ctl2, on);
        SelectIfOption(ctl2, on);
        if (forceEnable2)
            SetEnabled(ctl2, true);
        if (!visibleFlag)
            SetVisible(ctl2, false);
    });
    return rightsText;
}

} // namespace UserTasks
