#include "printing/documentSource.h"

#include "platform/db/Connection.h"
#include "printing/documentFields.h"
#include "session/company/CompanyOptions.h"
#include "session/gst/GstSeeding.h"

namespace {

class RowsSource : public DocumentSource {
public:
    RowsSource(db::Connection& company, db::Connection& core, const FieldRow& companyRow, DocumentRows rows,
               const QString& modeText, const QString& subCaption)
        : m_rows(std::move(rows)),
          m_fields(company, &core, FieldRowsOf(m_rows, companyRow),
                   FieldContextOf(company, m_rows, modeText, subCaption))
    {
    }
    int LineCount() const override { return int(m_rows.lines.size()); }
    void StartCopy(const document&) override { m_fields.StartCopy(); }
    void StartLine(const document&, int line) override { m_fields.StartLine(line); }
    QString FieldValue(const document& doc, int code, int line) override { return m_fields.FieldValue(doc, code, line); }
    DetailLineExtras Extras(int line) const override { return LineExtras(m_rows, line); }
    QStringList ReceivedStock() const override { return m_rows.receivedStock; }

private:
    DocumentRows m_rows;
    DocumentFields m_fields;
};

} // namespace

DocumentFieldRows FieldRowsOf(const DocumentRows& rows, const FieldRow& companyRow)
{
    DocumentFieldRows f;
    f.hasCompany = !companyRow.empty();
    f.company = companyRow;
    f.hasHeader = rows.found;
    f.header = rows.header;
    f.hasParty = rows.hasParty;
    f.party = rows.party;
    f.params = rows.params;
    f.lines = rows.lines;
    for (int i = 0; i < int(rows.lines.size()); ++i) {
        const FieldRow& line = rows.lines[size_t(i)];
        const DetailLineExtras extras = LineExtras(rows, i);
        f.extraLines.push_back(extras.contLines.mid(0, extras.contLines.size() - 1));
        f.lineMeasures.push_back(extras.stockValues);
        const auto side = rows.lineSide.find(line.count(233) ? line.at(233).toLongLong() : i + 1);
        const bool hasSide = side != rows.lineSide.end();
        f.lineCharges.push_back(hasSide ? side->second.charges : std::vector<double>{});
        f.lineType3Rates.push_back(hasSide ? side->second.type3Rate.value_or(0.0) : 0.0);
    }
    f.lineChargeSums = rows.lineChargeSums;
    f.charges = rows.charges;
    f.chargeType4 = rows.chargeType4;
    f.chargeType9 = rows.chargeType9;
    f.chargeType11 = rows.chargeType11;
    return f;
}

DocumentFieldContext FieldContextOf(db::Connection& company, const DocumentRows& rows, const QString& modeText,
                                    const QString& subCaption)
{
    DocumentFieldContext ctx;
    ctx.docKind = rows.kind;
    ctx.docId = rows.docId;
    ctx.docDate = rows.docDate;
    ctx.docMode = rows.docMode;
    ctx.actId = rows.actId;
    ctx.partyId = rows.partyId;
    ctx.partyInSecondBook = rows.partyInSecondBook;
    ctx.docAmount = rows.billAmount;
    ctx.firstItemId = int(rows.firstItemIcId);
    ctx.subCaption = subCaption;
    ctx.modeText = modeText;
    ctx.gstOn = gGSTOn != 0;
    ctx.freeAsFlag = gFreeAsFlagOn == 1;
    ctx.hideZeroChargeNames = HideZeroChargeNames(company);
    return ctx;
}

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

std::unique_ptr<DocumentSource> MakeRowsSource(db::Connection& company, db::Connection& core,
                                               const FieldRow& companyRow, DocumentRows rows, const QString& modeText,
                                               const QString& subCaption)
{
    return std::make_unique<RowsSource>(company, core, companyRow, std::move(rows), modeText, subCaption);
}
