#include "session/schema/Schema.h"

namespace schema {

// Company options and per-company set-up: Sysprm, optset, registers,
// parameters, display options.
void DeclareOptionTables(QList<Table>& out)
{
    Q_UNUSED(out);
}

} // namespace schema
