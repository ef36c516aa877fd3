#pragma once
#include "platform/db/Connection.h"
#include <QString>
#include <functional>
#include <vector>

// The stock point of the current entry line, handed to and from the stock
// point pickers: a stock point id, or 0 when the pick was cancelled.
extern int gLineStockPointId;

// What the document type pickers (ui/frmttypeopt, ui/frmVouchertypes) list
// and hand on.  They write nothing.
namespace setup {

struct TypeEntry {
    int id = 0;
    QString name;
    QString vouchType;
    int trMode = 0; // vouchers: 0 cash, 1 bank
};

// Stock document types of one direction, by name: never "Process", never
// "Delivery Challan" while challans are off, ids above 0 (an administrator
// also sees id 0).
std::vector<TypeEntry> StockDocumentTypes(db::Connection& conn, bool inward, bool isAdmin, bool challansOn);
// Every financial voucher type (inward -1), by name.
std::vector<TypeEntry> VoucherTypes(db::Connection& conn);
// "R", "P", "J", "DN", "CN", or empty for another kind.
QString VoucherDocType(const QString& vouchType);
// Empty when a voucher of the type may open; else the message: a bank-mode
// receipt or payment needs a bank account.
QString VoucherTypeProblem(db::Connection& conn, const TypeEntry& t);

// One stock point's stock of an item (mode 1 of frmttypeopt).
struct PointStock {
    int spId = 0;
    QString name;
    double stock = 0;
    int icId = 0;
};
std::vector<PointStock> StockOfItem(const std::vector<PointStock>& rows, int icId);

// The entry windows that the pickers open, registered by the later areas
// that own them (null: disabled).  openStockDocument(ttId, edmode, docId);
// openVoucher(docType, ttId, docName, edmode).
namespace pickerhooks {
extern std::function<void(int, int, int)> openStockDocument;
extern std::function<void(const QString&, int, const QString&, int)> openVoucher;
} // namespace pickerhooks

} // namespace setup
