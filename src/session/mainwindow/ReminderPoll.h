#pragma once
#include "platform/db/Connection.h"
#include <QDate>
#include <QTime>

// The reminder poll of the main window: every 20 seconds it counts the open
// company's reminders that are due (dated the login date, their time come)
// and announces them when the count has grown since the last tick.  It runs
// from the first company open on; each company open starts its count again
// from 0, so the new company's due reminders are announced once.  Close
// Company and Log Off stop it.
class ReminderPoll {
public:
    static constexpr int kIntervalMs = 20000;

    enum class Action {
        None,
        ShowReminders,    // open the reminders window
        RefreshReminders, // the reminders window is active: refill its list
    };

    // The due reminders: rows of `reminders` dated `day` whose time of day
    // (kept as text such as "10:15 AM") is not after `now`.  A time that
    // cannot be read counts as due.  Throws db::DbError.
    static int CountDue(db::Connection& conn, const QDate& day, const QTime& now);

    // A company was opened: the poll runs, its count starts from 0.
    void CompanyOpened();
    // Close Company, Log Off: the poll stops.
    void Stop() { m_running = false; }
    bool Running() const { return m_running; }

    // One tick on the open company's connection.  A failing count ends the
    // tick quietly and keeps the count.
    Action Tick(db::Connection* conn, const QDate& loginDate, const QTime& now, bool remindersWindowActive);

    // shrem: the number of due reminders already announced.  The reminders
    // window sets it to the number it lists and lowers it as reminders go;
    // View > Reminders sets it to 0.
    int shrem = 0;

private:
    bool m_running = false;
};
