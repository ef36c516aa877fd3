// The run-time report builder: heading block, option rows, column headings,
// grand totals and page footer.
#include "reportengine/ClsPreivew.h"
#include "session/company/clsCompany.h"
#include "shared/general/SessionState.h"
#include "shared/general/mdlGeneral.h"

#include <cmath>

using namespace reports;

void ClsPreivew::AddHeadingBlock(int section)
{
    if (McompanyName.isEmpty())
        McompanyName = gCompanyName;
    if (mCompanyAddress.isEmpty())
        mCompanyAddress = gCompanyAddress;
    if (mRptTiltle.isEmpty())
        mRptTiltle = mRptName;
    mCompanyAddress = mCompanyAddress + (gCompanyPhone.trimmed().isEmpty() ? QString() : QStringLiteral(",")) +
                      QStringLiteral(" PH:") + gCompanyPhone;
    Section& s = Sec(section);
    struct Line { QString text; int size; bool bold, underline; int height; bool grow; int advance; };
    const Line lines[] = {{McompanyName, 13, true, false, 350, false, 350},
                          {mCompanyAddress, 10, false, false, 420, true, 500},
                          {mRptTiltle, 11, true, true, 350, false, 300}};
    for (const Line& l : lines) {
        auto o = AddText(s, l.text, mLeft, mTop);
        StyleTextObject(o, mUsableWidth, QStringLiteral("Arial"), l.size, l.bold, l.underline, l.height, mTop, 2,
                        l.grow, {});
        mTop += l.advance;
    }
    s.keepTogether = true;
}

void ClsPreivew::AddOptionRows(int section, const QStringList& labels, const QStringList& values)
{
    Section& s = Sec(section);
    const int margin = mReport->page.marginLeft;
    int extraLines = 0, rowExtra = 0;
    for (int i = 0; i < labels.size(); ++i) {
        if (i % 2 == 1) {
            mLeft = int(mdlGeneral::Round(mUsableWidth / 2.0, 0, mdlGeneral::RoundMode::HalfToEven));
        } else {
            mLeft = margin;
            mTop += 300 + 250 * rowExtra;
        }
        const bool hasValue = i < values.size();
        if (hasValue && !values[i].isEmpty())
            extraLines = int(values[i].count(QChar(13)));
        rowExtra = std::max(rowExtra, extraLines);
        const QString label = labels[i];
        if (label.isEmpty())
            continue;
        auto l = AddText(s, label, mLeft, mTop);
        StyleTextObject(l, 200 * int(label.size()), QStringLiteral("Arial"), 10, true, false, 250 * (extraLines + 1),
                        mTop, 1, false, label);
        mLeft += 100 * int(label.size()) + 500;
        if (hasValue) {
            const QString v = values[i];
            auto o = AddText(s, v, mLeft, mTop);
            const int w = 100 * int(v.size());
            StyleTextObject(o, w < 4000 ? 4000 : w, QStringLiteral("Arial"), 10, false, false, 250 * (extraLines + 1),
                            mTop, 1, true, v);
            mLeft += w;
        }
    }
    mTop += 300;
    if (GrpField.isEmpty())
        return;
    // The heading of a page that starts inside a group names the group.
    const QString g = GrpField.split('|').first();
    AddFormula(QStringLiteral("GrpFldContd"), [g](const FormulaContext& c) -> QVariant {
        const QVariant cur = c.Value(g);
        if (c.row <= 0 || cur != c.Previous(g))
            return QString();
        return cur.toString() + QStringLiteral("  (Contd.,)");
    });
    auto f = AddField(s, QStringLiteral("{@GrpFldContd}"), margin, mTop);
    f->format.font.bold = true;
    f->format.font.size = 10;
    f->format.font.family = QStringLiteral("Arial");
    f->w = 10000;
    f->h = 300;
    f->canGrow = true;
    s.height = Extent(s) + 400;
    mTop += 400;
}

