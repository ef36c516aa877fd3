// The run-time report builder: levelled rows (an outline of groups and
// accounts laid out row by row), their total rows and the level-totals store.
#include "reportengine/ClsPreivew.h"
#include "shared/general/mdlGeneral.h"

#include <QHash>
#include <cmath>

using namespace reports;

namespace {

const QString kArial = QStringLiteral("Arial");

// A cell's value is fixed when the layout is built: the formula returns it.
FormulaFn Constant(const QVariant& v)
{
    return [v](const FormulaContext&) { return v; };
}

QVariant At(const DataSet& d, int row, int col) { return col < 0 ? QVariant() : d.rows[row][col]; }

double Entry(const std::vector<double>& v, int i) { return i >= 0 && i < int(v.size()) ? v[i] : 0.0; }

} // namespace

std::vector<std::pair<int, int>> ClsPreivew::Slots() const
{
    // Mirrors the column headings, which expanded the width, alignment and
    // caption lists: the placeholder fills one slot per extra column.
    std::vector<std::pair<int, int>> out;
    int next = 0;
    for (const QString& v : aColVisible) {
        const QString f = Item(aColFields, int(Num(v)));
        const int n = (!Extracol.isEmpty() && f == Extracol) ? int(aExtraColNames.size()) : 1;
        out.emplace_back(next, n);
        next += n;
    }
    return out;
}

void ClsPreivew::MarkRunningSums()
{
    for (int k = 0; k < aColVisible.size(); ++k) {
        const int f = int(Num(aColVisible[k]));
        if (f >= 0 && f < int(MarkedTotals.size()))
            MarkedTotals[f] = Entry(RunningSums, k);
    }
}

// ---- the level-totals store -------------------------------------------------

void ClsPreivew::OpenLevelTotals()
{
    DataSet t;
    for (const char* c : {"HID", "ID", "LvlNO", "HName"})
        t.AddColumn(QString::fromLatin1(c));
    for (const QString& f : aColVisible) {
        const QString name = QStringLiteral("Col") + f;
        if (t.Column(name) < 0)
            t.AddColumn(name);
    }
    LevelTotals = std::move(t);
}

void ClsPreivew::AppendLevelTotal(const QString& parentKey, const QString& rowKey, int level, const QString& name)
{
    DataSet& t = *LevelTotals;
    std::vector<QVariant> row(t.columns.size());
    for (int k = 0; k < aColVisible.size(); ++k) {
        if (!InSet(sNumCol, aColVisible[k]))
            continue;
        row[t.Column(QStringLiteral("Hid"))] = parentKey;
        row[t.Column(QStringLiteral("id"))] = rowKey;
        row[t.Column(QStringLiteral("Lvlno"))] = level;
        row[t.Column(QStringLiteral("HName"))] = QString(std::max(0, level) * 5, ' ') + name;
        row[t.Column(QStringLiteral("col") + aColVisible[k])] = Entry(RunningSums, k);
    }
    t.rows.push_back(std::move(row));
}

// ---- one row of totals ------------------------------------------------------

