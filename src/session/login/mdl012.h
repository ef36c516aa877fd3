#pragma once
#include "platform/db/Connection.h"
#include <QString>
#include <QStringList>
#include <functional>

// View modes.  Every document and posting row carries a series class 0..3
// (Doc_Type): 0 only in the "Actual" view, 1 in both, 2 and 3 in the
// accounting view.  A mode is a set of classes, written as one of eleven
// texts ("0", "1", "2", "3", "0,1", "1,2,3", "1,2", "1,3", "2,3", "0,1,2",
// "0,1,2,3"); each window keeps its own.  With the company option ZeroAcc
// (gViewModesOn) off, nothing is filtered.
//
// Task types key the mode passwords and captions (tables Taskmode and
// DispOpt of the company): 0 stock document entry, 1 inventory reports and
// registers, 2 voucher entry and the account master, 3 accounting reports,
// registers and the document register; -1 holds the reset key.
namespace mdl012 {

// The known modes, in the order of their ModeTag (0..10).
const QStringList& ModeTexts();
// The ModeTag of a mode text (exact comparison); -1 for any other text.
int ModeTag(const QString& modeText);
inline bool IsKnownMode(const QString& modeText) { return ModeTag(modeText) >= 0; }

// (0 when entry, else 1) + (2 when accounts, else 0).
inline int TaskTypeOf(bool entryWindow, int accountsSide) { return (entryWindow ? 0 : 1) + (accountsSide ? 2 : 0); }

// The condition to add to a WHERE clause for each table switched on, e.g.
// " And DayBook.Doc_Type in (1,2,3) ".  Empty when view modes are off or the
// mode is empty.  A text that is not one of the eleven modes never reaches
// the SQL: its condition matches no row.
QString GetModeFilter(const QString& modeText, bool docHeader, bool dayBook, bool tcBook, bool vanHeader = false,
                      bool ordHeader = false, bool shedule = false);

// "(" + short caption + ")" + gUserName, or gUserName alone for a text
// without a ModeTag.  Without a company the short caption is the tag number.
QString ModeCaption(const QString& modeText, int taskType);
// Shows ModeCaption in the main window's status bar (panel 2) while view
// modes are on.
void ShowModeCaption(const QString& modeText, int taskType);

// Key codes as the view-mode hot keys compare them: F1..F12 are
// 112..123, letters and digits their upper-case character codes; Shift 1,
// Ctrl 2, Alt 4.
int KeyCodeOf(int qtKey);
int ShiftCodeOf(int qtModifiers);

// The hot keys of the view modes on a window's key-down: the reset key
// (closes every child window, mode "3") and the change key (asks the mode
// password, then the mode).  Returns the window's new mode; keyCode and
// shift are zeroed when the change key was taken.  Errors keep the mode.
QString CheckModeHotKey(int& keyCode, int& shift, const QString& modeText, bool entryWindow, int accountsSide,
                        bool changeKeyOn = true);

// Asks the mode password of the task type and, when it is right, the new
// mode.  Returns the chosen mode, or modeText unchanged.
QString AskModeChange(const QString& modeText, bool entryWindow, int accountsSide);

// True when the password unlocks the task type (a stored clear value is
// accepted once and replaced by its hash).
bool CheckModePassword(db::Connection& company, int taskType, const QString& password);
// Sets the mode password of a task type (stored as a salted hash).
void SetModePassword(db::Connection& company, int taskType, const QString& password);

// The caption of a mode in the chooser (DispOpt.ModeCap): "Actual",
// "Accounting", or the mixed mode's; "Accounting" for a text without a
// tag; empty while view modes are off.
QString ChngModeDisplay(const QString& modeText, int taskType);
// The mode that a choice of the chooser stands for: 0 "Actual", 1 "Both" /
// "All", 3 "Accounting".
QString ModeOfChoice(int option, int taskType);

// The windows the view modes use (the windows layer fills them in).
struct ModeUi {
    // The password box: the typed text, "" when closed without it.
    std::function<QString()> askPassword;
    // The chooser: true when confirmed, with the chosen mode in *mode.
    std::function<bool(int taskType, int accountsSide, QString* mode)> chooseMode;
    std::function<void()> closeAllChildWindows;
};
extern ModeUi gModeUi;

} // namespace mdl012
