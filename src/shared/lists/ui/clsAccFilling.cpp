#include "shared/lists/ui/clsAccFilling.h"
#include "shared/general/SessionState.h"
#include "shared/lists/TreeOrder.h"
#include "shared/lists/TreeRows.h"
#include "shared/lists/ui/TreeNodes.h"

void clsAccFilling::FillAccountGroups_Tv(QTreeWidget* TV_Base)
{
    treenodes::Fill(TV_Base, lists::AccountGroupRows(*gCompanyConn));
}

void clsAccFilling::FillCustomers_Tv(const QString& Ctype, QTreeWidget* TV_Base, bool AccTypeAlso)
{
    treenodes::Fill(TV_Base, lists::CustomerRows(*gCompanyConn, Ctype, AccTypeAlso));
}

void clsAccFilling::AreaRefill() { lists::RenumberTree(*gCompanyConn, lists::AreasTree()); }

void clsAccFilling::Refill(int SortBy)
{
    Q_UNUSED(SortBy);
    lists::RenumberTree(*gCompanyConn, lists::AccountsTree());
}
