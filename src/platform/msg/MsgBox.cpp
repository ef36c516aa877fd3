#include "platform/msg/MsgBox.h"
#include <cstdio>

namespace msg {
namespace {
QString& Title()
{
    static QString t = QStringLiteral("VJ Vendora+ ");
    return t;
}
Handler& Current()
{
    static Handler h;
    return h;
}
int DefaultAnswer(int style)
{
    switch (style & 7) {
    case vbOKCancel: return vbOK;
    case vbAbortRetryIgnore: return vbAbort;
    case vbYesNoCancel:
    case vbYesNo: return vbYes;
    case vbRetryCancel: return vbRetry;
    default: return vbOK;
    }
}
} // namespace

QString DefaultTitle() { return Title(); }
void SetDefaultTitle(const QString& title) { Title() = title; }

Handler SetHandler(Handler h)
{
    Handler old = std::move(Current());
    Current() = std::move(h);
    return old;
}

} // namespace msg

int MsgBox(const QString& prompt, int style, const QString& title)
{
    const QString t = title.isEmpty() ? msg::DefaultTitle() : title;
    if (msg::Current())
        return msg::Current()(prompt, style, t);
    // No window layer (a command-line tool): say it on the error stream.
    std::fprintf(stderr, "%s: %s\n", qPrintable(t), qPrintable(prompt));
    return msg::DefaultAnswer(style);
}
