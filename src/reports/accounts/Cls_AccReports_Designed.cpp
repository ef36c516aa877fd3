// The fixed-layout outputs: the caller's rows (or the run's RepAgStmt rows)
// and the named parameters for the shipped layouts.  Nothing is shown here;
// the report window shows the result.
#include "acntsql/SqlFragments.h"
#include "platform/reports/LayoutReader.h"
#include "platform/reports/ReportDocument.h"
#include "reports/accounts/Cls_AccReports.h"
#include "reports/accounts/DesignedReports.h"
#include "platform/db/Recordset.h"
#include "shared/general/mdlGeneral.h"

#include <QDir>
#include <cmath>

using namespace accounts;

namespace {

double Round2(double v) { return std::round(v * 100.0) / 100.0; }

// The i-th value of a "|" list; empty when the list is shorter.
QString ListValue(const QString& list, int i) { return list.split(QLatin1Char('|')).value(i).trimmed(); }

QDate DateOf(const QVariant& v)
{
    if (v.typeId() == QMetaType::QDate)
        return v.toDate();
    if (v.typeId() == QMetaType::QDateTime)
        return v.toDateTime().date();
    return QDate::fromString(v.toString().left(10), Qt::ISODate);
}

QVariant DateTextOf(const QVariant& v)
{
    const QDate d = DateOf(v);
    return d.isValid() ? QVariant(DateText(d)) : QVariant(QString());
}

bool OpeningRow(const reports::FormulaContext& c) { return c.Value(QStringLiteral("rptOrder")).toInt() == 0; }

// A ledger amount as the columns show it: the opening row's only when the
// company shows the opening balance in the debit and credit columns.
double LedgerAmount(const reports::DataSet& d, int row, int amountCol, int orderCol, bool openingShown)
{
    if (!openingShown && d.rows[size_t(row)][size_t(orderCol)].toInt() == 0)
        return 0;
    return d.rows[size_t(row)][size_t(amountCol)].toDouble();
}

// The shown amounts of the account of the current row (a footer's row is
// the account's last), or of every row.
double LedgerSum(const reports::FormulaContext& c, const QString& column, bool wholeReport)
{
    const reports::DataSet* d = c.data;
    if (!d || c.row < 0)
        return 0;
    const int amount = d->Column(column), order = d->Column(QStringLiteral("rptOrder")),
              account = d->Column(QStringLiteral("Act_id"));
    if (amount < 0 || order < 0 || account < 0)
        return 0;
    const bool shown = c.Param(QStringLiteral("showDR_Cr_Columns")).toInt() != 0;
    double sum = 0;
    if (wholeReport) {
        for (int r = 0; r < d->RowCount(); ++r)
            sum += LedgerAmount(*d, r, amount, order, shown);
    } else {
        const QVariant id = d->rows[size_t(c.row)][size_t(account)];
        for (int r = c.row; r >= 0 && d->rows[size_t(r)][size_t(account)] == id; --r)
            sum += LedgerAmount(*d, r, amount, order, shown);
    }
    return Round2(sum);
}

QString Sign(double v) { return v > 0 ? QStringLiteral("Dr") : v < 0 ? QStringLiteral("Cr") : QString(); }

std::shared_ptr<reports::FormulaRegistry> MakeFormulas()
{
    using reports::FormulaContext;
    auto f = std::make_shared<reports::FormulaRegistry>();
    // Headings.
    f->Register(QStringLiteral("BranchLine"), [](const FormulaContext& c) {
        const QString b = c.Param(QStringLiteral("Branch")).toString().trimmed();
        return QVariant(b.isEmpty() ? QString() : QStringLiteral("Branch : ") + b);
    });
    f->Register(QStringLiteral("HeadOptions"), [](const FormulaContext& c) {
        QStringList parts;
        const std::pair<const char*, const char*> items[] = {
            {"Branch", "Branch"}, {"reportbasedon", "Based On"}, {"Areas", "Areas"}};
        for (const auto& [param, caption] : items) {
            const QString v = c.Param(QString::fromLatin1(param)).toString().trimmed();
            if (!v.isEmpty())
                parts << QString::fromLatin1(caption) + QStringLiteral(" : ") + v;
        }
        return QVariant(parts.join(QStringLiteral("     ")));
    });
    // The ledger.
    f->Register(QStringLiteral("LedgerPageNo"), [](const FormulaContext& c) {
        const int first = std::max(1, c.Param(QStringLiteral("pageIndex")).toInt());
        return QVariant(QStringLiteral("Page No # %1").arg(c.page + first - 1));
    });
    for (const auto& [name, column] : {std::pair{"LedgerDebit", "997"}, std::pair{"LedgerCredit", "998"}}) {
        const QString col = QString::fromLatin1(column);
        f->Register(QString::fromLatin1(name), [col](const FormulaContext& c) {
            if (OpeningRow(c) && c.Param(QStringLiteral("showDR_Cr_Columns")).toInt() == 0)
                return QVariant(0.0);
            return QVariant(c.Value(col).toDouble());
        });
        const QString base = QString::fromLatin1(name);
        f->Register(base.left(6) + QStringLiteral("Account") + base.mid(6),
                    [col](const FormulaContext& c) { return QVariant(LedgerSum(c, col, false)); });
        f->Register(base.left(6) + QStringLiteral("Grand") + base.mid(6),
                    [col](const FormulaContext& c) { return QVariant(LedgerSum(c, col, true)); });
    }
    auto balance = [](const FormulaContext& c) { return Round2(c.Total(QStringLiteral("AccDr")) - c.Total(QStringLiteral("AccCr"))); };
    f->Register(QStringLiteral("LedgerBalance"), [balance](const FormulaContext& c) { return QVariant(std::fabs(balance(c))); });
    f->Register(QStringLiteral("LedgerBalanceSign"), [balance](const FormulaContext& c) { return QVariant(Sign(balance(c))); });
    f->Register(QStringLiteral("LedgerOpeningText"), [](const FormulaContext& c) {
        // Without the opening in the amount columns its amount shows in the
        // particulars.
        if (!OpeningRow(c) || c.Param(QStringLiteral("showDR_Cr_Columns")).toInt() != 0)
            return c.Value(QStringLiteral("604"));
        const double b = Round2(c.Value(QStringLiteral("997")).toDouble() - c.Value(QStringLiteral("998")).toDouble());
        reports::Format amount;
        amount.decimals = 2;
        amount.grouping = reports::Grouping::Indian;
        return QVariant((QStringLiteral("Opening Balance  ") + reports::FormatValue(std::fabs(b), amount) + QLatin1Char(' ') +
                         Sign(b))
                            .trimmed());
    });
    // The day book: the cash balance after the rows so far.
    f->Register(QStringLiteral("DayBookCash"), [](const FormulaContext& c) {
        return QVariant(Round2(c.Param(QStringLiteral("opbal")).toDouble() + c.Total(QStringLiteral("CashIn")) -
                               c.Total(QStringLiteral("CashOut"))));
    });
    // The receivables.
    f->Register(QStringLiteral("BillNo"), [](const FormulaContext& c) {
        return QVariant((c.Value(QStringLiteral("TSeries")).toString() + QLatin1Char(' ') +
                         c.Value(QStringLiteral("Tno")).toString() + c.Value(QStringLiteral("TExtn")).toString())
                            .trimmed());
    });
    f->Register(QStringLiteral("BillDate"), [](const FormulaContext& c) { return DateTextOf(c.Value(QStringLiteral("Doc_Date"))); });
    f->Register(QStringLiteral("DueDate"), [](const FormulaContext& c) { return DateTextOf(c.Value(QStringLiteral("Due_Date"))); });
    f->Register(QStringLiteral("BillBalance"), [](const FormulaContext& c) {
        return QVariant(Round2(c.Value(QStringLiteral("Doc_Amount")).toDouble() - c.Value(QStringLiteral("Adjusted")).toDouble()));
    });
    f->Register(QStringLiteral("PartyBalance"), [](const FormulaContext& c) {
        return QVariant(Round2(c.Total(QStringLiteral("PartyAmt")) - c.Total(QStringLiteral("PartyAdj"))));
    });
    f->Register(QStringLiteral("GrandBalance"), [](const FormulaContext& c) {
        return QVariant(Round2(c.Total(QStringLiteral("AllAmt")) - c.Total(QStringLiteral("AllAdj"))));
    });
    return f;
}

// The common part of the three outputs: no rows gives the message; the
// layout is read; a failure names the output.
template <class Fill>
DesignedOutput BuildDesigned(const QString& name, const QString& file, const DesignedArgs& a, Fill fill)
{
    DesignedOutput out;
    try {
        reports::ReportSpec spec;
        reports::ReportData data;
        QVariantMap params{{QStringLiteral("Compname"), a.companyName},
                           {QStringLiteral("caddr"), a.companyAddress},
                           {QStringLiteral("RepTitle"), a.title}};
        auto formulas = DesignedFormulas();
        auto layout = std::make_shared<reports::Layout>(
            reports::ReadLayout(QDir(a.assetsFolder).filePath(QStringLiteral("layouts/reports/") + file), *formulas));
        fill(data.main, params, *layout);
        if (data.main.RowCount() <= 0) {
            out.message = kDesignedNoData;
            return out;
        }
        spec.layout = std::move(layout);
        spec.rows = std::move(data);
        spec.params = std::move(params);
        spec.formulas = std::move(formulas);
        out.spec = std::move(spec);
    } catch (const reports::LayoutError& e) {
        out.message = e.Message();
        out.messageTitle = name;
    } catch (const db::DbError& e) {
        out.message = e.Description();
        out.messageTitle = name;
    } catch (const std::exception& e) {
        out.message = QString::fromUtf8(e.what());
        out.messageTitle = name;
    }
    return out;
}

// The caller's rows as given, or read now.
reports::DataSet RowsOf(db::Connection& conn, const DesignedArgs& a)
{
    if (a.rows)
        return *a.rows;
    if (a.query.sql.trimmed().isEmpty())
        return {};
    return reports::DataSet::FromRecordset(conn.OpenRecordset(a.query.sql, a.query.values));
}

// The cash each day-book row brings in and takes out (columns CashIn,
// CashOut): receipts and payments, and the cash account's own debits and
// credits (its rows carry its name).
void AddCashMoves(db::Connection& conn, reports::DataSet& rows)
{
    const QString cash = mdlGeneral::NullToStr(conn.Scalar(QStringLiteral("SELECT Act_Name FROM Accmst WHERE Act_Id = 6")));
    const int name = rows.Column(QStringLiteral("104")), r = rows.Column(QStringLiteral("102")),
              c = rows.Column(QStringLiteral("103")), d = rows.Column(QStringLiteral("106")),
              p = rows.Column(QStringLiteral("107"));
    if (name < 0 || r < 0 || c < 0 || d < 0 || p < 0)
        return; // not day-book rows: the layout names what is missing
    rows.AddColumn(QStringLiteral("CashIn"));
    rows.AddColumn(QStringLiteral("CashOut"));
    for (auto& row : rows.rows) {
        const QString n = row[size_t(name)].toString();
        const bool own = !cash.isEmpty() && (n.compare(cash, Qt::CaseInsensitive) == 0 ||
                                             n.startsWith(cash + QLatin1Char(','), Qt::CaseInsensitive));
        const double in = row[size_t(r)].toDouble() + (own ? row[size_t(d)].toDouble() : 0);
        const double out = row[size_t(p)].toDouble() + (own ? row[size_t(c)].toDouble() : 0);
        row.push_back(in);
        row.push_back(out);
    }
}

} // namespace

