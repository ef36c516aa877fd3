#include "vouchers/Voucher.h"
#include "shared/general/mdlGeneral.h"

#include <cmath>

namespace vouchers {

using mdlGeneral::FormatAmount;
using mdlGeneral::NullToNum;

LineColumns LineColumns::ForFormat(int vformat)
{
    LineColumns c;
    if (vformat != 0)
        c = LineColumns{2, 3, 4, 5, 6, 7, 8};
    return c;
}

Voucher::Voucher(const VoucherType& type, QObject* parent)
    : QAbstractTableModel(parent), m_type(type), m_cols(type.Columns())
{
    lineDiscountOn = type.IsReceiptOrPayment() && type.lineWiseAccount >= 1;
    header.mode = type.trmode;
    SetRows(101);
}

VoucherLine Voucher::EmptyLine() const
{
    VoucherLine l;
    for (int i = 0; i < m_type.ColumnCount(); ++i)
        l.cells << QString();
    return l;
}

void Voucher::SetRows(int rows)
{
    beginResetModel();
    m_lines.resize(size_t(std::max(0, rows - 1)), EmptyLine());
    endResetModel();
}

QString Voucher::Text(int row, int col) const
{
    if (row < 1 || row >= Rows())
        return {};
    return Line(row).cells.value(col);
}

double Voucher::Num(int row, int col) const
{
    // Amount cells may carry digit grouping.
    return NullToNum(QVariant(Text(row, col).trimmed().remove(QLatin1Char(','))));
}

void Voucher::SetText(int row, int col, const QString& text)
{
    if (row < 1 || col < 0 || col >= m_type.ColumnCount())
        return;
    if (row >= Rows())
        SetRows(row + 1);
    Line(row).cells[col] = text;
    emit dataChanged(index(row - 1, col), index(row - 1, col));
}

void Voucher::SetLine(int row, int accountId, double net, double discount, const QString& narration)
{
    if (row >= Rows())
        SetRows(row + 1);
    Line(row).accountId = accountId;
    SetText(row, m_cols.netAmount, QString::number(net, 'f', 2));
    SetText(row, m_cols.discount, discount == 0 ? QString() : QString::number(discount, 'f', 2));
    SetText(row, m_cols.amount, QString::number(net + discount, 'f', 2));
    SetText(row, m_cols.narration, narration);
}

void Voucher::InsertRow(int current, bool before)
{
    if (current <= 0 || current >= Rows())
        return;
    const int at = before ? current : current + 1;
    beginInsertRows({}, at - 1, at - 1);
    m_lines.insert(m_lines.begin() + (at - 1), EmptyLine());
    endInsertRows();
}

void Voucher::DeleteRow(int current)
{
    if (current <= 0 || current >= Rows())
        return;
    beginResetModel();
    m_lines.erase(m_lines.begin() + (current - 1));
    m_lines.push_back(EmptyLine());
    endResetModel();
}

void Voucher::ClearEntry()
{
    header.narration.clear();
    header.extn.clear();
    header.chqAmtText.clear();
    header.chqAmt = 0;
    header.salesmanId = 0;
    for (QString& p : paramValues)
        p.clear();
    beginResetModel();
    m_lines.assign(100, EmptyLine());
    endResetModel();
}

bool Voucher::IsLineFilled(int row) const
{
    if (row < 1 || row >= Rows())
        return false;
    return Line(row).accountId != 0 && Num(row, m_cols.netAmount) != 0;
}

int Voucher::GetLastLineRow() const
{
    int r = 1;
    while (r < Rows() && IsLineFilled(r))
        ++r;
    return r - 1;
}

void Voucher::CalcLineNet(int row, int changed, bool currencyFormat)
{
    if (m_type.IsJournal())
        return;
    if (changed == 0)
        SetText(row, m_cols.netAmount,
                FormatAmount(Num(row, m_cols.amount) - Num(row, m_cols.discount), 2, false, currencyFormat));
    else if (changed == 1)
        SetText(row, m_cols.amount,
                FormatAmount(Num(row, m_cols.netAmount) + Num(row, m_cols.discount), 2, false, currencyFormat));
}

namespace {
// A running total carried as its 2-decimal text.
double Carry(double total, double add) { return mdlGeneral::Round(total + add, 2); }
}

Voucher::Sums Voucher::LineSums() const
{
    Sums s;
    const int n = GetLastLineRow();
    for (int r = 1; r <= n; ++r) {
        if (Line(r).hidden)
            continue;
        s.net = Carry(s.net, Num(r, m_cols.netAmount));
        s.discount = Carry(s.discount, Num(r, m_cols.discount));
        s.gross = Carry(s.gross, Num(r, m_cols.amount));
        if (Text(r, vcol::Sign).trimmed().startsWith(QLatin1Char('D'), Qt::CaseInsensitive))
            s.debit = Carry(s.debit, Num(r, m_cols.amount));
        else
            s.credit = Carry(s.credit, Num(r, m_cols.discount));
    }
    return s;
}

VoucherTotals Voucher::CalcVoucherTotal() const
{
    const int n = GetLastLineRow();
    if (n == 0)
        return {QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0")};
    const Sums s = LineSums();
    return {FormatAmount(s.gross, 2, false, true), FormatAmount(s.discount, 2, true, true),
            FormatAmount(s.net, 2, true, true)};
}

VoucherTotals Voucher::DeleteTotals() const
{
    if (m_type.IsJournal())
        return ShowVoucherTotal(true);
    const int n = GetLastLineRow();
    if (n == 0)
        return {QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0")};
    const Sums s = LineSums();
    return {FormatAmount(s.gross, 2, true, true), FormatAmount(s.discount, 2, true, true),
            FormatAmount(s.net, 2, true, true)};
}

VoucherTotals Voucher::ShowVoucherTotal(bool currencyFormat) const
{
    const Sums s = LineSums();
    const double d = mdlGeneral::Round(s.debit - s.credit, 2);
    return {FormatAmount(s.debit, 2, false, currencyFormat), FormatAmount(s.credit, 2, false, currencyFormat),
            FormatAmount(std::fabs(d), 2, false, currencyFormat) + (d >= 0 ? QStringLiteral(" Dr") : QStringLiteral(" Cr"))};
}

int Voucher::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(m_lines.size()); }
int Voucher::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : m_type.ColumnCount(); }

QVariant Voucher::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole))
        return {};
    if (index.column() == vcol::SNo)
        return QStringLiteral("%1.").arg(index.row() + 1);
    return Text(index.row() + 1, index.column());
}

bool Voucher::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || role != Qt::EditRole)
        return false;
    SetText(index.row() + 1, index.column(), value.toString());
    return true;
}

} // namespace vouchers
