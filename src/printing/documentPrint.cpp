#include "printing/documentPrint.h"

#include "printing/document.h"
#include "printing/documentQueries.h"
#include "printing/documentSource.h"
#include "session/login/LoginOptions.h"

#include <QStringList>

#include <optional>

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
    std::optional<DocumentReads> reads;
    doc.OpenDocument = [&](qint64 id) -> std::unique_ptr<DocumentSource> {
        if (!reads) {
            std::vector<int> codes;
            for (const auto* section : {&doc.Layout().header, &doc.Layout().detail, &doc.Layout().footer})
                for (const LayoutObject& o : *section)
                    codes.push_back(o.objId);
            reads = DocumentReads::ForCodes(codes);
        }
        DocumentRows rows = ReadDocumentRows(company, kind, id, *reads);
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
