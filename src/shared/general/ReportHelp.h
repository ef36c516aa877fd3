#pragma once
#include <QString>

namespace mdlGeneral {

// The short help text that the inventory report options window shows for a
// report: one sentence, or two joined by a blank line ("\r\n\r\n").  A report
// without a text gives the empty text.
QString ReportDescription(int reportId);

} // namespace mdlGeneral
