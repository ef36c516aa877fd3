#include "setup/company/Templates.h"
#include "platform/db/Locks.h"
#include "session/company/clsCompany.h"
#include "session/login/UserTasks.h"
#include "session/startup/SQLServer.h"
#include "setup/company/SchemaCopy.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace setup {

namespace {
constexpr int kTaskTemplate = 18;
constexpr int kTaskDeleteYear = 9;

QString TemplatesFolder(const QString& dataLocation)
{
    return QDir(dataLocation).filePath(QStringLiteral("Templates"));
}

// Empties a template copy: the year's transactions go (the list kept with the
// company start-up) and so do the scheduled transactions and discount
// structures; the openings are zero.
void EmptyTemplate(db::Connection& copy)
{
    clsCompany::ClearYearTransactions(copy);
    db::Transaction tr(copy);
    for (const char* t : {"ShedTran", "Dis_Structure"})
        if (copy.TableExists(QLatin1String(t)))
            copy.Execute(QStringLiteral("DELETE FROM ") + QLatin1String(t));
    tr.Commit();
}
} // namespace

QString TemplatePath(const QString& dataLocation, const QString& fname)
{
    return QDir(TemplatesFolder(dataLocation)).filePath(fname);
}

std::vector<TemplateRow> ListTemplates(db::Connection& core, const QString& dataLocation, int dbType)
{
    std::vector<TemplateRow> out;
    db::ConnectionPtr admin;
    for (db::Recordset rs = core.OpenRecordset(QStringLiteral("SELECT TmpId, tmpname, tmpfname FROM Templates ORDER BY TmpId"));
         !rs.Eof(); rs.MoveNext()) {
        TemplateRow t{rs.Field(0).toInt(), rs.Field(1).toString(), rs.Field(2).toString()};
        const bool file = t.fname.endsWith(QStringLiteral(".mdb"), Qt::CaseInsensitive);
        if (dbType == 1) {
            if (file)
                continue;
            if (!admin)
                admin = db::Connection::OpenPostgres(SQLServer::ServerParams({}));
            if (!PgSchemaExists(*admin, t.fname))
                continue;
        } else if (!file || !QFileInfo::exists(TemplatePath(dataLocation, t.fname))) {
            continue;
        }
        out.push_back(t);
    }
    return out;
}

SetupResult SaveCompanyAsTemplate(db::Connection& core, db::Connection& company, const QString& nameIn,
                                  const QString& dataLocation)
{
    SetupResult r;
    const QString name = nameIn.trimmed();
    if (name.isEmpty()) {
        r.message = QStringLiteral("Template Name must be entered");
        return r;
    }
    if (!UserTasks::HasRight(kTaskTemplate, UserTasks::Allow)) {
        r.message = QStringLiteral("You have no right to save a company as a template");
        return r;
    }
    const bool server = company.IsPostgres();
    bool made = false;
    try {
        db::Transaction tr(core);
        db::LockForWrite(core, QStringLiteral("Templates"));
        if (core.Scalar(QStringLiteral("SELECT COUNT(*) FROM Templates WHERE tmpname = ?"), {name}).toInt() > 0) {
            r.message = QStringLiteral("Template Name already exists. Give another Name.");
            return r;
        }
        r.id = core.Scalar(QStringLiteral("SELECT COALESCE(MAX(TmpId), 0) + 1 FROM Templates")).toInt();
        const QString fname = QStringLiteral("tmpl%1").arg(r.id) + (server ? QString() : QStringLiteral(".mdb"));
        core.Execute(QStringLiteral("INSERT INTO Templates (TmpId, tmpname, tmpfname) VALUES (?, ?, ?)"),
                     {r.id, name, fname});
        db::ConnectionPtr copy;
        if (server) {
            r.target = fname;
            auto admin = db::Connection::OpenPostgres(SQLServer::ServerParams({}));
            if (PgSchemaExists(*admin, fname))
                throw db::DbError(QStringLiteral("A template schema of this number already exists: ") + fname);
            made = true;
            CopyPgSchema(*admin, company.Schema(), fname);
            db::PgParams p = company.Params();
            p.searchPath = {fname};
            copy = db::Connection::OpenPostgres(p);
        } else {
            r.target = TemplatePath(dataLocation, fname);
            QDir().mkpath(TemplatesFolder(dataLocation));
            // A file left by a template whose row is gone is replaced.
            QFile::remove(r.target);
            made = true;
            company.Execute(QStringLiteral("VACUUM INTO ?"), {r.target});
            copy = db::Connection::OpenSQLite(r.target);
        }
        EmptyTemplate(*copy);
        copy.reset();
        tr.Commit();
    } catch (const std::exception& e) {
        if (made)
            RemoveMadeDatabase(r.target, server);
        r.message = QString::fromUtf8(e.what());
        return r;
    }
    r.ok = true;
    return r;
}

