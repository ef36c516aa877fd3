#include "setup/company/CompanyWriter.h"
#include "platform/db/Locks.h"
#include "session/login/UserTasks.h"
#include "session/startup/Installation.h"
#include "session/startup/SQLServer.h"
#include "setup/company/SchemaCopy.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace setup {

namespace {
constexpr int kTaskNewCompany = 1;
constexpr int kTaskModifyCompany = 4;

QString CompanyMasterTable(const db::Connection& core)
{
    return db::Ident(QStringLiteral("[company master]"), core.dialect());
}

void WriteDetails(db::Connection& core, const CompanyDetails& d, const QString& cid)
{
    core.Execute(QStringLiteral("UPDATE %1 SET CompanyName = ?, Add1 = ?, add2 = ?, town = ?, District = ?, State = ?, "
                                "pin = ?, phno1 = ?, phno2 = ?, EMailid = ?, SST = ?, CST = ?, dl20b = ?, "
                                "AADHARNO = ?, PANNO = ?, GSTIN = ?, GSTTaxType = ? WHERE cid = ?")
                     .arg(CompanyMasterTable(core)),
                 {d.name.trimmed(), d.add1, d.add2, d.town, d.district, d.state, d.pin, d.phone1, d.phone2, d.email,
                  d.sst, d.cst, d.dl20b, d.aadhar, d.pan, d.gstin, d.gstType, cid});
}

} // namespace

std::pair<QDate, QDate> DefaultFinancialYear(const QDate& loginDate)
{
    const QDate start = installation::FinancialYearStart(loginDate);
    return {start, YearEndFor(start)};
}

QDate YearEndFor(const QDate& start)
{
    return start.addMonths(12).addDays(-1);
}

bool checkEmail(const QString& text)
{
    return text.split(QLatin1Char('@')).size() == 2;
}

QString ShortNameProblem(const QString& cid)
{
    static const QRegularExpression ok(QStringLiteral("^[A-Za-z0-9]{1,3}$"));
    if (!ok.match(cid).hasMatch())
        return QStringLiteral("The Short Name should be 1 to 3 letters or digits");
    return {};
}

QString StoredDataLocation(const QString& dataLocation)
{
    QString s = QDir::cleanPath(QDir::fromNativeSeparators(dataLocation.trimmed()));
    while (s.size() > 1 && s.endsWith(QLatin1Char('/')))
        s.chop(1);
    return s;
}

QString CompanyDatabaseName(const QString& cid, const QDate& start, const QString& dataLocation, int dbType)
{
    const QString year = QString::number(start.year());
    if (dbType == 1)
        return (QStringLiteral("jq") + cid + year).toLower();
    return QDir(QDir(StoredDataLocation(dataLocation)).filePath(QStringLiteral("VJ_DB")))
        .filePath(cid.toUpper() + year + QStringLiteral(".mdb"));
}

QString DuplicateProblem(db::Connection& core, const QString& name, const QString& cid)
{
    // Text columns compare without regard to case on both engines; lower()
    // keeps it so for any collation.
    const QString cm = CompanyMasterTable(core);
    if (!core.Scalar(QStringLiteral("SELECT cid FROM %1 WHERE lower(CompanyName) = lower(?)").arg(cm), {name.trimmed()})
             .isNull())
        return QStringLiteral("Company already exists with this Name ");
    if (!core.Scalar(QStringLiteral("SELECT cid FROM %1 WHERE lower(cid) = lower(?)").arg(cm), {cid}).isNull())
        return QStringLiteral("Short Name already Exists");
    return {};
}

