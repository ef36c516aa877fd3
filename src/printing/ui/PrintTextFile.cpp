#include "printing/ui/PrintTextFile.h"

#include "platform/print/ui/frmTextViewer.h"
#include "session/company/clsCompany.h"

#include <QFileInfo>

namespace ReportModule {

int PrintTextFile(const QString& path, int toPrinter, const QString& printerName)
{
    if (!QFileInfo::exists(path))
        return 0;
    if (toPrinter != 0) {
        clsCompany c;
        c.SendFileToPrinter(path, printerName);
        return 0;
    }
    if (frmTextViewer* w = ShowTextFile(path))
        w->showMaximized();
    return 0;
}

} // namespace ReportModule
