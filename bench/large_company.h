#pragma once
#include "platform/db/Connection.h"
#include <QString>
#include <functional>

// The large company every report benchmark runs on: a chart of accounts in
// four levels with addresses, areas and salesmen, two branches, and a year
// of day-book rows (GST sales and purchases, cash and bank receipts and
// payments with cheques, journals, openings), each document balanced.  The
// same rows on both engines (a fixed seed); made once and kept between runs
// (an SQLite file in VJ_BENCH_DIR, default ./bench-data; a schema on the
// server whose socket folder is VJ_BENCH_PG_DIR or VJ_PG_TEST_DIR).
namespace bench {

struct LargeCompanySizes {
    int accounts = 5000;
    int dayBookRows = 1000000;
};

// The year the postings fall in.
QDate LargeYearStart();

struct LargeCompany {
    db::ConnectionPtr conn; // the company; work tables under workPrefix
    QString workPrefix;
};

// Opens (making it the first time) the company on the engine; PostgreSQL
// without a server gives an empty conn.
LargeCompany OpenLargeCompany(db::Dialect engine, const LargeCompanySizes& sizes = {});

// The company of the default sizes on the engine, opened once per program;
// prepare (when given) runs on it once, after it opens.
LargeCompany& SharedLargeCompany(db::Dialect engine, const std::function<void(LargeCompany&)>& prepare = {});

} // namespace bench
