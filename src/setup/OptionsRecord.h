#pragma once
#include "platform/db/Connection.h"
#include <QDate>
#include <QHash>
#include <QStringList>
#include <QVariant>
#include <vector>

// The company's preferences as the preferences window edits them: the
// columns of the single Sysprm row it shows and writes, and the signatory of
// the statutory forms (first row of optset).  One table gives, per column,
// how it is stored, the value a Null or empty column takes, and the control
// that shows it; the loading and the save both follow it.
namespace prefs {

enum class FieldKind {
    Flag,       // 0 / 1
    SignedFlag, // older flag that is also on at -1; read through its absolute value
    Choice,     // position in a fixed list (or option index); out of range: the default
    LastChoice, // option group whose last button takes every value beyond the others
    Columns,    // print width: above 80 is 132, else 80
    Decimals,   // 0 or less reads as 2
    Whole,      // whole number (an id, a count)
    Number,     // decimal number
    Text,       // stored as typed
    Caption,    // blank reads as the default
    Secret,     // text, shown masked and never logged
};

struct Field {
    const char* column;
    FieldKind kind;
    int tab;             // 0..7, the tab of the window
    const char* control; // the control's name on the window
    const char* caption; // its caption, or the label beside it
    QStringList choices; // entries of a list or buttons of a group
    QVariant def;        // value of a Null or missing column
    bool radios = false; // Choice shown as option buttons
};

// Every column the window writes, in the order of writing.
const std::vector<Field>& Fields();
const Field* FindField(const QString& column);

// The signatory of the statutory forms.
struct Statutory {
    QString ctoname, manager, sof, status, persname;
    bool operator==(const Statutory&) const = default;
};

struct OptionsRecord {
    QHash<QString, QVariant> values; // by column as Fields() spells it, already read by the table's rules
    QString archiveFrom;             // Opt_Fld38: only read
    Statutory statutory;
    bool hasRow = false;

    int Int(const char* column) const { return values.value(QLatin1String(column)).toInt(); }
    QString Str(const char* column) const { return values.value(QLatin1String(column)).toString(); }
    void Set(const char* column, const QVariant& v) { values.insert(QLatin1String(column), v); }
};

// A stored value read by a field's rule (Null and empty give the default).
QVariant ReadValue(const Field& f, const QVariant& raw);
// The value the save writes for a field's value.
QVariant WriteValue(const Field& f, const QVariant& v);

// Every field at its default (what a row of Nulls shows).
OptionsRecord Defaults();
// Reads the first Sysprm row and the first optset row.  A missing row leaves
// every field at its default and hasRow false.
OptionsRecord LoadOptions(db::Connection& conn);

// What the company's data has made permanent, and who may see what.
struct Locks {
    bool branch = false;  // a day-book row carries a branch
    bool batch = false;   // a purchase line carries a batch
    bool size = false;    // an item carries a size
    bool gst = false;     // GST amounts posted, or a year that ends before GST
    bool archive = false; // no archived range is set
};
Locks LoadLocks(db::Connection& conn, const QDate& fyEnd, const QString& archiveFrom);

// True when the user sees the administrator tabs.
bool SeesAdminTabs(int userId, const QString& userType);

// The name of an account, "" when there is none.
QString AccountName(db::Connection& conn, int actId);

} // namespace prefs
