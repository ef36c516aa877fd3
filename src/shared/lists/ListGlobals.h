#pragma once
#include <QDate>
#include <QString>

// Globals of the shared lists.

// The branch line of report headings (caption and branch name), written by
// mdlFill::BranchHeading and by the report input box, read by the report
// builders that run next.
extern QString gBranchCaption;
extern QString gBranchName;

// The report period of the inventory report option screen, stored by its
// Find button before it calls a picker; the serial-number picker lists the
// serial numbers of documents dated within it.
extern QDate gFindFromDate;
extern QDate gFindToDate;

namespace lists {
// Back to the state of a program that has just started.
void ResetListGlobals();
}
