#pragma once

class QLineEdit;

// The character filters of Stnd_Varables put on a plain line edit: every
// character typed into the box goes through the filter first (a swallowed
// key does nothing, a changed one is typed in its place).  Enter, Esc and
// Tab are left to the window.
namespace Stnd_Varables {

void AttachNameFilter(QLineEdit* box, bool noLeadingBlank = true, bool capitaliseFirst = true, bool allUpper = false);
void AttachCodeFilter(QLineEdit* box);

} // namespace Stnd_Varables
