#include "masters/ItemPostingGrid.h"

#include <QFont>
#include <unordered_map>

namespace masters {

std::vector<PostingRow> BuildPostingRows(db::Connection& conn)
{
    std::vector<PostingRow> rows;
    QString before;
    for (db::Recordset rs = conn.OpenRecordset(
             QStringLiteral("SELECT VouchType, TT_ID, TType, Firstor FROM TTYPES WHERE VouchType IN "
                            "('Purchase', 'Sales', 'Purchase Return', 'Sales Return') ORDER BY VouchType, TT_ID"));
         !rs.Eof(); rs.MoveNext()) {
        const QString kind = rs.Field(0).toString();
        if (kind != before) {
            PostingRow h;
            h.kind = kind;
            rows.push_back(h);
            before = kind;
        }
        PostingRow r;
        r.ttId = rs.Field(1).toInt();
        r.kind = kind;
        r.typeName = rs.Field(2).toString();
        r.firstOr = rs.Field(3).toInt();
        rows.push_back(r);
    }
    return rows;
}

void FillTtypeAccounts(db::Connection& conn, int icId, std::vector<PostingRow>& rows, bool editing)
{
    if (editing)
        for (PostingRow& r : rows)
            if (!r.Heading()) {
                r.actId = 0;
                r.actName.clear();
            }
    std::unordered_map<int, size_t> byType;
    for (size_t i = 0; i < rows.size(); ++i)
        if (!rows[i].Heading())
            byType.emplace(rows[i].ttId, i);
    for (db::Recordset rs = conn.OpenRecordset(
             QStringLiteral("SELECT t.TT_ID, t.Act_ID, a.Act_Name, c.set_no, c.set_name FROM Ttype_Acnt t "
                            "INNER JOIN Accmst a ON t.Act_ID = a.Act_Id LEFT JOIN CHRGSETMST c ON t.Set_No = c.set_no "
                            "WHERE t.Ic_Id = ? ORDER BY t.TT_ID"),
             {icId});
         !rs.Eof(); rs.MoveNext()) {
        const auto it = byType.find(rs.Field(0).toInt());
        if (it == byType.end() || rs.Field(1).toInt() <= 0)
            continue;
        PostingRow& r = rows[it->second];
        r.actId = rs.Field(1).toInt();
        r.actName = rs.Field(2).toString();
        r.setNo = rs.Field(3).toInt();
        r.setName = rs.Field(4).toString();
    }
}

void WriteTtypeAccounts(db::Connection& conn, int icId, const std::vector<PostingRow>& rows, const QDate& entDate,
                        int userId)
{
    std::vector<QVariantList> values;
    QStringList types;
    for (const PostingRow& r : rows)
        if (!r.Heading()) {
            values.push_back({icId, r.ttId, r.actId, r.setNo, entDate, userId});
            types << QString::number(r.ttId);
        }
    if (values.empty())
        return;
    // The types are whole numbers read from TTYPES, never user text.
    conn.Execute(QStringLiteral("DELETE FROM Ttype_Acnt WHERE Ic_Id = ? AND TT_ID IN (%1)").arg(types.join(',')), {icId});
    conn.InsertRows(QStringLiteral("Ttype_Acnt"),
                    {QStringLiteral("Ic_Id"), QStringLiteral("TT_ID"), QStringLiteral("Act_ID"), QStringLiteral("Set_No"),
                     QStringLiteral("Ent_Date"), QStringLiteral("Ent_Uid")},
                    values);
}

std::vector<AccountChoice> PostingAccounts(db::Connection& conn)
{
    std::vector<AccountChoice> out;
    for (db::Recordset rs = conn.OpenRecordset(
             QStringLiteral("SELECT Act_Id, Act_Name FROM Accmst WHERE Act_Cat = 'A' AND (Act_MG IN ('E', 'I', 'A', 'L') "
                            "OR Act_Type IN ('Customer', 'Supplier', 'Customer-Supplier')) ORDER BY Act_Name"));
         !rs.Eof(); rs.MoveNext())
        out.push_back({rs.Field(0).toInt(), rs.Field(1).toString()});
    return out;
}

// ---- the model --------------------------------------------------------------

void ItemPostingGrid::SetRows(std::vector<PostingRow> rows)
{
    beginResetModel();
    m_rows = std::move(rows);
    endResetModel();
}

void ItemPostingGrid::Refresh()
{
    beginResetModel();
    endResetModel();
}

bool ItemPostingGrid::SetAccount(int row, int actId, const QString& name)
{
    if (row < 0 || row >= int(m_rows.size()) || m_rows[row].Heading())
        return false;
    m_rows[row].actId = actId;
    m_rows[row].actName = name;
    emit dataChanged(index(row, AccountName), index(row, AccountNo));
    return true;
}

bool ItemPostingGrid::SetChargeSet(int row, int setNo, const QString& name)
{
    if (row < 0 || row >= int(m_rows.size()) || m_rows[row].Heading())
        return false;
    m_rows[row].setNo = setNo;
    m_rows[row].setName = name;
    emit dataChanged(index(row, ChargeSet), index(row, SetNo));
    return true;
}

int ItemPostingGrid::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(m_rows.size()); }
int ItemPostingGrid::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : ColCount; }

QVariant ItemPostingGrid::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= int(m_rows.size()))
        return {};
    const PostingRow& r = m_rows[index.row()];
    if (role == Qt::FontRole && r.Heading()) {
        QFont f;
        f.setBold(true);
        return f;
    }
    if (role != Qt::DisplayRole && role != Qt::EditRole)
        return {};
    if (r.Heading())
        return index.column() == TransactionName ? QVariant(r.kind) : QVariant();
    switch (index.column()) {
    case TransactionName: return QStringLiteral("     ") + r.typeName;
    case AccountName: return r.actName;
    case AccountNo: return QString::number(r.actId);
    case ChargeSet: return r.setName;
    case SetNo: return QString::number(r.setNo);
    case VouchType: return r.kind;
    case FirstOrSecond: return QString::number(r.firstOr);
    }
    return {};
}

QVariant ItemPostingGrid::headerData(int section, Qt::Orientation o, int role) const
{
    static const char* const names[] = {"Transaction Name", "Account Name", "Accountno", "Charge Set",
                                        "SetNo",            "VouchType",    "FirstOrSecond"};
    if (o == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < ColCount)
        return QString::fromLatin1(names[section]);
    return QAbstractTableModel::headerData(section, o, role);
}

Qt::ItemFlags ItemPostingGrid::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (!m_rows[index.row()].Heading() && (index.column() == AccountName || index.column() == ChargeSet))
        f |= Qt::ItemIsEditable;
    return f;
}

} // namespace masters
