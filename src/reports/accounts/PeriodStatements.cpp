// Monthly balances and the journal book: one read each, handed to the
// ledger-style window.
#include "reports/accounts/Cls_AccReports.h"
#include "platform/msg/MsgBox.h"
#include "shared/general/ReportRun.h"
#include "shared/general/WindowRegistry.h"
#include "shared/general/mdlGeneral.h"

#include <QLocale>
#include <QStringList>
#include <QHash>
#include <algorithm>
#include <map>

using accounts::HandOverRun;

namespace {

// Hands the rows given (read once) over the company connection to the run,
// which is shown when there is at least one row.
void HandOver(HandOverRun& run, const accounts::ReportContext& ctx, const QString& caption,
              const acntsql::Statement& st, reports::DataSet rows)
{
    run.rowCount = rows.RowCount();
    run.result = run.rowCount > 0;
    auto d = std::make_shared<ClsDataBase>();
    // The company connection lives as long as the session's windows.
    d->Cnn = std::shared_ptr<db::Connection>(ctx.conn, [](db::Connection*) {});
    d->LayoutCnn = ctx.layouts;
    d->QryStr = {st.text, st.values};
    d->RstData = std::move(rows);
    d->QryExeMethod = 0;
    d->RptCaption = caption;
    run.data = d;
}

// Runs one report's read; a failure is shown and leaves no data to show.
template <typename Read>
HandOverRun GuardedRun(int reportId, Read&& read)
{
    HandOverRun run;
    run.reportId = reportId;
    try {
        read(run);
    } catch (const std::exception& e) {
        MsgBox(QString::fromUtf8(e.what()), vbOKOnly);
        run.data.reset();
    }
    return run;
}

QString DrCr(double net) { return net >= 0 ? QStringLiteral("Dr") : QStringLiteral("Cr"); }

// One account's sums: ym 0 before the period, else per year and month.
struct MonthSums {
    double debit = 0, credit = 0;
    QDate last;
};
struct AccountMonths {
    QString name;
    std::map<int, MonthSums> months; // by year * 100 + month; 0 before the period
};

} // namespace

namespace accounts {

JournalBookOptions JournalOptionsFrom(const ClsRptParams& p)
{
    JournalBookOptions o;
    o.fromDate = p.m_FromDate;
    o.toDate = p.m_ToDate;
    o.mode = p.M_StockType;
    o.ttIds = IdsFromText(p.M_GrpIds);
    o.sMode = p.M_Smode;
    o.branchId = p.m_branchId;
    return o;
}

AccountSummaryOptions SummaryOptionsFrom(const ClsRptParams& p)
{
    AccountSummaryOptions o;
    o.actIds = IdsFromText(p.M_IcIds);
    o.branchId = p.m_branchId;
    o.fromDate = p.m_FromDate;
    o.toDate = p.m_ToDate;
    o.sMode = p.M_Smode;
    o.grpAcc = p.M_StockType;
    o.donotshowzerobalact = p.M_Donotshowzerobalact ? -1 : 0;
    return o;
}

bool ShowTreeHandOver(const HandOverRun& run, int optscreen)
{
    if (!run.data)
        return false;
    try {
        const ClsDataBase::TreeResult r = run.data->GetRptScreen(run.reportId, optscreen, {}, {}, run.params);
        return run.result && r.shown;
    } catch (const std::exception& e) {
        MsgBox(QString::fromUtf8(e.what()), vbOKOnly);
        return false;
    }
}

void RegisterPeriodStatementRoutines(std::function<ReportContext()> ctx)
{
    // Refresh hands the window's record back; the run is made again from it.
    using Build = std::function<HandOverRun(Cls_AccReports&, const ClsRptParams&)>;
    const auto add = [ctx](int id, bool tree, Build build) {
        registry::RegisterReportRoutine(id, [ctx, tree, build](const registry::Vars& vars) {
            const ClsRptParamsPtr p = vars.value(QStringLiteral("Objparams")).value<ClsRptParamsPtr>();
            if (!p)
                return;
            Cls_AccReports rep(ctx());
            const int optscreen = vars.value(QStringLiteral("optscreen"), 0).toInt();
            tree ? ShowTreeHandOver(build(rep, *p), optscreen) : ShowHandOver(build(rep, *p), optscreen);
        });
    };
    add(kDayToDayTotalsId, true, [](Cls_AccReports& rep, const ClsRptParams& p) {
        DayToDayOptions o;
        o.fromDate = p.m_FromDate;
        o.toDate = p.m_ToDate;
        o.sMode = p.M_Smode;
        o.branchId = p.m_branchId;
        return rep.getDaytoDaytotal(o);
    });
    add(kAccountSummaryId, true,
        [](Cls_AccReports& rep, const ClsRptParams& p) { return rep.GetAccountSummary(SummaryOptionsFrom(p)); });
    add(kBudgetVarianceId, true, [](Cls_AccReports& rep, const ClsRptParams& p) {
        return rep.GetBDG_Variance(IdsFromText(p.M_IcIds), p.m_branchId);
    });
    add(kPartywiseSalesId, true, [](Cls_AccReports& rep, const ClsRptParams& p) {
        return rep.partywiseSales(p.m_branchId, p.m_FromDate, p.m_ToDate, p.M_Smode);
    });
    add(kJournalBookId, false,
        [](Cls_AccReports& rep, const ClsRptParams& p) { return rep.GetJournalBook(JournalOptionsFrom(p)); });
}

} // namespace accounts

