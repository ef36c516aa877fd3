#include "shared/lists/TreeRows.h"
#include "shared/general/SessionHooks.h"
#include "shared/general/SessionState.h"
#include "shared/general/mdlGeneral.h"
#include "shared/lists/ListGlobals.h"

#include <QHash>
#include <QSet>
#include <algorithm>

namespace lists {

namespace {
using mdlGeneral::NullToNum;
using mdlGeneral::NullToStr;

// Val(): the leading number of a text (0 when there is none).
qint64 LeadingNumber(const QString& s)
{
    const QString t = s.trimmed();
    int i = 0;
    if (i < t.size() && (t[i] == QLatin1Char('-') || t[i] == QLatin1Char('+')))
        ++i;
    while (i < t.size() && t[i].isDigit())
        ++i;
    return t.left(i).toLongLong();
}

QString IdText(const QVariant& v)
{
    return NullToStr(v);
}

int CompareText(const QString& a, const QString& b) { return QString::compare(a, b, Qt::CaseInsensitive); }
} // namespace

QList<NodeRow> DataTreeRows(db::Connection& conn, const QString& sql, const QVariantList& params, bool expandAll,
                            int nodeImage)
{
    QList<NodeRow> out;
    db::Recordset rs = conn.OpenRecordset(sql, params);
    for (; !rs.Eof(); rs.MoveNext()) {
        NodeRow r;
        r.key = QStringLiteral("G") + IdText(rs.Field(0));
        r.text = NullToStr(rs.Field(1));
        const QString parent = IdText(rs.Field(2));
        QString digits = parent.trimmed();
        if (!digits.isEmpty() && digits[0].isLetter())
            digits = digits.mid(1);
        if (LeadingNumber(digits) != 0)
            r.parentKey = QStringLiteral("G") + parent;
        r.expanded = expandAll;
        r.image = nodeImage;
        out << r;
    }
    return out;
}

QList<NodeRow> AreaRows(db::Connection& conn)
{
    return DataTreeRows(conn, QStringLiteral("SELECT Area_Id, Area_Name, Rec_higher, Area_Id FROM Areas "
                                             "ORDER BY Rec_order, Area_Id"));
}

QList<NodeRow> SalesmanRows(db::Connection& conn)
{
    QList<NodeRow> out;
    db::Recordset rs = conn.OpenRecordset(QStringLiteral(
        "SELECT Salesman_Id, SalesMan_Name, Rec_higher FROM SALESMEN ORDER BY Rec_order, Salesman_Id"));
    for (; !rs.Eof(); rs.MoveNext()) {
        NodeRow r;
        r.key = QStringLiteral("A") + IdText(rs.Field(0));
        r.text = NullToStr(rs.Field(1));
        const qint64 higher = qint64(NullToNum(rs.Field(2)));
        if (higher != 0)
            r.parentKey = QStringLiteral("A") + QString::number(higher);
        r.expanded = true;
        out << r;
    }
    return out;
}

QList<NodeRow> BatchRows(db::Connection& conn)
{
    QStringList batches;
    db::Recordset rs = conn.OpenRecordset(
        QStringLiteral("SELECT DISTINCT Batch FROM Stock_Recd WHERE Batch IS NOT NULL"));
    for (; !rs.Eof(); rs.MoveNext())
        batches << rs.Field(0).toString();
    std::sort(batches.begin(), batches.end(), [](const QString& a, const QString& b) {
        const int c = CompareText(a, b);
        return c != 0 ? c < 0 : a < b;
    });
    QList<NodeRow> out;
    for (const QString& b : batches) {
        NodeRow r;
        r.key = QStringLiteral("GG") + b;
        r.text = b;
        r.expanded = true;
        out << r;
    }
    return out;
}

QList<NodeRow> RackRows(db::Connection& conn)
{
    struct Item {
        QString rack;
        qint64 icId;
        QString name;
    };
    std::vector<Item> items;
    db::Recordset rs = conn.OpenRecordset(
        QStringLiteral("SELECT Item_Grp.RackNo, Item_Grp.IC_ID, Items.Item_Name FROM Items INNER JOIN Item_Grp "
                       "ON Items.Item_ID = Item_Grp.ITEM_ID WHERE COALESCE(Item_Grp.RackNo, '') <> ''"));
    for (; !rs.Eof(); rs.MoveNext())
        items.push_back({rs.Field(0).toString(), rs.Field(1).toLongLong(), NullToStr(rs.Field(2))});
    // Racks by name, each ahead of its items; items by their id as text.
    std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
        const int c = CompareText(a.rack, b.rack);
        if (c != 0)
            return c < 0;
        const int d = QString::compare(QString::number(a.icId), QString::number(b.icId));
        if (d != 0)
            return d < 0;
        return CompareText(a.name, b.name) < 0;
    });
    QList<NodeRow> out;
    QHash<QString, QString> rackKey; // upper-cased rack -> key of its node
    for (const Item& it : items) {
        const QString folded = it.rack.toUpper();
        if (!rackKey.contains(folded)) {
            NodeRow r;
            r.key = QStringLiteral("GG") + it.rack;
            r.text = it.rack;
            rackKey.insert(folded, r.key);
            out << r;
        }
        NodeRow r;
        r.key = QStringLiteral("GI") + QString::number(it.icId);
        r.text = it.name;
        r.parentKey = rackKey.value(folded);
        out << r;
    }
    return out;
}

