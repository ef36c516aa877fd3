// A 50-line GST invoice on the shipped A4 layout: from the saved document to
// PDF bytes (values, work-table rows under a run, layout, two copies, PDF),
// and from the values alone to PDF, beside the bare read of the same lines.
#include "RatioReport.h"
#include "platform/db/Connection.h"
#include "platform/reports/ReportExport.h"
#include "printing/DesignedWorkTables.h"
#include "printing/DocumentValues.h"
#include "printing/InvTranDesigned.h"
#include "session/schema/Schema.h"
#include "shared/general/ReportRun.h"

#include <QDate>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr int kLines = 50;
db::ConnectionPtr g_core, g_co, g_work;
QTemporaryDir* g_dir = nullptr;
DesignedDocOptions g_opt;

struct NoOutput : DesignedOutput {
    int PrinterCount() override { return 1; }
    bool Print(std::shared_ptr<const reports::Document>, const QString&) override { return true; }
    void Preview(std::shared_ptr<const reports::Document>, std::shared_ptr<ReportRun>, const QString&) override {}
};

void Seed()
{
    g_core->Execute("INSERT INTO \"company master\" (cid, Companyname, GSTIN) VALUES ('D1', 'Demo Traders', '27ABCDE1234F1Z5')");
    db::Connection& c = *g_co;
    c.Execute("INSERT INTO Accmst (Act_Id, Act_Name, Act_Cat, Act_ST) VALUES (10001, 'Arun Traders', 'A', 0), "
              "(20001, 'Sales 18%', 'A', 275), (20002, 'CGST 9%', 'A', 252), (20003, 'SGST 9%', 'A', 254)");
    c.Execute("INSERT INTO AccAdr (Act_id, add_line1, Act_Town, Act_state, GSTIN) VALUES (10001, '14 Station Road', "
              "'Pune', '27-Maharashtra', '27AAACA1234B1Z2')");
    c.Execute("INSERT INTO TTYPES (TT_ID, TType, VouchType, InWard, doc_Title, Bl_Copies_1, docfrmt, PrintHSNwise_TaxSum) "
              "VALUES (500, 'GST Sales', 'Sales', 0, 'Tax Invoice', 2, 'Sales1', 1)");
    c.Execute("INSERT INTO Doc_Header (Doc_Id, Doc_Date, Tt_Id, TSeries, TNo, Act_ID, Mode, Bill_Amt) VALUES "
              "(50, ?, 500, 'GS', 17, 10001, 1, ?)",
              {QDate(2024, 4, 5), kLines * 118.0});
    std::vector<QVariantList> items, groups, lines;
    for (int i = 1; i <= kLines; ++i) {
        items.push_back({i, QStringLiteral("I%1").arg(i), QStringLiteral("Item number %1").arg(i)});
        groups.push_back({100 + i, i, 1, QStringLiteral("Nos"), QStringLiteral("73%1").arg(i % 7 + 10)});
        lines.push_back({i, 50, i, 100 + i, 10, 10, 100, 118, 18, 18, 9, 9, 9, 9, 20001, 20002, 20003, 0, 0, 0});
    }
    c.InsertRows("Items", {"Item_ID", "Item_Code", "Item_Name"}, items);
    c.InsertRows("Item_Grp", {"IC_ID", "ITEM_ID", "GRP_ID", "Sale_PACK", "HSNCODE"}, groups);
    c.InsertRows("Stock_Delv",
                 {"Delv_Id", "Doc_Id", "Lnno", "Ic_Id", "Bill_Qty", "SRate", "Bl_value", "Bl_Netval", "VAT_Rate", "VAT_Amt",
                  "CGST_Tax", "CGST_TaxAmt", "SGST_Tax", "SGST_TaxAmt", "Act_id", "VAT_ID", "SGST_TaxID", "Rate_Type",
                  "StockConv", "Bom_Type"},
                 lines);
}

void BareLines(benchmark::State& st)
{
    for (auto _ : st) {
        db::Recordset rs = g_co->OpenRecordset(
            "SELECT l.*, g.HSNCODE, i.Item_Name FROM (Stock_Delv l INNER JOIN Item_Grp g ON g.IC_ID = l.Ic_Id) "
            "INNER JOIN Items i ON i.ITEM_ID = g.ITEM_ID WHERE l.Doc_Id = 50 ORDER BY l.Lnno");
        benchmark::DoNotOptimize(rs.RecordCount());
    }
}

QByteArray Pdf(const reports::Document& doc)
{
    const QString path = g_dir->filePath("invoice.pdf");
    reports::ExportPdf(doc, path);
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

void DocumentToPdf(benchmark::State& st)
{
    NoOutput out;
    InvTranDesigned inv(*g_core, *g_co, g_opt, out);
    int pages = 0;
    for (auto _ : st) {
        const DocumentValues v = BuildDocumentValues(*g_core, *g_co, 50, false, g_opt);
        ReportRun run(*g_co, QStringLiteral("vjinfo."));
        WriteDocumentWorkTables(run, v, g_opt);
        const reports::ReportData rows = ReadDocumentWorkTables(run, v, g_opt);
        QString error;
        const auto doc = inv.RunDesignedDocument(InvTranDesigned::LayoutPath(v.layoutFile), v.docNoText, v, rows, &error);
        if (!doc) {
            st.SkipWithError(error.toStdString().c_str());
            break;
        }
        pages = doc->PageCount();
        benchmark::DoNotOptimize(Pdf(*doc).size());
    }
    st.counters["pages"] = pages;
}

void ValuesToPdf(benchmark::State& st)
{
    NoOutput out;
    InvTranDesigned inv(*g_core, *g_co, g_opt, out);
    const DocumentValues v = BuildDocumentValues(*g_core, *g_co, 50, false, g_opt);
    ReportRun run(*g_co, QStringLiteral("vjinfo."));
    WriteDocumentWorkTables(run, v, g_opt);
    const reports::ReportData rows = ReadDocumentWorkTables(run, v, g_opt);
    for (auto _ : st) {
        QString error;
        const auto doc = inv.RunDesignedDocument(InvTranDesigned::LayoutPath(v.layoutFile), v.docNoText, v, rows, &error);
        benchmark::DoNotOptimize(Pdf(*doc).size());
    }
}

} // namespace

BENCHMARK(BareLines)->Unit(benchmark::kMillisecond);
BENCHMARK(DocumentToPdf)->Unit(benchmark::kMillisecond);
BENCHMARK(ValuesToPdf)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTemporaryDir dir;
    g_dir = &dir;
    g_core = db::Connection::OpenSQLite(dir.filePath("core.db"), true);
    g_co = db::Connection::OpenSQLite(dir.filePath("co.db"), true);
    g_work = db::Connection::OpenSQLite(dir.filePath("work.db"), true);
    schema::CreateDatabase(*g_core, schema::DbKind::Core);
    schema::CreateDatabase(*g_co, schema::DbKind::Company);
    schema::CreateDatabase(*g_work, schema::DbKind::Work);
    g_co->Execute("ATTACH DATABASE ? AS vjinfo", {dir.filePath("work.db")});
    Seed();
    g_opt.companyId = QStringLiteral("D1");
    g_opt.companyName = QStringLiteral("Demo Traders");
    g_opt.gstOn = true;
    g_opt.copyCaptions = true;
    bench::RunBenchmarks(argc, argv);
    g_co.reset();
    return 0;
}
