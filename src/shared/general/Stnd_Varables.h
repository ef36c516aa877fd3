#pragma once

// Character filters of the plain text boxes of the entry windows.  Each takes
// the character code of a key press (0 = no character) and returns the
// character to keep, 0 to swallow the key; the code is also left in keyAscii.
namespace Stnd_Varables {

// Name, title and description boxes: no double quote; no blank at the start
// (noLeadingBlank); a capital first letter (capitaliseFirst, caret at 0);
// every letter a capital (allUpper).  The usual call passes true, true, false.
int FilterNameKey(int caretPos, int& keyAscii, bool noLeadingBlank = true, bool capitaliseFirst = true,
                  bool allUpper = false);

// Code boxes: letters, digits, "-", "/", "_" and Backspace; nothing else.
int FilterCodeKey(int& keyAscii);

} // namespace Stnd_Varables
