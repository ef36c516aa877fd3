#include "reportengine/ClsLedger.h"

#include "platform/db/Recordset.h"
#include "shared/general/ReportRun.h"
#include "shared/general/SessionState.h"
#include "shared/general/mdlGeneral.h"

#include <QFont>
#include <cmath>

namespace {

const QColor kHeadingBack(0xED, 0xF4, 0xFC); // 16577773 (BGR)
const QColor kOddBack(0xFE, 0xFC, 0xF5);     // 16120830 (BGR)

QString Part(const QStringList& l, int i) { return i >= 0 && i < l.size() ? l.at(i) : QString(); }

// Whole-entry membership in a "," list.
bool InList(const QString& list, int position)
{
    return (',' + list + ',').contains(',' + QString::number(position) + ',');
}

double Val(const QString& s)
{
    bool ok = false;
    const double d = s.trimmed().toDouble(&ok);
    return ok ? d : 0;
}

long RoundEven(double v) { return long(std::nearbyint(v)); }

} // namespace

// ---- LedgerGrid -------------------------------------------------------------

void LedgerGrid::SetColCount(int n)
{
    if (!m_bulk)
        beginResetModel();
    m_cols = n;
    for (Row& r : m_rows)
        while (r.cells.size() < n)
            r.cells << QString();
    widths.resize(n);
    aligns.resize(n);
    if (!m_bulk)
        endResetModel();
}

QString LedgerGrid::Text(int r, int c) const
{
    if (r < 0 || r >= RowCount())
        return {};
    return Part(m_rows[size_t(r)].cells, c);
}

void LedgerGrid::SetText(int r, int c, const QString& text)
{
    if (r < 0 || r >= RowCount() || c < 0 || c >= m_cols)
        return;
    m_rows[size_t(r)].cells[c] = text;
    emit dataChanged(index(r, c), index(r, c));
}

void LedgerGrid::AddRow(Row row)
{
    while (row.cells.size() < m_cols)
        row.cells << QString();
    while (row.cells.size() > m_cols && m_cols > 0)
        row.cells.removeLast();
    if (m_bulk) {
        m_rows.push_back(std::move(row));
        return;
    }
    beginInsertRows({}, RowCount(), RowCount());
    m_rows.push_back(std::move(row));
    endInsertRows();
}

void LedgerGrid::BeginLoad()
{
    beginResetModel();
    m_bulk = true;
}

void LedgerGrid::EndLoad()
{
    m_bulk = false;
    endResetModel();
}

void LedgerGrid::RemoveRow(int r)
{
    beginRemoveRows({}, r, r);
    m_rows.erase(m_rows.begin() + r);
    endRemoveRows();
}

void LedgerGrid::Clear()
{
    if (m_bulk) {
        m_rows.clear();
        return;
    }
    beginResetModel();
    m_rows.clear();
    endResetModel();
}

QVariant LedgerGrid::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= RowCount())
        return {};
    const Row& r = m_rows[size_t(index.row())];
    switch (role) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole:
        return Part(r.cells, index.column());
    case Qt::BackgroundRole:
        return r.back.isValid() ? QVariant(r.back) : QVariant();
    case Qt::FontRole: {
        if (!r.bold && !r.heading && r.italicCol != index.column())
            return {};
        QFont f;
        f.setBold(r.bold || r.heading);
        if (r.italicCol == index.column())
            f.setItalic(true);
        return f;
    }
    case Qt::TextAlignmentRole:
        if (r.heading)
            return int(Qt::AlignLeft | Qt::AlignVCenter);
        return index.column() < aligns.size() && aligns[index.column()] ? QVariant(int(aligns[index.column()]))
                                                                          : QVariant();
    case RowDataRole:
        return r.rowData;
    default:
        return {};
    }
}

// ---- ClsLedger -----------------------------------------------------------------

ClsLedger::ClsLedger() = default;
ClsLedger::~ClsLedger() = default;

