#include "session/mainwindow/MainSession.h"
#include "shared/general/SessionState.h"
#include "support/TestSupport.h"

TEST(MainSession, ServerWorkIsAllowedOnFilesAndOnTheServerItself)
{
    struct Case { int dbType; const char* server; const char* computer; bool allowed; };
    for (const Case& c : {Case{0, "DBHOST", "DESK1", true}, Case{1, "dbhost", "DBHOST", true},
                          Case{1, "DBHOST", "DESK1", false}, Case{1, "localhost", "DESK1", true},
                          Case{1, "127.0.0.1", "DESK1", true}, Case{1, "/var/run/postgresql", "DESK1", true},
                          Case{1, "", "DESK1", false}}) {
        gDbType = c.dbType;
        mainsession::SQLSrvName = c.server;
        mainsession::ComputerName = c.computer;
        EXPECT_EQ(mainsession::ChkSQLServerName(), c.allowed) << c.server << " / " << c.computer;
    }
    mainsession::SQLSrvName.clear();
    mainsession::ComputerName.clear();
}
