#include "session/login/UserTasks.h"
#include "shared/general/SessionState.h"
#include "shared/general/mdlGeneral.h"

#include <QStringList>
#include <cstdlib>

namespace UserTasks {

namespace {
const QString kEveryRight = QStringLiteral("1,1,1,1,1,1,0");

// The six flags of the user's row; false when there is none or it cannot be read.
bool ReadFlags(int userId, int taskId, int flags[6])
{
    for (int i = 0; i < 6; ++i)
        flags[i] = 0;
    if (!gCoreConn)
        return false;
    try {
        db::Recordset rs = gCoreConn->OpenRecordset(
            QStringLiteral("SELECT opt1, opt2, opt3, opt4, opt5, opt6 FROM tasks WHERE task_id = ? AND user_id = ? AND cid = ?"),
            {taskId, userId, gCompanyId});
        if (rs.Eof())
            return false;
        for (int i = 0; i < 6; ++i)
            flags[i] = std::abs(int(mdlGeneral::NullToNum(rs.Field(i))));
        return true;
    } catch (const db::DbError&) {
        for (int i = 0; i < 6; ++i)
            flags[i] = 0;
        return false;
    }
}

int OptionCount(int taskId)
{
    if (!gCoreConn)
        return 0;
    try {
        return int(mdlGeneral::NullToNum(gCoreConn->Scalar(
            QStringLiteral("SELECT COUNT(*) FROM taskoptions WHERE task_id = "
                           "COALESCE((SELECT task_higher FROM taskmaster WHERE task_id = ?), 0)"),
            {taskId})));
    } catch (const db::DbError&) {
        return 0;
    }
}
} // namespace

QString GetUserType(int userId)
{
    return GetUserType(*gCoreConn, userId);
}

QString GetUserType(db::Connection& core, int userId)
{
    const QVariant v = core.Scalar(
        QStringLiteral("SELECT user_type FROM %1 WHERE uid = ?").arg(db::Ident(QStringLiteral("[user master]"), core.dialect())),
        {userId});
    return mdlGeneral::NullToStr(v).toUpper();
}

bool HoldsEveryRight(int userId)
{
    return userId == 1 || gUserType.toUpper() == QLatin1String("ADMIN");
}

QString GetTaskRights(int userId, int taskId)
{
    if (HoldsEveryRight(userId))
        return kEveryRight;
    QString flagsPart;
    if (taskId >= 1) {
        int flags[6];
        ReadFlags(userId, taskId, flags);
        QStringList f;
        for (int v : flags)
            f << QString::number(v);
        flagsPart = f.join(QLatin1Char(','));
    }
    return flagsPart + QLatin1Char(',') + QString::number(OptionCount(taskId));
}

int RightsField(const QString& rightsText, int index)
{
    const QStringList f = rightsText.split(QLatin1Char(','));
    if (index < 1 || index > f.size())
        return -1;
    bool ok = false;
    const int v = f[index - 1].trimmed().toInt(&ok);
    return ok ? v : -1;
}

bool HasRight(int taskId, int flagIndex)
{
    if (HoldsEveryRight(gUserId) || taskId < 1)
        return true;
    if (flagIndex < 1 || flagIndex > 6)
        return false;
    int flags[6];
    if (!ReadFlags(gUserId, taskId, flags))
        return false;
    return flags[flagIndex - 1] != 0;
}

} // namespace UserTasks