HandOverRun Cls_AccReports::Getmtlybal(const accounts::MonthlyBalanceOptions& o)
{
    return GuardedRun(accounts::kMonthlyBalancesId, [&](HandOverRun& run) {
        const acntsql::PostingFilter f{m_ctx.viewModesOn ? o.sMode : QString(), o.branchId};
        const acntsql::Statement st = m_sql.GetMTB001(o.fromDate, o.toDate, o.accnos, o.grpAcc != 0, f);
        std::map<int, AccountMonths> accs;
        for (db::Recordset rs = m_ctx.conn->OpenRecordset(st.text, st.values); !rs.Eof(); rs.MoveNext()) {
            AccountMonths& a = accs[rs.Field(0).toInt()];
            a.name = rs.Field(1).toString();
            MonthSums& m = a.months[rs.Field(2).toInt()];
            m.debit = rs.Field(3).toDouble();
            m.credit = rs.Field(4).toDouble();
            m.last = rs.Field(5).toDate();
        }

        reports::DataSet out;
        for (const char* c : {"1", "132699", "806", "807", "1905", "lvlno", "indx", "Hid", "Act_Id", "monname", "date1",
                              "132714", "zoomcol"})
            out.AddColumn(QLatin1String(c));
        const QLocale en = QLocale::c();
        const QString pad(20, QLatin1Char(' '));
        for (const auto& [id, a] : accs) {
            const MonthSums before = a.months.count(0) ? a.months.at(0) : MonthSums{};
            double debit = 0, credit = 0;
            QDate last;
            int lastMonth = 0;
            for (const auto& [ym, m] : a.months) {
                debit += m.debit;
                credit += m.credit;
                if (m.last > last)
                    last = m.last;
                if (ym != 0)
                    lastMonth = std::max(lastMonth, ym % 100);
            }
            const QString sid = QString::number(id);
            const double open = before.debit - before.credit;
            out.rows.push_back({a.name, QStringLiteral("Opening Balance"), 0.0, 0.0, std::abs(open), 0, sid, id, id,
                                lastMonth, last, DrCr(open), QString()});
            for (const auto& [ym, m] : a.months) {
                if (ym == 0)
                    continue;
                const int month = ym % 100;
                const double net = m.debit - m.credit;
                out.rows.push_back({a.name,
                                    pad + en.monthName(month, QLocale::LongFormat) + QLatin1Char(',') +
                                        QString::number(ym / 100),
                                    m.debit, m.credit, std::abs(net), 1, sid + QString::number(month), id, id, month,
                                    m.last, DrCr(net),
                                    o.grpAcc != 0 ? QString() : sid + QLatin1Char('|') + QString::number(month)});
            }
            const double close = debit - credit;
            out.rows.push_back({a.name, QStringLiteral("Closing Balance"), debit, credit, std::abs(close), 2, sid, id, id,
                                QString(), last, DrCr(close), QString()});
        }
        HandOver(run, m_ctx,
                 QStringLiteral("Monthly Account Balances From %1 TO %2")
                     .arg(accounts::DateText(o.fromDate), accounts::DateText(o.toDate)),
                 st, std::move(out));
        run.data->mBranchId = o.branchId;
    });
}

