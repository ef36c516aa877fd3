// Linked into every test of the shared helpers and later levels: their
// session globals go back to the start after each test.
#include "support/TestSupport.h"
#include "shared/general/SessionHooks.h"
#include "shared/general/SessionState.h"
#include "shared/general/mdlGeneral.h"

namespace {
const int registered = testsupport::AddReset([] {
    mdlGeneral::ReleaseAllEditLocks();
    session::ResetSessionState();
    sessionhooks::Reset();
});
} // namespace
