#include "documents/StockDocument.h"
#include "shared/general/mdlGeneral.h"
#include <QColor>

namespace documents {

using mdlGeneral::FormatAmount;

// ---------------------------------------------------------------- codecs

QString EncodeFieldRows(const FieldRows& rows)
{
    QString out;
    for (const QStringList& r : rows)
        out += r.join(QLatin1Char(',')) + QLatin1Char('|');
    return out;
}

FieldRows DecodeFieldRows(const QString& text)
{
    FieldRows out;
    const QStringList pieces = text.split(QLatin1Char('|'));
    for (int i = 0; i < pieces.size(); ++i) {
        if (i == pieces.size() - 1 && pieces[i].isEmpty())
            break; // the empty piece after the closing "|"
        out << pieces[i].split(QLatin1Char(','));
    }
    return out;
}

namespace {
QString Fixed2(double v) { return QString::number(mdlGeneral::Round(v, 2), 'f', 2); }
QString Plain(double v) { return QString::number(v, 'g', 15); }
} // namespace

QString EncodeChargeList(const LineChargeList& list)
{
    if (list.IsEmpty())
        return {};
    QStringList f{QString::number(list.setNo)};
    for (const LineCharge& c : list.items)
        f << QString::number(c.chargeId) << Fixed2(c.rate) << Fixed2(c.value) << QString::number(c.accountId)
          << QString::number(c.operation) << QString::number(c.surchargeOf) << QString::number(c.roundOff);
    return f.join(QLatin1Char(','));
}

LineChargeList DecodeChargeList(const QString& text)
{
    LineChargeList out;
    const QStringList f = text.trimmed().split(QLatin1Char(','));
    bool ok = false;
    out.setNo = f.value(0).trimmed().toInt(&ok);
    if (!ok)
        return {};
    auto num = [&](int i) { return mdlGeneral::NullToNum(f.value(i)); };
    for (int n = 1; 7 * n <= f.size() - 1; ++n) {
        const int b = 7 * n - 6;
        LineCharge c;
        c.chargeId = static_cast<int>(num(b));
        c.rate = num(b + 1);
        c.value = num(b + 2);
        c.accountId = static_cast<int>(num(b + 3));
        const QString op = f.value(b + 4).trimmed();
        c.operation = (op.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0 || num(b + 4) == 1) ? 1 : -1;
        c.surchargeOf = static_cast<int>(num(b + 5));
        c.roundOff = static_cast<int>(num(b + 6));
        out.items.push_back(c);
    }
    return out;
}

QString EncodeAnalysis(const FieldRows& pairs)
{
    QStringList f;
    for (const QStringList& p : pairs)
        f << p.value(0) << p.value(1);
    return f.join(QLatin1Char(','));
}

FieldRows DecodeAnalysis(const QString& text)
{
    FieldRows out;
    if (text.trimmed().isEmpty())
        return out;
    const QStringList f = text.split(QLatin1Char(','));
    for (int i = 0; i + 1 < f.size(); i += 2)
        out << QStringList{f[i].trimmed(), f[i + 1]};
    return out;
}

QString MaskedCardNumber(const QString& number)
{
    const QString n = number.trimmed();
    if (n.size() <= 4)
        return n;
    return QString(n.size() - 4, QLatin1Char('X')) + n.right(4);
}

// ---------------------------------------------------------------- lines

double DocLine::Num(int col) const
{
    const QVariant& v = cell[col];
    if (v.typeId() == QMetaType::Double)
        return v.toDouble();
    return mdlGeneral::NullToNum(v);
}

QString DocLine::Text(int col) const
{
    if (col == linecol::ChargeList)
        return EncodeChargeList(charges);
    const QVariant& v = cell[col];
    if (col == linecol::Analysis && v.typeId() == qMetaTypeId<FieldRows>())
        return EncodeAnalysis(v.value<FieldRows>());
    if (v.typeId() == qMetaTypeId<FieldRows>())
        return EncodeFieldRows(v.value<FieldRows>());
    return mdlGeneral::NullToStr(v);
}

DocLines::DocLines(QObject* parent) : QAbstractTableModel(parent) {}

int DocLines::AddRow()
{
    const int n = LineCount();
    beginInsertRows({}, n, n);
    m_lines.emplace_back();
    endInsertRows();
    return n + 1;
}

void DocLines::InsertRow(int row)
{
    beginInsertRows({}, row - 1, row - 1);
    m_lines.insert(m_lines.begin() + (row - 1), DocLine{});
    endInsertRows();
}

void DocLines::RemoveLine(int row)
{
    Line(row).hidden = true;
    RowChanged(row);
}

void DocLines::Clear()
{
    beginResetModel();
    m_lines.clear();
    endResetModel();
}

void DocLines::RowChanged(int row)
{
    emit dataChanged(index(row - 1, 0), index(row - 1, linecol::Count - 1));
}

void DocLines::AllRowsChanged()
{
    if (!m_lines.empty())
        emit dataChanged(index(0, 0), index(LineCount() - 1, linecol::Count - 1));
}

int DocLines::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : LineCount(); }
int DocLines::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : linecol::Count; }

