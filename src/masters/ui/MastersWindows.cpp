#include "masters/ui/MastersWindows.h"

#include "masters/ui/FRM_COI.h"
#include "masters/ui/Groups_IPM.h"
#include "masters/ui/Item_BOM.h"
#include "masters/ui/Items_IPD.h"
#include "masters/ui/RateCalcWindow.h"
#include "masters/ui/SelectItem_SSF.h"
#include "masters/ui/frmch.h"
#include "masters/ui/frmchsel.h"
#include "masters/ui/frmchset.h"
#include "masters/ui/frmsac.h"
#include "masters/ui/setacc.h"
#include "session/company/CompanyOptions.h"
#include "shared/general/SessionState.h"
#include "shared/general/WindowRegistry.h"
#include "shared/general/ui/MdiChildren.h"

#include <QApplication>

namespace mastersui {

void RegisterRateCalculators();

void RegisterWindows()
{
    RegisterRateCalculators();
    registry::RegisterOpener(QStringLiteral("setacc"), [](const registry::Vars&) {
        if (gCompanyConn)
            setacc::ShowShared(mdlGeneral::MainMdiArea(), gCompanyConn);
    });
    setacc::hooks().openAccountMaster = [](const QVariantMap& vars) {
        if (gCompanyConn)
            frmsac::OpenWithVariables(gCompanyConn, vars);
    };
    // The main menu's "Accounts" (its variables make a new customer).
    registry::RegisterOpener(QStringLiteral("frmsac"), [](const registry::Vars&) {
        if (gCompanyConn)
            frmsac::OpenFromMenu(gCompanyConn, QApplication::activeWindow());
    });
    setacc::hooks().openLedger = [](int accNo, int branch) {
        registry::Open(QStringLiteral("SingleAccountLedger"),
                       {{QStringLiteral("AccNo"), accNo}, {QStringLiteral("Branch"), branch}});
    };

    // Items: the pick list, groups and companies, the list of items.
    masters::RegisterItemPickList();
    RegisterItemMaster();
    RegisterItemBom();
    registry::RegisterOpener(QStringLiteral("Groups_IPM"), [](const registry::Vars&) {
        if (gCompanyConn)
            Groups_IPM::ShowShared(mdlGeneral::MainMdiArea(), gCompanyConn);
    });
    registry::RegisterOpener(QStringLiteral("FRM_COI"), [](const registry::Vars&) {
        if (gCompanyConn)
            FRM_COI::ShowShared(mdlGeneral::MainMdiArea(), gCompanyConn);
    });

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

namespace {
const char* const kRowKeys[ratecalc::RowCount] = {"BExcise", "Disc", "Excise", "Cst", "Sst", "Add", "Less"};
} // namespace

void RegisterRateCalculators()
{
    // The sale rate build-up of a sales line: Gross, Diff, <row>Rate and
    // <row>Mode ("A" amount, "P" percent) for Disc, Excise, Cst, Sst, Add,
    // Less, and ItemName in; the same keys and Net (the net sale rate text)
    // back, whichever button closed the calculator.
    registry::RegisterService(QStringLiteral("SaleRate_IPMm"), [](const QVariantMap& args) -> QVariant {
        SaleRate_IPMm w(gTaxType, QApplication::activeWindow());
        ratecalc::BuildUp b;
        b.gross = args.value(QStringLiteral("Gross")).toDouble();
        b.diff = args.value(QStringLiteral("Diff")).toDouble();
        for (int r = 0; r < ratecalc::RowCount; ++r) {
            const QString key = QString::fromLatin1(kRowKeys[r]);
            b.rows[r] = {args.value(key + QStringLiteral("Rate")).toDouble(),
                         ratecalc::PercentFromCode(args.value(key + QStringLiteral("Mode")).toString(), true)};
        }
        w.SetItemName(args.value(QStringLiteral("ItemName")).toString());
        w.SetBuildUp(b);
        w.exec();
        const ratecalc::BuildUp out = w.BuildUp();
        QVariantMap res{{QStringLiteral("Gross"), out.gross}, {QStringLiteral("Diff"), out.diff},
                        {QStringLiteral("Net"), w.NetRateText()}};
        for (int r = 0; r < ratecalc::RowCount; ++r) {
            const QString key = QString::fromLatin1(kRowKeys[r]);
            res.insert(key + QStringLiteral("Rate"), out.rows[r].rate);
            res.insert(key + QStringLiteral("Mode"), ratecalc::ModeCode(out.rows[r].percent));
        }
        return res;
    });
}

} // namespace mastersui
