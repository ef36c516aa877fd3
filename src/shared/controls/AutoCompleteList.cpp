#include "shared/controls/AutoCompleteList.h"

#include <algorithm>

void AutoCompleteList::Load(db::Connection& conn, const QString& table, const QString& field)
{
    // The names are quoted: whatever a caller passes stays one name.
    db::Recordset rs = conn.OpenRecordset(QStringLiteral("SELECT DISTINCT %1 FROM %2")
                                              .arg(db::Ident(field, conn.dialect()), db::Ident(table, conn.dialect())));
    QStringList values;
    for (; !rs.Eof(); rs.MoveNext()) {
        const QVariant v = rs.Field(0);
        if (!v.isNull())
            values << v.toString();
    }
    std::sort(values.begin(), values.end(), [](const QString& a, const QString& b) {
        const int c = QString::compare(a, b, Qt::CaseInsensitive);
        return c != 0 ? c < 0 : a < b;
    });
    m_values = values;
    m_row = 0;
    m_open = true;
}

int AutoCompleteList::Find(const QString& typed)
{
    for (int r = qMax(0, m_row); r < m_values.size(); ++r) {
        if (m_values[r].startsWith(typed, Qt::CaseInsensitive)) {
            m_row = r;
            return r;
        }
    }
    m_row = 0;
    return -1;
}
