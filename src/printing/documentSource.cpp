#include "printing/documentSource.h"

#include "platform/db/Connection.h"
#include "printing/ClsConversion.h"
#include "printing/documentFields.h"

#include <array>

namespace {

// GST slabs that print their own totals; a line at another rate enters none.
constexpr std::array<double, 5> kSlabs{3, 5, 12, 18, 28};

struct Running {
    int counted = 0; // lines added so far in this copy
    double qty = 0, free = 0, value = 0, discount = 0, taxable = 0, tax = 0, net = 0;
    std::array<double, 5> gross{}, cgst{}, sgst{}, slabTax{};
};

QString Plain(double v) { return QString::number(v, 'f', 2); }

QString Text(const QVariant& v)
{
    if (v.typeId() == QMetaType::QDate)
        return v.toDate().toString(Qt::ISODate);
    return v.toString().trimmed();
}

bool IsPartyCode(int code)
{
    return (code >= 51 && code <= 67) || code == 72 || code == 73 || (code >= 75 && code <= 77) || code == 82 ||
           code == 83 || code == 85 || (code >= 253 && code <= 261);
}

class RowsSource : public DocumentSource {
public:
    RowsSource(db::Connection& company, const FieldRow& companyRow, DocumentRows rows, const QString& modeText)
        : m_conn(company), m_companyRow(companyRow), m_rows(std::move(rows)), m_fields(company, m_ctx)
    {
        const auto company_ = [this](int code) { return Text(Find(m_companyRow, code)); };
        m_ctx.hasCompany = !m_companyRow.empty();
        m_ctx.add1 = company_(2);
        m_ctx.add2 = company_(3);
        m_ctx.town = company_(4);
        m_ctx.pin = company_(14);
        m_ctx.docId = m_rows.docId;
        m_ctx.docDate = m_rows.docDate;
        m_ctx.docMode = m_rows.docMode;
        m_ctx.partyId = m_rows.partyId;
        m_ctx.docAmount = m_rows.billAmount;
        m_ctx.modeText = modeText;
        for (const PrintedCharge& ch : m_rows.charges)
            m_ctx.docCharges.push_back(ch.amount);
    }

    int LineCount() const override { return int(m_rows.lines.size()); }

    void StartCopy(const document&) override
    {
        m_run = Running{};
        m_fields.StartCopy();
    }

    void StartLine(const document&, int line) override
    {
        if (line < 0 || line >= LineCount())
            return;
        Add(m_rows.lines[size_t(line)]);
        ++m_run.counted;
    }

    DetailLineExtras Extras(int line) const override { return LineExtras(m_rows, line); }
    QStringList ReceivedStock() const override { return m_rows.receivedStock; }

    QString FieldValue(const document& doc, int code, int line) override
    {
        m_ctx.pageNo = doc.PageNo();
        m_ctx.pageCount = doc.PageCount();
        if (line >= 0 && line < LineCount()) {
            const FieldRow& l = m_rows.lines[size_t(line)];
            if (code == 233)
                return QString::number(line + 1); // serial of the printed line
            if (code == 478)
                return Plain(Num(l, 489) + Num(l, 618) + Num(l, 620));
            if (const auto it = l.find(code); it != l.end())
                return Text(it->second);
        }
        if ((code >= 1 && code <= 16) || code == 80 || code == 81 || code == 84 || code == 407)
            return Text(Find(m_companyRow, code));
        if (IsPartyCode(code))
            return Text(m_rows.partyId != 0 ? Find(m_rows.party, code) : Find(m_rows.header, code));
        switch (code) {
        case 151: return QString::number(m_run.counted);
        case 152: return Plain(m_run.qty + m_run.free);
        case 155: return Plain(m_run.value);
        case 158: return Plain(m_rows.billAmount);
        case 165: return ClsConversion().convtext(m_rows.billAmount);
        case 512: return Plain(m_run.net);
        case 15020:
            return Text(Find(m_companyRow, 84)).isEmpty() ? QStringLiteral("INVOICE") : QStringLiteral("TAX INVOICE");
        case 15050: return QString::number(HeldStock());
        default: break;
        }
        if (code >= 540 && code <= 544)
            return Plain(m_run.gross[size_t(code - 540)]);
        if (code >= 550 && code <= 559)
            return Plain(((code - 550) % 2 == 0 ? m_run.cgst : m_run.sgst)[size_t((code - 550) / 2)]);
        if (code >= 560 && code <= 564)
            return Plain(m_run.slabTax[size_t(code - 560)]);
        if (const auto it = m_rows.header.find(code); it != m_rows.header.end())
            return Text(it->second);
        if (const auto it = m_rows.params.find(code); it != m_rows.params.end())
            return Text(it->second);
        m_ctx.netValue = m_run.net;
        return m_fields.Value(code);
    }

private:
    static QVariant Find(const FieldRow& row, int code)
    {
        const auto it = row.find(code);
        return it == row.end() ? QVariant() : it->second;
    }