HandOverRun Cls_AccReports::GetJournalBook(const accounts::JournalBookOptions& o)
{
    return GuardedRun(accounts::kJournalBookId, [&](HandOverRun& run) {
        const acntsql::PostingFilter f{m_ctx.viewModesOn ? o.sMode : QString(), o.branchId};
        // Without types the day book's rows, whatever the book.
        const acntsql::Statement st =
            o.ttIds.isEmpty()
                ? m_sql.GetJV001(o.fromDate, o.toDate, 0, f)
                : m_sql.GetJV002(o.fromDate, o.toDate, 0, o.mode == 0 ? acntsql::Book::DayBook : acntsql::Book::TcBook,
                                 o.ttIds, f);
        reports::DataSet rows = reports::DataSet::FromRecordset(m_ctx.conn->OpenRecordset(st.text, st.values));
        HandOver(run, m_ctx,
                 QStringLiteral("Journal Book From %1 TO %2")
                     .arg(accounts::DateText(o.fromDate), accounts::DateText(o.toDate)),
                 st, std::move(rows));
        run.data->mBranchId = o.branchId;
        auto p = std::make_shared<ClsRptParams>();
        p->Rptid = accounts::kJournalBookId;
        p->m_FromDate = o.fromDate;
        p->m_ToDate = o.toDate;
        p->M_StockType = o.mode;
        p->M_GrpIds = accounts::IdText(o.ttIds);
        p->M_Smode = o.sMode;
        p->m_branchId = o.branchId;
        run.params = p;
    });
}

HandOverRun Cls_AccReports::GetAccountSummary(const accounts::AccountSummaryOptions& o)
{
    return GuardedRun(accounts::kAccountSummaryId, [&](HandOverRun& run) {
        const acntsql::PostingFilter f{m_ctx.viewModesOn ? o.sMode : QString(), o.branchId};
        const acntsql::Statement sel = o.grpAcc != 0 ? m_sql.GetRECPAY007(o.actIds, o.fromDate, o.toDate, f)
                                                     : m_sql.GetRECPAY005(o.actIds, o.fromDate, o.toDate, f);
        auto rr = std::make_shared<ReportRun>(*m_ctx.conn, m_ctx.workPrefix);
        const QString table = rr->Table(QStringLiteral("repacsum"));
        rr->Writes(QStringLiteral("repacsum"));
        QVariantList values{rr->Number()};
        values += sel.values;
        {
            db::Transaction tr(*m_ctx.conn);
            m_ctx.conn->Execute(QStringLiteral("INSERT INTO %1 (Tag, Accno, Accname, opnbal, debit, credit, Town, clbal, "
                                               "inx, Gno, Act_mg) SELECT ?, x.* FROM (%2) x")
                                    .arg(table, sel.text),
                                values);
            tr.Commit();
        }
        const acntsql::Statement st = m_sql.GetRECPAY006(table, o.donotshowzerobalact == -1, rr->Number());
        reports::DataSet rows = reports::DataSet::FromRecordset(m_ctx.conn->OpenRecordset(st.text, st.values));
        HandOver(run, m_ctx,
                 QStringLiteral("Account Summary Statement %1 to %2")
                     .arg(accounts::DateText(o.fromDate), accounts::DateText(o.toDate)),
                 st, std::move(rows));
        run.data->QueryType = 1;
        run.data->Run = rr;
        run.data->mBranchId = o.branchId;
        auto p = std::make_shared<ClsRptParams>();
        p->Rptid = accounts::kAccountSummaryId;
        p->M_IcIds = accounts::IdText(o.actIds);
        p->m_branchId = o.branchId;
        p->m_FromDate = o.fromDate;
        p->m_ToDate = o.toDate;
        p->M_Smode = o.sMode;
        p->M_StockType = o.grpAcc;
        p->M_Donotshowzerobalact = o.donotshowzerobalact == -1;
        run.params = p;
    });
}

