#include "masters/GroupsMaster.h"

#include "masters/EditLock.h"
#include "platform/db/Locks.h"
#include "platform/msg/MsgBox.h"
#include "shared/general/mdlGeneral.h"
#include "shared/lists/TreeOrder.h"

#include <QSet>

namespace masters {

namespace {

QString Kind(bool groupView)
{
    return groupView ? QStringLiteral("G") : QStringLiteral("C");
}

bool Exists(db::Connection& conn, const QString& sql, const QVariantList& params)
{
    return !conn.OpenRecordset(sql + db::sql::Limit(1), params).Eof();
}

} // namespace

QString GroupLockKey(int id)
{
    return QStringLiteral("Grp'") + QString::number(id);
}

QList<ItemGroupNode> LoadGroupTree(db::Connection& conn, bool groupView)
{
    QList<ItemGroupNode> out;
    db::Recordset rs = conn.OpenRecordset(
        QStringLiteral("SELECT Grp_Id, Rec_higher, Rec_index, GRP_NAME FROM Groups WHERE Grp_Id > 0 AND Grp_Behave = ? "
                       "ORDER BY Rec_Order, Grp_Id"),
        {Kind(groupView)});
    for (; !rs.Eof(); rs.MoveNext()) {
        ItemGroupNode n;
        n.id = rs.Field(0).toInt();
        n.parent = rs.Field(1).toInt();
        n.depth = rs.Field(2).toInt();
        n.name = rs.Field(3).toString();
        out << n;
    }
    return out;
}

bool LoadGroup(db::Connection& conn, int id, GroupRecord& out)
{
    db::Recordset rs = conn.OpenRecordset(
        QStringLiteral("SELECT g.GRP_NAME, g.Grp_Short, g.Grp_Behave, g.Rec_higher, g.Trdtype, g.Chrg_Set, g.Ws_DisCount, "
                       "g.Rs_Discount, g.direct, g.Print_Order, g.Grp_StrdPack, a.Grp_No, a.grp_address, a.grp_rep, "
                       "a.grp_am, a.grp_phone, g.Rec_index, g.Rec_Order "
                       "FROM Groups g LEFT JOIN Group_Adr a ON a.Grp_No = g.Grp_Id WHERE g.Grp_Id = ?"),
        {id});
    if (rs.Eof())
        return false;
    GroupRecord r;
    r.id = id;
    r.name = rs.Field(0).toString();
    r.shortName = rs.Field(1).toString();
    r.behave = rs.Field(2).toString().trimmed().toUpper();
    r.parent = rs.Field(3).toInt();
    r.trdType = rs.Field(4).toInt();
    r.chrgSet = rs.Field(5).toInt();
    r.wsDiscount = rs.Field(6).toDouble();
    r.rsDiscount = rs.Field(7).toDouble();
    r.direct = rs.Field(8).isNull() ? QStringLiteral(" ") : rs.Field(8).toString();
    r.printOrder = rs.Field(9).toDouble();
    r.strdPack = rs.Field(10).toString();
    r.hasAddress = !rs.Field(11).isNull();
    r.address = rs.Field(12).toString();
    r.rep = rs.Field(13).toString();
    r.am = rs.Field(14).toString();
    r.phone = rs.Field(15).toString();
    r.depth = rs.Field(16).toInt();
    r.order = rs.Field(17).toInt();
    out = r;
    return true;
}

QList<GroupChoice> ParentChoices(db::Connection& conn, bool groupView, int editingId)
{
    // Only top-level rows qualify, so of the edited node's subtree only the
    // node itself could appear; the whole subtree is left out all the same,
    // as older data may hold a deeper row marked as top level.
    QSet<qint64> excluded;
    if (editingId != 0) {
        const QList<qint64> sub = lists::CollectSubtree(conn, lists::ItemGroupsTree(), editingId);
        excluded = QSet<qint64>(sub.cbegin(), sub.cend());
        excluded.insert(editingId);
    }
    QList<GroupChoice> out{GroupChoice{}};
    db::Recordset rs = conn.OpenRecordset(
        QStringLiteral("SELECT Grp_Id, GRP_NAME FROM Groups WHERE Grp_Id <> 0 AND Grp_Behave = ? AND Rec_index <= 1 "
                       "ORDER BY GRP_NAME, Grp_Id"),
        {Kind(groupView)});
    for (; !rs.Eof(); rs.MoveNext()) {
        const int id = rs.Field(0).toInt();
        if (!excluded.contains(id))
            out << GroupChoice{id, rs.Field(1).toString()};
    }
    return out;
}

QList<GroupChoice> ChargeSetChoices(db::Connection& conn)
{
    QList<GroupChoice> out{GroupChoice{0, QStringLiteral(" ")}};
    for (db::Recordset rs = conn.OpenRecordset(QStringLiteral("SELECT set_no, set_name FROM CHRGSETMST ORDER BY set_name"));
         !rs.Eof(); rs.MoveNext())
        out << GroupChoice{rs.Field(0).toInt(), rs.Field(1).toString()};
    return out;
}

QString ParentDepthRefusal(db::Connection& conn, int parentId)
{
    if (parentId == 0)
        return {};
    db::Recordset rs =
        conn.OpenRecordset(QStringLiteral("SELECT Rec_index, GRP_NAME FROM Groups WHERE Grp_Id = ?"), {parentId});
    if (rs.Eof() || rs.Field(0).toInt() < kGroupMaxDepth)
        return {};
    return QStringLiteral(" Maximum Level is Reached. you can't Create As Sub Group for '") + rs.Field(1).toString() +
           QLatin1Char('\'');
}

GroupCheck CheckGroup(db::Connection& conn, const GroupRecord& rec)
{
    if (rec.name.trimmed().isEmpty())
        return {QStringLiteral("Group Name Should Not be Empty"), GroupField::Name};
    if (rec.shortName.trimmed().isEmpty())
        return {QStringLiteral("Group Short Name Should Not be Empty"), GroupField::Short};
    // Names are unique over both kinds; the engine compares without case,
    // and the node may keep its own name.
    if (Exists(conn, QStringLiteral("SELECT 1 FROM Groups WHERE GRP_NAME = ? AND Grp_Id <> ?"), {rec.name, rec.id}))
        return {QStringLiteral("This Group name is already exist"), GroupField::Name};
    if (Exists(conn, QStringLiteral("SELECT 1 FROM Groups WHERE Grp_Short = ? AND Grp_Id <> ?"),
               {rec.shortName, rec.id}))
        return {QStringLiteral("This Short name is already exist"), GroupField::Short};
    const QString deep = ParentDepthRefusal(conn, rec.parent);
    if (!deep.isEmpty())
        return {deep, GroupField::Parent};
    return {};
}

GroupSaveResult SaveGroup(db::Connection& conn, const GroupRecord& rec, int userId, const QDate& today)
{
    GroupSaveResult res;
    const bool isNew = rec.id == 0;
    int id = rec.id;
    if (isNew) {
        // Reserved before the transaction: the counter row is never held
        // for the length of the save.
        const QString got = mdlGeneral::NextDocMaxIds(QStringLiteral("GROUPS"), QStringLiteral("1"));
        id = got.toInt();
        if (id <= 0) {
            res.message = QStringLiteral("A new group number could not be reserved.");
            return res;
        }
    }
    const lists::TreeTable tt = lists::ItemGroupsTree();
    try {
        db::Transaction tr(conn);
        db::LockForWrite(conn, QStringLiteral("Groups"));
        lists::TreeImage img = lists::TreeImage::Load(conn, tt, true);
        if (rec.parent != 0 && !img.Find(rec.parent)) {
            res.message = QStringLiteral("The parent group is no longer there.");
            return res;
        }
        const QVariant trd = rec.IsCompany() ? QVariant() : QVariant(rec.trdType == 0 ? 0 : 1);
        const QVariantList common = {rec.shortName,  rec.name,       rec.parent,     rec.behave.toUpper(),
                                     rec.chrgSet,    rec.wsDiscount, rec.rsDiscount, rec.direct.isEmpty() ? QStringLiteral(" ") : rec.direct,
                                     rec.printOrder, rec.strdPack,   today,          userId};
        if (isNew) {
            const lists::TreeRow* p = rec.parent == 0 ? nullptr : img.Find(rec.parent);
            const int depth = p ? p->level + 1 : tt.topLevel;
            const int order = img.OpenGapAfter(rec.parent);
            img.Save(conn);
            QVariantList params = common;
            params << id << depth << order << (trd.isValid() ? trd : QVariant(0));
            conn.Execute(QStringLiteral("INSERT INTO Groups (Grp_Short, GRP_NAME, Rec_higher, Grp_Behave, Chrg_Set, "
                                        "Ws_DisCount, Rs_Discount, direct, Print_Order, Grp_StrdPack, ENT_DATE, ENT_UID, "
                                        "Grp_Id, Rec_index, Rec_Order, Trdtype, OLDGRP_ID) "
                                        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 0)"),
                         params);
        } else {
            const lists::TreeRow* me = img.Find(id);
            if (!me) {
                res.message = QStringLiteral("This group is no longer there.");
                return res;
            }
            const bool moved = me->higherNull || me->higher != rec.parent;
            QVariantList params = common;
            QString trdSet;
            if (trd.isValid()) {
                trdSet = QStringLiteral(", Trdtype = ?");
                params << trd;
            }
            params << id;
            conn.Execute(QStringLiteral("UPDATE Groups SET Grp_Short = ?, GRP_NAME = ?, Rec_higher = ?, Grp_Behave = ?, "
                                        "Chrg_Set = ?, Ws_DisCount = ?, Rs_Discount = ?, direct = ?, Print_Order = ?, "
                                        "Grp_StrdPack = ?, ENT_DATE = ?, ENT_UID = ?%1 WHERE Grp_Id = ?")
                             .arg(trdSet),
                         params);
            if (moved) {
                QString why;
                if (!img.MoveAfter(id, rec.parent, &why)) {
                    res.message = why;
                    return res; // rolled back
                }
                img.Save(conn); // the new parent, orders and depths
            }
        }
        if (rec.IsCompany()) {
            conn.Execute(QStringLiteral("DELETE FROM Group_Adr WHERE Grp_No = ?"), {id});
            conn.Execute(QStringLiteral("INSERT INTO Group_Adr (Grp_No, grp_address, grp_rep, grp_am, grp_phone) "
                                        "VALUES (?, ?, ?, ?, ?)"),
                         {id, rec.address, rec.rep, rec.am, rec.phone});
        }
        tr.Commit();
    } catch (const db::DbError& e) {
        res.message = e.Description();
        return res;
    }
    res.ok = true;
    res.id = id;
    return res;
}

QString GroupDeleteRefusal(db::Connection& conn, int id)
{
    if (id == kPredefinedGroup)
        return QStringLiteral("Pre-Defined Group can't be Deleted.");
    if (Exists(conn, QStringLiteral("SELECT 1 FROM Groups WHERE Rec_higher = ? AND Grp_Id <> ?"), {id, id}))
        return QStringLiteral("This Group contains some data. So, you can't delete it. ");
    // Items name their group in GRP_ID and their company in Cat_Id; a
    // company that items still name must stay as well.
    if (Exists(conn, QStringLiteral("SELECT 1 FROM Item_Grp WHERE GRP_ID = ? OR Cat_Id = ?"), {id, id}) ||
        Exists(conn, QStringLiteral("SELECT 1 FROM Dis_Structure WHERE grp_id = ?"), {id}))
        return QStringLiteral("Deletion not possible.Selected Group has some data.");
    return {};
}

namespace {
// The node and its address in one transaction; the failure's text, or empty.
QString RemoveGroupRows(db::Connection& conn, int id)
{
    try {
        db::Transaction tr(conn);
        conn.Execute(QStringLiteral("DELETE FROM Group_Adr WHERE Grp_No = ?"), {id});
        conn.Execute(QStringLiteral("DELETE FROM Groups WHERE Grp_Id = ?"), {id});
        tr.Commit();
    } catch (const db::DbError& e) {
        return e.Description();
    }
    return {};
}
} // namespace

bool DeleteGroup(db::Connection& conn, int id)
{
    if (id <= 0)
        return false;
    if (id == kPredefinedGroup) {
        MsgBox(QStringLiteral("Pre-Defined Group can't be Deleted."), vbInformation);
        return false;
    }
    QString failure;
    {
        EditLock lock(GroupLockKey(id));
        if (!lock.Held()) {
            MsgBox(QStringLiteral("This Group is Modifying by Another User"), vbInformation);
            return false;
        }
        const QString refusal = GroupDeleteRefusal(conn, id);
        if (!refusal.isEmpty()) {
            MsgBox(refusal, vbInformation);
            return false;
        }
        if (MsgBox(QStringLiteral("Do you want to delete this record?"), vbYesNo + vbQuestion) != vbYes)
            return false;
        failure = RemoveGroupRows(conn, id);
        if (failure.isEmpty())
            return true;
    }
    // Rolled back and the lock given up before the message shows.
    MsgBox(failure, vbCritical);
    return false;
}

} // namespace masters
