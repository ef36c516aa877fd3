#include "masters/ItemBom.h"

#include "shared/general/mdlGeneral.h"
#include "shared/lists/PickListQuery.h"

#include <algorithm>

namespace masters {

std::vector<BillRow> LoadBillRows(db::Connection& conn, int parentIcId)
{
    std::vector<BillRow> out;
    for (db::Recordset rs = conn.OpenRecordset(
             QStringLiteral("SELECT Item_BOM.Ic_Id, Items.Item_Name, Item_BOM.qty FROM (Item_BOM INNER JOIN Item_Grp ON "
                            "Item_BOM.Ic_Id = Item_Grp.IC_ID) INNER JOIN Items ON Item_Grp.ITEM_ID = Items.ITEM_ID WHERE "
                            "Item_BOM.M_IC_Id = ?"),
             {parentIcId});
         !rs.Eof(); rs.MoveNext())
        out.push_back({rs.Field(0).toInt(), rs.Field(1).toString(), mdlGeneral::NullToStr(rs.Field(2))});
    return out;
}

std::vector<BomLine> LoadBillLines(db::Connection& conn, int parentIcId)
{
    std::vector<BomLine> out;
    for (const BillRow& r : LoadBillRows(conn, parentIcId))
        out.push_back({r.icId, mdlGeneral::NullToNum(QVariant(r.qty))});
    return out;
}

std::vector<BillRow> NameBillLines(db::Connection& conn, const std::vector<BomLine>& lines)
{
    std::vector<BillRow> out;
    if (lines.empty())
        return out;
    QStringList marks;
    QVariantList ids;
    for (const BomLine& l : lines) {
        marks << QStringLiteral("?");
        ids << l.icId;
    }
    std::vector<std::pair<int, QString>> names;
    for (db::Recordset rs = conn.OpenRecordset(QStringLiteral("SELECT Item_Grp.IC_ID, Items.Item_Name FROM Item_Grp INNER JOIN "
                                                              "Items ON Item_Grp.ITEM_ID = Items.ITEM_ID WHERE "
                                                              "Item_Grp.IC_ID IN (%1)")
                                                   .arg(marks.join(QLatin1Char(','))),
                                               ids);
         !rs.Eof(); rs.MoveNext())
        names.push_back({rs.Field(0).toInt(), rs.Field(1).toString()});
    for (const BomLine& l : lines)
        for (const auto& [id, name] : names)
            if (id == l.icId) {
                out.push_back({l.icId, name, mdlGeneral::NullToStr(l.qty)});
                break;
            }
    return out;
}

QString BillPickSql()
{
    return QStringLiteral("SELECT Item_Grp.IC_ID, Items.Item_Code, Items.Item_Name AS item_name, Groups.Grp_Name, "
                          "COALESCE(SUM(Stock_Recd.Bill_Qty + Stock_Recd.Bill_Free), 0) AS Stock, Item_Grp.Sale_PACK, "
                          "Item_Grp.Chrg_Set, Groups.Chrg_Set AS GroupSet FROM ((Item_Grp INNER JOIN Items ON "
                          "Item_Grp.ITEM_ID = Items.ITEM_ID) INNER JOIN Groups ON Groups.Grp_Id = Item_Grp.GRP_ID) LEFT "
                          "JOIN Stock_Recd ON Stock_Recd.Ic_Id = Item_Grp.IC_ID WHERE Item_Grp.IC_ID <> ? AND "
                          "(Items.Item_Name LIKE ?%1 OR Items.Item_Code LIKE ?%1) GROUP BY Item_Grp.IC_ID, "
                          "Items.Item_Code, Items.Item_Name, Groups.Grp_Name, Item_Grp.Sale_PACK, Item_Grp.Chrg_Set, "
                          "Groups.Chrg_Set ORDER BY Items.Item_Name")
        .arg(lists::kLikeEscape);
}

QVariantList BillPickParams(int parentIcId) { return {parentIcId, QStringLiteral("%%"), QStringLiteral("%%")}; }

void BillOfMaterial::SetRows(std::vector<BillRow> rows)
{
    m_counter = int(rows.size());
    if (int(rows.size()) < kEntryRows)
        rows.resize(kEntryRows);
    m_rows = std::move(rows);
}

BillRow& BillOfMaterial::At(int row)
{
    while (int(m_rows.size()) < row)
        m_rows.emplace_back();
    return m_rows[row - 1];
}

int BillOfMaterial::EnterRow(int row) const { return std::clamp(row, 1, m_counter + 1); }

int BillOfMaterial::PickRow(int row) const { return row > m_counter ? m_counter + 1 : std::max(row, 1); }

bool BillOfMaterial::IsAlreadyInBill(int row, int icId) const
{
    for (int r = 1; r < row && r <= int(m_rows.size()); ++r)
        if (m_rows[r - 1].icId == icId)
            return true;
    return false;
}

bool BillOfMaterial::Pick(int row, int icId, const QString& name)
{
    if (icId <= 0 || IsAlreadyInBill(row, icId))
        return false;
    BillRow& r = At(row);
    r.icId = icId;
    r.name = name;
    ++m_counter;
    return true;
}

void BillOfMaterial::SetQty(int row, const QString& qty) { At(row).qty = qty; }

int BillOfMaterial::Move(int row, bool forward)
{
    if (row >= RowCount())
        m_rows.emplace_back();
    return EnterRow(forward ? row + 1 : std::max(1, row - 1));
}

std::vector<BomLine> BillOfMaterial::Lines() const
{
    std::vector<BomLine> out;
    for (const BillRow& r : m_rows)
        if (r.icId > 0)
            out.push_back({r.icId, mdlGeneral::NullToNum(QVariant(r.qty))});
    return out;
}

} // namespace masters
