#include "session/startup/ui/StartupWindows.h"
#include "platform/msg/MsgBox.h"
#include "session/startup/SQLServer.h"
#include "session/startup/Startup.h"
#include "session/startup/ui/SQLOPT.h"
#include "session/startup/ui/ReportDateRangeUi.h"
#include "session/startup/ui/frmAbout.h"
#include "session/startup/ui/frminfo.h"
#include "session/startup/ui/frmserver.h"
#include "session/startup/ui/frmsplash.h"
#include "shared/general/SessionState.h"
#include "shared/general/WindowRegistry.h"

#include <QApplication>
#include <QLineEdit>
#include <QPointer>

namespace startupui {

namespace {
QPointer<frmsplash>& SplashPtr()
{
    static QPointer<frmsplash> s;
    return s;
}
// The data folder to show in the data location window after the question
// "Do you want Locate the DataBase Server" was answered Yes.
QString& LocatePreset()
{
    static QString s;
    return s;
}
} // namespace

frmsplash* ShowSplash()
{
    if (!Splash()) {
        SplashPtr() = new frmsplash;
        SplashPtr()->show();
        SplashPtr()->raise();
        SplashPtr()->setFocus();
        QApplication::processEvents();
    }
    return SplashPtr();
}

void CloseSplashOnFirstActivation(QWidget* mainWindow)
{
    if (Splash())
        Splash()->CloseOnFirstActivation(mainWindow);
}

void CloseSplash()
{
    if (Splash())
        Splash()->close();
}

// A closed splash lingers until its deletion comes round: it counts as gone.
frmsplash* Splash() { return SplashPtr() && SplashPtr()->isVisible() ? SplashPtr().data() : nullptr; }

bool ShowDataLocation(QWidget* parent, const QString& preset)
{
    frmserver f(parent);
    if (!preset.isEmpty())
        f.txtpath->setText(preset);
    return f.exec() == QDialog::Accepted;
}

bool ShowServerOptions(QWidget* parent)
{
    SQLOPT f(parent ? parent : QApplication::activeWindow());
    return f.exec() == QDialog::Accepted;
}

void InstallStartupWindows()
{
    startup::gStartupUi.showDataLocation = [] {
        CloseSplash();
        const QString preset = LocatePreset();
        LocatePreset().clear();
        return ShowDataLocation(nullptr, preset);
    };
    startup::gStartupUi.showAbout = [] {
        CloseSplash();
        frmAbout about;
        about.exec();
    };
    startup::gStartupUi.askLocateServer = [](const QString& question) {
        if (MsgBox(question, vbYesNo) != vbYes)
            return false;
        CloseSplash();
        LocatePreset() = gDataLocation;
        return true;
    };
    dbmodule::gShowServerOptions = [] { return ShowServerOptions(); };
}

void RegisterWindows()
{
    registry::RegisterOpener(QStringLiteral("frmAbout"), [](const registry::Vars&) {
        frmAbout f(QApplication::activeWindow());
        f.exec();
    });
    registry::RegisterOpener(QStringLiteral("frminfo"), [](const registry::Vars&) {
        frminfo f(QApplication::activeWindow());
        f.exec();
    });
    registry::RegisterOpener(QStringLiteral("frmserver"),
                             [](const registry::Vars&) { ShowDataLocation(QApplication::activeWindow()); });
    registry::RegisterOpener(QStringLiteral("ShowPrinterSetup"),
                             [](const registry::Vars&) { dbmodule::ShowPrinterSetup(QApplication::activeWindow()); });
}

} // namespace startupui
