#include "large_company.h"
#include "BenchDb.h"
#include "session/schema/Schema.h"
#include "session/startup/Installation.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QMap>
#include <cstdio>
#include <random>

namespace bench {

QDate LargeYearStart() { return QDate(2024, 4, 1); }

namespace {
QString Name(const LargeCompanySizes& s) { return QStringLiteral("large_%1_%2").arg(s.accounts).arg(s.dayBookRows); }

struct Ledger {
    int id;
    int kind; // 0 debtor, 1 creditor, 2 sales, 3 purchase, 4 expense, 5 bank, 6 tax, 7 other asset/liability
};

// The chart: under the template's level-1 groups, sub-groups (level 2) and
// their ledgers (level 3); areas, salesmen and addresses for the parties.
std::vector<Ledger> MakeChart(db::Connection& c, const LargeCompanySizes& s, std::mt19937& rng)
{
    struct Family {
        int parent;
        const char* name;
        int kind;
        int share; // per thousand of the accounts
        int subType;
    };
    const Family families[] = {
        {14, "Debtors", 0, 560, 0},  {20, "Creditors", 1, 280, 0}, {23, "Sales", 2, 20, 13},
        {24, "Purchases", 3, 20, 12}, {28, "Expenses", 4, 80, 101}, {13, "Banks", 5, 10, 0},
        {21, "GST", 6, 10, 0},       {16, "Advances", 7, 20, 0},
    };
    const int areas = 40, salesmen = 25;
    std::vector<QVariantList> area, sm, acc, adr;
    for (int a = 1; a <= areas; ++a)
        area.push_back({a, QStringLiteral("Area %1").arg(a), 0, 0, 0, a, a});
    for (int m = 1; m <= salesmen; ++m)
        sm.push_back({m, QStringLiteral("Salesman %1").arg(m)});
    c.InsertRows(QStringLiteral("Areas"), {"Area_Id", "Area_Name", "Usage_Type", "Rec_higher", "Rec_level", "Rec_index", "Rec_order"}, area);
    c.InsertRows(QStringLiteral("SALESMEN"), {"Salesman_Id", "SalesMan_Name"}, sm);

    QHash<int, QString> mg;
    QHash<int, int> level;
    for (db::Recordset rs = c.OpenRecordset(QStringLiteral("SELECT Act_Id, Act_MG, Rec_level FROM Accmst")); !rs.Eof();
         rs.MoveNext()) {
        mg.insert(rs.GetInt("Act_Id"), rs.GetString("Act_MG"));
        level.insert(rs.GetInt("Act_Id"), rs.GetInt("Rec_level"));
    }
    std::vector<Ledger> ledgers;
    int id = 10000;
    for (const Family& f : families) {
        const int count = std::max(2, s.accounts * f.share / 1000);
        const int groups = std::max(1, count / 50);
        const int lvl = level.value(f.parent) + 1;
        std::vector<int> groupIds;
        for (int g = 0; g < groups; ++g) {
            groupIds.push_back(++id);
            acc.push_back({id, QStringLiteral("%1 group %2").arg(QLatin1String(f.name)).arg(g + 1), mg.value(f.parent),
                           QStringLiteral("G"), f.parent, lvl, 100 + g, 0, 0});
        }
        for (int i = 0; i < count; ++i) {
            const int parent = groupIds[size_t(i % groups)];
            acc.push_back({++id, QStringLiteral("%1 %2").arg(QLatin1String(f.name)).arg(i + 1), mg.value(f.parent),
                           QStringLiteral("A"), parent, lvl + 1, i / groups + 1, f.subType, int(rng() % salesmen) + 1});
            adr.push_back({id, QStringLiteral("Town %1").arg(rng() % 300), QStringLiteral("98%1").arg(rng() % 100000000),
                           int(rng() % areas) + 1});
            ledgers.push_back({id, f.kind});
        }
    }
    c.InsertRows(QStringLiteral("Accmst"),
                 {"Act_Id", "Act_Name", "Act_MG", "Act_Cat", "Rec_higher", "Rec_level", "Rec_index", "Act_ST", "SM_ID"}, acc);
    c.InsertRows(QStringLiteral("AccAdr"), {"Act_id", "Act_Town", "Act_Ph1", "area_id"}, adr);

    // Rec_order in tree order.
    QHash<int, QList<QPair<int, int>>> children;
    for (db::Recordset rs = c.OpenRecordset(QStringLiteral("SELECT Act_Id, Rec_higher, Rec_index FROM Accmst")); !rs.Eof();
         rs.MoveNext())
        children[rs.GetInt("Rec_higher")] << qMakePair(rs.GetInt("Rec_index"), rs.GetInt("Act_Id"));
    std::vector<QVariantList> orders;
    std::function<void(int)> walk = [&](int parent) {
        auto list = children.value(parent);
        std::sort(list.begin(), list.end());
        for (const auto& ch : list) {
            orders.push_back({int(orders.size()) + 1, ch.second});
            walk(ch.second);
        }
    };
    walk(0);
    for (const QVariantList& o : orders)
        c.Execute(QStringLiteral("UPDATE Accmst SET Rec_order = ? WHERE Act_Id = ?"), o);
    return ledgers;
}

void MakeDayBook(db::Connection& c, const std::vector<Ledger>& ledgers, const LargeCompanySizes& s, std::mt19937& rng)
{
    std::vector<std::vector<int>> byKind(8);
    for (const Ledger& l : ledgers)
        byKind[size_t(l.kind)].push_back(l.id);
    const auto pick = [&](int kind) { const auto& v = byKind[size_t(kind)]; return v[rng() % v.size()]; };
    const QStringList cols = {"Sr_No", "TRdate", "Act_ID", "Amount", "Type", "Contra_Id", "Doc_ID", "Doc_Type",
                              "Div_No", "Narration", "Tno"};
    std::vector<QVariantList> batch;
    int sr = 0, doc = 0;
    const QDate start = LargeYearStart();
    const auto row = [&](const QDate& d, int act, double amt, const char* type, int contra, int docId, int series,
                         int div, const QString& narr) {
        batch.push_back({++sr, d, act, amt, QString::fromLatin1(type), contra, docId, series, div, narr, docId});
    };
    const auto flush = [&](bool force) {
        if (batch.size() >= 20000 || (force && !batch.empty())) {
            c.InsertRows(QStringLiteral("daybook"), cols, batch);
            batch.clear();
        }
    };
    db::Transaction tr(c);
    // Openings of every ledger that carries one.
    for (const Ledger& l : ledgers)
        if (l.kind == 0 || l.kind == 1 || l.kind == 5 || l.kind == 7) {
            const double amt = double(rng() % 5000000) / 100;
            row(start, l.id, amt, (l.kind == 1) ? "C" : "D", 5, -1, 1, 1, QStringLiteral("Opening"));
            row(start, 5, amt, (l.kind == 1) ? "D" : "C", l.id, -1, 1, 1, QStringLiteral("Opening"));
        }
    const int gstOut = byKind[6][0], gstIn = byKind[6][1 % byKind[6].size()];
    while (sr < s.dayBookRows) {
        const QDate d = start.addDays(int(rng() % 365));
        const int series = int(rng() % 4), div = int(rng() % 2) + 1;
        const double net = double(rng() % 10000000) / 100 + 1, tax = std::round(net * 9) / 100;
        ++doc;
        switch (rng() % 8) {
        case 0: case 1: case 2: { // GST sale: party, sales, two halves of the tax
            const int party = pick(0), sale = pick(2);
            row(d, party, net + 2 * tax, "D", sale, doc, series, div, QStringLiteral("Sale"));
            row(d, sale, net, "C", party, doc, series, div, QStringLiteral("Sale"));
            row(d, gstOut, tax, "C", party, doc, series, div, QStringLiteral("CGST"));
            row(d, gstOut, tax, "C", party, doc, series, div, QStringLiteral("SGST"));
            break;
        }
        case 3: { // GST purchase
            const int party = pick(1), purchase = pick(3);
            row(d, purchase, net, "D", party, doc, series, div, QStringLiteral("Purchase"));
            row(d, gstIn, tax, "D", party, doc, series, div, QStringLiteral("CGST"));
            row(d, gstIn, tax, "D", party, doc, series, div, QStringLiteral("SGST"));
            row(d, party, net + 2 * tax, "C", purchase, doc, series, div, QStringLiteral("Purchase"));
            break;
        }
        case 4: // cash receipt (the cash account is the contra of R rows) and payment
            row(d, pick(0), net, "R", 6, doc, series, div, QStringLiteral("Cash received"));
            row(d, pick(rng() % 2 ? 1 : 4), net / 2, "P", 6, doc, series, div, QStringLiteral("Cash paid"));
            break;
        case 5: { // bank receipt with a cheque
            const int bank = pick(5), party = pick(0);
            row(d, bank, net, "D", party, doc, series, div, QStringLiteral("Chq %1").arg(rng() % 1000000));
            row(d, party, net, "C", bank, doc, series, div, QStringLiteral("Chq received"));
            break;
        }
        case 6: { // bank payment with a cheque
            const int bank = pick(5), party = pick(1);
            row(d, party, net, "D", bank, doc, series, div, QStringLiteral("Chq %1").arg(rng() % 1000000));
            row(d, bank, net, "C", party, doc, series, div, QStringLiteral("Chq issued"));
            break;
        }
        default: { // journal: an expense against a creditor or an advance
            const int exp = pick(4), other = pick(rng() % 2 ? 1 : 7);
            row(d, exp, net, "D", other, doc, series, div, QStringLiteral("Journal"));
            row(d, other, net, "C", exp, doc, series, div, QStringLiteral("Journal"));
            break;
        }
        }
        flush(false);
    }
    flush(true);
    tr.Commit();
}

void Generate(db::Connection& c, db::Connection& work, const LargeCompanySizes& s)
{
    std::fprintf(stderr, "making the large company (%d accounts, %d rows)...\n", s.accounts, s.dayBookRows);
    installation::CreateCompanyDatabase(c);
    schema::CreateDatabase(work, schema::DbKind::Work);
    std::mt19937 rng(20240401);
    std::vector<Ledger> ledgers;
    {
        db::Transaction tr(c);
        ledgers = MakeChart(c, s, rng);
        tr.Commit();
    }
    MakeDayBook(c, ledgers, s, rng);
    c.Execute(QStringLiteral("CREATE TABLE bench_done (ok INTEGER)"));
    c.Execute(c.IsPostgres() ? QStringLiteral("VACUUM ANALYZE") : QStringLiteral("ANALYZE"));
}
} // namespace

LargeCompany OpenLargeCompany(db::Dialect engine, const LargeCompanySizes& s)
{
    LargeCompany out;
    const QString name = Name(s);
    if (engine == db::Dialect::SQLite) {
        const QString dir = qEnvironmentVariable("VJ_BENCH_DIR", QStringLiteral("bench-data"));
        QDir().mkpath(dir);
        const QString file = QDir(dir).filePath(name + QStringLiteral(".db"));
        const QString workFile = QDir(dir).filePath(name + QStringLiteral("_work.db"));
        auto c = db::Connection::OpenSQLite(file, true);
        if (!c->TableExists(QStringLiteral("bench_done"))) {
            c.reset();
            QFile::remove(file);
            QFile::remove(workFile);
            c = db::Connection::OpenSQLite(file, true);
            auto w = db::Connection::OpenSQLite(workFile, true);
            Generate(*c, *w, s);
        }
        c->Execute(QStringLiteral("ATTACH DATABASE ? AS vjinfo"), {workFile});
        out.conn = c;
        out.workPrefix = QStringLiteral("vjinfo.");
        return out;
    }
    const db::PgParams admin = bench::ServerParams({});
    if (admin.host.isEmpty() || !QFileInfo::exists(admin.host + QStringLiteral("/.s.PGSQL.5439")))
        return out;
    auto a = db::Connection::OpenPostgres(admin);
    const QString workSchema = name + QStringLiteral("_work");
    const bool done = !a->Scalar(QStringLiteral("SELECT 1 FROM information_schema.tables WHERE table_schema = ? AND "
                                                "table_name = 'bench_done'"),
                                 {name})
                           .isNull();
    if (!done) {
        for (const QString& sc : {name, workSchema})
            a->Execute(QStringLiteral("DROP SCHEMA IF EXISTS %1 CASCADE").arg(sc));
        schema::CreatePgSchema(*a, name);
        schema::CreatePgSchema(*a, workSchema);
        {
            auto c = db::Connection::OpenPostgres(bench::ServerParams(name));
            auto w = db::Connection::OpenPostgres(bench::ServerParams(workSchema));
            Generate(*c, *w, s);
        }
        // Once the generator's connections are gone, so that every page of
        // the day book can be marked visible to all (index-only scans).
        auto c = db::Connection::OpenPostgres(bench::ServerParams(name));
        c->Execute(QStringLiteral("VACUUM ANALYZE daybook"));
    }
    out.conn = db::Connection::OpenPostgres(bench::ServerParams(name));
    out.workPrefix = workSchema + QLatin1Char('.');
    return out;
}

LargeCompany& SharedLargeCompany(db::Dialect engine, const std::function<void(LargeCompany&)>& prepare)
{
    static QMap<int, LargeCompany> open;
    if (!open.contains(int(engine))) {
        LargeCompany co = OpenLargeCompany(engine);
        if (prepare)
            prepare(co);
        open.insert(int(engine), co);
    }
    return open[int(engine)];
}

} // namespace bench
