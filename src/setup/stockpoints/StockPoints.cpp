#include "setup/stockpoints/StockPoints.h"
#include "masters/AccountUse.h"
#include "session/login/UserTasks.h"
#include "shared/general/mdlGeneral.h"

namespace setup {

namespace {
struct Table {
    const char* table;
    const char* id;
    const char* name;
    const char* counter;
};
Table TableOf(PointKind k)
{
    return k == PointKind::Van ? Table{"van", "van_id", "van_name", "VAN"}
                               : Table{"stk_point", "sp_id", "sp_name", "STK_POINT"};
}
} // namespace

const PointTexts& TextsOf(PointKind k)
{
    static const PointTexts sp{QStringLiteral("Stock Point Creation"),
                               QStringLiteral("Stock Point Name"),
                               221,
                               QStringLiteral("Stock Point Name Already Exists "),
                               QStringLiteral(" Stock Point Name should not be Empty.."),
                               QStringLiteral(" ' has Transactions. You Can't Delete this Stock Point"),
                               QStringLiteral("' Stock Point")};
    static const PointTexts van{QStringLiteral("Van Creation"),
                                QStringLiteral("Van Name"),
                                222,
                                QStringLiteral("Van Name Already Exists "),
                                QStringLiteral(" Van Name should not be Empty.."),
                                QStringLiteral(" ' has Transactions. You Can't Delete this Van Name"),
                                QStringLiteral("' Van Name")};
    return k == PointKind::Van ? van : sp;
}

std::vector<PointEntry> ListPoints(db::Connection& conn, PointKind k)
{
    const Table t = TableOf(k);
    std::vector<PointEntry> out;
    for (db::Recordset rs = conn.OpenRecordset(
             QStringLiteral("SELECT %1, %2 FROM %3 ORDER BY %2, %1").arg(t.id, t.name, t.table));
         !rs.Eof(); rs.MoveNext())
        out.push_back({rs.Field(0).toInt(), rs.Field(1).toString()});
    return out;
}

bool IsProtected(PointKind k, int id)
{
    return k == PointKind::StockPoint && id == 1;
}

PointResult SavePoint(db::Connection& conn, PointKind k, int editId, const QString& name, const QDate& entDate,
                      int userId)
{
    const Table t = TableOf(k);
    const PointTexts& tx = TextsOf(k);
    PointResult r;
    if (!UserTasks::HasRight(tx.taskId, editId ? UserTasks::Edit : UserTasks::New)) {
        r.message = QStringLiteral("You have no right to do this");
        return r;
    }
    try {
        const int same = conn.Scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = ? AND %3 <> ?")
                                         .arg(t.table, t.name, t.id),
                                     {name, editId})
                             .toInt();
        if (same > 0) {
            r.message = tx.alreadyExists;
            return r;
        }
        if (name.trimmed().isEmpty()) {
            r.message = tx.empty;
            return r;
        }
        if (editId) {
            conn.Execute(QStringLiteral("UPDATE %1 SET %2 = ? WHERE %3 = ?").arg(t.table, t.name, t.id), {name, editId});
            r.id = editId;
        } else {
            bool ok = false;
            const int id = mdlGeneral::NextDocMaxIds(QLatin1String(t.counter), QStringLiteral("1")).toInt(&ok);
            if (!ok || id < 1) {
                r.message = QStringLiteral("A new id could not be reserved. Try again.");
                return r;
            }
            conn.Execute(QStringLiteral("INSERT INTO %1 (%2, %3, Ent_Date, Ent_Uid) VALUES (?, ?, ?, ?)")
                             .arg(t.table, t.id, t.name),
                         {id, name, entDate, userId});
            r.id = id;
        }
    } catch (const db::DbError& e) {
        r.message = e.Description();
        return r;
    }
    r.ok = true;
    return r;
}

PointResult DeletePoint(db::Connection& conn, PointKind k, int id)
{
    const Table t = TableOf(k);
    const PointTexts& tx = TextsOf(k);
    PointResult r;
    r.id = id;
    if (IsProtected(k, id)) {
        r.message = QStringLiteral("The default Stock Point can't be deleted");
        return r;
    }
    if (!UserTasks::HasRight(tx.taskId, UserTasks::Delete)) {
        r.message = QStringLiteral("You have no right to do this");
        return r;
    }
    try {
        const QString name =
            conn.Scalar(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?").arg(t.name, t.table, t.id), {id}).toString();
        const bool used = k == PointKind::Van ? masters::isVanavilable(conn, id) : masters::isstockpointavilable(conn, id);
        if (used) {
            r.message = QStringLiteral("Sorry : '") + name + tx.inUseEnd;
            return r;
        }
        conn.Execute(QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(t.table, t.id), {id});
    } catch (const db::DbError& e) {
        r.message = e.Description();
        return r;
    }
    r.ok = true;
    return r;
}

} // namespace setup
