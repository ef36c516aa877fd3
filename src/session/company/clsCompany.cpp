#include "session/company/clsCompany.h"
#include "platform/files/Settings.h"
#include "platform/msg/MsgBox.h"
#include "session/startup/CompanyId.h"
#include "session/company/CompanyOptions.h"
#include "session/gst/GstSeeding.h"
#include "session/startup/Installation.h"
#include "session/startup/SQLServer.h"
#include "shared/general/SessionState.h"
#include "shared/general/mdlGeneral.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

CompanyOpenUi gCompanyOpenUi;
#define VJ_DEFINE_COMPANY_GLOBAL(type, name, init) type name = type init;
VJ_COMPANY_GLOBALS(VJ_DEFINE_COMPANY_GLOBAL)
#undef VJ_DEFINE_COMPANY_GLOBAL

namespace company {

QString CompanyAddress(const QString& add1, const QString& add2, const QString& town, const QString& pin)
{
    QString a;
    if (!add1.isEmpty())
        a += add1 + QLatin1Char(',');
    if (!add2.isEmpty())
        a += add2 + QLatin1Char(',');
    if (!town.isEmpty()) {
        a += town;
        if (!pin.isEmpty())
            a += QStringLiteral(" - ") + pin;
        a += QLatin1Char(',');
    }
    if (!a.isEmpty())
        a.chop(1);
    while (a.contains(QStringLiteral(",,")))
        a.replace(QStringLiteral(",,"), QStringLiteral(","));
    return a;
}

QString MainCaption(const QString& name, const QDate& fyStart, const QDate& fyEnd)
{
    return msg::DefaultTitle() + QStringLiteral("- ") + name + QStringLiteral(" [") + QString::number(fyStart.year())
        + QLatin1Char('-') + QString::number(fyEnd.year()) + QStringLiteral("] ");
}

void GetOptions()
{
    if (!gCompanyConn)
        return;
    options::LoadAll(*gCompanyConn);
    mdlGeneral::SetRateFormat();
    mdlGeneral::SetPcsFormat();
    if (gCompanyOpenUi.applyMenus)
        gCompanyOpenUi.applyMenus();
}

bool CompanyDbReachable(const QString& location)
{
    if (gDbType == 1) {
        try {
            auto c = db::Connection::OpenPostgres(SQLServer::ServerParams({}));
            return !c->Scalar(QStringLiteral("SELECT 1 FROM information_schema.schemata WHERE schema_name = ?"),
                              {(QStringLiteral("jq") + gCompanyId + gFinYear).toLower()})
                        .isNull();
        } catch (const db::DbError&) {
            return false;
        }
    }
    if (gDbType != 0 || location.isEmpty())
        return false;
    return QFileInfo::exists(QDir(location).filePath(QStringLiteral("VJ_DB/") + gCompanyId + gFinYear + QStringLiteral(".mdb")));
}

void CloseCompanyConnections()
{
    mdlGeneral::ReleaseAllEditLocks();
    gst::ResetGSTState();
    options::ResetAll(); // nothing of the closed company's options stays
    session::ResetCompanyState();
#define VJ_FORGET(type, name, init) name = type init;
    VJ_COMPANY_GLOBALS(VJ_FORGET)
    VJ_COMPANY_GLOBALS_ELSEWHERE(VJ_FORGET)
#undef VJ_FORGET
}

namespace {
QString Str(const db::Recordset& rs, const char* f) { return mdlGeneral::NullToStr(rs.Field(QLatin1String(f))); }
QString Home() { return gAppFolder.isEmpty() ? settings::HomeFolder() : gAppFolder; }
} // namespace

QString DamagedFileReason(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return f.errorString();
    if (f.size() == 0)
        return QStringLiteral("the file is empty");
    if (!f.read(16).startsWith("SQLite format 3"))
        return QStringLiteral("the file is not a database");
    return {};
}

QString DamagedDatabaseReason(db::Connection& conn)
{
    try {
        if (!conn.IsPostgres()) {
            const QString check = conn.Scalar(QStringLiteral("PRAGMA quick_check")).toString();
            if (check.compare(QLatin1String("ok"), Qt::CaseInsensitive) != 0)
                return check;
        }
        // The tables every company database has from its making.
        for (const char* table : {"Sysprm", "doc_maxid", "Accmst"})
            if (!conn.TableExists(QLatin1String(table)))
                return QStringLiteral("the table %1 is missing").arg(QLatin1String(table));
    } catch (const db::DbError& e) {
        return e.Description();
    }
    return {};
}

bool MakeYearOfLoginDate(db::Connection& core, const QString& companyName)
{
    const QString cm = db::Ident(QStringLiteral("[company master]"), core.dialect());
    db::Recordset rs = core.OpenRecordset(
        QStringLiteral("SELECT %1.cid, %1.DbType, fy.Data_Location FROM %1 INNER JOIN fy ON %1.cid = fy.cid "
                       "WHERE companyname = ? ORDER BY fy.fy DESC").arg(cm),
        {companyName});
    if (rs.Eof())
        return false;
    const QString cid = Str(rs, "cid");
    const int dbType = int(mdlGeneral::NullToNum(rs.Field(QStringLiteral("DbType"))));
    const QString location = installation::ResolvedLocation(Str(rs, "Data_Location"), Home());
    if (dbType == 0 && !QFileInfo(QDir(location).filePath(QStringLiteral("VJ_DB"))).isDir()) {
        MsgBox(QStringLiteral("This is not 'DataBase Server system'. Please Check once. Goto Server System."),
               vbInformation, QStringLiteral("New Fy"));
        return false;
    }
    if (dbType == 1 && !dbmodule::SelectDbType(1))
        return false;
    try {
        installation::CreateCompanyYear(core, cid, companyName, installation::FinancialYearStart(gLoginDate), location, dbType);
    } catch (const db::DbError& e) {
        MsgBox(QStringLiteral("The new financial year of %1 could not be made: %2").arg(companyName, e.Description()), vbCritical);
        return false;
    }
    return true;
}

bool Usecomp(const QString& companyName)
{
    db::Connection& core = *gCoreConn;
    const QString cm = db::Ident(QStringLiteral("[company master]"), core.dialect());

    // The company's first year must not start after the login date.
    const QVariant first = core.Scalar(
        QStringLiteral("SELECT MIN(fy.startdt) AS result FROM fy INNER JOIN %1 ON fy.cid = %1.cid WHERE %1.companyname = ?").arg(cm),
        {companyName});
    const QDate firstStart = first.isNull() ? QDate() : db::Recordset::DateOf(first);
    if (firstStart.isValid() && firstStart > gLoginDate) {
        MsgBox(QStringLiteral("Log Date does'nt fall in the financial year"), vbInformation, QStringLiteral("VJ Vendora+ "));
        return false;
    }

    db::Recordset rs = core.OpenRecordset(
        QStringLiteral("SELECT %1.cid, Add1, Add2, Town, District, State, Pin, phno1, fy.fy, fy.yindex, fy.startdt, fy.enddt, "
                       "fy.closingdate, fy.Bkpdate, fy.Data_Location FROM %1 INNER JOIN fy ON %1.cid = fy.cid "
                       "WHERE companyname = ? AND fy.startdt <= ? AND fy.enddt >= ?").arg(cm),
        {companyName, gLoginDate, gLoginDate});
    if (rs.Eof()) {
        const int answer = MsgBox(QStringLiteral("Login Date is not in the Current Financial Year.\r\nDo You want to Create New Financial Year ? "),
                                  vbYesNo + vbInformation, QStringLiteral(" "));
        if (answer == vbYes && MakeYearOfLoginDate(core, companyName))
            return Usecomp(companyName); // opens the year just made
        return false; // the session goes on without a company
    }

    gFinYear = Str(rs, "fy").trimmed();
    gFinYearNo = gFinYear.toInt();
    gFyDataLocation = installation::ResolvedLocation(Str(rs, "Data_Location"), Home());
    QDate closing = rs.GetDate(QStringLiteral("closingdate"));
    const QDate start = rs.GetDate(QStringLiteral("startdt"));
    const QDate end = rs.GetDate(QStringLiteral("enddt"));
    if (!closing.isValid())
        closing = start;
    gCompanyName = companyName;
    gCompanyId = Str(rs, "cid");
    if (const QString problem = CompanyIdProblem(gCompanyId); !problem.isEmpty()) {
        CloseCompanyConnections();
        MsgBox(problem, vbCritical);
        return false;
    }
    gCompanyAddress = CompanyAddress(Str(rs, "Add1"), Str(rs, "Add2"), Str(rs, "Town"), Str(rs, "Pin"));
    gCompanyTown = Str(rs, "Town");
    gCompanyPhone = Str(rs, "phno1");

    if (!dbmodule::SelectDbType(0)) {
        CloseCompanyConnections();
        return false;
    }
    gDateDelim = QStringLiteral("'"); // dates go into SQL as ISO literals on both engines
    gEntryDateFrom = gFyStart = start;
    gEntryDateTo = gFyEnd = end;
    if (gCompanyOpenUi.setLoginDate)
        gCompanyOpenUi.setLoginDate(gLoginDate);

    // A year without a data folder whose file lies in the installation folder.
    if (gFyDataLocation.isEmpty() && gDbType == 0
        && QFileInfo::exists(QDir(gAppFolder).filePath(QStringLiteral("VJ_DB/") + gCompanyId + QString::number(start.year()) + QStringLiteral(".mdb")))) {
        core.Execute(QStringLiteral("UPDATE fy SET Data_Location = ? WHERE cid = ? AND fy = ?"),
                     {installation::StoredLocation(gAppFolder, gAppFolder), gCompanyId, start.year()});
        gFyDataLocation = gAppFolder;
    }

    if (!CompanyDbReachable(gFyDataLocation)) {
        MsgBox(QStringLiteral("Selected Company Database Path Not Found. Check Your Database Server Path"), vbInformation,
               QStringLiteral(" "));
        CloseCompanyConnections();
        return false;
    }
    // A damaged database is not opened, and nothing is written into it.
    SQLServer::SetCompanyDbName(gFyDataLocation);
    const QString target = gDbType == 0 ? QDir::toNativeSeparators(gCompanyDbName) : gCompanyDbName;
    QString damaged = gDbType == 0 ? DamagedFileReason(gCompanyDbName) : QString();
    db::ConnectionPtr conn = damaged.isEmpty() ? SQLServer::OpenDbConnection(1, false, gFyDataLocation) : nullptr;
    if (conn)
        damaged = DamagedDatabaseReason(*conn);
    if (!damaged.isEmpty()) {
        conn.reset();
        MsgBox(QStringLiteral("The database %1 of the company %2 is damaged: %3\r\nRestore it from a backup.").arg(target, companyName, damaged),
               vbCritical);
    }
    if (!conn) {
        CloseCompanyConnections();
        return false;
    }
    mdlGeneral::ReleaseAllEditLocks();
    gCompanyConn = conn;
    // What an older database lacks of the declared tables, columns and
    // indexes is added before the company is used.
    try {
        clsCompany upgrade;
        upgrade.addNewTables();
        upgrade.UpdateNewFields(*conn);
    } catch (const db::DbError& e) {
        CloseCompanyConnections();
        MsgBox(QStringLiteral("The company database could not be brought up to date: ") + e.Description(), vbCritical);
        return false;
    }
    // Report work tables: the info database, reached from the company's
    // connection under the name "vjinfo" (on the server: schema vjwork).
    if (!conn->IsPostgres() && gInfoConn && !gInfoConn->FilePath().isEmpty()) {
        try {
            conn->Execute(QStringLiteral("ATTACH DATABASE ? AS vjinfo"), {gInfoConn->FilePath()});
        } catch (const db::DbError& e) {
            CloseCompanyConnections();
            MsgBox(QStringLiteral("The report work tables in %1 could not be reached: %2")
                       .arg(QDir::toNativeSeparators(gInfoConn->FilePath()), e.Description()),
                   vbCritical);
            return false;
        }
    }

    // Day-book closing pins a user who is not an administrator to one date.
    db::Recordset opt = conn->OpenRecordset(QStringLiteral("SELECT * FROM Sysprm") + db::sql::Limit(1));
    const bool closeDayBook = !opt.Eof() && opt.HasField(QStringLiteral("CloseDayBook"))
        && mdlGeneral::NullToNum(opt.Field(QStringLiteral("CloseDayBook"))) != 0;
    if (closeDayBook && gUserType != QLatin1String("ADMIN")) {
        gLoginDate = gEntryDateFrom = gEntryDateTo = closing;
        if (gCompanyOpenUi.setLoginDate)
            gCompanyOpenUi.setLoginDate(gLoginDate);
    }
    if (gCompanyOpenUi.setCaption)
        gCompanyOpenUi.setCaption(MainCaption(companyName, gFyStart, gFyEnd));

    // Due scheduled transactions and reminder memos.
    const int mode = opt.Eof() || !opt.HasField(QStringLiteral("stid")) ? 0 : int(mdlGeneral::NullToNum(opt.Field(QStringLiteral("stid"))));
    if (mode == 0) {
        bool due = false;
        try {
            due = !conn->Scalar(QStringLiteral("SELECT 1 FROM shedtran WHERE date <= ?") + db::sql::Limit(1), {gLoginDate}).isNull()
                || !conn->Scalar(QStringLiteral("SELECT 1 FROM remmemo WHERE memodate = ?") + db::sql::Limit(1), {gLoginDate}).isNull();
        } catch (const db::DbError&) {
            due = false;
        }
        if (due && MsgBox(QStringLiteral("There are scheduled transactions/Reminders. Do you want to open in a window?"),
                          vbYesNo, QStringLiteral("VJ Vendora+ ")) == vbYes
            && gCompanyOpenUi.showScheduledTransactions)
            gCompanyOpenUi.showScheduledTransactions();
    }

    GetOptions();
    if (gCompanyOpenUi.stopReminderPoll)
        gCompanyOpenUi.stopReminderPoll();
    return true;
}

} // namespace company
