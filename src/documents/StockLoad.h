#pragma once
#include "documents/StockDocumentIO.h"

// Reading a stored stock document back into the model: header, party and
// item lines, one query per table.  Nothing is written.
namespace documents {

struct StockLoadResult {
    bool found = false;
    QString message;   // why nothing was loaded
    int lines = 0;     // item lines read
};
StockLoadResult LoadStockDocumentInto(const DocContext& ctx, StockDocument& doc, int docId);

} // namespace documents
