// The balance sheet work table: account and group balances as on a date,
// cash, stock, the gross and net result, the roll-up and the total rows.
#include "reports/accounts/Cls_AccReports.h"
#include "platform/msg/MsgBox.h"
#include "shared/general/mdlGeneral.h"

#include <QHash>
#include <QLocale>
#include <QSet>
#include <algorithm>
#include <cmath>

using accounts::BalanceOptions;
using accounts::BalanceRow;

namespace accounts {
QString DateText(const QDate& d)
{
    return QLocale::c().toString(d, QStringLiteral("dd/MMM/yyyy"));
}

void BranchHeading(db::Connection& c, int branch, QStringList& caps, QStringList& vals)
{
    if (c.Scalar(QStringLiteral("SELECT COUNT(*) FROM Division")).toInt() == 0)
        return;
    caps << QStringLiteral("Branch Name        ");
    vals << (branch > 0 ? c.Scalar(QStringLiteral("SELECT Div_Name FROM Division WHERE Div_No = ?"), {branch}).toString()
                        : QStringLiteral("All Branches"));
}
} // namespace accounts

Cls_AccReports::Cls_AccReports(accounts::ReportContext ctx) : m_ctx(std::move(ctx))
{
    m_sql.DbtypeName = m_ctx.dbType;
}

namespace {
double R2(double v) { return mdlGeneral::Round(v, 2); }

QVariant Opt(const std::optional<int>& v) { return v ? QVariant(*v) : db::Null(); }

// The rows by account id (the first row of each; the work rows before the
// total rows carry one row per account).
struct Rows {
    std::vector<BalanceRow>& v;
    QHash<int, size_t> at;
    explicit Rows(std::vector<BalanceRow>& rows) : v(rows)
    {
        for (size_t i = 0; i < v.size(); ++i)
            if (!at.contains(v[i].actId))
                at.insert(v[i].actId, i);
    }
    void Add(int id, double credit, double debit)
    {
        auto it = at.constFind(id);
        if (it == at.constEnd())
            return;
        v[*it].credit += credit;
        v[*it].debit += debit;
    }
    // sum(debit - credit) of the ledgers of the main groups.
    double Net(const QStringList& mgs) const
    {
        double n = 0;
        for (const BalanceRow& r : v)
            if (r.actCat == QLatin1String("A") && r.actId > 0 && mgs.contains(r.actMg, Qt::CaseInsensitive))
                n += r.debit - r.credit;
        return n;
    }
};

// The side of a posting, in upper case: its one letter, blanks around it
// ignored; 0 for anything else.
char SideOf(const QString& type)
{
    const QString t = type.trimmed();
    return t.size() == 1 && t.at(0).unicode() < 128 ? char(t.at(0).toUpper().unicode()) : 0;
}

BalanceRow ResultRow(int id, const QString& name, const QString& mg, double credit, double debit)
{
    BalanceRow r;
    r.actId = id;
    r.recOrder = id;
    r.actName = name;
    r.actMg = mg;
    r.actCat = QStringLiteral("G");
    r.credit = credit;
    r.debit = debit;
    return r;
}
} // namespace

