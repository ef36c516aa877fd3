#include "masters/ItemDependants.h"

#include <QStringList>

namespace masters {

QString getitemparams(db::Connection& conn, int icId)
{
    QStringList ids;
    for (db::Recordset rs = conn.OpenRecordset(QStringLiteral("SELECT pm_id FROM PM_Set WHERE pm_belongs = 'I' AND "
                                                              "pm_belongs_id = ? ORDER BY pm_id"),
                                               {icId});
         !rs.Eof(); rs.MoveNext())
        ids << QString::number(rs.Field(0).toLongLong());
    return ids.join(QLatin1Char(','));
}

std::vector<ItemParamRow> LoadItemParams(db::Connection& conn, int icId)
{
    std::vector<ItemParamRow> out;
    for (db::Recordset rs = conn.OpenRecordset(QStringLiteral("SELECT pm_id, pm_default FROM PM_Set WHERE pm_belongs = "
                                                              "'I' AND pm_belongs_id = ? ORDER BY pm_id"),
                                               {icId});
         !rs.Eof(); rs.MoveNext())
        out.push_back({rs.Field(0).toInt(), rs.Field(1).toString()});
    return out;
}

std::vector<BomLine> LoadItemBom(db::Connection& conn, int icId)
{
    std::vector<BomLine> out;
    // The bill keeps the order in which its rows were written.
    for (db::Recordset rs = conn.OpenRecordset(QStringLiteral("SELECT Ic_Id, qty FROM Item_BOM WHERE M_IC_Id = ?"), {icId});
         !rs.Eof(); rs.MoveNext())
        out.push_back({rs.Field(0).toInt(), rs.Field(1).toDouble()});
    return out;
}

void WriteItemParams(db::Connection& conn, int icId, const std::vector<ItemParamRow>& rows)
{
    conn.Execute(QStringLiteral("DELETE FROM PM_Set WHERE pm_belongs = 'I' AND pm_belongs_id = ?"), {icId});
    std::vector<QVariantList> values;
    for (const ItemParamRow& r : rows)
        values.push_back({QStringLiteral("I"), icId, r.pmId, r.def});
    if (!values.empty())
        conn.InsertRows(QStringLiteral("PM_Set"),
                        {QStringLiteral("pm_belongs"), QStringLiteral("pm_belongs_id"), QStringLiteral("pm_id"),
                         QStringLiteral("pm_default")},
                        values);
}

void WriteItemBom(db::Connection& conn, int icId, const std::vector<BomLine>& lines)
{
    conn.Execute(QStringLiteral("DELETE FROM Item_BOM WHERE M_IC_Id = ?"), {icId});
    std::vector<QVariantList> values;
    for (const BomLine& l : lines)
        if (l.icId > 0)
            values.push_back({icId, l.icId, l.qty});
    if (!values.empty())
        conn.InsertRows(QStringLiteral("Item_BOM"), {QStringLiteral("M_IC_Id"), QStringLiteral("Ic_Id"), QStringLiteral("qty")},
                        values);
}

} // namespace masters
