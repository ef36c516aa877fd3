#pragma once
#include "platform/db/Connection.h"
#include "session/login/RightsTree.h"
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

// Users and their rights, as the users window works on them: the lists of
// users and companies, the entry being made (a new user or an edited one),
// its checks, and the writes to the core database.  Only an administrator
// saves or deletes; that is checked here, where the writes run.
namespace usersecurity {

struct UserRow {
    int uid = 0;
    QString name;
};

struct CompanyRow {
    QString cid;
    QString name;
    bool deactive = false;
};

enum class Mode { Browsing, New, Edit };
// The box a refused save sends the focus to.
enum class Field { None, UserName, Password, ShortName, Companies };

struct Outcome {
    bool ok = true;
    QString message; // shown to the user when not empty
    QString title;   // "" the program's default
    Field focus = Field::None;
    bool generalTab = false; // switch to the General tab
};

// The uid of a new user, from the core database's counter (never one in use,
// never handed to two desktops).  It commits at once: call it before the
// saving transaction opens; inside one it throws.
int ReserveUserId(db::Connection& core);

// True for the system-defined user and for users of type ADMIN.
bool IsAdministrator(db::Connection& core, int uid);

class UserSecurityModel {
public:
    // The acting (logged-in) user and the open company ("" for none).
    UserSecurityModel(db::Connection& core, int actingUid, const QString& openCompanyId);

    // Whether the acting user may use the window at all.
    bool MayManage() const;

    // The users (of the open company, when one is open) ordered by uid, and
    // every company ordered by cid.
    void Refresh();
    QList<UserRow> users;
    QList<CompanyRow> companies;
    int CompanyIndex(const QString& cid) const;

    // The entry.
    Mode mode = Mode::Browsing;
    int userId = 0;
    QString editedUserName;      // upper case; "ADMIN" is the deactivation account
    bool editedIsAdministrator = false;
    QString userName, password, shortName;
    QStringList tickedCids; // the companies ticked, in any order
    QDate validFrom, validTo;
    RightsTree tree;

    bool IsDeactivationAccount() const { return editedUserName == QLatin1String("ADMIN"); }
    // Whether the Tasks tab belongs to the entry.
    bool ShowsRights() const { return mode == Mode::New || (mode == Mode::Edit && !editedIsAdministrator); }

    // Empties the boxes, the tree's ticks and the ticked companies.
    void ClearEntry();
    // Starts a new, ordinary user.
    void New();
    // Takes a user into the entry: its name, short name, companies (for the
    // deactivation account: its deactivated ones) and, unless it is an
    // administrator, its rights in the last of its companies.  False when
    // there is no such user.
    bool Edit(int uid);
    // A company row clicked by the user: while an existing user who is not
    // an administrator is edited, the tree shows that user's rights in the
    // company (unsaved ticks are replaced).  A new user's tree is never
    // filled from another user's rights.
    void CompanyClicked(const QString& cid);
    // Runs the checks and writes the user, its company access and rights in
    // one transaction.  On success the entry is cleared and browsing resumes.
    Outcome Save();
    // Deletes a user with its rights and company links, in one transaction.
    // The confirmation is the caller's.
    Outcome Delete(int uid);
    void Cancel();

private:
    bool Taken(const QString& column, const QString& value) const;
    void WriteUser(int uid);

    db::Connection& m_core;
    int m_actingUid;
    QString m_openCompanyId;
};

} // namespace usersecurity
