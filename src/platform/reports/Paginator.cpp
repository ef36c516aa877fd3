#include "platform/reports/Paginator.h"
#include "platform/reports/Formulas.h"
#include "platform/reports/LayoutReader.h"
#include "platform/reports/ReportData.h"
#include "platform/reports/ReportRender.h"

#include <QDate>
#include <QDateTime>
#include <QFontMetricsF>
#include <cmath>
#include <unordered_map>

namespace reports {

bool IsNumber(const QVariant& v)
{
    switch (v.typeId()) {
    case QMetaType::Int: case QMetaType::UInt: case QMetaType::LongLong: case QMetaType::ULongLong:
    case QMetaType::Double: case QMetaType::Float: case QMetaType::Short: case QMetaType::UShort:
        return !v.isNull();
    default:
        return false;
    }
}

namespace {

bool IsWhole(const QVariant& v)
{
    const int t = v.typeId();
    return t != QMetaType::Double && t != QMetaType::Float;
}

QString GroupDigits(const QString& digits, Grouping g)
{
    if (g == Grouping::None || digits.size() <= 3)
        return digits;
    QString out = digits.right(3);
    int i = int(digits.size()) - 3;
    const int step = g == Grouping::Indian ? 2 : 3;
    while (i > 0) {
        const int n = std::min(step, i);
        out.prepend(digits.mid(i - n, n) + ',');
        i -= n;
    }
    return out;
}

} // namespace

QString FormatValue(const QVariant& v, const Format& f)
{
    if (!v.isValid() || v.isNull())
        return {};
    if (IsNumber(v)) {
        const double d = v.toDouble();
        const int decimals = f.decimals >= 0 ? f.decimals : (IsWhole(v) ? 0 : 2);
        QString s = QString::number(std::fabs(d), 'f', decimals);
        const bool zero = std::none_of(s.cbegin(), s.cend(), [](QChar c) { return c >= '1' && c <= '9'; });
        if (f.suppressZero && zero)
            return {};
        const qsizetype dot = s.indexOf('.');
        QString whole = dot < 0 ? s : s.left(dot);
        const QString frac = dot < 0 ? QString() : s.mid(dot);
        s = GroupDigits(whole, f.grouping) + frac;
        const bool negative = d < 0 && !zero;
        return negative ? '-' + s : s;
    }
    if (v.typeId() == QMetaType::QDate)
        return v.toDate().toString(f.datePattern);
    if (v.typeId() == QMetaType::QDateTime)
        return v.toDateTime().toString(f.datePattern);
    if (v.typeId() == QMetaType::Bool)
        return v.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    return v.toString();
}

namespace {

class Paginator {
public:
    Paginator(std::shared_ptr<const Layout> layout, const ReportData& data, const QVariantMap& params,
              const FormulaRegistry& fns)
        : L(*layout), D(data.main), All(data), P(params), F(fns)
    {
        doc.layout = std::move(layout);
        doc.title = L.title;
        G = int(L.groups.size());
        for (const RunningTotal& t : L.runningTotals) {
            totalKeys << t.name.toLower();
            totalCols.push_back(D.Column(t.column));
        }
        groupNumbers.assign(G, 0);
        groupStart.assign(G, 0);
        groupEnd.assign(G, -1);
        Check();
    }

