#include "session/company/SharedReaders.h"
#include "session/company/CompanyOptions.h"
#include "shared/general/SessionHooks.h"

namespace company {

void BindSharedReaders()
{
    sessionhooks::archiveRange = [] { return sessionhooks::ArchiveRange{gArchiveOn, gArchiveFrom, gArchiveTo}; };
    sessionhooks::dcOn = [] { return gDcOn; };
    sessionhooks::itemStatusFilter = [] { return gItemStatFilter; };
    // Document types carry no rights of their own: every type of the
    // company is listed; the rights of the windows that open them decide.
    sessionhooks::docTypeAllowed = {};
}

} // namespace company
