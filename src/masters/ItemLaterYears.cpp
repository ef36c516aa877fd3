#include "masters/ItemLaterYears.h"

#include "platform/db/Locks.h"
#include "session/startup/CompanyId.h"
#include "session/startup/SQLServer.h"
#include "shared/general/SessionState.h"

#include <QDir>
#include <algorithm>
#include <set>

namespace masters {

std::vector<FinYear> YearsFrom(db::Connection& core, const QString& cid, const QDate& fyStart)
{
    std::vector<FinYear> out;
    for (db::Recordset rs = core.OpenRecordset(QStringLiteral("SELECT cid, fy, startdt FROM fy WHERE cid = ? AND startdt >= "
                                                              "? ORDER BY startdt, fy"),
                                               {cid, fyStart});
         !rs.Eof(); rs.MoveNext())
        out.push_back({rs.Field(0).toString(), rs.Field(1).toInt(), rs.Field(2).toDate()});
    return out;
}

YearOpener SessionYearOpener(const QString& location)
{
    return [location](const FinYear& y) -> db::ConnectionPtr {
        // The id and the year name a file or a schema: nothing else may.
        const QString problem = company::CompanyIdProblem(y.cid);
        if (!problem.isEmpty())
            throw db::DbError(problem);
        const QString name = y.cid + QString::number(y.fy);
        if (gDbType == 1)
            return db::Connection::OpenPostgres(SQLServer::ServerParams({(QStringLiteral("jq") + name).toLower()}));
        QString loc = location;
        while (loc.endsWith(QLatin1Char('/')))
            loc.chop(1);
        const QString file = loc + QStringLiteral("/VJ_DB/") + name + QStringLiteral(".mdb");
        if (!QFile::exists(file))
            throw db::DbError(QStringLiteral("The database of the financial year %1 is not there: %2")
                                  .arg(y.fy)
                                  .arg(QDir::toNativeSeparators(file)));
        return db::Connection::OpenSQLite(file);
    };
}

namespace {

YearsCheck FindInYears(const std::vector<FinYear>& years, const YearOpener& open, const QString& column,
                       const QString& value, const QString& message)
{
    YearsCheck out;
    if (value.isEmpty())
        return out;
    for (const FinYear& y : years) {
        try {
            db::ConnectionPtr c = open(y);
            if (c->Scalar(QStringLiteral("SELECT COUNT(*) FROM Items WHERE %1 = ?").arg(column), {value}).toInt() > 0) {
                out.found = true;
                out.fy = y.fy;
                out.message = message + QString::number(y.fy);
                return out;
            }
        } catch (const db::DbError& e) {
            out.failure = QStringLiteral("The financial year %1 cannot be read: %2").arg(y.fy).arg(e.Description());
            return out;
        }
    }
    return out;
}

} // namespace

YearsCheck ItemNameInYears(const std::vector<FinYear>& years, const YearOpener& open, const QString& name)
{
    return FindInYears(years, open, QStringLiteral("Item_Name"), name,
                       QStringLiteral("This Item name is already exist  in the finacial year "));
}

YearsCheck ItemCodeInYears(const std::vector<FinYear>& years, const YearOpener& open, const QString& code)
{
    return FindInYears(years, open, QStringLiteral("Item_Code"), code,
                       QStringLiteral("This Item Code is already exist in the finacial year "));
}

QString NextItemCodeInYears(const std::vector<FinYear>& years, const YearOpener& open)
{
    qint64 best = 0;
    for (const FinYear& y : years) {
        try {
            db::ConnectionPtr c = open(y);
            best = std::max(best, c->Scalar(QStringLiteral("SELECT COALESCE(MAX(IC_ID), 0) FROM Item_Grp")).toLongLong());
        } catch (const db::DbError&) {
        }
    }
    return QString::number(best + 1001);
}

namespace {

// The posting rows a year can take: its own document types and accounts.
std::vector<PostingRow> RowsForYear(db::Connection& c, const std::vector<PostingRow>& rows, int fy, QStringList& leftOut)
{
    std::set<int> types, accounts;
    for (db::Recordset rs = c.OpenRecordset(QStringLiteral("SELECT Tt_Id FROM TTYPES")); !rs.Eof(); rs.MoveNext())
        types.insert(rs.Field(0).toInt());
    for (db::Recordset rs = c.OpenRecordset(QStringLiteral("SELECT Act_Id FROM Accmst")); !rs.Eof(); rs.MoveNext())
        accounts.insert(rs.Field(0).toInt());
    std::vector<PostingRow> out;
    for (const PostingRow& r : rows) {
        if (r.Heading()) {
            out.push_back(r);
            continue;
        }
        if (!types.count(r.ttId) || (r.actId > 0 && !accounts.count(r.actId))) {
            leftOut << QStringLiteral("%1: %2 (%3)").arg(fy).arg(r.typeName, r.actName);
            continue;
        }
        out.push_back(r);
    }
    return out;
}

struct OpenYear {
    FinYear year;
    db::ConnectionPtr conn;
    std::unique_ptr<db::Transaction> tr;
    bool hasItem = false;
};

} // namespace

YearsSaveResult SaveNewItemInYears(const std::vector<FinYear>& years, const YearOpener& open, const ItemSaveRequest& req)
{
    YearsSaveResult res;
    if (req.rec.grpId <= 0) {
        res.message = QStringLiteral("Select the Item Group of this Item.");
        return res;
    }
    std::vector<OpenYear> open_;
    QStringList leftOut;
    int current = 0;
    try {
        // Oldest first: every saver locks the years in the same order.
        int sno = req.sno, isno = req.isno;
        const bool given = req.sno > 0 && req.isno > 0;
        for (const FinYear& y : years) {
            current = y.fy;
            OpenYear o;
            o.year = y;
            o.conn = open(y);
            o.tr = std::make_unique<db::Transaction>(*o.conn);
            db::LockForWrite(*o.conn, QStringLiteral("Items"));
            if (!given) {
                sno = std::max(sno, o.conn->Scalar(QStringLiteral("SELECT COALESCE(MAX(Item_ID), 0) + 1 FROM Items")).toInt());
                isno = std::max(isno,
                                o.conn->Scalar(QStringLiteral("SELECT COALESCE(MAX(IC_ID), 0) + 1 FROM Item_Grp")).toInt());
            }
            open_.push_back(std::move(o));
        }
        for (OpenYear& o : open_) {
            current = o.year.fy;
            db::Connection& c = *o.conn;
            if (given) {
                // Completing an earlier save: a year that has the item keeps it;
                // ids taken there by another item stop the save.
                const int byGrp = c.Scalar(QStringLiteral("SELECT COUNT(*) FROM Item_Grp WHERE IC_ID = ? AND ITEM_ID = ?"),
                                           {isno, sno})
                                      .toInt();
                if (byGrp > 0) {
                    o.hasItem = true;
                    continue;
                }
                if (c.Scalar(QStringLiteral("SELECT COUNT(*) FROM Item_Grp WHERE IC_ID = ?"), {isno}).toInt() > 0 ||
                    c.Scalar(QStringLiteral("SELECT COUNT(*) FROM Items WHERE Item_ID = ?"), {sno}).toInt() > 0)
                    throw db::DbError(QStringLiteral("The ids of the item are taken by another item."));
            }
            ItemSaveRequest yr = req;
            yr.editing = false;
            yr.posting = RowsForYear(c, req.posting, o.year.fy, leftOut);
            WriteItemRows(c, yr, sno, isno);
        }
        res.sno = sno;
        res.isno = isno;
    } catch (const db::DbError& e) {
        res.message = QStringLiteral("The item could not be saved in the financial year %1: %2").arg(current).arg(e.Description());
        return res; // every open transaction rolls back
    }
    // The commits, in the same order; they cannot be one across the years.
    for (OpenYear& o : open_) {
        try {
            o.tr->Commit();
        } catch (const db::DbError& e) {
            res.uncommitted << QString::number(o.year.fy);
            if (res.message.isEmpty())
                res.message = QStringLiteral("The item could not be saved in the financial year %1: %2")
                                  .arg(o.year.fy)
                                  .arg(e.Description());
        }
    }
    res.saved = res.uncommitted.isEmpty();
    if (!res.uncommitted.isEmpty())
        res.message += QStringLiteral("\nSave the item again to complete it in %1.").arg(res.uncommitted.join(", "));
    if (!leftOut.isEmpty())
        res.leftOut = QStringLiteral("These posting accounts were left out where the year lacks their document type or "
                                     "account:\n") +
                      leftOut.join(QLatin1Char('\n'));
    return res;
}

} // namespace masters
