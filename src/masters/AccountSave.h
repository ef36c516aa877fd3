#pragma once
#include "masters/Cls_COA.h"
#include "masters/OpeningRows.h"

#include <QList>
#include <QString>
#include <array>

// Loading an account or group into a plain record for the account window,
// and saving the window's record back: the checks with their messages, the
// id reserved before the transaction, then one transaction through Cls_COA
// (chart row, renames, openings, address, tax rates, budget).  Nothing here
// shows a message; the caller shows what comes back.
namespace masters {

// What the window holds for one account or group.
struct AccountForm {
    bool editing = false; // an existing row (accNo) is edited
    bool account = true;  // a ledger account; false: a group
    int accNo = 0;
    AccountRecord rec;    // name, type, code, trade type, control account, flags
    int parentId = 0;     // the group chosen in the tree; 0: none
    QString oldName;      // the name as loaded
    // Opening balance (accounts): bill-wise rows when billWise, else one amount.
    bool billWise = false;
    QList<OpeningLine> rows;
    double amount = 0;
    QString sign = QStringLiteral("Dr");
    AccountAddress address;
    QString photoFile;    // the stored photo path, as loaded
    // Profit & Loss and Trading.
    double cst = 0, sst = 0, addTax = 0, surCharge = 0;
    QString commodity;
    std::array<double, 12> budget{};
};

struct AccountLoadResult {
    bool found = false;
    AccountForm form;
    int level = 0;        // Rec_level of the row
    int recHigher = 0;
    double opBal = 0;     // Act_Opbal
    QString parentName;
};

// The row accNo with its address, tax rates, budget and openings for the
// branch (0: every branch), counting only the rows of the view-mode set
// modes ("" when view modes are off: every row).
AccountLoadResult LoadAccount(db::Connection& conn, int accNo, int branch, const QString& modes,
                              const QDate& fyStart);

struct SaveRequest {
    AccountForm form;
    int branch = 0;       // Div_No of the openings
    int sMode = 3;
    QString photoSource;  // a picture picked since the window opened; empty: none
    QString photoFolder;  // the company's photo folder
    OpeningRows::Check rowsCheck; // the bill-wise grid's check, when it is ticked
};

struct SaveResult {
    enum Focus { None, Code, Name, Group, Rows, Failure };
    bool saved = false;
    QString message;      // the refusal or failure to show
    Focus focus = None;
    int accNo = 0;        // the saved id
    int parentId = 0;
    int level = 0;
    QString mainGroup;
    QString photoFile;    // the stored photo path after the save
    bool topLevelRename = false;
    bool groupChanged = false;
    int row = 0;          // the grid row named by a Rows refusal (1-based)
};

// The save.  On a refusal or a failure nothing is written (a failed save of a
// new row leaves a gap in the ids) and the form stays as it was.
SaveResult SaveAccount(db::Connection& conn, const SaveRequest& req, const CoaContext& ctx);

// The photo's file name for an account: the id and the last four characters
// of the picked file's name (face.jpg for 215 gives 215.jpg).
QString PhotoFileName(int accNo, const QString& pickedFile);

} // namespace masters
