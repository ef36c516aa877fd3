// Linked into every test of the session and later levels.  The session is
// wired as the program wires it (the login's options take their place in the
// options table); after each test the options, the GST state and the hooks
// that windows and the session fill go back to their defaults.
#include "support/TestSupport.h"
#include "session/company/CompanyOptions.h"
#include "session/company/clsCompany.h"
#include "session/gst/GstSeeding.h"
#include "session/login/LoginOptions.h"
#include "session/login/LoginSession.h"

namespace {
const int registered = [] {
    login::BindSession();
    return testsupport::AddReset([] {
        // Every value of a company (its options and GST state too).
        company::CloseCompanyConnections();
        options::ResetAll();
        gst::ResetGSTState();
        gCompanyOpenUi = {};
        gLoginUi = {};
        gAfterLoginHook = {};
    });
}();
} // namespace
