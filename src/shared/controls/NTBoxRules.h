#pragma once
#include <QString>

// The rules of the numeric text box, apart from its widget: which keys it
// lets through and how it trims the decimals.
namespace NTBoxRules {

// The text box as a key finds it.  selStart is the caret, or the start of
// the selection when selLength > 0.
struct EditState {
    QString text;
    int selStart = 0;
    int selLength = 0;
};

// A decimal number with "." as the point: an optional leading "-", digits,
// at most one ".", at least one digit ("5", "5.", ".5", "-.5").
bool IsNumeric(const QString& text);
// The empty text, or a number not above maxval (0: no limit).  A text whose
// value cannot be computed is refused.
bool Accepts(const QString& candidate, double maxval);

// The text a typed character (or Backspace, 8) would leave.
QString CandidateForKey(const EditState& s, int keyAscii);
// The character to let through (0 swallows it): digits, ".", Backspace and
// a leading "-" while the text stays a number within the limit.
int FilterKey(const EditState& s, int keyAscii, double limit);
// The key code to let through (0 cancels it): Delete only when what it
// leaves is still a number within the limit; other keys unchanged.
int CheckDeleteKey(const EditState& s, int keyCode, double limit);

// The text cut to `decimals` digits after the first point, without
// rounding.  caretToEnd is set when the decimal part was full or longer.
QString CutDecimals(const QString& text, int decimals, bool* caretToEnd = nullptr);

} // namespace NTBoxRules
