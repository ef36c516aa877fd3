#pragma once
// A fresh company database on one engine with an administrator session, and
// helpers that write documents of a type straight into the tables.
#include "platform/msg/MsgBox.h"
#include "session/startup/Installation.h"
#include "shared/general/SessionHooks.h"
#include "shared/general/SessionState.h"
#include "shared/general/mdlGeneral.h"
#include "support/CompanySession.h"
#include "support/FreshCompany.h"
#include "support/TestSupport.h"

namespace typesfixture {

class CompanyTest : public testsupport::FreshCompanyTest {
protected:
    void SetUp() override
    {
        FreshCompanyTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        gCompanyConn = t->conn;
        gFyDataLocation = t->dir.path();
        testsupport::LogInAdmin();
    }
    void TearDown() override
    {
        FreshCompanyTest::TearDown();
        testsupport::ResetGlobals();
    }
    db::Connection& c() { return *t->conn; }
    // A document of the type; returns its id.
    int Doc(int ttId)
    {
        const int id = c().Scalar("SELECT COALESCE(MAX(Doc_Id), 0) + 1 FROM Doc_Header").toInt();
        c().Execute("INSERT INTO Doc_Header (Doc_Id, Doc_Date, Tt_Id, TNo) VALUES (?, ?, ?, ?)",
                    {id, QDate(2024, 5, 2), ttId, id});
        return id;
    }
};

} // namespace typesfixture
