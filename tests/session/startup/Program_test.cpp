// The main program started as a user starts it: on the offscreen platform,
// unattended (--screenshot: messages go to the error output and are answered
// with their safe button, the windows are saved and the program ends).
#include "platform/db/Connection.h"
#include "session/company/clsCompany.h"
#include "session/schema/Schema.h"
#include "session/startup/Installation.h"
#include "session/startup/SQLServer.h"
#include "shared/general/SessionState.h"
#include "session/startup/PrivateServerDb.h"
#include "support/TestSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <sys/stat.h>
#include <unistd.h>

using namespace testsupport;

namespace {
QString Program()
{
    return QDir(QCoreApplication::applicationDirPath()).absoluteFilePath("../../../src/apps/vendora");
}

struct Outcome {
    int exitCode = -1;
    bool crashed = false;
    QString errors;
};

// Starts the program on home; asUser runs it as that user (for a root run).
QProcess* Start(const QString& home, const QStringList& args, const QString& asUser = {})
{
    auto* p = new QProcess;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("VJ_HOME", home);
    env.insert("QT_QPA_PLATFORM", "offscreen");
    p->setProcessEnvironment(env);
    if (asUser.isEmpty()) {
        p->start(Program(), args);
    } else {
        p->start("setpriv", QStringList{"--reuid=" + asUser, "--regid=" + asUser, "--clear-groups", "--", Program()} + args);
    }
    return p;
}

Outcome Finish(QProcess* p)
{
    Outcome r;
    if (!p->waitForFinished(120000))
        p->kill();
    p->waitForFinished();
    r.exitCode = p->exitCode();
    r.crashed = p->exitStatus() != QProcess::NormalExit;
    r.errors = QString::fromLocal8Bit(p->readAllStandardError());
    delete p;
    return r;
}

// Every table the catalogue declares for kind is in the database.
void ExpectCatalogueTables(db::Connection& c, schema::DbKind kind, const char* what)
{
    for (const schema::Table* t : schema::TablesOf(kind))
        EXPECT_TRUE(c.TableExists(t->name)) << what << ": " << t->name.toStdString();
}

class ProgramTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!QFileInfo::exists(Program()))
            GTEST_SKIP() << "the program is not built";
        // Readable by another user, for the read-only case.
        ::chmod(QFile::encodeName(dir.path()).constData(), 0755);
        home = dir.filePath("home");
    }
    QTemporaryDir dir;
    QString home;
};
} // namespace

// Two first starts at once on an empty installation folder: both reach the
// login window, and the installation is whole.
TEST_F(ProgramTest, TwoFirstStartsAtOnceBothReachTheLogin)
{
    QProcess* a = Start(home, {"--make-demo", "--screenshot", dir.filePath("a.png")});
    QProcess* b = Start(home, {"--make-demo", "--screenshot", dir.filePath("b.png")});
    const Outcome ra = Finish(a), rb = Finish(b);
    for (const Outcome& r : {ra, rb}) {
        EXPECT_FALSE(r.crashed);
        EXPECT_EQ(r.exitCode, 0) << r.errors.toStdString();
    }
    for (const char* shot : {"a.png-1.png", "b.png-1.png"})
        EXPECT_TRUE(QFileInfo::exists(dir.filePath(shot))) << shot << ": no login window";

    auto info = db::Connection::OpenSQLite(QDir(home).filePath(installation::kInfoDbName));
    ExpectCatalogueTables(*info, schema::DbKind::Info, "info");
    ExpectCatalogueTables(*info, schema::DbKind::Work, "info");
    EXPECT_EQ(info->Scalar("SELECT Data_Location FROM ServerLocation").toString(), "data");
    auto core = db::Connection::OpenSQLite(QDir(home).filePath("data/Ru_VAve.mdb"));
    ExpectCatalogueTables(*core, schema::DbKind::Core, "core");
    EXPECT_EQ(core->Scalar("SELECT COUNT(*) FROM [company master]").toInt(), 1);
    const QString year = QString::number(installation::FinancialYearStart(QDate::currentDate()).year());
    auto company = db::Connection::OpenSQLite(QDir(home).filePath("data/VJ_DB/001" + year + ".mdb"));
    ExpectCatalogueTables(*company, schema::DbKind::Company, "company");
    EXPECT_EQ(company::DamagedDatabaseReason(*company), "");
    // Nothing left half-made, and everything the owner's only.
    EXPECT_EQ(QDir(home).entryList({"*.part*"}).size(), 0);
    EXPECT_EQ(QFileInfo(home).permissions() & 0x0077, 0);
    for (const QString& f : {QDir(home).filePath(installation::kInfoDbName), QDir(home).filePath("data/Ru_VAve.mdb"),
                             QDir(home).filePath("data/VJ_DB/001" + year + ".mdb")}) {
        struct stat st {};
        ASSERT_EQ(::stat(QFile::encodeName(f).constData(), &st), 0) << f.toStdString();
        EXPECT_EQ(st.st_mode & 077, 0u) << f.toStdString();
    }
}

