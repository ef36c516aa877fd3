#include "platform/reports/ReportExport.h"
#include "platform/reports/ReportRender.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QUuid>
#include <xlsxwriter.h>
#include <set>

namespace reports {

ExportGrid Tabulate(const Document& doc)
{
    ExportGrid g;
    std::set<int> xs;
    for (const ExportRow& r : doc.rows)
        for (const ExportCell& c : r.cells)
            xs.insert(c.x);
    g.columnX.assign(xs.begin(), xs.end());
    for (const ExportRow& r : doc.rows) {
        std::vector<const ExportCell*> row(g.columnX.size(), nullptr);
        for (const ExportCell& c : r.cells) {
            const size_t col = std::lower_bound(g.columnX.begin(), g.columnX.end(), c.x) - g.columnX.begin();
            if (!row[col])
                row[col] = &c;
        }
        g.rows.push_back(std::move(row));
    }
    return g;
}

QString CsvField(const QString& s)
{
    if (!s.contains(',') && !s.contains('"') && !s.contains('\n') && !s.contains('\r'))
        return s;
    QString q = s;
    q.replace(QLatin1String("\""), QLatin1String("\"\""));
    return '"' + q + '"';
}

QString ExportPdf(const Document& doc, const QString& path)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return QStringLiteral("Cannot write \"%1\": %2").arg(QDir::toNativeSeparators(path), file.errorString());
    {
        QPdfWriter w(&file);
        w.setTitle(doc.title);
        w.setCreator(QStringLiteral("VJ Vendora+"));
        w.setPageSize(QPageSize(QSizeF(doc.PageWidth() / kTwipsPerInch, doc.PageHeight() / kTwipsPerInch), QPageSize::Inch));
        w.setPageMargins(QMarginsF(0, 0, 0, 0));
        w.setResolution(1200);
        QPainter p;
        if (!p.begin(&w))
            return QStringLiteral("Cannot write \"%1\"").arg(QDir::toNativeSeparators(path));
        const double k = 1200.0 / kTwipsPerInch;
        for (int i = 0; i < doc.PageCount(); ++i) {
            if (i > 0)
                w.newPage();
            p.save();
            p.scale(k, k);
            PaintPage(p, doc, i);
            p.restore();
        }
        p.end();
    }
    if (!file.commit())
        return QStringLiteral("Cannot write \"%1\": %2").arg(QDir::toNativeSeparators(path), file.errorString());
    return {};
}

namespace {
QString PlainNumber(const ExportCell& c)
{
    Format f = c.format ? *c.format : Format();
    f.grouping = Grouping::None;
    f.suppressZero = false;
    return FormatValue(c.value, f);
}
} // namespace

QString ExportCsv(const Document& doc, const QString& path)
{
    const ExportGrid g = Tabulate(doc);
    QByteArray out;
    for (const auto& row : g.rows) {
        QStringList fields;
        for (const ExportCell* c : row)
            fields << (c ? CsvField(c->numeric ? PlainNumber(*c) : c->text) : QString());
        out += fields.join(',').toUtf8();
        out += "\r\n";
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(out) != out.size() || !file.commit())
        return QStringLiteral("Cannot write \"%1\": %2").arg(QDir::toNativeSeparators(path), file.errorString());
    return {};
}

namespace {
// The workbook number format of a field's display format.
QByteArray NumberFormat(const ExportCell& c)
{
    const int decimals = c.format && c.format->decimals >= 0 ? c.format->decimals
                         : (c.value.typeId() == QMetaType::Double ? 2 : 0);
    const QByteArray frac = decimals > 0 ? "." + QByteArray(decimals, '0') : QByteArray();
    const Grouping g = c.format ? c.format->grouping : Grouping::None;
    if (g == Grouping::Thousands)
        return "#,##0" + frac;
    if (g == Grouping::Indian)
        return "[>=10000000]##\\,##\\,##\\,##0" + frac + ";[>=100000]##\\,##\\,##0" + frac + ";##,##0" + frac;
    return "0" + frac;
}
} // namespace

QString ExportXlsx(const Document& doc, const QString& path)
{
    const ExportGrid g = Tabulate(doc);
    // Written beside the target and moved over it when complete.
    const QString part = path + QStringLiteral(".%1.part").arg(QUuid::createUuid().toString(QUuid::Id128).left(8));
    const QByteArray partName = QFile::encodeName(part);
    lxw_workbook* wb = workbook_new(partName.constData());
    if (!wb)
        return QStringLiteral("Cannot write \"%1\"").arg(QDir::toNativeSeparators(path));
    QString sheetName = doc.title.left(31);
    static const QString bad = QStringLiteral("[]:*?/\\");
    for (QChar& ch : sheetName)
        if (bad.contains(ch))
            ch = ' ';
    sheetName = sheetName.trimmed();
    const QByteArray sheetUtf8 = (sheetName.isEmpty() ? QStringLiteral("Report") : sheetName).toUtf8();
    lxw_worksheet* ws = workbook_add_worksheet(wb, sheetUtf8.constData());
    QMap<QByteArray, lxw_format*> formats;
    lxw_format* bold = workbook_add_format(wb);
    format_set_bold(bold);
    std::vector<size_t> widths(g.columnX.size(), 8);
    for (size_t r = 0; r < g.rows.size(); ++r) {
        for (size_t c = 0; c < g.rows[r].size(); ++c) {
            const ExportCell* cell = g.rows[r][c];
            if (!cell)
                continue;
            if (cell->numeric) {
                const QByteArray nf = NumberFormat(*cell);
                lxw_format*& f = formats[nf];
                if (!f) {
                    f = workbook_add_format(wb);
                    format_set_num_format(f, nf.constData());
                }
                worksheet_write_number(ws, lxw_row_t(r), lxw_col_t(c), cell->value.toDouble(), f);
            } else {
                const QByteArray t = cell->text.toUtf8();
                worksheet_write_string(ws, lxw_row_t(r), lxw_col_t(c), t.constData(),
                                       cell->format && cell->format->font.bold ? bold : nullptr);
            }
            widths[c] = std::max<size_t>(widths[c], std::min<qsizetype>(60, cell->text.size() + 2));
        }
    }
    for (size_t c = 0; c < widths.size(); ++c)
        worksheet_set_column(ws, lxw_col_t(c), lxw_col_t(c), double(widths[c]), nullptr);
    const lxw_error rc = workbook_close(wb);
    if (rc != LXW_NO_ERROR) {
        QFile::remove(part);
        return QStringLiteral("Cannot write \"%1\": %2").arg(QDir::toNativeSeparators(path), QString::fromUtf8(lxw_strerror(rc)));
    }
    QFile::remove(path);
    if (!QFile::rename(part, path)) {
        QFile::remove(part);
        return QStringLiteral("Cannot write \"%1\"").arg(QDir::toNativeSeparators(path));
    }
    return {};
}

} // namespace reports
