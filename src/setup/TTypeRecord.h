#pragma once
#include "platform/db/Connection.h"
#include "setup/DocTypeSettings.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <stdexcept>

// A document type: its TTYPES row with its parameters (Ttype_Prm), posting
// accounts (Ttype_Acnt, for a new stock type), entry column switches and
// captions.  The type screen is a view over this record; loading, checking,
// saving and deleting live here.
namespace ttypes {

// A refusal the user reads (a check that failed inside the writing
// transaction).  Nothing was written.
class Refused : public std::runtime_error {
public:
    explicit Refused(const QString& m, const QString& f = {})
        : std::runtime_error(m.toStdString()), message(m), focus(f) {}
    QString message;
    QString focus;
};

// ---- Fixed lists: text and the stored code ----------------------------------
struct Choice {
    QString text;
    int code = 0;
};
// "Daily" 0, "Monthly" 2, "Yearly" 3, "Manual" 1 (SeriesType).
const QList<Choice>& SeriesChoices();
// "Online Updation (Bill wise)" 1, "Daywise Consolidation Posting" 0,
// "Never Update Daybook" 2 (DBSave of a stock kind).
const QList<Choice>& DaybookChoices();
// "Purchase Rate" 0 .. "SPL.Rate10" 15 (type_rate).
const QList<Choice>& RateChoices();
// def_days.
const QList<Choice>& ItemDescriptionChoices();
// Parameter value types in the parameter dialog's order: "Text" 1, "Date" 3,
// "Logical" 2, "Number" 0.
const QList<Choice>& ParamTypeChoices();
QString ParamTypeText(int code); // 0 "Number", 1 "Text", 2 "Logical", 3 "Date"
// Linked fields, position = code: "", "Transport Name", "Category",
// "Segment", "Application No", "Application Year".
const QStringList& ParamFieldNames();
int CodeOf(const QList<Choice>& list, const QString& text, int fallback = -1);

// ---- Set-up by kind -----------------------------------------------------------
struct KindOptions {
    bool gstOn = false;
    bool subBookOn = false;
    bool stockPointsOn = false;
    bool vanSalesOn = false;
    bool transportOn = false;
    bool viewModesOn = false;
    int taxType = 0;
    int edition = 1;
};

enum Tab { TabGeneral = 0, TabCharges, TabParameters, TabFootNotes, TabGroups, TabPrinting, TabColumns, TabCount };

// How the type screen sets itself up for a kind, and what a new type starts
// with.
struct KindSetup {
    bool stock = true;
    bool tabs[TabCount] = {true, true, true, true, true, true, true};
    // Visibility of the groups of the General tab.
    bool showMode = true, showSubMode = false, showCardModes = true;
    bool showMovement = false;    // Opt_Main: stock side, or the voucher book
    bool showDaybook = true;
    bool showRate = true;         // rate and pack
    bool showPackLabel = true;
    bool showTaxType = true, showExempted = false;
    bool showSalesType = true, showBilling = true, showVan = false;
    bool showRateType = true;     // tax calculation
    bool showStockPoint = true;   // the stock point, or a voucher's discount account
    bool showDefAccount = false;
    bool showVatRate = false, showServiceBill = false, showCashAccounts = false;
    bool showItemDescription = true;
    bool showSimilarType = true, showFindAccount = true;
    bool showTransport = false, showEstimate = false;
    QString modeCaptions[4] = {QStringLiteral("Cash"), QStringLiteral("Credit"), QStringLiteral("Sub"),
                               QStringLiteral("Credit Card")};
    QString movementLabel = QStringLiteral("Stock Movement");
    QString movementCaptions[2] = {QStringLiteral("Outward"), QStringLiteral("Inward")};
    QString taxCaptions[3] = {QStringLiteral("First"), QStringLiteral("Second"), QStringLiteral("Exempted")};
    QString rateLabel = QStringLiteral("Rates && Pack");
    QString stockPointLabel = QStringLiteral("Default Stock Point");
    // Start values of a new type.
    int mode = 0, movement = 1, daybook = 1, rate = 1, pack = 0, taxType = 1;
};
KindSetup SetupForKind(const QString& kind, const KindOptions& o);

// ---- The record ------------------------------------------------------------------
struct Parameter {
    int pid = 0;          // stable id (Ttype_Prm.Pid = PVALUES.PM_ID); 0: new
    QString name;
    int type = 1;         // 0 Number, 1 Text, 2 Logical, 3 Date
    int printOpt = 0;
    QString defValue;
    int field = 0;        // linked field 0..5
};

struct TTypeRecord {
    int ttId = 0;
    QString kind;         // VouchType
    QString name, shortName;
    int inward = 1;       // stock: 0/1 (voucher kinds store -1)
    int trmode = 0;
    int dbSave = 1;
    int seriesType = 1;
    QString series;
    // Lists "with a choice": an invalid value keeps what is stored.
    QVariant spId;        // stock point (stock); also LinewiseAccount
    QVariant discountAccount; // LinewiseAccount of a voucher kind
    QVariant cashAccount; // cash_naccno (voucher)
    QVariant defDays;
    QVariant vehChrgsetId;
    int salestype = 0;
    QString wrtype = QStringLiteral("W");
    int pack = 0, typeRate = 1, rateType = 0, firstor = 1;
    int vatRateChange = 0, serviceType = 0;
    int itmsetno = 0, vousetno = 0, itemChargesType = 0;
    int roundedOffType = 0;
    double roundedOffTo = 0;
    QString tgroups;
    QString docfrmt;
    int documentTypeId = 0, ddId = 0, form21 = 0;
    QString printer1, printer2;
    int copies1 = 0, copies2 = 0, printMode = 0, printDest = 0, askFormat = 0;
    QString docTitle;
    QString footNotes[4];
    int printHsn = 0, srateBox = 0, smsTmpId = 0, status = 0;
    QList<Parameter> params;
    // Entry column switches (stock kinds); written when columnsShown.
    bool columnsShown = false;
    QList<doctypes::ColumnSetting> columns;
    // New stock type: every item posts to this account, or copies the
    // accounts of the type copyFrom (0: none).
    int allItemsAccount = 0;
    int copyFrom = 0;
};

// The posting choice of a voucher kind from its book option (0 "Sub",
// 1 "Main"): "Sub" writes to the sub book (DBSave 1), "Main" to the day book
// (0); and back (0 shows "Main", anything else "Sub").
inline int VoucherDbSave(int bookOption) { return bookOption == 1 ? 0 : 1; }
inline int VoucherBookOption(int dbSave) { return dbSave == 0 ? 1 : 0; }

// A new type of a kind with its start values.
TTypeRecord NewRecord(const QString& kind, const KindOptions& o);

struct LoadResult {
    TTypeRecord rec;
    bool inUse = false;          // documents of the type exist
    bool lineChargesUsed = false; // saved documents carry line charges
    QString error;               // the type cannot be opened; empty when loaded
};
// The stored type with its parameters (by Pid) and its column switches
// (those the kind offers, captions defaulted).  A missing row, or an option
// value outside its group, gives an error.
LoadResult LoadTType(db::Connection& c, int ttId, const KindOptions& o);

struct CheckResult {
    QString message;   // empty: the type may be saved
    int style = 0;     // message box style
    int tab = TabGeneral;
    QString focus;     // "name", "short", "series", or "param:<row>"
    bool Ok() const { return message.isEmpty(); }
};
// The checks of "O&K" that need no transaction, in their order.
CheckResult CheckTType(db::Connection& c, const TTypeRecord& rec, bool isNew);

struct SaveContext {
    int userId = 0;
    QDate today;
};
// Writes the type in one transaction: the row, its parameters (existing ones
// keep their Pid, new ones take ids no document value uses), for a new stock
// type its posting accounts, and its column switches and captions (the
// offered ids only, so settings the list does not offer stay).  A new type
// must carry its reserved id in rec.ttId.  Throws Refused when a name was
// taken meanwhile, DbError on a database failure; nothing is written then.
void SaveTType(db::Connection& c, TTypeRecord& rec, bool isNew, const SaveContext& ctx);

// ---- Deleting -----------------------------------------------------------------------
// "Default Transaction Types can't be Deleted." for ids below 1, else empty.
QString DeleteRefusalBeforeLock(int ttId);
// Counts the scheduled transactions and documents of the type and, when
// there are none, deletes its rows of every table, in one transaction that
// keeps new documents out until it ends.  Returns the refusal message, or
// empty when deleted.  Throws DbError; nothing changes then.
QString DeleteTType(db::Connection& c, int ttId, const QString& name);

} // namespace ttypes
