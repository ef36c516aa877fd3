// The report engine on the sample report over 10,000 rows from SQLite:
// query to first page painted (page count known), and the whole PDF export,
// beside the bare query of the same rows.
#include "RatioReport.h"
#include "platform/db/Connection.h"
#include "platform/reports/Formulas.h"
#include "platform/reports/LayoutReader.h"
#include "platform/reports/Paginator.h"
#include "platform/reports/ReportExport.h"
#include "platform/reports/ReportRender.h"
#include "../tests/platform/reports/SampleReport.h"

#include <QGuiApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr int kRows = 10000;
db::ConnectionPtr g_conn;
std::shared_ptr<const reports::Layout> g_layout;
QTemporaryDir* g_dir = nullptr;

void BareQuery(benchmark::State& st)
{
    for (auto _ : st) {
        db::Recordset rs = g_conn->OpenRecordset(sample::Query().main.sql, sample::Query().main.values);
        benchmark::DoNotOptimize(rs.RecordCount());
    }
}

void QueryToFirstPage(benchmark::State& st)
{
    const reports::FormulaRegistry fns;
    int pages = 0;
    for (auto _ : st) {
        const reports::ReportData data = reports::LoadData(*g_conn, sample::Query());
        const reports::Document doc = reports::Paginate(g_layout, data, {{"Title", "Sales"}}, fns);
        const QImage img = reports::RenderPage(doc, 0, 96);
        pages = doc.PageCount();
        benchmark::DoNotOptimize(img.bits());
    }
    st.counters["pages"] = pages;
}

void PdfExport(benchmark::State& st)
{
    const reports::FormulaRegistry fns;
    const reports::ReportData data = reports::LoadData(*g_conn, sample::Query());
    const reports::Document doc = reports::Paginate(g_layout, data, {{"Title", "Sales"}}, fns);
    for (auto _ : st) {
        const QString err = reports::ExportPdf(doc, g_dir->filePath("sample.pdf"));
        if (!err.isEmpty())
            st.SkipWithError(err.toStdString().c_str());
    }
    st.counters["pages"] = doc.PageCount();
}

} // namespace

BENCHMARK(BareQuery)->Unit(benchmark::kMillisecond);
BENCHMARK(QueryToFirstPage)->Unit(benchmark::kMillisecond);
BENCHMARK(PdfExport)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char** argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTemporaryDir dir;
    g_dir = &dir;
    g_conn = db::Connection::OpenSQLite(dir.filePath("bench.db"), true);
    sample::CreateTable(*g_conn, kRows);
    g_layout = std::make_shared<reports::Layout>(reports::ReadLayout(sample::LayoutPath(), reports::FormulaRegistry()));
    bench::RunBenchmarks(argc, argv);
    g_conn.reset();
    return 0;
}
