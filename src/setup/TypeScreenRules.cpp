#include "setup/TypeScreenRules.h"

#include "setup/DocTypeSettings.h"

#include <QDir>

namespace ttypes {

ParamNameCheck CheckParameterName(db::Connection& c, const QString& name)
{
    if (name.trimmed().isEmpty())
        return {QStringLiteral(" Parameter Name Should Not be Empty"), false};
    const QVariant hit = c.Scalar(QStringLiteral("SELECT COUNT(*) FROM Reg_Fixed WHERE LOWER(Rc_Name) = LOWER(?)"), {name});
    if (hit.toLongLong() > 0)
        return {QStringLiteral("Default Field Name Found. Give Another Name"), true};
    return {};
}

bool ParameterInUse(db::Connection& c, int ttId, int pid)
{
    if (pid <= 0 || ttId == 0)
        return false;
    return c.Scalar(QStringLiteral("SELECT COUNT(*) FROM Doc_Header h INNER JOIN PVALUES v ON h.Doc_Id = v.Doc_Id "
                                   "WHERE h.Tt_Id = ? AND v.PM_ID = ?"),
                    {ttId, pid})
               .toLongLong()
           > 0;
}

QSet<QString> TickedGroups(const QString& tgroups, const QStringList& treeIds)
{
    QSet<QString> out;
    const QString t = tgroups.trimmed();
    if (t.isEmpty() || t.compare(QLatin1String("NO"), Qt::CaseInsensitive) == 0)
        return out;
    QSet<QString> wanted;
    for (const QString& id : t.split(QLatin1Char(',')))
        wanted.insert(id.trimmed());
    for (const QString& node : treeIds)
        if (wanted.contains(node))
            out.insert(node);
    return out;
}

QString GroupsText(const QStringList& tickedIds) { return tickedIds.join(QLatin1Char(',')); }

QStringList VoucherReportFiles(const QString& kind, const QString& assetsFolder)
{
    if (doctypes::IsStockKind(kind) || assetsFolder.isEmpty())
        return {};
    const bool cashBank = kind.compare(QLatin1String("Receipts"), Qt::CaseInsensitive) == 0
                          || kind.compare(QLatin1String("Payments"), Qt::CaseInsensitive) == 0;
    const QDir dir(assetsFolder + (cashBank ? QStringLiteral("/layouts/accounts/reports")
                                            : QStringLiteral("/layouts/accounts/documents")));
    return dir.entryList(QDir::Files, QDir::Name);
}

lists::PickQuery PostingAccountPickQuery()
{
    lists::PickQuery q;
    q.select = QStringLiteral("SELECT Accmst.Act_Id, Accmst.Act_Code, Accmst.Act_Name AS Name, AccAdr.Act_Town, "
                              "' ' AS Balance FROM Accmst LEFT JOIN AccAdr ON Accmst.Act_Id = AccAdr.Act_id");
    q.where = QStringLiteral("Accmst.Act_Cat = 'A' AND Accmst.Act_Id > 8 AND Accmst.Act_MG IN ('I', 'E')");
    q.orderBy = QStringLiteral("Act_Name");
    return q;
}

} // namespace ttypes
