#include "masters/ItemDelete.h"

#include "masters/AccountUse.h"
#include "masters/EditLock.h"
#include "platform/msg/MsgBox.h"
#include "shared/general/mdlGeneral.h"

namespace masters {

QString ItemLockKey(int icId)
{
    return QStringLiteral("Item") + QString::number(icId);
}

ItemDeleteOutcome DeleteItem(db::Connection& conn, int icId, bool ask, bool holdsLock)
{
    const QString key = ItemLockKey(icId);
    // The caller's lock stays with the caller.
    EditLock lock(holdsLock ? QString() : key, holdsLock ? 0 : mdlGeneral::AcquireEditLock(key));
    if (!holdsLock && !lock.Held()) {
        MsgBox(QStringLiteral("This Item is deleting by Another user"), vbInformation);
        return ItemDeleteOutcome::Locked;
    }

    if (isitemavilable(conn, icId)) {
        MsgBox(QStringLiteral("Deletion not possible.Selected Item has some data."), vbInformation);
        return ItemDeleteOutcome::InUse;
    }
    if (ask && MsgBox(QStringLiteral("Do you want to delete this item ? "), vbOKCancel + vbQuestion) != vbOK)
        return ItemDeleteOutcome::Cancelled;

    QString failure;
    try {
        db::Transaction tr(conn);
        const QVariant itemId = conn.Scalar(QStringLiteral("SELECT ITEM_ID FROM Item_Grp WHERE IC_ID = ?"), {icId});
        conn.Execute(QStringLiteral("DELETE FROM Item_Grp WHERE IC_ID = ?"), {icId});
        conn.Execute(QStringLiteral("DELETE FROM Ttype_Acnt WHERE Ic_Id = ?"), {icId});
        conn.Execute(QStringLiteral("DELETE FROM PM_Set WHERE pm_belongs = 'I' AND pm_belongs_id = ?"), {icId});
        conn.Execute(QStringLiteral("DELETE FROM Item_BOM WHERE M_IC_Id = ?"), {icId});
        if (!itemId.isNull())
            conn.Execute(QStringLiteral("DELETE FROM Items WHERE Item_ID = ? AND NOT EXISTS "
                                        "(SELECT 1 FROM Item_Grp WHERE ITEM_ID = ?)"),
                         {itemId, itemId});
        tr.Commit();
        return ItemDeleteOutcome::Deleted;
    } catch (const db::DbError& e) {
        failure = e.Description();
    }
    MsgBox(failure, vbCritical);
    return ItemDeleteOutcome::Failed;
}

} // namespace masters
