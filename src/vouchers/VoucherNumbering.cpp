#include "shared/general/mdlGeneral.h"
#include "vouchers/VoucherIO.h"

#include <QCryptographicHash>

namespace vouchers {

VoucherType LoadVoucherType(db::Connection& conn, int tid, const QString& docType)
{
    VoucherType t;
    t.tid = tid;
    t.docType = docType;
    db::Recordset rs = conn.OpenRecordset(QStringLiteral("SELECT trmode, DBSave, LineWiseAccount, SeriesType, Series, "
                                                         "ZTSeries, Vformat FROM TTYPES WHERE TT_ID = ?"),
                                          {tid});
    if (rs.Eof())
        return t;
    t.exists = true;
    t.trmode = rs.GetInt(QStringLiteral("trmode"));
    t.dbsave = rs.GetInt(QStringLiteral("DBSave"));
    t.lineWiseAccount = rs.GetInt(QStringLiteral("LineWiseAccount"));
    t.seriesType = rs.GetInt(QStringLiteral("SeriesType"));
    t.series = rs.GetString(QStringLiteral("Series"));
    t.ztseries = rs.GetString(QStringLiteral("ZTSeries"));
    t.vformat = rs.GetInt(QStringLiteral("Vformat"));
    return t;
}

void ReadVoucherOptions(db::Connection& conn, VoucherContext& ctx)
{
    db::Recordset rs = conn.OpenRecordset(QStringLiteral("SELECT neg_balance, DonotSave_DeletedBills FROM SYSPRM"));
    if (rs.Eof())
        return;
    ctx.negBalanceCheck = rs.GetInt(QStringLiteral("neg_balance")) == -1;
    ctx.donotSaveDeletedBills = rs.GetInt(QStringLiteral("DonotSave_DeletedBills")) != 0;
}

namespace {
int NextNumber(db::Connection& conn, int tid, const QString& series)
{
    const QVariant v = conn.Scalar(QStringLiteral("SELECT MAX(TNo) FROM Doc_Header WHERE TSeries = ? AND Tt_Id = ?"),
                                   {series, tid});
    return (v.isNull() ? 0 : v.toInt()) + 1;
}
} // namespace

NumberProposal GetNextVoucherNo(db::Connection& conn, const Voucher& v, const QString& seriesGiven,
                                bool useSeriesType)
{
    const VoucherType& t = v.Type();
    const VoucherHeader& h = v.header;
    int kind = 1;
    if (useSeriesType) {
        const QVariant k = conn.Scalar(QStringLiteral("SELECT SeriesType FROM TTYPES WHERE TT_ID = ?"), {t.tid});
        if (!k.isNull())
            kind = k.toInt();
    }
    NumberProposal p;
    if (kind == 1) {
        p.changed = true;
        p.series = seriesGiven.isEmpty() ? h.series : seriesGiven;
        p.number = h.edmode ? h.loadedTno : NextNumber(conn, t.tid, p.series);
        return p;
    }
    QString fmt;
    switch (kind) {
    case 0: fmt = QStringLiteral("ddMMyyyy"); break;
    case 2: fmt = QStringLiteral("MMyyyy"); break;
    case 3: fmt = QStringLiteral("yyyy"); break;
    default: return p; // nothing proposed
    }
    p.changed = true;
    p.series = h.date.toString(fmt);
    if (!h.edmode || p.series != h.seriesTag)
        p.number = NextNumber(conn, t.tid, p.series);
    else
        p.number = h.loadedTno;
    return p;
}

namespace {
// Doc_Header rows of the type under a number (the edited voucher left out).
QString NumberTaken(const QString& what, const QString& extn, QVariantList& v, int tid, const QString& series,
                    int number, int ownDocId)
{
    v << tid << series << number;
    QString sql = QStringLiteral("SELECT %1 FROM Doc_Header WHERE Tt_Id = ? AND TSeries = ? AND TNo = ?").arg(what);
    if (extn.isEmpty()) {
        sql += QStringLiteral(" AND (TExtn IS NULL OR TExtn = '')");
    } else {
        sql += QStringLiteral(" AND TExtn = ?");
        v << extn;
    }
    if (ownDocId > 0) {
        sql += QStringLiteral(" AND Doc_Id <> ?");
        v << ownDocId;
    }
    return sql;
}
} // namespace

bool checkvoucher(db::Connection& conn, const Voucher& v, const QString& series, int number, const QString& extn)
{
    if (number == 0)
        return true;
    QVariantList vals;
    const QString sql = NumberTaken(QStringLiteral("COUNT(*)"), extn, vals, v.Type().tid, series, number,
                                    v.header.edmode ? v.header.docId : 0);
    return conn.Scalar(sql, vals).toInt() > 0;
}

namespace {
// A key part that names no other folder and fits a file name: kept as it
// stands when short and plain, else its digest.
QString KeyPart(const QString& text)
{
    bool plain = text.size() <= 40 && !text.contains(QLatin1String(".."));
    for (QChar ch : text)
        if (ch < QLatin1Char(' ') || ch == QLatin1Char('/') || ch == QLatin1Char('\\'))
            plain = false;
    if (plain)
        return text;
    return QLatin1Char('#')
        + QString::fromLatin1(QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha1).toHex());
}
} // namespace

QString NumberLockKey(int tid, const QString& series, int number, const QString& extn)
{
    return QStringLiteral("DH'%1'%2'%3'%4").arg(tid).arg(KeyPart(series)).arg(number).arg(KeyPart(extn));
}

} // namespace vouchers
