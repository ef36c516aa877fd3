#include "session/mainwindow/ToolPrograms.h"
#include "platform/files/Settings.h"
#include "platform/msg/MsgBox.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>

namespace toolprograms {

bool StartDesigner(const QString& programFolder)
{
    const QString program = QDir(programFolder).filePath(QStringLiteral("layovix"));
    if (!QFileInfo(program).isExecutable()) {
        MsgBox(QStringLiteral("Desinger Tool was not Installed.Contact VJ. "), vbInformation, msg::DefaultTitle());
        return false;
    }
    return QProcess::startDetached(program, {QStringLiteral("--home"), settings::HomeFolder()});
}

bool StartCalculator()
{
    const QString program = settings::Value(QStringLiteral("Tools/Calculator")).toString().trimmed();
    if (program.isEmpty()) {
        MsgBox(QStringLiteral("No calculator program is set. Name it in the settings as Tools/Calculator"), vbInformation,
               msg::DefaultTitle());
        return false;
    }
    if (!QProcess::startDetached(program, {})) {
        MsgBox(QStringLiteral("The calculator program could not be started: ") + program, vbInformation, msg::DefaultTitle());
        return false;
    }
    return true;
}

} // namespace toolprograms
