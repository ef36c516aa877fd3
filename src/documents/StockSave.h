#pragma once
#include "documents/StockDocumentIO.h"
#include <QDateTime>
#include <functional>

// Saving a stock document: what the save needs beside the model and its
// context.  SaveStockDocument(ctx, doc) uses the defaults.
namespace documents {

struct StockSaveOptions {
    int taskId = 0;                            // the window's task: its New or Edit right is checked
    std::function<bool(bool edit)> hasRight;   // replaces the task check when set
    std::function<QDateTime()> now;            // the entry date; the clock when unset
    bool donotSaveDeletedBills = false;        // Sysprm.DonotSave_DeletedBills
    bool bomOn = false;                        // sales lines issue their items' components
    bool billToBillOn = false;                 // the company adjusts bills one against another
};

// An edited document is one whose header carries its id.
SaveResult SaveStockDocument(const DocContext& ctx, StockDocument& doc, const StockSaveOptions& o);

// The number lock key of a type, series, number and extension.
QString StockNumberLockKey(int ttId, const QString& series, int number, const QString& extn);

// The header's db_save and TcBook values for the type's dbsave setting
// (TcBook stored as -1 for True).
struct DbSaveFlags {
    int dbSave = 0;
    int tcBook = 0;
};
DbSaveFlags DbSaveFlagsFor(int dbsave);

} // namespace documents
