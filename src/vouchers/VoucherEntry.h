#pragma once
#include "platform/db/Connection.h"
#include "vouchers/Voucher.h"
#include <QChar>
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
