#include "shared/general/SessionState.h"

#define VJ_DEFINE_GLOBAL(type, name, init, scope) type name = type init;
VJ_SHARED_SESSION_GLOBALS(VJ_DEFINE_GLOBAL)

namespace session {

void ResetSessionState()
{
#define VJ_RESET_ANY(type, name, init, scope) name = type init;
    VJ_SHARED_SESSION_GLOBALS(VJ_RESET_ANY)
#undef VJ_RESET_ANY
}

void ResetCompanyState()
{
#define VJ_RESET_COMPANY(type, name, init, scope) \
    if (#scope[0] == 'C')                         \
        name = type init;
    VJ_SHARED_SESSION_GLOBALS(VJ_RESET_COMPANY)
#undef VJ_RESET_COMPANY
}

} // namespace session
