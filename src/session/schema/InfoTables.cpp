#include "session/schema/Schema.h"

namespace schema {

// The info database beside the program: where the data folder is, and the
// remembered login.  Its other tables are the report work tables (declared
// with DbKind::Work).
void DeclareInfoTables(QList<Table>& out)
{
    out << MakeTable("ServerLocation", DbKind::Info)
               .Cols({
                   {"Data_Location", ColType::Text, 255},
               })
               .Rows({"Data_Location"}, {{QString()}});

    // The remembered login, one row (updated without a condition).  Password
    // is kept for info databases written before: nothing stores a clear
    // password in it.
    out << MakeTable("Sysprm", DbKind::Info)
               .Cols({
                   {"UserName", ColType::Text, 50},
                   {"Password", ColType::Memo},
                   {"Saveop", ColType::YesNo, 0, 0},
               })
               .Rows({"UserName", "Saveop"}, {{QString(), 0}});
}

} // namespace schema
