#pragma once
#include "platform/db/Connection.h"
#include <QString>
#include <QVariant>
#include <functional>

// The company options: columns of the single Sysprm row of the open
// company, each loaded into its session global.  One table lists every
// option with its column, its kind of value and its default; a column that is
// Null, missing or out of range gives that option its default and touches no
// other.  Opening a company first resets every option, so nothing of the
// company opened before survives.

// Options of the company open.
extern int gInvDest;
extern int gBillToBillOn;
extern int gSubBookFlag;
extern bool gItemParamsOn;
extern int gThirdPackOn;
extern bool gCloseDayBookOn;
extern int gNoCompanyHeader;
extern int gItemStatFilter;
extern int gTradeType;
extern int gReportToPrinter;
extern int gPrintColumns;
extern int gBarcodeId;
extern int gTaxType;
extern QString gAnalysisCaption;
extern QString gSizeColumnOn;
extern int gFreeAsFlagOn;
extern int gModelNoOn;
extern int gBusinessType;
extern int gCdCalcMode;
extern int gQtyDecimals;
extern QString gQtyFormat;
extern bool gBatchStockOn;
extern int gQualityCodeOn;
extern QString gSizeCaption;
extern bool gSubBookOn;
extern int gBomOn;
extern int gStockPointsOn;
extern int gVansOn;
extern int gDiscountStructureOn;
extern int gOrdersOn;
extern int gDcOn;
extern int gLrOn;
extern int gIndentsOn;
extern bool gArchiveOn;
extern QString gArchiveFrom;
extern QString gArchiveTo;
extern int gSpecialIncentivesOn; // opt_fld20: the incentive statements
extern int gInterestRate;
extern int gReminderMode;        // stid: 0 ask, 1 say nothing, 2 post directly

namespace options {

enum class Kind {
    Byte,     // whole number 0..255
    Int16,    // whole number -32768..32767
    Int32,
    Number,   // double
    Flag,     // a number: true when not 0
    Text,
};

struct Option {
    QString column;
    Kind kind;
    QVariant def;
    // Receives the value (already of the kind) or the default.
    std::function<void(const QVariant&)> set;
};

// Every option, in the order of loading.  Other parts of the session add
// their options through Register() at start-up.
QList<Option>& Table();
void Register(const Option& o);

// Binders for the usual globals.
Option Int(const QString& column, int& g, Kind kind = Kind::Byte, int def = 0,
           std::function<int(int)> rule = {});
Option Bool(const QString& column, bool& g, bool def = false);
Option Text(const QString& column, QString& g, const QString& def = {},
            std::function<QString(const QString&)> rule = {});

// Puts every option at its default.
void ResetAll();
// Reads the Sysprm row (on conn) into every option; an option whose column
// is missing or unreadable gets its default.  Returns false when there is no
// row at all (every option then holds its default).
bool LoadAll(db::Connection& conn);

// Converts a raw column value to an option's kind; false when it cannot
// (Null, not a number, out of range).
bool Convert(const QVariant& raw, Kind kind, QVariant* out);

} // namespace options
