#include "platform/reports/ReportData.h"
#include "platform/db/Connection.h"

namespace reports {

int DataSet::Column(const QString& name) const
{
    if (m_index.size() != columns.size()) {
        m_index.clear();
        for (int i = 0; i < columns.size(); ++i)
            m_index.insert(columns[i].toLower(), i);
    }
    return m_index.value(name.toLower(), -1);
}

void DataSet::AddColumn(const QString& name)
{
    columns << name;
    m_index.clear();
}

DataSet DataSet::FromRecordset(const db::Recordset& source)
{
    db::Recordset rs = source;
    DataSet d;
    const int n = rs.FieldCount();
    for (int i = 0; i < n; ++i)
        d.columns << rs.FieldName(i);
    d.rows.reserve(rs.RecordCount());
    for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) {
        std::vector<QVariant> row(n);
        for (int i = 0; i < n; ++i)
            row[i] = rs.Field(i);
        d.rows.push_back(std::move(row));
    }
    return d;
}

const DataSet* ReportData::Subset(const QString& name) const
{
    auto it = subsets.constFind(name.toLower());
    return it == subsets.constEnd() ? nullptr : &*it;
}

ReportData LoadData(db::Connection& conn, const ReportQuery& query)
{
    ReportData d;
    d.main = DataSet::FromRecordset(conn.OpenRecordset(query.main.sql, query.main.values));
    for (auto it = query.subsets.cbegin(); it != query.subsets.cend(); ++it)
        d.subsets.insert(it.key().toLower(), DataSet::FromRecordset(conn.OpenRecordset(it->sql, it->values)));
    return d;
}

} // namespace reports