    Document Run()
    {
        const int n = D.RowCount();
        // The level at which each row starts new groups (G: none).
        std::vector<int> breakLevel(n, G);
        std::vector<int> groupCols;
        for (const Group& g : L.groups)
            groupCols.push_back(D.Column(g.column));
        for (int r = 0; r < n; ++r) {
            if (r == 0) { breakLevel[r] = 0; continue; }
            for (int g = 0; g < G; ++g)
                if (D.rows[r][groupCols[g]] != D.rows[r - 1][groupCols[g]]) { breakLevel[r] = g; break; }
        }

        StartPage();
        row = n > 0 ? 0 : -1;
        Emit(L.reportHeader);
        for (int r = 0; r < n; ++r) {
            const int level = breakLevel[r];
            if (r > 0 && level < G) {
                row = r - 1;
                for (int g = G - 1; g >= level; --g) {
                    openGroups = g + 1;
                    Emit(L.groups[g].footer, g);
                }
            }
            row = r;
            for (int g = level; g < G; ++g) {
                ++groupNumbers[g];
                for (int h = g + 1; h < G; ++h)
                    groupNumbers[h] = 0;
                groupStart[g] = r;
                int e = r + 1;
                while (e < n && breakLevel[e] > g)
                    ++e;
                groupEnd[g] = e - 1;
                for (const RunningTotal& t : L.runningTotals)
                    if (t.resetGroup == g)
                        totals[t.name.toLower()] = 0;
                openGroups = g;
                if (L.groups[g].newPage && r > 0 && !pageEmpty)
                    NewPage();
                const Section& hdr = L.groups[g].header;
                // A header keeps with its first record.
                if (hdr.present && !hdr.suppress && !pageEmpty && hdr.keepTogether &&
                    y + SectionHeight(hdr) + SectionHeight(L.detail) > bodyBottom)
                    NewPage();
                Emit(hdr, g);
            }
            openGroups = G;
            for (size_t t = 0; t < L.runningTotals.size(); ++t) {
                double& v = totals[totalKeys[t]];
                if (L.runningTotals[t].op == SummaryOp::Count)
                    v += 1;
                else
                    v += D.rows[r][totalCols[t]].toDouble();
            }
            Emit(L.detail);
        }
        if (n > 0) {
            row = n - 1;
            for (int g = G - 1; g >= 0; --g) {
                openGroups = g + 1;
                Emit(L.groups[g].footer, g);
            }
        }
        openGroups = 0;
        Emit(L.reportFooter);
        EndPage();
        // Page N of M: the count is known now.
        const int count = doc.PageCount();
        for (RenderedPage& p : doc.pages)
            for (PageItem& it : p.items)
                if (it.pageCount)
                    it.text = it.object->pattern.arg(it.pageNumber).arg(count + it.object->pageOffset);
        return std::move(doc);
    }

private:
    [[noreturn]] void Fail(const QString& key, const QString& problem) const { throw LayoutError(L.file, key, problem); }

    // Every column the layout names is in the data.
    void Check() const
    {
        for (int g = 0; g < G; ++g)
            if (D.Column(L.groups[g].column) < 0)
                Fail(QStringLiteral("groups[%1].column").arg(g), NoColumn(L.groups[g].column));
        for (size_t i = 0; i < L.runningTotals.size(); ++i)
            if (L.runningTotals[i].op != SummaryOp::Count && D.Column(L.runningTotals[i].column) < 0)
                Fail(QStringLiteral("runningTotals[%1].column").arg(i), NoColumn(L.runningTotals[i].column));
        auto section = [&](const Section& s) {
            for (const ReportObject& o : s.objects) {
                if (!o.whenRows.isEmpty() && !All.Subset(o.whenRows))
                    Fail(o.key + ".whenRows", QStringLiteral("no data set \"%1\" was given").arg(o.whenRows));
                const bool valued = o.kind == ObjectKind::Field || (o.kind == ObjectKind::Barcode && o.text.isEmpty());
                if (valued && (o.source == FieldSource::Column || o.source == FieldSource::Summary) &&
                    !(o.source == FieldSource::Summary && o.op == SummaryOp::Count) && D.Column(o.name) < 0)
                    Fail(o.key + (o.source == FieldSource::Summary ? ".summary.column" : ".column"), NoColumn(o.name));
                if (o.kind == ObjectKind::SubTable) {
                    const DataSet* sub = All.Subset(o.dataSet);
                    if (!sub)
                        Fail(o.key + ".dataSet", QStringLiteral("no data set \"%1\" was given").arg(o.dataSet));
                    for (size_t c = 0; c < o.columns.size(); ++c)
                        if (sub->Column(o.columns[c].column) < 0)
                            Fail(QStringLiteral("%1.columns[%2].column").arg(o.key).arg(c),
                                 QStringLiteral("the data set \"%1\" has no column \"%2\"").arg(o.dataSet, o.columns[c].column));
                    if (!o.linkColumn.isEmpty() && sub->Column(o.linkColumn) < 0)
                        Fail(o.key + ".linkColumn", QStringLiteral("the data set \"%1\" has no column \"%2\"").arg(o.dataSet, o.linkColumn));
                    if (!o.linkField.isEmpty() && D.Column(o.linkField) < 0)
                        Fail(o.key + ".linkField", NoColumn(o.linkField));
                }
            }
        };
        section(L.reportHeader); section(L.pageHeader); section(L.detail);
        section(L.reportFooter); section(L.pageFooter);
        for (const Group& g : L.groups) { section(g.header); section(g.footer); }
    }
    static QString NoColumn(const QString& c) { return QStringLiteral("the data has no column \"%1\"").arg(c); }

    // ---- pages -----------------------------------------------------------

