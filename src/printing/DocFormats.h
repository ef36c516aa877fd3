#pragma once
#include <QString>
#include <QStringList>
#include <vector>

namespace db {
class Connection;
}

// What the bill format chooser lists.
namespace docformats {

struct Choice {
    int ddId = 0;
    QString name;
};

// The designed document layouts (core database), by name.
std::vector<Choice> DesignedLayouts(db::Connection& core);
// The titles of the report engine's document layouts (company database).
QStringList LayoutTitles(db::Connection& company);

// The row to preselect: the one with the current id, else the first (-1
// for an empty list).
int PreselectedRow(const std::vector<Choice>& choices, int currentId);

} // namespace docformats
