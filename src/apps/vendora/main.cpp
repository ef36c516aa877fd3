#include "platform/files/Settings.h"
#include "platform/msg/MsgBox.h"
#include "platform/msg/ui/MsgBoxWidgets.h"
#include "masters/ui/MastersWindows.h"
#include "setup/ui/TypeWindows.h"
#include "reportengine/ui/ReportEngineWindows.h"
#include "printing/ui/PrintingWindows.h"
#include "reports/accounts/ui/AccountReportsWindows.h"
#include "setup/ui/SetupWindows.h"
#include "documents/ui/Stk_Tran.h"
#include "vouchers/ui/BillWindows.h"
#include "vouchers/ui/frmReceipts.h"
#include "session/mainwindow/ui/MDIMain.h"
#include "session/mainwindow/ui/SessionWiring.h"
#include "session/startup/Installation.h"
#include "session/startup/SQLServer.h"
#include "session/startup/Startup.h"
#include "session/startup/ui/StartupWindows.h"
#include "shared/general/ui/Frm_Status.h"

#include "shared/general/SessionState.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <sys/stat.h>

namespace {
// A run without a person at the screen (--screenshot): each message is
// written to the error output and answered with its safe button, so that
// nothing waits for a click.
void InstallUnattendedMessages()
{
    msg::SetHandler([](const QString& prompt, int style, const QString& title) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(title.trimmed()), qPrintable(QString(prompt).replace(QStringLiteral("\r\n"), QStringLiteral(" "))));
        std::fflush(stderr);
        switch (style & 7) {
        case vbOKCancel:
        case vbRetryCancel:
        case vbYesNoCancel: return int(vbCancel);
        case vbYesNo: return int(vbNo);
        case vbAbortRetryIgnore: return int(vbAbort);
        default: return int(vbOK);
        }
    });
}

// What start-up could not do, said to the user: the program then ends with 1.
int StartupFailed(const QString& message)
{
    MsgBox(message, vbCritical);
    return 1;
}
} // namespace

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
    QCommandLineOption demoServer(QStringLiteral("demo-server"),
                                  QStringLiteral("With --make-demo: keep the demo company on this PostgreSQL server "
                                                 "(host or socket folder[:port[/database[/user]]])."),
                                  QStringLiteral("server"));
    cl.addOption(shot);
    cl.addOption(demo);
    cl.addOption(demoServer);
    cl.process(app);

    // Everything the program writes (databases, lock files, settings) is
    // its owner's only.
    ::umask(077);

    msg::SetDefaultTitle(QStringLiteral("VJ Vendora+ "));
    if (cl.isSet(shot))
        InstallUnattendedMessages();
    else
        msg::InstallWidgetHandler();
    mdlGeneral::InstallStatusWindow();
    startupui::InstallStartupWindows();
    mainsession::RegisterWindows();
    mastersui::RegisterWindows();
    setupui::RegisterWindows();
    documentsui::RegisterWindows();
    vouchersui::RegisterWindows();
    vouchersui::RegisterEntryWindows();
    setupui::RegisterTypeWindows();
    reportengineui::RegisterWindows();
    printingui::RegisterWindows();
    accountsui::RegisterAccountReports();
    if (cl.isSet(shot)) {
        // Nobody to choose a folder or a server login.
        startup::gStartupUi.showDataLocation = nullptr;
        dbmodule::gShowServerOptions = nullptr;
    }

    const QString home = settings::HomeFolder();
    try {
        installation::PrepareHomeFolder(home);
        if (cl.isSet(demo)) {
            if (cl.isSet(demoServer))
                installation::MakeDemoInstallation(home, installation::ParseServer(cl.value(demoServer)));
            else
                installation::MakeDemoInstallation(home);
        }
        if (!cl.isSet(shot))
            startupui::ShowSplash();
        if (!startup::OpenDatabases())
            return 1;
    } catch (const installation::InstallError& e) {
        return StartupFailed(e.Message());
    } catch (const db::DbError& e) {
        return StartupFailed(QStringLiteral("The installation in %1 could not be made or opened: %2\r\n"
                                            "Check that the folder is yours and not full, or set VJ_HOME to another folder.")
                                 .arg(QDir::toNativeSeparators(home), e.Description()));
    } catch (const std::exception& e) {
        return StartupFailed(QStringLiteral("The program could not start in %1: %2").arg(QDir::toNativeSeparators(home), QString::fromLocal8Bit(e.what())));
    }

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
