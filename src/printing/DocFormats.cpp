#include "printing/DocFormats.h"

#include "platform/db/Connection.h"

namespace docformats {

std::vector<Choice> DesignedLayouts(db::Connection& core)
{
    std::vector<Choice> out;
    core.ForEachRow(QStringLiteral("SELECT DD_ID, DD_Name FROM ddp_page WHERE DD_Type = 0 AND Task_Type = 0 "
                                   "ORDER BY DD_Name, DD_ID"),
                    {}, [&](const db::Row& r) { out.push_back({int(r.GetInt64(0)), r.GetString(1)}); });
    return out;
}

QStringList LayoutTitles(db::Connection& company)
{
    QStringList out;
    company.ForEachRow(QStringLiteral("SELECT Title FROM def_layouts ORDER BY Title"), {},
                       [&](const db::Row& r) { out << r.GetString(0); });
    return out;
}

int PreselectedRow(const std::vector<Choice>& choices, int currentId)
{
    for (size_t i = 0; i < choices.size(); ++i)
        if (choices[i].ddId == currentId)
            return int(i);
    return choices.empty() ? -1 : 0;
}

} // namespace docformats
