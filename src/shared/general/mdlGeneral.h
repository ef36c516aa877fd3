#pragma once
#include <QAbstractItemModel>
#include <QDate>
#include <QList>
#include <QString>
#include <QVariant>

class QObject;
namespace db { class Connection; }

// The general helper module: null-safe field reads, amount formatting,
// rounding, edit locks and the document id counters.
namespace mdlGeneral {

// The pattern every caller passes to the null-safe number reader.
inline const QString kNumFormat = QStringLiteral("#########0.0000000");

enum class RoundMode { HalfAwayFromZero, HalfToEven };
// The one rounding helper of the program.
double Round(double value, int decimals, RoundMode mode = RoundMode::HalfAwayFromZero);

// Null and empty read as 0 (an empty value in the caller's variable becomes
// 0); a number comes back rounded to the pattern's decimals; text that is not
// a number reads as 0.
double NullToNum(QVariant& value, const QString& format = kNumFormat);
double NullToNum(const QVariant& value, const QString& format = kNumFormat);
inline double NullToNum2(QVariant& value, const QString& format = kNumFormat) { return NullToNum(value, format); }
// Null reads as the empty text; numbers in their plain shortest form.
QString NullToStr(const QVariant& value);

// Amount to text: Decimals decimals, Indian (lakh, crore) or plain thousands
// grouping; a zero is blank with BlankZero, "---" with BlankZero and DashZero.
QString FormatAmount(double amount, int decimals = 2, bool blankZero = false, bool indianStyle = true,
                     bool dashZero = false);
// Rewrites the non-blank cells of the given columns of every data row (row 0
// is the heading row of a grid model) as Indian amounts, zeros blank.
void FormatGridAmounts(QAbstractItemModel* grid, const QList<int>& columns);

// "state bank of india" -> "SBOI".
QString NameInitials(const QString& name);
double DateToYMD(const QDate& date);
// 20240105 -> "05/Jan/2024"; 0 -> an empty value.
QVariant YMDToDate(int number);

void SetRateFormat();
void SetPcsFormat();
// Windows call it at load; it does nothing.
inline void FormKeyHook(QObject*, int, bool) {}

// Edit and number locks.  Returns a handle, or 0 when the key is held by
// another session (or already by this one).
int AcquireEditLock(const QString& key);
void ReleaseEditLock(const QString& key, int handle);
// The lock file of a key in the open year's data folder.
QString LockFilePath(const QString& key);
// Drops every lock this session holds (log off, company close).
void ReleaseAllEditLocks();

// Reserves blocks of ids on a connection: for each counter name (comma
// list), its first id, as a comma list.  Outside a transaction the counters
// move and commit at once, so a save that fails later leaves a gap, never a
// duplicate, and no other desktop waits on the counter row.  Inside the
// caller's transaction they move with it.  Shows nothing: any failure (an
// unknown counter, a bad increment, lists of different lengths) throws
// DbError and moves no counter of this call.  A save reserves its ids with
// this before it opens its transaction.
QString NextDocMaxIds(db::Connection& conn, const QString& names, const QString& increments);
// The same on gCompanyConn for callers that take "" on failure: outside a
// transaction a failure is shown and "" returned; inside one it throws (no
// message box while a write lock is held; the caller rolls back, then
// reports).
QString NextDocMaxIds(const QString& names, const QString& increments);

} // namespace mdlGeneral