QString DocLines::DisplayText(int row, int col) const
{
    using namespace linecol;
    const DocLine& l = Line(row);
    if (col == SNo) {
        // Line numbers count visible rows only.
        int n = 0;
        for (int r = 1; r <= row; ++r)
            n += Line(r).hidden ? 0 : 1;
        return l.hidden ? QString() : QString::number(n) + QLatin1Char('.');
    }
    const QVariant& v = l.cell[col];
    if (col == ChargeList || v.typeId() == qMetaTypeId<FieldRows>() || v.typeId() != QMetaType::Double)
        return l.Text(col);
    const double d = v.toDouble();
    const bool indian = m_settings ? m_settings->indianGrouping : true;
    const int qtyDec = m_settings ? m_settings->qtyDecimals : 0;
    const int rateDec = m_settings ? m_settings->rateDecimals : 2;
    const int pcsDec = m_settings ? m_settings->pcsDecimals : 2;
    switch (col) {
    case EstQty:
    case Qty:
        return QString::number(mdlGeneral::Round(d, qtyDec), 'f', qtyDec);
    case Pieces:
        return QString::number(mdlGeneral::Round(d, pcsDec), 'f', pcsDec);
    case Rate:
        return FormatAmount(d, rateDec);
    case GstRate:
    case TaxRate:
        return FormatAmount(d, 2, false, indian);
    case CgstRate:
    case SgstRate:
    case CessRate:
        return FormatAmount(d, 2);
    case DiscPct:
    case CashDiscPct:
        return QString::number(mdlGeneral::Round(d, rateDec), 'f', rateDec);
    case NetAmount:
    case NetBeforeCharges:
        return FormatAmount(d, 2, false, indian);
    case Amount:
        return FormatAmount(d, 2, false, false);
    case EstFree: case Free: case Mrp: case SaleRatePrice: case Discount: case TaxAmt:
    case AddlCessRate: case AddlCessAmt: case CgstAmt: case SgstAmt: case CessAmt:
        return Fixed2(d);
    default:
        return Plain(d);
    }
}