HandOverRun Cls_AccReports::getDaytoDaytotal(const accounts::DayToDayOptions& o)
{
    return GuardedRun(accounts::kDayToDayTotalsId, [&](HandOverRun& run) {
        db::Connection& c = *m_ctx.conn;
        const acntsql::PostingFilter f{m_ctx.viewModesOn ? o.sMode : QString(), o.branchId};
        // The cash in hand before the first day.
        const acntsql::Statement cash = m_sql.GetTB001(m_ctx.fyStart, o.fromDate, -1, f);
        double balance = c.Scalar(cash.text, cash.values).toDouble();

        struct Day {
            QDate date;
            double open, rec, pay, cr, dr, close;
        };
        std::vector<Day> days;
        const acntsql::Statement st = m_sql.GetDTDT002(o.fromDate, o.toDate, f, {});
        for (db::Recordset rs = c.OpenRecordset(st.text, st.values); !rs.Eof(); rs.MoveNext()) {
            Day d{rs.Field(0).toDate(), balance, rs.Field(1).toDouble(), rs.Field(2).toDouble(),
                  rs.Field(3).toDouble(), rs.Field(4).toDouble(), 0};
            // Only receipts and payments move the cash.
            d.close = d.open + d.rec - d.pay;
            balance = d.close;
            days.push_back(d);
        }

        auto rr = std::make_shared<ReportRun>(c, m_ctx.workPrefix);
        const QString table = rr->Table(QStringLiteral("repdtdt"));
        rr->Writes(QStringLiteral("repdtdt"));
        const QString index = db::Ident(QStringLiteral("Index"), c.dialect());
        const QString date = db::Ident(QStringLiteral("Date"), c.dialect());
        {
            db::Transaction tr(c);
            for (size_t i = 0; i < days.size(); ++i) {
                const Day& d = days[i];
                c.Execute(QStringLiteral("INSERT INTO %1 (Tag, %2, Opbal, %3, totrec, totpm, TotCr, TotDr, Clbal) "
                                         "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)")
                              .arg(table, date, index),
                          {rr->Number(), d.date, d.open, int(i) + 1, d.rec, d.pay, d.cr, d.dr, d.close});
            }
            tr.Commit();
        }

        reports::DataSet out;
        for (const char* col : {"2201", "2202", "2203", "2204", "2205", "2206", "2207", "indx", "lvlno", "ZOOMCOL"})
            out.AddColumn(QLatin1String(col));
        const auto signed2 = [](double v) {
            return mdlGeneral::FormatAmount(std::abs(v)) + (v < 0 ? QStringLiteral(" Cr") : QStringLiteral(" Dr"));
        };
        for (const Day& d : days) {
            const QString text = accounts::DateText(d.date);
            out.rows.push_back({text, signed2(d.open), d.rec, d.pay, d.dr, d.cr, signed2(d.close), text, 1,
                                QLocale::c().toString(d.date, QStringLiteral("ddMMyyyy"))});
        }
        const acntsql::Statement shown{
            QStringLiteral("SELECT %1, Opbal, totrec, totpm, TotDr, TotCr, Clbal, %2 FROM %3 WHERE Tag = ? ORDER BY %1")
                .arg(date, index, table),
            {rr->Number()}};
        HandOver(run, m_ctx,
                 QStringLiteral("Day-to-Day Totals From %1 to %2")
                     .arg(accounts::DateText(o.fromDate), accounts::DateText(o.toDate)),
                 shown, std::move(out));
        run.data->QueryType = 1;
        run.data->Run = rr;
        run.data->mBranchId = o.branchId;
        auto p = std::make_shared<ClsRptParams>();
        p->Rptid = accounts::kDayToDayTotalsId;
        p->m_branchId = o.branchId;
        p->m_FromDate = o.fromDate;
        p->m_ToDate = o.toDate;
        p->M_Smode = o.sMode;
        run.params = p;
    });
}

