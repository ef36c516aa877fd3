#include "session/company/ui/CompanyWindows.h"
#include "platform/msg/MsgBox.h"
#include "session/company/ui/TextReports.h"
#include "session/company/ui/frmusec.h"
#include "shared/general/WindowRegistry.h"

#include <QApplication>

namespace companyui {

void RegisterWindows()
{
    registry::RegisterOpener(QStringLiteral("frmusec"), [](const registry::Vars& vars) {
        frmusec f(QApplication::activeWindow());
        const QString caption = vars.value(QStringLiteral("Caption")).toString();
        if (!caption.isEmpty())
            f.setWindowTitle(caption);
        if (caption == frmusec::kDeleteCaption)
            f.deleteCompany = [](const QString& name) {
                if (!registry::HasService(QStringLiteral("DeleteCompany"))) {
                    MsgBox(QStringLiteral("Deleting a company is not available in this installation"), vbInformation);
                    return false;
                }
                return registry::Call(QStringLiteral("DeleteCompany"), {{QStringLiteral("Name"), name}}).toBool();
            };
        f.exec();
    });
    // Saved text prints picked again: printed raw, or viewed.
    registry::RegisterOpener(QStringLiteral("PrintReports"),
                             [](const registry::Vars&) { PrintReports(QApplication::activeWindow()); });
    registry::RegisterOpener(QStringLiteral("ViewReports"),
                             [](const registry::Vars&) { ViewReports(QApplication::activeWindow()); });
}

} // namespace companyui