QVariant DocLines::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    const int row = index.row() + 1;
    if (role == Qt::DisplayRole)
        return DisplayText(row, index.column());
    if (role == Qt::EditRole)
        return index.column() == linecol::ChargeList ? QVariant(Line(row).Text(linecol::ChargeList))
                                                     : Line(row).cell[index.column()];
    // A tax worked out of a rate that includes it is marked.
    if (role == Qt::BackgroundRole && index.column() == linecol::TaxAmt && Line(row).Num(linecol::RateType) > 0)
        return QColor(Qt::green);
    if (role == Qt::TextAlignmentRole) {
        const QVariant& v = Line(row).cell[index.column()];
        return int((v.typeId() == QMetaType::Double ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    }
    return {};
}

bool DocLines::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || role != Qt::EditRole)
        return false;
    DocLine& l = Line(index.row() + 1);
    const int col = index.column();
    const bool listColumn = col == linecol::Analysis || col == linecol::ItemParams || col == linecol::SerialList ||
                            col == linecol::PieceList || col == linecol::LengthList;
    if (col == linecol::ChargeList)
        l.charges = value.typeId() == QMetaType::QString ? DecodeChargeList(value.toString()) : LineChargeList{};
    else if (col == linecol::Analysis && value.typeId() == QMetaType::QString)
        l.cell[col] = QVariant::fromValue(DecodeAnalysis(value.toString()));
    else if (listColumn && value.typeId() == QMetaType::QString)
        l.cell[col] = QVariant::fromValue(DecodeFieldRows(value.toString()));
    else
        l.cell[col] = value;
    emit dataChanged(index, index);
    return true;
}

Qt::ItemFlags DocLines::flags(const QModelIndex& index) const
{
    return QAbstractTableModel::flags(index) | Qt::ItemIsEditable;
}

QString DocLines::Caption(int col)
{
    static const char* const kCaptions[linecol::Count] = {
        "SNo", "Code", "Item Name", "Unit", "HSN Code", "Trade Type", "Sale Type", "Oth1", "Oth2", "Oth3",
        "Oth4", "Batch", "Est.Qty", "Est.Free", "Quntity", "Free", "Oth5", "Oth6", "Rate", "", "", "Amount",
        "Dis %", "Discount", "IGST @", "VAT @", "VAT Amt", "CGST @", "CGST Amt", "SGST @", "SGST Amt",
        "Cess @", "Cess Amt", "AddL.Cess", "AddL.Cess Amt", "C.D(%)", "Oth8", "Net Amount", "", "", "", "",
        "Charges", "Charge Details", "NetValue", "RecdId", "BlaQty", "BlaFree", "Account", "VouChaNet",
        "RowDisCountValue", "ItemSet", "GroupSet", "AccountAnalysis", "Const_MaxStock", "Const_MinStock",
        "PRate", "SRate", "Stock", "SGRate", "SLess", "SLessType", "Third Conv", "Trd Type",
        "Item Param Values", "Stock Values", "Dc_DelvId", "Item_id", "Batch Type", "Batch Qty",
        "Batch Free Qty", "Indent Recd Id", "Order RecdId", "PackType", "Description", "Pcs", "Lengths",
        "Bef VAT Amount", "Vat Act_Id", "Rate_Type", "Num1", "Num2", "Num3", "Num4", "Num5", "delv_id",
        "pnt_id", "ItemDueDays", "PGRATE", "PLBExcise", "PLBExcTYPE", "PDRATE", "PDTYPE", "PEXCISE", "PETYPE",
        "PCTAX", "PCTYPE", "PSTAX", "PSTYPE", "PADD", "PLESS", "PDIFF", "PADDTYPE", "PLESSTYPE", "Rate",
        "EntryPUrRate", "EntryPurMarPer", "Measure", "Veh_PreReading", "Veh_KMS", "Veh_CurReading", "Disc1",
        "Disc1AMt", "Disc2", "Disc2Amt", "Disc3", "Disc3Amt", "QtyDisc", "QtyDiscCalcAMt",
        "IsPackAndForwardItem", "MobileAppImprtCSVORD_DtlID", "EditModeQtyFreeTotal", "SGSTACTID", "SGSTTAXID",
        "GSTCessActID", "GSTadditionalCessActID"};
    return col >= 0 && col < linecol::Count ? QString::fromLatin1(kCaptions[col]) : QString();
}

QVariant DocLines::headerData(int section, Qt::Orientation o, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (o == Qt::Vertical)
        return section + 1;
    return Caption(section);
}

// ---------------------------------------------------------------- charges

