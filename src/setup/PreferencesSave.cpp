#include "setup/PreferencesSave.h"
#include "platform/db/Locks.h"
#include "session/company/clsCompany.h"
#include "session/gst/GstSeeding.h"
#include "session/login/LoginOptions.h"
#include "shared/general/SessionState.h"
#include "shared/general/WindowRegistry.h"

namespace prefs {

namespace {

void WriteOptset(db::Connection& conn, const Statutory& s)
{
    const QVariantList v = {s.ctoname, s.manager, s.sof, s.status, s.persname};
    if (conn.Scalar(QStringLiteral("SELECT COUNT(*) FROM optset")).toLongLong() == 0)
        conn.Execute(QStringLiteral("INSERT INTO optset (ctoname, manager, sof, Status, persname) VALUES (?, ?, ?, ?, ?)"), v);
    else
        conn.Execute(QStringLiteral("UPDATE optset SET ctoname = ?, manager = ?, sof = ?, Status = ?, persname = ?"), v);
}

} // namespace

SaveResult SavePreferences(db::Connection& company, db::Connection* core, const OptionsRecord& r, const QDate& gstDate)
{
    SaveResult out;
    QStringList sets;
    QVariantList params;
    for (const Field& f : Fields()) {
        const QString c = QLatin1String(f.column);
        sets << c + QStringLiteral(" = ?");
        params << WriteValue(f, r.values.value(c, ReadValue(f, QVariant())));
    }
    try {
        db::Transaction tx(company);
        db::LockForWrite(company, QStringLiteral("Sysprm"));
        if (company.Execute(QStringLiteral("UPDATE Sysprm SET ") + sets.join(QStringLiteral(", ")), params) == 0) {
            out.error = QStringLiteral("The company's options row (Sysprm) is missing: the preferences were not saved.");
            return out; // rolled back
        }
        WriteOptset(company, r.statutory);
        tx.Commit();
    } catch (const std::exception& e) {
        out.error = QString::fromUtf8(e.what());
        return out;
    }
    out.ok = true;
    if (core && gstDate.isValid()) {
        try {
            core->Execute(QStringLiteral("UPDATE Sysprm SET GSTApplyDate = ?"), {QDateTime(gstDate, QTime(0, 0))});
            gGSTApplyDate = gstDate;
            out.gstDateSaved = true;
        } catch (const std::exception& e) {
            out.error = QStringLiteral("The preferences were saved, but not the GST apply date: ") + QString::fromUtf8(e.what());
        }
    }
    return out;
}

bool ApplySavedOptions(int oldValuation, int newValuation)
{
    // These take effect at the next login.
    const auto gstOn = gGSTOn;
    const auto backDate = gLockUserBackDate;
    company::GetOptions();
    gGSTOn = gstOn;
    gLockUserBackDate = backDate;
    if (oldValuation == newValuation || !registry::HasService(QStringLiteral("CalculateStockCost")))
        return false;
    registry::Call(QStringLiteral("CalculateStockCost"),
                   {{QStringLiteral("date"), gLoginDate}, {QStringLiteral("recalculateAll"), true}});
    return true;
}

} // namespace prefs
