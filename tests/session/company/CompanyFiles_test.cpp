#include "platform/files/Settings.h"
#include "platform/msg/MsgBox.h"
#include "session/company/clsCompany.h"
#include "session/startup/Installation.h"
#include "session/startup/SQLServer.h"
#include "shared/general/SessionState.h"
#include "support/TestSupport.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>

using namespace testsupport;

namespace {
QByteArray Digest(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256) : QByteArray();
}

// An installation (VJ_HOME) with "Demo Traders" for the year from 1/Apr/2018.
class CompanyFilesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        qputenv("VJ_HOME", home.path().toUtf8());
        settings::Reset();
        gAppFolder = home.path() + "/";
        data = home.filePath("data");
        QDir().mkpath(data);
        gCoreConn = db::Connection::OpenSQLite(QDir(data).filePath("Ru_VAve.mdb"), true);
        installation::CreateCoreDatabase(*gCoreConn);
        installation::CreateCompanyYear(*gCoreConn, "001", "Demo Traders", QDate(2018, 4, 1), data).reset();
        gUserId = 1;
        gUserType = "ADMIN";
    }
    void TearDown() override
    {
        gCompanyOpenUi = {};
        gAppFolder.clear();
        qunsetenv("VJ_HOME");
        settings::Reset();
    }
    QTemporaryDir home;
    QString data;
};
} // namespace

// A company file that is not a whole database is named in a message, is not
// opened and is left as it was.
TEST_F(CompanyFilesTest, ADamagedCompanyFileIsNotOpenedNorWritten)
{
    const QString file = QDir(data).filePath("VJ_DB/0012018.mdb");
    struct Case { const char* name; QByteArray bytes; const char* reason; };
    const Case cases[] = {
        {"zero length", QByteArray(), "the file is empty"},
        {"not a database", QByteArray(8192, 'x'), "the file is not a database"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(c.bytes);
        f.close();
        const QByteArray before = Digest(file);
        gLoginDate = QDate(2018, 8, 15);
        ScriptedMsgBox::Instance().Expect(QString("The database %1 of the company Demo Traders is damaged: %2").arg(file, c.reason));
        EXPECT_FALSE(company::Usecomp("Demo Traders"));
        EXPECT_FALSE(gCompanyConn);
        EXPECT_TRUE(gCompanyId.isEmpty());
        EXPECT_EQ(Digest(file), before);
        EXPECT_EQ(QFileInfo(file).size(), c.bytes.size());
        EXPECT_FALSE(QFileInfo::exists(file + "-wal"));
    }
}

// A database file without the company tables is damaged too.
TEST_F(CompanyFilesTest, ACompanyDatabaseWithoutItsTablesIsDamaged)
{
    auto c = db::Connection::OpenSQLite(QDir(data).filePath("VJ_DB/0012018.mdb"));
    c->Execute("DROP TABLE Accmst");
    EXPECT_EQ(company::DamagedDatabaseReason(*c), "the table Accmst is missing");
    c.reset();
    gLoginDate = QDate(2018, 8, 15);
    ScriptedMsgBox::Instance().Expect("is damaged: the table Accmst is missing");
    EXPECT_FALSE(company::Usecomp("Demo Traders"));
    EXPECT_FALSE(gCompanyConn);
}

// "Create New Financial Year?" Yes makes the year of the login date beside
// the latest one and opens it; No leaves the session without a company.
TEST_F(CompanyFilesTest, YesMakesAndOpensTheNewFinancialYear)
{
    gLoginDate = QDate(2019, 6, 1);
    ScriptedMsgBox::Instance().Expect("Do You want to Create New Financial Year ? ", vbNo);
    EXPECT_FALSE(company::Usecomp("Demo Traders"));
    EXPECT_FALSE(gCompanyConn);

    ScriptedMsgBox::Instance().Expect("Do You want to Create New Financial Year ? ", vbYes);
    ASSERT_TRUE(company::Usecomp("Demo Traders"));
    EXPECT_EQ(gFinYear, "2019");
    EXPECT_EQ(gFyStart, QDate(2019, 4, 1));
    EXPECT_EQ(gFyEnd, QDate(2020, 3, 31));
    ASSERT_TRUE(gCompanyConn);
    EXPECT_EQ(gCompanyConn->FilePath(), QDir(data).filePath("VJ_DB/0012019.mdb"));
    // Both years' data folder is kept relative to the installation.
    EXPECT_EQ(gCoreConn->Scalar("SELECT COUNT(*) FROM fy WHERE cid = '001' AND Data_Location = 'data'").toInt(), 2);
    company::CloseCompanyConnections();
}

// A copied installation opens its own company files, not the original's.
TEST_F(CompanyFilesTest, ACopiedInstallationOpensItsOwnFiles)
{
    gCoreConn.reset();
    QTemporaryDir copy;
    for (const QString& rel : {QString("data"), QString("data/VJ_DB")})
        QDir().mkpath(copy.filePath(rel));
    for (const QString& rel : {QString("data/Ru_VAve.mdb"), QString("data/VJ_DB/0012018.mdb")})
        ASSERT_TRUE(QFile::copy(home.filePath(rel), copy.filePath(rel)));
    qputenv("VJ_HOME", copy.path().toUtf8());
    settings::Reset();
    gAppFolder = copy.path() + "/";
    gCoreConn = db::Connection::OpenSQLite(copy.filePath("data/Ru_VAve.mdb"));
    gLoginDate = QDate(2018, 8, 15);
    ASSERT_TRUE(company::Usecomp("Demo Traders"));
    EXPECT_EQ(gCompanyConn->FilePath(), copy.filePath("data/VJ_DB/0012018.mdb"));
    company::CloseCompanyConnections();
}
