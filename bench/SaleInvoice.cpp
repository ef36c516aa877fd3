#include "SaleInvoice.h"

#include "documents/StockSave.h"
#include "session/startup/Installation.h"
#include "shared/general/SessionState.h"

#include <QDir>

namespace bench {

using namespace documents;
using namespace documents::linecol;

std::unique_ptr<BenchDb> OpenCompany(bool pg)
{
    auto b = pg ? OpenPostgres() : OpenSQLite();
    if (!b)
        return nullptr;
    if (pg)
        qputenv("VJ_BENCH_SCHEMA", b->schema.toLocal8Bit());
    db::Connection& c = *b->conn;
    if (!pg)
        c.ExecuteScript(QStringLiteral("PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL;"));
    installation::CreateCompanyDatabase(c);
    for (int id : {kParty, kSales, kCgst, kSgst, kFreight})
        c.Execute(QStringLiteral("INSERT INTO Accmst (Act_Id, Act_Name, Act_Cat, Act_MG, Rec_higher, Rec_level) "
                                 "VALUES (?, ?, 'A', 'A', 1, 2)"),
                  {id, QStringLiteral("Ledger %1").arg(id)});
    c.Execute(QStringLiteral("INSERT INTO TTYPES (TT_ID, TType, VouchType, InWard, DBSave, Series, SeriesType, FirstOr) "
                             "VALUES (1, 'GST Sales', 'Sales', 0, 1, 'A', 1, 1)"));
    gCompanyConn = b->conn;
    gCompanyId = QStringLiteral("001");
    gFinYear = QStringLiteral("2015");
    gFyDataLocation = b->dir ? b->dir->path() : QDir::tempPath();
    gUserId = 1;
    return b;
}

std::shared_ptr<DocSettings> InvoiceSettings()
{
    auto s = std::make_shared<DocSettings>();
    s->ttId = 1;
    s->vouchType = QStringLiteral("Sales");
    s->ttype = QStringLiteral("GST Sales");
    s->dbSave = 1;
    s->taxType = 1;
    s->firstOr = 1;
    return s;
}

void InvoiceHeader(StockDocument& d)
{
    d.header.series = QStringLiteral("A");
    d.header.date = QDate(2015, 4, 30);
    d.header.mode = 1;
    d.header.partyId = kParty;
    d.header.party.name = QStringLiteral("Arun Traders");
}

std::unique_ptr<StockDocument> Invoice()
{
    auto d = std::make_unique<StockDocument>(InvoiceSettings());
    InvoiceHeader(*d);
    d->flags.mGSTApplies = true;
    d->flags.mLineTax = true;
    d->flags.HasDocCharges = true;
    for (int i = 0; i < kLines; ++i) {
        DocLine& l = d->lines.Line(d->lines.AddRow());
        l.itemId = 100 + i;
        const double taxable = 1000 + i;
        for (auto [col, v] : {std::pair{Qty, 10.0}, {Rate, taxable / 10}, {Amount, taxable}, {Taxable, taxable},
                              {CgstRate, 9.0}, {CgstAmt, taxable * 0.09}, {SgstRate, 9.0}, {SgstAmt, taxable * 0.09},
                              {NetAmount, taxable * 1.18}, {NetValue, taxable * 1.18}, {AccountId, double(kSales)},
                              {TaxAccountId, double(kCgst)}, {SgstTaxId, double(kSgst)}})
            l.Set(col, v);
        d->netAmount += taxable * 1.18;
    }
    ChargeRow ch;
    ch.chargeId = 1;
    ch.value = 250;
    ch.valueBlank = false;
    ch.accountId = kFreight;
    d->charges.Add(ch);
    d->netAmount += 250;
    return d;
}

} // namespace bench