namespace {
// "April 2024" (the budget month as the account master writes it) as
// year * 100 + month; 0 when it is not such a text.
int BudgetMonth(const QString& text)
{
    const QStringList parts = text.simplified().split(QLatin1Char(' '));
    if (parts.size() != 2)
        return 0;
    const QLocale en = QLocale::c();
    for (int m = 1; m <= 12; ++m)
        if (parts[0].compare(en.monthName(m), Qt::CaseInsensitive) == 0 ||
            parts[0].compare(en.monthName(m, QLocale::ShortFormat), Qt::CaseInsensitive) == 0)
            return parts[1].toInt() * 100 + m;
    return 0;
}
double R2(double v) { return mdlGeneral::Round(v, 2); }
} // namespace

HandOverRun Cls_AccReports::GetBDG_Variance(const QList<int>& accnos, int branchId)
{
    return GuardedRun(accounts::kBudgetVarianceId, [&](HandOverRun& run) {
        const acntsql::Statement st = m_sql.GetBDG001(accnos, branchId);
        struct Budget {
            int index;
            QString month;
            double amount;
        };
        struct Account {
            QString name;
            std::vector<Budget> budgets;
            QHash<int, double> actual; // by year * 100 + month
        };
        std::map<int, Account> accs;
        if (!st.IsEmpty())
            for (db::Recordset rs = m_ctx.conn->OpenRecordset(st.text, st.values); !rs.Eof(); rs.MoveNext()) {
                Account& a = accs[rs.Field(1).toInt()];
                switch (rs.Field(0).toInt()) {
                case 0: a.budgets.push_back({rs.Field(3).toInt(), rs.Field(4).toString(), rs.Field(5).toDouble()}); break;
                case 1: a.actual.insert(rs.Field(3).toInt(), rs.Field(5).toDouble()); break;
                default: a.name = rs.Field(2).toString(); break;
                }
            }
        reports::DataSet out;
        for (const char* c : {"509671", "509673", "509674", "509675", "509676", "indx", "lvlno", "hid"})
            out.AddColumn(QLatin1String(c));
        const QLocale en = QLocale::c();
        for (auto& [id, a] : accs) {
            const QString sid = QString::number(id);
            out.rows.push_back({a.name, 0.0, 0.0, 0.0, 0.0, sid, 1, id});
            std::sort(a.budgets.begin(), a.budgets.end(),
                      [](const Budget& x, const Budget& y) { return x.index < y.index; });
            for (const Budget& b : a.budgets) {
                const int ym = BudgetMonth(b.month);
                const bool has = ym != 0 && a.actual.contains(ym);
                const double actual = has ? std::abs(a.actual.value(ym)) : 0;
                const double percent = b.amount > 0 ? (has ? R2((actual - b.amount) / b.amount * 100) : 0) : 100;
                const QString label = ym ? en.monthName(ym % 100, QLocale::ShortFormat) + QString::number(ym / 100)
                                         : b.month;
                out.rows.push_back({label, R2(actual), R2(b.amount), R2(actual - b.amount), percent,
                                    sid + QString::number(ym / 100) + QString::number(b.index), 2, id});
            }
        }
        HandOver(run, m_ctx, QStringLiteral("Budget Variance Statement"), st, std::move(out));
        run.data->QueryType = 1;
        run.data->mBranchId = branchId;
        auto p = std::make_shared<ClsRptParams>();
        p->Rptid = accounts::kBudgetVarianceId;
        p->M_IcIds = accounts::IdText(accnos);
        p->m_branchId = branchId;
        run.params = p;
    });
}

