#pragma once
#include "platform/db/Connection.h"
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

// The queries of the pick lists, built from parts with bound parameters.
namespace lists {

// A caller's list query, in parts so that the pick list can add its own
// conditions and order without rewriting the caller's text.
// Every part is text written in the program: values go into params (never
// into the text), and a table or column name that comes from a caller goes
// through db::Ident.
struct PickQuery {
    QString select;      // "SELECT <columns> FROM <tables>"
    QString where;       // the caller's condition without WHERE; may be empty
    QString orderBy;     // without ORDER BY; account lists take the company's order instead
    QVariantList params; // for the "?" of select, then of where
    // The query as the caller wrote it.
    QString Sql() const;
};

// A finished statement.
struct Statement {
    QString sql;
    QVariantList params;
};

// Typed text for LIKE: "%", "_" and the escape character itself are found
// literally (ESCAPE '\').
QString EscapeLike(const QString& text);
// "%" + escaped text + "%".
QString ContainsPattern(const QString& text);
// The LIKE operator with its escape clause, the same on both engines.
inline const QString kLikeEscape = QStringLiteral(" ESCAPE '\\'");

// The account list as the pick list shows it: the caller's query with, in
// front of the caller's own condition, the typed text (contained in the
// name or the code; empty: none) and the caller's record filter (an SQL
// condition on the query's columns written in the program, such as
// "Act_type = ?", with its values in filterParams), ordered by name
// (accCodeOrder 0) or code.  The caller's text is not changed.
Statement AccountListStatement(const PickQuery& q, const QString& typed, const QString& filterString, int accCodeOrder,
                               const QVariantList& filterParams = {});

// What a pick list hands back: the chosen row, or chosen false on Cancel.
struct PickResult {
    bool chosen = false;
    int id = 0;
    QString code;
    QString name;
};

// The company's account order (Sysprm.Acc_codeOrder): 0 by name, other by code.
int AccCodeOrder(db::Connection& conn);

// The contact lines under an account list: ("Phone  : " + phone) + 18 blanks
// + ("Mobile : " + mobile), and ("Person : " + person) + 2 blanks + ("Area : "
// + area); a part whose value is empty is left out.  found is false when the
// account has no address row.
struct ContactLines {
    bool found = false;
    QString phone;
    QString area;
};
ContactLines AccountContactDetails(db::Connection& conn, qint64 actId);

// Column widths of the account pick list, in twips, for a list of inner
// width W: code (W-300-b)/6, name 4(W-300-b)/6 or, with accountOnly, W-300-b
// and no place column, place (W-300-c)/6, balance 1400 with withBal, VAT TIN
// 1400 with tinNo (b = 1500, c = 1100 with withBal); serial numbers (kind
// 5) the code column only, at W; bill numbers (kind 6) the name column
// only, at W.  Halves round to the even twip.  Every other column is 0.
QList<int> PickListColumnWidths(int W, int searchType, bool accountOnly, bool withBal, bool tinNo, int columnCount);

// Caption and column headings of a kind of list ("|" between columns, a
// leading "<" or ">" aligns left or right).
QString PickListCaption(int searchType);
QString PickListHeader(int searchType, bool afterFill);

// ---- the pickers' queries ----------------------------------------------

// Parties (accounts above the eight built-in ledgers) for the party picker:
// of the given kinds and ids when given, by name.
PickQuery PartyPickQuery(const QStringList& accTypes, const QList<qint64>& custIds);
// Salesmen for the salesman picker, by name.
PickQuery SalesmanPickQuery();
// Serial numbers recorded on documents dated within the period, once each;
// the second edition lists its own table instead.
PickQuery SerialNoPickQuery(const QDate& from, const QDate& to);

// The item pick list's rows: id, code, name and size, group, stock 0, pack,
// rack, charge sets and discounts of group and item, sale and purchase
// packs.  The last two parameters are the name and code patterns that the
// item list binds again with the typed text (at first "%%").  The status
// filter (sessionhooks::ItemStatusFilter) applies unless it is 255; icIds,
// when given, limits the list to those items.
Statement ItemPickStatement(db::Dialect d, const QList<qint64>& icIds);
// Groups for the group picker (group 0 listed as -1): category 0 every row
// of Groups, 1 groups, other categories; grpIds, when given, limits it.
Statement GroupPickStatement(int category, const QList<qint64>& grpIds);

} // namespace lists