double ClsLedger::Numnzz(const QVariant& value)
{
    if (value.isNull() || !value.isValid())
        return 0;
    if (value.typeId() == QMetaType::QString)
        return Val(value.toString());
    bool ok = false;
    const double d = value.toDouble(&ok);
    return ok ? d : 0;
}

QString ClsLedger::FormatCell(const QString& value, int position, const QString& numList, const QString& supList,
                              int decimals)
{
    const bool sup = InList(supList, position);
    if (InList(numList, position))
        return mdlGeneral::FormatAmount(Val(value.isEmpty() ? QStringLiteral("0") : value), decimals, sup,
                                        gCurrencyFormat, false);
    if (sup)
        return Val(value) == 0 ? QString() : value;
    return value;
}

int ClsLedger::GetCount(const QString& text, const QString& sep)
{
    return text.isEmpty() ? 0 : int(text.split(sep).size());
}

void ClsLedger::GetDatabase()
{
    db::Connection* c = LayoutCnn ? LayoutCnn.get() : Rpt_Cnn.get();
    if (!c)
        return;
    db::Recordset rs =
        c->OpenRecordset(QStringLiteral("SELECT * FROM ddp_page WHERE DD_Type = 0 AND DD_ID = ?"), {Rptid});
    for (; !rs.Eof(); rs.MoveNext()) {
        m_page.title = RptCaption.isEmpty() ? rs.GetString(QStringLiteral("DD_Name")) : RptCaption;
        m_page.fileBase = rs.GetString(QStringLiteral("File_Name"));
        if (m_page.fileBase.isEmpty())
            m_page.fileBase = QStringLiteral("R1.txt");
        m_page.height = int(rs.GetDouble(QStringLiteral("DD_Height")));
        m_page.width = int(rs.GetDouble(QStringLiteral("DD_Width")));
        m_page.footerL = int(rs.GetDouble(QStringLiteral("Footer_L")));
        m_page.replDesc = rs.GetString(QStringLiteral("ReplDesc"));
        m_page.pageBrk = rs.GetInt(QStringLiteral("Page_Brk"));
        m_page.pageIndex = rs.GetInt(QStringLiteral("Page_index")) != 0;
        m_page.carryFwd = rs.GetInt(QStringLiteral("Carry_Fwd")) != 0;
    }
    if (overridePageBrk)
        m_page.pageBrk = *overridePageBrk;
    if (overridePageIndex)
        m_page.pageIndex = *overridePageIndex != 0;
    if (overridePageWidth)
        m_page.width = *overridePageWidth;
    if (m_page.title.isEmpty())
        m_page.title = RptCaption;
    m_pageRead = true;
}

QString ClsLedger::Cell(const QString& value, int i) const
{
    const bool sup = m_isSup[size_t(i)];
    if (m_isNum[size_t(i)])
        return mdlGeneral::FormatAmount(Val(value.isEmpty() ? QStringLiteral("0") : value), m_dec[size_t(i)], sup,
                                        gCurrencyFormat, false);
    if (sup)
        return Val(value) == 0 ? QString() : value;
    return value;
}

void ClsLedger::Shade(LedgerGrid::Row& r, int index) const
{
    if (index % 2 == 1)
        r.back = kOddBack;
}

QString ClsLedger::RunBalText(double bal) const
{
    const int d = int(Val(Part(m_decimals, m_runBalCol)));
    if (StrRBalSng.isEmpty())
        return FormatCell(QString::number(bal, 'f', 6), m_runBalCol, strFormates, strSuppressZero, d);
    const QString text = FormatCell(QString::number(bal < 0 ? -bal : bal, 'f', 6), m_runBalCol, strFormates,
                                    strSuppressZero, d);
    return text + ' ' + (bal < 0 ? Part(m_signs, 1) : Part(m_signs, 0));
}

void ClsLedger::AddRunBal(int row)
{
    const QStringList pair = StrRunbal.split(',');
    auto value = [&](const QString& name) {
        const int c = RstData.Column(name.trimmed());
        return c < 0 ? 0.0 : Numnzz(RstData.rows[size_t(row)][size_t(c)]);
    };
    m_runBal += value(Part(pair, 0)) - value(Part(pair, 1));
}

