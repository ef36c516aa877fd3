#include "platform/msg/MsgBox.h"
#include "session/startup/Installation.h"
#include "session/startup/SQLServer.h"
#include "session/startup/ui/SQLOPT.h"
#include "session/startup/ui/StartupWindows.h"
#include "shared/general/SessionState.h"
#include "shared/general/mdlGeneral.h"
#include "support/TestSupport.h"
#include "session/startup/PrivateServerDb.h"
#include "session/startup/WindowDriver.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <sys/stat.h>

using namespace testsupport;
using testwindows::ModalScript;
using testwindows::Shot;

namespace {
// A core database (SQLite file, as every installation keeps it) and an
// installation folder for the password file.
class ServerOptionsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        VJ_REQUIRE_ENGINE(Engine::PostgreSQL);
        gAppFolder = home.path() + "/";
        corePath = home.filePath("Ru_VAve.mdb");
        gCoreConn = db::Connection::OpenSQLite(corePath, true);
        installation::CreateCoreDatabase(*gCoreConn);
        saved = {gSqlServerName, gSqlServerPort, gSqlServerDb, gDbUser};
        pg = PgParams({});
    }
    void TearDown() override
    {
        std::tie(gSqlServerName, gSqlServerPort, gSqlServerDb, gDbUser) = saved;
        gAppFolder.clear();
        dbmodule::gShowServerOptions = nullptr;
    }
    void Fill(SQLOPT& w, const QString& user, const QString& password, const QString& dbname = {})
    {
        w.txtSRVR->setText(pg.host);
        w.txtPORT->setValue(pg.port);
        w.txtDB->setText(dbname.isEmpty() ? pg.dbname : dbname);
        w.txtUNAME->setText(user);
        w.txtPWD->setText(password);
    }
    QByteArray CoreFileBytes() const
    {
        QByteArray all;
        for (const char* suffix : {"", "-wal"}) {
            QFile f(corePath + QLatin1String(suffix));
            if (f.open(QIODevice::ReadOnly))
                all += f.readAll();
        }
        return all;
    }
    QTemporaryDir home;
    QString corePath;
    db::PgParams pg;
    std::tuple<QString, int, QString, QString> saved;
};
} // namespace

TEST_F(ServerOptionsTest, SavesTheLoginAndKeepsThePasswordOnlyInThePasswordFile)
{
    SQLOPT w;
    w.show();
    EXPECT_EQ(w.windowTitle(), "SQL Server Setup Parameters");
    EXPECT_EQ(w.txtPWD->echoMode(), QLineEdit::Password);
    Fill(w, pg.user, "Pa:ss\\word-7731");
    Shot(&w, "SQLOPT");

    ScriptedMsgBox::Instance().Expect("The database server accepted the login.");
    w.cmdTEST->click();

    // First save: the row is made (the program's tables are offered; the
    // test server's database is shared, so No).
    ScriptedMsgBox::Instance().Expect("has no tables of this program yet.\r\nDo you want to make them now?", vbNo);
    w.cmdOK->click();
    EXPECT_EQ(w.result(), QDialog::Accepted);
    EXPECT_TRUE(w.txtPWD->text().isEmpty());
    db::Recordset rs = gCoreConn->OpenRecordset("SELECT * FROM sqlopt");
    ASSERT_FALSE(rs.Eof());
    EXPECT_EQ(rs.GetString("srvr_name"), pg.host);
    EXPECT_EQ(rs.GetString("srvr_User"), pg.user);
    EXPECT_EQ(rs.GetInt("srvr_port"), pg.port);
    EXPECT_EQ(rs.GetString("srvr_db"), pg.dbname);
    EXPECT_TRUE(mdlGeneral::NullToStr(rs.Field("srvr_pwd")).isEmpty());
    EXPECT_EQ(gSqlServerName, pg.host);
    EXPECT_EQ(gDbUser, pg.user);

    const QString passFile = SQLServer::PasswordFile();
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(passFile).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    QFile pf(passFile);
    ASSERT_TRUE(pf.open(QIODevice::ReadOnly));
    const QByteArray lines = pf.readAll();
    EXPECT_TRUE(lines.contains(":" + pg.user.toUtf8() + ":Pa\\:ss\\\\word-7731")) << lines.toStdString();
    EXPECT_FALSE(CoreFileBytes().contains("word-7731")) << "the password reached the core database";

    // A later save updates the one row, clears a password an older program
    // kept there, and with a blank box keeps the saved password.
    gCoreConn->Execute("UPDATE sqlopt SET srvr_pwd = 'legacy-plain'");
    SQLOPT again;
    EXPECT_EQ(again.txtSRVR->text(), pg.host);
    EXPECT_EQ(again.txtUNAME->text(), pg.user);
    EXPECT_EQ(again.txtPORT->value(), pg.port);
    EXPECT_EQ(again.txtDB->text(), pg.dbname);
    EXPECT_TRUE(again.txtPWD->text().isEmpty()) << "the password is never shown";
    again.show();
    ScriptedMsgBox::Instance().Expect("has no tables of this program yet.", vbNo);
    again.cmdOK->click();
    EXPECT_EQ(again.result(), QDialog::Accepted);
    EXPECT_EQ(gCoreConn->Scalar("SELECT COUNT(*) FROM sqlopt").toInt(), 1);
    EXPECT_TRUE(gCoreConn->Scalar("SELECT srvr_pwd FROM sqlopt").isNull());
    pf.seek(0);
    QFile pf2(passFile);
    ASSERT_TRUE(pf2.open(QIODevice::ReadOnly));
    EXPECT_EQ(pf2.readAll(), lines);
}

