#include "printing/documentFields.h"

#include "platform/db/Connection.h"
#include "printing/document.h"
#include "printing/documentFieldText.h"
#include "session/login/mdl012.h"

#include <QLocale>

using namespace docfield;

QString PlainNumber(double v)
{
    if (!qIsFinite(v))
        return QStringLiteral("0");
    QString s = QString::number(v, 'f', 7);
    while (s.endsWith(QLatin1Char('0')))
        s.chop(1);
    if (s.endsWith(QLatin1Char('.')))
        s.chop(1);
    if (s == QLatin1String("-0"))
        s = QStringLiteral("0");
    return s;
}

namespace docfield {

QString Text(const QVariant& v)
{
    if (!v.isValid() || v.isNull())
        return {};
    switch (v.typeId()) {
    case QMetaType::QDate: return v.toDate().toString(Qt::ISODate);
    case QMetaType::QDateTime: return v.toDateTime().date().toString(Qt::ISODate);
    case QMetaType::Double:
    case QMetaType::Float: return PlainNumber(v.toDouble());
    default: return v.toString();
    }
}

QString Text(const FieldRow& row, int key)
{
    const auto it = row.find(key);
    return it == row.end() ? QString() : Text(it->second);
}

double Num(const FieldRow& row, int key)
{
    const auto it = row.find(key);
    if (it == row.end() || it->second.isNull())
        return 0.0;
    bool ok = false;
    const double v = it->second.toDouble(&ok);
    return ok ? v : 0.0;
}

bool Has(const FieldRow& row, int key)
{
    const auto it = row.find(key);
    return it != row.end() && !it->second.isNull();
}

QDate Date(const FieldRow& row, int key)
{
    const auto it = row.find(key);
    if (it == row.end() || it->second.isNull())
        return {};
    if (it->second.typeId() == QMetaType::QDateTime)
        return it->second.toDateTime().date();
    if (it->second.typeId() == QMetaType::QDate)
        return it->second.toDate();
    return QDate::fromString(it->second.toString().left(10), Qt::ISODate);
}

} // namespace docfield

QString CompanyAddressLine(const QString& add1, const QString& add2, const QString& town, const QString& pin)
{
    QString s;
    if (!add1.isEmpty())
        s += add1 + QLatin1Char(',');
    if (!add2.isEmpty())
        s += add2 + QLatin1Char(',');
    if (!town.isEmpty()) {
        s += town;
        if (!pin.isEmpty())
            s += QStringLiteral(" - ") + pin;
        s += QLatin1Char(',');
    }
    if (!s.isEmpty())
        s.chop(1);
    while (s.contains(QStringLiteral(",,")))
        s.replace(QStringLiteral(",,"), QStringLiteral(","));
    return s;
}

double PartyBalance(db::Connection& conn, qint64 partyId, const QDate& upTo, qint64 excludeDocId,
                    const QString& modeText, bool secondBook)
{
    QString sql = QStringLiteral("SELECT SUM(CASE WHEN Type IN ('D', 'P') THEN Amount ELSE -Amount END) AS Result "
                                 "FROM %1 WHERE Act_ID = ? AND TRdate <= ?")
                      .arg(secondBook ? QLatin1String("TcBook") : QLatin1String("DayBook"));
    QVariantList params{partyId, upTo};
    if (excludeDocId != 0) {
        sql += QStringLiteral(" AND (Doc_ID IS NULL OR Doc_ID <> ?)");
        params << excludeDocId;
    }
    sql += mdl012::GetModeFilter(modeText, false, !secondBook, secondBook);
    const db::Recordset rs = conn.OpenRecordset(sql, params);
    return rs.Eof() ? 0.0 : rs.GetDouble("Result");
}

DocumentFields::DocumentFields(db::Connection& company, db::Connection* core, DocumentFieldRows rows,
                               DocumentFieldContext ctx)
    : m_conn(company), m_core(core), m_rows(std::move(rows)), m_ctx(std::move(ctx))
{
    for (FieldRow& l : m_rows.lines)
        CompleteLineCodes(m_ctx.docKind, l);
}