CompanyResult CreateNewCompany(db::Connection& core, const CompanyDetails& in, const NewCompanyYear& y,
                               const std::function<void()>& beforeCommit)
{
    CompanyResult r;
    if (!UserTasks::HasRight(kTaskNewCompany, UserTasks::Allow)) {
        r.message = QStringLiteral("You have no right to create a company");
        return r;
    }
    CompanyDetails d = in;
    d.cid = d.cid.trimmed().toUpper();
    d.name = d.name.trimmed();
    if (d.name.isEmpty()) {
        r.message = QStringLiteral("Company Name should not be Empty");
        return r;
    }
    if (QString p = ShortNameProblem(d.cid); !p.isEmpty()) {
        r.message = p;
        return r;
    }
    if (!d.email.trimmed().isEmpty() && !checkEmail(d.email.trimmed())) {
        r.message = QStringLiteral("Check Your Email ");
        return r;
    }
    if (!y.start.isValid() || !y.end.isValid() || y.end < y.start) {
        r.message = QStringLiteral("Check the dates of the Financial Year");
        return r;
    }
    const QString location = StoredDataLocation(y.dataLocation);
    if (y.dbType != 1 && location.isEmpty()) {
        r.message = QStringLiteral("Select Valid Data Location for this Company");
        return r;
    }
    try {
        if (QString p = DuplicateProblem(core, d.name, d.cid); !p.isEmpty()) {
            r.message = p;
            return r;
        }
    } catch (const db::DbError& e) {
        r.message = e.what();
        return r;
    }

    const QString database = CompanyDatabaseName(d.cid, y.start, location, y.dbType);
    r.database = database;
    // The database must be ours alone: one left behind by a company whose rows
    // are gone is not taken over.
    try {
        if (y.dbType == 1) {
            auto admin = db::Connection::OpenPostgres(SQLServer::ServerParams({}));
            if (PgSchemaExists(*admin, database)) {
                r.message = QStringLiteral("A database of this company and year already exists: ") + database;
                return r;
            }
        } else if (QFileInfo::exists(database)) {
            r.message = QStringLiteral("A database of this company and year already exists: ") + database;
            return r;
        }
    } catch (const db::DbError& e) {
        r.message = e.what();
        return r;
    }

    bool made = false;
    try {
        // The template first: CreateCompanyYear then adds only what it lacks.
        if (y.dbType == 1 && !y.templateSchema.isEmpty()) {
            auto admin = db::Connection::OpenPostgres(SQLServer::ServerParams({}));
            made = true;
            CopyPgSchema(*admin, y.templateSchema, database);
        } else if (y.dbType != 1 && !y.templateFile.isEmpty()) {
            if (!QFileInfo::exists(y.templateFile))
                throw db::DbError(QStringLiteral("The template database is missing: ") + y.templateFile, {});
            QDir().mkpath(QFileInfo(database).absolutePath());
            made = true;
            if (!QFile::copy(y.templateFile, database))
                throw db::DbError(QStringLiteral("The template could not be copied to ") + database, {});
        }
        if (y.dbType != 1)
            QDir().mkpath(QDir(QFileInfo(database).absolutePath()).filePath(QStringLiteral("RTP")));

        db::Transaction tr(core);
        db::LockForWrite(core, QStringLiteral("company master"));
        // Checked again under the lock: another desktop may have just made it.
        if (QString p = DuplicateProblem(core, d.name, d.cid); !p.isEmpty())
            throw db::DbError(p, {});
        made = true;
        db::ConnectionPtr company =
            installation::CreateCompanyYear(core, d.cid, d.name, y.start, location, y.dbType);
        company.reset();
        WriteDetails(core, d, d.cid);
        core.Execute(QStringLiteral("UPDATE %1 SET TempName = ?, DbType = ?, Deactive = 0 WHERE cid = ?")
                         .arg(CompanyMasterTable(core)),
                     {d.tempName, y.dbType, d.cid});
        core.Execute(QStringLiteral("UPDATE fy SET startdt = ?, enddt = ?, Data_Location = ? WHERE cid = ? AND fy = ?"),
                     {y.start, y.end, location, d.cid, y.start.year()});
        if (beforeCommit)
            beforeCommit();
        tr.Commit();
    } catch (const std::exception& e) {
        if (made)
            RemoveMadeDatabase(database, y.dbType == 1);
        r.message = QString::fromUtf8(e.what());
        return r;
    }
    r.ok = true;
    return r;
}

CompanyResult ModifyCompany(db::Connection& core, const QString& cid, int finYear, const CompanyDetails& in)
{
    CompanyResult r;
    if (!UserTasks::HasRight(kTaskModifyCompany, UserTasks::Allow)) {
        r.message = QStringLiteral("You have no right to change the company");
        return r;
    }
    CompanyDetails d = in;
    d.name = d.name.trimmed();
    if (d.name.isEmpty()) {
        r.message = QStringLiteral("Company Name should not be Empty");
        return r;
    }
    if (!d.email.trimmed().isEmpty() && !checkEmail(d.email.trimmed())) {
        r.message = QStringLiteral("Check Your Email ");
        return r;
    }
    try {
        db::Transaction tr(core);
        db::LockForWrite(core, QStringLiteral("company master"));
        if (core.Scalar(QStringLiteral("SELECT cid FROM fy WHERE cid = ? AND fy = ?"), {cid, finYear}).isNull()) {
            r.message = QStringLiteral("The financial year of this company is not found");
            return r;
        }
        if (!core.Scalar(QStringLiteral("SELECT cid FROM %1 WHERE lower(CompanyName) = lower(?) AND cid <> ?")
                             .arg(CompanyMasterTable(core)),
                         {d.name, cid})
                 .isNull()) {
            r.message = QStringLiteral("Company already exists with this Name ");
            return r;
        }
        WriteDetails(core, d, cid);
        tr.Commit();
    } catch (const db::DbError& e) {
        r.message = e.what();
        return r;
    }
    r.ok = true;
    return r;
}

} // namespace setup
