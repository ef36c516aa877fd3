#include "printing/ui/PrintingWindows.h"

#include "printing/ui/PrintTextFile.h"
#include "shared/general/WindowRegistry.h"

namespace printingui {

void RegisterWindows()
{
    registry::RegisterPrintService(QStringLiteral("PrintTextFile"), [](const QVariantMap& a) {
        return QVariant(ReportModule::PrintTextFile(a.value(QStringLiteral("Path")).toString(),
                                                    a.value(QStringLiteral("ToPrinter")).toInt(),
                                                    a.value(QStringLiteral("PrinterName")).toString()));
    });
}

} // namespace printingui
