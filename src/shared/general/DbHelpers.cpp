#include "shared/general/DbHelpers.h"
#include "platform/msg/MsgBox.h"
#include "shared/general/SessionHooks.h"
#include "shared/general/SessionState.h"
#include "shared/general/mdlGeneral.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <stdexcept>

namespace mdlGeneral {

bool ColumnExists(const QString& table, const QString& column, db::Connection& conn)
{
    try {
        return conn.ColumnExists(table, column);
    } catch (const db::DbError&) {
        return false;
    }
}

QDateTime GetServerDate()
{
    if (gCompanyConn && gCompanyConn->IsPostgres()) {
        const QVariant v = gCompanyConn->Scalar(QStringLiteral("SELECT LOCALTIMESTAMP(0)"));
        if (!v.isNull()) {
            if (v.typeId() == QMetaType::QDateTime)
                return v.toDateTime();
            const QDate d = db::Recordset::DateOf(v);
            if (d.isValid())
                return d.startOfDay();
        }
    }
    const QDateTime now = QDateTime::currentDateTime();
    return QDateTime(now.date(), QTime(now.time().hour(), now.time().minute(), now.time().second()));
}

bool AccountsExist(const QStringList& types, db::ConnectionPtr& conn)
{
    if (!conn)
        conn = gCompanyConn;
    QString sql = QStringLiteral("SELECT COUNT(*) AS result FROM Accmst WHERE Act_Cat = 'A'");
    if (!types.isEmpty())
        sql += QStringLiteral(" AND Act_Type IN (%1)").arg(db::sql::QuoteList(types));
    QVariant v = conn->Scalar(sql);
    const int n = int(Round(NullToNum(v), 0));
    return types.isEmpty() ? n > 2 : n > 0;
}

bool AccountsExist(const QStringList& types)
{
    db::ConnectionPtr c;
    return AccountsExist(types, c);
}

namespace {
QDate ParseBound(const QString& text)
{
    const QString s = text.trimmed();
    for (const char* f : {"dd/MMM/yyyy", "d/MMM/yyyy", "yyyy-MM-dd", "dd/MM/yyyy"}) {
        const QDate d = QDate::fromString(s, QLatin1String(f));
        if (d.isValid())
            return d;
    }
    return {};
}
} // namespace

bool IsArchivedDate(const QDate& date)
{
    const sessionhooks::ArchiveRange r = sessionhooks::Archive();
    if (!r.on || r.from.trimmed().isEmpty() || r.to.trimmed().isEmpty())
        return false;
    const QDate from = ParseBound(r.from);
    const QDate to = ParseBound(r.to);
    if (!from.isValid() || !to.isValid()) {
        MsgBox(QStringLiteral("The archived range \"%1\" to \"%2\" is not a range of dates.").arg(r.from, r.to),
               vbInformation);
        return false;
    }
    return date.isValid() && date >= from && date <= to;
}

void MarkSubGroups(int groupId, int tag, db::Connection* conn)
{
    db::Connection& c = conn ? *conn : *gInfoConn;
    db::Recordset rs = c.OpenRecordset(
        QStringLiteral("SELECT Act_ID, Rec_Higher FROM BalanceSheet WHERE Tag = ? AND Act_Cat = 'G'"), {tag});
    QHash<qint64, QList<qint64>> subGroups;
    for (; !rs.Eof(); rs.MoveNext())
        subGroups[rs.Field(1).toLongLong()] << rs.Field(0).toLongLong();
    // The group and every group below it; a cycle ends where it closes.
    QSet<qint64> parents;
    QList<qint64> todo{groupId};
    while (!todo.isEmpty()) {
        const qint64 g = todo.takeLast();
        if (parents.contains(g))
            continue;
        parents.insert(g);
        todo += subGroups.value(g);
    }
    QStringList ids;
    for (qint64 p : parents)
        ids << QString::number(p);
    c.Execute(QStringLiteral("UPDATE BalanceSheet SET TempID = 1 WHERE Tag = ? AND Rec_Higher IN (%1)")
                  .arg(ids.join(QLatin1Char(','))),
              {tag});
}

QString ShortFileName(const QString& path)
{
    const QFileInfo fi(path);
    if (!fi.exists() || fi.isDir())
        throw std::runtime_error("File not found");
    return QDir::toNativeSeparators(fi.absoluteFilePath());
}

QString ShortFolderName(const QString& path)
{
    const QFileInfo fi(path);
    if (!fi.exists() || !fi.isDir())
        throw std::runtime_error("Path not found");
    return QDir::toNativeSeparators(fi.absoluteFilePath());
}

} // namespace mdlGeneral