void ClsPreivew::AddTotalsRow(const QString& prefix, int section, int& top, int& left, bool noRules,
                              bool useLastPrinted, bool plainTotals, QString& caption, int separatorOffset)
{
    Section& s = Sec(section);
    const int margin = mReport->page.marginLeft;
    const int o = top == 10 ? 100 : 10;
    if (!noRules)
        AddLine(s, margin, top, margin + mUsableWidth, top);

    const bool hasRow = LevelTotals && LevelTotals->RowCount() > 0;
    auto current = [&](const QString& name) -> QVariant {
        return hasRow ? At(*LevelTotals, LevelTotals->RowCount() - 1, LevelTotals->Column(name)) : QVariant();
    };
    const auto spans = Slots();
    int lastSlot = -1;
    for (const auto& sl : spans)
        lastSlot = std::max(lastSlot, sl.first + sl.second - 1);

    for (int k = 0; k < aColVisible.size(); ++k) {
        const QString fs = aColVisible[k];
        const int f = int(Num(fs));
        const bool total = InSet(sGrndtot, fs);
        bool placed = false;
        for (int j = 0; j < spans[k].second; ++j) {
            const int e = spans[k].first + j;
            const int w = int(std::lround(Num(Item(aColWidth, e)) * 100));
            if (w > 0 && total && !placed) {
                const QVariant v = current(QStringLiteral("col") + QString::number(f));
                const int decimals = int(Num(Item(aColDesc, k)));
                double value = mdlGeneral::NullToNum(v);
                if (!plainTotals) {
                    const double less = useLastPrinted ? Entry(PrintedTotals, f) : Entry(MarkedTotals, f);
                    value = mdlGeneral::Round(value - less, decimals, mdlGeneral::RoundMode::HalfToEven);
                }
                const QString name = prefix + QString::number(k);
                AddFormula(name, Constant(value));
                auto fo = AddField(s, QStringLiteral("{@%1}").arg(name), left, top + o);
                left += w + 100;
                const bool zs = InSet(sColZerosup, fs);
                StyleFieldObject(fo, kArial, 8, true, true, 225, top + o, MapAlignment(int(Num(Item(aColAlgn, e)))),
                                 false, zs, decimals, zs, {}, QStringLiteral("0"), InSet(sColFrmt, fs), w, 0, false,
                                 false);
                if (f >= int(PrintedTotals.size()))
                    PrintedTotals.resize(f + 1, 0.0);
                if (f >= 0)
                    PrintedTotals[f] = mdlGeneral::NullToNum(v);
                placed = true;
            } else if (w > 0) {
                if (!total && k == 0 && j == 0 && hasRow) {
                    if (top == 10) {
                        caption = QStringLiteral("Grand Total");
                    } else {
                        const int level = int(mdlGeneral::NullToNum(current(QStringLiteral("LvlNO"))));
                        caption = QString(std::max(0, level) * 3, ' ') +
                                  mdlGeneral::NullToStr(current(QStringLiteral("HName"))).trimmed() +
                                  QStringLiteral("  Total");
                    }
                    auto t = AddText(s, caption, left + 200, top + o);
                    StyleTextObject(t, w, kArial, 8, true, false, 225, top + o, top == 10 ? 2 : 1, false, {});
                }
                left += w + 100;
            }
            if (e < lastSlot) {
                // The grand total's separators reach its closing rule; a band
                // inside the body spans its own row.
                auto l = AddLine(s, left, top, left + separatorOffset, top == 10 ? 400 : top + 285);
                l->dotted = false;
            }
        }
    }
    if (noRules)
        return;
    top += 330;
    AddLine(s, margin, 400, margin + mUsableWidth, 400);
}

// ---- the levelled body ------------------------------------------------------

