#include "vouchers/AnalysisValues.h"
#include "vouchers/BillToBill.h"
#include "platform/db/Recordset.h"
#include <QStringList>

namespace vouchers {

namespace {
bool Number(const QString& s, double* out)
{
    bool ok = false;
    const double d = s.trimmed().toDouble(&ok);
    if (ok && out)
        *out = d;
    return ok && !s.trimmed().isEmpty();
}
} // namespace

QList<AnalysisPair> ParseAnalysisValues(const QString& text)
{
    QList<AnalysisPair> out;
    const QStringList parts = text.split(QLatin1Char(','));
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        bool ok = false;
        const int id = parts[i].trimmed().toInt(&ok);
        if (ok)
            out.append({id, parts[i + 1].trimmed()});
    }
    return out;
}

QString BuildAnalysisValues(const QList<AnalysisPair>& pairs)
{
    QStringList items;
    for (const AnalysisPair& p : pairs) {
        double d = 0;
        if (!Number(p.value, &d))
            continue;
        items << QString::number(p.apmId) << QString::number(Paise(d) / 100.0, 'g', 15);
    }
    return items.join(QLatin1Char(','));
}

double SumAnalysisValues(const QList<AnalysisPair>& pairs)
{
    qint64 sum = 0;
    for (const AnalysisPair& p : pairs) {
        double d = 0;
        if (Number(p.value, &d))
            sum += Paise(d);
    }
    return sum / 100.0;
}

QString CheckAnalysisSplit(const QList<AnalysisPair>& pairs, double lineAmount)
{
    if (Paise(SumAnalysisValues(pairs)) != Paise(lineAmount))
        return QStringLiteral("Sub Parameter Values Should be Equal to Main Parameter Value");
    return {};
}

QList<AnalysisParameter> ListAnalysisParameters(db::Connection& conn, int accNo)
{
    QList<AnalysisParameter> out;
    for (db::Recordset r = conn.OpenRecordset(QStringLiteral("SELECT apm_id, apm_name FROM apm_master WHERE apm_type = 'I' "
                                                             "AND (Act_Id = ? OR Act_Id = 0) ORDER BY apm_name"),
                                              {accNo});
         !r.Eof(); r.MoveNext())
        out.append({r.GetInt(QStringLiteral("apm_id")), r.GetString(QStringLiteral("apm_name"))});
    return out;
}

} // namespace vouchers
