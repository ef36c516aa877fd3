#pragma once
#include "platform/files/Settings.h"
#include "session/company/CompanyOptions.h"
#include "session/company/clsCompany.h"
#include "session/login/LoginOptions.h"
#include "session/login/LoginSession.h"
#include "session/login/mdl012.h"
#include "session/startup/Installation.h"
#include "shared/general/SessionState.h"
#include "support/TestSupport.h"

#include <QDir>

namespace logintest {

// A core database with the administrator (uid 1, password "admin"), an
// ordinary user Ravi (uid 2, an older clear password "Secret"), and three
// companies he may open: Alpha Traders (deactive Null), Beta Stores
// (deactivated) and Gamma Agencies (0), with years from 2016 to 2018.
inline void AddUsersAndCompanies(db::Connection& core)
{
    const auto um = db::Ident(QStringLiteral("[user master]"), core.dialect());
    const auto cm = db::Ident(QStringLiteral("[company master]"), core.dialect());
    const auto cu = db::Ident(QStringLiteral("[company users]"), core.dialect());
    core.Execute(QStringLiteral("INSERT INTO %1 (uid, uname, password, user_short, user_type) VALUES (2, 'Ravi', 'Secret', 'RV', '')").arg(um));
    core.Execute(QStringLiteral("INSERT INTO %1 (cid, Companyname, deactive, State, GSTIN) VALUES "
                                "('101', 'Alpha Traders', NULL, 'Andhra Pradesh', '37AAAAA0000A1Z5'), "
                                "('102', 'Beta Stores', 1, NULL, NULL), ('103', 'Gamma Agencies', 0, NULL, NULL)")
                     .arg(cm));
    for (const char* cid : {"101", "102", "103"})
        for (int uid : {1, 2})
            core.Execute(QStringLiteral("INSERT INTO %1 (cid, uid) VALUES (?, ?)").arg(cu), {QString::fromLatin1(cid), uid});
    for (int y : {2016, 2018, 2017})
        core.Execute(QStringLiteral("INSERT INTO fy (cid, fy, startdt, enddt) VALUES ('101', ?, ?, ?)"),
                     {y, QDate(y, 4, 1), QDate(y + 1, 3, 31)});
}

// The session's login hooks and option globals back to the start.
inline void ResetLoginState()
{
    gLoginUi = {};
    gAfterLoginHook = {};
    gCompanyOpenUi = {};
    mdl012::gModeUi = {};
    options::ResetAll();
    gGSTApplyDate = {};
    gGSTOn = 0;
    gCompanyState.clear();
    gCompanyGSTIN.clear();
    gCompanyDL20B.clear();
}

// A private installation folder for the test (VJ_HOME).
class TempHome {
public:
    TempHome()
    {
        m_old = qgetenv("VJ_HOME");
        qputenv("VJ_HOME", dir.path().toUtf8());
        settings::Reset();
    }
    ~TempHome()
    {
        if (m_old.isEmpty())
            qunsetenv("VJ_HOME");
        else
            qputenv("VJ_HOME", m_old);
        settings::Reset();
    }
    QString Path(const QString& name) const { return dir.filePath(name); }
    QTemporaryDir dir;

private:
    QByteArray m_old;
};

} // namespace logintest
