#pragma once
#include <QString>
#include <functional>

// The one message box of the program.  Logic code calls MsgBox; the windows
// layer installs the handler that shows a real box, tests install a script.
// Buttons, icons and answers keep the classic numbering the program's
// routines are written in.
enum MsgBoxStyle {
    vbOKOnly = 0, vbOKCancel = 1, vbAbortRetryIgnore = 2, vbYesNoCancel = 3, vbYesNo = 4, vbRetryCancel = 5,
    vbCritical = 16, vbQuestion = 32, vbExclamation = 48, vbInformation = 64,
    vbDefaultButton2 = 256, vbDefaultButton3 = 512,
};
enum MsgBoxResult { vbOK = 1, vbCancel = 2, vbAbort = 3, vbRetry = 4, vbIgnore = 5, vbYes = 6, vbNo = 7 };

namespace msg {

using Handler = std::function<int(const QString& prompt, int style, const QString& title)>;

// The program's title for message boxes ("VJ Vendora+ ", or the second
// edition's).
QString DefaultTitle();
void SetDefaultTitle(const QString& title);

// Installs the handler; returns the one it replaces.
Handler SetHandler(Handler h);

} // namespace msg

// Shows a message; returns the answer (vbOK, vbYes, ...).  An empty title is
// the program's title.
int MsgBox(const QString& prompt, int style = vbOKOnly, const QString& title = {});
