#include "platform/msg/ui/MsgBoxWidgets.h"
#include "platform/msg/MsgBox.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace msg {

void InstallWidgetHandler()
{
    SetHandler([](const QString& prompt, int style, const QString& title) -> int {
        QMessageBox box(QApplication::activeWindow());
        box.setWindowTitle(title);
        box.setText(prompt);
        switch (style & 0x70) {
        case vbCritical: box.setIcon(QMessageBox::Critical); break;
        case vbQuestion: box.setIcon(QMessageBox::Question); break;
        case vbExclamation: box.setIcon(QMessageBox::Warning); break;
        case vbInformation: box.setIcon(QMessageBox::Information); break;
        default: box.setIcon(QMessageBox::NoIcon);
        }
        struct B { QMessageBox::StandardButton b; int answer; };
        QList<B> buttons;
        switch (style & 7) {
        case vbOKCancel: buttons = {{QMessageBox::Ok, vbOK}, {QMessageBox::Cancel, vbCancel}}; break;
        case vbAbortRetryIgnore:
            buttons = {{QMessageBox::Abort, vbAbort}, {QMessageBox::Retry, vbRetry}, {QMessageBox::Ignore, vbIgnore}};
            break;
        case vbYesNoCancel:
            buttons = {{QMessageBox::Yes, vbYes}, {QMessageBox::No, vbNo}, {QMessageBox::Cancel, vbCancel}};
            break;
        case vbYesNo: buttons = {{QMessageBox::Yes, vbYes}, {QMessageBox::No, vbNo}}; break;
        case vbRetryCancel: buttons = {{QMessageBox::Retry, vbRetry}, {QMessageBox::Cancel, vbCancel}}; break;
        default: buttons = {{QMessageBox::Ok, vbOK}};
        }
        QMessageBox::StandardButtons all;
        for (const B& b : buttons)
            all |= b.b;
        box.setStandardButtons(all);
        const int def = (style & vbDefaultButton3) ? 2 : (style & vbDefaultButton2) ? 1 : 0;
        if (def < buttons.size())
            box.setDefaultButton(buttons[def].b);
        box.exec();
        const auto clicked = box.standardButton(box.clickedButton());
        for (const B& b : buttons)
            if (b.b == clicked)
                return b.answer;
        // Closed with Esc or the title bar: Cancel where there is one.
        for (const B& b : buttons)
            if (b.answer == vbCancel || b.answer == vbNo)
                return b.answer;
        return buttons.first().answer;
    });
}

} // namespace msg
