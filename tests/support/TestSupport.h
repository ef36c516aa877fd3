#pragma once
#include "platform/db/Connection.h"
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <deque>
#include <functional>
#include <memory>

class QWidget;

// Readable QString values in failure messages.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace testsupport {

// Message boxes answered from a script.  A message that the test did not
// expect fails the test; Expect() queues the answer to the next message
// whose prompt contains the given text.
class ScriptedMsgBox {
public:
    static ScriptedMsgBox& Instance();
    void Expect(const QString& contains, int answer = 1 /* vbOK */);
    // Every message shown since the last Reset.
    const QStringList& Shown() const { return m_shown; }
    // Allows any number of messages (each answered with the default button).
    void AllowAny(bool allow) { m_allowAny = allow; }
    void Reset();
    // Fails the test if queued answers were not used.
    void VerifyDone();
    int Answer(const QString& prompt, int style, const QString& title);

private:
    struct Entry { QString contains; int answer; };
    std::deque<Entry> m_queue;
    QStringList m_shown;
    bool m_allowAny = false;
};

// The engines a database test runs on.
enum class Engine { SQLite, PostgreSQL };
std::string EngineName(const ::testing::TestParamInfo<Engine>& info);
inline auto AllEngines() { return ::testing::Values(Engine::SQLite, Engine::PostgreSQL); }

// The private server of the test run, or none.  In CI a missing server
// fails the test; elsewhere the test is skipped.
bool PgAvailable();
db::PgParams PgParams(const QString& schema);

// A fresh, empty database on one engine: an SQLite file in a temporary
// folder, or a schema of its own on the test server (dropped afterwards).
class TestDb {
public:
    explicit TestDb(Engine e, const QString& name = QStringLiteral("test"));
    ~TestDb();
    db::ConnectionPtr Open() const; // another connection to the same database
    db::ConnectionPtr conn;
    Engine engine;
    QString path;   // SQLite file
    QString schema; // server schema
    QTemporaryDir dir;
};

// A test on both engines: skips (or fails in CI) without the server.
class EngineTest : public ::testing::TestWithParam<Engine> {
protected:
    void SetUp() override;
    void TearDown() override;
};

// Resets the session globals after each test: runs every reset that the
// test support of the levels linked added (AddReset).
void ResetGlobals();
int AddReset(std::function<void()> reset);

// One line from a pipe (a child process's report), without its newline.
QString ReadLine(int fd);

// Runs f on the modal window that the next exec() shows (null when none
// shows within about two seconds).
void WhenModalShows(std::function<void(QWidget*)> f);

} // namespace testsupport

#define VJ_REQUIRE_ENGINE(e)                                                                  \
    do {                                                                                      \
        if ((e) == testsupport::Engine::PostgreSQL && !testsupport::PgAvailable()) {         \
            if (qEnvironmentVariableIsSet("CI"))                                              \
                FAIL() << "the test server is not running (tools/pg-test-server)";            \
            GTEST_SKIP() << "no PostgreSQL test server";                                      \
        }                                                                                     \
    } while (0)
