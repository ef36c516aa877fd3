#include "documentPrint.h"

#include "documentSale.h"

DocumentPrintResult PrintStockDocuments(db::Connection& core, db::Connection& company, const DocumentPrintRequest& req)
{
    DocumentPrintResult out;
    for (qint64 id : req.docIds) {
        SalePrintRequest one;
        one.companyId = req.companyId;
        one.layoutId = req.layoutId;
        one.docId = id;
        one.copies = req.copies;
        one.destination = req.destination;
        one.fileName = req.fileName;
        one.printer = req.printer;
        one.modeText = req.modeText;
        if (!PrintSale(core, company, one))
            return out;
        out.fileName = one.fileName;
    }
    out.ok = !req.docIds.isEmpty();
    return out;
}
