#pragma once
#include "platform/db/Connection.h"
#include "platform/reports/ReportData.h"
#include "reportengine/ClsRptParams.h"
#include <QAbstractTableModel>
#include <QColor>
#include <QMetaType>
#include <QStringList>
#include <memory>
#include <optional>
#include <vector>

class ReportRun;

// Rows handed to a registry service (a designed output) without a copy.
using DataSetPtr = std::shared_ptr<const reports::DataSet>;
Q_DECLARE_METATYPE(DataSetPtr)

// One grid of the ledger-style report window, as a table model: rows of
// cell texts with their look, the column widths (twips) and alignments.
// The window shows it in a QTableView; the text print reads it.
class LedgerGrid : public QAbstractTableModel {
public:
    struct Row {
        QStringList cells;
        qint64 rowData = 0;   // the row's document id (zoom key), 0 none
        bool bold = false;
        bool heading = false; // a group heading row (cells merged)
        QColor back;          // invalid: the grid's own colour
        int italicCol = -1;   // extra lines: the multi-line cell
    };
    static constexpr int RowDataRole = Qt::UserRole + 1;

    int ColCount() const { return m_cols; }
    void SetColCount(int n);
    int RowCount() const { return int(m_rows.size()); }
    const Row& At(int r) const { return m_rows.at(size_t(r)); }
    Row& At(int r) { return m_rows.at(size_t(r)); }
    QString Text(int r, int c) const;
    void SetText(int r, int c, const QString& text);
    void AddRow(Row row);
    void RemoveRow(int r);
    void Clear();
    // A load adds its rows as one reset of the model (views redraw once).
    void BeginLoad();
    void EndLoad();
    QVector<int> widths;                // twips, per column
    QVector<Qt::Alignment> aligns;      // per column
    QString tag;                        // totals grid: "1" when the design is wider than the grid
    bool visible = true;
    int minRowHeight = 0;               // twips

    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : RowCount(); }
    int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : m_cols; }
    QVariant data(const QModelIndex& index, int role) const override;

private:
    int m_cols = 0;
    bool m_bulk = false;
    std::vector<Row> m_rows;
};

// The page settings of a layout (its ddp_page row).
struct LedgerPage {
    QString title;
    QString fileBase;     // "R1.txt" when the layout names none
    int height = 0;       // lines; 0 is taken as 72
    int width = 0;        // characters
    int footerL = 0;
    QString replDesc;
    int pageBrk = 0;
    bool pageIndex = false;
    bool carryFwd = false;
};

// The worker behind the ledger-style report window: fills the four grids
// from the report's rows and the layout's column lists, writes the report
// as text pages and hands it to the run-time report preview.  One object
// per report run; the window owns it (and with it the run's work-table
// rows, through `run`).
class ClsLedger {
public:
    ClsLedger();
    ~ClsLedger();

    // ---- set by the hand-over --------------------------------------------
    int Rptid = 0;
    reports::DataSet RstData;
    std::shared_ptr<db::Connection> Rpt_Cnn;   // the connection the rows came from
    std::shared_ptr<db::Connection> LayoutCnn; // the database that holds the layouts
    bool mCRBalCOlor = false;
    QString strColSize, strNumCols, strTotals, strGrndTot, strCaption, strFields, strColAlign, strItalic,
        strFormates, strcoldecimals, strcolvisible, strSuppressZero, StrRunbal, StrRBalSng, StrReplTxt,
        StrMultiLine, StrFOnt, obj_rowId, StrOpBal, OpBalAmt, Obj_Type, StrSupDup;
    QString MstrColSize, MstrNumCols, MstrTotals, MstrCaption, MstrFields, MstrColAlign, MstrFormates,
        Mstrcoldecimals, Mstrcolvisible, MstrSuppressZero, MStrReplTxt, MStrMultiLine, MStrFont;
    int RecCount = 0;
    QString RptCaption;
    int startPageNO = 0;
    int showtype = 0;
    reports::Statement Sqlstr;
    QString m_compName, m_CompAddr;
    QString HeadOpt, HeadOptVal, FootOpt, FootOptval; // "|" lists of the report's options
    // Company options: the account ledger (2500) and the area-wise
    // receivables (3000, 3200) in their designed layouts.
    bool DesignedActLdg = false;
    bool DesignedRecOutstand = false;
    // Per-run page overrides (a report never writes the shared layout rows).
    std::optional<int> overridePageBrk, overridePageIndex, overridePageWidth;
    // The run whose work-table rows the report shows; they go with this object.
    std::shared_ptr<ReportRun> run;

    // ---- set by the window -----------------------------------------------
    QString mRptType111;
    int RptTYpe = 0;
    bool Receivable = false;
    int ScreenWidthTwips = 15000; // on-screen width of the detail grid
    bool WideScreen = false;      // the main window is wider than 15000 twips
    bool ShowOpBalDrCr = false;   // company option: opening Dr/Cr in the first row of an account

    // ---- the grids --------------------------------------------------------
    LedgerGrid grd, GrdCaption, GrdTot, GrdOpt;
    QString RecordCountText;      // the record-count label
    QString File_Name;            // the last text file written

    // Fills the four grids.  Throws db::DbError when the layout cannot be read.
    void LoadValues();
    void SetCaption();
    QString AdjustWIdth();
    static int GetCount(const QString& text, const QString& sep);
    // Reads the page settings of Rptid.
    void GetDatabase();
    const LedgerPage& Page() const { return m_page; }
    const QStringList& WorkingWidths() const { return m_widths; }

    // Writes the report as text pages to TextFile/<File_Name>.Txt; the
    // path is left in File_Name.  False (after a message) when the file
    // could not be written.
    bool TPrint();

    // Hands the report to its preview: the designed account ledger, day book
    // (format 1 from the window) or area-wise receivables through the
    // registry's services "Get_ActLdg_DesignedReport",
    // "Get_Daybook_Format2_DesignedReport" and
    // "Get_RecOutstnd_Areawise_DesignedReport" (arguments Query, Values,
    // Rows (DataSetPtr), Title, StartPageNO, OpBal, PageBreak, HeadOptVal
    // and Run, the number of the work-table run), every other report as a
    // run-time report (mdlOnscreen::ShowPreview).  Returns the designed
    // service's name, or an empty text for the run-time report.
    QString LPreview();

    static double Numnzz(const QVariant& value);
    // The cell text of one value (amount columns formatted, zeros suppressed).
    static QString FormatCell(const QString& value, int position, const QString& numList, const QString& supList,
                              int decimals);

private:
    void FitColumns();
    void AddRunBal(int row);
    void AddGroupRow(int row);
    void AddOpeningRow();
    void AddSubTotalRow();
    void ShowHeadOptions();
    QString RunBalText(double bal) const;
    // FormatCell of a detail cell, with the number and suppress lists read once.
    QString Cell(const QString& value, int i) const;
    void Shade(LedgerGrid::Row& r, int index) const;

    LedgerPage m_page;
    bool m_pageRead = false;
    QStringList m_widths, m_fields, m_decimals, m_visible, m_rowIds, m_supDup, m_signs, m_opBal;
    int m_n = 0;
    double m_runBal = 0;
    QString m_groupKey;
    std::vector<double> m_totals, m_lastBreak;
    QStringList m_prev;
    int m_zoomCol = -1;
    int m_runBalCol = -1;
    std::vector<char> m_isNum, m_isSup, m_isTot;
    std::vector<int> m_dec;
};
