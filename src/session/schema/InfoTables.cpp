#include "session/schema/Schema.h"

namespace schema {

// The info database beside the program: where the data folder is.
void DeclareInfoTables(QList<Table>& out)
{
    out << MakeTable("ServerLocation", DbKind::Info)
               .Col("Data_Location", ColType::Text, 255)
               .Rows({"Data_Location"}, {{QString()}});
}

} // namespace schema