    static double Num(const FieldRow& l, int code) { return Find(l, code).toDouble(); }

    // The quantity of the first item the party holds, read once per document.
    double HeldStock()
    {
        if (!m_heldRead) {
            m_held = m_rows.partyId != 0 && m_rows.firstItemIcId != 0
                         ? PartyHeldStock(m_conn, m_rows.firstItemIcId, m_rows.partyId, m_rows.docDate)
                         : 0.0;
            m_heldRead = true;
        }
        return m_held;
    }

    void Add(const FieldRow& l)
    {
        m_run.qty += Num(l, 209);
        m_run.free += Num(l, 210);
        m_run.value += Num(l, 212);
        m_run.discount += Num(l, 214);
        const double taxable = Num(l, 489);
        m_run.taxable += taxable;
        const double tax = Num(l, 618) + Num(l, 620);
        m_run.tax += tax;
        m_run.net += taxable + tax;
        const double rate = Num(l, 617) + Num(l, 619);
        for (size_t i = 0; i < kSlabs.size(); ++i)
            if (qAbs(rate - kSlabs[i]) < 0.001) {
                m_run.gross[i] += taxable;
                m_run.cgst[i] += Num(l, 618);
                m_run.sgst[i] += Num(l, 620);
                m_run.slabTax[i] += tax;
            }
    }

    db::Connection& m_conn;
    FieldRow m_companyRow;
    DocumentRows m_rows;
    DocumentFieldContext m_ctx;
    DocumentFields m_fields;
    Running m_run;
    bool m_heldRead = false;
    double m_held = 0;
};

} // namespace

DetailLineExtras LineExtras(const DocumentRows& rows, int line)
{
    DetailLineExtras x;
    if (line < 0 || line >= int(rows.lines.size()))
        return x;
    const FieldRow& row = rows.lines[size_t(line)];
    const auto value = [&row](int key) {
        const auto it = row.find(key);
        return it == row.end() ? QVariant() : it->second;
    };
    const auto side = rows.lineSide.find(value(233).toLongLong());
    if (side != rows.lineSide.end() && !side->second.params.isEmpty())
        x.contLines = QStringList{QString()} + side->second.params + QStringList{QString()};
    else if (side != rows.lineSide.end() && !side->second.serials.isEmpty())
        x.contLines = side->second.serials + QStringList{QString()};
    else
        x.contLines = QStringList{QString()};
    if (const auto m = rows.measures.find(value(LineKey::DelvId).toLongLong()); m != rows.measures.end())
        x.stockValues = m->second;
    if (rows.kind == kDocSale || rows.kind == kDocSalesReturn) {
        QString text = value(15019).toString();
        text.replace(QStringLiteral("\r\n"), QStringLiteral("~")).replace(QLatin1Char('\n'), QLatin1Char('~'));
        if (!text.isEmpty())
            x.description = text.split(QLatin1Char('~'));
    }
    return x;
}

std::unique_ptr<DocumentSource> MakeRowsSource(db::Connection& company, [[maybe_unused]] db::Connection& core,
                                               const FieldRow& companyRow, DocumentRows rows, const QString& modeText,
                                               [[maybe_unused]] const QString& subCaption)
{
    return std::make_unique<RowsSource>(company, companyRow, std::move(rows), modeText);
}
