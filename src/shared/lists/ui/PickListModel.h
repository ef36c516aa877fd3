#pragma once
#include "platform/db/Recordset.h"
#include <QAbstractTableModel>
#include <QStringList>
#include <vector>

// The rows of a pick list, read once from a recordset and shown by a view:
// one query, no query per row.  Column n is field n of the query.
class PickListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit PickListModel(QObject* parent = nullptr);

    // Replaces the rows with those of the recordset.
    void Load(db::Recordset& rs);
    void Clear();
    // Sorts the rows by a column, ascending: numbers as numbers (before
    // texts), texts without regard to case; equal rows keep their order.
    void SortBy(int col);
    // Column headings as "a|<b|>c": a leading "<" or ">" aligns the column.
    void SetHeader(const QString& header);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation o, int role = Qt::DisplayRole) const override;

    // The raw value of a cell (Null as read); invalid outside the rows.
    QVariant Value(int row, int col) const;
    // The text of a cell as shown (Null: empty).
    QString Text(int row, int col) const;

private:
    std::vector<std::vector<QVariant>> m_rows;
    int m_fields = 0;
    QStringList m_heads;
    QList<int> m_align;
};
