#include "printing/ui/PrintingWindows.h"

#include "platform/msg/MsgBox.h"
#include "printing/InvTranDispatch.h"
#include "printing/ui/FrmFormulaFields_Audit.h"
#include "printing/ui/PrintTextFile.h"
#include "printing/ui/frm_DocFormates.h"
#include "session/company/clsCompany.h"
#include "printing/InvTranDesigned.h"
#include "printing/ui/DesignedDocumentWindow.h"
#include "session/startup/SQLServer.h"
#include "shared/general/SessionState.h"
#include "shared/general/WindowRegistry.h"
#include "shared/general/ui/MdiChildren.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>

namespace printingui {

namespace {

// Where the pre-printed stationery plugins are looked for: $VJ_PLUGINS, else
// "plugins" beside the program.
QString PluginFolder()
{
    const QString env = qEnvironmentVariable("VJ_PLUGINS");
    return env.isEmpty() ? QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("plugins")) : env;
}

QVariant DocumentPrintService(const QVariantMap& a)
{
    if (!gCoreConn || !gCompanyConn)
        return false;
    db::Connection& core = *gCoreConn;
    db::Connection& company = *gCompanyConn;
    invtran::DispatchArgs args;
    args.docId = a.value(QStringLiteral("DocId")).toString();
    args.preview = a.value(QStringLiteral("Preview")).toBool();
    args.docType = a.value(QStringLiteral("DocType")).toInt();
    args.fromOrders = a.value(QStringLiteral("FromOrders")).toBool();
    args.modeText = a.value(QStringLiteral("ModeText")).toString();
    args.companyId = gCompanyId;
    invtran::DocumentPrintServices s;
    s.chooseLayout = [&core, &company](int current) {
        return frm_DocFormates::ChooseDesignedLayout(QApplication::activeWindow(), core, company, current);
    };
    s.showTextFile = [](const QString& path) { ReportModule::PrintTextFile(path, 0, QString()); };
    s.pluginFolder = PluginFolder();
    s.companyName = gCompanyName;
    s.companyAddress = gCompanyAddress;
    s.currencyFormat = gCurrencyFormat;
    // Said where the user asked for the print; nothing is changed by it.
    try {
        return invtran::DocumentPrint(core, company, args, s).done;
    } catch (const std::exception& e) {
        MsgBox(QString::fromUtf8(e.what()), vbInformation);
        return false;
    }
}

} // namespace

void RegisterWindows()
{
    registry::RegisterPrintService(QStringLiteral("PrintTextFile"), [](const QVariantMap& a) {
        return QVariant(ReportModule::PrintTextFile(a.value(QStringLiteral("Path")).toString(),
                                                    a.value(QStringLiteral("ToPrinter")).toInt(),
                                                    a.value(QStringLiteral("PrinterName")).toString()));
    });
    registry::RegisterPrintService(QStringLiteral("DocumentPrint"), DocumentPrintService);
    registry::RegisterOpener(QStringLiteral("FrmCrystalFields_Audit"), [](const registry::Vars&) {
        mdlGeneral::ShowSingleChild(QStringLiteral("FrmCrystalFields_Audit"),
                                    [] { return new FrmFormulaFields_Audit; });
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
