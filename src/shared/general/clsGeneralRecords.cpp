#include "shared/general/clsGeneralRecords.h"
#include "shared/general/SessionState.h"
#include "shared/general/mdlGeneral.h"

#include <stdexcept>

QString clsGeneralRecords::GetHigher(const QString& Ids)
{
    if (Ids.isEmpty())
        return {};
    if (rst.FieldIndex(DataField) < 0 || rst.FieldIndex(HigherField) < 0)
        throw std::invalid_argument("GetHigher: the recordset or its field names are not set");
    QString out;
    for (const QString& part : Ids.split(QLatin1Char(','))) {
        QList<qint64> path;
        out += HigherChain(part.trimmed().toLongLong(), path);
    }
    if (!out.isEmpty())
        out.chop(1);
    return out;
}

QString clsGeneralRecords::HigherChain(qint64 id, QList<qint64>& path)
{
    if (path.contains(id))
        return {};
    path << id;
    // The higher values of the rows of this id, read before going up: the
    // walk up moves the shared cursor.
    QList<qint64> highers;
    const int idCol = rst.FieldIndex(DataField);
    const int hiCol = rst.FieldIndex(HigherField);
    for (rst.MoveFirst(); !rst.Eof(); rst.MoveNext()) {
        const QVariant key = rst.Field(idCol);
        if (key.isNull() || key.toLongLong() != id)
            continue;
        const QVariant h = rst.Field(hiCol);
        if (!h.isNull() && h.toLongLong() != 0)
            highers << h.toLongLong();
    }
    QString out;
    for (qint64 h : highers) {
        if (path.contains(h))
            continue;
        out += QString::number(h) + QLatin1Char(',') + HigherChain(h, path);
    }
    path.removeLast();
    return out;
}

bool clsGeneralRecords::CheckRelatedDocuments(int docId)
{
    db::Recordset rs = gCompanyConn->OpenRecordset(
        QStringLiteral("SELECT TTYPES.VouchType, TTYPES.TT_ID, TTYPES.InWard FROM TTYPES INNER JOIN Doc_Header "
                       "ON Doc_Header.TT_ID = TTYPES.TT_ID WHERE Doc_Header.Doc_Id = ?"),
        {docId});
    if (rs.Eof())
        return false;
    const QString kind = mdlGeneral::NullToStr(rs.Field(QStringLiteral("VouchType")));
    const bool inward = mdlGeneral::NullToNum(rs.Field(QStringLiteral("InWard"))) == 1;
    QString sql;
    if (kind.compare(QLatin1String("Indents"), Qt::CaseInsensitive) == 0)
        sql = QStringLiteral("SELECT COUNT(*) AS result FROM Indents INNER JOIN Ord_Recd "
                             "ON Ord_Recd.Indent_Id = Indents.Indent_Id WHERE Indents.Doc_Id = ?");
    else if (kind.compare(QLatin1String("Orders"), Qt::CaseInsensitive) == 0)
        sql = inward ? QStringLiteral("SELECT COUNT(*) AS result FROM Ord_Recd INNER JOIN Stock_Recd "
                                      "ON Ord_Recd.OrdRecd_Id = Stock_Recd.OrdRecd_Id WHERE Ord_Recd.Doc_Id = ?")
                     : QStringLiteral("SELECT COUNT(*) AS result FROM Ord_Delv INNER JOIN Stock_Delv "
                                      "ON Ord_Delv.OrdDelv_Id = Stock_Delv.OrdDelv_Id WHERE Ord_Delv.Doc_Id = ?");
    else if (kind.compare(QLatin1String("Delivery Challan"), Qt::CaseInsensitive) == 0)
        sql = inward ? QStringLiteral("SELECT COUNT(*) AS result FROM Stock_Recd WHERE Dc_RecdId IN "
                                      "(SELECT Recd_Id FROM Stock_Recd WHERE Doc_Id = ?)")
                     : QStringLiteral("SELECT COUNT(*) AS result FROM Stock_Delv WHERE Dc_DelvId IN "
                                      "(SELECT Delv_Id FROM Stock_Delv WHERE Doc_Id = ?)");
    else
        return false;
    return mdlGeneral::NullToNum(gCompanyConn->Scalar(sql, {docId})) > 0;
}
