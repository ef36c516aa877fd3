#pragma once
#include <QVariant>

#include <map>
#include <vector>

namespace db {
class Connection;
}

// The rows a sale prints, read once with bound ids: its header (with the
// cash party of NAME_TRAN) and its lines in line order, each as field code
// to value.  The same text runs on both engines.
struct SaleDocumentRows {
    bool found = false;
    std::map<int, QVariant> header;             // codes of the header and its cash party
    qint64 actId = 0, partyAccNo = 0;           // header Act_ID, NAME_TRAN.Act_ID
    int docMode = 0;                            // header Mode
    double billAmount = 0;                      // header Bill_Amt
    std::vector<std::map<int, QVariant>> lines; // line codes and LineCol keys
};

SaleDocumentRows ReadSaleDocument(db::Connection& company, qint64 docId);
