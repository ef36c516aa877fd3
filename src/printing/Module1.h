#pragma once
#include <QString>

// The lines of every fixed-width text print: fitting a value to a column,
// the pieces of a 72-line text print file, amounts for a column.
extern qint16 gLineNo; // line ends written on the current page
extern qint16 gPageNo; // pages completed since the print began

namespace Module1 {

// Text fitted to exactly Width characters: Align 0 left, 1 right, other
// values centred (an odd blank falls by half-to-even of the spare).  An empty
// text counts as one blank; a longer one is cut; Width 0 or less gives "".
QString FitText(const QString& Text, int Width, int Align);

// Appends one piece to print file number 1: DC2, the prefix byte unless
// Prefix is 1, the code byte, the text, DC2 again unless Prefix is 1, and
// with EnterKey CR LF; a line end past line 66 fills the page to 72 lines
// and starts the next page.  Throws print::PrintError when file 1 is not open.
void PutText(const QString& Text, int Code, bool EnterKey, int Prefix);

// An amount for a column: Decimals places, Indian or thousands grouping,
// blank for zero with BlankZero; a negative Decimals gives "".
QString FormatNumber(double Amount, int Decimals, bool BlankZero, bool IndianStyle);

} // namespace Module1
