#pragma once
#include <QString>

namespace db {
class Connection;
}

// A saved sale printed on a designed text layout: the company row of the
// core database, the sale's header and lines, its document-level charges
// and the party's balances feed the layout's field codes.
struct SalePrintRequest {
    QString companyId;  // cid of the company master
    int layoutId = 0;
    qint64 docId = 0;
    int copies = 1;
    int destination = 1; // 0 raw job to the printer, other values fileName
    QString fileName;
    QString printer;
    QString modeText; // view mode whose series the balances count
};

// False when the sale is not there or the output failed (said to the user).
bool PrintSale(db::Connection& core, db::Connection& company, const SalePrintRequest& req);
