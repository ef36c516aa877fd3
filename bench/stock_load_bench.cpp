// Opening a saved 50-line credit GST sales invoice into the document model
// (header, party, lines with their items and charge sets, line and
// document charges recomputed, analysis values, parameters, installments,
// the party's day-book row), on both engines.  The invoice is the one the
// save benchmark saves, with its side records.  Beside it, the bare reads
// of the same rows: one query per table, every field read.
// Argument 0: SQLite (WAL, FULL sync), 1: PostgreSQL (VJ_PG_TEST_DIR).
#include "RatioReport.h"
#include "SaleInvoice.h"
#include "documents/DocCalc.h"
#include "documents/ItemLines.h"
#include "documents/StockLoad.h"
#include "documents/StockSave.h"
#include "documents/StockSideRecords.h"
#include "platform/msg/MsgBox.h"
#include "shared/general/SessionState.h"
#include "shared/general/mdlGeneral.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

namespace {

using namespace documents;
using namespace documents::linecol;
using bench::kCgst, bench::kFreight, bench::kLines, bench::kParty, bench::kSales, bench::kSgst;

std::shared_ptr<DocSettings> Settings()
{
    auto s = bench::InvoiceSettings();
    s->lineTax = true;
    s->addCharges = true;
    s->itemChargesType = 1;
    s->optFld1 = 1;
    for (auto [id, rate, style, act] : {std::tuple{7, 2.0, 0, 0}, {9, 1.0, 0, 0}, {12, 250.0, 2, kFreight}}) {
        ChargeDef d;
        d.id = id;
        d.rate = rate;
        d.style = style;
        d.accountId = act;
        d.typeId = 7;
        s->charges.insert(id, d);
    }
    s->chargeSets = {{3, {7, 9}}, {4, {12}}};
    s->vouSetNo = 4;
    return s;
}

struct Company {
    std::unique_ptr<bench::BenchDb> b;
    int docId = 0;
};

// A company holding the saved invoice: 50 lines of 50 items in charge set
// 3, a freight charge, two analysis values on the document and one a line,
// two parameters and two installments.
Company SavedInvoice(bool pg)
{
    Company co;
    co.b = bench::OpenCompany(pg);
    if (!co.b)
        return co;
    db::Connection& c = *co.b->conn;
    c.Execute(QStringLiteral("INSERT INTO Ttype_Prm (Tt_id, Pid, Pname, Type, def_value) VALUES "
                             "(1, 1, 'Vehicle No', 0, ''), (1, 2, 'Transporter', 1, 'Self')"));
    std::vector<QVariantList> items, groups;
    for (int i = 0; i < kLines; ++i) {
        items.push_back({100 + i, QStringLiteral("IT%1").arg(i), QStringLiteral("Item %1").arg(i)});
        groups.push_back({100 + i, 100 + i, 18, 3});
    }
    c.InsertRows(QStringLiteral("Items"), {"Item_ID", "Item_Code", "Item_Name"}, items);
    c.InsertRows(QStringLiteral("Item_Grp"), {"IC_ID", "ITEM_ID", "PsTax", "Chrg_Set"}, groups);

    StockDocument d(Settings());
    bench::InvoiceHeader(d);
    d.header.tno = 1;
    d.header.dueDate = QDate(2015, 5, 30);
    for (int i = 0; i < kLines; ++i) {
        const int r = d.lines.AddRow();
        DocLine& l = d.lines.Line(r);
        l.itemId = 100 + i;
        const double taxable = 1000 + i;
        for (auto [col, v] : {std::pair{Qty, 10.0}, {Rate, taxable / 10}, {Amount, taxable}, {TaxRate, 18.0},
                              {CgstRate, 9.0}, {SgstRate, 9.0}, {AccountId, double(kSales)},
                              {TaxAccountId, double(kCgst)}, {SgstTaxId, double(kSgst)}})
            l.Set(col, v);
        l.charges = GetLineChargeSet(d.S(), 3, true);
        if (i == 0)
            l.cell[Analysis] = QVariant::fromValue(FieldRows{{"4", "150"}});
        CalcLineCharges(d, r);
    }
    LoadDocCharges(d, {}, false);
    CalcCharges(d);
    d.analysis = {{"3", "1500"}, {"7", "200"}};
    d.params = ReadDocParams(c, 1, 0);
    d.params[0].value = QStringLiteral("AP 31 X 4455");
    d.installments = {{QDate(2015, 5, 10), QDate(2015, 5, 20), 30000}, {QDate(2015, 6, 10), {}, 29000}};
    DocContext ctx;
    ctx.conn = &c;
    ctx.settings = d.Settings();
    const SaveResult r = SaveStockDocument(ctx, d);
    mdlGeneral::ReleaseAllEditLocks();
    co.docId = r.saved ? r.docId : 0;
    return co;
}

void BM_LoadSalesInvoice(benchmark::State& state)
{
    Company co = SavedInvoice(state.range(0) == 1);
    if (!co.b || co.docId == 0) {
        state.SkipWithError(co.b ? "the invoice was not saved" : "no PostgreSQL server");
        return;
    }
    const auto s = Settings();
    DocContext ctx;
    ctx.conn = co.b->conn.get();
    ctx.settings = s;
    for (auto _ : state) {
        StockDocument d(s);
        const StockLoadResult r = LoadStockDocumentInto(ctx, d, co.docId);
        if (!r.found || r.lines != kLines) {
            state.SkipWithError("the invoice did not load whole");
            break;
        }
        benchmark::DoNotOptimize(d.netAmount);
    }
    state.SetItemsProcessed(state.iterations());
    gCompanyConn.reset();
}
BENCHMARK(BM_LoadSalesInvoice)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The same rows read bare through the database layer: one query per table
// the load reads, every field of every row taken.
void BM_BareReads(benchmark::State& state)
{
    Company co = SavedInvoice(state.range(0) == 1);
    if (!co.b || co.docId == 0) {
        state.SkipWithError(co.b ? "the invoice was not saved" : "no PostgreSQL server");
        return;
    }
    db::Connection& c = *co.b->conn;
    const QList<std::pair<QString, QVariantList>> queries = {
        {QStringLiteral("SELECT * FROM Doc_Header WHERE Doc_Id = ?"), {co.docId}},
        {QStringLiteral("SELECT * FROM NAME_TRAN WHERE Doc_Id = ?"), {co.docId}},
        {QStringLiteral("SELECT * FROM Accmst WHERE Act_Id = ?"), {kParty}},
        {QStringLiteral("SELECT s.*, i.Item_Code, i.Item_Name, g.PsTax, g.Chrg_Set FROM Stock_Delv s "
                        "LEFT JOIN Item_Grp g ON g.IC_ID = s.Ic_Id LEFT JOIN Items i ON i.Item_ID = g.ITEM_ID "
                        "WHERE s.Doc_Id = ? ORDER BY s.Lnno"),
         {co.docId}},
        {QStringLiteral("SELECT * FROM DOCCHDET WHERE Doc_Id = ? ORDER BY Ln_No, CIndx"), {co.docId}},
        {QStringLiteral("SELECT * FROM APM_VALUES WHERE DOC_ID = ? ORDER BY Ln_No, apm_id"), {co.docId}},
        {QStringLiteral("SELECT * FROM Ttype_Prm p LEFT JOIN PVALUES v ON v.PM_ID = p.Pid AND v.Doc_Id = ? "
                        "WHERE p.Tt_id = 1"),
         {co.docId}},
        {QStringLiteral("SELECT * FROM doc_split WHERE doc_id = ? ORDER BY split_no"), {co.docId}},
        {QStringLiteral("SELECT Sr_No FROM daybook WHERE Act_ID = ? AND Doc_ID = ?"), {kParty, co.docId}},
    };
    for (auto _ : state) {
        int fields = 0;
        for (const auto& [sql, params] : queries)
            for (db::Recordset rs = c.OpenRecordset(sql, params); !rs.Eof(); rs.MoveNext())
                for (int i = 0; i < rs.FieldCount(); ++i) {
                    benchmark::DoNotOptimize(rs.Field(i));
                    ++fields;
                }
        benchmark::DoNotOptimize(fields);
    }
    state.SetItemsProcessed(state.iterations());
    gCompanyConn.reset();
}
BENCHMARK(BM_BareReads)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    bench::AnswerMessagesOk();
    return bench::RunBenchmarks(argc, argv);
}