void DocumentFields::StartCopy()
{
    m_run = Running{};
    m_extraLine = -1;
    m_nextExtra = 0;
}

void DocumentFields::SetPage(int pageNo, int pageCount)
{
    m_pageNo = pageNo;
    m_pageCount = pageCount;
}

QString DocumentFields::FieldValue(const document& doc, int code, int line)
{
    SetPage(doc.PageNo(), doc.PageCount());
    m_ctx.subCaption = doc.Layout().subCaption;
    // The labelled forms of 153 and 262 follow the object's own setting.
    if (line < 0 && (code == 153 || code == 262))
        for (const auto* section : {&doc.Layout().header, &doc.Layout().footer})
            for (const LayoutObject& o : *section)
                if (o.objId == code)
                    return Value(code, line, o.colSup, o.extraWidth, o.width);
    return Value(code, line);
}

// The party's balance before the document or with it; neither changes
// while the document prints.
double DocumentFields::Balance(bool beforeDocument)
{
    std::optional<double>& balance = beforeDocument ? m_balanceBefore : m_balanceUpTo;
    if (!balance)
        balance = m_ctx.partyId != 0 ? PartyBalance(m_conn, m_ctx.partyId, m_ctx.docDate,
                                                    beforeDocument ? m_ctx.docId : 0, m_ctx.modeText,
                                                    m_ctx.partyInSecondBook)
                                     : 0.0;
    return *balance;
}

QString DocumentFields::Lookup(const QString& sql, const QVariantList& params, db::Connection* conn)
{
    db::Connection& c = conn ? *conn : m_conn;
    const db::Recordset rs = c.OpenRecordset(sql, params);
    return rs.Eof() ? QString() : Text(rs.Field(0));
}

QString DocumentFields::Value(int code, int line, int colSup, int labelWidth, int width)
{
    if (line >= int(m_rows.lines.size()))
        line = -1;
    if (line >= 0) {
        AddLine(line);
        if (auto v = LineValue(code, line))
            return *v;
        // Any other column of the line's row prints as read on a detail line.
        if (code > 0 && m_rows.lines[size_t(line)].count(code))
            return Text(m_rows.lines[size_t(line)], code).trimmed();
    }
    if (auto v = CompanyPartyHeaderValue(code))
        return *v;
    if (auto v = ChargeValue(code))
        return *v;
    if (auto v = LineValue(code, line))
        return *v;
    if (auto v = TotalValue(code, colSup, labelWidth, width))
        return *v;
    return {};
}

