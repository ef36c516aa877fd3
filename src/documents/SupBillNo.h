#pragma once
#include "documents/DocParty.h"

// The supplier's own bill number on a purchase: warnings when it was
// entered before.  The number is compared as typed, bound.
namespace documents {

struct SupBillOptions {
    bool companyWide = false;  // CheckDuplte_Supbillno
    bool perSupplier = false;  // CheckDuplte_Supbillno_SupWise
};

// The warnings for the bill number, company-wide first (ownDocId: the
// document being edited, 0 for a new one).  Throws db::DbError.
std::vector<PartyMessage> CheckSupBillNo(db::Connection& c, const DocSettings& s, const SupBillOptions& o,
                                         const QString& billNo, int partyId, int ownDocId);

} // namespace documents
