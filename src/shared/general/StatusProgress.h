#pragma once
#include <QString>

// The progress window of long runs, reachable from logic code.  The windows
// layer installs the display (mdlGeneral::InstallStatusWindow); without one
// these calls do nothing.
//
//   mdlGeneral::ShowStatus(true, rows);
//   for (...) { ...; mdlGeneral::StepStatus(); }
//   mdlGeneral::CloseStatus();
namespace mdlGeneral {

class StatusDisplay {
public:
    virtual ~StatusDisplay() = default;
    virtual void Show(bool showPercent, double total) = 0;
    virtual void Step(int steps) = 0;
    virtual void SetCaption(const QString& caption) = 0;
    virtual void Close() = 0;
};

// Installs the display; returns the one it replaces.  The caller keeps
// ownership.
StatusDisplay* SetStatusDisplay(StatusDisplay* display);

// Shows the progress window: bar at 1 (its minimum), the percentage shown
// when showPercent, the bar's maximum = total when total is above 1.
void ShowStatus(bool showPercent, double total);
// Advances the bar, writes the percentage and lets the window repaint.
void StepStatus(int steps = 1);
void SetStatusCaption(const QString& caption);
// Removes the window; the next ShowStatus starts afresh.
void CloseStatus();

} // namespace mdlGeneral
