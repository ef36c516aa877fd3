#pragma once
// A test on both engines with a fresh company database ("t": every table,
// the built-in rows and chart of accounts).  Header only: for the tests
// that link the start-up area (installation) already.
#include "session/startup/Installation.h"
#include "shared/general/SessionHooks.h"
#include "shared/general/SessionState.h"
#include "shared/general/mdlGeneral.h"
#include "support/TestSupport.h"

#include <memory>

namespace testsupport {

class FreshCompanyTest : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        t = std::make_unique<TestDb>(GetParam());
        installation::CreateCompanyDatabase(*t->conn);
    }
    // The locks released and the company closed before its database goes.
    void TearDown() override
    {
        mdlGeneral::ReleaseAllEditLocks();
        sessionhooks::Reset();
        gCompanyConn.reset();
        t.reset();
    }
    std::unique_ptr<TestDb> t;
};

} // namespace testsupport
