#include "masters/OpeningRows.h"

#include "shared/general/SessionState.h"
#include "shared/general/mdlGeneral.h"

#include <QLocale>
#include <cmath>

namespace masters {

namespace {
QStringList EmptyRow() { return QStringList(OpeningRows::ColCount - 1); }
} // namespace

OpeningRows::OpeningRows(QObject* parent) : QAbstractTableModel(parent) { Clear(); }

int OpeningRows::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(m_rows.size()); }
int OpeningRows::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : ColCount; }

QVariant OpeningRows::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    if (role == Qt::TextAlignmentRole) {
        const int c = index.column();
        const bool right = c == Sno || c == No || c == Amount || c == Sign;
        return int((right ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    }
    if (role != Qt::DisplayRole && role != Qt::EditRole)
        return {};
    if (index.column() == Sno)
        return QString::number(index.row() + 1);
    return Cell(index.row(), index.column());
}

bool OpeningRows::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || role != Qt::EditRole || index.column() == Sno)
        return false;
    QString v = value.toString();
    switch (index.column()) {
    case Series:
        v = v.left(8);
        break;
    case No:
        v = CellNumber(v) > 0 ? QString::number(qint64(CellNumber(v))) : QString();
        break;
    case Ext: {
        const QChar c = v.isEmpty() ? QChar() : v.at(0).toUpper();
        v = c.isLetter() && c.unicode() < 128 ? QString(c) : QString();
        break;
    }
    case Date: {
        const QDate d = CellDate(v);
        v = d.isValid() ? DateText(d) : QString();
        break;
    }
    case Amount:
        v = AmountText(CellNumber(v));
        break;
    case Sign:
        v = v.trimmed().startsWith(QLatin1Char('C'), Qt::CaseInsensitive) ? QStringLiteral("Cr")
            : v.trimmed().isEmpty()                                       ? QString()
                                                                          : QStringLiteral("Dr");
        break;
    }
    SetCell(index.row(), index.column(), v);
    // The sign is blank unless the amount is above zero.
    if (index.column() == Amount && CellNumber(v) <= 0)
        SetCell(index.row(), Sign, {});
    return true;
}

QVariant OpeningRows::headerData(int section, Qt::Orientation o, int role) const
{
    static const QStringList h = {"Sno", "Series", "No", "Ext", "Date", "Amount", "Sign"};
    if (o == Qt::Horizontal && role == Qt::DisplayRole)
        return h.value(section);
    if (o == Qt::Horizontal && role == Qt::TextAlignmentRole)
        return data(index(0, section), role);
    return {};
}

Qt::ItemFlags OpeningRows::flags(const QModelIndex& index) const
{
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (index.column() != Sno)
        f |= Qt::ItemIsEditable;
    return f;
}

QString OpeningRows::Cell(int row, int col) const
{
    if (row < 0 || row >= m_rows.size() || col < 1 || col >= ColCount)
        return {};
    return m_rows[row][col - 1];
}

void OpeningRows::SetCell(int row, int col, const QString& text)
{
    if (row < 0 || row >= m_rows.size() || col < 1 || col >= ColCount)
        return;
    m_rows[row][col - 1] = text;
    emit dataChanged(index(row, col), index(row, col));
}

void OpeningRows::Clear()
{
    beginResetModel();
    m_rows.clear();
    for (int i = 0; i < kDefaultRows; ++i)
        m_rows << EmptyRow();
    endResetModel();
}

void OpeningRows::Load(const QList<OpeningLine>& lines)
{
    beginResetModel();
    m_rows.clear();
    for (const OpeningLine& l : lines)
        m_rows << QStringList{l.series.trimmed(),
                              QString::number(l.tno),
                              l.extn,
                              DateText(l.date),
                              AmountText(l.amount),
                              l.amount > 0 ? (l.sign.startsWith(QLatin1Char('C'), Qt::CaseInsensitive)
                                                  ? QStringLiteral("Cr")
                                                  : QStringLiteral("Dr"))
                                           : QString()};
    // Room to go on typing below the stored rows.
    while (m_rows.size() < kDefaultRows || m_rows.size() < lines.size() + 1)
        m_rows << EmptyRow();
    endResetModel();
}

bool OpeningRows::IsComplete(int row) const
{
    return CellNumber(Cell(row, Amount)) != 0 && !Cell(row, Sign).isEmpty() && !Cell(row, Date).isEmpty();
}