void ClsPreivew::AddColumnHeadings(int section)
{
    Section& s = Sec(section);
    const int margin = mReport->page.marginLeft;
    mLeft = margin;
    AddLine(s, mLeft, mTop, mLeft + mUsableWidth, mTop);
    mTop += 100;

    // The extra-column placeholder becomes one column per extra name.
    QStringList caps, widths, algns;
    for (int i = 0; i < aColVisible.size(); ++i) {
        const QString f = Item(aColFields, int(Num(aColVisible[i])));
        if (!Extracol.isEmpty() && f == Extracol) {
            for (const QString& n : aExtraColNames) {
                caps << n;
                widths << Item(aColWidth, i);
                algns << Item(aColAlgn, i);
            }
        } else {
            caps << Item(aColCaptions, i);
            widths << Item(aColWidth, i);
            algns << Item(aColAlgn, i);
        }
    }
    aColCaptions = caps;
    aColWidth = widths;
    aColAlgn = algns;

    const int cols = int(caps.size());
    int depth = 0;
    for (const QString& c : caps)
        depth = std::max(depth, CountListItems(c, QStringLiteral(",")));

    struct Cell { QString text; double width = 0; };
    std::vector<std::vector<Cell>> grid(depth, std::vector<Cell>(cols));
    for (int r = 0; r < depth; ++r) {
        int spanStart = 0;
        for (int c = 0; c < cols; ++c) {
            const QStringList parts = caps[c].split(',');
            const double w = Num(widths[c]);
            if (parts.size() < 2) {
                if (r == 0)
                    grid[r][c].text = caps[c];
                grid[r][c].width = std::round(w);
                continue;
            }
            const QString part = r < parts.size() ? parts[r] : QString();
            // Only a neighbour's equal part joins: the column just left of
            // this one started the span or was joined into it.
            const QString t = part.trimmed();
            bool joins = false;
            if (c > 0 && spanStart < c && !t.isEmpty()) {
                const bool nextTo = caps[c - 1].split(',').size() >= 2 && (spanStart == c - 1 || grid[r][c - 1].width == 0);
                const Cell& start = grid[r][spanStart];
                joins = nextTo && start.text.trimmed() == t && (r == 0 || start.text == grid[r - 1][spanStart].text);
            }
            if (joins) {
                grid[r][c].width = 0;
                grid[r][spanStart].width += w;
            } else {
                grid[r][c].text = part;
                grid[r][c].width = w;
                spanStart = c;
            }
        }
    }

    int rowHeight = 0;
    for (int r = 0; r < depth; ++r) {
        mLeft = margin;
        for (int c = 0; c < cols; ++c) {
            const Cell& cell = grid[r][c];
            const bool last = c == cols - 1;
            const double nextW = last ? 0 : Num(widths[c + 1]);
            auto separator = [&] {
                auto l = AddLine(s, mLeft, mTop + 285, mLeft, mTop - 100);
                l->dotted = false;
                l->toSectionBottom = false;
            };
            if (!cell.text.isEmpty() && cell.width > 0) {
                const int indent = Num(algns[c]) == 0 ? 150 : 0;
                auto t = AddText(s, cell.text, mLeft + indent, mTop);
                mLeft += int(cell.width * 100) + 100;
                StyleTextObject(t, int(cell.width * 100), QStringLiteral("Arial"), 10, true, false, 285, mTop, 2, true,
                                {});
                if (!last && !grid[r][c + 1].text.isEmpty() && nextW > 0)
                    separator();
            } else {
                mLeft += int(cell.width * 100) + (Num(widths[c]) > 0 ? 100 : 0);
                if (!last && r > 0 && cell.width != 0 && nextW > 0)
                    separator();
            }
            if (mTextObj)
                rowHeight = std::max(rowHeight, mTextObj->h);
        }
        mTop += rowHeight;
    }
    mLeft = margin;
    AddLine(s, mLeft, mTop, mLeft + mUsableWidth, mTop);
    mTop += 100;
}

