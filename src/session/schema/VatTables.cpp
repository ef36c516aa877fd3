#include "session/schema/Schema.h"

namespace schema {

// The VAT returns database.
void DeclareVatTables(QList<Table>& out)
{
    Q_UNUSED(out);
}

} // namespace schema
