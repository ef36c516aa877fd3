#include "platform/db/Locks.h"
#include "support/TestSupport.h"

#include <QSet>
#include <sys/wait.h>
#include <unistd.h>

using namespace testsupport;

namespace {

class LockForWriteTest : public EngineTest {};

// Numbers rows with highest + 1 under the write lock, as the masters do on
// a table without a counter, holding the lock a moment so that the others
// try to number at the same time.
void NumberRows(db::Connection& c, int count)
{
    for (int i = 0; i < count; ++i) {
        db::Transaction tr(c);
        db::LockForWrite(c, QStringLiteral("numbered"));
        const int next = c.Scalar(QStringLiteral("SELECT COALESCE(MAX(no), 0) + 1 FROM numbered")).toInt();
        ::usleep(2000);
        c.Execute(QStringLiteral("INSERT INTO numbered (no) VALUES (?)"), {next});
        tr.Commit();
    }
}

} // namespace

TEST_P(LockForWriteTest, TwoProcessesNeverTakeOneNumber)
{
    TestDb t(GetParam());
    t.conn->Execute(QStringLiteral("CREATE TABLE numbered (no INTEGER)"));
    EXPECT_THROW(db::LockForWrite(*t.conn, QStringLiteral("numbered")), db::DbError); // only inside a transaction

    constexpr int kEach = 40;
    std::vector<pid_t> kids;
    for (int p = 0; p < 2; ++p) {
        const pid_t pid = ::fork();
        if (pid == 0) {
            int rc = 1;
            try {
                auto own = t.Open(); // the parent's connection is never touched here
                NumberRows(*own, kEach);
                rc = 0;
            } catch (...) {
            }
            ::_exit(rc); // no destructors: they would end the parent's session
        }
        kids.push_back(pid);
    }
    for (pid_t pid : kids) {
        int status = 0;
        ::waitpid(pid, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    db::Recordset rs = t.conn->OpenRecordset(QStringLiteral("SELECT no FROM numbered ORDER BY no"));
    EXPECT_EQ(rs.RecordCount(), 2 * kEach);
    for (int n = 1; !rs.Eof(); rs.MoveNext(), ++n)
        ASSERT_EQ(rs.GetInt("no"), n); // 1 .. 80, each once
}

INSTANTIATE_TEST_SUITE_P(Engines, LockForWriteTest, AllEngines(), EngineName);
