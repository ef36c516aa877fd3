#pragma once
#include "documents/StockDocument.h"

// Placing an item on a line, saving and loading a stock document.  Each
// works on the document model and its context; the item fill, the save and
// the load are built on these signatures.
namespace documents {

// The item's values for a line (code, name, pack, rates, tax rates, charge
// list, accounts) read into row `row`; false when the item is unknown.
bool FillItemLine(const DocContext& ctx, StockDocument& doc, int row, int itemId);

struct SaveResult {
    bool saved = false;
    int docId = 0;
    int tno = 0;
    QString message;  // why it was refused, for the window to show
};
// Saves in one transaction (ids reserved before it opens).
SaveResult SaveStockDocument(const DocContext& ctx, StockDocument& doc);

// Reads a stored document into `doc`; false when there is none.
bool LoadStockDocument(const DocContext& ctx, StockDocument& doc, int docId);

} // namespace documents
