#pragma once
#include "session/schema/Schema.h"
#include "support/TestSupport.h"

namespace testsupport {

// Makes every table of a kind, with its built-in rows, in a fresh test
// database: what schema::CreateDatabase makes, copied from a template that
// is built once per test run and engine (an SQLite file in the run's folder;
// a schema on the test server).  The template's name carries a digest of the
// declarations, so a changed catalogue builds a new one.  On SQLite the
// database's file is replaced: call it before anything else opens the
// database (t.conn is opened anew).
void CreateFromTemplate(TestDb& t, schema::DbKind kind);

// A test on both engines with a fresh core database ("core") and company
// database ("co"), both made from the templates.
class CoreCompanyTest : public EngineTest {
protected:
    void SetUp() override;
    std::unique_ptr<TestDb> core, co;
};

} // namespace testsupport
