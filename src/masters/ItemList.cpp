#include "masters/ItemList.h"

#include "shared/general/PrinterModule.h"
#include "shared/general/mdlGeneral.h"

#include <QHash>

using PrinterModule::FormatField;

namespace masters {

namespace {
QString Amount(double v)
{
    return mdlGeneral::FormatAmount(v, 2, false, false);
}
} // namespace

lists::Statement ItemTreeStatement(db::Dialect d, bool groupView)
{
    const QString name =
        db::sql::Concat({QStringLiteral("Items.Item_Name"), QStringLiteral("' '"),
                         QStringLiteral("Item_Grp.Itm_size")},
                        d);
    const QString link = groupView ? QStringLiteral("Item_Grp.GRP_ID") : QStringLiteral("Item_Grp.Cat_Id");
    lists::Statement st;
    st.sql = QStringLiteral(
                 "SELECT Grp_Id, Grp_Short, Grp_Name, vat, Rec_Order, Type, Rec_higher, Prate, Srate, MRP, PTR, "
                 "Hsncode FROM ("
                 "SELECT Grp_Id, Grp_Short, GRP_NAME AS Grp_Name, 0.0 AS vat, Rec_Order, 'G' AS Type, Rec_higher, "
                 "0.0 AS Prate, 0.0 AS Srate, 0.0 AS MRP, 0.0 AS PTR, '' AS Hsncode FROM Groups WHERE Grp_Behave = ? "
                 "UNION ALL "
                 "SELECT Item_Grp.IC_ID, Items.Item_Code, %1, Item_Grp.PsTax, Groups.Rec_Order, 'I', %2, "
                 "Item_Grp.PRate, Item_Grp.Srate, Item_Grp.MRP, Item_Grp.PTR, Item_Grp.HSNCODE "
                 "FROM Item_Grp INNER JOIN Items ON Items.Item_ID = Item_Grp.ITEM_ID "
                 "INNER JOIN Groups ON Groups.Grp_Id = %2 WHERE Groups.Grp_Behave = ?"
                 ") CmpItems WHERE Grp_Id > 0 "
                 "ORDER BY (CASE WHEN Type = 'G' THEN 1 ELSE 2 END) + Rec_Order, Rec_Order, Grp_Name")
                 .arg(name, link);
    const QString b = groupView ? QStringLiteral("G") : QStringLiteral("C");
    st.params = {b, b};
    return st;
}

int ItemListNameExtra(int screenAllowance, int innerWidthTwips)
{
    if (innerWidthTwips <= 12000)
        return 0;
    return screenAllowance <= 0 ? 22 : screenAllowance + 23;
}

QString ItemListHeader(int extra)
{
    return FormatField(QStringLiteral("Group / Item Name"), 32 + extra, 0) + FormatField(QStringLiteral(" Item Code"), 11, 0)
        + FormatField(QStringLiteral("HSNCode"), 8, 0) + QStringLiteral("Tax%")
        + FormatField(QStringLiteral("Pur.Rate"), 10, 1) + QLatin1Char(' ')
        + FormatField(QStringLiteral("Sale Rate"), 13, 1) + QLatin1Char(' ') + FormatField(QStringLiteral("M.R.P"), 10, 1)
        + QLatin1Char(' ') + FormatField(QStringLiteral("D.Price"), 7, 1);
}

QString ItemListRow(const QString& name, const QString& code, const QString& hsn, double vat, double prate,
                    double srate, double mrp, double ptr, int depth, int extra)
{
    QString n = name;
    n.replace(QStringLiteral("''"), QStringLiteral("'"));
    return FormatField(n, 32 - 2 * depth + extra, 0) + FormatField(code, 11, 0) + FormatField(hsn, 8, 0)
        + FormatField(QString::number(vat), 4, 1, true) + FormatField(Amount(prate), 8, 1, true)
        + FormatField(Amount(srate), 10, 1, true) + FormatField(Amount(mrp), 10, 1, true)
        + FormatField(Amount(ptr), 10, 1);
}

ItemListTree LoadItemList(db::Connection& conn, bool groupView, int extra)
{
    const lists::Statement st = ItemTreeStatement(conn.dialect(), groupView);
    const QString prefix = groupView ? QStringLiteral("G") : QStringLiteral("C");
    // Depths follow the nodes as they come; a node whose parent has not come
    // (or never comes) stands at the top level.
    ItemListTree tree;
    tree.header = ItemListHeader(extra);
    QHash<qint64, int> depthOf; // node id -> depth
    db::Recordset rs = conn.OpenRecordset(st.sql, st.params);
    tree.lines.reserve(size_t(std::max(0, rs.RecordCount())));
    for (size_t i = 0; !rs.Eof(); rs.MoveNext(), ++i) {
        ItemListLine l;
        l.item = rs.Field(5).toString() == QLatin1String("I");
        l.id = rs.Field(0).toLongLong();
        l.key = (l.item ? QStringLiteral("I") : prefix) + QString::number(l.id);
        const qint64 parent = rs.Field(6).toLongLong();
        const auto p = parent != 0 ? depthOf.constFind(parent) : depthOf.constEnd();
        if (p != depthOf.constEnd()) {
            l.parentKey = prefix + QString::number(parent);
            l.depth = *p + 1;
        }
        if (!l.item)
            depthOf.insert(l.id, l.depth);
        l.text = ItemListRow(rs.Field(2).toString(), rs.Field(1).toString(), rs.Field(11).toString(),
                             rs.Field(3).toDouble(), rs.Field(7).toDouble(), rs.Field(8).toDouble(),
                             rs.Field(9).toDouble(), rs.Field(10).toDouble(), l.depth, extra);
        l.even = (i % 2) == 1;
        tree.lines.push_back(std::move(l));
    }
    return tree;
}

bool ItemHasTransactions(db::Connection& conn, qint64 icId)
{
    for (const char* table : {"Stock_recd", "Stock_delv"})
        if (!conn.OpenRecordset(QStringLiteral("SELECT 1 FROM %1 WHERE Ic_id = ?").arg(QLatin1String(table)) +
                                    db::sql::Limit(1),
                                {icId})
                 .Eof())
            return true;
    return false;
}

} // namespace masters
