#include "printing/InvTranDispatch.h"
#include "printing/document.h"

#include "platform/db/Connection.h"
#include "platform/msg/MsgBox.h"
#include "platform/print/RawPrint.h"
#include "printing/PreInvoicePlugin.h"
#include "shared/general/mdlGeneral.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QPluginLoader>

#include <algorithm>
#include <optional>

namespace invtran {

namespace {

const QString kNoLayout = QStringLiteral(" No Document Format was Found for this Transaction type. \r\n"
                                         " Select Document Format from Setup>>Transaction types >> Printing Option ");
const QString kNoPlugin =
    QStringLiteral("Format No. not Found.\r\n\r\nOnce check at Setup -> Transaction Types");

QString Marks(qsizetype n) { return QStringList(n, QStringLiteral("?")).join(QLatin1Char(',')); }

QVariantList Bound(const QList<qint64>& ids)
{
    QVariantList v;
    v.reserve(ids.size());
    for (qint64 id : ids)
        v << id;
    return v;
}

struct HeaderRows {
    QHash<qint64, int> ttIds; // by Doc_Id
    int highestSeries = -1;   // highest Doc_Type; -1 when no row
};

// The listed documents' rows of one header table (Doc_Type only where the
// table is Doc_Header).
HeaderRows ReadHeaders(db::Connection& c, const QString& table, const QList<qint64>& ids, bool series)
{
    HeaderRows out;
    const QString sql = QStringLiteral("SELECT Doc_Id, Tt_Id") + (series ? QStringLiteral(", Doc_Type") : QString()) +
                        QStringLiteral(" FROM ") + table + QStringLiteral(" WHERE Doc_Id IN (") + Marks(ids.size()) +
                        QLatin1Char(')');
    c.ForEachRow(sql, Bound(ids), [&](const db::Row& r) {
        out.ttIds.insert(r.GetInt64(0), int(r.GetInt64(1)));
        if (series)
            out.highestSeries = std::max(out.highestSeries, int(r.GetInt64(2)));
    });
    return out;
}

// The type of the first listed document that has a header row.
std::optional<int> FirstType(const HeaderRows& rows, const QList<qint64>& ids)
{
    for (qint64 id : ids)
        if (const auto it = rows.ttIds.constFind(id); it != rows.ttIds.constEnd())
            return it.value();
    return std::nullopt;
}

// Sends a text file's bytes unchanged to the printer as one job; false
// (said) when the printer could not be had or refused the job.
bool SendFileToPrinter(const QString& path, const QString& printer)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    auto job = print::OpenJobOrSay(printer, QStringLiteral("VJ VENDORA+"));
    if (!job)
        return false;
    job->Write(f.readAll());
    return print::FinishJobOrSay(*job);
}

DocumentPrintOutcome PrintPrePrinted(db::Connection& core, db::Connection& company, const DispatchArgs& args,
                                     const DispatchPlan& plan, const DocumentPrintServices& services)
{
    DocumentPrintOutcome out;
    out.route = PrintRoute::PrePrinted;
    // A file of its own for each print: nothing another print left behind
    // can be printed in its place.
    const QString file = print::UniqueTextFile(QStringLiteral("Invoice"));
    QFile::remove(file);

    QPluginLoader loader(QDir(services.pluginFolder).filePath(PrePrintedPluginName(plan.typeLayoutId)));
    auto* plugin = services.pluginFolder.isEmpty() ? nullptr : qobject_cast<PreInvoicePlugin*>(loader.instance());
    if (!plugin) {
        MsgBox(kNoPlugin, vbInformation, msg::DefaultTitle());
        return out;
    }
    PreInvoiceContext ctx;
    ctx.data_cn = &company;
    ctx.Main_Cn = &core;
    ctx.compnam = services.companyName;
    ctx.CName = args.companyId;
    ctx.CurrencyFormat = services.currencyFormat;
    ctx.MsgboxTitle = msg::DefaultTitle();
    ctx.CAddr = services.companyAddress;
    ctx.outputFile = file;
    QString ids = args.docId;
    plugin->PrintInvoice(ctx, ids);
    loader.unload();

    // A plugin that wrote nothing prints nothing.
    if (!QFile::exists(file))
        return out;
    out.fileName = file;
    if (args.preview) {
        if (services.showTextFile)
            services.showTextFile(file);
        out.done = true;
    } else {
        out.done = SendFileToPrinter(file, QString());
    }
    return out;
}

} // namespace

QString PrePrintedPluginName(int layoutId)
{
    return layoutId == kPrePrintedLayout1 ? QStringLiteral("Stenvo.PreInv1") : QStringLiteral("Stenvo.PreInv");
}

int DocumentKind(const QString& vouchType, int salesType, int inWard)
{
    auto byInWard = [inWard](int out0, int in1) { return inWard == 0 ? out0 : inWard == 1 ? in1 : 0; };
    if (vouchType == QLatin1String("Sales"))
        return 4;
    if (vouchType == QLatin1String("Purchase"))
        return salesType == 0 ? 1 : 5;
    if (vouchType == QLatin1String("Sales Return"))
        return 2;
    if (vouchType == QLatin1String("Purchase Return"))
        return 4;
    if (vouchType == QLatin1String("Transfer"))
        return byInWard(4, 1);
    if (vouchType == QLatin1String("Delivery Challan")) {
        if (salesType == 0)
            return byInWard(4, 1);
        if (salesType == 1)
            return byInWard(12, 11);
        return 0;
    }
    if (vouchType == QLatin1String("Orders"))
        return byInWard(10, 9);
    if (vouchType == QLatin1String("OpStock"))
        return 1;
    return 0;
}

