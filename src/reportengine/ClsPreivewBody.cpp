// The run-time report builder: the body of a column report (detail line,
// group header, running balance, ledger group footer and opening balance).
#include "reportengine/ClsPreivew.h"
#include "session/login/LoginOptions.h"
#include "shared/general/mdlGeneral.h"

#include <cmath>
#include <stdexcept>

using namespace reports;

namespace {

const QString kArial = QStringLiteral("Arial");

// The running total's value so far.
double Total(const FormulaContext& c, const QString& runTot) { return c.Total(QStringLiteral("RT") + runTot); }

double Movement(const FormulaContext& c, const QString& debit, const QString& credit)
{
    return c.Value(debit).toDouble() - c.Value(credit).toDouble();
}

QString Amount(double v, int decimals)
{
    Format f;
    f.decimals = decimals;
    f.grouping = Grouping::Thousands;
    return FormatValue(v, f);
}

} // namespace

void ClsPreivew::AddDetailLine()
{
    if (Grouped())
        Step([this] { AddGroupHeaders(); });
    const int section = Grouped() ? 4 : 3;
    Section& s = Sec(section);
    mTop = 50;
    mLeft = mReport->page.marginLeft;
    s.keepTogether = true;
    const bool opBalShown = gOpBalDrCrColumns != 0;
    const QString grp = Grouped() ? GrpField.split('|').first().trimmed() : QString();

    // e: the position in the width and alignment lists, which the column
    // headings expanded for the extra columns.
    int e = 0;
    const int last = int(aColWidth.size()) - 1;
    auto place = [&](const QString& ref, int i, int c, bool extra) {
        const int indent = Indent(e);
        auto f = AddField(s, ref, mLeft + indent, mTop);
        const double cw = Num(Item(aColWidth, e));
        const int w = int(std::lround(cw * 100));
        const QString cs = QString::number(c);
        if (cw == 0) {
            f->suppress = true;
        } else {
            const bool zs = InSet(sColZerosup, cs);
            const int kind = (extra || !FldType.isEmpty()) ? int(Num(Item(aFldType, i))) : 0;
            StyleFieldObject(f, kArial, 8, false, false, 225, mTop, MapAlignment(int(Num(Item(aColAlgn, e)))),
                             InSet(MultiLine, cs), zs, int(Num(Item(aColDesc, i))), zs, {}, {}, InSet(sColFrmt, cs), w,
                             kind, !extra && !FldType.isEmpty() && i == 1, false);
        }
        if (!obj_rowId.isEmpty() && i < aObjRowId.size() && Num(aObjRowId[i]) == 1)
            AddStackedFields(i, mTop + 450, mLeft + indent, section, int(std::lround(cw)));
        if (cw > 0) {
            mLeft += w + 100;
            if (e < last && Num(aColWidth[e + 1]) > 0) {
                auto l = AddLine(s, mLeft, 0, mLeft, Extent(s));
                l->toSectionBottom = true;
            }
        }
        ++e;
    };

    for (int i = 0; i < aColVisible.size(); ++i) {
        const int c = int(Num(aColVisible[i]));
        const QString f = Item(aColFields, c);
        if (f == QLatin1String("999")) {
            mRunBalCol = c;
            AddRunningBalance(section, e, c);
            mLeft += 100;
            ++e;
            continue;
        }
        if (!Extracol.isEmpty() && f == Extracol) {
            for (const QString& n : aExtraColNames)
                place(QStringLiteral("{ado.%1}").arg(n), i, c, true);
            continue;
        }
        QString ref = QStringLiteral("{ado.%1}").arg(f);
        const double code = Num(f);
        if (!opBalShown && (code == 997 || code == 998)) {
            // The first record of a group is its opening-balance row: its
            // debit and credit print 0.  Without a group field the report is
            // one group.
            AddFormula(QLatin1Char('F') + f, [f, grp](const FormulaContext& ctx) -> QVariant {
                if (ctx.row <= 0 || (!grp.isEmpty() && ctx.Value(grp) != ctx.Previous(grp)))
                    return 0;
                return ctx.Value(f);
            });
            ref = QStringLiteral("{@F%1}").arg(f);
        }
        place(ref, i, c, false);
    }
    if (Grouped() && !GrpTot.isEmpty())
        Step([this] { AddLedgerBalances(); });
}