bool OpeningRows::IsStarted(int row) const
{
    return !Cell(row, Date).isEmpty() || !Cell(row, Ext).isEmpty() || !Cell(row, Series).isEmpty()
        || CellNumber(Cell(row, Amount)) > 0;
}

bool OpeningRows::IsCounted(int row) const
{
    return IsComplete(row) && !Cell(row, Series).isEmpty() && CellNumber(Cell(row, No)) > 0;
}

int OpeningRows::CountRows() const
{
    int n = 0;
    while (n < m_rows.size() && IsCounted(n))
        ++n;
    return n;
}

OpeningRows::Total OpeningRows::Totals() const
{
    double dr = 0, cr = 0;
    const int n = CountRows();
    for (int r = 0; r < n; ++r) {
        const double a = CellNumber(Cell(r, Amount));
        if (Cell(r, Sign).startsWith(QLatin1Char('D')))
            dr += a;
        else
            cr += a;
    }
    Total t;
    t.net = mdlGeneral::Round(dr - cr, 2);
    t.amountText = mdlGeneral::FormatAmount(std::fabs(t.net), 2, false, gCurrencyFormat);
    t.sign = t.net >= 0 ? QStringLiteral("Dr") : QStringLiteral("Cr");
    return t;
}

OpeningRows::Check OpeningRows::Validate() const
{
    Check c;
    const int n = CountRows();
    // A started row below the counted run would be lost: the first row that
    // ends the run is named.
    for (int r = n; r < m_rows.size(); ++r) {
        if (IsStarted(r) || IsComplete(r)) {
            c.ok = false;
            c.row = n + 1;
            c.message = QStringLiteral("  Insufficient Values at   Sr. No  ") + QString::number(c.row);
            return c;
        }
    }
    for (int r = 0; r < n; ++r) {
        const QString key = Cell(r, Series) + QLatin1Char(' ') + Cell(r, No) + QLatin1Char(' ') + Cell(r, Ext);
        for (int s = r + 1; s < n; ++s) {
            if (key == Cell(s, Series) + QLatin1Char(' ') + Cell(s, No) + QLatin1Char(' ') + Cell(s, Ext)) {
                c.ok = false;
                c.row = s + 1;
                c.message = QStringLiteral("Duplicate Voucher No Found. Check Your Voucher No");
                return c;
            }
        }
    }
    return c;
}

void OpeningRows::InsertRow(int row, bool before)
{
    if (row < 0 || row >= m_rows.size())
        return;
    const int at = before ? row : row + 1;
    beginInsertRows({}, at, at);
    m_rows.insert(at, EmptyRow());
    endInsertRows();
}

void OpeningRows::DeleteRow(int row)
{
    if (row < 0 || row >= m_rows.size())
        return;
    beginRemoveRows({}, row, row);
    m_rows.removeAt(row);
    endRemoveRows();
    beginInsertRows({}, int(m_rows.size()), int(m_rows.size()));
    m_rows << EmptyRow();
    endInsertRows();
}

QList<OpeningLine> OpeningRows::Lines() const
{
    QList<OpeningLine> out;
    const int n = CountRows();
    for (int r = 0; r < n; ++r) {
        OpeningLine l;
        l.date = CellDate(Cell(r, Date));
        l.series = Cell(r, Series);
        l.tno = int(CellNumber(Cell(r, No)));
        l.extn = Cell(r, Ext);
        l.amount = CellNumber(Cell(r, Amount));
        l.sign = Cell(r, Sign);
        out << l;
    }
    return out;
}

QString OpeningRows::AmountText(double amount)
{
    return mdlGeneral::FormatAmount(amount, 2, true, true);
}

double OpeningRows::CellNumber(const QString& text)
{
    QString t = text;
    t.remove(QLatin1Char(','));
    bool ok = false;
    const double v = t.trimmed().toDouble(&ok);
    return ok ? v : 0;
}

QString OpeningRows::DateText(const QDate& d)
{
    return d.isValid() ? QLocale::c().toString(d, QStringLiteral("dd/MMM/yyyy")) : QString();
}

QDate OpeningRows::CellDate(const QString& text)
{
    const QLocale c = QLocale::c();
    for (const char* f : {"dd/MMM/yyyy", "d/M/yyyy", "dd/MM/yyyy", "yyyy-MM-dd"}) {
        const QDate d = c.toDate(text.trimmed(), QLatin1String(f));
        if (d.isValid())
            return d;
    }
    return {};
}

} // namespace masters
