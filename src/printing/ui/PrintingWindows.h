#pragma once

namespace printingui {
// Registers the print services of this area ("PrintTextFile": Path,
// ToPrinter, PrinterName) for the earlier areas that hand text files on.
void RegisterWindows();
} // namespace printingui