std::vector<BalanceRow> Cls_AccReports::BuildAccountsBalances(const BalanceOptions& o)
{
    db::Connection& c = *m_ctx.conn;
    const acntsql::PostingFilter filter{m_ctx.viewModesOn ? o.sMode : QString(), o.branchId};

    // The chart, once.
    std::vector<BalanceRow> rows;
    int maxLevel = 0;
    QList<QPair<int, int>> groupsByLevel; // (level, id)
    const bool town = o.withTownColumn == -1;
    const QString chart = town ? QStringLiteral("(Accmst a LEFT JOIN AccAdr ad ON ad.Act_id = a.Act_Id)")
                               : QStringLiteral("Accmst a");
    for (db::Recordset rs = c.OpenRecordset(
             QStringLiteral("SELECT a.Act_Id, a.Act_Name, %1 AS Act_Town, a.Act_MG, a.Act_Cat, a.Rec_higher, "
                            "a.Rec_level, a.Rec_index, a.Rec_order, COALESCE(st.Sign_Type, 0) AS Signtype FROM %2 "
                            "LEFT JOIN SALE_TYPES st ON st.Sale_Type = a.Act_ST")
                 .arg(town ? QStringLiteral("ad.Act_Town") : QStringLiteral("NULL"), chart));
         !rs.Eof(); rs.MoveNext()) {
        // By position: the columns of the statement above, in order.
        BalanceRow r;
        r.actId = rs.Field(0).toInt();
        r.actName = rs.Field(1).toString();
        const QString townName = rs.Field(2).toString();
        if (town && !townName.isEmpty())
            r.actName += QLatin1Char(',') + townName;
        r.actMg = rs.Field(3).toString().toUpper();
        r.actCat = rs.Field(4).toString().toUpper();
        r.recHigher = rs.Field(5).toInt();
        r.recLevel = rs.Field(6).toInt();
        r.recIndex = rs.Field(7).toInt();
        r.recOrder = rs.Field(8).toInt();
        r.signType = rs.Field(9).toInt();
        maxLevel = std::max(maxLevel, r.recLevel);
        if (r.actCat == QLatin1String("G"))
            groupsByLevel << qMakePair(r.recLevel, r.actId);
        rows.push_back(r);
    }
    // In report order (sorted here: cheaper than on the server).
    std::sort(rows.begin(), rows.end(), [](const BalanceRow& a, const BalanceRow& b) {
        return a.recOrder != b.recOrder ? a.recOrder < b.recOrder : a.actId < b.actId;
    });
    Rows byId(rows);

    // The day book, once: sums per account and side.  Cash receipts are every
    // R row and the cash account's debits; cash payments every P row and its credits.
    const acntsql::Statement sums = m_sql.GetFinalSums(o.fromDate, o.asOn, o.withOpbal, filter);
    QHash<int, QPair<double, double>> acc; // credit, debit
    double cashIn = 0, cashOut = 0;
    // Planned for its dates each time: a plan kept for any date reads the
    // whole day book through the date index, several times slower.
    for (db::Recordset rs = c.OpenRecordset(sums.text, sums.values, db::Plan::EachRun); !rs.Eof(); rs.MoveNext()) {
        const int id = rs.Field(0).toInt();
        const char type = SideOf(rs.Field(1).toString());
        const double amt = rs.Field(2).toDouble();
        auto& a = acc[id];
        if (type == 'C' || type == 'R')
            a.first += amt;
        else if (type == 'D' || type == 'P')
            a.second += amt;
        if (type == 'R' || (id == 6 && type == 'D'))
            cashIn += amt;
        if (type == 'P' || (id == 6 && type == 'C'))
            cashOut += amt;
    }
    for (BalanceRow& r : rows) {
        const auto a = acc.value(r.actId);
        r.credit = R2(a.first);
        r.debit = R2(a.second);
        if (r.actMg == QLatin1String("L"))
            r.signType = 1;
    }
    if (byId.at.contains(6)) {
        rows[byId.at.value(6)].credit = R2(cashOut);
        rows[byId.at.value(6)].debit = R2(cashIn);
    }

    // Stock values, when the company posts them from the inventory.
    const bool stockOn = c.Scalar(QStringLiteral("SELECT opt_fld13 FROM Sysprm") + db::sql::Limit(1)).toInt() == 1;
    bool stockAsked = false;
    double closing = 0, opening = 0;
    const auto stockValues = [&]() {
        if (stockAsked)
            return;
        stockAsked = true;
        if (o.closingStockValue != 0) {
            closing = o.closingStockValue;
        } else if (m_ctx.closingStock) {
            closing = m_ctx.closingStock(o.asOn, o.branchId, o.sMode);
            opening = m_ctx.closingStock(o.fromDate.addDays(-1), o.branchId, o.sMode);
        } else {
            MsgBox(QStringLiteral("Stock values are not available here: the closing and opening stock count as 0."),
                   vbInformation);
        }
    };
    const auto postStock = [&](int openingContra) {
        if (closing > 0) {
            byId.Add(9998, closing, 0);
            byId.Add(9999, 0, closing);
        } else {
            byId.Add(9998, 0, std::abs(closing));
            byId.Add(9999, std::abs(closing), 0);
        }
        if (opening > 0) {
            byId.Add(openingContra, opening, 0);
            byId.Add(9997, 0, opening);
        } else {
            byId.Add(9997, std::abs(opening), 0);
            byId.Add(openingContra, 0, std::abs(opening));
        }
    };

    // Gross result.
    double gross = 0;
    if (o.reportType == 3 || (o.reportType == 2 && o.showGp == -1)) {
        if (stockOn) {
            stockValues();
            postStock(5);
        }
        gross = byId.Net({QStringLiteral("I")});
        const int id = o.showGp != 0 ? 0 : 999999;
        const QString mg = o.showGp == -1 ? QStringLiteral("E") : QStringLiteral("I");
        rows.push_back(gross > 0 ? ResultRow(id, QStringLiteral("Gross Loss"), mg, gross, 0)
                                 : ResultRow(id, QStringLiteral("Gross Profit"), mg, 0, std::abs(gross)));
    }

    // Net result, posted to the profit and loss account (7).
    double net = 0;
    if (o.updateNetProfit == -1) {
        if (o.showGp != 0) {
            const acntsql::Statement p = m_sql.GetProfit005(m_ctx.fyStart, o.asOn, filter);
            const acntsql::Statement q = m_sql.GetProfit004(m_ctx.fyStart, o.asOn, filter, {QStringLiteral("E")});
            net = c.Scalar(p.text, p.values).toDouble() + c.Scalar(q.text, q.values).toDouble() + gross;
        } else {
            if (stockOn) {
                stockValues();
                postStock(7);
            }
            net = byId.Net({QStringLiteral("I"), QStringLiteral("E")});
        }
        byId.Add(7, -net, 0);
    }
    if ((o.reportType == 2 || o.reportType == 0) && o.addNetProfitRecord != 0)
        rows.push_back(net >= 0 ? ResultRow(999999, QStringLiteral("Net Loss"), QStringLiteral("E"), net, 0)
                                : ResultRow(999999, QStringLiteral("Net Profit"), QStringLiteral("E"), 0, std::abs(net)));

    // Roll-up: from the deepest level up, a group's amounts become the sums
    // of its children's one level below.
    for (int k = maxLevel; k >= 1; --k) {
        QHash<int, QPair<double, double>> sumsOf;
        for (const BalanceRow& r : rows)
            if (r.totOrder == 0 && r.recLevel == k) {
                auto& s = sumsOf[r.recHigher];
                s.first += r.credit;
                s.second += r.debit;
            }
        for (auto it = sumsOf.cbegin(); it != sumsOf.cend(); ++it)
            if (const auto at = byId.at.constFind(it.key()); at != byId.at.constEnd()) {
                rows[*at].credit = it.value().first;
                rows[*at].debit = it.value().second;
            }
    }

    // "Total Of" rows, deepest groups first; groups 1 and 2 have none.  A
    // total row follows its group's last child.
    std::sort(groupsByLevel.begin(), groupsByLevel.end());
    QHash<int, int> lastChild; // greatest Rec_order among the rows under a group
    for (const BalanceRow& r : rows)
        lastChild[r.recHigher] = std::max(lastChild.value(r.recHigher), r.recOrder);
    int t = 1;
    for (int k = maxLevel - 1; k >= 0; --k) {
        for (const auto& g : std::as_const(groupsByLevel)) {
            if (g.first != k || g.second <= 2)
                continue;
            const auto own = byId.at.constFind(g.second);
            if (own == byId.at.constEnd())
                continue;
            const int last = lastChild.value(g.second);
            const BalanceRow& grp = rows[*own];
            BalanceRow total;
            total.actId = grp.actId;
            total.actName = QStringLiteral("Total Of ") + grp.actName;
            total.actMg = grp.actMg;
            total.actCat = QStringLiteral("G");
            total.recHigher = grp.recHigher;
            total.recLevel = grp.recLevel;
            total.recOrder = last != 0 ? last : grp.recOrder;
            total.credit = grp.credit;
            total.debit = grp.debit;
            total.totOrder = ++t;
            lastChild[total.recHigher] = std::max(lastChild.value(total.recHigher), total.recOrder);
            rows.push_back(total);
        }
    }

    // Leaf flags: a group with no sub-group.
    QSet<int> parentsOfGroups;
    for (const BalanceRow& r : rows)
        if (r.actCat == QLatin1String("G"))
            parentsOfGroups.insert(r.recHigher);
    QSet<int> leafGroups;
    for (const BalanceRow& r : rows)
        if (r.actCat == QLatin1String("G") && !parentsOfGroups.contains(r.actId))
            leafGroups.insert(r.actId);
    for (BalanceRow& r : rows) {
        if (leafGroups.contains(r.actId))
            r.flag = 1;
        r.balance = std::abs(r.debit - r.credit);
        r.balSign = r.debit - r.credit > 0 ? QStringLiteral("Dr") : QStringLiteral("Cr");
        if (r.balance == 0 && r.signType == 0)
            r.balSign = QStringLiteral("Dr");
    }
    return rows;
}

