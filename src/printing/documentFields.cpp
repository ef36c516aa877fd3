#include "printing/documentFields.h"

#include "platform/db/Connection.h"
#include "printing/Module1.h"
#include "session/login/mdl012.h"

#include <QRegularExpression>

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
                    const QString& modeText)
{
    QString sql = QStringLiteral("SELECT SUM(CASE WHEN Type IN ('D', 'P') THEN Amount ELSE -Amount END) AS Result "
                                 "FROM DayBook WHERE Act_ID = ? AND TRdate <= ?");
    QVariantList params{partyId, upTo};
    if (excludeDocId != 0) {
        sql += QStringLiteral(" AND (Doc_ID IS NULL OR Doc_ID <> ?)");
        params << excludeDocId;
    }
    sql += mdl012::GetModeFilter(modeText, false, true, false);
    const db::Recordset rs = conn.OpenRecordset(sql, params);
    return rs.Eof() ? 0.0 : rs.GetDouble("Result");
}

DocumentFields::DocumentFields(db::Connection& company, const DocumentFieldContext& ctx) : m_conn(company), m_ctx(ctx)
{
}

void DocumentFields::StartCopy()
{
    m_chargeRunning = 0;
    m_balanceBefore = m_ctx.partyId != 0
                          ? PartyBalance(m_conn, m_ctx.partyId, m_ctx.docDate, m_ctx.docId, m_ctx.modeText)
                          : 0.0;
}

QString DocumentFields::Value(int code)
{
    const auto plain = [](double v) { return QString::number(v, 'f', 2).remove(QRegularExpression("\\.?0+$")); };
    switch (code) {
    case 17:
        return m_ctx.hasCompany ? CompanyAddressLine(m_ctx.add1, m_ctx.add2, m_ctx.town, m_ctx.pin) : QString();
    case 68:
        return plain(m_balanceBefore);
    case 175:
        return plain(m_ctx.docAmount * 24 / 100 / 12);
    case 176:
        return plain(m_ctx.docAmount + m_ctx.docAmount * 24 / 100 / 12);
    case 419:
    case 420: {
        if (m_ctx.docMode == 0 || m_ctx.partyId == 0)
            return {};
        const double b =
            PartyBalance(m_conn, m_ctx.partyId, m_ctx.docDate, code == 419 ? m_ctx.docId : 0, m_ctx.modeText);
        const QString amount = Module1::FormatNumber(b, 2, false, true);
        return code == 419 ? QStringLiteral(" Previous Balance Rs. ") + amount : amount;
    }
    case 463:
    case 464:
    case 465:
    case 466:
    case 467: {
        const size_t pos = size_t(code - 463);
        if (m_ctx.pageNo == m_ctx.pageCount && pos < m_ctx.docCharges.size()) {
            const double charge = m_ctx.docCharges[pos];
            m_chargeRunning = m_chargeRunning != 0 ? m_chargeRunning + charge : m_ctx.netValue + charge;
        }
        return plain(m_chargeRunning);
    }
    default:
        return {};
    }
}
