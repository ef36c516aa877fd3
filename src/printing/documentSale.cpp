#include "printing/documentSale.h"

#include "platform/db/Connection.h"
#include "platform/msg/MsgBox.h"
#include "printing/document.h"
#include "printing/documentFields.h"
#include "printing/documentQueries.h"
#include "session/company/CompanyOptions.h"
#include "session/gst/GstSeeding.h"

static bool PrintSaleRun(db::Connection& core, db::Connection& company, const SalePrintRequest& req);

bool PrintSale(db::Connection& core, db::Connection& company, const SalePrintRequest& req)
{
    try {
        return PrintSaleRun(core, company, req);
    } catch (const std::exception& e) {
        MsgBox(QString::fromUtf8(e.what()), vbOKOnly);
        return false;
    }
}

static bool PrintSaleRun(db::Connection& core, db::Connection& company, const SalePrintRequest& req)
{
    SaleDocumentRows sale = ReadSaleDocument(company, req.docId);
    if (!sale.found)
        return false;
    DocumentFieldContext ctx;
    ctx.docKind = DocKind::Sale;
    ctx.docId = req.docId;
    ctx.docDate = sale.header[102].toDate();
    ctx.docMode = sale.docMode;
    ctx.actId = sale.actId;
    ctx.partyId = (sale.actId == 0 || sale.actId == 6) ? sale.partyAccNo : sale.actId;
    ctx.docAmount = sale.billAmount;
    ctx.modeText = req.modeText;
    ctx.gstOn = gGSTOn != 0;
    ctx.freeAsFlag = gFreeAsFlagOn == 1;
    ctx.hideZeroChargeNames = HideZeroChargeNames(company);
    if (!sale.lines.empty())
        ctx.firstItemId = sale.lines.front()[LineKey::IcId].toInt();

    DocumentFieldRows rows;
    rows.hasHeader = true;
    rows.header = std::move(sale.header);
    rows.lines = std::move(sale.lines);
    ReadDocumentFieldRows(core, company, req.companyId, req.docId, ctx.partyId, rows);
    const int lineCount = int(rows.lines.size());
    auto fields = std::make_shared<DocumentFields>(company, &core, std::move(rows), std::move(ctx));

    document doc;
    doc.Main_Cn = &core;
    doc.DocumentType_Id = req.layoutId;
    doc.Copies = req.copies;
    doc.Destination = req.destination;
    doc.File_Name = req.fileName;
    doc.Printer_Name = req.printer;
    doc.LineCount = lineCount;
    doc.CopyStarts = [fields](const document&) { fields->StartCopy(); };
    doc.FieldValue = [fields](const document& d, int code, int line) { return fields->FieldValue(d, code, line); };
    return doc.PrintDocument();
}
