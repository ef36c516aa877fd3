#include "session/startup/SQLServer.h"
#include "shared/general/SessionState.h"
#include "support/TestSupport.h"

TEST(SQLServer, CompanyDbNames)
{
    gCompanyId = "A1";
    gFinYear = "2018";
    gDbType = 0;
    SQLServer::SetCompanyDbName("/srv/Data");
    EXPECT_EQ(gCompanyDbName, "/srv/Data/VJ_DB/A12018.mdb");
    EXPECT_EQ(gCompanyDbPrefix, "");
    gDbType = 1;
    SQLServer::SetCompanyDbName("/srv/Data");
    EXPECT_EQ(gCompanyDbName, "jqa12018");
    EXPECT_EQ(gCompanyDbPrefix, "jqa12018.");
    SQLServer::SetDialect();
    EXPECT_EQ(gTempInClause, "");
    EXPECT_EQ(gTempDbPrefix, "vjwork.");
    EXPECT_EQ(gDsnName, "JQGM");
}

TEST(SQLServer, UncToServerPath)
{
    struct R { const char* path; const char* server; const char* want; };
    for (const R& r : {R{"\\\\srv\\E\\Backup\\A1.bak", "SRV", "E:\\Backup\\A1.bak"},
                       R{"D:\\Backup\\A1.bak", "SRV", "D:\\Backup\\A1.bak"},
                       R{"\\\\SRV2\\E\\Backup\\A1.bak", "SRV", "\\\\SRV2\\E\\Backup\\A1.bak"}})
        EXPECT_EQ(SQLServer::UncToServerPath(r.path, r.server), r.want) << r.path;
}

TEST(SQLServer, ServerLoginIsTestedAgainstTheServer)
{
    VJ_REQUIRE_ENGINE(testsupport::Engine::PostgreSQL);
    QTemporaryDir home;
    gAppFolder = home.path();
    const db::PgParams p = testsupport::PgParams({});
    gSqlServerName = p.host;
    gSqlServerPort = p.port;
    gSqlServerDb = p.dbname;
    gDbUser = p.user;
    EXPECT_TRUE(dbmodule::TestSqlServerLogin());
    gDbUser = "nobody_here";
    EXPECT_FALSE(dbmodule::TestSqlServerLogin());
}
