#pragma once
#include "platform/db/Connection.h"

#include <QList>
#include <QMap>
#include <QString>

// What a document type tells the stock document entry window about its
// layout: which optional grid columns it shows and under which headings, and
// which header fields the Tab key visits.  Plain reads: a connection in, a
// struct out; nothing here needs a window.
namespace doctypes {

// The five voucher kinds; every other kind text is a stock kind.
bool IsStockKind(const QString& kind);

// ---- Entry grid column switches and captions ------------------------------

// Switch ids (TType_POptions.Control_Id, col_captions.col_id).
constexpr int kColFirst = 20001, kColLastPlain = 20012, kColFirstGst = 20013, kColLast = 20024;

struct ColumnEntry {
    int id = 0;
    QString caption;     // the default heading
    QString description;
};

// The switches a kind offers, in list order: group A (not for "Indents"),
// "Free", the two discounts (not for "Transfer" and "Indents"), then the
// twelve GST columns when GST is in use.  The second edition (edition 2)
// offers no "SRate" and no GST column, and leaves group A out for "Orders"
// as well and the discounts out for "Delivery Challan".
QList<ColumnEntry> ColumnEntries(const QString& kind, bool gstOn, int edition = 1);
// The default entry of an id (any kind), or an entry with id 0.
ColumnEntry DefaultColumn(int id, const QString& kind = QString());

struct ColumnSetting {
    int id = 0;
    bool shown = false;
    QString caption; // the stored caption, or the default when none is stored
};

struct ColumnSettings {
    QList<ColumnSetting> columns; // by id; only ids with a stored switch row
    bool IsShown(int id) const;
    // The stored caption, or fallback when the type stores none for the id.
    QString Caption(int id, const QString& fallback) const;
    const ColumnSetting* Find(int id) const;
};

// The stored switches of a type: ids 20001..20012, or ..20024 with GST, with
// their captions (an empty or missing caption gives the default).  One read.
ColumnSettings ReadColumnSettings(db::Connection& c, int ttId, bool gstOn);

// ---- Header fields the Tab key visits --------------------------------------

struct TabField {
    QString id;       // Pos_Options.Id_name
    QString caption;  // as the options window shows it
};
// Every field, in the window's order (the ids stored for every type).
const QList<TabField>& TabFields();

struct TabOptions {
    bool stored = false;        // the type has rows of its own
    QMap<QString, bool> stops;  // by field id (every field of TabFields())
    bool IsStop(const QString& id) const;
};
// The tab stops of a type.  A type with no rows gives every field ticked
// except "Plumber"; rows match field ids without regard to case, rows of
// unknown ids are ignored.
TabOptions ReadTabOptions(db::Connection& c, int ttId);
// Replaces the type's rows by one row per field of TabFields() (1 ticked,
// 0 not), in one transaction.  Throws DbError; nothing changes then.
void SaveTabOptions(db::Connection& c, int ttId, const QMap<QString, bool>& stops);

} // namespace doctypes
