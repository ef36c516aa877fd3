#include "session/schema/Schema.h"

namespace schema {

// Report work tables: each report run writes its rows under its own run
// number and deletes them when done.
void DeclareWorkTables(QList<Table>& out)
{
    Q_UNUSED(out);
}

} // namespace schema