double ChargeRow::Num(int col) const
{
    using namespace chargecol;
    switch (col) {
    case ChargeId: return chargeId;
    case Rate: return rate;
    case Value: return valueBlank ? 0 : value;
    case Style: return style;
    case Gross: return gross;
    case AccountId: return accountId;
    case Running: return runningBlank ? 0 : running;
    case TypeId: return typeId;
    case PostDaybook: return postDaybook;
    case SurchargeOf: return surchargeOf;
    case RoundFlag: return roundFlag;
    default: return 0;
    }
}

ChargeRow ChargeRow::FromDef(const ChargeDef& d)
{
    ChargeRow r;
    r.chargeId = d.id;
    r.name = d.name;
    r.rate = mdlGeneral::Round(d.rate, 2);
    r.adds = d.adds;
    r.style = d.style;
    r.gross = d.gross;
    r.accountId = d.accountId;
    r.typeId = d.typeId;
    r.postDaybook = d.postDaybook;
    r.surchargeOf = d.surchargeOf;
    r.roundFlag = d.roundOff ? 1 : 0;
    return r;
}

int DocCharges::Add(const ChargeRow& r)
{
    const int n = Count();
    beginInsertRows({}, n, n);
    m_rows.push_back(r);
    endInsertRows();
    return n + 1;
}

void DocCharges::Remove(int row)
{
    beginRemoveRows({}, row - 1, row - 1);
    m_rows.erase(m_rows.begin() + (row - 1));
    endRemoveRows();
}

void DocCharges::Clear()
{
    beginResetModel();
    m_rows.clear();
    endResetModel();
}

void DocCharges::AllRowsChanged()
{
    if (!m_rows.empty())
        emit dataChanged(index(0, 0), index(Count() - 1, chargecol::Count - 1));
}

int DocCharges::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : Count(); }
int DocCharges::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : chargecol::Count; }

QVariant DocCharges::data(const QModelIndex& index, int role) const
{
    using namespace chargecol;
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole))
        return {};
    const ChargeRow& r = Row(index.row() + 1);
    const bool edit = role == Qt::EditRole;
    switch (index.column()) {
    case Name: return r.name;
    case Rate: return edit ? QVariant(r.rate) : QVariant(Fixed2(r.rate));
    case Value:
        if (r.valueBlank)
            return QString();
        return edit ? QVariant(r.value) : QVariant(Fixed2(r.value));
    case Adds: return r.adds ? QStringLiteral("True") : QStringLiteral("False");
    case Sign: return r.sign;
    case Running:
        if (r.runningBlank)
            return QStringLiteral(" ");
        return edit ? QVariant(r.running) : QVariant(Fixed2(r.running));
    default: return edit ? QVariant(r.Num(index.column())) : QVariant(Plain(r.Num(index.column())));
    }
}

QVariant DocCharges::headerData(int section, Qt::Orientation o, int role) const
{
    if (role != Qt::DisplayRole || o != Qt::Horizontal)
        return {};
    static const char* const kCaptions[] = {"ChargeId", "ChargeName", "Rate", "Value"};
    return section < 4 ? QString::fromLatin1(kCaptions[section]) : QString();
}

// ---------------------------------------------------------------- document

StockDocument::StockDocument(std::shared_ptr<const DocSettings> settings) : m_settings(std::move(settings))
{
    lines.SetSettings(m_settings);
    const DocSettings& s = *m_settings;
    flags.mGSTApplies = s.gstOn;
    flags.mLineTax = s.lineTax;
    flags.inclusive = s.rateType != 0;
    header.spId = s.spId;
    header.mode = s.trMode;
}

void StockDocument::ClearSideRecords()
{
    analysis.clear();
    for (DocParam& p : params)
        p.value = p.Initial();
    installments.clear();
    card = CardDetails{};
}

void StockDocument::UpdateRoundOffRow()
{
    flags.RoundOffRow = 0;
    if (S().roundedOffType == 0 && S().roundedOffTo == 0)
        return;
    for (int r = 1; r < charges.Rows(); ++r)
        if (charges.Row(r).typeId == 9)
            flags.RoundOffRow = r;
}

} // namespace documents
