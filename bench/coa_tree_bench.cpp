// The list of accounts on a large chart: 20,000 accounts in 200 groups, each
// account with a year's opening bills (three rows), on SQLite.  The figure
// beside it is the bare engine work: the same two reads without building
// the lines.
#include "masters/ChartTree.h"
#include "session/startup/Installation.h"
#include "shared/general/SessionState.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

struct Company {
    QTemporaryDir dir;
    db::ConnectionPtr conn;
    Company(int groups, int accounts, int billsPerAccount)
    {
        conn = db::Connection::OpenSQLite(dir.filePath("bench.vjs"), true);
        installation::CreateCompanyDatabase(*conn);
        std::vector<QVariantList> acc, adr, day;
        int order = 1000, sr = 0;
        const int perGroup = accounts / groups;
        for (int g = 0; g < groups; ++g) {
            const int gid = 100000 + g;
            acc.push_back({gid, QStringLiteral("Group %1").arg(g), QStringLiteral("G%1").arg(g), "G", "A", 14, 3, g + 1,
                           ++order});
            for (int a = 0; a < perGroup; ++a) {
                const int id = 200000 + g * perGroup + a;
                acc.push_back({id, QStringLiteral("Party %1").arg(id), QStringLiteral("P%1").arg(id), "A", "A", gid, 4,
                               a + 1, ++order});
                adr.push_back({id, QStringLiteral("Town %1").arg(id % 97)});
                for (int b = 0; b < billsPerAccount; ++b)
                    day.push_back({++sr, QDate(2024, 1 + b % 3, 1 + id % 28), id, 100.0 + (id * 7 + b) % 900,
                                   b % 3 == 2 ? "C" : "D", -1, 0, 1 + id % 3});
            }
        }
        conn->InsertRows("Accmst", {"Act_Id", "Act_Name", "Act_Code", "Act_Cat", "Act_MG", "Rec_higher", "Rec_level",
                                    "Rec_index", "Rec_order"},
                         acc);
        conn->InsertRows("AccAdr", {"Act_id", "Act_Town"}, adr);
        conn->InsertRows("daybook", {"Sr_No", "TRdate", "Act_ID", "Amount", "Type", "Doc_ID", "Doc_Type", "Div_No"},
                         day);
    }
};

Company& Large()
{
    static Company c(200, 20000, 3);
    return c;
}

void BM_ChartTree(benchmark::State& state)
{
    Company& c = Large();
    for (auto _ : state)
        benchmark::DoNotOptimize(masters::LoadChartTree(*c.conn, 0, false, 54).lines.size());
}
BENCHMARK(BM_ChartTree)->Unit(benchmark::kMillisecond);

void BM_BareReads(benchmark::State& state)
{
    Company& c = Large();
    for (auto _ : state) {
        db::Recordset a = c.conn->OpenRecordset(
            "SELECT Act_ID, SUM(CASE WHEN Type = 'D' THEN COALESCE(Amount, 0) ELSE -COALESCE(Amount, 0) END) FROM "
            "daybook WHERE Doc_ID = -1 AND (Doc_Type IN (0, 3) OR Doc_Type IS NULL) GROUP BY Act_ID");
        db::Recordset b = c.conn->OpenRecordset(
            "SELECT Accmst.Act_Id, Act_Name, Act_MG, Act_Cat, Act_Code, Rec_higher, AccAdr.Act_Town FROM Accmst "
            "LEFT JOIN AccAdr ON Accmst.Act_Id = AccAdr.Act_id ORDER BY Accmst.Rec_order, Accmst.Act_Id");
        benchmark::DoNotOptimize(a.RecordCount() + b.RecordCount());
    }
}
BENCHMARK(BM_BareReads)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
