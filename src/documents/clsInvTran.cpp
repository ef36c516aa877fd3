#include "documents/clsInvTran.h"
#include "shared/general/mdlGeneral.h"
#include <cmath>

using mdlGeneral::Round;
using mdlGeneral::RoundMode;

double clsInvTran::Rounded(double RndNo, qint16 RoundedType, double Nextno)
{
    if (Nextno == 0)
        return RndNo;
    if (RoundedType == 1) {
        // Up to the next step: the paise are taken above the floor, so a
        // negative total moves towards zero too.
        const double x = Round(RndNo, 2);
        const double whole = std::floor(x);
        const double paise = Round(x - whole, 2);
        const double q = std::ceil(Round(paise / Nextno, 2));
        return Round(whole + q * Nextno, 7);
    }
    double f = Round(RndNo - std::floor(RndNo), 2, RoundMode::HalfToEven);
    if (f / Nextno >= 1)
        f = Round(f - std::floor(Round(f / Nextno, 7)) * Nextno, 7);
    if (f <= 0 || f == Round(Nextno, 7))
        return RndNo;
    const double h = Nextno / 2;
    if (RoundedType == 0 && (Round(f - h, 2) == 0 || f >= h))
        return Round(RndNo - f + Nextno, 7);
    return Round(RndNo - f, 7);
}

QList<qint32> clsInvTran::GetMisdocMents(db::Connection& c, int ttId, const QString& series, qint32 fromNo,
                                         qint32 toNo)
{
    QList<qint32> missing;
    if (toNo <= fromNo)
        return missing;
    db::Recordset rs = c.OpenRecordset(
        QStringLiteral("SELECT DISTINCT TNo FROM Doc_Header WHERE Tt_Id = ? AND COALESCE(TSeries, '') = ? "
                       "AND TNo > ? AND TNo <= ? ORDER BY TNo"),
        {ttId, series, fromNo, toNo});
    qint64 next = qint64(fromNo) + 1;
    for (; !rs.Eof(); rs.MoveNext()) {
        const qint64 n = rs.GetInt64(QStringLiteral("TNo"));
        for (; next < n; ++next)
            missing << qint32(next);
        next = n + 1;
    }
    for (; next <= toNo; ++next)
        missing << qint32(next);
    return missing;
}

std::vector<clsInvTran::MisdocRow> clsInvTran::GetMisdocs(db::Connection& c, const QDate& from, const QDate& to,
                                                          const QStringList& typeNames)
{
    std::vector<MisdocRow> out;
    if (typeNames.isEmpty())
        return out;
    QStringList marks;
    QVariantList params{from, to};
    for (const QString& n : typeNames) {
        marks << QStringLiteral("?");
        params << n;
    }
    db::Recordset rs = c.OpenRecordset(
        QStringLiteral("SELECT h.Tt_Id AS tt_id, COALESCE(h.TSeries, '') AS tseries, MIN(h.TNo) AS lo, "
                       "MAX(h.TNo) AS hi, t.TType AS ttype FROM TTYPES t INNER JOIN Doc_Header h ON t.TT_ID = h.Tt_Id "
                       "WHERE h.Doc_Date >= ? AND h.Doc_Date <= ? AND t.TType IN (%1) "
                       "GROUP BY h.Tt_Id, COALESCE(h.TSeries, ''), t.TType ORDER BY h.Tt_Id, 2")
            .arg(marks.join(QLatin1Char(','))),
        params);
    for (; !rs.Eof(); rs.MoveNext()) {
        const int ttId = rs.GetInt(QStringLiteral("tt_id"));
        const QString series = rs.GetString(QStringLiteral("tseries"));
        const QList<qint32> gaps = GetMisdocMents(c, ttId, series, qint32(rs.GetInt64(QStringLiteral("lo"))),
                                                  qint32(rs.GetInt64(QStringLiteral("hi"))));
        if (gaps.isEmpty())
            continue;
        QStringList texts;
        for (qint32 n : gaps)
            texts << QString::number(n);
        out.push_back({rs.GetString(QStringLiteral("ttype")), texts.join(QLatin1Char(',')), ttId, series});
    }
    return out;
}
