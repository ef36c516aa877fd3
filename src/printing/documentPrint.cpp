#include "printing/documentPrint.h"

#include "printing/document.h"
#include "printing/documentQueries.h"
#include "printing/documentSource.h"
#include "session/login/LoginOptions.h"

#include <QStringList>

DocumentPrintResult PrintStockDocuments(db::Connection& core, db::Connection& company, const DocumentPrintRequest& req)
{
    DocumentPrintResult out;
    // The stock indent's purchase order prints its lines from the order
    // lines and never feeds the rest of the detail area.
    const int kind = req.headerKind == 9 ? int(kDocPurchaseOrder) : req.docKind;
    FieldRow companyRow;
    bool companyRead = false;

    document doc;
    doc.Main_Cn = &core;
    doc.DocumentType_Id = req.layoutId;
    doc.Copies = req.copies;
    doc.Destination = req.destination;
    doc.File_Name = req.fileName;
    doc.Printer_Name = req.printer;
    doc.DocIds = req.docIds;
    if (req.headerKind == 9)
        doc.SkipDtlEmptyLinesOverride = 0;
    doc.SuppressMinus = gSuppressMinusSalePrint != 0;
    doc.OpenDocument = [&](qint64 id) -> std::unique_ptr<DocumentSource> {
        DocumentRows rows = ReadDocumentRows(company, kind, id);
        if (!rows.found)
            return nullptr;
        if (!companyRead) {
            companyRow = ReadCompanyRow(core, req.companyId);
            companyRead = true;
        }
        return MakeRowsSource(company, core, companyRow, std::move(rows), req.modeText, doc.Layout().subCaption);
    };
    out.ok = doc.PrintDocument() && doc.DocumentsPrinted() > 0;
    out.fileName = doc.File_Name;
    return out;
}