namespace accounts {

std::shared_ptr<const reports::FormulaRegistry> DesignedFormulas()
{
    static const std::shared_ptr<const reports::FormulaRegistry> f = MakeFormulas();
    return f;
}

} // namespace accounts

DesignedOutput Cls_AccReports::Get_ActLdg_DesignedReport(const DesignedArgs& a)
{
    return BuildDesigned(kActLdgDesigned, QStringLiteral("ActLdg.json"), a,
                   [&](reports::DataSet& rows, QVariantMap& p, reports::Layout& layout) {
                       rows = RowsOf(*m_ctx.conn, a);
                       if (rows.RowCount() <= 0)
                           return;
                       int pageBreak = 0;
                       if (a.pageBreak) {
                           pageBreak = *a.pageBreak;
                       } else {
                           db::Connection& layouts = m_ctx.layouts ? *m_ctx.layouts : *m_ctx.conn;
                           pageBreak = int(mdlGeneral::NullToNum(layouts.Scalar(
                               QStringLiteral("SELECT Page_Brk FROM ddp_page WHERE DD_ID = ?"), {kAccountLedgerId})));
                       }
                       p.insert(QStringLiteral("showDR_Cr_Columns"), a.opBalDrCr ? 1 : 0);
                       p.insert(QStringLiteral("pageIndex"), a.startPageNo);
                       p.insert(QStringLiteral("PageBreak"), pageBreak);
                       if (!a.headOptVal.trimmed().isEmpty())
                           p.insert(QStringLiteral("Branch"), ListValue(a.headOptVal, 0));
                       // Each account on a page of its own, or continuous.
                       for (reports::Group& g : layout.groups)
                           g.newPage = pageBreak == 1;
                   });
}

