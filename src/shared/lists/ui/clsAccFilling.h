#pragma once
#include <QString>

class QTreeWidget;

// The account-side tree fillers and the renumbering of the account and
// area trees (through lists::RenumberTree, in one transaction each).  The
// voucher printing members of the class live with the voucher printing.
class clsAccFilling {
public:
    // The account groups in their stored order (lists::AccountGroupRows).
    void FillAccountGroups_Tv(QTreeWidget* TV_Base);
    // The parties of one kind ("CUSTOMER", "SUPPLIER", "CUSTOMERS AND
    // SUPPLIERS"), keyed "GG" [+ main group] + id, each tagged with its code.
    void FillCustomers_Tv(const QString& Ctype, QTreeWidget* TV_Base, bool AccTypeAlso);
    // Renumbers Areas.Rec_order.
    void AreaRefill();
    // Renumbers Accmst.Rec_order; the order does not depend on SortBy.
    void Refill(int SortBy = 0);
};