    void StartPage()
    {
        doc.pages.emplace_back();
        page = &doc.pages.back();
        y = L.page.marginTop;
        bodyBottom = L.page.Height() - L.page.marginBottom - (L.pageFooter.present && !L.pageFooter.suppress ? L.pageFooter.height : 0);
        Emit(L.pageHeader);
        pageEmpty = true;
        // A page that starts inside its groups repeats their headers.
        for (int g = 0; g < openGroups; ++g)
                if (L.groups[g].repeatHeader)
                    Emit(L.groups[g].header, g, true);
        pageEmpty = true;
    }

    void EndPage()
    {
        FinishAcross();
        y = bodyBottom;
        Emit(L.pageFooter);
    }

    void NewPage()
    {
        EndPage();
        StartPage();
    }

    // ---- sections ---------------------------------------------------------

    int SectionHeight(const Section& s)
    {
        if (!s.present || s.suppress)
            return 0;
        double h = s.height;
        for (const ReportObject& o : s.objects) {
            if (Empty(o))
                continue;
            if (o.kind == ObjectKind::SubTable) {
                h = std::max(h, double(o.y + o.rowHeight * (1 + SubRows(o).size())));
            } else if (o.canGrow && (o.kind == ObjectKind::Text || o.kind == ObjectKind::Field)) {
                const QString text = o.kind == ObjectKind::Text ? o.text : FormatValue(Value(o, s, currentGroup), o.format);
                const QFontMetricsF fm(MakeFont(o.format.font));
                const QRectF r = fm.boundingRect(QRectF(0, 0, o.w, 1e7), Qt::TextWordWrap | o.format.align, text);
                h = std::max(h, o.y + std::max<double>(o.h, std::ceil(r.height())));
            }
        }
        return int(std::ceil(h));
    }

    void FinishAcross()
    {
        if (acrossCol > 0) {
            y += acrossHeight;
            acrossCol = 0;
            acrossHeight = 0;
        }
    }

    void Emit(const Section& s, int group = -1, bool continued = false)
    {
        if (!s.present || s.suppress)
            return;
        currentGroup = group;
        this->continued = continued;
        const bool detail = s.kind == SectionKind::Detail;
        const bool pageBand = s.kind == SectionKind::PageHeader || s.kind == SectionKind::PageFooter;
        if (!detail)
            FinishAcross();
        if (s.newPageBefore && !pageEmpty && !pageBand)
            NewPage();
        const int h = SectionHeight(s);
        if (!pageBand && y + h > bodyBottom && !(pageEmpty && acrossCol == 0)) {
            NewPage();
            currentGroup = group;
            this->continued = continued;
        }
        const int xoff = detail && s.across > 1 ? acrossCol * s.acrossSpacing : 0;
        const bool exported = !continued && (s.kind != SectionKind::PageFooter) &&
                              (s.kind != SectionKind::PageHeader || doc.pages.size() == 1);
        ExportRow er;
        er.kind = s.kind;
        if (exported)
            er.cells.reserve(s.objects.size());
        for (const ReportObject& o : s.objects) {
            if (o.suppress || Empty(o) || (o.when == PrintWhen::First && continued) ||
                (o.when == PrintWhen::Continued && !continued))
                continue;
            Place(o, s, xoff, h, exported ? &er : nullptr);
        }
        if (exported)
            AddLines(std::move(er));
        // A sub-table's rows follow the band that holds it.
        for (ExportRow& r : subRows)
            doc.rows.push_back(std::move(r));
        subRows.clear();
        if (!pageBand)
            pageEmpty = false;
        if (detail && s.across > 1) {
            acrossHeight = std::max(acrossHeight, h);
            if (++acrossCol >= s.across)
                FinishAcross();
        } else {
            y += h;
        }
        if (s.newPageAfter && !pageBand)
            NewPage();
    }

