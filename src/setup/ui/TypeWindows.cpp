#include "setup/ui/TypeWindows.h"

#include "setup/ui/frmPOSOptions.h"
#include "setup/ui/frmttypes.h"
#include "shared/general/SessionState.h"
#include "shared/general/WindowRegistry.h"
#include "shared/general/ui/MdiChildren.h"

#include <QMdiArea>
#include <QMdiSubWindow>

namespace setupui {

void RegisterTypeWindows()
{
    // A new browser per menu command, in the main window's work area.
    registry::RegisterOpener(QStringLiteral("frmttypes"), [](const registry::Vars& vars) {
        if (!gCompanyConn)
            return;
        auto* w = new frmttypes(gCompanyConn, vars.value(QStringLiteral("Reg_type"), 0).toInt());
        w->setAttribute(Qt::WA_DeleteOnClose);
        if (QMdiArea* area = mdlGeneral::MainMdiArea())
            area->addSubWindow(w)->show();
        else
            w->show();
        w->raise();
    });
    // The tab options window; clsGeneral::POSOptions sets Tran_Id and shows it.
    registry::RegisterFactory(QStringLiteral("frmPOSOptions"), [](QWidget* parent) -> QWidget* {
        if (!gCompanyConn)
            return nullptr;
        return new frmPOSOptions(*gCompanyConn, parent);
    });
}

} // namespace setupui
