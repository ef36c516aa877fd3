#pragma once
// A core database and a company year on one engine, with the session of an
// administrator, for the set-up tests.  On PostgreSQL the core tables live in
// the test's own schema and the company years are schemas of the server.
#include "platform/msg/MsgBox.h"
#include "session/startup/Installation.h"
#include "session/startup/SQLServer.h"
#include "shared/general/SessionHooks.h"
#include "shared/general/SessionState.h"
#include "shared/general/mdlGeneral.h"
#include "support/CompanySession.h"
#include "support/FreshCompany.h"
#include "support/TestSupport.h"

#include <QDir>

namespace setupfixture {

class CoreTest : public testsupport::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        core = std::make_unique<testsupport::TestDb>(GetParam(), QStringLiteral("core"));
        installation::CreateCoreDatabase(*core->conn);
        gCoreConn = core->conn;
        data = core->dir.path();
        gDataLocation = data + QLatin1Char('/');
        gAppFolder = data + QLatin1Char('/');
        if (GetParam() == testsupport::Engine::PostgreSQL) {
            const db::PgParams server = testsupport::PgParams({});
            gSqlServerName = server.host;
            gSqlServerPort = server.port;
            gSqlServerDb = server.dbname;
            gDbUser = server.user;
        }
        gUserId = 1;
        gUserType = QStringLiteral("ADMIN");
        gLoginDate = QDate(2024, 6, 1);
    }
    void TearDown() override
    {
        mdlGeneral::ReleaseAllEditLocks();
        sessionhooks::Reset();
        gCompanyConn.reset();
        gCoreConn.reset();
        core.reset();
    }
    bool Server() const { return GetParam() == testsupport::Engine::PostgreSQL; }
    int DbType() const { return Server() ? 1 : 0; }
    db::ConnectionPtr Admin() { return db::Connection::OpenPostgres(SQLServer::ServerParams({})); }
    db::Connection& c() { return *core->conn; }
    // A statement with the bracketed table names written for the engine.
    QString Sql(QString sql) const
    {
        for (const char* t : {"[company master]", "[company users]"})
            sql.replace(QLatin1String(t), db::Ident(QLatin1String(t), core->conn->dialect()));
        return sql;
    }

    std::unique_ptr<testsupport::TestDb> core;
    QString data;
};

} // namespace setupfixture

namespace setupfixture {

// A fresh company database on one engine, opened as the session's company.
class CompanyTest : public testsupport::FreshCompanyTest {
protected:
    void SetUp() override
    {
        FreshCompanyTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        testsupport::OpenCompanyYear(*t, 2024);
        testsupport::LogInAdmin(QDate(2024, 6, 1));
    }
    db::Connection& c() { return *t->conn; }
};

} // namespace setupfixture
