#pragma once
#include <QString>
#include <QStringList>
#include <QVariantList>

// The commands the main window sends to its active child window.  The list,
// the maintenance, entry-grid, final-accounts and report pop-up menus share
// them: a child window pops one of those menus up (after switching off the
// entries it does not answer), and the entry the user picks comes back to it
// as one of these names.  Every entry, register and report window implements
// this interface next to its QWidget base and answers the names of the
// entries it leaves visible.
class ActiveChildCommands {
public:
    virtual ~ActiveChildCommands() = default;
    // Runs the command `name` (one of childcmd::All()) with its arguments.
    // Returns false when this window does not answer that name.  A failure
    // inside the command may throw; the main window reports it.
    virtual bool ChildCommand(const QString& name, const QVariantList& args) = 0;
};

namespace childcmd {

// Maintenance menu (lists and trees of masters and documents).
inline const QString Find_Click = QStringLiteral("Find_Click");
inline const QString New_Click = QStringLiteral("New_Click");
inline const QString Edit_Click = QStringLiteral("Edit_Click");
inline const QString AnotherDoc_Click = QStringLiteral("AnotherDoc_Click");
inline const QString Delete_Click = QStringLiteral("Delete_Click");
inline const QString Cancel_Click = QStringLiteral("Cancel_Click");
inline const QString Select_Click = QStringLiteral("Select_Click");
inline const QString Options_Click = QStringLiteral("Options_Click");
inline const QString Cform_click = QStringLiteral("Cform_click");
inline const QString BillCheck_Click = QStringLiteral("BillCheck_Click");
inline const QString BillVerified_Click = QStringLiteral("BillVerified_Click");
inline const QString Preview_Click = QStringLiteral("Preview_Click");
inline const QString Refresh_Click = QStringLiteral("Refresh_Click");
inline const QString Close_Click = QStringLiteral("Close_Click");
inline const QString Help_Click = QStringLiteral("Help_Click");
inline const QString cmdLedger = QStringLiteral("cmdLedger"); // presses the window's Ledger button
inline const QString CollapseAll = QStringLiteral("CollapseAll");
inline const QString ExpandAll = QStringLiteral("ExpandAll");
// Inward menu (document and voucher entry grids).
inline const QString GetAccountSelection = QStringLiteral("GetAccountSelection");
inline const QString GetVATAccountSelection = QStringLiteral("GetVATAccountSelection"); // () or (1: SGST)
inline const QString getcharges = QStringLiteral("getcharges");
inline const QString Show_Analysis = QStringLiteral("Show_Analysis");
inline const QString DisplaySalorPur = QStringLiteral("DisplaySalorPur"); // (bool sales)
inline const QString DeleteRow = QStringLiteral("DeleteRow");
inline const QString InsertRow = QStringLiteral("InsertRow"); // (bool before)
// Balance-sheet options (final accounts window).
inline const QString NextLevel = QStringLiteral("NextLevel");
inline const QString BackLevel = QStringLiteral("BackLevel");
inline const QString PreivewReport = QStringLiteral("PreivewReport");
inline const QString PrintReport = QStringLiteral("PrintReport");
inline const QString GetAccountLedger = QStringLiteral("GetAccountLedger");
// Report pop-up (ledger-style report window).
inline const QString PreviewClicked = QStringLiteral("PreviewClicked");
inline const QString TextPrintClicked = QStringLiteral("TextPrintClicked");
inline const QString ZoomClicked = QStringLiteral("ZoomClicked");
inline const QString ChangeselectionClicked = QStringLiteral("ChangeselectionClicked");
inline const QString RefreshClicked = QStringLiteral("RefreshClicked");
inline const QString CloseClicked = QStringLiteral("CloseClicked");
inline const QString Helpclicked = QStringLiteral("Helpclicked");

// Every name above.
const QStringList& All();

enum class Result {
    Done,
    NoActiveChild,
    NotAnswered, // the window has no such command
    Failed,      // the command threw; `error` holds its message
};

// Sends one command to a child window (none: NoActiveChild).  Catches what
// the command throws, so a failing child never ends the program.
Result Send(ActiveChildCommands* child, const QString& name, const QVariantList& args, QString* error = nullptr);

} // namespace childcmd
