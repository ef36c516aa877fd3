#include "documents/ItemGrid.h"
#include "documents/StockDocument.h"
#include "platform/db/Dialect.h"
#include "setup/DocTypeSettings.h"
#include "shared/general/mdlGeneral.h"

#include <QMap>
#include <algorithm>
#include <cmath>

namespace documents {

namespace {

bool Is(const QString& v, const char* name) { return v.compare(QLatin1String(name), Qt::CaseInsensitive) == 0; }

// Column of a heading override, its mark, and whether it needs GST.
struct CaptionRule {
    int id, col;
    char mark;
    bool gstOnly;
};
constexpr CaptionRule kCaptionRules[] = {
    {20001, 6, '<', false},  {20002, 15, '>', false}, {20003, 22, '>', false}, {20004, 23, '>', false},
    {20005, 35, '>', false}, {20006, 9, '>', false},  {20007, 8, '>', false},  {20009, 5, '>', false},
    {20011, 19, '>', false}, {20012, 20, '>', false}, {20013, 4, '<', false},  {20014, 25, '>', true},
    {20015, 26, '>', true},  {20016, 27, '>', false}, {20017, 28, '>', false}, {20018, 29, '>', false},
    {20019, 30, '>', false}, {20020, 31, '>', false}, {20021, 32, '>', false}, {20022, 33, '>', false},
    {20023, 34, '>', false}, {20024, 24, '>', false},
};

// Column and width a switch shows; GST switches act only with GST on.
struct WidthRule {
    int id, col, width;
    bool gstOnly;
};
constexpr WidthRule kWidthRules[] = {
    {20001, 6, 1000, false}, {20002, 15, 1000, false}, {20003, 22, 600, false}, {20004, 23, 700, false},
    {20005, 35, 650, false}, {20006, 9, 650, false},   {20007, 8, 800, false},  {20009, 5, 600, false},
    {20010, 7, 800, false},  {20011, 19, 800, false},  {20012, 20, 800, false}, {20013, 4, 800, true},
    // GST rates are 600 wide: "14.00" and "28.00" show whole.
    {20014, 25, 600, true},  {20015, 26, 800, true},   {20016, 27, 600, true},  {20017, 28, 800, true},
    {20018, 29, 600, true},  {20019, 30, 800, true},   {20020, 31, 600, true},  {20021, 32, 800, true},
    {20022, 33, 600, true},  {20023, 34, 800, true},   {20024, 24, 600, true},
};

// Marks of the default headings of columns 0..37; columns 38 and above
// carry none except 44.
QString DefaultSegment(int col, const DocSettings& s)
{
    // Alignment marks of columns 0..37 (' ': none).
    static const QByteArray kMarks = QByteArray("^<<<<<<><>><>") + ' ' + QByteArray(5, '>') + "  " + QByteArray(17, '>');
    const bool serials = s.serialMode == 1;
    switch (col) {
    case linecol::Unit: return s.modelNoColumn ? QStringLiteral("<ModelNo") : QStringLiteral("<Unit");
    case linecol::SerialFrom: return serials ? QStringLiteral(">SR.No From") : QStringLiteral(">Oth5");
    case linecol::SerialTo: return serials ? QStringLiteral(">Serial No To") : QStringLiteral(">Oth6");
    case linecol::Mrp:
    case linecol::SaleRatePrice: return QString();
    case linecol::RecdId: return QStringLiteral(">NetValue");
    default: break;
    }
    const QString caption = DocLines::Caption(col);
    if (col < kMarks.size() && kMarks[col] != ' ')
        return QLatin1Char(kMarks[col]) + caption;
    return caption;
}

} // namespace

QString ItemGridFormat::Caption(int col) const
{
    const QString seg = segments.value(col);
    return !seg.isEmpty() && (seg[0] == QLatin1Char('<') || seg[0] == QLatin1Char('>') || seg[0] == QLatin1Char('^'))
               ? seg.mid(1)
               : seg;
}

Qt::Alignment ItemGridFormat::Alignment(int col) const
{
    const QString seg = segments.value(col);
    if (seg.startsWith(QLatin1Char('>')))
        return Qt::AlignRight | Qt::AlignVCenter;
    if (seg.startsWith(QLatin1Char('^')))
        return Qt::AlignHCenter | Qt::AlignVCenter;
    return Qt::AlignLeft | Qt::AlignVCenter;
}

ItemGridFormat BuildItemGridFormat(const DocSettings& s, const QMap<int, QString>& captions)
{
    ItemGridFormat f;
    for (int col = 0; col < linecol::Count; ++col)
        f.segments << DefaultSegment(col, s);
    for (auto it = captions.cbegin(); it != captions.cend(); ++it) {
        for (const CaptionRule& r : kCaptionRules)
            if (r.id == it.key() && (!r.gstOnly || s.gstOn))
                f.segments[r.col] = QLatin1Char(r.mark) + it.value();
    }
    if (captions.contains(101))
        f.salesmanCaption = captions.value(101);
    return f;
}

ItemGridFormat BuildItemGridFormat(db::Connection& c, const DocSettings& s)
{
    QMap<int, QString> captions;
    db::Recordset rs = c.OpenRecordset(QStringLiteral("SELECT col_id, col_cap FROM Col_Captions WHERE tt_id = ?"), {s.ttId});
    for (; !rs.Eof(); rs.MoveNext())
        captions.insert(int(mdlGeneral::NullToNum(rs.Field(0))), mdlGeneral::NullToStr(rs.Field(1)));
    return BuildItemGridFormat(s, captions);
}

ColWidths ItemColWidths(const DocSettings& s, const doctypes::ColumnSettings& switches)
{
    using namespace linecol;
    ColWidths w{};
    w[SNo] = 400;
    w[Code] = 600;
    w[ItemName] = 2500;
    w[Unit] = 800;
    w[DiscPct] = (Is(s.vouchType, "Indents") || Is(s.vouchType, "Orders")) ? 0 : 600;
    w[Qty] = 900;
    w[Free] = 600;
    if (s.serialMode == 1)
        w[SerialFrom] = w[SerialTo] = 1000;
    w[Rate] = 1000;
    w[Amount] = 1300;
    if (s.batchStockOn)
        w[Batch] = 1200;
    if (s.serviceType == 1)
        w[Unit] = w[Rate] = 0;

    for (const doctypes::ColumnSetting& sw : switches.columns)
        for (const WidthRule& r : kWidthRules)
            if (r.id == sw.id && (!r.gstOnly || s.gstOn))
                w[r.col] = sw.shown ? r.width : 0;

    w[Amount] = 1300;
    if (s.lineTax) {
        if (!s.gstOn) {
            w[TaxRate] = 600;
            w[TaxAmt] = 900;
        }
        w[NetAmount] = 1300;
    } else {
        w[TaxRate] = w[TaxAmt] = 0;
        w[NetAmount] = (w[Discount] > 0 || w[DiscPct] > 0) ? 1300 : 0;
    }
    return w;
}

ColWidths LoadItemColWidths(db::Connection& c, const DocSettings& s)
{
    return ItemColWidths(s, doctypes::ReadColumnSettings(c, s.ttId, s.gstOn));
}

void FitColumnWidths(int available, ColWidths& widths, int column)
{
    long long sum = 0;
    int last = 0;
    for (int i = 0; i < kShownColumns; ++i) {
        sum += widths[i];
        if (widths[i] > 0)
            last = i;
    }
    if (sum >= available - 50)
        return; // no room: the grid scrolls sideways
    // Grow every column by the spare room's hundredth in per cent, but never
    // past the room itself (the item name would shrink to pay for it).
    const double factor = std::min((double(available - sum) / 100.0 + 100.0) / 100.0, double(available - 50) / double(sum));
    long long total = 0;
    for (int& w : widths) {
        w = int(std::nearbyint(w * factor)); // halves to even
        total += w;
    }
    if (total > available) {
        widths[column] -= int(total - available);
    } else {
        const int c = int(std::nearbyint(double(available - total) / 3.0));
        widths[last] += c;
        widths[column] += 2 * c - 50;
    }
}

QString GetUsedSerialNos(const DocLines& lines, int currentRow)
{
    QStringList used;
    for (int row = 1; row < lines.Rows(); ++row) {
        const DocLine& l = lines.Line(row);
        if (l.Text(linecol::Code).isEmpty())
            break;
        if (l.hidden || row == currentRow)
            continue;
        const QString list = l.Text(linecol::SerialList);
        if (list.isEmpty())
            continue;
        const QStringList pieces = list.split(QLatin1Char('|'));
        for (int i = 0; i + 1 < pieces.size(); ++i) // the piece after the last "|" is not an entry
            used << pieces[i].section(QLatin1Char(','), 0, 0);
    }
    // Quoted through the one helper: a serial number holding an apostrophe
    // stays one text in the caller's IN ( ... ) list.
    return db::sql::QuoteList(used);
}

int DocTaskId(const DocSettings& s, int transId)
{
    if (Is(s.vouchType, "Orders"))
        return 406;
    if (transId == -3)
        return 404;
    if (transId == -13)
        return 405;
    return s.inward ? 401 : 402;
}

bool DocTypeExists(db::Connection& c, int ttId)
{
    return mdlGeneral::NullToNum(c.Scalar(QStringLiteral("SELECT COUNT(*) FROM TTYPES WHERE TT_ID = ?"), {ttId})) > 0;
}

bool NeedsCloseQuestion(bool typeExists, bool saveOffered, bool edmode, bool docChanged, bool firstLineHasItem)
{
    if (!typeExists || !saveOffered)
        return false;
    return edmode ? docChanged : firstLineHasItem;
}

} // namespace documents