void ClsPreivew::AddGrandTotals()
{
    const int footer = Grouped() ? 6 : 4;
    const int margin = mReport->page.marginLeft;
    if (!GrpField.isEmpty() && RptTYpe == 0) {
        const QString g = GrpField.split('|').first();
        mReport->runningTotals.push_back({QStringLiteral("CntGrp"), g, SummaryOp::Count, 0});
    }
    Section& s = Sec(footer);
    if (sGrndtot.trimmed() == QLatin1String("||")) {
        AddLine(s, margin, 20, margin + mUsableWidth, 20);
        return;
    }
    mLeft = margin;
    if (RptType1 != 0) {
        // The sums the levelled body left in the level totals (a store that
        // no body opened has none to print).
        if (LevelTotals) {
            int top = 10, left = margin;
            QString caption;
            AddTotalsRow(QStringLiteral("Grnd"), footer, top, left, false, false, true, caption, 0);
        }
    } else {
        AddLine(s, margin, 50, margin + mUsableWidth, 50);
        for (int i = 0; i < aColVisible.size(); ++i) {
            const QString c = aColVisible[i];
            const double cw = Num(Item(aColWidth, i));
            const int w = int(std::lround(cw * 100));
            if (InSet(sGrndtot, c)) {
                auto f = AddSummary(s, Item(aColFields, int(Num(c))), mLeft, 100);
                const bool zs = InSet(sColZerosup, c);
                StyleFieldObject(f, QStringLiteral("Arial"), 8, true, false, 225, 100,
                                 MapAlignment(int(Num(Item(aColAlgn, i)))), false, zs, int(Num(Item(aColDesc, i))),
                                 zs, {}, {}, InSet(sColFrmt, c), w, 0, false, false);
            }
            if (i == 0) {
                auto t = AddText(s, QStringLiteral("Grand Total"), mLeft, 100);
                StyleTextObject(t, mUsableWidth, QStringLiteral("Arial"), 8, true, false, 350, 100, 1, false, {});
            }
            mLeft += w + (cw > 0 ? 100 : 0);
            if (cw > 0 && i < aColCaptions.size() - 1)
                AddLine(s, mLeft, 0, mLeft, 350);
        }
        AddLine(s, margin, 350, margin + mUsableWidth, 350);
    }
    s.keepTogether = true;
}

void ClsPreivew::AddPageFooter()
{
    const int section = Grouped() ? 7 : 5;
    const int margin = mReport->page.marginLeft;
    Section& s = Sec(section);
    mTop = 10;
    if (aFootOpt.size() > 1)
        AddOptionRows(section, aFootOpt, aFootOptval);
    mLeft = margin;
    mTop += 10;
    AddLine(s, margin, 50, margin + mUsableWidth, 50);
    s.height = 600;
    mLeft = 8500;
    ObjRef page;
    if (startPageNO <= 0) {
        ReportObject o;
        o.kind = ObjectKind::Field;
        o.source = FieldSource::PageNofM;
        o.pattern = QStringLiteral("Page %1 of %2");
        o.key = QStringLiteral("page N of M");
        o.x = mLeft;
        o.y = mTop;
        o.h = 225;
        s.objects.push_back(o);
        mFieldObj = page = {&s, s.objects.size() - 1};
    } else {
        const int offset = startPageNO - 1;
        AddFormula(QStringLiteral("FldPageNo"), [offset](const FormulaContext& c) -> QVariant {
            return QStringLiteral("Page No ") + QString::number(c.page + offset);
        });
        page = AddField(s, QStringLiteral("{@FldPageNo}"), mLeft, mTop);
    }
    page->w = 2000;
    page->format.font.family = QStringLiteral("Arial");
    page->format.align = Qt::AlignRight;
}
