// The item lists on a large company: 50,000 items in 100 groups (and as
// many companies), and 50,000 parties for the account pick list, on SQLite.
// Beside each window figure stands the bare engine work: the same query
// read to its end.  A keystroke is one change of a filter box: a jump
// moves within the rows in memory, a re-query runs the statement again.
#include "RatioReport.h"
#include "masters/ItemList.h"
#include "masters/ui/FRM_COI.h"
#include "masters/ui/SelectItem_SSF.h"
#include "session/startup/Installation.h"
#include "shared/general/SessionHooks.h"
#include "shared/general/SessionState.h"
#include "shared/lists/PickListQuery.h"
#include "shared/lists/ui/SelectAcnt_SSF.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr int kItems = 50000;

struct Company {
    QTemporaryDir dir;
    db::ConnectionPtr conn;
    Company()
    {
        // VJ_BENCH_DIR keeps the generated company for a look with other tools.
        const QString folder = qEnvironmentVariable("VJ_BENCH_DIR", dir.path());
        QFile::remove(folder + "/bench.vjs");
        conn = db::Connection::OpenSQLite(folder + "/bench.vjs", true);
        installation::CreateCompanyDatabase(*conn);
        std::vector<QVariantList> groups, items, packs, accounts;
        int order = 10;
        for (int g = 0; g < 100; ++g) {
            groups.push_back({1000 + g, QStringLiteral("Group %1").arg(g, 3, 10, QLatin1Char('0')),
                              QStringLiteral("G%1").arg(g), "G", 0, 1, ++order});
            groups.push_back({2000 + g, QStringLiteral("Company %1").arg(g, 3, 10, QLatin1Char('0')),
                              QStringLiteral("C%1").arg(g), "C", 0, 1, ++order});
        }
        for (int i = 1; i <= kItems; ++i) {
            items.push_back({i, QStringLiteral("IT%1").arg(i, 5, 10, QLatin1Char('0')),
                             QStringLiteral("Item %1 %2").arg((i * 7919) % kItems, 5, 10, QLatin1Char('0')).arg(i % 13)});
            packs.push_back({i, i, 1000 + i % 100, 2000 + (i * 3) % 100, "Pcs", "Box", 12.0, 100.0 + i % 900,
                             120.0 + i % 900, 150.0, 110.0, "3401"});
            accounts.push_back({100000 + i, QStringLiteral("Party %1").arg((i * 7919) % kItems, 5, 10, QLatin1Char('0')),
                                QStringLiteral("P%1").arg(i), "A", "A", 14, 3, i, 100 + i});
        }
        conn->InsertRows("Groups", {"Grp_Id", "GRP_NAME", "Grp_Short", "Grp_Behave", "Rec_higher", "Rec_index", "Rec_Order"},
                         groups);
        conn->InsertRows("Items", {"Item_ID", "Item_Code", "Item_Name"}, items);
        conn->InsertRows("Item_Grp", {"IC_ID", "ITEM_ID", "GRP_ID", "Cat_Id", "Sale_PACK", "Pur_PACK", "PsTax", "PRate",
                                      "Srate", "MRP", "PTR", "HSNCODE"},
                         packs);
        conn->InsertRows("Accmst", {"Act_Id", "Act_Name", "Act_Code", "Act_Cat", "Act_MG", "Rec_higher", "Rec_level",
                                    "Rec_index", "Rec_order"},
                         accounts);
        gCompanyConn = conn;
    }
};

Company& Large()
{
    static Company c;
    return c;
}

lists::Statement ItemStatement()
{
    return lists::ItemPickStatement(db::Dialect::SQLite, {});
}

void BM_ItemPickFill(benchmark::State& state)
{
    Large();
    sessionhooks::itemSearchByCode = [] { return 0; };
    SelectItem_SSF d;
    const lists::Statement st = ItemStatement();
    for (auto _ : state)
        d.FillGrid(st.sql, st.params);
}
BENCHMARK(BM_ItemPickFill)->Unit(benchmark::kMillisecond);

void BM_ItemPickBareRead(benchmark::State& state)
{
    Company& c = Large();
    const lists::Statement st = ItemStatement();
    for (auto _ : state) {
        int n = 0;
        for (db::Recordset rs = c.conn->OpenRecordset(st.sql, st.params); !rs.Eof(); rs.MoveNext())
            n += rs.Field(0).toInt() > 0;
        benchmark::DoNotOptimize(n);
    }
}
BENCHMARK(BM_ItemPickBareRead)->Unit(benchmark::kMillisecond);

// A name near the end of the list: the jump walks almost every row.
void BM_ItemPickJumpKey(benchmark::State& state)
{
    Large();
    sessionhooks::itemSearchByCode = [] { return 0; };
    SelectItem_SSF d;
    const lists::Statement st = ItemStatement();
    d.FillGrid(st.sql, st.params);
    bool odd = false;
    for (auto _ : state) {
        d.Txt_Name->setText(odd ? QStringLiteral("Item 4999") : QStringLiteral("Item 49998"));
        odd = !odd;
    }
}
BENCHMARK(BM_ItemPickJumpKey)->Unit(benchmark::kMillisecond);

void BM_ItemPickRequeryKey(benchmark::State& state)
{
    Large();
    sessionhooks::itemSearchByCode = [] { return 1; };
    SelectItem_SSF d;
    const lists::Statement st = ItemStatement();
    d.FillGrid(st.sql, st.params);
    bool odd = false;
    for (auto _ : state) {
        d.Txt_Name->setText(odd ? QStringLiteral("4999") : QStringLiteral("49998"));
        odd = !odd;
    }
    sessionhooks::itemSearchByCode = [] { return 0; };
}
BENCHMARK(BM_ItemPickRequeryKey)->Unit(benchmark::kMillisecond);

void BM_AccountPickJumpKey(benchmark::State& state)
{
    Large();
    sessionhooks::itemSearchByCode = [] { return 0; };
    SelectAcnt_SSF d;
    d.FillGrid(lists::PartyPickQuery({}, {}));
    bool odd = false;
    for (auto _ : state) {
        d.Txt_Name->setText(odd ? QStringLiteral("Party 4999") : QStringLiteral("Party 49998"));
        odd = !odd;
    }
}
BENCHMARK(BM_AccountPickJumpKey)->Unit(benchmark::kMillisecond);

void BM_ItemListLines(benchmark::State& state)
{
    Company& c = Large();
    for (auto _ : state)
        benchmark::DoNotOptimize(masters::LoadItemList(*c.conn, true, 49).lines.size());
}
BENCHMARK(BM_ItemListLines)->Unit(benchmark::kMillisecond);

void BM_ItemListWindowFill(benchmark::State& state)
{
    Company& c = Large();
    FRM_COI w(c.conn);
    w.resize(1100, 600);
    for (auto _ : state)
        w.FillTree(0);
}
BENCHMARK(BM_ItemListWindowFill)->Unit(benchmark::kMillisecond);

void BM_ItemListBareRead(benchmark::State& state)
{
    Company& c = Large();
    const lists::Statement st = masters::ItemTreeStatement(db::Dialect::SQLite, true);
    for (auto _ : state) {
        int n = 0;
        for (db::Recordset rs = c.conn->OpenRecordset(st.sql, st.params); !rs.Eof(); rs.MoveNext())
            n += rs.Field(0).toInt() > 0;
        benchmark::DoNotOptimize(n);
    }
}
BENCHMARK(BM_ItemListBareRead)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    bench::RunBenchmarks(argc, argv);
    gCompanyConn.reset();
    return 0;
}
