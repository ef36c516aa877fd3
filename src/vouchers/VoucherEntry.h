#pragma once
#include "platform/db/Connection.h"
#include "shared/lists/PickListQuery.h"
#include "vouchers/Voucher.h"
#include <QChar>
#include <QSet>
#include <functional>
#include <optional>
#include <vector>

// What the voucher entry window decides without widgets: the grid's captions
// and base widths, which accounts a line may take, the line account by typed
// code, the series and extension boxes.
namespace vouchers {

// Header captions of the line grid, one per column (ColumnCount of them).
QStringList LayoutHeaders(const VoucherType& t);
// Base widths in twips per column; 0 is a hidden column.  billNoOn: a
// receipt of a company with a default sale bill series shows "BillNo".
std::vector<int> BaseColumnWidths(const Voucher& v, bool billNoOn);

// The facts of an account the admission rule reads.
struct AccountFacts {
    int id = 0;
    QString type;         // Act_Type
    QString mainGroup;    // Act_MG
    QString category;     // Act_Cat
    QVariant subAccount;  // Act_CA (may be Null)
};
// Whether a line of this voucher may take the account: one rule for the
// typed code, the account list and the narration pick.  salestype: the
// type's TTYPES.Salestype (journals take bank accounts when not 0).
bool AdmitsLineAccount(const VoucherType& t, int headerAccountId, int salestype, const AccountFacts& a);
// The same rule as bound SQL over Accmst aliased "a": " AND ..." with values
// appended (for the account list).
QString AdmissionSql(const VoucherType& t, int headerAccountId, int salestype, QVariantList& values);

// A line filled from a typed code.
struct LineAccountResult {
    bool filled = false;
    QString message;      // a refusal to show ("Bank Accounts are not Allowed.")
};
// Looks the trimmed code up (bound), checks the admission rule, and fills
// the line: code, name, town, account id and the default narration.
LineAccountResult ResolveLineAccount(db::Connection& conn, Voucher& v, int row, const QString& code, int salestype);
// The line's account chosen from the list: fills code and name, and a
// blank narration gets the list default.
void FillLineFromList(db::Connection& conn, Voucher& v, int row, int accountId, const QString& code,
                      const QString& name, const QString& town);
// The first standard narration of the account's name; else the default of
// the kind (typed code and list differ in their blanks).
QString DefaultNarration(db::Connection& conn, const QString& docType, const QString& accountName, bool fromList);

// The extension box: letters become capitals, every other key but
// Backspace is refused (nullopt).
std::optional<QChar> ExtensionKey(QChar c);
// The number the series box gives back when it is left: the loaded number
// when an edited voucher's own series is typed (any case), else the next.
int SeriesBoxNumber(db::Connection& conn, const Voucher& v, const QString& series);
// A receipt already refers to the sale bill, in the day book or the sub
// book; the rows of the voucher being edited (editingDocId) are left out.
bool ReceiptExistsForBill(db::Connection& conn, int billDocId, int editingDocId);

// The header account a new voucher starts with: the type's default
// (Cash_naccno for trmode 0 and 1, Sub_naccno for 2), else the first cash
// (trmode 0, 2) or bank account by name; id 0 when there is none.
struct HeaderAccount {
    int id = 0;
    QString name;
};
HeaderAccount DefaultHeaderAccount(db::Connection& conn, const VoucherType& t);

// The header account's balance as shown: absolute amount and side.
struct Balance {
    double value = 0;
    QString text, side;
};
Balance FormatBalance(double balance, bool currencyFormat);

} // namespace vouchers

// ---- Lookups and balances of the entry window ------------------------------
namespace vouchers {

// The account list of a line: the book's accounts with their balances
// (rows of the view-mode set modes; empty: all), narrowed by the same
// admission rule the typed code obeys.  Every value is bound.
lists::PickQuery LineAccountListQuery(db::Connection& conn, const VoucherType& t, int headerAccountId,
                                      int salestype, const QString& modes);

// The header accounts the user may choose: cash (trmode 0, 2) or bank
// accounts for receipts, payments and journals; for debit and credit notes
// the parties of the type's book.  The lines' accounts are left out.
lists::PickQuery HeaderAccountListQuery(const Voucher& v);

// A header account pick: false (and nothing changed) when it was cancelled
// or gave no account, else the id and name are taken together.
bool ApplyHeaderPick(Voucher& v, const lists::PickResult& r);

// A line account pick: the analysis split goes when the account changes; a
// blank narration takes the list default; nothing more for a cancel or the
// line's own account.  True when the line took a new account.
bool ApplyLinePick(db::Connection& conn, Voucher& v, int row, const lists::PickResult& r);

// A pick from the standard narration list: the text (when not blank) and,
// for a line without an account, the narration's account when the line
// may take it.  True when anything changed.
bool ApplyNarrationPick(db::Connection& conn, Voucher& v, int row, int salestype, const QString& narration,
                        const lists::PickResult& account);

// The header account's balance before the day after date, on every branch:
// the cash account (6) from the cash receipts and payments, any other from
// its day-book rows.  modes: the view-mode set (empty: all rows).
double HeaderAccountBalance(db::Connection& conn, int accountId, const QDate& date, const QString& modes);
// A line account's balance before the day after date, of one branch (0: all).
double LineAccountBalance(db::Connection& conn, int accountId, const QDate& date, const QString& modes, int branch);
// The line balance as the caption shows it: "1,200.00 Cr ".
QString LineBalanceText(double balance, bool currencyFormat);

// The view-mode hot keys of one window.  The check reads the company's key
// table, so a key once found not to be a hot key is remembered; with view
// modes off no key changes the mode.
class ModeHotKeys {
public:
    using Check = std::function<QString(int& keyCode, int& shift, const QString& mode)>;
    ModeHotKeys(bool viewModesOn, Check check) : m_on(viewModesOn), m_check(std::move(check)) {}
    // The mode after the key (mode itself when the key is no hot key).
    QString Key(int keyCode, int shift, const QString& mode);

private:
    bool m_on;
    Check m_check;
    QSet<qint64> m_plain;
};

// The document parameters of a type, in order (row r is parameter r + 1).
struct DocParameter {
    QString name;
    int kind = 0;   // 0 number, 1 text, 2 logical, else date
};
std::vector<DocParameter> LoadDocParameters(db::Connection& conn, int tid);
// The text a parameter editor leaves in its cell: a number with two
// decimals (empty for zero), the text (at most 255), "True"/"False", a
// date as dd/MMM/yyyy (empty for no date).
QString ParamNumberText(double value, bool currencyFormat);
QString ParamLogicalText(bool checked);
QString ParamDateText(const QDate& d);
// What the number editor starts with: the cell's value without grouping.
double ParamNumberValue(const QString& cell);

// A date cell: "05/Apr/2015", "05/04/2015" or ISO; empty or not a date: null.
QDate CellDate(const QString& text);

// The cheque details dialog's arguments for a bank line, and its answer
// written back into the line's cheque cells (dates as dd/MMM/yyyy).
QVariantMap ChequeArgs(const Voucher& v, int row);
void TakeCheque(Voucher& v, int row, const QVariantMap& answer);

} // namespace vouchers
