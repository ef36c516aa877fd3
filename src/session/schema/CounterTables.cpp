#include "session/schema/Schema.h"

namespace schema {

// The id counters of a company database: Max_Id is the next free id of the
// table named in Id_Name.
void DeclareCounters(QList<Table>& out)
{
    std::vector<QVariantList> rows;
    for (const char* n : {"DAYBOOK", "TCBOOK", "DOC_HEADER", "STOCK_DELV", "STOCK_RECD", "ACCMST", "AREAS",
                          "GROUPS", "SALESMEN", "APM_MASTER", "STK_POINT", "VAN", "REGISTERS", "SHEDULE", "TTYPES"})
        rows.push_back({QString::fromLatin1(n), 1});
    out << MakeTable("doc_maxid", DbKind::Company)
               .Col("Id_Name", ColType::Text, 50)
               .Col("Max_Id", ColType::Integer, 0, 1)
               .Key({"Id_Name"})
               .Rows({"Id_Name", "Max_Id"}, std::move(rows));
}

} // namespace schema