DispatchPlan PlanDocumentPrint(db::Connection& company, const DispatchArgs& args)
{
    DispatchPlan plan;
    const QList<qint64> ids = ParseDocumentIds(args.docId);
    if (ids.isEmpty())
        return plan;
    const bool typeEntry = args.docType == kHeaderDocument || args.docType == kHeaderVan;
    if (!typeEntry && args.docType != kHeaderIndentOrder)
        return plan;

    // The type of the first listed document decides for the whole list.
    const bool fromVan = typeEntry && args.docType == kHeaderVan && !args.fromOrders;
    const HeaderRows docRows = ReadHeaders(company, QStringLiteral("Doc_Header"), ids, true);
    const std::optional<int> first = fromVan ? FirstType(ReadHeaders(company, QStringLiteral("Van_Header"), ids, false), ids)
                              : FirstType(docRows, ids);
    if (!first)
        return plan;
    plan.ttId = *first;

    const db::Recordset t = company.OpenRecordset(
        QStringLiteral("SELECT DocumentType_Id, Dd_Id, Bl_AskFormat, Printer_1, Bl_Copies_1, VouchType, InWard, "
                       "SalesType, (SELECT MAX(ZeroAcc) FROM Sysprm) AS ZeroAcc FROM TTYPES WHERE TT_ID = ?"),
        {plan.ttId});
    auto num = [&t](const char* col) { return t.Eof() ? 0 : int(mdlGeneral::NullToNum(t.Field(QLatin1String(col)))); };
    auto str = [&t](const char* col) { return t.Eof() ? QString() : mdlGeneral::NullToStr(t.Field(QLatin1String(col))); };

    DocumentPrintRequest& r = plan.request;
    r.companyId = args.companyId;
    r.docIds = ids;
    r.headerKind = args.docType;
    r.destination = args.preview ? 1 : 0;
    r.printer = str("Printer_1");
    r.copies = num("Bl_Copies_1");
    r.modeText = args.modeText;
    plan.typeLayoutId = num("DocumentType_Id");

    if (!typeEntry) {
        // A purchase order of the stock indent: its type's layout as it
        // stands, no chooser, no series swap, no stationery plugin.
        r.docKind = 9;
        r.layoutId = plan.typeLayoutId;
        plan.route = plan.typeLayoutId == 0 ? PrintRoute::NoLayout : PrintRoute::Designed;
        return plan;
    }

    // The separately numbered series prints on the type's own layout for it
    // while view modes are on (documents without a Doc_Header row count as
    // that series); never for orders.
    if (!args.fromOrders && num("ZeroAcc") > 0 && docRows.highestSeries <= 0)
        plan.swapLayoutId = num("Dd_Id");

    r.docKind = DocumentKind(str("VouchType"), num("SalesType"), num("InWard"));
    if (plan.typeLayoutId == kPrePrintedLayout || plan.typeLayoutId == kPrePrintedLayout1) {
        plan.route = PrintRoute::PrePrinted;
        return plan;
    }
    if (plan.typeLayoutId == 0) {
        plan.route = PrintRoute::NoLayout;
        return plan;
    }
    plan.route = PrintRoute::Designed;
    plan.askFormat = num("Bl_AskFormat") == 1;
    r.layoutId = plan.swapLayoutId > 0 ? plan.swapLayoutId : plan.typeLayoutId;
    return plan;
}

void RaiseBillPrinted(db::Connection& company, const QList<qint64>& docIds)
{
    if (docIds.isEmpty())
        return;
    company.Execute(QStringLiteral("UPDATE Doc_Header SET BillPrinted = COALESCE(BillPrinted, 0) + 1 "
                                   "WHERE COALESCE(BillPrinted, 0) < 255 AND Doc_Id IN (") +
                        Marks(docIds.size()) + QLatin1Char(')'),
                    Bound(docIds));
}

DocumentPrintOutcome DocumentPrint(db::Connection& core, db::Connection& company, const DispatchArgs& args,
                                   const DocumentPrintServices& services)
{
    DispatchPlan plan = PlanDocumentPrint(company, args);
    DocumentPrintOutcome out;
    out.route = plan.route;
    switch (plan.route) {
    case PrintRoute::NotFound:
        MsgBox(QStringLiteral("The document to print was not found."), vbInformation);
        return out;
    case PrintRoute::NoLayout:
        MsgBox(kNoLayout, vbInformation);
        return out;
    case PrintRoute::PrePrinted:
        out = PrintPrePrinted(core, company, args, plan, services);
        break;
    case PrintRoute::Designed: {
        DocumentPrintRequest& r = plan.request;
        // The chooser changes the layout only; the type's printer stays.
        if (plan.askFormat && services.chooseLayout)
            r.layoutId = services.chooseLayout(r.layoutId);
        // A preview's file of its own, named here so that it is known
        // whatever the printer reports back.
        if (args.preview && r.fileName.isEmpty())
            r.fileName = print::UniqueTextFile(QStringLiteral("Invoice"));
        const DocumentPrintResult res = PrintStockDocuments(core, company, r);
        out.fileName = res.fileName.isEmpty() ? r.fileName : res.fileName;
        out.done = res.ok;
        if (res.ok && args.preview && services.showTextFile && QFile::exists(out.fileName))
            services.showTextFile(out.fileName);
        break;
    }
    }
    // Van challans keep no print count.
    if (out.done && !args.preview && (args.docType != kHeaderVan || args.fromOrders))
        RaiseBillPrinted(company, plan.request.docIds);
    return out;
}

} // namespace invtran
