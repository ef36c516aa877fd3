#include "session/schema/Schema.h"

namespace schema {

// Documents and what they post: headers, lines, the day book, bank and
// bill rows, orders, van documents, schedules.
void DeclareDocumentTables(QList<Table>& out)
{
    Q_UNUSED(out);
}

} // namespace schema
