#pragma once
#include <QString>

// Fixed-pitch text fields, for text prints and for the lists that line their
// columns up in a fixed-pitch font.
namespace PrinterModule {

// Fits text into a column of width characters.  align 0 left, 1 right, any
// other value centred (spare blanks split, the odd one in front).  margin: a
// left field starts with one blank (still width long); a right field gets one
// blank after it (width + 1 long).  Without keepZero a text that is exactly
// "0" or "0.00" prints as blanks.  A longer text is cut to width.
QString FormatField(const QString& text, int width, int align, bool margin = false, bool keepZero = false);

} // namespace PrinterModule
