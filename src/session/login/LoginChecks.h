#pragma once
#include "platform/db/Connection.h"
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

// What the login window asks of the core and info databases: the check of a
// user name and password, the user's companies and their financial years,
// the remembered login and a few company values.  User names compare without
// regard to letter case on both engines; names and passwords reach the
// database only as parameters.
namespace login {

enum class Credential {
    Refused,     // no such user, or a wrong password
    CaseDiffers, // an older clear password that differs from the typed one only in letter case
    Verified,
};

struct CredentialCheck {
    Credential outcome = Credential::Refused;
    int uid = 0;
    bool clearStored = false; // verified against a clear value (to be replaced by its hash)
};

// Checks a typed user name and password against [user master].
CredentialCheck CheckCredential(db::Connection& core, const QString& userName, const QString& password);
// Replaces a user's stored clear password by the salted hash of the typed
// one (only while the row still holds that clear value).
void ReplaceClearPassword(db::Connection& core, int uid, const QString& password);
// Verifies a password of a logged-in user against the stored hash (a clear
// value is accepted once, exactly, and replaced by its hash).
bool VerifyUserPassword(db::Connection& core, int uid, const QString& password);

// The uid of the user of that name; 0 when there is none.
int UserIdOf(db::Connection& core, const QString& userName);

// The user's companies that are not deactivated, by name.
QStringList CompaniesOf(db::Connection& core, const QString& userName);

struct FinYear {
    int fy = 0;
    QDate start;
    QDate end;
    // "01/04/2018 To 31/03/2019"
    QString Text() const;
};
// A company's financial years, newest first.
QList<FinYear> YearsOf(db::Connection& core, const QString& companyName);

// Only the system-defined user (uid 1) picks the year at login.
inline bool MayPickYear(int uid) { return uid == 1; }
// The login date a chosen year gives: its last day, or today when that is later.
QDate LoginDateForYear(const FinYear& y, const QDate& today);

// The date from which GST applies (gGSTApplyDate), from the core database's
// Sysprm; a missing or unreadable value leaves the global as it is.
void Get_GSTApplyDate(db::Connection& core);
// A company's GSTIN, Null as ""; a failed read leaves *out unchanged.
struct CompanyDetails {
    QString town, state, gstin, dl20b;
};
bool ReadCompanyDetails(db::Connection& core, const QString& companyName, CompanyDetails* out);

// The remembered login: the user name (info database, with the tick), and
// the password only when the user ticked the box, in a file of the
// installation folder that only the user can read.
struct RememberedLogin {
    QString userName;
    QString password;
    bool save = false;
};
// The file that holds a remembered password.
QString RememberedPasswordFile();
RememberedLogin ReadRememberedLogin(db::Connection* info);
// Ticked: keeps the name and the password.  Unticked: keeps nothing of the
// password (the file is removed) and the next login window starts empty.
void WriteRememberedLogin(db::Connection* info, const QString& userName, const QString& password, bool save);

} // namespace login