// A start without --make-demo leaves an unfinished installation; the next
// start with --make-demo completes it.
TEST_F(ProgramTest, AnUnfinishedInstallationIsCompletedByMakeDemo)
{
    const Outcome first = Finish(Start(home, {"--screenshot", dir.filePath("a.png")}));
    EXPECT_FALSE(first.crashed);
    EXPECT_EQ(first.exitCode, 1);
    EXPECT_TRUE(first.errors.contains("has no core database")) << first.errors.toStdString();
    EXPECT_TRUE(first.errors.contains("No data folder was chosen: the program ends.")) << first.errors.toStdString();

    const Outcome second = Finish(Start(home, {"--make-demo", "--screenshot", dir.filePath("b.png")}));
    EXPECT_EQ(second.exitCode, 0) << second.errors.toStdString();
    EXPECT_TRUE(QFileInfo::exists(dir.filePath("b.png-1.png")));
}

// An info database without tables, left by an older program that failed
// while making it, is made again by --make-demo.
TEST_F(ProgramTest, AnInfoDatabaseWithoutTablesIsMadeAgain)
{
    QDir().mkpath(home);
    db::Connection::OpenSQLite(QDir(home).filePath(installation::kInfoDbName), true).reset();
    const Outcome r = Finish(Start(home, {"--make-demo", "--screenshot", dir.filePath("a.png")}));
    EXPECT_EQ(r.exitCode, 0) << r.errors.toStdString();
    EXPECT_TRUE(QFileInfo::exists(dir.filePath("a.png-1.png")));
}

// An installation folder the user may not write: a message naming it, exit
// code 1, no abort.
TEST_F(ProgramTest, AReadOnlyInstallationFolderIsNamed)
{
    QString user;
    if (::geteuid() == 0) {
        if (QStandardPaths::findExecutable("setpriv").isEmpty())
            GTEST_SKIP() << "root, and no setpriv to run as another user";
        user = "65534";
    }
    QDir().mkpath(home);
    ASSERT_EQ(::chmod(QFile::encodeName(home).constData(), 0555), 0);
    const Outcome r = Finish(Start(home, {"--make-demo", "--screenshot", dir.filePath("a.png")}, user));
    ::chmod(QFile::encodeName(home).constData(), 0755);
    EXPECT_FALSE(r.crashed) << r.errors.toStdString();
    EXPECT_EQ(r.exitCode, 1) << r.errors.toStdString();
    EXPECT_TRUE(r.errors.contains("The installation folder " + home + " cannot be written")) << r.errors.toStdString();
    EXPECT_EQ(QDir(home).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).size(), 0);
}

// The demo company on a database server (what ./run.sh --server does): two
// first starts at once reach the login, the core database names the server,
// and the company opens on it.
TEST_F(ProgramTest, TheDemoOnTheServerOpens)
{
    VJ_REQUIRE_ENGINE(Engine::PostgreSQL);
    testserver::PrivateServerDb own("vendora_demo");
    const db::PgParams server = own.params;
    const QString schemaName = "jq001" + QString::number(installation::FinancialYearStart(QDate::currentDate()).year());

    const QString target = QString("%1:%2/%3/%4").arg(server.host).arg(server.port).arg(server.dbname, server.user);
    QProcess* a = Start(home, {"--make-demo", "--demo-server", target, "--screenshot", dir.filePath("a.png")});
    QProcess* b = Start(home, {"--make-demo", "--demo-server", target, "--screenshot", dir.filePath("b.png")});
    for (const Outcome& r : {Finish(a), Finish(b)})
        EXPECT_EQ(r.exitCode, 0) << r.errors.toStdString();
    EXPECT_TRUE(QFileInfo::exists(dir.filePath("a.png-1.png")));
    EXPECT_TRUE(QFileInfo::exists(dir.filePath("b.png-1.png")));

    gAppFolder = home + "/";
    gCoreConn = db::Connection::OpenSQLite(QDir(home).filePath("data/Ru_VAve.mdb"));
    EXPECT_EQ(gCoreConn->Scalar("SELECT DbType FROM [company master] WHERE cid = '001'").toInt(), 1);
    gLoginDate = QDate::currentDate();
    gUserId = 1;
    gUserType = "ADMIN";
    const bool opened = company::Usecomp("Demo Traders");
    EXPECT_TRUE(opened);
    if (opened) {
        ASSERT_TRUE(gCompanyConn->IsPostgres());
        EXPECT_EQ(gCompanyConn->Schema(), schemaName);
        ExpectCatalogueTables(*gCompanyConn, schema::DbKind::Company, "company");
    }
    company::CloseCompanyConnections();
    gCoreConn.reset();
    gAppFolder.clear();
}
