#pragma once
#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>

#include "printing/documentFields.h" // FieldRow, LineKey, DocumentKind

#include <map>
#include <optional>
#include <vector>

namespace db {
class Connection;
}

// The rows a stock document prints, read once per document with bound ids,
// each as field code to value.  The same text runs on both engines.

// Kinds with a lines query; others print their header and footer only.
bool KindHasLines(int kind);

// What a document line prints below itself, by its stored line number.
struct LineSideRows {
    double chargeTotal = 0;
    std::vector<double> charges;      // by charge id
    QStringList serials;              // Stock_Values.Sr_No, not empty
    QStringList params;               // "name : value" of the line's parameters
    std::optional<double> type3Rate;  // the rate of its first type-3 charge
};

struct DocumentRows {
    bool found = false;
    int kind = 0;
    qint64 docId = 0;
    // Header row: codes 51..67, 72, 73, 75, 82, 83, 85, 101..110, 179, 180,
    // 253..264, 537..539, 6777, 6888 (van documents: 52 the van, 101..106,
    // 179, 180, 6777).
    FieldRow header;
    qint64 actId = 0, partyAccNo = 0; // header Act_ID, the cash party's NAME_TRAN.Act_ID
    qint64 partyId = 0;               // the party printed: PartyAccno for cash (Act_ID 0 or 6), else Act_ID
    int docMode = 0;                  // header Mode
    double billAmount = 0;            // header Bill_Amt
    QDate docDate;
    // Party row (partyId not 0 and the account is there): codes 51..67, 72,
    // 73, 75..77, 82, 83, 85, 253..261, 15020.
    bool hasParty = false;
    bool partyInSecondBook = false; // Accmst.Act_CA not 0: its postings are in TcBook
    FieldRow party;
    // Parameter values: codes 111..119, 157, 425..433 ('' for a parameter not given).
    FieldRow params;
    // Lines in line order: codes 201..251, 404, 422, 470..491, 526, 617..621,
    // 6001, 6002, 15018..15022 as the kind has them, and the LineKey columns.
    std::vector<FieldRow> lines;
    qint64 firstItemIcId = 0; // ic_id of line 1
    // Charges: document-level (line 0) in entry order; the line charges
    // summed by charge; the sums of charge types 4, 9 and 11 over all the
    // document's charges (11 as a positive amount).
    std::vector<DocumentCharge> charges;
    std::vector<double> lineChargeSums;
    double chargeType4 = 0, chargeType9 = 0, chargeType11 = 0;
    // By the line's stored number (charges, serials, parameters) and by its
    // record id (piece measures "5.5 X 1,3.25 X 2").
    std::map<qint64, LineSideRows> lineSide;
    std::map<qint64, QString> measures;
    // Sales: the received stock the lines were drawn from, one text per
    // receipt line (code 246): its supplier bill number in 10 columns, three
    // blanks, the bill date, five blanks, the quantity drawn and " kgs.".
    QStringList receivedStock;
};

// What a layout prints decides the reads that only some codes need: the
// lines' serials, parameter lines and piece measures (405, 423, 468) and
// the received stock (246).  All of them when no codes are given.
struct DocumentReads {
    bool lineSide = true;
    bool receivedStock = true;
    static DocumentReads ForCodes(const std::vector<int>& layoutCodes);
};

DocumentRows ReadDocumentRows(db::Connection& company, int kind, qint64 docId, const DocumentReads& reads = {});

// The company master row of cid (core database): codes 1..16, 80, 81, 84,
// 407; empty when the company is not there.
FieldRow ReadCompanyRow(db::Connection& core, const QString& cid);

// The quantity of an item the party holds: delivered to it less received
// from it (quantity and free), documents dated up to and including upTo,
// lines not drawn from challans.
double PartyHeldStock(db::Connection& company, qint64 icId, qint64 partyId, const QDate& upTo);
