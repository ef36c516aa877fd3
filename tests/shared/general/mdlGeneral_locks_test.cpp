#include "platform/msg/MsgBox.h"
#include "session/schema/Schema.h"
#include "shared/general/SessionState.h"
#include "shared/general/mdlGeneral.h"
#include "support/CompanySession.h"
#include "support/TestSupport.h"

#include <QFileInfo>
#include <QSet>
#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

using namespace testsupport;
using mdlGeneral::AcquireEditLock;
using mdlGeneral::NextDocMaxIds;
using mdlGeneral::ReleaseEditLock;

namespace {

class LockAndCounterTest : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        t = std::make_unique<TestDb>(GetParam());
        OpenCompany(*t, QStringLiteral("2023"));
        schema::EnsureTable(*t->conn, *schema::FindTable(QStringLiteral("doc_maxid")));
    }
    void TearDown() override
    {
        mdlGeneral::ReleaseAllEditLocks();
        gCompanyConn.reset();
        t.reset();
    }
    int Counter(const QString& name)
    {
        return t->conn->Scalar(QStringLiteral("SELECT Max_Id FROM doc_maxid WHERE Id_Name = ?"), {name}).toInt();
    }
    void SetCounter(const QString& name, int v)
    {
        t->conn->Execute(QStringLiteral("UPDATE doc_maxid SET Max_Id = ? WHERE Id_Name = ?"), {v, name});
    }
    std::unique_ptr<TestDb> t;
};

// Runs body in a child process with a connection of its own; returns what
// the child wrote, one text per line.
QStringList InChild(const TestDb& t, const std::function<QStringList()>& body, pid_t* keep = nullptr,
                    int* readyFd = nullptr)
{
    int fds[2];
    if (::pipe(fds) != 0)
        return {};
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(fds[0]);
        (void)new db::ConnectionPtr(std::move(gCompanyConn)); // the parent's socket stays untouched
        gCompanyConn = t.Open();
        msg::SetHandler([](const QString&, int, const QString&) { return int(vbOK); });
        const QByteArray out = body().join(QLatin1Char('\n')).toUtf8() + "\n";
        (void)!::write(fds[1], out.constData(), size_t(out.size()));
        if (keep) { // hold on until killed
            ::close(fds[1]);
            ::pause();
        }
        ::_exit(0);
    }
    ::close(fds[1]);
    if (keep) {
        *keep = pid;
        *readyFd = fds[0];
        return {};
    }
    QByteArray all;
    char buf[4096];
    ssize_t n;
    while ((n = ::read(fds[0], buf, sizeof buf)) > 0)
        all.append(buf, n);
    ::close(fds[0]);
    ::waitpid(pid, nullptr, 0);
    return QString::fromUtf8(all).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}


} // namespace

TEST_P(LockAndCounterTest, AKeyIsHeldByOneSessionAtATime)
{
    const QString key = QStringLiteral("DH'1520");
    auto tryInChild = [&] {
        return InChild(*t, [&] {
                   const int h = AcquireEditLock(key);
                   mdlGeneral::ReleaseAllEditLocks();
                   return QStringList{QString::number(h)};
               }).value(0).toInt();
    };
    const int h = AcquireEditLock(key);
    ASSERT_GT(h, 0);
    EXPECT_EQ(AcquireEditLock(key), 0);   // the same session twice
    EXPECT_EQ(tryInChild(), 0);           // another session
    EXPECT_GT(AcquireEditLock(QStringLiteral("DH'1521")), 0);
    if (GetParam() == Engine::SQLite)
        EXPECT_TRUE(QFileInfo::exists(t->dir.path() + "/VJ_DB/0012023DH'1520.VJS"));
    ReleaseEditLock(key, h);
    EXPECT_GT(tryInChild(), 0);
    EXPECT_GT(AcquireEditLock(key), 0);
}

TEST_P(LockAndCounterTest, ALockDiesWithItsProcess)
{
    const QString key = QStringLiteral("ACC'77");
    pid_t child = 0;
    int ready = -1;
    InChild(*t, [&] { return QStringList{QString::number(AcquireEditLock(key))}; }, &child, &ready);
    ASSERT_GT(ReadLine(ready).toInt(), 0);
    EXPECT_EQ(AcquireEditLock(key), 0);
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    ::close(ready);
    int h = 0;
    for (int i = 0; i < 50 && h == 0; ++i) { // the server notices a dead session within moments
        h = AcquireEditLock(key);
        if (!h)
            ::usleep(100000);
    }
    EXPECT_GT(h, 0);
}

