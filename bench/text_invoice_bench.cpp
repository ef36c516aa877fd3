// Printing a saved 50-line credit GST sales invoice (the invoice of the save
// benchmark) on the 80-column GST text layout 71503 into a text file, as it
// runs after every save with print; beside it, the bare reads of the same
// rows the print reads for this layout (layout, company, header with its
// cash party and salesman, party, parameters, lines with their items,
// charges, the party's balance) through the engine's own API.
// Argument 0: SQLite, 1: PostgreSQL (VJ_PG_TEST_DIR).
#include "RatioReport.h"
#include "BenchDb.h"
#include "SaleInvoice.h"
#include "documents/StockSave.h"
#include "platform/msg/MsgBox.h"
#include "printing/documentPrint.h"
#include "session/gst/GstInvoiceLayout.h"
#include "session/gst/GstLayoutCatalogue.h"
#include "session/startup/Installation.h"
#include "shared/general/SessionState.h"
#include "shared/general/mdlGeneral.h"
#include "support/PgTestServer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <benchmark/benchmark.h>
#include <unistd.h>

namespace {

using namespace bench;

// The core database (layouts, company master) beside the company's.
struct Bench {
    std::unique_ptr<bench::BenchDb> co;
    db::ConnectionPtr core;
    sqlite3* coreLite = nullptr;
    QString coreSchema; // PostgreSQL: the core tables' schema
    std::unique_ptr<QTemporaryDir> coreDir;
    qint64 docId = 0;
    ~Bench()
    {
        if (coreLite)
            sqlite3_close(coreLite);
        if (!coreSchema.isEmpty() && core)
            core->Execute(QStringLiteral("DROP SCHEMA IF EXISTS %1 CASCADE").arg(coreSchema));
        core.reset();
        mdlGeneral::ReleaseAllEditLocks();
        gCompanyConn.reset();
    }
};

std::unique_ptr<Bench> Open(bool pg)
{
    auto b = std::make_unique<Bench>();
    b->co = OpenCompany(pg);
    if (!b->co)
        return nullptr;
    db::Connection& c = *b->co->conn;
    if (pg) {
        b->coreSchema = QStringLiteral("bench_core_%1").arg(::getpid());
        c.Execute(QStringLiteral("CREATE SCHEMA IF NOT EXISTS ") + b->coreSchema);
        b->core = db::Connection::OpenPostgres(testsupport::PgServerParams(b->coreSchema));
    } else {
        b->coreDir = std::make_unique<QTemporaryDir>();
        const QString path = b->coreDir->filePath(QStringLiteral("core.db"));
        b->core = db::Connection::OpenSQLite(path, true);
        sqlite3_open(path.toUtf8().constData(), &b->coreLite);
    }
    installation::CreateCoreDatabase(*b->core);
    b->core->Execute(QStringLiteral("INSERT INTO ddp_page (DD_ID, DD_Type, DD_Name) VALUES (?, 0, 'GST Invoice')"),
                     {gst::kGstBillLayout});
    gst::RunBlock(gst::InvoiceLayoutBlock(b->core));
    b->core->Execute(QStringLiteral("INSERT INTO ") + db::Ident(QStringLiteral("[company master]"), b->core->dialect()) +
                     QStringLiteral(" (cid, Companyname, Add1, Town, Pin, State, GSTIN) VALUES ('001', 'Demo Traders', "
                                    "'12 Market Rd', 'Pune', '411001', 'Maharashtra', '27ABCDE1234F1Z5')"));

    c.Execute(QStringLiteral("INSERT INTO AccAdr (Act_id, Add_Line1, Act_Town, GSTIN) VALUES (?, 'Mill Rd', 'Pune', "
                             "'27BBBBB1111B1Z5')"),
              {kParty});
    for (int i = 0; i < kLines; ++i) {
        c.Execute(QStringLiteral("INSERT INTO Items (Item_ID, Item_Code, Item_Name) VALUES (?, ?, ?)"),
                  {100 + i, QStringLiteral("I%1").arg(i), QStringLiteral("Hex bolt M%1 x 40").arg(6 + i)});
        c.Execute(QStringLiteral("INSERT INTO Item_Grp (IC_ID, ITEM_ID, HSNCODE) VALUES (?, ?, '7318')"), {100 + i, 100 + i});
    }
    auto d = Invoice();
    documents::DocContext ctx;
    ctx.conn = &c;
    ctx.settings = d->Settings();
    d->header.tno = 1;
    b->docId = SaveStockDocument(ctx, *d).docId;
    mdlGeneral::ReleaseAllEditLocks();
    return b->docId > 0 ? std::move(b) : nullptr;
}

void BM_PrintInvoiceToFile(benchmark::State& state)
{
    auto b = Open(state.range(0) == 1);
    if (!b) {
        state.SkipWithError("no PostgreSQL server, or the invoice was not saved");
        return;
    }
    QTemporaryDir out;
    DocumentPrintRequest req;
    req.companyId = QStringLiteral("001");
    req.layoutId = gst::kGstBillLayout;
    req.docIds = {b->docId};
    // A file of its own each time, as every print run writes.
    int run = 0;
    for (auto _ : state) {
        req.fileName = out.filePath(QStringLiteral("Invoice_%1.Txt").arg(++run));
        if (!PrintStockDocuments(*b->core, *b->co->conn, req).ok) {
            state.SkipWithError("print failed");
            break;
        }
    }
    state.counters["bytes"] = double(QFile(req.fileName).size());
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PrintInvoiceToFile)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The rows the print reads, each statement once, every value touched.
QStringList BareStatements(const Bench& b, qint64 docId)
{
    const QString id = QString::number(docId);
    const QString core = b.coreSchema.isEmpty() ? QString() : b.coreSchema + QLatin1Char('.');
    const QString master = b.coreSchema.isEmpty() ? QStringLiteral("[company master]")
                                                  : core + QStringLiteral("\"company master\"");
    return {QStringLiteral("SELECT * FROM %1ddp_page WHERE DD_ID = 71503").arg(core),
            QStringLiteral("SELECT * FROM %1ddp_Cols WHERE DD_ID = 71503 ORDER BY Obj_Section, Line_No, Obj_Left")
                .arg(core),
            QStringLiteral("SELECT * FROM %1 WHERE cid = '001'").arg(master),
            QStringLiteral("SELECT * FROM Doc_Header h LEFT JOIN NAME_TRAN n ON n.Doc_Id = h.Doc_Id "
                           "LEFT JOIN SALESMEN s ON s.Salesman_Id = h.Salesman_Id WHERE h.Doc_Id = ") + id,
            QStringLiteral("SELECT * FROM Accmst a LEFT JOIN AccAdr ad ON ad.Act_id = a.Act_Id WHERE a.Act_Id = %1")
                .arg(kParty),
            QStringLiteral("SELECT PM_ID, Value FROM PVALUES WHERE Doc_Id = ") + id,
            QStringLiteral("SELECT d.*, i.Item_Code, i.Item_Name, g.HSNCODE FROM Stock_Delv d "
                           "LEFT JOIN Item_Grp g ON g.IC_ID = d.Ic_Id LEFT JOIN Items i ON i.Item_ID = g.ITEM_ID "
                           "WHERE d.Doc_Id = ") + id + QStringLiteral(" ORDER BY d.Lnno"),
            QStringLiteral("SELECT * FROM DOCCHDET WHERE Doc_Id = ") + id,
            QStringLiteral("SELECT SUM(CASE WHEN Type IN ('D', 'P') THEN Amount ELSE -Amount END) FROM DayBook "
                           "WHERE Act_ID = %1 AND TRdate <= '2015-04-30'").arg(kParty)};
}

void BM_BareReads(benchmark::State& state)
{
    auto b = Open(state.range(0) == 1);
    if (!b) {
        state.SkipWithError("no PostgreSQL server, or the invoice was not saved");
        return;
    }
    const QStringList sql = BareStatements(*b, b->docId);
    for (auto _ : state) {
        size_t bytes = 0;
        for (int i = 0; i < sql.size(); ++i) {
            const QByteArray q = sql[i].toUtf8();
            if (b->co->pg) {
                PGresult* r = PQexec(b->co->pg, q.constData());
                for (int row = 0; row < PQntuples(r); ++row)
                    for (int col = 0; col < PQnfields(r); ++col)
                        bytes += size_t(PQgetlength(r, row, col));
                PQclear(r);
                continue;
            }
            sqlite3* h = i < 3 ? b->coreLite : b->co->lite;
            sqlite3_stmt* st = nullptr;
            sqlite3_prepare_v2(h, q.constData(), -1, &st, nullptr);
            while (sqlite3_step(st) == SQLITE_ROW)
                for (int col = 0; col < sqlite3_column_count(st); ++col) {
                    sqlite3_column_text(st, col);
                    bytes += size_t(sqlite3_column_bytes(st, col));
                }
            sqlite3_finalize(st);
        }
        benchmark::DoNotOptimize(bytes);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_BareReads)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    msg::SetHandler([](const QString& prompt, int, const QString&) {
        fprintf(stderr, "message: %s\n", qPrintable(prompt));
        return int(vbOK);
    });
    return bench::RunBenchmarks(argc, argv);
}
