#include "session/schema/Schema.h"

namespace schema {

// Company masters: accounts, items and groups, areas, salesmen, cost
// centres, stock points, document and sale types, charges, taxes.
void DeclareMasterTables(QList<Table>& out)
{
    Q_UNUSED(out);
}

} // namespace schema
