#pragma once
#include "platform/db/Connection.h"
#include <QString>
#include <QStringList>

// The values that type-ahead completion offers: the distinct values of one
// column, sorted without regard to letter case, and the row where the next
// search starts.
class AutoCompleteList {
public:
    // Reads "SELECT DISTINCT field FROM table"; both names go through
    // db::Ident, so neither can add to the statement.  Null values are left
    // out.  Throws db::DbError (also for a table or field that is not there).
    void Load(db::Connection& conn, const QString& table, const QString& field);
    bool IsOpen() const { return m_open; }
    int Count() const { return m_values.size(); }
    const QString& Value(int row) const { return m_values.at(row); }
    int CurrentRow() const { return m_row; }

    // The first row from the current one on whose value begins with typed
    // (letter case ignored, no wildcards); it becomes the current row.  On a
    // miss the current row goes back to the first and the result is -1, so
    // the next search covers the whole list.
    int Find(const QString& typed);

private:
    QStringList m_values;
    int m_row = 0;
    bool m_open = false;
};
