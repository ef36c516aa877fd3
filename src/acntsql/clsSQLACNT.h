#pragma once
// The accounting query builder: every member returns a statement (text and
// bound values) with one meaning on both engines.  Reports, masters,
// documents and vouchers take their balance and register SQL from here.
#include "platform/db/Dialect.h"
#include <QDate>
#include <QString>
#include <QVariantList>

namespace acntsql {

// A statement ready for db::Connection::OpenRecordset(text, values).
// An empty text means there is nothing to run (an unknown dialect, or an
// empty selection that can give no rows).
struct Statement {
    QString text;
    QVariantList values;
    bool IsEmpty() const { return text.isEmpty(); }
};

} // namespace acntsql

// Members are declared here and defined one unit per query family.
class clsSQLACNT {
public:
    using Statement = acntsql::Statement;

    // ---- Opening rows of accounts (Doc_ID -1, dated before the year start) --
    // book: "daybook" or "tcbook" (any case); another name gives an empty
    // statement.  modeCond: a view-mode condition from mdl012::GetModeFilter
    // (our own text, never user input), appended as it stands.  branch > 0
    // limits the rows to that Div_No.
    //
    // The bill-wise opening rows of an account, by Sr_No.  byDocId (the
    // trade type that keeps openings by document id): Doc_ID = -1 instead of
    // the date.
    Statement GetACNT002(int accNo, const QString& book, const QString& modeCond, int branch,
                         const QDate& fyStart, bool byDocId) const;
    // Deletes the opening rows of an account from one book.
    Statement GetACNT008(int accNo, const QString& book, const QString& modeCond, int branch,
                         const QDate& fyStart) const;
    // One column "opbal": the day book's openings of every account but 5,
    // debits (D, P) positive.  Null when there are none.
    Statement GetACNT009(const QString& modeCond, int branch, const QDate& fyStart) const;
    // The amount and type of an account's single opening: the sub book when
    // controlAccNo > 0, else the day book.
    Statement GetACNT012(int controlAccNo, int accNo, const QString& modeCond, int branch,
                         const QDate& fyStart) const;
    // ---- end of opening rows ------------------------------------------------
};
