#include "shared/lists/ui/PickListModel.h"
#include "shared/general/mdlGeneral.h"

#include <algorithm>

PickListModel::PickListModel(QObject* parent) : QAbstractTableModel(parent) {}

void PickListModel::Load(db::Recordset& rs)
{
    beginResetModel();
    m_rows.clear();
    m_fields = rs.FieldCount();
    m_rows.reserve(size_t(rs.RecordCount()));
    for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) {
        std::vector<QVariant> row;
        row.reserve(size_t(m_fields));
        for (int c = 0; c < m_fields; ++c)
            row.push_back(rs.Field(c));
        m_rows.push_back(std::move(row));
    }
    endResetModel();
}

void PickListModel::SortBy(int col)
{
    if (col < 0 || col >= m_fields)
        return;
    beginResetModel();
    std::stable_sort(m_rows.begin(), m_rows.end(), [col](const std::vector<QVariant>& a, const std::vector<QVariant>& b) {
        bool an = false, bn = false;
        const double x = a[size_t(col)].toDouble(&an), y = b[size_t(col)].toDouble(&bn);
        if (an && bn)
            return x < y;
        if (an != bn)
            return an;
        return QString::compare(a[size_t(col)].toString(), b[size_t(col)].toString(), Qt::CaseInsensitive) < 0;
    });
    endResetModel();
}

void PickListModel::Clear()
{
    beginResetModel();
    m_rows.clear();
    endResetModel();
}

void PickListModel::SetHeader(const QString& header)
{
    m_heads.clear();
    m_align.clear();
    for (const QString& part : header.split(QLatin1Char('|'))) {
        int align = Qt::AlignLeft | Qt::AlignVCenter;
        QString text = part;
        if (text.startsWith(QLatin1Char('<'))) {
            text = text.mid(1);
        } else if (text.startsWith(QLatin1Char('>'))) {
            align = Qt::AlignRight | Qt::AlignVCenter;
            text = text.mid(1);
        }
        m_heads << text.trimmed();
        m_align << align;
    }
    const int cols = columnCount();
    if (cols > 0)
        emit headerDataChanged(Qt::Horizontal, 0, cols - 1);
}

int PickListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

int PickListModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : std::max(m_fields, int(m_heads.size()));
}

QVariant PickListModel::Value(int row, int col) const
{
    if (row < 0 || row >= int(m_rows.size()) || col < 0 || col >= m_fields)
        return {};
    return m_rows[size_t(row)][size_t(col)];
}

QString PickListModel::Text(int row, int col) const { return mdlGeneral::NullToStr(Value(row, col)); }

QVariant PickListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    if (role == Qt::DisplayRole)
        return Text(index.row(), index.column());
    if (role == Qt::TextAlignmentRole)
        return index.column() < m_align.size() ? m_align[index.column()] : int(Qt::AlignLeft | Qt::AlignVCenter);
    return {};
}

QVariant PickListModel::headerData(int section, Qt::Orientation o, int role) const
{
    if (o != Qt::Horizontal)
        return {};
    if (role == Qt::DisplayRole)
        return section < m_heads.size() ? m_heads[section] : QString();
    if (role == Qt::TextAlignmentRole)
        return section < m_align.size() ? m_align[section] : int(Qt::AlignLeft | Qt::AlignVCenter);
    return {};
}