void ClsPreivew::AddStackedFields(int i, int top, int left, int section, int width)
{
    Section& s = Sec(section);
    const QStringList fields = Item(aMstrFields, i).split(',');
    const QStringList algn = Item(aMstrColAlign, i).split(',');
    const QStringList decs = Item(aMstrcoldecimals, i).split(',');
    const QStringList ids = Item(aMstrcolvisible, i).split(',');
    const QString nums = ',' + (i < aMstrNumCols.size() ? aMstrNumCols[i] : QString()) + ',';
    const QString multi = ',' + (i < aMStrMultiLine.size() ? aMStrMultiLine[i] : QString());
    for (int k = 0; k < fields.size(); ++k) {
        auto f = AddField(s, QStringLiteral("{ado.%1}").arg(fields[k]), left + 30, top);
        const QString id = k < ids.size() ? ids[k] : QString();
        const bool number = !id.isEmpty() && nums.contains(',' + id + ',');
        StyleFieldObject(f, kArial, 8, false, false, 225, top, MapAlignment(int(Num(Item(algn, k)))),
                         multi.contains(',' + id + ','), false, int(Num(Item(decs, k))), false, {}, {}, number,
                         width * 100, 0, false, false);
        f->format.font.italic = true;
    }
}

void ClsPreivew::AddGroupHeaders()
{
    // One group level: a group field of several items groups on the first.
    const QString g = GrpField.split('|').first().trimmed();
    AddFormula(QStringLiteral("GrpCol"), [g](const FormulaContext& c) { return c.Value(g); });
    Section& gh = Sec(QStringLiteral("GH"));
    Group& grp = mReport->groups[0];
    grp.column = g;
    grp.newPage = PgBrk == 1;
    const int margin = mReport->page.marginLeft;
    auto f = AddField(gh, QStringLiteral("{@GrpCol}"), margin, 0);
    auto l = AddLine(gh, margin, 300, margin + mUsableWidth, 300);
    l->format.color = QColor(0xE0, 0xE0, 0xE0);
    f->format.font.bold = true;
    f->format.font.size = 10;
    f->format.font.family = kArial;
    f->w = 10000;
    f->h = 300;
    f->canGrow = true;
    gh.keepTogether = true;
}

void ClsPreivew::AddRunningBalance(int section, int i, int c)
{
    Section& s = Sec(section);
    const QStringList tots = RunTot.split(',');
    const QStringList sgn = RunSgn.split(',');
    const bool signs = !RunSgn.isEmpty() && RunSgn != QLatin1String(",");
    if (tots.size() < 2 || (signs && sgn.size() < 2))
        throw std::runtime_error("The running balance needs a debit and a credit column (and two side texts)");
    const QString cs = QString::number(c);
    const double cw = Num(Item(aColWidth, i));
    const bool zs = InSet(sColZerosup, cs);
    const bool th = InSet(sColFrmt, cs);
    const int decimals = int(Num(Item(aColDesc, i)));
    const QVariant align = MapAlignment(int(Num(Item(aColAlgn, i))));
    const QString grp = GrpField.split('|').first().trimmed();
    for (const QString& r : tots) {
        RunningTotal t;
        t.name = QStringLiteral("RT") + r;
        t.column = r;
        t.op = SummaryOp::Sum;
        t.resetGroup = (!Carry_Frwd && !grp.isEmpty()) ? 0 : -1;
        mReport->runningTotals.push_back(t);
        AddFormula(r, [r](const FormulaContext& ctx) -> QVariant { return Total(ctx, r); });
        auto f = AddField(s, QStringLiteral("{@%1}").arg(r), mLeft, mTop);
        StyleFieldObject(f, kArial, 8, false, false, 225, mTop, align, false, false, decimals, zs, {}, {}, th,
                         int(std::lround(cw * 100)), 0, false, false);
        f->suppress = true;
        if (cw > 0 && i < aColWidth.size() - 1 && Num(aColWidth[i + 1]) > 0) {
            const int x = mLeft + int(std::lround(cw * 100)) + 100;
            auto l = AddLine(s, x, 0, x, Extent(s));
            l->toSectionBottom = true;
        }
    }
    const QString a = tots[0], b = tots[1];
    const double open = Carry_Frwd ? OpeningAmount() : 0;
    AddFormula(QStringLiteral("RunBal"), [a, b, open, signs](const FormulaContext& ctx) -> QVariant {
        const double bal = open + Total(ctx, a) - Total(ctx, b);
        return signs ? std::fabs(bal) : bal;
    });
    if (signs) {
        const QString s0 = ' ' + sgn[0], s1 = ' ' + sgn[1];
        AddFormula(QStringLiteral("Sgn"), [a, b, open, s0, s1](const FormulaContext& ctx) -> QVariant {
            return open + Total(ctx, a) - Total(ctx, b) < 0 ? s1 : s0;
        });
    }
    const int indent = Indent(i);
    auto bal = AddField(s, QStringLiteral("{@Runbal}"), mLeft + indent, mTop);
    const int w = int(std::lround(cw * 100)) - (RunSgn.isEmpty() ? 0 : 100);
    mLeft += w;
    if (cw == 0)
        bal->suppress = true;
    StyleFieldObject(bal, kArial, 8, false, false, 225, mTop, align, false, false, decimals, zs, {}, {}, th, w, 0,
                     false, RunSgn.isEmpty());
    if (signs) {
        auto sf = AddField(s, QStringLiteral("{@sgn}"), mLeft, mTop - 20);
        if (cw == 0)
            sf->suppress = true;
        StyleFieldObject(sf, kArial, 8, false, false, 225, mTop, 0, false, false, 0, false, {}, {}, false, 500, 0,
                         false, false);
    }
}

