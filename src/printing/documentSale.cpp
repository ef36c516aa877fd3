#include "printing/documentSale.h"

#include "platform/db/Connection.h"
#include "platform/msg/MsgBox.h"
#include "printing/ClsConversion.h"
#include "printing/Module1.h"
#include "printing/document.h"
#include "printing/documentFields.h"
#include "printing/documentQueries.h"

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

class SaleFields {
public:
    SaleFields(db::Connection& company, const QVariantMap& companyRow, SaleDocumentRows rows,
               DocumentFieldContext ctx)
        : m_company(companyRow), m_rows(std::move(rows)), m_ctx(std::move(ctx)), m_fields(company, m_ctx)
    {
    }

    void StartCopy()
    {
        m_run = Running{};
        m_fields.StartCopy();
    }

    QString Value(const document& doc, int code, int line)
    {
        m_ctx.pageNo = doc.PageNo();
        m_ctx.pageCount = doc.PageCount();
        if (line >= 0)
            return LineValue(code, line);
        switch (code) {
        case 1: return Company("Companyname");
        case 2: return Company("Add1");
        case 3: return Company("add2");
        case 4: return Company("Town");
        case 8: return Company("State");
        case 14: return Company("Pin");
        case 84: return Company("GSTIN");
        case 151: return QString::number(m_run.counted);
        case 152: return Plain(m_run.qty + m_run.free);
        case 155: return Plain(m_run.value);
        case 158: return Plain(m_rows.billAmount);
        case 165: return ClsConversion().convtext(m_rows.billAmount);
        case 512: return Plain(m_run.net);
        case 15020: return Company("GSTIN").trimmed().isEmpty() ? QStringLiteral("INVOICE") : QStringLiteral("TAX INVOICE");
        default: break;
        }
        if (code >= 540 && code <= 544)
            return Plain(m_run.gross[size_t(code - 540)]);
        if (code >= 550 && code <= 559)
            return Plain(((code - 550) % 2 == 0 ? m_run.cgst : m_run.sgst)[size_t((code - 550) / 2)]);
        if (code >= 560 && code <= 564)
            return Plain(m_run.slabTax[size_t(code - 560)]);
        if (const auto it = m_rows.header.find(code); it != m_rows.header.end()) {
            const QVariant& v = it->second;
            return v.typeId() == QMetaType::QDate ? v.toDate().toString(Qt::ISODate) : v.toString();
        }
        m_ctx.netValue = m_run.net;
        return m_fields.Value(code);
    }

private:
    QString Company(const char* col) const { return m_company.value(QString::fromLatin1(col).toLower()).toString(); }

    QString LineValue(int code, int line)
    {
        if (line >= int(m_rows.lines.size()))
            return {};
        const auto& l = m_rows.lines[size_t(line)];
        while (m_run.counted <= line)
            Add(m_rows.lines[size_t(m_run.counted++)]);
        if (code == 233)
            return QString::number(line + 1); // serial of the printed line
        if (code == 478)
            return Plain(Num(l, 489) + Num(l, 618) + Num(l, 620));
        const auto it = l.find(code);
        return it == l.end() ? QString() : it->second.toString();
    }

    static double Num(const std::map<int, QVariant>& l, int code)
    {
        const auto it = l.find(code);
        return it == l.end() ? 0.0 : it->second.toDouble();
    }

    void Add(const std::map<int, QVariant>& l)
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

    QVariantMap m_company;
    SaleDocumentRows m_rows;
    DocumentFieldContext m_ctx;
    DocumentFields m_fields;
    Running m_run;
};

} // namespace

static bool PrintSaleRun(db::Connection& core, db::Connection& company, const SalePrintRequest& req);

bool PrintSale(db::Connection& core, db::Connection& company, const SalePrintRequest& req)
{
    try {
        return PrintSaleRun(core, company, req);
    } catch (const std::exception& e) {
        MsgBox(QString::fromUtf8(e.what()), vbOKOnly);
        return false;
    }
}

static bool PrintSaleRun(db::Connection& core, db::Connection& company, const SalePrintRequest& req)
{
    SaleDocumentRows rows = ReadSaleDocument(company, req.docId);
    if (!rows.found)
        return false;
    QVariantMap companyRow;
    const db::Recordset c = core.OpenRecordset(
        QStringLiteral("SELECT * FROM ") + db::Ident(QStringLiteral("[company master]"), core.dialect()) +
            QStringLiteral(" WHERE cid = ?"),
        {req.companyId});
    DocumentFieldContext ctx;
    if (!c.Eof()) {
        ctx.hasCompany = true;
        for (int i = 0; i < c.FieldCount(); ++i)
            companyRow.insert(c.FieldName(i).toLower(), c.Field(i));
        ctx.add1 = companyRow.value("add1").toString();
        ctx.add2 = companyRow.value("add2").toString();
        ctx.town = companyRow.value("town").toString();
        ctx.pin = companyRow.value("pin").toString();
    }
    ctx.docId = req.docId;
    ctx.docDate = rows.header[102].toDate();
    ctx.docMode = rows.docMode;
    ctx.partyId = (rows.actId == 0 || rows.actId == 6) ? rows.partyAccNo : rows.actId;
    ctx.docAmount = rows.billAmount;
    ctx.modeText = req.modeText;
    company.ForEachRow(QStringLiteral("SELECT Amount FROM DOCCHDET WHERE Doc_id = ? AND Ln_No = 0 ORDER BY CIndx"),
                       {req.docId}, [&](const db::Row& r) { ctx.docCharges.push_back(r.Field(0).toDouble()); });
    const int lineCount = int(rows.lines.size());
    auto fields = std::make_shared<SaleFields>(company, companyRow, std::move(rows), std::move(ctx));

    document doc;
    doc.Main_Cn = &core;
    doc.DocumentType_Id = req.layoutId;
    doc.Copies = req.copies;
    doc.Destination = req.destination;
    doc.File_Name = req.fileName;
    doc.Printer_Name = req.printer;
    doc.LineCount = lineCount;
    doc.CopyStarts = [fields](const document&) { fields->StartCopy(); };
    doc.FieldValue = [fields](const document& d, int code, int line) { return fields->Value(d, code, line); };
    return doc.PrintDocument();
}
