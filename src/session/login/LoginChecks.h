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

// Checks a typed user name and password against [user master].  An unknown
// user name takes as long as a wrong password.
CredentialCheck CheckCredential(db::Connection& core, const QString& userName, const QString& password);
// Checks a remembered-login token of the user (its hash is kept with the user).
CredentialCheck CheckToken(db::Connection& core, const QString& userName, const QString& token);
// A new password for the user; it revokes the user's remembered login.
void ChangePassword(db::Connection& core, int uid, const QString& newPassword);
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

// The remembered login: the user name (info database, with the tick) and a
// random token in a file of the installation folder that only the user can
// read; the user's row keeps the token's hash.  No password is kept.
struct RememberedLogin {
    QString userName;
    QString token;
    bool save = false;
};
// The file that holds the remembered token.
QString RememberedLoginFile();
RememberedLogin ReadRememberedLogin(db::Connection* info);
// Ticked: keeps the name and a token for the user (a new one unless the login
// used the remembered token).  Unticked: revokes the user's token, removes
// the file, and the next login window starts empty.
void WriteRememberedLogin(db::Connection& core, db::Connection* info, int uid, const QString& userName, bool save,
                          const QString& usedToken = {});

// The company the user last opened ("" when none is known).
QString LastCompanyOf(int uid);
void KeepLastCompany(int uid, const QString& companyName);

} // namespace login
