#include "session/mainwindow/ui/SessionWiring.h"
#include "session/company/SharedReaders.h"
#include "session/company/ui/CompanyWindows.h"
#include "session/gst/GstSeeding.h"
#include "session/login/LoginOptions.h"
#include "session/login/LoginSession.h"
#include "session/login/ui/UserSecurity.h"
#include "session/login/ui/frmLogin.h"
#include "session/login/ui/frmzeroAskPwd.h"
#include "session/mainwindow/CompanyMenus.h"
#include "session/mainwindow/MainSession.h"
#include "session/mainwindow/ToolPrograms.h"
#include "session/mainwindow/ui/FrmTouchScreen.h"
#include "session/mainwindow/ui/MDIMain.h"
#include "shared/general/WindowRegistry.h"

#include <QCoreApplication>
#include <QPointer>
#include "session/startup/Startup.h"
#include "session/startup/ui/StartupWindows.h"
#include "session/company/CompanyOptions.h"
#include "shared/general/SessionHooks.h"
#include "shared/general/SessionState.h"

namespace mainsession {

void WireSession(MDIMain& w)
{
    company::BindSharedReaders();
    login::BindSession();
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

    // The touch-screen launcher: one window beside the main window, the
    // size of it, shown modeless and in front.
    registry::RegisterOpener(QStringLiteral("FrmTouchScreen"), [&w](const registry::Vars&) {
        static QPointer<FrmTouchScreen> launcher;
        if (!launcher) {
            launcher = new FrmTouchScreen(w);
            launcher->setAttribute(Qt::WA_DeleteOnClose);
            launcher->resize(w.size());
        }
        launcher->show();
        launcher->raise();
        launcher->activateWindow();
    });
    gLoginUi.showTouchScreen = [] { registry::Open(QStringLiteral("FrmTouchScreen")); };
}

void RegisterWindows()
{
    startupui::RegisterWindows();
    companyui::RegisterWindows();
    loginui::RegisterUserSecurity();
    registry::RegisterOpener(QStringLiteral("InvoiceDesigner"), [](const registry::Vars&) {
        toolprograms::StartDesigner(QCoreApplication::applicationDirPath());
    });
    registry::RegisterOpener(QStringLiteral("Calculator"), [](const registry::Vars&) { toolprograms::StartCalculator(); });
}

} // namespace mainsession
