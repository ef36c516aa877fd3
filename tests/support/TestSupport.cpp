#include "support/TestSupport.h"
#include "support/PgTestServer.h"
#include "platform/msg/MsgBox.h"

#include <QApplication>
#include <QDir>
#include <QTimer>
#include <QWidget>
#include <QFileInfo>
#include <atomic>
#include <unistd.h>

namespace testsupport {

ScriptedMsgBox& ScriptedMsgBox::Instance()
{
    static ScriptedMsgBox s;
    return s;
}

void ScriptedMsgBox::Expect(const QString& contains, int answer) { m_queue.push_back({contains, answer}); }

void ScriptedMsgBox::Reset()
{
    m_queue.clear();
    m_shown.clear();
    m_allowAny = false;
}

void ScriptedMsgBox::VerifyDone()
{
    for (const Entry& e : m_queue)
        ADD_FAILURE() << "expected a message containing \"" << e.contains.toStdString() << "\" that never came";
    m_queue.clear();
}

int ScriptedMsgBox::Answer(const QString& prompt, int style, const QString& title)
{
    Q_UNUSED(title);
    m_shown << prompt;
    if (!m_queue.empty() && prompt.contains(m_queue.front().contains, Qt::CaseInsensitive)) {
        const int a = m_queue.front().answer;
        m_queue.pop_front();
        return a;
    }
    if (!m_allowAny)
        ADD_FAILURE() << "unexpected message box: \"" << prompt.toStdString() << "\"";
    switch (style & 7) {
    case vbYesNo:
    case vbYesNoCancel: return vbYes;
    case vbRetryCancel: return vbRetry;
    default: return vbOK;
    }
}

std::string EngineName(const ::testing::TestParamInfo<Engine>& info)
{
    return info.param == Engine::SQLite ? "SQLite" : "PostgreSQL";
}


bool PgAvailable()
{
    static int state = -1;
    if (state < 0) {
        state = 0;
        const QString dir = PgDir();
        if (!dir.isEmpty() && QFileInfo::exists(dir + QStringLiteral("/.s.PGSQL.5439"))) {
            try {
                db::Connection::OpenPostgres(PgParams({}));
                state = 1;
            } catch (const db::DbError&) {
            }
        }
    }
    return state == 1;
}

db::PgParams PgParams(const QString& schema) { return PgServerParams(schema); }

TestDb::TestDb(Engine e, const QString& name) : engine(e)
{
    if (e == Engine::SQLite) {
        path = dir.filePath(name + QStringLiteral(".db"));
        conn = db::Connection::OpenSQLite(path, true);
    } else {
        static std::atomic<int> seq{0};
        schema = QStringLiteral("t%1_%2_%3").arg(::getpid()).arg(++seq).arg(name.toLower());
        auto admin = db::Connection::OpenPostgres(PgParams({}));
        admin->ExecuteIgnoringErrors(QStringLiteral("CREATE EXTENSION IF NOT EXISTS citext SCHEMA public"));
        admin->Execute(QStringLiteral("CREATE SCHEMA ") + schema);
        conn = db::Connection::OpenPostgres(PgParams(schema));
    }
}

TestDb::~TestDb()
{
    conn.reset();
    if (engine == Engine::PostgreSQL && !schema.isEmpty()) {
        try {
            auto admin = db::Connection::OpenPostgres(PgParams({}));
            admin->Execute(QStringLiteral("DROP SCHEMA IF EXISTS %1 CASCADE").arg(schema));
        } catch (const db::DbError&) {
        }
    }
}

db::ConnectionPtr TestDb::Open() const
{
    return engine == Engine::SQLite ? db::Connection::OpenSQLite(path) : db::Connection::OpenPostgres(PgParams(schema));
}

void EngineTest::SetUp() { VJ_REQUIRE_ENGINE(GetParam()); }
void EngineTest::TearDown() {}

QString ReadLine(int fd)
{
    QByteArray all;
    char c;
    while (::read(fd, &c, 1) == 1 && c != '\n')
        all.append(c);
    return QString::fromUtf8(all);
}

namespace {
std::vector<std::function<void()>>& Resets()
{
    static std::vector<std::function<void()>> r;
    return r;
}
} // namespace

int AddReset(std::function<void()> reset)
{
    Resets().push_back(std::move(reset));
    return int(Resets().size());
}

void ResetGlobals()
{
    for (const auto& r : Resets())
        r();
}

void WhenModalShows(std::function<void(QWidget*)> f)
{
    auto tries = std::make_shared<int>(0);
    auto poll = std::make_shared<std::function<void()>>();
    *poll = [f, tries, poll] {
        QWidget* w = QApplication::activeModalWidget();
        if (!w && ++*tries < 200) {
            QTimer::singleShot(10, *poll);
            return;
        }
        f(w);
    };
    QTimer::singleShot(0, *poll);
}

} // namespace testsupport
