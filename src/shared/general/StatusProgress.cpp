#include "shared/general/StatusProgress.h"

namespace mdlGeneral {

namespace {
StatusDisplay* g_display = nullptr;
}

StatusDisplay* SetStatusDisplay(StatusDisplay* display)
{
    StatusDisplay* old = g_display;
    g_display = display;
    return old;
}

void ShowStatus(bool showPercent, double total)
{
    if (g_display)
        g_display->Show(showPercent, total);
}

void StepStatus(int steps)
{
    if (g_display)
        g_display->Step(steps);
}

void SetStatusCaption(const QString& caption)
{
    if (g_display)
        g_display->SetCaption(caption);
}

void CloseStatus()
{
    if (g_display)
        g_display->Close();
}

} // namespace mdlGeneral