void ClsPreivew::AddLedgerBalances()
{
    Section& gf = Sec(QStringLiteral("GF"));
    const int margin = mReport->page.marginLeft;
    const bool signs = !RunSgn.isEmpty() && RunSgn != QLatin1String(",");
    const QStringList repl = ReplTxt.isEmpty() ? QStringList() : ReplTxt.split('|');
    const int lastPos = int(aColVisible.size()) - 1;
    const QString runCol = QString::number(mRunBalCol);
    // The running-balance column's settings, read at its own position.
    const int rbPos = mRunBalCol >= 0 ? int(aColVisible.indexOf(runCol)) : -1;
    auto rbWidth = [&] { return rbPos >= 0 ? Num(Item(aColWidth, rbPos)) : 0.0; };
    auto rbDecimals = [&] { return rbPos >= 0 ? int(Num(Item(aColDesc, rbPos))) : 0; };

    int x = margin;
    const int T = mTop;
    AddLine(gf, margin, T + 50, margin + mUsableWidth, T + 50);
    for (int k = 0; k <= lastPos; ++k) {
        const QString f = aColVisible[k];
        const QString field = Item(aColFields, int(Num(f)));
        const double cw = Num(Item(aColWidth, k));
        int w = int(std::lround(cw * 100));
        const int ind = Indent(k);
        const bool zs = InSet(sColZerosup, f);
        const bool th = InSet(sColFrmt, f);
        const QVariant align = MapAlignment(int(Num(Item(aColAlgn, k))));
        if (InSet(sGrpTot, f) && field != QLatin1String("999")) {
            if (cw > 0) {
                auto o = AddSummary(gf, field, x + ind, 150);
                x += w + 100;
                StyleFieldObject(o, kArial, 8, true, false, 225, 150, align, false, false, int(Num(Item(aColDesc, k))),
                                 zs, {}, QStringLiteral("0"), th, w, 0, false, false);
            }
        } else if (InSet(sGrpTot, f)) {
            if (cw > 0) {
                auto o = AddField(gf, QStringLiteral("{@Runbal}"), x + ind, 150);
                w -= RunSgn.isEmpty() ? 0 : 100;
                x += w + 100;
                StyleFieldObject(o, kArial, 8, true, false, 225, 150, align, false, false, int(Num(Item(aColDesc, k))),
                                 zs, {}, {}, th, w, 0, false, false);
                if (signs) {
                    auto sf = AddField(gf, QStringLiteral("{@sgn}"), x - 100, 150);
                    StyleFieldObject(sf, kArial, 8, false, false, 225, 150, 0, false, false, 0, false, {}, {}, false,
                                     500, 0, false, false);
                }
            }
        } else {
            if (!repl.isEmpty()) {
                const QString caption = k < repl.size() ? repl[k] : QString();
                if (!caption.isEmpty() && rbPos >= 0 && rbWidth() == 0 && ColFields.contains(QLatin1String("999"))) {
                    // The caption carries the closing balance (the balance
                    // column itself is hidden); the caption is plain data.
                    const int dec = rbDecimals();
                    AddFormula(QStringLiteral("ClsBal"), [caption, dec, this](const FormulaContext& ctx) -> QVariant {
                        const FormulaFn* rb = mFormulas->Find(QStringLiteral("RunBal"));
                        const double v = rb ? (*rb)(ctx).toDouble() : 0.0;
                        return caption + QStringLiteral("      (") + Amount(v, dec) + ')';
                    });
                    auto o = AddField(gf, QStringLiteral("{@clsbal}"), x + ind, 150);
                    StyleFieldObject(o, kArial, 8, true, false, 225, 150, 0, false, false, dec,
                                     InSet(sColZerosup, runCol), {}, {}, InSet(sColFrmt, runCol), w, 0, false, false);
                } else {
                    auto t = AddText(gf, caption, x + ind, 150);
                    StyleTextObject(t, w, kArial, 8, true, false, 225, 150, align, false, {});
                    if (cw == 0)
                        t->suppress = true;
                }
            }
            if (cw > 0)
                x += w + 100;
            auto l = AddLine(gf, margin, 325, margin + mUsableWidth, 350);
            l->format.color = QColor(0xE0, 0xE0, 0xE0);
        }
        if (k < lastPos && cw > 0 && Num(Item(aColWidth, k + 1)) > 0) {
            auto l = AddLine(gf, x, 0, x, Extent(gf));
            l->toSectionBottom = true;
        }
    }

    if (Carry_Frwd) {
        Section& gh = Sec(QStringLiteral("GH"));
        mTop += 300;
        const int top = mTop;
        x = margin;
        const QStringList tots = RunTot.split(',');
        const QStringList sgn = RunSgn.split(',');
        if (aOpBalAmt.size() < 2 || tots.size() < 2 || (signs && sgn.size() < 2))
            throw std::runtime_error("The opening balance needs its amount, its column, a debit and a credit column");
        const QString a = tots[0], b = tots[1];
        const double open = Num(aOpBalAmt[0]);
        const int opPos = int(Num(aOpBalAmt[1]));
        const int n = CountListItems(StrOpBal, QStringLiteral("|"));
        // The header prints before its first record counts, so the running
        // totals there are the balance brought into the group (the balance
        // after the first record less that record's movement).
        auto before = [a, b, open](const FormulaContext& ctx) { return open + Total(ctx, a) - Total(ctx, b); };
        for (int k = 0; k < n; ++k) {
            const double cw = Num(Item(aColWidth, k));
            int w = int(std::lround(cw * 100));
            if (k == opPos) {
                if (signs) {
                    AddFormula(QStringLiteral("OpBal"), [before](const FormulaContext& ctx) -> QVariant {
                        return std::fabs(before(ctx));
                    });
                } else {
                    AddFormula(QStringLiteral("OpBal"), [before, open](const FormulaContext& ctx) -> QVariant {
                        const bool first = !ctx.groupNumbers.empty() && ctx.groupNumbers.back() == 1;
                        return first ? QStringLiteral("Opening Balance (") + Amount(std::fabs(open), 2) + ')'
                                     : QStringLiteral("Opening Balance ( ") + Amount(before(ctx), 2) + ')';
                    });
                }
                auto o = AddField(gh, QStringLiteral("{@Opbal}"), x, top);
                w -= RunSgn.isEmpty() ? 0 : 100;
                const QString f = Item(aColVisible, k);
                StyleFieldObject(o, kArial, 8, true, false, 225, top, MapAlignment(int(Num(Item(aColAlgn, k)))), false,
                                 false, int(Num(Item(aColDesc, k))), InSet(sColZerosup, f), {}, {},
                                 InSet(sColFrmt, f), w, 0, false, false);
                if (signs) {
                    // The side is the definition's own second text for a
                    // balance below zero, whatever that text reads.
                    const QString s0 = ' ' + sgn[0], s1 = ' ' + sgn[1];
                    AddFormula(QStringLiteral("OpSgn"), [before, s0, s1](const FormulaContext& ctx) -> QVariant {
                        return before(ctx) < 0 ? s1 : s0;
                    });
                    auto sf = AddField(gh, QStringLiteral("{@opsgn}"), x + w, top - 10);
                    StyleFieldObject(sf, kArial, 8, true, false, 225, top, 0, false, false, 0, false, {}, {}, false,
                                     500, 0, false, false);
                    if (cw == 0)
                        sf->suppress = true;
                }
            }
            if (cw > 0)
                x += w + 100;
            if (k < lastPos && cw > 0 && Num(Item(aColWidth, k + 1)) > 0)
                AddLine(gh, x, 300, x, 600);
        }
    }
    auto rule = AddLine(gf, margin, mTop + 100, margin + mUsableWidth, mTop + 100);
    rule->toSectionBottom = false;
}
