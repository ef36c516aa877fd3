#include "masters/ChartTree.h"

#include "shared/general/PrinterModule.h"
#include "shared/general/SessionState.h"
#include "shared/general/mdlGeneral.h"

#include <QHash>
#include <cmath>

using PrinterModule::FormatField;

namespace masters {

namespace {

QString Amount(double v)
{
    return mdlGeneral::FormatAmount(v, 2, false, gCurrencyFormat);
}

// The opening rows that count, as a WHERE tail on daybook.
QString OpeningFilter(int branch, bool viewModesOn, QVariantList& values)
{
    QString w = viewModesOn ? QStringLiteral(" WHERE Doc_ID = -1 AND Doc_Type = 3")
                            : QStringLiteral(" WHERE Doc_ID = -1 AND (Doc_Type IN (0, 3) OR Doc_Type IS NULL)");
    if (branch > 0) {
        w += QStringLiteral(" AND Div_No = ?");
        values << branch;
    }
    return w;
}

} // namespace

int Screen_ResWise_Width(int screenWidthPx)
{
    if (screenWidthPx <= 1024)
        return 0;
    return int(std::nearbyint((screenWidthPx - 1024) / 10.0));
}

int ExtraNameWidth(int screenAllowance, int innerWidthTwips)
{
    if (innerWidthTwips <= 12000)
        return 0;
    return screenAllowance < 1 ? 27 : screenAllowance + 28;
}

QString ChartHeader(int e)
{
    return FormatField(QStringLiteral("Account Name"), e + 42, 0) + FormatField(QStringLiteral("Code"), 8, 0)
        + FormatField(QStringLiteral("Place"), 15, 0) + FormatField(QStringLiteral("Debit"), 16, 1)
        + FormatField(QStringLiteral("Credit"), 16, 1);
}

QString ChartFooter(const ChartTotals& t, int differenceWidth)
{
    const double d = mdlGeneral::Round(t.debit, 2);
    const double c = mdlGeneral::Round(t.credit, 2);
    const QString diff = d - c > 0 ? Amount(d - c) + QStringLiteral(" Cr") : Amount(std::fabs(c - d)) + QStringLiteral(" Dr");
    return FormatField(QStringLiteral(" Totals"), 25, 0) + QStringLiteral("Difference  ")
        + FormatField(diff, differenceWidth, 0) + FormatField(Amount(d), 16, 1, false, true)
        + FormatField(Amount(c), 16, 1, false, true);
}

QString ChartLineText(const ChartLine& l, int e)
{
    // A zero prints blank, except on the natural side of an account.
    const bool account = !l.group;
    const bool debitSide = l.mainGroup == QLatin1String("A") || l.mainGroup == QLatin1String("E");
    const bool creditSide = l.mainGroup == QLatin1String("L") || l.mainGroup == QLatin1String("I");
    const QString dr = l.debit != 0 || (account && debitSide) ? Amount(l.debit) : QString();
    const QString cr = l.credit != 0 || (account && creditSide) ? Amount(l.credit) : QString();
    return FormatField(l.name, e + 40 - 2 * l.depth, 0) + QLatin1Char(' ') + FormatField(l.code, 8, 0)
        + FormatField(l.town, 15, 0) + FormatField(dr, 16, 1, false, true) + FormatField(cr, 16, 1, false, true);
}

QString DifferenceLine(const QString& name, const QString& code, int level, const ChartTotals& t)
{
    const double d = mdlGeneral::Round(t.debit, 2);
    const double c = mdlGeneral::Round(t.credit, 2);
    return FormatField(name, 41 - 2 * level, 0) + FormatField(code, 8, 0) + QString(15, QLatin1Char(' '))
        + (c > d ? FormatField(Amount(c - d), 16, 1, false, true) : QString(16, QLatin1Char(' ')))
        + (d > c ? FormatField(Amount(d - c), 16, 1, false, true) : QString(16, QLatin1Char(' ')));
}

ChartTotals LoadChartTotals(db::Connection& conn, int branch, bool viewModesOn)
{
    // Each account's net opening on its side, account 5 left out: the same
    // rows and sums as the lines.
    QVariantList v;
    const QString sql =
        QStringLiteral("SELECT SUM(CASE WHEN bal > 0 THEN bal ELSE 0 END) AS dr, "
                       "SUM(CASE WHEN bal < 0 THEN -bal ELSE 0 END) AS cr FROM ("
                       "SELECT Act_ID, SUM(CASE WHEN Type = 'D' THEN COALESCE(Amount, 0) ELSE -COALESCE(Amount, 0) END) "
                       "AS bal FROM daybook%1 AND Act_ID <> 5 GROUP BY Act_ID) b")
            .arg(OpeningFilter(branch, viewModesOn, v));
    db::Recordset rs = conn.OpenRecordset(sql, v);
    return {rs.GetDouble(QStringLiteral("dr")), rs.GetDouble(QStringLiteral("cr"))};
}

ChartTree LoadChartTree(db::Connection& conn, int branch, bool viewModesOn, int e)
{
    QVariantList v;
    QHash<int, double> balance;
    {
        db::Recordset rs = conn.OpenRecordset(
            QStringLiteral("SELECT Act_ID, SUM(CASE WHEN Type = 'D' THEN COALESCE(Amount, 0) ELSE -COALESCE(Amount, 0) "
                           "END) AS bal FROM daybook%1 GROUP BY Act_ID")
                .arg(OpeningFilter(branch, viewModesOn, v)),
            v);
        for (; !rs.Eof(); rs.MoveNext())
            balance.insert(rs.Field(0).toInt(), rs.Field(1).toDouble());
    }
    db::Recordset rs = conn.OpenRecordset(QStringLiteral(
        "SELECT Accmst.Act_Id, Act_Name, Act_MG, Act_Cat, Act_Code, Rec_higher, AccAdr.Act_Town "
        "FROM Accmst LEFT JOIN AccAdr ON Accmst.Act_Id = AccAdr.Act_id ORDER BY Accmst.Rec_order, Accmst.Act_Id"));
    std::vector<ChartLine> rows;
    rows.reserve(size_t(rs.RecordCount()));
    QHash<int, int> at; // id -> row
    for (; !rs.Eof(); rs.MoveNext()) {
        ChartLine l;
        l.id = rs.Field(0).toInt();
        l.name = rs.Field(1).toString();
        l.mainGroup = rs.Field(2).toString();
        l.group = rs.Field(3).toString().compare(QLatin1String("G"), Qt::CaseInsensitive) == 0;
        l.code = rs.Field(4).toString();
        l.parent = rs.Field(5).toInt();
        l.town = rs.Field(6).toString();
        l.key = (l.group ? QStringLiteral("G") : QStringLiteral("A")) + QString::number(l.id);
        const double b = mdlGeneral::Round(balance.value(l.id), 2);
        l.debit = b >= 0 ? b : 0;
        l.credit = b < 0 ? -b : 0;
        at.insert(l.id, int(rows.size()));
        rows.push_back(std::move(l));
    }
    // Members under their group in the order read; a row whose group is
    // missing (or that hangs in a cycle) is listed at the top level after
    // the rest, so that nothing is lost and parents always come first.
    QHash<int, std::vector<int>> members;
    std::vector<int> roots;
    for (int i = 0; i < int(rows.size()); ++i) {
        const int p = rows[size_t(i)].parent;
        if (p != 0 && p != rows[size_t(i)].id && at.contains(p) && rows[size_t(at.value(p))].group)
            members[p].push_back(i);
        else {
            rows[size_t(i)].parent = 0;
            roots.push_back(i);
        }
    }
    ChartTree out;
    out.lines.reserve(rows.size());
    std::vector<char> placed(rows.size(), 0);
    std::vector<std::pair<int, int>> stack; // row, depth
    auto walk = [&](int root) {
        stack.push_back({root, 0});
        while (!stack.empty()) {
            auto [i, depth] = stack.back();
            stack.pop_back();
            if (placed[size_t(i)])
                continue;
            placed[size_t(i)] = 1;
            ChartLine& l = rows[size_t(i)];
            l.depth = depth;
            out.lines.push_back(l);
            auto it = members.constFind(l.id);
            if (it != members.constEnd())
                for (auto m = it->rbegin(); m != it->rend(); ++m)
                    stack.push_back({*m, depth + 1});
        }
    };
    for (int r : roots)
        walk(r);
    for (int i = 0; i < int(rows.size()); ++i)
        if (!placed[size_t(i)]) { // a cycle never reached from the top
            rows[size_t(i)].parent = 0;
            walk(i);
        }
    for (ChartLine& l : out.lines) {
        l.text = ChartLineText(l, e);
        if (l.id != 5) {
            out.totals.debit += l.debit;
            out.totals.credit += l.credit;
        }
    }
    out.header = ChartHeader(e);
    out.footer = ChartFooter(out.totals, e + 40);
    return out;
}

} // namespace masters
