#pragma once
#include "platform/db/Recordset.h"
#include <QString>

// The record-side members of the general helper class: the chain of higher
// (parent) records of a hierarchy held in a recordset, and the test whether
// later documents depend on a document.  The general helper class takes
// them over as they stand.
class clsGeneralRecords {
public:
    // The hierarchy that GetHigher reads: the rows, the name of the id
    // column and the name of the column that holds the higher record's id
    // (0 or Null: none).
    db::Recordset rst;
    QString DataField;
    QString HigherField;

    // For each id of the comma list in turn, its higher record, that one's
    // higher record and so on up to the top, nearest first: "5,9" where 5
    // lies under 3, 3 under 1 and 9 under 3 gives "3,1,3,1".  An id that
    // comes round again (a cycle in the table) ends its chain.
    QString GetHigher(const QString& Ids);

    // Whether later documents depend on a challan, order or indent: an
    // order line made from an indent, a stock line made from an order line,
    // a stock line of the same side pulled from a challan line.  Any other
    // kind of document, or an id without a header: false.  On gCompanyConn.
    static bool CheckRelatedDocuments(int docId);

private:
    QString HigherChain(qint64 id, QList<qint64>& path);
};
