#include "shared/general/ui/GeneralWindows.h"
#include "platform/msg/MsgBox.h"
#include "shared/general/WindowRegistry.h"

#include <QApplication>
#include <QDialog>
#include <memory>

namespace clsGeneralWindows {

void POSOptions(int Tran_Id)
{
    std::unique_ptr<QWidget> w(registry::Create(QStringLiteral("frmPOSOptions"), QApplication::activeWindow()));
    auto* dlg = qobject_cast<QDialog*>(w.get());
    if (!dlg) {
        MsgBox(QStringLiteral("The tab options of document types are not available in this program."), vbInformation);
        return;
    }
    dlg->setProperty("Tran_Id", Tran_Id);
    dlg->exec();
}

} // namespace clsGeneralWindows
