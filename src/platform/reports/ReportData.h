#pragma once
#include <QHash>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <vector>

namespace db { class Connection; class Recordset; }

namespace reports {

// The rows a report prints, in the order they print (the engine sorts nothing).
struct DataSet {
    QStringList columns;
    std::vector<std::vector<QVariant>> rows;

    // The column's index without regard to case; -1 when absent.
    int Column(const QString& name) const;
    int RowCount() const { return int(rows.size()); }
    void AddColumn(const QString& name);
    static DataSet FromRecordset(const db::Recordset& rs);

private:
    mutable QHash<QString, int> m_index;
};

// A main set and named sub-sets (sub-tables print rows of a sub-set).
struct ReportData {
    DataSet main;
    QMap<QString, DataSet> subsets; // by name, as the layout writes it (lower case key)
    const DataSet* Subset(const QString& name) const;
};

// A statement and its bound values.
struct Statement {
    QString sql;
    QVariantList values;
};

// What to read: the main statement and one statement per sub-set.
struct ReportQuery {
    Statement main;
    QMap<QString, Statement> subsets;
};

// Runs the statements on a connection of either engine.  Throws db::DbError.
ReportData LoadData(db::Connection& conn, const ReportQuery& query);

} // namespace reports
