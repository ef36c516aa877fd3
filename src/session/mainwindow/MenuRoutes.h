#pragma once
#include "platform/db/Connection.h"
#include <QList>
#include <QString>
#include <QVariant>

// What each menu command of the Masters, Activities, Stock Reports,
// Additional Reports, Financial Reports and Tools menus opens, as one table.
// The menus, the toolbar's short codes and the touch-screen launcher all
// run their commands from here; an entry is enabled only while the window
// its row names is registered (shared/general/WindowRegistry.h).
namespace routes {

// What a row checks in the company database before its window opens.  A
// check that refuses shows its message and opens nothing.
enum class Check {
    None,
    OutwardTypes,     // user-made goods outward types exist
    VoucherTypes,     // user-made financial voucher types exist
    StockTransfer,    // more than one stock point
    NewInward,        // any goods inward type (built-in ones count)
    NewOutward,       // any goods outward type
    NewVoucher,       // any financial voucher type
    StockLines,       // stock lines in either stock table
    Vans,             // at least one van
    AnalysisParams,   // at least one analysis parameter
    Depreciation,     // asks whether the saved schedule stays (sets predep)
    BankAccounts,     // at least one account of type Bank
    AccountBranch,    // not a refusal: sets m_branchId of a new account
    ComingSoon,       // always refuses: the return is not built yet
    FileCompany,      // silently nothing on a server company (file-only tools)
};

struct Route {
    QString entry;    // the menu entry ("mnusac", "Stk_Ldgr(1)")
    QString window;   // the registry name of the window it opens
    QVariantMap vars; // public variables set before the window shows
    bool modal = true;
    bool newWindow = false; // a new instance on every use
    bool front = false;     // brought to the front after it shows
    bool hourglass = false;
    Check check = Check::None;
    int reportId = 0;       // > 0: the report option window of that report
    int registerKind = -1;  // 0..6: one register window per kind; 7..9: a new one each use
    bool ignoreErrors = false; // a failure while the window opens ends the command quietly
};

// How a row opens its window: a window registered as a factory is created by
// the main window, which sets the variables as its properties and follows
// the row (modal, new or shared, front, one register per kind); the register
// window "Maintain" registers that way.  A window registered as an opener
// gets the variables and shows itself.  A report row opens the report's own
// option window when one is registered for its id, else the shared report
// option window "RptOptions" with mRpt_ID, else runs the report routine.
//
// Every row, in menu order.
const QList<Route>& Table();
// The row of a menu entry; null when the entry has none.
const Route* Find(const QString& entry);

// Runs the row's check on the company connection, with its messages.  A
// check that needs the database refuses silently without a connection.
// True when the window may open; vars gets what the check decides
// (predep, m_branchId).
bool PreCheck(const Route& r, db::Connection* conn, QVariantMap& vars);

// Whether the row's window can open now: its window (or, for a report, the
// report's option window, report routine or the shared report option window)
// is registered.  A row without a window (Coming Soon) is always available.
bool Available(const Route& r);

// The touch-screen launcher's groups and their buttons: each button runs a
// menu entry as the menu would.  Groups in the launcher's left column, top
// to bottom; button i of a group carries the tag base + i + 1.
struct TouchButton {
    QString caption;
    QString entry;
};
struct TouchGroup {
    QString name;    // the group button's control name
    QString caption;
    int tagBase = 0;
    QList<TouchButton> buttons;
};
const QList<TouchGroup>& TouchGroups();
// The entry behind a button's tag ("301" -> "mnusac"); empty for none.
QString TouchEntry(const QString& tag);

// The registry name of the register window (register kinds).
inline const QString kRegisterWindow = QStringLiteral("Maintain");

} // namespace routes