void ClsLedger::FitColumns()
{
    m_widths = strColSize.split(',');
    long designed = 0;
    int k = 0;
    for (const QString& w : m_widths) {
        designed += long(Val(w) * 100);
        if (Val(w) > 0)
            ++k;
    }
    const double width = ScreenWidthTwips;
    GrdTot.tag = QStringLiteral("0");
    long f = 0;
    if (width >= designed) {
        const double g = k == 0 ? 0 : RoundEven((designed - width) / k);
        f = RoundEven(g + 0.6);
    } else {
        GrdTot.tag = QStringLiteral("1");
        f = RoundEven(RoundEven((designed - width) / k) - 0.4);
    }
    for (QString& w : m_widths)
        if (Val(w) > 0)
            w = QString::number((Val(w) * 100 - f) / 100.0);
}

void ClsLedger::ShowHeadOptions()
{
    GrdOpt.Clear();
    GrdOpt.SetColCount(4);
    if (HeadOpt.isEmpty()) {
        GrdOpt.visible = false;
        return;
    }
    GrdOpt.visible = true;
    if (HeadOptVal.isEmpty())
        return;
    const QStringList caps = HeadOpt.split('|'), vals = HeadOptVal.split('|');
    for (int k = 0; k < caps.size(); k += 2) {
        LedgerGrid::Row r;
        r.cells << caps[k] << ':' + Part(vals, k);
        if (k + 1 < caps.size())
            r.cells << caps[k + 1] << ':' + Part(vals, k + 1);
        GrdOpt.AddRow(r);
    }
}

void ClsLedger::AddOpeningRow()
{
    if (StrOpBal.isEmpty())
        return;
    double amount = Val(Part(m_opBal, 0));
    QString sign;
    double value = amount;
    if (StrRBalSng.isEmpty() || amount >= 0) {
        if (m_signs.size() >= 2)
            sign = m_signs[0];
    } else {
        value = -amount;
        if (m_signs.size() == 2)
            sign = m_signs[1];
    }
    const QStringList texts = StrOpBal.split('|');
    const int amountCol = int(Val(Part(m_opBal, 1)));
    LedgerGrid::Row r;
    for (int i = 0; i < m_n; ++i) {
        QString text = Part(texts, i);
        if (i == amountCol) {
            const QString a = mdlGeneral::FormatAmount(value, 2, false, gCurrencyFormat, false);
            const int open = text.indexOf('(');
            text = open >= 0 ? text.left(open + 1) + a + ')' : a;
            m_runBal = amount;
        }
        QString cell = FormatCell(text, i, strFormates, strSuppressZero, int(Val(Part(m_decimals, i))));
        if (i == amountCol && m_opBal.size() >= 3)
            cell += ' ' + sign;
        r.cells << cell;
    }
    r.bold = true;
    Shade(r, grd.RowCount());
    grd.AddRow(r);
}

void ClsLedger::AddSubTotalRow()
{
    if (grd.RowCount() < 2)
        return;
    const QStringList repl = StrReplTxt.split(',');
    if (m_page.carryFwd && !m_opBal.isEmpty())
        m_opBal[0] = QString::number(m_runBal, 'f', 6);
    const bool hasRunBal = m_fields.contains(QStringLiteral("999"));
    LedgerGrid::Row r;
    for (int i = 0; i < m_n; ++i) {
        const int d = int(Val(Part(m_decimals, i)));
        if (!InList(strTotals, i)) {
            if (hasRunBal && m_runBalCol >= 0 && Val(Part(m_widths, m_runBalCol)) == 0 && !Part(repl, i).isEmpty())
                r.cells << Part(repl, i) + '(' + RunBalText(m_runBal) + ')';
            else
                r.cells << Part(repl, i);
        } else if (Part(m_fields, i) != QLatin1String("999")) {
            const double v = m_totals[size_t(i)] - m_lastBreak[size_t(i)];
            r.cells << FormatCell(QString::number(v, 'f', 6), i, strFormates, strSuppressZero, d);
            m_lastBreak[size_t(i)] = m_totals[size_t(i)];
        } else {
            r.cells << RunBalText(m_runBal);
        }
    }
    r.bold = true;
    Shade(r, grd.RowCount());
    grd.AddRow(r);
}

