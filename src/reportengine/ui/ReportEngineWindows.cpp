#include "reportengine/ui/ReportEngineWindows.h"

#include "reportengine/mdlOnscreen.h"
#include "reportengine/ui/CR_Form.h"
#include "reportengine/ui/RptLedger.h"
#include "shared/general/WindowRegistry.h"
#include "shared/general/ui/MdiChildren.h"

#include <QMdiArea>
#include <QMdiSubWindow>

namespace reportengineui {

namespace {
// A report window in the main window's work area (on its own without one).
void ShowChild(QWidget* w, bool maximised)
{
    w->setAttribute(Qt::WA_DeleteOnClose);
    if (QMdiArea* area = mdlGeneral::MainMdiArea()) {
        QMdiSubWindow* sub = area->addSubWindow(w);
        sub->setAttribute(Qt::WA_DeleteOnClose);
        maximised ? sub->showMaximized() : sub->show();
    } else {
        maximised ? w->showMaximized() : w->show();
    }
}
} // namespace

void RegisterWindows()
{
    // Send Mail of the report windows opens the mail window once that
    // registers; until then the button stays off.
    CR_Form::SetSendMail([](QWidget*, const QString& message, const QString& attachment) {
        registry::Open(QStringLiteral("frmSendMail"),
                       {{QStringLiteral("Message"), message}, {QStringLiteral("Attachment"), attachment}});
    }, [] { return registry::IsRegistered(QStringLiteral("frmSendMail")); });

    mdlOnscreen::RegisterViewers(
        [](std::shared_ptr<ClsPreivew> def) {
            auto* f = new CR_Form;
            f->Cls_Prv = std::move(def);
            ShowChild(f, false);
        },
        [](const mdlOnscreen::LedgerWindowArgs& a) {
            auto* w = new RptLedger;
            w->objLdg = a.ledger;
            w->McompanyName = a.companyName;
            w->Objparams = a.params;
            w->RefreshVisible = a.refreshVisible && registry::HasReportRoutine(a.params ? a.params->Rptid : 0);
            w->FrmCaption = a.caption;
            ShowChild(w, true);
            w->Load();
        });
}

} // namespace reportengineui
