#include "session/startup/ui/ReportDateRangeUi.h"
#include "session/startup/ReportDateRange.h"
#include "shared/general/SessionState.h"

#include <QAbstractButton>
#include <QDateEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QWidget>

namespace dbmodule {

void SetReportDateRange(QWidget* window, int reportId)
{
    if (!window)
        return;
    const ReportRange r = ComputeReportDateRange(gDateRangePreset, reportId, gFyStart, gLoginDate);
    auto* from = window->findChild<QDateEdit*>(QStringLiteral("DtpFrom"));
    auto* to = window->findChild<QDateEdit*>(QStringLiteral("DTPTo"));
    auto* popup = window->findChild<QAbstractButton*>(QStringLiteral("Cmd_Popup"));
    const QString tip = QStringLiteral("Report will be Generated Upto Selected Date Range");
    if (from) {
        from->setMinimumDate(r.minFrom);
        from->setMaximumDate(r.maxTo);
        from->setDate(r.from);
        from->setEnabled(r.editable);
        from->setToolTip(tip);
        from->setProperty("preset", gDateRangePreset);
    }
    if (to) {
        to->setMinimumDate(r.minFrom.addYears(-1));
        to->setMaximumDate(r.maxTo);
        to->setDate(r.to);
        to->setEnabled(r.editable);
        to->setToolTip(tip);
    }
    if (popup && !r.popupTip.isEmpty())
        popup->setToolTip(r.popupTip);
    if (r.editable && from)
        from->setFocus();
    else
        window->nextInFocusChain()->setFocus(Qt::TabFocusReason);
}

bool ShowPrinterSetup(QWidget* parent)
{
    QPrinter printer;
    QPrintDialog dlg(&printer, parent);
    return dlg.exec() == QDialog::Accepted;
}

} // namespace dbmodule
