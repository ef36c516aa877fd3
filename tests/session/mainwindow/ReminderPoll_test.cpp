#include "session/mainwindow/ReminderPoll.h"
#include "session/schema/Schema.h"
#include "support/TestSupport.h"
#include "support/TemplateDb.h"

using namespace testsupport;
using A = ReminderPoll::Action;

namespace {
class ReminderPollTest : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        if (IsSkipped())
            return;
        t = std::make_unique<TestDb>(GetParam());
        testsupport::CreateFromTemplate(*t, schema::DbKind::Company);
    }
    void Add(const QDate& d, const QString& time)
    {
        t->conn->Execute("INSERT INTO reminders (remid, remdt, remtime, reminder) VALUES (?, ?, ?, 'call')", {++id, d, time});
    }
    std::unique_ptr<TestDb> t;
    int id = 0;
    const QDate day{2018, 8, 15};
    const QTime noon{12, 0};
};
} // namespace

TEST_P(ReminderPollTest, CountsTheDaysRemindersWhoseTimeHasCome)
{
    Add(day, "09:30 AM");
    Add(day, "12:00 PM");
    Add(day, "9:05 pm");  // later today
    Add(day, "14:30");    // later today
    Add(day, "");         // no time: due all day
    Add(day.addDays(-1), "08:00 AM");
    Add(day.addDays(1), "08:00 AM");
    EXPECT_EQ(ReminderPoll::CountDue(*t->conn, day, noon), 3);
    EXPECT_EQ(ReminderPoll::CountDue(*t->conn, day, QTime(23, 0)), 5);
}

TEST_P(ReminderPollTest, AnnouncesOnlyWhenTheCountGrows)
{
    ReminderPoll poll;
    for (int i = 0; i < 3; ++i)
        Add(day, "08:00 AM");
    EXPECT_EQ(poll.Tick(t->conn.get(), day, noon, false), A::None) << "no company opened yet";

    poll.CompanyOpened();
    EXPECT_EQ(poll.Tick(t->conn.get(), day, noon, false), A::ShowReminders);
    EXPECT_EQ(poll.shrem, 3);
    EXPECT_EQ(poll.Tick(t->conn.get(), day, noon, false), A::None);

    Add(day, "11:00 AM");
    EXPECT_EQ(poll.Tick(t->conn.get(), day, noon, true), A::RefreshReminders) << "the reminders window is active";
    EXPECT_EQ(poll.Tick(t->conn.get(), day, noon, false), A::None);

    // Deleted reminders lower the count without a window; a new one is
    // announced again.
    t->conn->Execute("DELETE FROM reminders WHERE remid <= 2");
    EXPECT_EQ(poll.Tick(t->conn.get(), day, noon, false), A::None);
    EXPECT_EQ(poll.shrem, 2);
    Add(day, "11:30 AM");
    EXPECT_EQ(poll.Tick(t->conn.get(), day, noon, false), A::ShowReminders);

    // Another company open counts afresh; a stopped poll does nothing.
    poll.CompanyOpened();
    EXPECT_EQ(poll.shrem, 0);
    poll.Stop();
    EXPECT_EQ(poll.Tick(t->conn.get(), day, noon, false), A::None);
}

TEST_P(ReminderPollTest, AFailingCountKeepsTheAnnouncedNumber)
{
    ReminderPoll poll;
    poll.CompanyOpened();
    poll.shrem = 2;
    t->conn->Execute("DROP TABLE reminders");
    EXPECT_EQ(poll.Tick(t->conn.get(), day, noon, false), A::None);
    EXPECT_EQ(poll.shrem, 2);
    EXPECT_TRUE(poll.Running());
}

INSTANTIATE_TEST_SUITE_P(Engines, ReminderPollTest, AllEngines(), EngineName);
