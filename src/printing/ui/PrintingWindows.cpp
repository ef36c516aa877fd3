#include "printing/ui/PrintingWindows.h"

#include "printing/InvTranDesigned.h"
#include "printing/ui/DesignedDocumentWindow.h"
#include "printing/ui/PrintTextFile.h"
#include "session/startup/SQLServer.h"
#include "shared/general/SessionState.h"
#include "shared/general/WindowRegistry.h"

namespace printingui {

void RegisterWindows()
{
    registry::RegisterPrintService(QStringLiteral("PrintTextFile"), [](const QVariantMap& a) {
        return QVariant(ReportModule::PrintTextFile(a.value(QStringLiteral("Path")).toString(),
                                                    a.value(QStringLiteral("ToPrinter")).toInt(),
                                                    a.value(QStringLiteral("PrinterName")).toString()));
    });
    // Saved stock documents on their types' designed layouts: DocId (one id
    // or ids joined by commas), Dest (0 the viewer, 1 the printer), Heading
    // ("Invoice" when absent), ModeText (the view mode whose series the
    // party balances count).  Returns how many documents went out.
    registry::RegisterPrintService(QStringLiteral("PreviewDocuments"), [](const QVariantMap& a) {
        if (!gCoreConn || !gCompanyConn)
            return QVariant(0);
        DesignedWindowsOutput out(gCompanyConn);
        InvTranDesigned inv(*gCoreConn, *gCompanyConn,
                            DesignedDocOptionsFromSession(a.value(QStringLiteral("ModeText")).toString()), out);
        DesignedPrintRequest req;
        req.docIds = a.value(QStringLiteral("DocId")).toString();
        req.dest = a.value(QStringLiteral("Dest")).toInt();
        req.heading = a.value(QStringLiteral("Heading"), QStringLiteral("Invoice")).toString();
        req.workPrefix = gTempDbPrefix;
        return QVariant(inv.PreviewDocuments(req));
    });
}

} // namespace printingui
