// The report routines of the day book, the cash book and the bank book: the
// kept parameters record in, the report run on the open company and shown.
#include "reports/accounts/ui/AccountReportsWindows.h"

#include "reports/accounts/CashBankReport.h"
#include "reports/accounts/AccountLedger.h"
#include "reports/accounts/DayBookReport.h"
#include "reports/accounts/PeriodStatements.h"
#include "reports/accounts/DesignedReports.h"
#include "platform/files/Settings.h"
#include "platform/msg/MsgBox.h"
#include "reportengine/ClsLedger.h"
#include "reportengine/ui/CR_Form.h"
#include "session/company/clsCompany.h"
#include "session/company/CompanyOptions.h"
#include "session/login/LoginOptions.h"
#include "session/startup/SQLServer.h"
#include "shared/general/SessionState.h"
#include "shared/general/WindowRegistry.h"

namespace accountsui {

namespace {

// The open company, for a run started from a report window.
accounts::ReportContext Context()
{
    accounts::ReportContext x;
    x.conn = gCompanyConn.get();
    x.workPrefix = gTempDbPrefix;
    x.dbType = gDbType;
    x.fyStart = gFyStart;
    x.viewModesOn = gViewModesOn;
    x.layouts = gCoreConn;
    x.designedLedger = gLedgerDesignedReport != 0;
    return x;
}

Cls_AccReports Reports() { return Cls_AccReports(Context()); }

// The kept record of the window that asks, and its screen choice (0: the window).
ClsRptParamsPtr ParamsOf(const registry::Vars& v) { return v.value(QStringLiteral("Objparams")).value<ClsRptParamsPtr>(); }
int ScreenOf(const registry::Vars& v) { return v.value(QStringLiteral("optscreen"), 0).toInt(); }

// Shows what a run handed over, in the tree window or the ledger window.
template <class Result>
void Show(const Result& r)
{
    if (r.result != -1 || !r.hand)
        return;
    // The window keeps the company's connection while it lives.
    r.hand->Cnn = gCompanyConn;
    r.hand->LayoutCnn = gCoreConn;
    if (r.tree)
        r.hand->GetRptScreen(r.reportId, r.preview, QString(), QString(), r.params);
    else
        r.hand->GetScreen(r.reportId, r.preview, 0, r.startPage, r.params);
}

void DayBook(const registry::Vars& v)
{
    const ClsRptParamsPtr p = ParamsOf(v);
    if (!p || !gCompanyConn)
        return;
    accounts::DayBookOptions o = accounts::DayBookOptionsFrom(*p);
    o.optscreen = ScreenOf(v);
    o.orderByDateAndName = gDayBookByDateAndName != 0;
    o.subBookOn = gSubBookOn;
    Show(Reports().GetDaybookReport(o));
}

void CashOrBank(const registry::Vars& v, bool bank)
{
    const ClsRptParamsPtr p = ParamsOf(v);
    if (!p || !gCompanyConn)
        return;
    accounts::CashBankOptions o = accounts::CashBankOptionsFrom(*p);
    o.onScreen = ScreenOf(v) == 0 ? -1 : 0;
    Cls_AccReports rep = Reports();
    const accounts::CashBankResult r = bank ? rep.FILL_BANKBOOK(o) : rep.FILL_CASHBOOK(o);
    if (r.result == -1)
        gSelectedName = r.accountName;
    Show(r);
}

// What a designed output is given: the caller's arguments and the company.
accounts::DesignedArgs DesignedArgsOf(const registry::Vars& v)
{
    accounts::DesignedArgs a;
    a.query = {v.value(QStringLiteral("Query")).toString(), v.value(QStringLiteral("Values")).toList()};
    a.rows = v.value(QStringLiteral("Rows")).value<DataSetPtr>();
    a.title = v.value(QStringLiteral("Title")).toString();
    a.startPageNo = v.value(QStringLiteral("StartPageNO"), 1).toInt();
    a.opBal = v.value(QStringLiteral("OpBal")).toString();
    a.headOptVal = v.value(QStringLiteral("HeadOptVal")).toString();
    a.run = v.value(QStringLiteral("Run")).toInt();
    if (v.contains(QStringLiteral("PageBreak")))
        a.pageBreak = v.value(QStringLiteral("PageBreak")).toInt();
    a.companyName = gCompanyName;
    a.companyAddress = gCompanyAddress;
    a.opBalDrCr = gOpBalDrCrColumns != 0;
    a.assetsFolder = settings::AssetsFolder();
    return a;
}

using DesignedMember = accounts::DesignedOutput (Cls_AccReports::*)(const accounts::DesignedArgs&);

// A designed output in the shared report window, or its message; true when
// the report is shown.
QVariant ShowDesigned(DesignedMember member, const registry::Vars& v)
{
    if (!gCompanyConn)
        return false;
    const accounts::DesignedArgs a = DesignedArgsOf(v);
    Cls_AccReports rep = Reports();
    const accounts::DesignedOutput out = (rep.*member)(a);
    if (!out.spec) {
        if (!out.message.isEmpty())
            MsgBox(out.message, vbInformation, out.messageTitle);
        return false;
    }
    CR_Form* f = CR_Form::DefaultInstance();
    if (!f->ShowReady(*out.spec, a.title))
        return false; // the viewer said why
    f->show();
    f->raise();
    return true;
}

} // namespace

void RegisterAccountReports()
{
    // The fixed-layout outputs the report windows' previews hand over to.
    const std::pair<QString, DesignedMember> designed[] = {
        {accounts::kActLdgDesigned, &Cls_AccReports::Get_ActLdg_DesignedReport},
        {accounts::kDaybookFormat2Designed, &Cls_AccReports::Get_Daybook_Format2_DesignedReport},
        {accounts::kRecOutstandDesigned, &Cls_AccReports::Get_RecOutstnd_Areawise_DesignedReport}};
    for (const auto& [name, member] : designed)
        registry::RegisterService(name, [member](const QVariantMap& v) { return ShowDesigned(member, v); });
    for (int id : {13266, 13262, 13265, 13264, 13268, 54400})
        registry::RegisterReportRoutine(id, DayBook);
    registry::RegisterReportRoutine(13206, [](const registry::Vars& v) { CashOrBank(v, false); });
    for (int id : {13208, 15017})
        registry::RegisterReportRoutine(id, [](const registry::Vars& v) { CashOrBank(v, true); });
    // The account ledger (2500) and the period statements around it.
    accounts::RegisterLedgerRoutines(Context, [] { return gCoreConn; });
    accounts::RegisterPeriodStatementRoutines(Context);
}

} // namespace accountsui