// Company, party, header, parameters, pages and document lookups.
std::optional<QString> DocumentFields::CompanyPartyHeaderValue(int code)
{
    const FieldRow& co = m_rows.company;
    const FieldRow& h = m_rows.header;
    const bool party = m_ctx.partyId != 0;
    // The party's column, or the cash party's of the header.
    const auto partyOr = [&](int c) {
        if (party)
            return m_rows.hasParty ? Text(m_rows.party, c) : QString();
        return m_rows.hasHeader ? Text(h, c) : QString();
    };
    if ((code >= 1 && code <= 14) || code == 16 || code == 80 || code == 81 || code == 84)
        return code == 13 || !m_rows.hasCompany ? QString() : Text(co, code);
    switch (code) {
    case 15:
        if (!m_rows.hasCompany)
            return QString();
        return Text(co, Date(h, 102) < QDate(2014, 6, 1) ? 11 : 15);
    case 17:
        return m_rows.hasCompany ? CompanyAddressLine(Text(co, 2), Text(co, 3), Text(co, 4), Text(co, 14)) : QString();
    case 54: {
        const QString col = partyOr(54);
        m_address = col;
        m_address.replace(QStringLiteral("\r\n"), QStringLiteral("*"));
        m_addressParts = m_address.split(QLatin1Char('*'));
        return m_addressParts.isEmpty() ? col : m_addressParts.first().remove(QStringLiteral("\r\n"));
    }
    case 55:
        if (!m_address.isEmpty() && m_addressParts.size() >= 2)
            return m_addressParts[1];
        return partyOr(55);
    case 56:
        if (!m_address.isEmpty() && m_addressParts.size() == 3)
            return m_addressParts[2];
        return partyOr(56);
    case 64:
    case 256:
    case 70: return QString();
    case 71:
    case 74: return QStringLiteral("0");
    case 72: {
        const QDate d = Date(h, 72);
        return d.isValid() ? QLocale::c().toString(d, QStringLiteral("dd/MMM/yyyy")) : QString();
    }
    case 75: return party ? Text(m_rows.party, 75) : Text(h, 75);
    case 15020:
        // Under GST the issuing company's registration decides; before it
        // the party's VAT number did.
        if (m_ctx.gstOn)
            return Text(co, 84).trimmed().isEmpty() ? QStringLiteral("INVOICE") : QStringLiteral("TAX INVOICE");
        if (!party)
            return QString();
        return Text(m_rows.party, 65).trimmed().isEmpty() ? QStringLiteral("INVOICE") : QStringLiteral("TAX INVOICE");
    case 101:
        if (!m_rows.hasHeader)
            return QString();
        if (Has(h, 101))
            return Text(h, 101);
        return Text(h, 179) + QLatin1Char(' ') + Text(h, 180);
    case 104:
        if (m_ctx.docMode == 2)
            return m_ctx.subCaption;
        if (!m_rows.hasHeader)
            return QString();
        if (Has(h, 104))
            return Text(h, 104);
        return m_ctx.docMode == 0 ? QStringLiteral("Cash") : m_ctx.docMode == 1 ? QStringLiteral("Credit")
                                                                                : QStringLiteral("Sub");
    case 109: return QString();
    case 120: {
        if (!m_rows.hasHeader)
            return QString();
        const QDate due = Date(h, 103).isValid() ? Date(h, 103) : Date(h, 102);
        return due.isValid() ? due.addDays(1).toString(Qt::ISODate) : QString();
    }
    case 121: return m_rows.hasHeader ? QStringLiteral("Pending") : QString();
    case 122: {
        const QDate d = Date(h, 102);
        return m_rows.hasHeader && d.isValid() ? d.addDays(-10).toString(Qt::ISODate) : QString();
    }
    // Header columns the reader gives for the document's own header table.
    case 537:
    case 538:
    case 539:
    case 6777:
    case 6888: return m_rows.hasHeader ? Text(h, code) : QString();
    case 515:
    case 516: // the first line's item
        return m_rows.lines.empty() ? QString() : Text(m_rows.lines.front(), code == 515 ? 202 : 203);
    case 401: return QString::number(m_pageNo);
    case 402: return QString::number(m_pageNo + 1);
    case 403: return QString::number(m_pageCount);
    default: break;
    }
    if (auto v = LookupValue(code))
        return v;
    if ((code >= 51 && code <= 67) || code == 73 || (code >= 253 && code <= 261) || code == 82 || code == 83 ||
        code == 85)
        return partyOr(code);
    if ((code >= 101 && code <= 110) || code == 179 || code == 180)
        return m_rows.hasHeader ? Text(h, code) : QString();
    if ((code >= 111 && code <= 119) || code == 157 || (code >= 425 && code <= 433))
        return Text(m_rows.params, code);
    return std::nullopt;
}

// Names looked up by the document's stock points and user; read once per
// document.
std::optional<QString> DocumentFields::LookupValue(int code)
{
    if (const auto it = m_lookups.find(code); it != m_lookups.end())
        return it->second;
    QString value;
    switch (code) {
    case 513:
    case 514:
        value = Lookup(QStringLiteral("SELECT Sp_Name FROM Stk_Point WHERE Sp_Id = ?"),
                       {code == 513 ? m_ctx.actId : qint64(Num(m_rows.header, 107))});
        break;
    case 6666: {
        // The entering user's name, from the users of the core database.
        const QString uid = Text(m_rows.header, 6777);
        if (m_core && !uid.isEmpty())
            value = Lookup(QStringLiteral("SELECT uname FROM ") +
                               db::Ident(QStringLiteral("[user master]"), m_core->dialect()) +
                               QStringLiteral(" WHERE uid = ?"),
                           {uid.toLongLong()}, m_core);
        break;
    }
    default: return std::nullopt;
    }
    m_lookups[code] = value;
    return value;
}
