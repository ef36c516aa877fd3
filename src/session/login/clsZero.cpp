#include "session/login/clsZero.h"
#include "platform/db/Connection.h"
#include "platform/db/Locks.h"
#include "shared/general/SessionState.h"
#include "shared/general/mdlGeneral.h"

QString clsZero::SeriesText(int seriesType, const QString& fixedText, const QDate& docDate)
{
    switch (seriesType) {
    case 0: return docDate.toString(QStringLiteral("ddMMyyyy"));
    case 1: return fixedText;
    case 2: return docDate.toString(QStringLiteral("MMyyyy"));
    case 3: return docDate.toString(QStringLiteral("yyyy"));
    default: return {};
    }
}

bool clsZero::ModeChange(int docId, int& ttId, int& toMode)
{
    if (!gCompanyConn)
        throw db::DbError(QStringLiteral("No company is open."));
    db::Connection& c = *gCompanyConn;
    db::Transaction tr(c);
    // The new number is the highest of the series + 1: one desktop at a
    // time takes it.
    db::LockForWrite(c, QStringLiteral("Doc_Header.TNo"));

    db::Recordset doc = c.OpenRecordset(
        QStringLiteral("SELECT Tt_Id, Doc_Date, TSeries, TNo, Doc_Type FROM Doc_Header WHERE Doc_Id = ?"), {docId});
    if (doc.Eof())
        throw db::DbError(QStringLiteral("Document %1 was not found.").arg(docId));
    const QDate docDate = doc.GetDate(QStringLiteral("Doc_Date"));
    if (!docDate.isValid())
        throw db::DbError(QStringLiteral("Document %1 has no date.").arg(docId));
    const QString oldSeries = mdlGeneral::NullToStr(doc.Field(QStringLiteral("TSeries")));
    const int oldNo = int(mdlGeneral::NullToNum(doc.Field(QStringLiteral("TNo"))));
    const int oldClass = int(mdlGeneral::NullToNum(doc.Field(QStringLiteral("Doc_Type"))));
    if (ttId == -1)
        ttId = int(mdlGeneral::NullToNum(doc.Field(QStringLiteral("Tt_Id"))));

    const int target = oldClass == 1 ? 0 : 1;
    toMode = target;

    db::Recordset type = c.OpenRecordset(
        QStringLiteral("SELECT SeriesType, Series, ZSeriesType, ZTSeries FROM TTYPES WHERE TT_Id = ?"), {ttId});
    int kind = 0;
    QString fixed;
    if (!type.Eof()) {
        kind = int(mdlGeneral::NullToNum(type.Field(target == 0 ? QStringLiteral("ZSeriesType") : QStringLiteral("SeriesType"))));
        fixed = mdlGeneral::NullToStr(type.Field(target == 0 ? QStringLiteral("ZTSeries") : QStringLiteral("Series")));
    }
    const QString newSeries = SeriesText(kind, fixed, docDate);
    const int newNo = 1 + int(mdlGeneral::NullToNum(c.Scalar(
        QStringLiteral("SELECT MAX(TNo) FROM Doc_Header WHERE Tt_Id = ? AND TSeries = ? AND Doc_Type = ?"),
        {ttId, newSeries, target})));

    // The posting rows first, while the headers still say which documents
    // follow this one in its old series.
    const QString followers = QStringLiteral(
        "SELECT Doc_Id FROM Doc_Header WHERE COALESCE(TSeries, '') = ? AND COALESCE(Doc_Type, 0) = ? AND Tt_Id = ? AND TNo > ?");
    for (const char* book : {"daybook", "TCBOOK"}) {
        c.Execute(QStringLiteral("UPDATE %1 SET TSeries = ?, Tno = ?, Doc_Type = ? WHERE Doc_ID = ?").arg(QLatin1String(book)),
                  {newSeries, newNo, target, docId});
        c.Execute(QStringLiteral("UPDATE %1 SET Tno = Tno - 1 WHERE Doc_ID IN (%2)").arg(QLatin1String(book), followers),
                  {oldSeries, oldClass, ttId, oldNo});
    }
    c.Execute(QStringLiteral("UPDATE Doc_Header SET TSeries = ?, TNo = ?, Doc_Type = ? WHERE Doc_Id = ?"),
              {newSeries, newNo, target, docId});
    c.Execute(QStringLiteral("UPDATE Doc_Header SET TNo = TNo - 1 WHERE Doc_Id IN (") + followers + QLatin1Char(')'),
              {oldSeries, oldClass, ttId, oldNo});
    tr.Commit();
    return true;
}
