#include "vouchers/ClsAccBalances.h"
#include "masters/AccountUse.h"
#include "shared/general/WindowRegistry.h"
#include "shared/lists/TreeOrder.h"
#include "vouchers/BillToBill.h"

namespace vouchers::ClsAccBalances {

bool GetBilltoBillAdj(db::Connection& conn, qint64 srNo, qint64 oldSrNo, int deleteData, const QString& modeText)
{
    if (conn.TransDepth() > 0)
        throw db::DbError(QStringLiteral("The bill-to-bill window cannot open while a transaction is open."));
    if (!HasSomethingToAdjust(conn, srNo, modeText))
        return false;
    registry::Vars vars{{QStringLiteral("Sr_no"), srNo},
                        {QStringLiteral("old_srno"), oldSrNo > 0 ? oldSrNo : 0},
                        {QStringLiteral("DeleteData"), deleteData},
                        {QStringLiteral("sMode"), modeText}};
    return registry::Open(QStringLiteral("frm_BillToBill"), vars);
}

void DeleteBilltoBillAdj(db::Connection& conn, qint64 srNo)
{
    vouchers::DeleteBilltoBillAdj(conn, srNo);
}

void Refill(db::Connection& conn)
{
    lists::RenumberTree(conn, lists::AccountsTree());
}

bool isaccountavilable(db::Connection& conn, int accNo, bool editCheck, const QString& modeText)
{
    return masters::isaccountavilable(conn, accNo, editCheck, modeText);
}

} // namespace vouchers::ClsAccBalances
