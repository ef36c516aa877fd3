#pragma once
// The 50-line credit GST sales invoice of the save and print benchmarks and
// the company it is saved in (accounts, one sales type, session globals).
#include "BenchDb.h"
#include "documents/StockDocument.h"

#include <memory>

namespace bench {

constexpr int kParty = 30001, kSales = 30002, kCgst = 30003, kSgst = 30004, kFreight = 30005, kLines = 50;

// A company database on the engine (SQLite in WAL mode with full sync),
// ready to save the invoice; null when the server does not run.
std::unique_ptr<BenchDb> OpenCompany(bool pg);

// The sales type the invoice is saved under (type 1, "GST Sales", series A).
std::shared_ptr<documents::DocSettings> InvoiceSettings();

// The invoice's header: series A, 30/Apr/2015, on credit to the party.
void InvoiceHeader(documents::StockDocument& d);

// The invoice: 50 lines at 18 % GST and one document charge of 250.
std::unique_ptr<documents::StockDocument> Invoice();

} // namespace bench
