#include "platform/files/Settings.h"
#include "platform/msg/MsgBox.h"
#include "platform/msg/ui/MsgBoxWidgets.h"
#include "masters/ui/MastersWindows.h"
#include "setup/ui/TypeWindows.h"
#include "reportengine/ui/ReportEngineWindows.h"
#include "session/mainwindow/ui/MDIMain.h"
#include "session/mainwindow/ui/SessionWiring.h"
#include "session/startup/Installation.h"
#include "session/startup/Startup.h"
#include "session/startup/ui/StartupWindows.h"
#include "shared/general/ui/Frm_Status.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QTimer>
#include <cstdlib>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vendora"));
    QApplication::setOrganizationName(QStringLiteral("VJ"));
    QApplication::setApplicationVersion(QStringLiteral("1.0.0"));

    QCommandLineParser cl;
    cl.addHelpOption();
    QCommandLineOption shot(QStringLiteral("screenshot"), QStringLiteral("Save a picture of the main window and quit."),
                            QStringLiteral("file"));
    QCommandLineOption demo(QStringLiteral("make-demo"),
                            QStringLiteral("Make the demo installation (company \"Demo Traders\") when the installation folder has none."));
    cl.addOption(shot);
    cl.addOption(demo);
    cl.process(app);

    msg::SetDefaultTitle(QStringLiteral("VJ Vendora+ "));
    msg::InstallWidgetHandler();
    mdlGeneral::InstallStatusWindow();
    startupui::InstallStartupWindows();
    mainsession::RegisterWindows();
    mastersui::RegisterWindows();
    setupui::RegisterTypeWindows();
    reportengineui::RegisterWindows();

    if (cl.isSet(demo))
        installation::MakeDemoInstallation(settings::HomeFolder());
    if (!cl.isSet(shot))
        startupui::ShowSplash();
    if (!startup::OpenDatabases())
        return 1;

    MDIMain w;
    mainsession::WireSession(w);
    startupui::CloseSplashOnFirstActivation(&w);
    w.show();
    if (cl.isSet(shot)) {
        // The main window, and each other window open by then (the login),
        // as <file>, <file>-1.png, ...
        const QString file = cl.value(shot);
        QTimer::singleShot(1500, &w, [&w, file] {
            w.grab().save(file);
            int n = 0;
            for (QWidget* top : QApplication::topLevelWidgets())
                if (top != &w && top->isVisible())
                    top->grab().save(QStringLiteral("%1-%2.png").arg(file).arg(++n));
            QApplication::exit(0);
            std::exit(0); // a modal window's own loop would go on
        });
    }
    return app.exec();
}
