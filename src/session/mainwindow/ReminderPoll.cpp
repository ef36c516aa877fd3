#include "session/mainwindow/ReminderPoll.h"
#include "shared/general/mdlGeneral.h"

namespace {
// "10:15 AM", "9:05 pm", "14:30", "14:30:00", a stored date and time.
QTime TimeOfDay(const QString& text)
{
    const QString s = text.trimmed();
    for (const char* f : {"h:mm AP", "h:mmAP", "h:mm:ss AP", "h:mm", "h:mm:ss", "yyyy-MM-dd HH:mm:ss", "yyyy-MM-ddTHH:mm:ss"}) {
        const QString format = QString::fromLatin1(f);
        if (format.startsWith(QLatin1Char('y'))) {
            const QDateTime dt = QDateTime::fromString(s, format);
            if (dt.isValid())
                return dt.time();
            continue;
        }
        const QTime t = QTime::fromString(s.toUpper(), format);
        if (t.isValid())
            return t;
    }
    return {};
}
} // namespace

int ReminderPoll::CountDue(db::Connection& conn, const QDate& day, const QTime& now)
{
    db::Recordset rs = conn.OpenRecordset(QStringLiteral("SELECT remtime FROM reminders WHERE remdt = ?"), {day});
    int n = 0;
    for (; !rs.Eof(); rs.MoveNext()) {
        const QTime t = TimeOfDay(mdlGeneral::NullToStr(rs.Field(0)));
        if (!t.isValid() || t <= now)
            ++n;
    }
    return n;
}

void ReminderPoll::CompanyOpened()
{
    shrem = 0;
    m_running = true;
}

ReminderPoll::Action ReminderPoll::Tick(db::Connection* conn, const QDate& loginDate, const QTime& now,
                                        bool remindersWindowActive)
{
    if (!m_running || !conn)
        return Action::None;
    int n = 0;
    try {
        n = CountDue(*conn, loginDate, now);
    } catch (const db::DbError&) {
        return Action::None; // the next tick tries again
    }
    const int announced = shrem;
    shrem = n;
    if (n <= announced)
        return Action::None;
    return remindersWindowActive ? Action::RefreshReminders : Action::ShowReminders;
}