TEST_P(LockAndCounterTest, CountersMoveTogetherOrNotAtAll)
{
    SetCounter("DOC_HEADER", 1520);
    SetCounter("STOCK_DELV", 88);
    SetCounter("DAYBOOK", 500);
    EXPECT_EQ(NextDocMaxIds("DOC_HEADER,STOCK_DELV", "1,4"), "1520,88");
    EXPECT_EQ(Counter("DOC_HEADER"), 1521);
    EXPECT_EQ(Counter("STOCK_DELV"), 92);
    EXPECT_EQ(NextDocMaxIds("Daybook", "3"), "500");
    EXPECT_EQ(Counter("DAYBOOK"), 503);

    EXPECT_EQ(NextDocMaxIds("DAYBOOK,TCBOOK", "1"), "");
    EXPECT_EQ(Counter("DAYBOOK"), 503);

    ScriptedMsgBox::Instance().Expect("NOPE");
    EXPECT_EQ(NextDocMaxIds("DOC_HEADER,NOPE", "1,1"), "");
    EXPECT_EQ(Counter("DOC_HEADER"), 1521);

    ScriptedMsgBox::Instance().Expect("mismatch");
    EXPECT_EQ(NextDocMaxIds("DOC_HEADER", "x"), "");

    // Inside a caller's transaction the ids go back with the caller's rollback.
    {
        db::Transaction caller(*gCompanyConn);
        EXPECT_EQ(NextDocMaxIds("DOC_HEADER", "5"), "1521");
    }
    EXPECT_EQ(Counter("DOC_HEADER"), 1521);
    EXPECT_EQ(AcquireEditLock(QStringLiteral("DOCMAXID")) > 0, true); // nothing left holding it
}

TEST_P(LockAndCounterTest, InsideATransactionFailuresThrowAndShowNothing)
{
    SetCounter("DOC_HEADER", 10);
    SetCounter("DAYBOOK", 70);
    db::Connection& c = *gCompanyConn;
    // No message is scripted: a message box here fails the test.
    for (const auto& [names, incs] : std::vector<std::pair<QString, QString>>{
             {"DOC_HEADER,NOPE", "1,1"}, {"DOC_HEADER", "x"}, {"DOC_HEADER,DAYBOOK", "1"}}) {
        db::Transaction caller(c);
        c.Execute(QStringLiteral("UPDATE doc_maxid SET Max_Id = Max_Id WHERE Id_Name = 'DAYBOOK'"));
        EXPECT_THROW(NextDocMaxIds(names, incs), db::DbError) << names.toStdString();
        EXPECT_THROW(NextDocMaxIds(c, names, incs), db::DbError) << names.toStdString();
        EXPECT_EQ(c.TransDepth(), 1); // the caller's transaction is still there to roll back
    }
    EXPECT_TRUE(ScriptedMsgBox::Instance().Shown().isEmpty());
    EXPECT_EQ(Counter("DOC_HEADER"), 10);

    // Reserved before the save's transaction: the ids stay taken when the
    // save fails (a gap, never a duplicate).
    const QString ids = NextDocMaxIds(c, "DOC_HEADER,DAYBOOK", "2,3");
    EXPECT_EQ(ids, "10,70");
    {
        db::Transaction save(c);
        c.Execute(QStringLiteral("UPDATE doc_maxid SET Max_Id = 0"));
    } // rolled back
    EXPECT_EQ(Counter("DOC_HEADER"), 12);
    EXPECT_EQ(Counter("DAYBOOK"), 73);
    // Another session sees them at once.
    auto other = t->Open();
    EXPECT_EQ(other->Scalar(QStringLiteral("SELECT Max_Id FROM doc_maxid WHERE Id_Name = 'DAYBOOK'")).toInt(), 73);
}

TEST_P(LockAndCounterTest, EightSessionsNeverShareAnId)
{
    SetCounter("DAYBOOK", 1);
    const int kProcs = 8, kEach = 200;
    std::vector<int> pipes;
    std::vector<pid_t> pids;
    for (int p = 0; p < kProcs; ++p) {
        pid_t pid = 0;
        int fd = -1;
        // Each child reserves its ids and writes them, then waits to be ended.
        InChild(*t, [&] {
            QStringList ids;
            for (int i = 0; i < kEach; ++i)
                ids << NextDocMaxIds("DAYBOOK", "1");
            ids << QStringLiteral("END");
            return ids;
        }, &pid, &fd);
        pids.push_back(pid);
        pipes.push_back(fd);
    }
    QSet<int> seen;
    int total = 0;
    for (int fd : pipes) {
        for (;;) {
            const QString line = ReadLine(fd);
            if (line == "END" || line.isEmpty())
                break;
            ++total;
            seen.insert(line.toInt());
        }
        ::close(fd);
    }
    for (pid_t pid : pids) {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
    }
    EXPECT_EQ(total, kProcs * kEach);
    EXPECT_EQ(seen.size(), kProcs * kEach);
    EXPECT_FALSE(seen.contains(0));
    EXPECT_EQ(Counter("DAYBOOK"), 1 + kProcs * kEach);
}

INSTANTIATE_TEST_SUITE_P(Engines, LockAndCounterTest, AllEngines(), EngineName);

TEST(LockFiles, SecondEditionUsesItsOwnFolderAndExtension)
{
    gFyDataLocation = "/data/2023";
    gCompanyId = "001";
    gFinYear = "2023";
    EXPECT_EQ(mdlGeneral::LockFilePath("DH'1520"), "/data/2023/VJ_DB/0012023DH'1520.VJS");
    EXPECT_EQ(mdlGeneral::LockFilePath("DH'5'A/B'3'x"), "/data/2023/VJ_DB/0012023DH'5'A_B'3'x.VJS");
    gEdition = 2;
    EXPECT_EQ(mdlGeneral::LockFilePath("DH'1520"), "/data/2023/WK_DB/0012023DH'1520.QKO");
}
