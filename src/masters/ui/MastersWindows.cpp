#include "masters/ui/MastersWindows.h"

#include "masters/ui/frmch.h"
#include "masters/ui/frmchsel.h"
#include "masters/ui/frmchset.h"
#include "masters/ui/setacc.h"
#include "session/company/CompanyOptions.h"
#include "shared/general/SessionState.h"
#include "shared/general/WindowRegistry.h"
#include "shared/general/ui/MdiChildren.h"

#include <QApplication>

namespace mastersui {

void RegisterWindows()
{
    registry::RegisterOpener(QStringLiteral("setacc"), [](const registry::Vars&) {
        if (gCompanyConn)
            setacc::ShowShared(mdlGeneral::MainMdiArea(), gCompanyConn);
    });
    setacc::hooks().openAccountMaster = [](const QVariantMap& vars) {
        registry::Open(QStringLiteral("frmsac"), vars);
    };
    setacc::hooks().openLedger = [](int accNo, int branch) {
        registry::Open(QStringLiteral("SingleAccountLedger"),
                       {{QStringLiteral("AccNo"), accNo}, {QStringLiteral("Branch"), branch}});
    };

    registry::RegisterOpener(QStringLiteral("frmch"), [](const registry::Vars& vars) {
        if (!gCompanyConn)
            return;
        db::ConnectionPtr conn = gCompanyConn;
        const int usage = vars.value(QStringLiteral("mUsage_Type"), 0).toInt();
        mdlGeneral::ShowSingleChild(QStringLiteral("frmch%1").arg(usage), [conn, usage]() -> QWidget* {
            auto* w = new frmch(*conn, usage);
            // The window keeps the connection alive as long as it is open.
            QObject::connect(w, &QObject::destroyed, [conn] {});
            return w;
        });
    });
    registry::RegisterOpener(QStringLiteral("frmchset"), [](const registry::Vars&) {
        if (!gCompanyConn)
            return;
        db::ConnectionPtr conn = gCompanyConn;
        mdlGeneral::ShowSingleChild(QStringLiteral("frmchset"), [conn]() -> QWidget* {
            auto* w = new frmchset(*conn);
            QObject::connect(w, &QObject::destroyed, [conn] {});
            return w;
        });
    });
    // One more charge for a document: Charges is the ids already on it
    // ("1,2,5"); the result is the charges-grid row, empty on Cancel.
    registry::RegisterService(QStringLiteral("frmchsel"), [](const QVariantMap& args) -> QVariant {
        if (!gCompanyConn)
            return QString();
        QList<int> ids;
        for (const QString& s : args.value(QStringLiteral("Charges")).toString().split(QLatin1Char(','), Qt::SkipEmptyParts))
            ids << s.toInt();
        frmchsel d(*gCompanyConn, ids, gQtyDecimals, QApplication::activeWindow());
        d.exec();
        return d.Selected().IsEmpty() ? QString() : d.Selected().GridRow(gQtyDecimals);
    });
}

} // namespace mastersui
