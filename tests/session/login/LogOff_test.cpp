#include "LoginFixture.h"
#include "session/mainwindow/ui/MDIMain.h"
#include "session/mainwindow/ui/SessionWiring.h"

#include <QAction>
#include <QToolBar>

using namespace testsupport;
using namespace logintest;

namespace {
QAction* Button(const MDIMain& w, const QString& key)
{
    for (QAction* a : w.ToolBar()->actions())
        if (a->text() == key)
            return a;
    return nullptr;
}
} // namespace

// Log Off brings the main window back to its look before the login: no
// login date in the status bar, the toolbar as it was (the "QB" button too),
// and the next login shows the same again.
TEST(LogOff, ReturnsTheStatusBarAndToolbarToTheirStateBeforeLogin)
{
    TempHome home;
    const QString data = home.Path("data");
    QDir().mkpath(data);
    gCoreConn = db::Connection::OpenSQLite(QDir(data).filePath("Ru_VAve.mdb"), true);
    installation::CreateCoreDatabase(*gCoreConn);
    installation::CreateCompanyYear(*gCoreConn, "001", "Demo Traders", QDate(2018, 4, 1), data).reset();
    gInfoConn = installation::CreateInfoDatabase(home.Path("Di_vode.ziz"));
    {
        MDIMain w;
        mainsession::WireSession(w);
        QAction* qb = Button(w, "QB");
        ASSERT_TRUE(qb);
        const bool qbBefore = qb->isVisible();
        const QString datePanelBefore = w.PanelText(6);

        for (int round = 0; round < 2; ++round) {
            SCOPED_TRACE(round);
            login::LoginForm form{"admin", "admin", "Demo Traders", QDate(2018, 8, 15), false};
            ASSERT_EQ(login::ConfirmCredentials(form), login::LoginStop::None);
            ASSERT_TRUE(login::StartSession(form.companyName));
            EXPECT_EQ(w.PanelText(6), "15 Aug, 2018");
            ASSERT_TRUE(w.LogOff());
            EXPECT_EQ(w.PanelText(6), datePanelBefore);
            EXPECT_TRUE(w.PanelText(2).isEmpty());
            EXPECT_EQ(qb->isVisible(), qbBefore);
        }
    }
    ResetLoginState();
    gInfoConn.reset();
    gCoreConn.reset();
}
