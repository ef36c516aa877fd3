// Saving and posting a 50-line bank receipt with cheques and line discounts
// (checks, ids, number lock, header, 102 posting rows, 50 cheque rows, in one
// transaction), per voucher, on both engines.  Beside it, the bare inserts of
// the same rows (header, day-book and cheque rows in one transaction).
// Argument 0: SQLite (a file in a temporary folder), 1: PostgreSQL (the
// server whose socket folder is VJ_BENCH_PG_DIR or VJ_PG_TEST_DIR).
#include "BenchDb.h"
#include "RatioReport.h"
#include "platform/msg/MsgBox.h"
#include "session/schema/Schema.h"
#include "session/startup/Installation.h"
#include "shared/general/SessionState.h"
#include "shared/general/mdlGeneral.h"
#include "vouchers/VoucherIO.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr int kBank = 20001, kDiscount = 20002, kParty = 20010, kLines = 50;

struct Company {
    QTemporaryDir dir;
    db::ConnectionPtr conn;
};

// A fresh company with the accounts and the receipt type; null without a server.
std::unique_ptr<Company> OpenCompany(bool pg, const char* name)
{
    auto co = std::make_unique<Company>();
    if (!pg) {
        co->conn = db::Connection::OpenSQLite(co->dir.filePath(QStringLiteral("bench.vjd")), true);
    } else {
        const db::PgParams admin = bench::ServerParams({});
        if (admin.host.isEmpty() || !QFileInfo::exists(admin.host + QStringLiteral("/.s.PGSQL.5439")))
            return nullptr;
        auto a = db::Connection::OpenPostgres(admin);
        a->Execute(QStringLiteral("DROP SCHEMA IF EXISTS %1 CASCADE").arg(QLatin1String(name)));
        schema::CreatePgSchema(*a, QLatin1String(name));
        co->conn = db::Connection::OpenPostgres(bench::ServerParams(QLatin1String(name)));
    }
    db::Connection& c = *co->conn;
    installation::CreateCompanyDatabase(c);
    for (int id : {kBank, kDiscount})
        c.Execute(QStringLiteral("INSERT INTO Accmst (Act_Id, Act_Name, Act_Cat, Act_MG, Rec_higher, Rec_level) "
                                 "VALUES (?, ?, 'A', 'A', 1, 2)"),
                  {id, QStringLiteral("Ledger %1").arg(id)});
    for (int i = 0; i < kLines; ++i)
        c.Execute(QStringLiteral("INSERT INTO Accmst (Act_Id, Act_Name, Act_Cat, Act_MG, Rec_higher, Rec_level) "
                                 "VALUES (?, ?, 'A', 'A', 14, 3)"),
                  {kParty + i, QStringLiteral("Party %1").arg(i)});
    c.Execute(QStringLiteral("INSERT INTO TTYPES (TT_ID, TType, VouchType, InWard, DBSave, trmode, Series, SeriesType, "
                             "LineWiseAccount, Vformat) VALUES (12, 'Bank Receipt', 'Receipt', -1, 0, 1, 'A', 1, ?, 0)"),
              {kDiscount});
    gCompanyConn = co->conn;
    gCompanyId = QStringLiteral("001");
    gFinYear = QStringLiteral("2015");
    gFyDataLocation = co->dir.path();
    gUserId = 1;
    return co;
}

std::unique_ptr<vouchers::Voucher> Receipt(db::Connection& c)
{
    auto v = std::make_unique<vouchers::Voucher>(vouchers::LoadVoucherType(c, 12, QStringLiteral("R")));
    v->header.date = QDate(2015, 4, 30);
    v->header.series = QStringLiteral("A");
    v->header.accountId = kBank;
    v->header.accountName = QStringLiteral("Bank");
    v->header.narration = QStringLiteral("Collections");
    for (int r = 1; r <= kLines; ++r) {
        v->SetLine(r, kParty + r - 1, 1000 + r, r % 3 ? 10 : 0, QStringLiteral("Bill %1").arg(r));
        v->SetText(r, vouchers::vcol::ChqType, QStringLiteral("Cheque"));
        v->SetText(r, vouchers::vcol::ChqNo, QStringLiteral("%1").arg(400000 + r));
        v->SetText(r, vouchers::vcol::ChqDate, QStringLiteral("28/Apr/2015"));
        v->SetText(r, vouchers::vcol::BankName, QStringLiteral("State Bank"));
    }
    return v;
}

