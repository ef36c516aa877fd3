#pragma once

namespace company {
// Points the shared helpers' readers of session options and rights (archive
// range, delivery challans, item status filter, document type rights) at the session's own globals.  Called once at start-up.
void BindSharedReaders();
} // namespace company