    void Place(const ReportObject& o, const Section& s, int xoff, int sectionHeight, ExportRow* er)
    {
        const double ox = L.page.marginLeft + xoff + o.x;
        const double oy = y + o.y;
        PageItem it;
        it.object = &o;
        it.format = &o.format;
        switch (o.kind) {
        case ObjectKind::Text:
        case ObjectKind::Field: {
            it.kind = PageItem::Text;
            QVariant v;
            if (o.kind == ObjectKind::Text) {
                v = o.text;
                it.text = o.text;
            } else if (o.source == FieldSource::PageNofM) {
                it.pageCount = true;
                it.pageNumber = int(doc.pages.size()) + o.pageOffset;
            } else {
                v = Value(o, s, currentGroup);
                it.text = FormatValue(v, o.format);
                if (o.format.suppressDuplicates) {
                    QString& last = lastText[&o];
                    const QString shown = it.text;
                    if (shown == last)
                        it.text.clear();
                    last = shown;
                }
            }
            it.wrap = o.canGrow;
            it.rect = QRectF(ox, oy, o.w, o.canGrow ? sectionHeight - o.y : o.h);
            if (er && o.kind == ObjectKind::Field && o.source != FieldSource::PageNofM && o.source != FieldSource::PageNumber) {
                ExportCell c;
                c.x = int(ox);
                c.y = o.y;
                c.h = o.h;
                c.text = it.text;
                c.numeric = IsNumber(v) && !it.text.isEmpty();
                c.value = c.numeric ? v : QVariant(it.text);
                c.format = &o.format;
                er->cells.push_back(c);
            } else if (er && o.kind == ObjectKind::Text && !o.text.isEmpty()) {
                er->cells.push_back({int(ox), o.y, o.h, QVariant(o.text), o.text, false, &o.format});
            }
            break;
        }
        case ObjectKind::Line:
            it.kind = PageItem::Line;
            it.p1 = QPointF(ox, oy);
            it.p2 = QPointF(ox + o.w, o.toSectionBottom ? y + sectionHeight : oy + o.h);
            break;
        case ObjectKind::Box:
            it.kind = PageItem::Box;
            it.rect = QRectF(ox, oy, o.w, o.toSectionBottom ? sectionHeight - o.y : o.h);
            break;
        case ObjectKind::Image:
            it.kind = PageItem::Image;
            it.rect = QRectF(ox, oy, o.w, o.h);
            break;
        case ObjectKind::Barcode:
            it.kind = PageItem::Barcode;
            it.rect = QRectF(ox, oy, o.w, o.h);
            it.text = o.text.isEmpty() ? FormatValue(Value(o, s, currentGroup), Format()) : o.text;
            break;
        case ObjectKind::SubTable: {
            double ry = oy;
            double cx = ox;
            for (const SubTableColumn& c : o.columns) {
                page->items.push_back(SubCell(o, c, QRectF(cx, ry, c.width, o.rowHeight), c.title, true));
                cx += c.width;
            }
            const DataSet* sub = All.Subset(o.dataSet);
            for (int r : SubRows(o)) {
                ry += o.rowHeight;
                cx = ox;
                ExportRow sr;
                sr.kind = s.kind;
                for (const SubTableColumn& c : o.columns) {
                    const QVariant v = sub->rows[r][sub->Column(c.column)];
                    const QString text = FormatValue(v, c.format);
                    page->items.push_back(SubCell(o, c, QRectF(cx, ry, c.width, o.rowHeight), text, false));
                    sr.cells.push_back({int(cx), 0, 0, IsNumber(v) ? v : QVariant(text), text, IsNumber(v) && !text.isEmpty(), &c.format});
                    cx += c.width;
                }
                if (er)
                    subRows.push_back(std::move(sr));
            }
            return;
        }
        }
        page->items.push_back(std::move(it));
    }

    // A band's cells as rows: one per line of cells whose heights overlap.
    void AddLines(ExportRow er)
    {
        std::stable_sort(er.cells.begin(), er.cells.end(), [](const ExportCell& a, const ExportCell& b) { return a.y < b.y; });
        size_t i = 0;
        while (i < er.cells.size()) {
            ExportRow line;
            line.kind = er.kind;
            int bottom = er.cells[i].y + std::max(1, er.cells[i].h);
            while (i < er.cells.size() && er.cells[i].y < bottom) {
                bottom = std::max(bottom, er.cells[i].y + std::max(1, er.cells[i].h));
                line.cells.push_back(er.cells[i++]);
            }
            std::stable_sort(line.cells.begin(), line.cells.end(), [](const ExportCell& a, const ExportCell& b) { return a.x < b.x; });
            doc.rows.push_back(std::move(line));
        }
    }

    PageItem SubCell(const ReportObject& o, const SubTableColumn& c, const QRectF& r, const QString& text, bool title)
    {
        PageItem it;
        it.kind = PageItem::Text;
        it.object = &o;
        it.format = title ? &o.format : &c.format;
        it.rect = r;
        it.text = text;
        return it;
    }

    // An object that prints only with rows of a data set that has none.
    bool Empty(const ReportObject& o) const
    {
        if (o.whenRows.isEmpty())
            return false;
        const DataSet* d = All.Subset(o.whenRows);
        return !d || d->rows.empty();
    }