QList<NodeRow> AccountGroupRows(db::Connection& conn)
{
    QList<NodeRow> out;
    db::Recordset rs = conn.OpenRecordset(QStringLiteral(
        "SELECT Act_Id, Act_Name, Rec_higher, Rec_order FROM Accmst WHERE Act_Cat = 'G' ORDER BY Rec_order, Act_Id"));
    for (; !rs.Eof(); rs.MoveNext()) {
        if (rs.Field(3).isNull())
            continue;
        NodeRow r;
        r.key = QStringLiteral("A") + IdText(rs.Field(0));
        r.text = NullToStr(rs.Field(1)).trimmed();
        const qint64 higher = qint64(NullToNum(rs.Field(2)));
        if (higher != 0) {
            r.parentKey = QStringLiteral("A") + QString::number(higher);
            r.expanded = true;
        }
        out << r;
    }
    return out;
}

QList<NodeRow> CustomerRows(db::Connection& conn, const QString& ctype, bool accTypeAlso)
{
    QStringList kinds;
    const QString c = ctype.trimmed().toUpper();
    if (c == QLatin1String("CUSTOMER"))
        kinds = {QStringLiteral("Customer"), QStringLiteral("T.Customer"), QStringLiteral("Customer-Supplier"),
                 QStringLiteral("Branch")};
    else if (c == QLatin1String("SUPPLIER"))
        kinds = {QStringLiteral("Supplier"), QStringLiteral("Customer-Supplier")};
    else if (c == QLatin1String("CUSTOMERS AND SUPPLIERS"))
        kinds = {QStringLiteral("Supplier"), QStringLiteral("Customer-Supplier"), QStringLiteral("Customer"),
                 QStringLiteral("T.Customer"), QStringLiteral("Branch"), QStringLiteral("Goldsmith")};
    else
        return {};
    QList<NodeRow> out;
    db::Recordset rs = conn.OpenRecordset(
        QStringLiteral("SELECT Act_Id, Act_Name, Act_Code, Act_MG FROM Accmst WHERE Act_Cat = 'A' AND Act_Type IN (%1) "
                       "ORDER BY Act_Name, Act_Id")
            .arg(db::sql::QuoteList(kinds)));
    for (; !rs.Eof(); rs.MoveNext()) {
        NodeRow r;
        r.key = QStringLiteral("GG") + (accTypeAlso ? NullToStr(rs.Field(3)) : QString()) + IdText(rs.Field(0));
        r.text = NullToStr(rs.Field(1)).trimmed();
        r.tag = NullToStr(rs.Field(2));
        out << r;
    }
    return out;
}

