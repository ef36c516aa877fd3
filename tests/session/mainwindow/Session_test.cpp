#include "platform/files/Settings.h"
#include "session/company/clsCompany.h"
#include "session/login/LoginSession.h"
#include "session/mainwindow/ui/MDIMain.h"
#include "session/mainwindow/ui/SessionWiring.h"
#include "session/startup/Installation.h"
#include "session/startup/Startup.h"
#include "shared/general/SessionState.h"
#include "support/TestSupport.h"

#include <QAction>
#include <QMenuBar>

// The whole road of a day's start: a new installation, the start-up, the
// administrator's login with the demo company, the main window after it.
TEST(Session, TheAdministratorLogsIntoTheDemoCompany)
{
    QTemporaryDir home;
    qputenv("VJ_HOME", home.path().toUtf8());
    settings::Reset();
    ASSERT_TRUE(installation::MakeDemoInstallation(home.path()));
    ASSERT_TRUE(startup::OpenDatabases());

    MDIMain w;
    mainsession::WireSession(w);
    login::LoginForm form;
    form.userName = "Admin";
    form.password = "admin";
    form.companyName = "Demo Traders";
    form.loginDate = QDate::currentDate();
    ASSERT_EQ(login::ConfirmCredentials(form), login::LoginStop::None);
    ASSERT_TRUE(login::StartSession(form.companyName));

    const QDate fy = installation::FinancialYearStart(QDate::currentDate());
    EXPECT_EQ(w.windowTitle(), company::MainCaption("Demo Traders", fy, fy.addYears(1).addDays(-1)));
    EXPECT_EQ(gCompanyId, "001");
    EXPECT_EQ(w.PanelText(2), "admin");
    QStringList shown;
    for (QAction* a : w.menuBar()->actions())
        if (a->isVisible())
            shown << a->text().remove('&');
    for (const char* menu : {"File", "Masters", "Activities"})
        EXPECT_TRUE(shown.contains(menu)) << menu << " in " << shown.join(", ").toStdString();
    if (qEnvironmentVariableIsSet("VJ_SHOTS"))
        w.grab().save(qEnvironmentVariable("VJ_SHOTS") + "/session-admin.png");

    qunsetenv("VJ_HOME");
    settings::Reset();
}