HandOverRun Cls_AccReports::FillParameterValues(const accounts::AnalysisOptions& o)
{
    return GuardedRun(accounts::kAnalysisId, [&](HandOverRun& run) {
        db::Connection& c = *m_ctx.conn;
        const bool detailed = o.repStyle != 0;
        const int branch = o.branchesOn && o.branchId > 0 ? o.branchId : 0;
        const acntsql::PostingFilter f{m_ctx.viewModesOn ? o.sMode : QString(), branch};
        const acntsql::Statement st =
            m_sql.GetAPM010(detailed, o.paramIds, o.paramId, o.fromDate, o.toDate, o.actId, f);

        // The rows as written: debit for a net of 0 or more (summary) or
        // above 0 (detailed), else credit.
        struct Row {
            int id = 0;
            QString name;
            double debit = 0, credit = 0;
            int higher = 0, level = 0, order = 0;
            QString type;
        };
        std::vector<Row> rows;
        for (db::Recordset rs = c.OpenRecordset(st.text, st.values); !rs.Eof(); rs.MoveNext()) {
            Row r;
            r.id = rs.Field(0).toInt();
            r.name = rs.Field(1).toString();
            const double net = rs.Field(detailed ? 2 : 6).toDouble();
            const bool debit = detailed ? net > 0 : net >= 0;
            r.debit = debit ? net : 0;
            r.credit = debit ? 0 : -net;
            if (!detailed) {
                r.higher = rs.Field(2).toInt();
                r.level = rs.Field(3).toInt();
                r.type = rs.Field(4).toString();
                r.order = rs.Field(5).toInt();
            }
            rows.push_back(r);
        }
        if (!detailed) {
            // One level: a parent takes the sums of its children as written.
            QHash<int, QPair<double, double>> sums;
            for (const Row& r : rows) {
                sums[r.higher].first += r.debit;
                sums[r.higher].second += r.credit;
            }
            for (Row& r : rows)
                if (sums.contains(r.id)) {
                    r.debit = sums.value(r.id).first;
                    r.credit = sums.value(r.id).second;
                }
        }

        auto rr = std::make_shared<ReportRun>(c, m_ctx.workPrefix);
        const QString table = rr->Table(QStringLiteral("repanalysis"));
        rr->Writes(QStringLiteral("repanalysis"));
        std::vector<QVariantList> values;
        for (const Row& r : rows)
            values.push_back(detailed ? QVariantList{rr->Number(), r.id, r.name, r.debit, r.credit, db::Null(), db::Null(),
                                                     db::Null(), db::Null()}
                                      : QVariantList{rr->Number(), r.id, r.name, r.debit, r.credit, r.higher, r.level,
                                                     r.type, r.order});
        if (!values.empty())
            c.InsertRows(table, {"tag", "apm_id", "apmname", "Debit", "Credit", "Rec_higher", "Rec_level", "APM_TYPE",
                                 "rec_order"},
                         values);

        const acntsql::Statement shown =
            detailed ? acntsql::Statement{QStringLiteral("SELECT TRIM(apmname) AS \"1\", Debit AS \"132752\", Credit AS "
                                                         "\"132753\", 1 AS lvlno, apm_id AS indx, 1 AS Hid FROM %1 "
                                                         "WHERE tag = ? ORDER BY apmname")
                                              .arg(table),
                                          {rr->Number()}}
                     : acntsql::Statement{
                           QStringLiteral("SELECT TRIM(apmname) AS \"1\", CASE WHEN APM_TYPE = 'I' OR Rec_level = 9 "
                                          "THEN Debit ELSE 0 END AS \"132752\", CASE WHEN APM_TYPE = 'I' OR "
                                          "Rec_level = 9 THEN Credit ELSE 0 END AS \"132753\", Rec_level AS lvlno, "
                                          "apm_id AS indx, Rec_higher AS Hid, apm_id AS zoomcol FROM %1 WHERE tag = ? "
                                          "ORDER BY rec_order, apm_id")
                               .arg(table),
                           {rr->Number()}};
        reports::DataSet out = reports::DataSet::FromRecordset(c.OpenRecordset(shown.text, shown.values));

        // The heading: branch, then the account or the parameter.
        QStringList heads, vals;
        if (o.branchesOn) {
            heads << QStringLiteral("Branch Name ");
            vals << (o.branchId < 1 ? QStringLiteral("All")
                                    : mdlGeneral::NullToStr(c.Scalar(
                                          QStringLiteral("SELECT div_name FROM Division WHERE div_no = ?"), {o.branchId})));
        }
        if (o.actId > 0) {
            heads << QStringLiteral("| Account Name ");
            vals << QStringLiteral("|") + mdlGeneral::NullToStr(c.Scalar(
                                              QStringLiteral("SELECT Act_Name FROM Accmst WHERE Act_Id = ?"), {o.actId}));
        } else {
            heads << QStringLiteral("| Cost Centre  ");
            vals << QStringLiteral("|") + mdlGeneral::NullToStr(c.Scalar(
                                              QStringLiteral("SELECT apm_name FROM APM_MASTER WHERE apm_id = ?"), {o.paramId}));
        }
        HandOver(run, m_ctx,
                 QStringLiteral("%1 wise %2 From %3 to %4")
                     .arg(o.analysisCaption, detailed ? QStringLiteral("Detailed") : QStringLiteral("Summary"),
                          accounts::DateText(o.fromDate), accounts::DateText(o.toDate)),
                 shown, std::move(out));
        run.data->QueryType = 1;
        run.data->Run = rr;
        run.data->HeadOpt = heads.join(QLatin1Char('|'));
        run.data->HeadOptVal = vals.join(QLatin1Char('|'));
        run.data->mBranchId = o.branchId;
        run.data->m_FromDate = o.fromDate;
        run.data->m_ToDate = o.toDate;
    });
}

