#include "documents/DocNumber.h"
#include "session/login/clsZero.h"

namespace documents {

namespace {
bool IsSalesShared(const DocSettings& s, const NumberingOptions& o) { return o.salesSharedSeries && s.IsSales(); }
} // namespace

int EffectiveSeriesType(const DocSettings& s, const NumberingOptions& o, const QString& sMode)
{
    return (o.viewModesOn && sMode.toInt() == 0) ? s.zSeriesType : s.seriesType;
}

NextDocNo GetNextDocNo(db::Connection& c, const DocSettings& s, const NumberingOptions& o, const QString& sMode,
                       const QString& series, bool recompute, const QDate& docDate)
{
    const int type = EffectiveSeriesType(s, o, sMode);
    const bool zSeries = o.viewModesOn && sMode.toInt() == 0;
    NextDocNo r;
    r.series = series;
    if (recompute) {
        const QString fixed = !series.isEmpty() ? series : (zSeries ? s.ztSeries : s.series);
        r.series = clsZero::SeriesText(type, fixed, docDate);
        r.seriesLocked = type != 1;
    }
    QString sql = QStringLiteral("SELECT MAX(Tno) FROM Doc_Header WHERE TSeries = ? AND Doc_Type = ?");
    QVariantList v{r.series, sMode.toInt()};
    if (!IsSalesShared(s, o)) {
        sql += QStringLiteral(" AND Tt_Id = ?");
        v << s.ttId;
    }
    const QVariant max = c.Scalar(sql, v);
    r.number = (max.isNull() ? 0 : max.toInt()) + 1;
    return r;
}

bool DocNoExists(db::Connection& c, const DocSettings& s, const NumberingOptions& o, const QString& series,
                 int number, const QString& extn, int ownDocId)
{
    QString sql = QStringLiteral("SELECT COUNT(*) FROM Doc_Header h WHERE h.TSeries = ? AND h.Tno = ?");
    QVariantList v{series, number};
    if (IsSalesShared(s, o)) {
        sql += QStringLiteral(" AND h.Tt_Id IN (SELECT t.TT_ID FROM TTYPES t WHERE t.VouchType = ?)");
        v << QStringLiteral("Sales");
    } else {
        sql += QStringLiteral(" AND h.Tt_Id = ?");
        v << s.ttId;
    }
    if (extn.isEmpty()) {
        sql += QStringLiteral(" AND (h.TExtn IS NULL OR h.TExtn = '')");
    } else {
        sql += QStringLiteral(" AND h.TExtn = ?");
        v << extn;
    }
    if (ownDocId > 0) {
        sql += QStringLiteral(" AND h.Doc_Id <> ?");
        v << ownDocId;
    }
    return c.Scalar(sql, v).toInt() > 0;
}

QChar FilterExtnKey(const QString& text, int caret, QChar key)
{
    Q_UNUSED(text);
    if (key >= QLatin1Char('A') && key <= QLatin1Char('Z'))
        return key;
    if (key >= QLatin1Char('1') && key <= QLatin1Char('9'))
        return key;
    if (key >= QLatin1Char('a') && key <= QLatin1Char('z') && caret == 0)
        return key.toUpper();
    return {};
}

} // namespace documents
