#include "session/schema/Schema.h"

namespace schema {

// The id counters of a company database: Max_Id is the next free id of the
// table named in Id_Name (upper case).  Taking an id fails when the counter's
// row is missing, so every counter comes with the template.  Each starts
// above the ids of the built-in rows of its table: the accounts run up to
// 9999 (the stock accounts), so new accounts start at 10000; item group 1
// and stock point 1 are built in; document types 0 and below are built in.
void DeclareCounters(QList<Table>& out)
{
    struct Counter {
        const char* name;
        int first;
    };
    const Counter counters[] = {
        {"ACCMST", 10000},  {"APM_MASTER", 1}, {"AREAS", 1},      {"CHARGES", 1},     {"CHRGSETMST", 1},
        {"DAYBOOK", 1},     {"DC_DELV", 1},    {"DC_RECD", 1},    {"DOC_HEADER", 1},  {"GROUPS", 2},
        {"INDENTS", 1},     {"ITEM_GRP", 1},   {"ITEMS", 1},      {"LR", 1},          {"ORD_DELV", 1},
        {"ORD_HEADER", 1},  {"ORD_RECD", 1},   {"REGISTERS", 1},  {"SALESMEN", 1},    {"SHEDULE", 1},
        {"STK_POINT", 2},   {"STOCK_DELV", 1}, {"STOCK_RECD", 1}, {"TCBOOK", 1},      {"TMPDOC_HEADER", 1}, {"TTYPES", 1},
        {"VAN", 1},         {"VAN_DELV", 1},   {"VAN_HEADER", 1}, {"VAN_RECD", 1},
    };
    std::vector<QVariantList> rows;
    for (const Counter& c : counters)
        rows.push_back({QString::fromLatin1(c.name), c.first});
    out << MakeTable("doc_maxid", DbKind::Company)
               .Cols({
                   {"Id_Name", ColType::Text, 50},
                   {"Max_Id", ColType::Integer, 0, 1},
               })
               .Key({"Id_Name"})
               .Rows({"Id_Name", "Max_Id"}, std::move(rows));

    // The id counters of the core database, shared by every desktop.
    // USER_MASTER gives the uids of new users (uid 1 is the administrator).
    out << MakeTable("core_maxid", DbKind::Core)
               .Col("Id_Name", ColType::Text, 50)
               .Col("Max_Id", ColType::Integer, 0, 1)
               .Key({"Id_Name"})
               .Rows({"Id_Name", "Max_Id"}, {{QStringLiteral("USER_MASTER"), 2}});
}

} // namespace schema
