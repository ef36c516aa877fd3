#pragma once
#include "session/company/clsCompany.h" // gCompanyState, gCompanyGSTIN, gCompanyDL20B
#include "shared/general/HouseStyle.h" // gScreenWidthPx, gScreenHeightPx
#include <QDate>
#include <QString>
#include <functional>

// The login confirmation: it turns a user name and password that pass the
// check into a session (user globals, remembered login, menus), then opens
// the chosen company for the login date, loads the options that follow the
// login and lets the windows show what depends on them.

// What the login asks of the main window (it fills these in).
struct LoginUi {
    std::function<void(const QString& text)> setUserPanel;  // status bar panel 2
    std::function<void(const QDate& date)> setDatePanel;    // status bar panel 6
    std::function<void()> showLoggedInMenus;                // every logged-in user
    std::function<void()> showAdminMenus;                   // administrators
    std::function<void()> showConsolidationMenu;
    std::function<void(bool visible)> setVatRateChangeMenu; // Tools, "Change VAT Rate"
    std::function<void(bool visible)> setTransportBillMenu; // "Transport Bill"
    std::function<void(bool visible)> setDayWiseBackupMenu; // "&Day Wise Backup And Restore"
    std::function<void()> showVehicleReminders;             // modal
    std::function<void()> showTouchScreen;                  // modeless, in front
    std::function<void()> showChequeReminders;              // the View entry, then the window (modal)
};
extern LoginUi gLoginUi;

// Runs after the options of a login are loaded, when GST applies to the
// login and its company is open: the GST data seeding.
extern std::function<void()> gAfterLoginHook;

// Session values of the login.

namespace login {

struct LoginForm {
    QString userName;
    QString password;
    QString companyName; // empty: log in without opening a company
    QDate loginDate;
    bool remember = false;
    QString token; // the remembered login's token, used when password is empty
};

enum class LoginStop {
    None,
    Refused,     // "Invalid User Name or Password": back to the user name
    CaseDiffers, // "Invalid Password": back to the password
    NoUser,      // "USER NAME or PASSWORD Invalid": the password selected
};

// Administrator: the user name "admin" or the user type ADMIN, in any case.
bool IsAdministrator(const QString& typedName, const QString& userType);

// The check and the user's part of the session: the login date, the stored
// clear password replaced by its hash, the remembered login, gUserId,
// gUserType and gUserName, the status bar and the menus of a logged-in user
// (and of an administrator).  Shows the message of a refusal and returns it.
LoginStop ConfirmCredentials(const LoginForm& form);

// The rest, after the login window has closed: the company opened for the
// login date, the options of the login, the back-date lock and the windows
// and menus that follow the options.  Returns whether the company opened.
bool StartSession(const QString& companyName);

} // namespace login
