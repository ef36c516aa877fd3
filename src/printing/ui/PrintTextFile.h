#pragma once
#include <QString>

namespace ReportModule {
// Hands a finished text report on: to the printer as one raw job (toPrinter
// non-zero; an empty printer name is the default printer) or into our text
// viewer (the printer name is not used).  A missing file does nothing.
// Always 0.
int PrintTextFile(const QString& path, int toPrinter, const QString& printerName);
} // namespace ReportModule