void BM_SaveBankReceipt(benchmark::State& state)
{
    const bool pg = state.range(0) == 1;
    auto co = OpenCompany(pg, "bench_voucher_save");
    if (!co) {
        state.SkipWithError("no PostgreSQL server");
        return;
    }
    auto v = Receipt(*co->conn);
    vouchers::VoucherContext ctx;
    ctx.userId = 1;
    int n = 0;
    for (auto _ : state) {
        v->header.docId = 0;
        v->header.edmode = false;
        v->header.number = QString::number(++n);
        const auto r = vouchers::SaveVoucher(*co->conn, ctx, *v, vouchers::SaveCommand::Save);
        if (!r.saved) {
            state.SkipWithError("save failed");
            break;
        }
    }
    state.SetItemsProcessed(state.iterations());
    mdlGeneral::ReleaseAllEditLocks();
    gCompanyConn.reset();
}
BENCHMARK(BM_SaveBankReceipt)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The same rows written straight: one header, the posting rows and the
// cheque rows, in one transaction.
void BM_BareInserts(benchmark::State& state)
{
    const bool pg = state.range(0) == 1;
    auto co = OpenCompany(pg, "bench_voucher_bare");
    if (!co) {
        state.SkipWithError("no PostgreSQL server");
        return;
    }
    db::Connection& c = *co->conn;
    auto v = Receipt(c);
    const posting::DocumentPosting p = vouchers::BuildVoucherPosting(*v, {}, 1, 1);
    std::vector<QVariantList> rows, cheques;
    for (const posting::BookRow& b : p.rows)
        rows.push_back({b.srNo, b.trDate, b.actId, b.amount, b.type, b.contraId, b.docId, b.narration, b.discount,
                        b.vtype.isEmpty() ? db::Null() : QVariant(b.vtype)});
    for (const posting::ChequeRow& q : p.cheques)
        cheques.push_back({q.srNo, 0, q.chqType, q.chqNo, q.chqDate, q.bankName});
    const QStringList rowCols = {"Sr_No", "TRdate", "Act_ID", "Amount", "Type", "Contra_Id", "Doc_ID", "Narration",
                                 "Discount", "Vtype"};
    qint64 base = 0;
    int doc = 0;
    for (auto _ : state) {
        ++doc;
        base += 1000;
        for (auto& r : rows)
            r[0] = r[0].toLongLong() % 1000 + base, r[6] = doc;
        for (auto& q : cheques)
            q[0] = q[0].toLongLong() % 1000 + base;
        db::Transaction t(c);
        c.InsertRows(QStringLiteral("Doc_Header"),
                     {"Doc_Id", "Tt_Id", "TSeries", "TNo", "Doc_Date", "Act_ID", "Bill_Amt", "Narration"},
                     {{doc, 12, QStringLiteral("A"), doc, QDate(2015, 4, 30), kBank, 50000.0, QStringLiteral("x")}});
        c.InsertRows(QStringLiteral("daybook"), rowCols, rows);
        c.InsertRows(QStringLiteral("bnktran"), {"Sr_No", "Mode", "Chqtype", "chqno", "ChqDate", "Bname"}, cheques);
        t.Commit();
    }
    state.SetItemsProcessed(state.iterations());
    gCompanyConn.reset();
}
BENCHMARK(BM_BareInserts)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    bench::AnswerMessagesOk();
    return bench::RunBenchmarks(argc, argv);
}
