#include "session/mainwindow/MenuRights.h"
#include "shared/general/SessionState.h"
#include "shared/general/mdlGeneral.h"

#include <QHash>
#include <QSet>
#include <optional>

namespace menurights {

namespace {

// The rights rows of one company and user, read in one query.
struct Rows {
    QString cid;
    int uid = 0;
    QSet<int> held;
    QSet<int> newRight;
};
std::optional<Rows> gRows;
std::optional<QHash<int, QList<int>>> gModules;

const Rows& CurrentRows()
{
    if (gRows && gRows->cid == gCompanyId && gRows->uid == gUserId)
        return *gRows;
    if (!gCoreConn)
        throw db::DbError(QStringLiteral("The core database is not open"), {});
    Rows r;
    r.cid = gCompanyId;
    r.uid = gUserId;
    db::Recordset rs = gCoreConn->OpenRecordset(QStringLiteral("SELECT task_id, opt1 FROM tasks WHERE cid = ? AND user_id = ?"),
                                                {gCompanyId, gUserId});
    for (; !rs.Eof(); rs.MoveNext()) {
        const int id = int(mdlGeneral::NullToNum(rs.Field(QStringLiteral("task_id"))));
        r.held.insert(id);
        if (mdlGeneral::NullToNum(rs.Field(QStringLiteral("opt1"))) != 0)
            r.newRight.insert(id);
    }
    gRows = std::move(r);
    return *gRows;
}

bool DefaultHasTaskRow(int taskId) { return CurrentRows().held.contains(taskId); }
bool DefaultHasNewRight(int taskId) { return CurrentRows().newRight.contains(taskId); }

QList<int> DefaultModuleTasks(int moduleId)
{
    if (!gModules) {
        if (!gCoreConn)
            throw db::DbError(QStringLiteral("The core database is not open"), {});
        QHash<int, QList<int>> m;
        db::Recordset rs = gCoreConn->OpenRecordset(QStringLiteral("SELECT DD_ID, Module_Id FROM ddp_page WHERE Module_Id > 0"));
        for (; !rs.Eof(); rs.MoveNext())
            m[int(mdlGeneral::NullToNum(rs.Field(QStringLiteral("Module_Id"))))]
                << int(mdlGeneral::NullToNum(rs.Field(QStringLiteral("DD_ID"))));
        gModules = std::move(m);
    }
    return gModules->value(moduleId);
}

} // namespace

std::function<bool(int)> gHasTaskRow = DefaultHasTaskRow;
std::function<bool(int)> gHasNewRight = DefaultHasNewRight;
std::function<QList<int>(int)> gModuleTasks = DefaultModuleTasks;

bool HoldsAny(const QList<int>& taskIds, bool newRight)
{
    for (int id : taskIds)
        if (newRight ? gHasNewRight(id) : gHasTaskRow(id))
            return true;
    return false;
}

void UseDefaults()
{
    gHasTaskRow = DefaultHasTaskRow;
    gHasNewRight = DefaultHasNewRight;
    gModuleTasks = DefaultModuleTasks;
    Reload();
}

void Reload()
{
    gRows.reset();
    gModules.reset();
}

} // namespace menurights
