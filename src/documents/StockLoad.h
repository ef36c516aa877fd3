#pragma once
#include "documents/ItemLines.h"
#include "documents/StockDocumentIO.h"

// Reading a stored stock document back into the model: header, party and
// item lines, one query per table.  Nothing is written.
namespace documents {

struct StockLoadResult {
    bool found = false;
    QString message;   // why nothing was loaded
    int lines = 0;     // item lines read
};
// With `stock` given and the type showing stock, each line gets its item's
// stock in its own pack (one query for all the items); a positive
// `stock->spId` counts the stock of the document's stock point.
StockLoadResult LoadStockDocumentInto(const DocContext& ctx, StockDocument& doc, int docId,
                                      const StockQuery* stock = nullptr);

} // namespace documents