void Cls_AccReports::MarkSubGroups(std::vector<BalanceRow>& rows, int groupId)
{
    QHash<int, QList<int>> subGroups;
    for (const BalanceRow& r : rows)
        if (r.actCat == QLatin1String("G"))
            subGroups[r.recHigher] << r.actId;
    // The group and every group below it; a cycle ends where it closes.
    QSet<int> parents;
    QList<int> todo{groupId};
    while (!todo.isEmpty()) {
        const int g = todo.takeLast();
        if (parents.contains(g))
            continue;
        parents.insert(g);
        todo += subGroups.value(g);
    }
    for (BalanceRow& r : rows)
        if (parents.contains(r.recHigher))
            r.tempId = 1;
}

void Cls_AccReports::WriteAccountsBalances(ReportRun& run, const std::vector<BalanceRow>& rows)
{
    static const QStringList cols = {"Tag",       "Act_ID",    "Act_Name", "Act_MG",  "Act_Cat",  "Rec_Higher",
                                     "Rec_Level", "Rec_Index", "Rec_Order", "Credit", "Debit",    "Signtype",
                                     "Balance",   "Bal_Sign",  "Tot_Order", "Flag",   "TempID"};
    std::vector<QVariantList> values;
    values.reserve(rows.size());
    for (const BalanceRow& r : rows)
        values.push_back({run.Number(), r.actId, r.actName, r.actMg, r.actCat, r.recHigher, r.recLevel, r.recIndex,
                          r.recOrder, r.credit, r.debit, Opt(r.signType), r.balance, r.balSign, r.totOrder,
                          Opt(r.flag), Opt(r.tempId)});
    run.Writes(QStringLiteral("BalanceSheet"));
    // All the rows or none, in one go (on the server one COPY).
    run.Conn().CopyRows(run.Table(QStringLiteral("BalanceSheet")), cols, values);
}

bool Cls_AccReports::UpdateAccountsBalances(ReportRun& run, const BalanceOptions& o)
{
    try {
        WriteAccountsBalances(run, BuildAccountsBalances(o));
        return true;
    } catch (const db::DbError& e) {
        MsgBox(e.Description(), vbCritical);
        return false;
    }
}
