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

// Options of the company open, each written once:
// X(type, global, Sysprm column, kind, {default}, rule or {}).  The
// declarations, the definitions and the rows of the options table are made
// from it; a rule turns a read value into the one kept.
//   opt_fld20: the incentive statements.  stid: 0 ask, 1 say nothing,
//   2 post directly (the reminders at company open).
#define VJ_COMPANY_OPTIONS(X) \
    X(int, gInvDest, "Inv_Dest", Byte, {0}, {}) \
    X(int, gBillToBillOn, "BillToBIll", Int16, {0}, {}) \
    X(int, gSubBookFlag, "Opt_fld23", Int16, {0}, {}) \
    X(bool, gItemParamsOn, "Item_Params", Flag, {false}, {}) \
    X(int, gThirdPackOn, "opt_fld24", Byte, {0}, {}) \
    X(bool, gCloseDayBookOn, "CloseDayBook", Flag, {false}, {}) \
    X(int, gNoCompanyHeader, "Comp_Details", Byte, {0}, {}) \
    X(int, gTradeType, "TradeType", Byte, {0}, {}) \
    X(int, gReportToPrinter, "PrnView", Byte, {0}, {}) \
    X(int, gPrintColumns, "PrnCols", Int16, {80}, ZeroIs80) \
    X(int, gBarcodeId, "BarcodeID", Int16, {0}, {}) \
    X(int, gTaxType, "Opt_Fld2", Byte, {0}, {}) \
    X(QString, gAnalysisCaption, "opt_fld4", Text, {QStringLiteral("Analysis Parameters ")}, AnalysisCaption) \
    X(int, gFreeAsFlagOn, "opt_Fld6", Int16, {0}, {}) \
    X(int, gModelNoOn, "opt_Fld7", Int16, {0}, {}) \
    X(int, gBusinessType, "OPt_Fld8", Int16, {0}, {}) \
    X(int, gCdCalcMode, "Opt_fld9", Int16, {0}, {}) \
    X(bool, gBatchStockOn, "opt_Fld17", Flag, {false}, {}) \
    X(int, gQualityCodeOn, "opt_fld18", Int16, {0}, {}) \
    X(int, gSpecialIncentivesOn, "opt_fld20", Int16, {0}, {}) \
    X(QString, gSizeCaption, "Opt_fld21", Text, {QStringLiteral("Size")}, SizeCaption) \
    X(bool, gSubBookOn, "Opt_fld23", Flag, {false}, {}) \
    X(int, gBomOn, "opt_fld26", Int16, {0}, {}) \
    X(int, gStockPointsOn, "OPT_FLD28", Byte, {0}, {}) \
    X(int, gVansOn, "opt_fld29", Byte, {0}, {}) \
    X(int, gDiscountStructureOn, "opt_fld30", Byte, {0}, {}) \
    X(int, gOrdersOn, "opt_fld31", Byte, {0}, {}) \
    X(int, gDcOn, "opt_fld32", Byte, {0}, {}) \
    X(int, gLrOn, "opt_fld33", Byte, {0}, {}) \
    X(int, gIndentsOn, "OPT_FLD34", Byte, {0}, {}) \
    X(bool, gArchiveOn, "Opt_fld37", Flag, {false}, {}) \
    X(QString, gArchiveFrom, "Opt_Fld38", Text, {}, ArchiveDate) \
    X(QString, gArchiveTo, "opt_fld39", Text, {}, ArchiveDate) \
    X(int, gInterestRate, "Interest_Rate", Int16, {0}, {}) \
    X(int, gReminderMode, "stid", Byte, {0}, {})

// Globals that an option sets by a rule of its own (see the table).
#define VJ_COMPANY_OPTION_VALUES(X) \
    X(int, gItemStatFilter, {0})    \
    X(QString, gSizeColumnOn, {})   \
    X(int, gQtyDecimals, {0})       \
    X(QString, gQtyFormat, {})

#define VJ_DECLARE_OPTION(type, name, ...) extern type name;
VJ_COMPANY_OPTIONS(VJ_DECLARE_OPTION)
VJ_COMPANY_OPTION_VALUES(VJ_DECLARE_OPTION)
#undef VJ_DECLARE_OPTION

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
