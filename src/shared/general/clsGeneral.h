#pragma once
#include "platform/db/Connection.h"
#include <QList>
#include <QString>
#include <array>

// The general helper class.
class clsGeneral {
public:
    // A rupee amount in words in the Indian units (crore, lakh, thousand,
    // hundred) with paise, as printed on vouchers: "Rs. " + words + " Only".
    // Every blank and capital is part of the printed text.  A negative amount
    // reads as its absolute value.
    QString convtext(double dbno);
    // The words alone, without "Rs. " and " Only".  A single paise digit is
    // joined with "and " after rupees (AfterRupees), or always (Always, as the
    // documents' "Rupees ..." wording has it).
    enum class PaiseAnd { AfterRupees, Always };
    QString AmountWords(double dbno, PaiseAnd paiseAnd);

    // One row of a shortcut key list: the key as shown and what it does.
    struct ShortKey {
        QString key;
        QString description;
    };
    // The shortcut keys of list 1 (stock document entry), 2 (voucher entry)
    // or 3 (item-based entry); any other number gives an empty list.  The
    // Short_Keys window shows them.
    static QList<ShortKey> ShortKeyList(int listNo);

    // Opens the document behind a report line in its entry window, in edit
    // mode: a voucher through the registry's "frmReceipts" (Doc_id, edmode,
    // LockData), any other document through "OpenStockDocument" (edmode,
    // TransId, DocumentId, EdFileId, and ReadOnlyDocument when its date is
    // archived or later documents were made from it).  The inward half of a
    // stock transfer opens its outward half.  The window gets the document's
    // edit lock ("DH'" + id, "VH'" + id for a van document) and releases it
    // when it closes; when no window opens, no lock is kept.
    // False only when the document is being edited elsewhere; true in every
    // other case (id 0, deleted, refused by the closed day book, no window).
    static bool OpenDocument(int docId, db::Connection& conn);

private:
    // Amount text of 13 characters: ten integer digits, ".", two decimals.
    void SplitDigits(const QString& amountText);
    // paiseAnd: a single paise digit is joined with "and " (so that after
    // rupees it cannot run into the rupee words).
    void BuildWords(bool paiseAnd);
    QString JoinWords() const;
    static QString UnitWord(int digit);
    static QString TensWord(int digit);
    static QString TeenWord(int digit);
    // Words of a whole number of rupees below ten crore and its paise, from
    // the lakh slots on (used for the crore count and the rest of amounts of
    // a thousand crore and more).
    QString WordsBelowCrore(qint64 rupees, int paise, bool paiseAnd);

    std::array<int, 14> d{};     // d[1] .. d[13]
    std::array<QString, 14> w{}; // w[1] .. w[13]
};