void ClsLedger::AddGroupRow(int row)
{
    AddSubTotalRow();
    m_runBal = 0;
    LedgerGrid::Row r;
    const QString key = db::Recordset::TextOf(RstData.rows[size_t(row)][0]);
    for (int i = 0; i < m_n; ++i)
        r.cells << key;
    r.cells << QStringLiteral("1");
    r.heading = true;
    r.back = kHeadingBack;
    grd.AddRow(r);
    AddOpeningRow();
}

void ClsLedger::LoadValues()
{
    if (!m_pageRead)
        GetDatabase();
    RecordCountText = QString::number(RecCount != 0 ? RecCount : RstData.RowCount());
    m_opBal = OpBalAmt.isEmpty() ? QStringList() : OpBalAmt.split('|');
    m_supDup = StrSupDup.split(',');
    m_fields = strFields.split(',');
    m_decimals = strcoldecimals.split(',');
    m_rowIds = obj_rowId.split(',');
    m_visible = strcolvisible.split(',');
    m_signs = StrRBalSng.isEmpty() ? QStringList() : StrRBalSng.split(',');
    m_n = strFields.isEmpty() ? 0 : int(m_fields.size());
    const QStringList aligns = strColAlign.split(',');
    const QStringList bandFields = MstrFields.split('|'), bandVisible = Mstrcolvisible.split('|'),
                      bandDecimals = Mstrcoldecimals.split('|');
    FitColumns();

    grd.minRowHeight = 285;
    GrdTot.minRowHeight = 300;
    grd.Clear();
    GrdTot.Clear();
    GrdCaption.Clear();
    grd.SetColCount(m_n + 1);
    GrdCaption.SetColCount(m_n + 1);
    GrdTot.SetColCount(m_n + 1);
    m_totals.assign(size_t(m_n), 0);
    m_lastBreak.assign(size_t(m_n), 0);
    m_prev = QStringList();
    for (int i = 0; i <= m_n; ++i)
        m_prev << QString();
    m_runBal = 0;
    m_groupKey.clear();
    m_runBalCol = int(m_fields.indexOf(QStringLiteral("999")));
    ShowHeadOptions();
    m_zoomCol = -1;
    for (int c = 0; c < RstData.columns.size(); ++c)
        if (RstData.columns[c].toUpper() == QLatin1String("ZOOMCOL"))
            m_zoomCol = c;
    std::vector<int> fieldCol(size_t(m_n), -1);
    for (int i = 0; i < m_n; ++i)
        fieldCol[size_t(i)] = RstData.Column(m_fields[i].trimmed());
    const bool rule3200 = Rptid == 3200 && Part(m_fields, 1) == QLatin1String("3202");
    m_isNum.assign(size_t(m_n), 0);
    m_isSup.assign(size_t(m_n), 0);
    m_isTot.assign(size_t(m_n), 0);
    m_dec.assign(size_t(m_n), 0);
    for (int i = 0; i < m_n; ++i) {
        m_isNum[size_t(i)] = InList(strFormates, i);
        m_isSup[size_t(i)] = InList(strSuppressZero, i);
        m_isTot[size_t(i)] = InList(strTotals, i);
        m_dec[size_t(i)] = int(Val(Part(m_decimals, i)));
    }
    for (LedgerGrid* g : {&grd, &GrdTot, &GrdCaption})
        g->BeginLoad();
    struct EndLoads {
        ClsLedger* l;
        ~EndLoads()
        {
            for (LedgerGrid* g : {&l->grd, &l->GrdTot, &l->GrdCaption})
                g->EndLoad();
        }
    } endLoads{this};

    if (RstData.RowCount() > 0 || OpBalAmt.size() <= 6) {
        for (int row = 0; row < RstData.RowCount(); ++row) {
            const auto& rec = RstData.rows[size_t(row)];
            auto text = [&](int i) {
                const int c = fieldCol[size_t(i)];
                return c < 0 ? QString() : mdlGeneral::NullToStr(rec[size_t(c)]);
            };
            const QString first = rec.empty() ? QString() : db::Recordset::TextOf(rec[0]).trimmed();
            const bool newGroup = first.toUpper() != m_groupKey.toUpper();
            if (!first.isEmpty() && first != m_groupKey)
                AddGroupRow(row);
            std::vector<QStringList> extra;
            LedgerGrid::Row r;
            for (int i = 0; i < m_n; ++i) {
                const QString f = m_fields[i];
                if (f == QLatin1String("999")) {
                    AddRunBal(row);
                    r.cells << RunBalText(m_runBal);
                    continue;
                }
                if ((f == QLatin1String("997") || f == QLatin1String("998")) && newGroup) {
                    r.cells << (ShowOpBalDrCr ? Cell(text(i), i) : QString());
                    m_prev[i].clear();
                } else if (Val(Part(m_supDup, i)) == 1 && row > 0 && text(i) == m_prev[i]) {
                    r.cells << Cell(QString(), i);
                } else {
                    const QString v = text(i);
                    r.cells << Cell(v, i);
                    m_prev[i] = v;
                }
                if (Part(m_rowIds, i) == QLatin1String("1")) {
                    const QStringList subs = Part(bandFields, i).split(',', Qt::SkipEmptyParts);
                    const QStringList subVis = Part(bandVisible, i).split(','),
                                      subDec = Part(bandDecimals, i).split(',');
                    for (int k = 0; k < subs.size(); ++k) {
                        if (extra.size() <= size_t(k))
                            extra.emplace_back(QStringList());
                        QStringList& line = extra[size_t(k)];
                        while (line.size() < i)
                            line << QString();
                        const int c = RstData.Column(subs[k].trimmed());
                        const QString v = c < 0 ? QString() : mdlGeneral::NullToStr(rec[size_t(c)]);
                        line << FormatCell(QStringLiteral("   ") + v, int(Val(Part(subVis, k))), MstrFormates,
                                           MstrSuppressZero, int(Val(Part(subDec, k))));
                    }
                }
            }
            // column totals
            const QString second = rec.size() > 1 ? db::Recordset::TextOf(rec[1]) : QString();
            if (Rptid != 3200 || (rule3200 && second != QLatin1String("Totals"))) {
                for (int i = 0; i < m_n; ++i) {
                    if (!m_isTot[size_t(i)])
                        continue;
                    if (!ShowOpBalDrCr && newGroup && (m_fields[i] == QLatin1String("997") || m_fields[i] == QLatin1String("998")))
                        continue;
                    m_totals[size_t(i)] += Numnzz(text(i)); // the balance column adds its placeholder
                }
            }
            if (!first.isEmpty() && first != m_groupKey) {
                m_groupKey = first;
                if (StrOpBal.isEmpty() && m_fields.contains(QStringLiteral("999")))
                    r.bold = true;
            }
            if (rule3200 && second == QLatin1String("Totals"))
                r.bold = true;
            Shade(r, grd.RowCount());
            if (m_runBal < 0 && mCRBalCOlor)
                r.back = QColor(255, 0, 0);
            if (m_zoomCol >= 0)
                r.rowData = qint64(std::llround(mdlGeneral::NullToNum(rec[size_t(m_zoomCol)])));
            const qint64 zoom = r.rowData;
            grd.AddRow(r);
            for (size_t k = 0; k < extra.size(); ++k) {
                LedgerGrid::Row x;
                x.cells = extra[k];
                x.rowData = zoom;
                x.italicCol = int(extra[k].size()) - 1;
                Shade(x, grd.RowCount());
                grd.AddRow(x);
            }
        }
        AddSubTotalRow();
    } else {
        AddOpeningRow();
    }

    // grand total
    if (!strGrndTot.isEmpty()) {
        LedgerGrid::Row t;
        for (int i = 0; i <= m_n; ++i)
            t.cells << QString();
        if (m_n > 1)
            t.cells[1] = QStringLiteral("Grand Total: ");
        for (int i = 0; i < m_n; ++i)
            if (InList(strTotals, i))
                t.cells[i] = FormatCell(QString::number(m_totals[size_t(i)], 'f', 6), i, strFormates, strSuppressZero,
                                        int(Val(Part(m_decimals, i))));
        t.back = kOddBack;
        t.bold = true;
        GrdTot.AddRow(t);
        GrdTot.visible = true;
    } else {
        GrdTot.visible = false;
    }
    // alignments and widths
    for (int i = 0; i <= m_n; ++i) {
        Qt::Alignment a;
        if (i < m_n) {
            switch (int(Val(Part(aligns, i)))) {
            case 0: a = Qt::AlignLeft | Qt::AlignVCenter; break;
            case 1: a = Qt::AlignRight | Qt::AlignVCenter; break;
            case 2: a = Qt::AlignCenter; break;
            default: break;
            }
        }
        const bool shown = i < m_n && Part(m_visible, i).trimmed() == QString::number(i);
        int w = shown ? int(Val(Part(m_widths, i)) * 100) : 0;
        if (shown && WideScreen)
            w += w * 25 / 100;
        for (LedgerGrid* g : {&grd, &GrdCaption, &GrdTot}) {
            g->widths[i] = w;
            g->aligns[i] = a;
        }
    }
    AdjustWIdth();
}