HandOverRun Cls_AccReports::partywiseSales(int branchId, const QDate& fromDate, const QDate& toDate,
                                           const QString& sMode)
{
    return GuardedRun(accounts::kPartywiseSalesId, [&](HandOverRun& run) {
        const acntsql::PostingFilter f{m_ctx.viewModesOn ? sMode : QString(), 0};
        const acntsql::Statement st = m_sql.GetPWS001(fromDate, toDate, branchId, f);
        reports::DataSet rows = reports::DataSet::FromRecordset(m_ctx.conn->OpenRecordset(st.text, st.values));
        const QLocale en = QLocale::c();
        HandOver(run, m_ctx,
                 QStringLiteral("Sales & Coll. Stmt. from %1 to %2")
                     .arg(en.toString(fromDate, QStringLiteral("dd/MM/yy")),
                          en.toString(toDate, QStringLiteral("dd/MM/yy"))),
                 st, std::move(rows));
        run.data->QueryType = 1;
        run.data->mBranchId = branchId;
        run.data->m_FromDate = fromDate;
        run.data->m_ToDate = toDate;
        auto p = std::make_shared<ClsRptParams>();
        p->Rptid = accounts::kPartywiseSalesId;
        p->m_branchId = branchId;
        p->m_FromDate = fromDate;
        p->m_ToDate = toDate;
        p->M_Smode = sMode;
        run.params = p;
    });
}
