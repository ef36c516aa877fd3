#pragma once
class QWidget;

namespace dbmodule {
// Applies gDateRangePreset to a report option window's "DtpFrom" and
// "DTPTo" date edits and its "Cmd_Popup" button (found by object name; a
// window without one of them gets the rest).
void SetReportDateRange(QWidget* window, int reportId);
// The printer set-up dialog; true when the user confirmed it.
bool ShowPrinterSetup(QWidget* parent);
} // namespace dbmodule