    std::vector<int> SubRows(const ReportObject& o) const
    {
        std::vector<int> out;
        const DataSet* sub = All.Subset(o.dataSet);
        if (!sub)
            return out;
        const int lc = o.linkColumn.isEmpty() ? -1 : sub->Column(o.linkColumn);
        const QVariant key = lc >= 0 && row >= 0 ? D.rows[row][D.Column(o.linkField)] : QVariant();
        for (int r = 0; r < sub->RowCount(); ++r)
            if (lc < 0 || sub->rows[r][lc] == key)
                out.push_back(r);
        return out;
    }

    // ---- values -----------------------------------------------------------

    QVariant Value(const ReportObject& o, const Section& s, int group)
    {
        switch (o.source) {
        case FieldSource::Column: {
            if (row < 0)
                return {};
            auto it = columnOf.find(&o);
            if (it == columnOf.end())
                it = columnOf.emplace(&o, D.Column(o.name)).first;
            return D.rows[row][it->second];
        }
        case FieldSource::Parameter:
            for (auto it = P.cbegin(); it != P.cend(); ++it)
                if (it.key().compare(o.name, Qt::CaseInsensitive) == 0)
                    return *it;
            return {};
        case FieldSource::Formula: {
            FormulaContext c;
            c.data = &D;
            c.row = row;
            c.params = &P;
            c.page = int(doc.pages.size());
            c.groupNumbers.assign(groupNumbers.begin(), groupNumbers.begin() + (group >= 0 ? group + 1 : G));
            c.continued = continued;
            c.totals = &totals;
            return (*F.Find(o.name))(c);
        }
        case FieldSource::PageNumber:
            return int(doc.pages.size()) + o.pageOffset;
        case FieldSource::PageNofM:
            return {};
        case FieldSource::GroupNumber:
            if (G == 0)
                return {};
            return groupNumbers[group >= 0 ? group : G - 1];
        case FieldSource::RecordNumber:
            return row + 1;
        case FieldSource::RunningTotal:
            return totals.value(o.name.toLower());
        case FieldSource::Summary: {
            int from = 0, to = D.RowCount() - 1;
            const bool whole = s.kind == SectionKind::ReportHeader || s.kind == SectionKind::ReportFooter;
            if (!whole && G > 0) {
                const int g = group >= 0 ? group : G - 1;
                from = groupStart[g];
                to = groupEnd[g];
            }
            return Summarise(o, from, to);
        }
        }
        return {};
    }

    QVariant Summarise(const ReportObject& o, int from, int to) const
    {
        if (o.op == SummaryOp::Count)
            return qMax(0, to - from + 1);
        const int c = D.Column(o.name);
        double sum = 0;
        bool whole = true;
        QVariant best;
        int count = 0;
        for (int r = from; r <= to; ++r) {
            const QVariant& v = D.rows[r][c];
            if (!v.isValid() || v.isNull())
                continue;
            ++count;
            whole = whole && IsWhole(v) && IsNumber(v);
            sum += v.toDouble();
            if (o.op == SummaryOp::Min && (!best.isValid() || QVariant::compare(v, best) < 0))
                best = v;
            if (o.op == SummaryOp::Max && (!best.isValid() || QVariant::compare(v, best) > 0))
                best = v;
        }
        switch (o.op) {
        case SummaryOp::Sum: return whole ? QVariant(qint64(std::llround(sum))) : QVariant(sum);
        case SummaryOp::Average: return count ? QVariant(sum / count) : QVariant();
        default: return best;
        }
    }

    const Layout& L;
    const DataSet& D;
    const ReportData& All;
    const QVariantMap& P;
    const FormulaRegistry& F;
    Document doc;
    int G = 0;
    RenderedPage* page = nullptr;
    int y = 0;
    int bodyBottom = 0;
    bool pageEmpty = true;
    int openGroups = 0; // the outer groups a page starting now lies inside
    bool continued = false;
    int currentGroup = -1;
    int row = -1;
    int acrossCol = 0;
    int acrossHeight = 0;
    std::vector<int> groupNumbers, groupStart, groupEnd;
    QHash<QString, double> totals;
    QHash<const ReportObject*, QString> lastText;
    std::vector<ExportRow> subRows;
    QStringList totalKeys;                // running totals' lower-case names
    std::vector<int> totalCols;           // and columns
    std::unordered_map<const ReportObject*, int> columnOf;
};

} // namespace

Document Paginate(std::shared_ptr<const Layout> layout, const ReportData& data, const QVariantMap& params,
                  const FormulaRegistry& formulas)
{
    Paginator p(std::move(layout), data, params, formulas);
    return p.Run();
}

} // namespace reports
