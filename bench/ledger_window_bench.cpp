// The ledger-style report window on a 100,000-row ledger from SQLite: the
// hand-over (query, layout columns) to the window's first screen painted,
// beside the bare query of the same rows.
#include "RatioReport.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "reportengine/ClsDataBase.h"
#include "reportengine/mdlOnscreen.h"
#include "reportengine/ui/RptLedger.h"
#include "session/schema/Schema.h"

#include <QApplication>
#include <QPixmap>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr int kRows = 100000;
constexpr int kLayout = 2500;
db::ConnectionPtr g_conn;
const QString kQuery = QStringLiteral(
    "SELECT party AS \"101\", trdate AS \"102\", particulars AS \"103\", vouno AS \"104\", debit AS \"997\", "
    "credit AS \"998\", 0 AS \"999\", doc_id AS ZoomCol FROM ldg ORDER BY party, trdate, doc_id");

void BareQuery(benchmark::State& st)
{
    for (auto _ : st) {
        db::Recordset rs = g_conn->OpenRecordset(kQuery);
        benchmark::DoNotOptimize(rs.RecordCount());
    }
}

void GetScreenToFirstScreen(benchmark::State& st)
{
    std::unique_ptr<RptLedger> shown;
    mdlOnscreen::RegisterViewers(nullptr, [&](const mdlOnscreen::LedgerWindowArgs& a) {
        shown = std::make_unique<RptLedger>();
        shown->objLdg = a.ledger;
        shown->Objparams = a.params;
        shown->FrmCaption = a.caption;
        shown->resize(1200, 700);
        shown->show();
        shown->Load();
    });
    int rows = 0;
    for (auto _ : st) {
        ClsDataBase d;
        d.Cnn = g_conn;
        d.QryStr = {kQuery, {}};
        d.GetScreen(kLayout, 0, 0, 1, nullptr);
        const QPixmap first = shown->grab();
        benchmark::DoNotOptimize(first.cacheKey());
        rows = shown->objLdg->grd.RowCount();
        shown.reset();
    }
    st.counters["grid rows"] = rows;
    mdlOnscreen::RegisterViewers(nullptr, nullptr);
}

void MakeLedger(db::Connection& c)
{
    schema::CreateDatabase(c, schema::DbKind::Core);
    c.Execute("INSERT INTO ddp_page (DD_ID, DD_Type, DD_Name, Task_Type, DD_Width, DD_Height) "
              "VALUES (2500, 0, 'Account Ledger', 1, 130, 72)");
    const char* cols[][5] = {{"101", "Party", "0", "0", "0"},     {"102", "Date", "1", "12", "0"},
                             {"103", "Particulars", "2", "30", "0"}, {"104", "Vou. No", "3", "12", "0"},
                             {"997", "Debit", "4", "14", "1"},     {"998", "Credit", "5", "14", "1"},
                             {"999", "Balance", "6", "16", "1"}};
    for (const auto& k : cols)
        c.Execute("INSERT INTO ddp_Cols (DD_ID, Obj_Section, Obj_ID, Obj_Caption, Obj_Left, Obj_Width, Obj_Type, "
                  "Obj_GrdTot, Obj_SubTot, Obj_Decimals, Obj_RunBal, Obj_RBalSgn, Row_ID) "
                  "VALUES (2500, 2, ?, ?, ?, ?, ?, 1, 1, 2, '997,998', 'Dr,Cr', 0)",
                  {k[0], k[1], QString(k[2]).toInt(), QString(k[3]).toInt(), QString(k[4]).toInt()});
    c.Execute("CREATE TABLE ldg (party TEXT, trdate TEXT, particulars TEXT, vouno TEXT, debit REAL, credit REAL, "
              "doc_id INTEGER)");
    db::Transaction t(c);
    std::vector<QVariantList> rows;
    for (int i = 0; i < kRows; ++i)
        rows.push_back({QStringLiteral("Party %1").arg(i % 200, 3, 10, QChar('0')),
                        QStringLiteral("2024-%1-%2").arg(4 + i % 9, 2, 10, QChar('0')).arg(1 + i % 28, 2, 10, QChar('0')),
                        i % 3 ? "Sales" : "Receipt", QStringLiteral("S/%1").arg(i), i % 3 ? 100.0 + i % 50 : 0.0,
                        i % 3 ? 0.0 : 250.0, i + 1});
    c.InsertRows("ldg", {"party", "trdate", "particulars", "vouno", "debit", "credit", "doc_id"}, rows);
    t.Commit();
}

} // namespace

BENCHMARK(BareQuery)->Unit(benchmark::kMillisecond);
BENCHMARK(GetScreenToFirstScreen)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char** argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dir;
    g_conn = db::Connection::OpenSQLite(dir.filePath("bench.db"), true);
    MakeLedger(*g_conn);
    bench::RunBenchmarks(argc, argv);
    g_conn.reset();
    return 0;
}