std::vector<YearRow> ListYears(db::Connection& core, const QString& cid)
{
    std::vector<YearRow> out;
    for (db::Recordset rs = core.OpenRecordset(
             QStringLiteral("SELECT yindex, fy, startdt, enddt FROM fy WHERE cid = ?"), {cid});
         !rs.Eof(); rs.MoveNext())
        out.push_back({rs.Field(0).toString(), rs.Field(1).toInt(), rs.Field(2).toDate(), rs.Field(3).toDate()});
    return out;
}

SetupResult DeleteFinancialYear(db::Connection& core, const QString& cid, bool oldest, const QString& openCid,
                                int openFy)
{
    SetupResult r;
    if (!UserTasks::HasRight(kTaskDeleteYear, UserTasks::Allow)) {
        r.message = QStringLiteral("You have no right to delete a financial year");
        return r;
    }
    try {
        db::Transaction tr(core);
        db::LockForWrite(core, QStringLiteral("fy"));
        const int years = core.Scalar(QStringLiteral("SELECT COUNT(*) FROM fy WHERE cid = ?"), {cid}).toInt();
        if (years == 0) {
            r.message = QStringLiteral("The company has no financial year");
            return r;
        }
        if (years == 1) {
            r.message = QStringLiteral(" Selected company has only one financial year. You can't delete it");
            return r;
        }
        db::Recordset rs = core.OpenRecordset(
            QStringLiteral("SELECT yindex, fy FROM fy WHERE cid = ? ORDER BY startdt %1, fy %1")
                .arg(oldest ? QStringLiteral("ASC") : QStringLiteral("DESC")),
            {cid});
        const QString yindex = rs.Field(0).toString();
        const int fy = rs.Field(1).toInt();
        if (cid.compare(openCid, Qt::CaseInsensitive) == 0 && fy == openFy) {
            r.message = QStringLiteral("The financial year open now can't be deleted. Open another year first.");
            return r;
        }
        core.Execute(QStringLiteral("DELETE FROM fy WHERE cid = ? AND yindex = ? AND fy = ?"), {cid, yindex, fy});
        tr.Commit();
        r.id = fy;
    } catch (const db::DbError& e) {
        r.message = e.Description();
        return r;
    }
    r.ok = true;
    return r;
}

SetupResult CloseDayBook(db::Connection& core, const QString& cid, int fy, const QDate& picked)
{
    SetupResult r;
    if (!picked.isValid()) {
        r.message = QStringLiteral("Select a valid date");
        return r;
    }
    try {
        if (core.Execute(QStringLiteral("UPDATE fy SET closingdate = ? WHERE cid = ? AND fy = ?"),
                         {picked.addDays(1), cid, fy})
            == 0) {
            r.message = QStringLiteral("The financial year is not found. The DayBook is not closed.");
            return r;
        }
    } catch (const db::DbError& e) {
        r.message = e.Description();
        return r;
    }
    r.ok = true;
    return r;
}

} // namespace setup
