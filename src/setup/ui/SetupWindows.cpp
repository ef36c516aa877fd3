#include "setup/ui/SetupWindows.h"
#include "masters/ItemLedgers.h"
#include "setup/ui/frmopt.h"
#include "setup/company/ui/CompanyToolWindows.h"
#include "setup/company/ui/frmnewc.h"
#include "setup/doctypes/ui/frmttypeopt.h"
#include "setup/parameters/ui/ParameterWindows.h"
#include "setup/stockpoints/ui/frmstockpoints.h"
#include "shared/general/SessionState.h"
#include "shared/general/WindowRegistry.h"

#include <QApplication>

#include <QHBoxLayout>
#include <QPushButton>

namespace setupui {

QHBoxLayout* ButtonRow(std::initializer_list<QPushButton*> buttons)
{
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    for (QPushButton* b : buttons)
        row->addWidget(b);
    return row;
}

namespace {
QVariant TypePicker(QWidget* parent, int mode, bool inward, const QVariantMap& a)
{
    std::vector<setup::PointStock> rows;
    for (const QVariant& v : a.value(QStringLiteral("rs")).toList()) {
        const QVariantMap m = v.toMap();
        rows.push_back({m.value(QStringLiteral("SP_ID")).toInt(), m.value(QStringLiteral("sp_name")).toString(),
                        m.value(QStringLiteral("Stock")).toDouble(), m.value(QStringLiteral("Ic_Id")).toInt()});
    }
    frmttypeopt w(gCompanyConn, mode, inward, parent, rows, a.value(QStringLiteral("Ic_Id")).toInt());
    w.exec();
    return mode == 0 ? QVariant() : QVariant(gLineStockPointId);
}

QVariant Vouchers(QWidget* parent)
{
    frmVouchertypes w(gCompanyConn, parent);
    w.exec();
    return {};
}

QVariant StockPoints(QWidget* parent, bool van)
{
    frmstockpoints w(gCompanyConn, van, parent);
    w.exec();
    return {};
}

QVariant ParamList(QWidget* parent)
{
    auto* w = new Param_Ipm(gCompanyConn, parent);
    w->setWindowFlag(Qt::Window);
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->show();
    return {};
}
} // namespace

std::vector<WindowEntry> Windows()
{
    const QString s = QStringLiteral("Scrn_type"), io = QStringLiteral("inoutward");
    return {
        {QStringLiteral("frmnewc"),
         [](QWidget* p, const QVariantMap& a) {
             frmnewc w(gCoreConn, a.value(QStringLiteral("MODIC")).toBool(), p);
             return QVariant(w.exec() == QDialog::Accepted);
         }},
        {QStringLiteral("frmttypeopt"),
         [s, io](QWidget* p, const QVariantMap& a) { return TypePicker(p, a.value(s).toInt(), a.value(io).toBool(), a); }},
        {QStringLiteral("Si_New"), [](QWidget* p, const QVariantMap& a) { return TypePicker(p, 0, true, a); }},
        {QStringLiteral("So_New"), [](QWidget* p, const QVariantMap& a) { return TypePicker(p, 0, false, a); }},
        {QStringLiteral("Vo_NewEntry"), [](QWidget* p, const QVariantMap&) { return Vouchers(p); }},
        {QStringLiteral("frmVouchertypes"), [](QWidget* p, const QVariantMap&) { return Vouchers(p); }},
        {QStringLiteral("frmstockpoints"),
         [](QWidget* p, const QVariantMap& a) { return StockPoints(p, a.value(QStringLiteral("Vanstk")).toBool()); }},
        {QStringLiteral("mnustockpoints"), [](QWidget* p, const QVariantMap&) { return StockPoints(p, false); }},
        {QStringLiteral("mnuVanS"), [](QWidget* p, const QVariantMap&) { return StockPoints(p, true); }},
        {QStringLiteral("Param_Ipm"), [](QWidget* p, const QVariantMap&) { return ParamList(p); }},
        {QStringLiteral("mnuitemparams"), [](QWidget* p, const QVariantMap&) { return ParamList(p); }},
        {QStringLiteral("Frm_PM_new"),
         [](QWidget* p, const QVariantMap& a) {
             Frm_PM_new w(gCompanyConn, a.value(QStringLiteral("edmode")).toBool(),
                          a.value(QStringLiteral("Param_id")).toInt(), a.value(QStringLiteral("Single_param")).toBool(), p);
             w.exec();
             return QVariant(w.Param_id);
         }},
        {QStringLiteral("frm_Pm_Selection"),
         [](QWidget* p, const QVariantMap& a) {
             frm_Pm_Selection w(gCompanyConn, a.value(QStringLiteral("mIc_id")).toInt(), p);
             if (w.exec() != QDialog::Accepted)
                 return QVariant();
             QVariantList out;
             for (const setup::ParamChoice& c : w.Choices())
                 out << QVariantMap{{QStringLiteral("pm_id"), c.id},
                                    {QStringLiteral("pm_name"), c.name},
                                    {QStringLiteral("pm_type"), c.type},
                                    {QStringLiteral("pm_default"), c.def},
                                    {QStringLiteral("checked"), c.checked}};
             return QVariant(out);
         }},
        {QStringLiteral("FRMPMVALUES"),
         [](QWidget* p, const QVariantMap& a) {
             return QVariant(FRMPMVALUES::Edit(gCompanyConn, a.value(QStringLiteral("PIc_id")).toInt(),
                                               a.value(QStringLiteral("gItemParamValues")).toString(), p));
         }},
        {QStringLiteral("frmsat"),
         [](QWidget* p, const QVariantMap& a) {
             frmsat w(gCoreConn, gCompanyConn, a.value(QStringLiteral("cinuse")).toBool(), p);
             w.exec();
             return QVariant();
         }},
        {QStringLiteral("frmdelfy"),
         [](QWidget* p, const QVariantMap&) {
             frmdelfy w(gCoreConn, p);
             if (w.HasCompanies())
                 w.exec();
             return QVariant();
         }},
        {QStringLiteral("frmopt"),
         [](QWidget* p, const QVariantMap&) {
             // The item accounts command finds each ledger by its tax text
             // as the item master does.
             const prefs::LedgerByTag byTag = [](db::Connection& conn,
                                                 const QString& tag) -> std::optional<prefs::Ledger> {
                 const int id = masters::GetAccountID(conn, tag);
                 if (id <= 0)
                     return std::nullopt;
                 return prefs::Ledger{id, masters::GetAccountName(conn, tag)};
             };
             frmopt w(gCompanyConn, gCoreConn, byTag, p);
             return QVariant(w.exec() == QDialog::Accepted);
         }},
        {QStringLiteral("FrmCloseDaybook"),
         [](QWidget* p, const QVariantMap&) {
             FrmCloseDaybook w(gCoreConn, p);
             w.exec();
             return QVariant();
         }},
    };
}

} // namespace setupui

namespace setupui {

void RegisterWindows()
{
    for (const WindowEntry& e : Windows()) {
        const auto open = e.open;
        registry::RegisterOpener(e.name, [open](const registry::Vars& vars) {
            open(QApplication::activeWindow(), vars);
        });
        registry::RegisterService(e.name, [open](const QVariantMap& args) {
            return open(QApplication::activeWindow(), args);
        });
    }
}

} // namespace setupui