QList<NodeRow> ItemGroupRows(db::Connection& conn, bool mCatagery, const QStringList& iTypes, int inNotIn,
                             bool fillOnlyGroups, bool displayAllItems, bool expandAll)
{
    struct Group {
        qint64 id;
        QString name;
        qint64 higher;
        int order;
    };
    QHash<qint64, Group> groups;
    {
        db::Recordset rs =
            conn.OpenRecordset(QStringLiteral("SELECT Grp_Id, Grp_Name, Rec_higher, Rec_Order FROM Groups"));
        for (; !rs.Eof(); rs.MoveNext()) {
            const qint64 id = rs.Field(0).toLongLong();
            groups.insert(id, {id, NullToStr(rs.Field(1)), qint64(NullToNum(rs.Field(2))), int(NullToNum(rs.Field(3)))});
        }
    }

    const QString gcol = mCatagery ? QStringLiteral("Item_Grp.GRP_ID") : QStringLiteral("Item_Grp.Cat_Id");
    QString sql = QStringLiteral("SELECT Item_Grp.IC_ID, Items.Item_Name, %1 FROM Items INNER JOIN Item_Grp "
                                 "ON Items.Item_ID = Item_Grp.ITEM_ID WHERE %1 > 0")
                      .arg(gcol);
    QVariantList params;
    const int status = sessionhooks::ItemStatusFilter();
    if (status != 255) {
        sql += QStringLiteral(" AND (Item_Grp.Itm_Stat IS NULL OR Item_Grp.Itm_Stat = ?)");
        params << status;
    }
    if (!displayAllItems)
        sql += QStringLiteral(" AND Item_Grp.Item_Usage = 1");
    if (!iTypes.isEmpty())
        sql += QStringLiteral(" AND Items.Item_Type %1 (%2)")
                   .arg(inNotIn == 0 ? QStringLiteral("IN") : QStringLiteral("NOT IN"), db::sql::QuoteList(iTypes));

    struct Item {
        qint64 icId;
        QString name;
        qint64 group;
    };
    std::vector<Item> items;
    db::Recordset rs = conn.OpenRecordset(sql, params);
    for (; !rs.Eof(); rs.MoveNext())
        items.push_back({rs.Field(0).toLongLong(), NullToStr(rs.Field(1)), rs.Field(2).toLongLong()});

    // The groups that hold items, and every group above them.
    QSet<qint64> shown;
    for (const Item& it : items) {
        qint64 g = it.group;
        while (g != 0 && groups.contains(g) && !shown.contains(g)) {
            shown.insert(g);
            g = groups.value(g).higher;
        }
    }

    auto parentKeyOf = [&](qint64 higher) { return QStringLiteral("GG") + QString::number(higher); };
    std::vector<Group> gl;
    for (qint64 id : shown)
        gl.push_back(groups.value(id));
    std::sort(gl.begin(), gl.end(), [&](const Group& a, const Group& b) {
        if (a.order != b.order)
            return a.order < b.order;
        const int c = QString::compare(parentKeyOf(a.higher), parentKeyOf(b.higher));
        if (c != 0)
            return c < 0;
        const int d = CompareText(a.name, b.name);
        return d != 0 ? d < 0 : a.id < b.id;
    });
    QList<NodeRow> out;
    for (const Group& g : gl) {
        NodeRow r;
        r.key = QStringLiteral("GG") + QString::number(g.id);
        r.text = g.name;
        if (g.higher != 0 && shown.contains(g.higher))
            r.parentKey = parentKeyOf(g.higher);
        r.expanded = expandAll;
        out << r;
    }
    if (fillOnlyGroups)
        return out;

    std::stable_sort(items.begin(), items.end(), [&](const Item& a, const Item& b) {
        const int oa = groups.value(a.group).order, ob = groups.value(b.group).order;
        if (oa != ob)
            return oa < ob;
        const int c = QString::compare(parentKeyOf(a.group), parentKeyOf(b.group));
        if (c != 0)
            return c < 0;
        const int d = CompareText(a.name, b.name);
        return d != 0 ? d < 0 : a.icId < b.icId;
    });
    for (const Item& it : items) {
        NodeRow r;
        r.key = QStringLiteral("GI") + QString::number(it.icId);
        r.text = it.name;
        if (shown.contains(it.group))
            r.parentKey = parentKeyOf(it.group);
        r.expanded = expandAll;
        out << r;
    }
    return out;
}

QList<ComboRow> BranchRows(db::Connection& conn, bool withAll)
{
    QList<ComboRow> out;
    if (withAll)
        out << ComboRow{QStringLiteral("All Branches "), 0};
    db::Recordset rs = conn.OpenRecordset(QStringLiteral("SELECT Div_Name, Div_No FROM Division ORDER BY Div_Name"));
    for (; !rs.Eof(); rs.MoveNext())
        out << ComboRow{NullToStr(rs.Field(0)), rs.Field(1)};
    return out;
}

} // namespace lists

namespace mdlFill {

void BranchHeading(int branch, QString& heading)
{
    gBranchCaption.clear();
    gBranchName.clear();
    heading.clear();
    const int count = int(mdlGeneral::NullToNum(gCompanyConn->Scalar(QStringLiteral("SELECT COUNT(*) FROM Division"))));
    if (count == 0)
        return;
    gBranchCaption = QStringLiteral("Branch Name        ");
    if (branch != 0) {
        const QVariant name =
            gCompanyConn->Scalar(QStringLiteral("SELECT Div_Name AS result FROM Division WHERE Div_No = ?"), {branch});
        if (name.isNull() && !gCompanyConn
                                   ->OpenRecordset(QStringLiteral("SELECT Div_No FROM Division WHERE Div_No = ?"),
                                                   {branch})
                                   .RecordCount()) {
            gBranchCaption.clear();
            throw db::DbError(QStringLiteral("There is no branch numbered %1.").arg(branch));
        }
        gBranchName = mdlGeneral::NullToStr(name);
        heading = QStringLiteral("Branch Name     :   ") + gBranchName;
    } else {
        gBranchName = QStringLiteral("All Branches");
        heading = QStringLiteral("Branch Name   : All Branches ");
    }
}

} // namespace mdlFill