void ClsPreivew::LayoutLevelRows()
{
    OpenLevelTotals();
    // The stores by field position are sized by the largest position, which
    // need not be the last one shown.
    int maxField = 0;
    for (const QString& v : aColVisible)
        maxField = std::max(maxField, int(Num(v)));
    RunningSums.assign(aColVisible.size() + 1, 0.0);
    MarkedTotals.assign(maxField + 2, 0.0);
    PrintedTotals.assign(maxField + 2, 0.0);

    DataSet data;
    if (Cnn && !Qry.sql.trimmed().isEmpty()) {
        ReportQuery q;
        q.main = Qry;
        data = LoadData(*Cnn, q).main;
    }
    const int n = data.RowCount();
    const int cIndx = data.Column(QStringLiteral("indx"));
    const int cHid = data.Column(QStringLiteral("hid"));
    const int cLvl = data.Column(QStringLiteral("lvlno"));
    // Child counts in one pass: a row is a parent when some row names its key.
    QHash<QString, int> children;
    for (int r = 0; r < n; ++r) {
        const QVariant h = At(data, r, cHid);
        if (!h.isNull())
            ++children[h.toString()];
    }

    const int section = Grouped() ? 4 : 3; // the details section
    Section& D = Sec(QStringLiteral("D"));
    const int margin = mReport->page.marginLeft;
    const bool bands = !GrpTot.trimmed().isEmpty();
    const auto spans = Slots();
    const int lastCaption = int(aColCaptions.size()) - 1;
    auto bandPrefix = [](int band) { return QStringLiteral("Grptot%1_").arg(band); };

    int top = 100, band = 0;
    QString group = n > 0 ? mdlGeneral::NullToStr(At(data, 0, 0)) : QString();
    QString firstText;
    for (int r = 0; r < n; ++r) {
        const QString indx = mdlGeneral::NullToStr(At(data, r, cIndx));
        const QString hid = mdlGeneral::NullToStr(At(data, r, cHid));
        const int level = int(mdlGeneral::NullToNum(At(data, r, cLvl)));
        const bool parent = children.value(indx) > 0;
        const int rowNo = r + 1;
        mLeft = margin;

        if (level == 1 && r > 0) {
            AppendLevelTotal(hid, indx, level, group);
            group = mdlGeneral::NullToStr(At(data, r, 0));
            if (bands) {
                ++band;
                QString caption;
                int left = margin;
                AddTotalsRow(bandPrefix(band), section, top, left, true, false, false, caption, 0);
                MarkRunningSums();
                top += 250;
                auto l = AddLine(D, margin, top, margin + mUsableWidth, top);
                l->format.color = QColor(0xE0, 0xE0, 0xE0);
            }
        }

        auto cell = [&](const QString& name, const QVariant& value, bool extra, int p, const QString& fs, int e,
                        double cw) {
            const bool numeric = InSet(sNumCol, fs);
            QVariant shown;
            QString text;
            double number = 0;
            if (numeric) {
                QVariant v = value;
                number = RoundOrZero(v, extra ? 0 : int(Num(Item(aColDesc, int(Num(fs))))));
                shown = number;
                text = mdlGeneral::NullToStr(number);
            } else {
                const bool indent = p == 0 && (extra || level > 1);
                text = (indent ? QString(std::max(0, level) * 5, ' ') : QString()) + mdlGeneral::NullToStr(value);
                if (!extra)
                    text.remove(QStringLiteral("\r\n"));
                shown = text;
            }
            AddFormula(name, Constant(shown));
            const int algn = int(Num(Item(aColAlgn, e)));
            auto o = AddField(D, QStringLiteral("{@%1}").arg(name), mLeft + Indent(e), top);
            const int w = int(std::lround(cw * 100));
            mLeft += w + 100;
            const bool zs = InSet(sColZerosup, fs);
            StyleFieldObject(o, kArial, 8, parent, false, 225, top, MapAlignment(algn), InSet(MultiLine, fs), zs,
                             int(Num(Item(aColDesc, p))), zs, {}, {}, InSet(sColFrmt, fs), w, 0, false, false);
            if (e < (extra ? lastCaption : lastCaption - LineSup)) {
                auto l = AddLine(D, mLeft, 0, mLeft, top);
                l->dotted = false;
            }
            if (p == 0)
                firstText = text;
            if (numeric && !firstText.contains(QLatin1String("Total Of")))
                RunningSums[p] += number;
        };

        for (int p = 0; p < aColVisible.size(); ++p) {
            const QString fs = aColVisible[p];
            const QString field = Item(aColFields, int(Num(fs)));
            if (!Extracol.isEmpty() && field == Extracol) {
                for (int j = 0; j < spans[p].second; ++j) {
                    const int e = spans[p].first + j;
                    const double cw = Num(Item(aColWidth, e));
                    if (cw > 0)
                        cell(QStringLiteral("Fld%1KK%2").arg(rowNo).arg(j),
                             At(data, r, data.Column(aExtraColNames[j])), true, p, fs, e, cw);
                }
                continue;
            }
            const int e = spans[p].first;
            const double cw = Num(Item(aColWidth, e));
            if (cw > 0)
                cell(QStringLiteral("Fld%1K%2").arg(rowNo).arg(p), At(data, r, data.Column(field)), false, p, fs, e,
                     cw);
        }

        if (rowNo == n)
            AppendLevelTotal(hid, indx, level, group);
        top += 285;
    }

    ++band;
    if (bands) {
        QString caption;
        int left = margin;
        AddTotalsRow(bandPrefix(band), section, top, left, true, false, false, caption, 250);
    }
    std::fill(PrintedTotals.begin(), PrintedTotals.end(), 0.0);
}
