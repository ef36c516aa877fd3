#include "session/login/LoginSession.h"
#include "platform/msg/MsgBox.h"
#include "session/company/clsCompany.h"
#include "session/login/LoginChecks.h"
#include "session/login/LoginOptions.h"
#include "session/login/UserTasks.h"
#include "shared/general/SessionState.h"

LoginUi gLoginUi;
std::function<void()> gAfterLoginHook;

namespace login {

namespace {
void Tell(const QString& text) { MsgBox(text, vbOKOnly + vbInformation); }
} // namespace

bool IsAdministrator(const QString& typedName, const QString& userType)
{
    return typedName.toLower() == QLatin1String("admin") || userType.toLower() == QLatin1String("admin");
}

LoginStop ConfirmCredentials(const LoginForm& form)
{
    gLoginDate = form.loginDate;
    db::Connection& core = *gCoreConn;

    const bool byToken = form.password.isEmpty() && !form.token.isEmpty();
    const CredentialCheck check = byToken ? CheckToken(core, form.userName, form.token)
                                          : CheckCredential(core, form.userName, form.password);
    if (check.outcome == Credential::Refused) {
        Tell(QStringLiteral("Invalid User Name or Password"));
        return LoginStop::Refused;
    }
    if (check.outcome == Credential::CaseDiffers) {
        Tell(QStringLiteral("Invalid Password"));
        return LoginStop::CaseDiffers;
    }
    if (check.clearStored)
        ReplaceClearPassword(core, check.uid, form.password);

    try {
        WriteRememberedLogin(core, gInfoConn.get(), check.uid, form.userName, form.remember, byToken ? form.token : QString());
    } catch (const db::DbError& e) {
        MsgBox(QStringLiteral("The login could not be remembered: ") + e.Description(), vbOKOnly + vbExclamation);
    }

    const int uid = UserIdOf(core, form.userName);
    if (uid == 0) { // the user was removed meanwhile
        Tell(QStringLiteral("USER NAME or PASSWORD Invalid"));
        return LoginStop::NoUser;
    }
    gUserId = uid;
    gUserType = UserTasks::GetUserType(uid);
    gUserName = form.userName.toLower();

    if (gLoginUi.setUserPanel)
        gLoginUi.setUserPanel(form.userName);
    if (gLoginUi.showLoggedInMenus)
        gLoginUi.showLoggedInMenus();
    if (IsAdministrator(form.userName, gUserType) && gLoginUi.showAdminMenus)
        gLoginUi.showAdminMenus();
    if (gLoginUi.setDatePanel)
        gLoginUi.setDatePanel(gLoginDate);
    return LoginStop::None;
}

bool StartSession(const QString& companyName)
{
    if (gLoginUi.showConsolidationMenu)
        gLoginUi.showConsolidationMenu();

    bool opened = false;
    if (!companyName.isEmpty()) {
        if (gEdition != 2) {
            CompanyDetails d;
            if (ReadCompanyDetails(*gCoreConn, companyName, &d)) {
                gCompanyTown = d.town;
                gCompanyState = d.state;
                gCompanyGSTIN = d.gstin;
                gCompanyDL20B = d.dl20b;
            }
        }
        try {
            opened = company::Usecomp(companyName);
            if (opened)
                KeepLastCompany(gUserId, companyName);
        } catch (const db::DbError& e) {
            MsgBox(e.Description(), vbOKOnly + vbCritical);
            opened = false;
        }
    }
    if (gEdition == 2)
        return opened;

    Get_SysPrms(opened);
    if (gLoginUi.setTransportBillMenu)
        gLoginUi.setTransportBillMenu(gTransportOn != 0);
    if (gLockUserBackDate != 0 && gUserId > 1)
        gLoginDate = QDate::currentDate();
    if (gLoginUi.setDayWiseBackupMenu)
        gLoginUi.setDayWiseBackupMenu(gDayWiseBackupMenu != 0);
    if (gTouchPanel == 1 && gLoginUi.showTouchScreen)
        gLoginUi.showTouchScreen();
    if (gChequeReminderOn != 0 && gLoginUi.showChequeReminders)
        gLoginUi.showChequeReminders();
    return opened;
}

} // namespace login
