// Saving and posting a 50-line credit GST sales invoice with one document
// charge (checks, number lock, ids, header, 50 lines, posting rows, in one
// transaction), per invoice, on both engines.  Beside it, the bare inserts
// of the same rows (header, lines, day-book rows in one transaction).
// Argument 0: SQLite (WAL, FULL sync), 1: PostgreSQL (VJ_PG_TEST_DIR).
#include "RatioReport.h"
#include "BenchDb.h"
#include "SaleInvoice.h"
#include "support/PgTestServer.h"
#include "documents/StockSave.h"
#include "platform/msg/MsgBox.h"
#include "session/startup/Installation.h"
#include "shared/general/SessionState.h"
#include "shared/general/mdlGeneral.h"

#include <QCoreApplication>
#include <QDir>
#include <benchmark/benchmark.h>
#include <QElapsedTimer>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using namespace documents;
using namespace documents::linecol;

using bench::Invoice;
using bench::OpenCompany;

void BM_SaveSalesInvoice(benchmark::State& state)
{
    auto b = OpenCompany(state.range(0) == 1);
    if (!b) {
        state.SkipWithError("no PostgreSQL server");
        return;
    }
    auto d = Invoice();
    DocContext ctx;
    ctx.conn = b->conn.get();
    ctx.settings = d->Settings();
    int n = 0;
    for (auto _ : state) {
        d->header.docId = 0;
        d->header.tno = ++n;
        if (!SaveStockDocument(ctx, *d).saved) {
            state.SkipWithError("save failed");
            break;
        }
    }
    state.SetItemsProcessed(state.iterations());
    mdlGeneral::ReleaseAllEditLocks();
    gCompanyConn.reset();
}
BENCHMARK(BM_SaveSalesInvoice)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// A table's rows of one document as stored, to be written again.
struct StoredRows {
    QString table;
    QStringList cols;
    std::vector<QVariantList> rows;
    int idCol = 0, docCol = 0;
};
StoredRows Stored(db::Connection& c, const QString& table, const QString& idCol, int docId)
{
    StoredRows t{table, {}, {}, 0, 0};
    for (db::Recordset rs = c.OpenRecordset(QStringLiteral("SELECT * FROM %1 WHERE Doc_Id = ?").arg(table), {docId});
         !rs.Eof(); rs.MoveNext()) {
        if (t.cols.isEmpty())
            for (int i = 0; i < rs.FieldCount(); ++i)
                t.cols << rs.FieldName(i);
        QVariantList r;
        for (int i = 0; i < rs.FieldCount(); ++i)
            r << rs.Field(i);
        t.rows.push_back(r);
    }
    for (int i = 0; i < t.cols.size(); ++i) {
        if (t.cols[i].compare(idCol, Qt::CaseInsensitive) == 0)
            t.idCol = i;
        if (t.cols[i].compare(QLatin1String("Doc_Id"), Qt::CaseInsensitive) == 0)
            t.docCol = i;
    }
    return t;
}

// The rows one save stores (header, lines, day-book rows), every column as
// stored, written straight in one transaction under fresh ids.
void BM_BareInserts(benchmark::State& state)
{
    auto b = OpenCompany(state.range(0) == 1);
    if (!b) {
        state.SkipWithError("no PostgreSQL server");
        return;
    }
    db::Connection& c = *b->conn;
    auto d = Invoice();
    DocContext ctx;
    ctx.conn = &c;
    ctx.settings = d->Settings();
    d->header.tno = 1;
    const int docId = SaveStockDocument(ctx, *d).docId;
    mdlGeneral::ReleaseAllEditLocks();
    std::vector<StoredRows> tables = {Stored(c, QStringLiteral("Doc_Header"), QStringLiteral("Doc_Id"), docId),
                                      Stored(c, QStringLiteral("Stock_Delv"), QStringLiteral("Delv_Id"), docId),
                                      Stored(c, QStringLiteral("daybook"), QStringLiteral("Sr_No"), docId)};
    qint64 base = 1000000;
    for (auto _ : state) {
        base += 1000;
        for (StoredRows& t : tables)
            for (QVariantList& r : t.rows) {
                r[t.idCol] = r[t.idCol].toLongLong() % 1000 + base;
                r[t.docCol] = base;
            }
        db::Transaction tr(c);
        for (const StoredRows& t : tables)
            c.InsertRows(t.table, t.cols, t.rows);
        tr.Commit();
    }
    state.SetItemsProcessed(state.iterations());
    gCompanyConn.reset();
}
BENCHMARK(BM_BareInserts)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Several desktops saving at once on the server: each process saves
// kPerProcess invoices of one type and series on its own connection.  The
// figure is invoices a second over all processes.
constexpr int kPerProcess = 40;
void BM_ParallelSaves(benchmark::State& state)
{
    const int procs = int(state.range(0));
    auto b = OpenCompany(true);
    if (!b) {
        state.SkipWithError("no PostgreSQL server");
        return;
    }
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        std::vector<pid_t> pids;
        for (int p = 0; p < procs; ++p) {
            const pid_t pid = ::fork();
            if (pid == 0) {
                (void)new db::ConnectionPtr(std::move(gCompanyConn)); // the parent's socket stays untouched
                (void)new std::unique_ptr<bench::BenchDb>(std::move(b));
                auto conn = db::Connection::OpenPostgres(testsupport::PgServerParams(
                    QString::fromLocal8Bit(qgetenv("VJ_BENCH_SCHEMA"))));
                gCompanyConn = conn;
                auto d = Invoice();
                DocContext ctx;
                ctx.conn = conn.get();
                ctx.settings = d->Settings();
                for (int i = 0; i < kPerProcess; ++i) {
                    // As the window proposes it: the next number of the series.
                    d->header.docId = 0;
                    d->header.tno = conn->Scalar(QStringLiteral("SELECT COALESCE(MAX(TNo), 0) + 1 FROM Doc_Header "
                                                                "WHERE Tt_Id = 1 AND TSeries = 'A'"))
                                        .toInt();
                    if (!SaveStockDocument(ctx, *d).saved)
                        ::_exit(2);
                }
                ::_exit(0);
            }
            pids.push_back(pid);
        }
        bool ok = true;
        for (pid_t pid : pids) {
            int status = 0;
            ::waitpid(pid, &status, 0);
            ok = ok && WIFEXITED(status) && WEXITSTATUS(status) == 0;
        }
        if (!ok) {
            state.SkipWithError("a save failed");
            break;
        }
        state.SetIterationTime(clock.nsecsElapsed() / 1e9);
    }
    state.SetItemsProcessed(state.iterations() * procs * kPerProcess);
    gCompanyConn.reset();
}
BENCHMARK(BM_ParallelSaves)->Arg(1)->Arg(8)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    bench::AnswerMessagesOk();
    return bench::RunBenchmarks(argc, argv);
}
