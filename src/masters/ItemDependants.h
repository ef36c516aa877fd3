#pragma once
#include "masters/ItemRecord.h"
#include "platform/db/Connection.h"

// An item's parameters (Pm_set rows owned by "I") and its bill of material
// (Item_BOM rows).  The writers run inside the caller's transaction and
// throw on failure.
namespace masters {

// The item's parameter ids in ascending order joined by "," ("" for none).
QString getitemparams(db::Connection& conn, int icId);

// The item's stored parameters and bill, as the two windows start with them.
std::vector<ItemParamRow> LoadItemParams(db::Connection& conn, int icId);
std::vector<BomLine> LoadItemBom(db::Connection& conn, int icId);

// Replace the item's rows by the given ones (empty rows of the bill skipped).
void WriteItemParams(db::Connection& conn, int icId, const std::vector<ItemParamRow>& rows);
void WriteItemBom(db::Connection& conn, int icId, const std::vector<BomLine>& lines);

} // namespace masters