void ClsLedger::SetCaption()
{
    const QStringList heads = strCaption.split('|');
    int lines = 1;
    for (const QString& h : heads)
        lines = std::max(lines, GetCount(h, QStringLiteral(",")));
    GrdCaption.Clear();
    for (int l = 0; l < lines; ++l)
        GrdCaption.AddRow({});
    for (int i = 0; i < m_n && i < heads.size(); ++i) {
        const QStringList parts = heads[i].split(',');
        const int count = int(parts.size());
        for (int l = lines - 1, p = count - 1; l >= 0; --l, --p)
            GrdCaption.SetText(l, i, parts.value(std::max(p, 0)));
    }
    if (m_n > 1 && GrdCaption.Text(0, 1).isEmpty())
        GrdCaption.SetText(0, 1, GrdCaption.Text(0, 0));
}

QString ClsLedger::AdjustWIdth()
{
    QStringList widths = strColSize.split(',');
    const QStringList pitch = StrFOnt.split(',');
    auto toTen = [](double w, const QString& p) -> double {
        if (p == QLatin1String("12")) return RoundEven(w / 12 * 10);
        if (p == QLatin1String("15")) return RoundEven(w / 17.14 * 10);
        if (p == QLatin1String("5")) return RoundEven(w / 5 * 10);
        if (p == QLatin1String("8")) return RoundEven(w / 8 * 10);
        return w;
    };
    auto back = [](double w, const QString& p) -> double {
        if (p == QLatin1String("12")) return std::floor(w / 10 * 12);
        if (p == QLatin1String("15")) return std::floor(w / 10 * 17.14);
        if (p == QLatin1String("5")) return std::floor(w / 10 * 5);
        if (p == QLatin1String("8")) return std::floor(w / 10 * 8);
        return w;
    };
    double total = 0;
    int k = 0;
    std::vector<double> conv(size_t(widths.size()), 0);
    for (int i = 0; i < widths.size(); ++i) {
        const double w = Val(widths[i]);
        if (w > 0) {
            conv[size_t(i)] = toTen(w, Part(pitch, i).trimmed());
            total += conv[size_t(i)];
            ++k;
        }
    }
    const double page = m_page.width;
    double s = 0;
    if (k > 0 && page < total)
        s = -std::floor((total - page) / k);
    else if (k > 0 && total < page)
        s = std::floor((page - total) / k);
    for (int i = 0; i < widths.size(); ++i)
        if (Val(widths[i]) > 0)
            widths[i] = QString::number(back(conv[size_t(i)] + s, Part(pitch, i).trimmed()));
    m_widths = widths;
    return {};
}
