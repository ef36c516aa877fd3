#pragma once
#include "platform/db/Connection.h"
#include "platform/reports/ReportData.h"
#include "reportengine/ClsRptParams.h"
#include <QDate>
#include <QHash>
#include <QSet>
#include <QString>
#include <memory>
#include <optional>

class ClsLedger;
class ClsPreivew;
class ReportRun;

// The column-attribute lists of a layout's detail columns: one entry per
// column in left-to-right order ("," lists unless noted), and the sub-line
// ("band") lists with one group per column.
struct ColumnLists {
    QString strFields, strCaption /* "|" */, strColSize, strColAlign, StrFOnt, strItalic, strcoldecimals,
        Obj_Type, StrReplTxt, StrSupDup, strpercol /* "|" */, strcolvisible;
    QString strNumCols, strFormates, strSuppressZero, strGrndTot, strTotals, StrMultiLine;
    QString StrRunbal /* "|" */, StrRBalSng /* "|" */;
    QString obj_rowId, MstrFields, MstrCaption, MstrColSize, MstrColAlign, Mstrcolvisible, MStrReplTxt,
        Mstrcoldecimals, MStrFont, MstrNumCols, MstrFormates, MstrSuppressZero, MstrTotals, MStrMultiLine;
};

// Per-run changes to a layout's columns, applied to the rows as they are
// read (the shared layout rows are never written by a report).
struct LayoutOverrides {
    QHash<QString, double> left;      // by field code
    QHash<QString, double> width;
    QSet<QString> hidden;
    QHash<QString, QString> caption;
    std::optional<int> pageBreak, pageIndex, pageWidth;
};

// How to read a layout: which rows are columns.
struct ColumnLoad {
    int layoutId = 0;
    int section = 2;
    bool takeZeroWidth = true;  // the ledger window lists zero-width columns too
    QString excludeIds;         // "|" list of field codes left out
    QString extraColNames;      // crosstab column names, a "|"-terminated group per crosstab column, "," between groups
    const LayoutOverrides* overrides = nullptr;
};

// Reads the detail columns of a layout (table ddp_Cols) in one query and
// builds the lists.  Throws db::DbError.
ColumnLists LoadColumns(db::Connection& layouts, const ColumnLoad& load);

// The hand-over between a report routine and the report windows.  The
// routine fills the fields and calls one operation once.
class ClsDataBase {
public:
    QString RptCaption;
    std::shared_ptr<db::Connection> Cnn;       // where QryStr runs
    std::shared_ptr<db::Connection> LayoutCnn; // the database holding the layouts (ddp_page, ddp_Cols)
    reports::Statement QryStr;
    QString StrOpBal, OpBalAmt;
    int RptTYpe = 0;
    QString ExtraColNames;
    QString Join_IDs;          // "main key|crosstab key"
    reports::Statement CT_Qry;
    QString ExcludeIDs;
    QString McompanyName, mcompAddress;
    reports::Statement PrvQry;
    int QryExeMethod = 1;      // 1: run QryStr; other: take RstData
    std::optional<reports::DataSet> RstData;
    QString HeadOpt, HeadOptVal, FootOpt, FootOptval;
    LayoutOverrides Overrides;
    std::shared_ptr<ReportRun> Run; // the work-table run the rows belong to; it goes with the window
    bool ShowOpBalDrCr = false;
    bool DesignedActLdg = false, DesignedRecOutstand = false; // company options, see ClsLedger
    int QueryType = 0;         // tree window: 0 run QryStr; 1 decide by QryExeMethod
    // What a parameters record made by GetRptScreen holds.
    int mBranchId = 0;
    QString mAct_Ids;
    QDate m_FromDate, m_ToDate;
    QString m_Szcond;          // a condition built by the program (view modes, id lists)

    struct Result {
        bool shown = false;                  // a window or preview was opened
        std::shared_ptr<ClsLedger> ledger;   // the engine handed over
        ClsRptParamsPtr params;              // the record the window keeps
        QString caption;
    };

    // The ledger-style window (OnPrv 0) or its preview (any other value).
    // Shows "Report is not designed for selected Option" for report id 0 and
    // "There is no data for Current Selection" without rows; nothing opens
    // then.  A query error reaches the caller (db::DbError).
    Result GetScreen(int Reportid, int OnPrv, int RecCount, int StartPageNumber, ClsRptParamsPtr Objparams);

    struct TreeResult {
        bool shown = false;
        std::shared_ptr<ClsPreivew> prv;     // the run-time report definition
        ClsRptParamsPtr params;
        bool zoomFound = false;              // the tree window offers drill-down
        reports::DataSet rows;               // the rows the tree window shows (joined for a crosstab)
        ColumnLists lists;
        QString caption;
    };
    // The tree window (optscreen 0, through the registered tree viewer) or
    // the run-time report preview at once (any other value).  Same messages
    // as GetScreen.
    TreeResult GetRptScreen(int Reportid, int optscreen, const QString& GrpFldName, const QString& GrpCaption,
                            ClsRptParamsPtr Objparams, const QString& compName = {}, const QString& compAddr = {});
    // Report ids whose tree window offers no drill-down.
    static bool NoTreeZoom(int reportId);

    // The layout's title (ddp_page.DD_Name).
    QString LayoutTitle(int reportId) const;

private:
    reports::DataSet Rows(const reports::Statement& st) const;
};