TEST_F(ServerOptionsTest, ALoginTheServerRefusesSavesNothing)
{
    struct R { const char* what; const char* user; const char* db; };
    for (const R& r : {R{"unknown user", "nobody_here", ""}, R{"unknown database", "postgres", "no_such_db"}}) {
        SCOPED_TRACE(r.what);
        SQLOPT w;
        w.show();
        Fill(w, r.user, "secret-4410", r.db);
        ScriptedMsgBox::Instance().Expect("Please Fill SQL SERVER OPTIONS Properly\r\n\r\nThe database server said: ");
        w.cmdOK->click();
        EXPECT_TRUE(ScriptedMsgBox::Instance().Shown().last().contains(r.user[0] == 'n' ? "nobody_here" : "no_such_db"));
        EXPECT_TRUE(w.isVisible());
        EXPECT_NE(w.result(), QDialog::Accepted);
        EXPECT_EQ(gCoreConn->Scalar("SELECT COUNT(*) FROM sqlopt").toInt(), 0);
        EXPECT_FALSE(QFile::exists(SQLServer::PasswordFile()));
    }
}

TEST_F(ServerOptionsTest, TheServerLoginOffersTheWindowWhileTheLoginFails)
{
    startupui::InstallStartupWindows();
    gDbUser = "nobody_here";
    gSqlServerName = pg.host;
    gSqlServerPort = pg.port;
    {
        // Cancel: the company is not opened, and the server's reason is said.
        ModalScript script;
        script.Expect<SQLOPT>([](SQLOPT* w) { w->cmdCANCEL->click(); });
        ScriptedMsgBox::Instance().Expect("(database vendora) cannot be reached: connection to server on socket");
        EXPECT_FALSE(dbmodule::SelectDbType(1));
        EXPECT_TRUE(ScriptedMsgBox::Instance().Shown().last().contains("role \"nobody_here\" does not exist"));
    }
    {
        ModalScript script;
        script.Expect<SQLOPT>([&](SQLOPT* w) {
            Fill(*w, pg.user, "");
            ScriptedMsgBox::Instance().Expect("has no tables of this program yet.", vbNo);
            w->cmdOK->click();
        });
        EXPECT_TRUE(dbmodule::SelectDbType(1));
        EXPECT_EQ(script.Handled(), 1);
    }
    EXPECT_EQ(gDbType, 1);
    EXPECT_EQ(gSqlServerName, pg.host);
    EXPECT_TRUE(dbmodule::TestSqlServerLogin());
}

// Yes to the offer makes the installation's schemas in an empty database;
// the next save asks no more.
TEST_F(ServerOptionsTest, AnEmptyServerDatabaseGetsTheProgramsTables)
{
    testserver::PrivateServerDb server("vendora_offer");
    const QString dbName = server.params.dbname;
    for (int answer : {int(vbYes), 0}) {
        SQLOPT w;
        w.show();
        Fill(w, pg.user, "", dbName);
        if (answer)
            ScriptedMsgBox::Instance().Expect(QString("The database %1 on the server %2 has no tables of this program yet.").arg(dbName, pg.host),
                                              answer);
        w.cmdOK->click();
        EXPECT_EQ(w.result(), QDialog::Accepted);
    }
    auto made = db::Connection::OpenPostgres(server.params);
    for (const char* s : {"jqmain", "vjwork"})
        EXPECT_FALSE(made->Scalar("SELECT 1 FROM information_schema.schemata WHERE schema_name = ?", {QString(s)}).isNull()) << s;
}
