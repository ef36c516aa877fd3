#pragma once
#include "session/gst/GstBlock.h"
#include <QString>
#include <vector>

// The GST tax classes (sale types 215 to 292) and their ledger accounts.
namespace gst {

struct SaleType {
    int code;
    QString text;      // also the name and trade text of its ledger
    double rate;       // the slab's whole rate, also on the CGST and SGST classes
    int signType;      // 0 purchase side, 1 sales side
    int inputOutput;   // 0 purchase or sales, 1 input, 2 output
};

// The 78 classes in code order.
const std::vector<SaleType>& SaleTypes();

// The block of the classes (company database).
Block SaleTypesBlock();
// The block of the ledgers: one account under group 3 for every sale type
// from 215 up that has none, its ids taken from the ACCMST counter.
Block LedgersBlock();

} // namespace gst