DesignedOutput Cls_AccReports::Get_Daybook_Format2_DesignedReport(const DesignedArgs& a)
{
    return BuildDesigned(kDaybookFormat2Designed, QStringLiteral("Daybook_FORMAT2.json"), a,
                   [&](reports::DataSet& rows, QVariantMap& p, reports::Layout&) {
                       rows = RowsOf(*m_ctx.conn, a);
                       AddCashMoves(*m_ctx.conn, rows);
                       p.insert(QStringLiteral("opbal"), ListValue(a.opBal, 0).toDouble());
                       if (!a.headOptVal.trimmed().isEmpty())
                           p.insert(QStringLiteral("Branch"), ListValue(a.headOptVal, 0));
                   });
}

DesignedOutput Cls_AccReports::Get_RecOutstnd_Areawise_DesignedReport(const DesignedArgs& a)
{
    return BuildDesigned(kRecOutstandDesigned, QStringLiteral("Rec_Outstand.json"), a,
                   [&](reports::DataSet& rows, QVariantMap& p, reports::Layout&) {
                       // Only this run's bills with something still open; bill
                       // numbers in number order ("9" before "10").
                       const bool pg = m_ctx.conn->IsPostgres();
                       using acntsql::fragments::Round;
                       const QString sql =
                           QStringLiteral("SELECT * FROM %1RepAgStmt WHERE Tag = ? AND (%2 > 0 OR %3 > 0) "
                                          "ORDER BY COALESCE(AccountName, ''), Doc_Date, COALESCE(TSeries, ''), "
                                          "LENGTH(COALESCE(Tno, '')), COALESCE(Tno, ''), COALESCE(TExtn, '')")
                               .arg(m_ctx.workPrefix,
                                    Round(QStringLiteral("COALESCE(Doc_Amount, 0) - COALESCE(Adjusted, 0)"), 2, pg),
                                    Round(QStringLiteral("COALESCE(Unadjusted, 0)"), 2, pg));
                       rows = reports::DataSet::FromRecordset(m_ctx.conn->OpenRecordset(sql, {a.run}));
                       if (!a.headOptVal.trimmed().isEmpty()) {
                           p.insert(QStringLiteral("Branch"), ListValue(a.headOptVal, 0));
                           p.insert(QStringLiteral("reportbasedon"), ListValue(a.headOptVal, 1));
                           p.insert(QStringLiteral("Areas"), ListValue(a.headOptVal, 2));
                       }
                   });
}
