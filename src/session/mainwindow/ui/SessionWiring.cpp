#include "session/mainwindow/ui/SessionWiring.h"
#include "session/company/SharedReaders.h"
#include "session/company/ui/CompanyWindows.h"
#include "session/gst/GstSeeding.h"
#include "session/login/LoginSession.h"
#include "session/login/ui/frmLogin.h"
#include "session/login/ui/frmzeroAskPwd.h"
#include "session/mainwindow/CompanyMenus.h"
#include "session/mainwindow/MainSession.h"
#include "session/mainwindow/ui/MDIMain.h"
#include "session/startup/Startup.h"
#include "session/startup/ui/StartupWindows.h"
#include "session/company/CompanyOptions.h"
#include "shared/general/SessionHooks.h"
#include "shared/general/SessionState.h"

namespace mainsession {

void WireSession(MDIMain& w)
{
    company::BindSharedReaders();
    sessionhooks::closeDayBookOn = [] { return gCloseDayBookOn; };
    gShowLogin = [&w] {
        frmLogin dlg(&w);
        return dlg.exec() == QDialog::Accepted;
    };
    gLoginUi.setUserPanel = [&w](const QString& text) { w.SetPanelText(2, text); };
    gLoginUi.setDatePanel = [&w](const QDate& d) { w.SetPanelText(6, startup::StatusDate(d)); };
    gLoginUi.showLoggedInMenus = [&w] {
        companymenus::LoginMenus(w.Menus(), gUserName);
        w.Sync();
    };
    gAfterLoginHook = [] { gst::SeedIfDue(gLoginDate); };
    mdl012::InstallModeDialogs([&w] { w.clall(); });
}

void RegisterWindows()
{
    startupui::RegisterWindows();
    companyui::RegisterWindows();
}

} // namespace mainsession
