#pragma once
#include "platform/reports/ReportRunner.h"
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

// A report definition handed to a report window: the window builds the
// report from it on its first activation.  The caller fills the public
// fields (query, columns, headings, groups, totals, running balance) and
// GetViewReport lays them out as a report of the report engine.  Lists are
// texts of items separated by "|" (items counted from 0); column widths are
// in characters of 100 twips.
class ClsPreivew {
public:
    // ---- the definition -------------------------------------------------
    std::optional<reports::DataSet> rs;      // the caller's rows (report ids 15001, 13232)
    int RptType1 = 0;                        // set from RptTYpe by the build
    int Pap_width = 0;                       // paper width in characters (97 or 130)
    QString FldType;                         // per display position; 2 a date
    std::shared_ptr<db::Connection> Cnn;
    int RptTYpe = 0;                         // 0 list, 1 levelled rows, 2 cross-tab
    reports::Statement Qry;                  // text and bound values; blank: no data
    QString RptName1;
    QString HeadOpt, HeadOptVal, FootOpt, FootOptval;
    QString ColFields, ColCaptions, ColVisible, GrpField, GrpFCap, colWidth, ColAlgn;
    QString NumCol, ColDesc, ColFrmt, ColZerosup, GrpTot, Grndtot;
    QString RunTot, RunSgn;                  // "," separated: debit, credit
    QString ReplTxt;
    int PgBrk = 0;
    int CmpInfo = 0, HeadPara = 0;
    QString MultiLine;
    bool Carry_Frwd = false;
    int LineSup = 0;
    QString McompanyName, mCompanyAddress, mRptTiltle;
    QString ExtraColNames, Extracol;
    int startPageNO = 0;
    QString StrOpBal, OpBalAmt;
    QString obj_rowId;                       // "," separated
    QString MstrColSize, MstrNumCols, MstrTotals, MstrFields, MstrColAlign, Mstrcoldecimals,
        Mstrcolvisible, MstrSuppressZero, MStrMultiLine;
    int Rpt_SelID = 0;

    // Makes the ready report (layout, data, parameters); empty when the
    // build failed or found no data (a message was shown), and for a
    // definition that shows no column.  A definition with its own builder
    // hands the build to it.
    using Builder = std::function<std::optional<reports::ReportSpec>(ClsPreivew&)>;
    Builder builder;
    std::optional<reports::ReportSpec> GetViewReport();
    // How many times the report was built.
    int Builds() const { return m_builds; }

    // Fits the column widths to the paper; returns "".
    QString AdjustWIdth();

    // The layout and formulas of the last build (for viewers and tests).
    std::shared_ptr<const reports::Layout> BuiltLayout() const { return mReport; }
    std::shared_ptr<const reports::FormulaRegistry> BuiltFormulas() const { return mFormulas; }
    // The fitted widths and the column lists as the build leaves them.
    const QStringList& FittedWidths() const { return aColWidth; }
    // The level totals of the last levelled build: one row per top-level
    // group (HID, ID, LvlNO, HName, Col<field position>); empty until a
    // levelled build opened it.
    const std::optional<reports::DataSet>& BuiltLevelTotals() const { return LevelTotals; }

    // Helpers shared by the layout steps (public: they are plain rules).
    static QVariant MapAlignment(int code);  // 0 -> 1, 1 -> 3, 2 -> 2, other: empty
    static int CountListItems(const QString& list, const QString& delimiter);
    static double RoundOrZero(QVariant& value, int decimals);

private:
    friend struct ClsPreivewProbe; // tests: single layout steps
    struct ObjRef {
        reports::Section* s = nullptr;
        size_t i = 0;
        reports::ReportObject& operator*() const { return s->objects[i]; }
        reports::ReportObject* operator->() const { return &s->objects[i]; }
        explicit operator bool() const { return s != nullptr; }
    };

    // frame
    void PrepareLists();
    int PickOrientation(const QStringList& widths) const;
    std::optional<reports::ReportSpec> Build();
    void SetPageParts();
    void Step(const std::function<void()>& fn);
    bool Grouped() const { return !GrpField.trimmed().isEmpty(); }

    // engine operations
    reports::Section& Sec(int index);
    reports::Section& Sec(const QString& name);
    ObjRef AddText(reports::Section& s, const QString& text, int left, int top);
    ObjRef AddField(reports::Section& s, const QString& ref, int left, int top);
    ObjRef AddSummary(reports::Section& s, const QString& column, int left, int top);
    ObjRef AddLine(reports::Section& s, int x1, int y1, int x2, int y2);
    static int Extent(const reports::Section& s);
    void AddFormula(const QString& name, reports::FormulaFn fn);
    void StyleTextObject(ObjRef o, int width, const QString& font, int size, bool bold, bool underline, int height,
                         int top, const QVariant& align, bool canGrow, const QString& text);
    void StyleFieldObject(ObjRef o, const QString& font, int size, bool bold, bool underline, int height, int top,
                          const QVariant& align, bool canGrow, bool zeroSup1, int decimals, bool zeroSup2,
                          const QString& spare, const QString& extraNumber, bool thousands, int width, int kind,
                          bool switchL, bool switchM);

    // page parts
    void AddHeadingBlock(int section);
    void AddOptionRows(int section, const QStringList& labels, const QStringList& values);
    void AddColumnHeadings(int section);
    void AddGrandTotals();
    void AddPageFooter();

    // column body
    void AddDetailLine();
    void AddGroupHeaders();
    void AddRunningBalance(int section, int i, int c);
    void AddLedgerBalances();
    void AddStackedFields(int i, int top, int left, int section, int width);

    // levelled rows and total rows
    void LayoutLevelRows();
    void OpenLevelTotals();
    void AppendLevelTotal(const QString& parentKey, const QString& rowKey, int level, const QString& name);
    void AddTotalsRow(const QString& prefix, int section, int& top, int& left, bool noRules, bool useLastPrinted,
                      bool plainTotals, QString& caption, int separatorOffset);
    void MarkRunningSums();
    // The slots of the expanded width and alignment lists that display
    // position p fills: first slot and count (the extra-column placeholder
    // fills one slot per extra column).
    std::vector<std::pair<int, int>> Slots() const;

    // list items; a missing item is an error of the step that reads it
    static QString Item(const QStringList& l, int i);
    static double Num(const QString& s);
    bool InSet(const QString& set, const QString& c) const { return set.contains('|' + c + '|'); }
    int Indent(int i) const;
    double OpeningAmount() const;

    int m_builds = 0;

    // build state
    std::shared_ptr<reports::Layout> mReport;
    std::shared_ptr<reports::FormulaRegistry> mFormulas;
    QString mRptName;
    int mUsableWidth = 0, mLeft = 0, mTop = 0, mRunBalCol = -1;
    ObjRef mTextObj, mFieldObj, mLineObj;
    QStringList aColFields, aColCaptions, aColVisible, aColWidth, aColAlgn, aFldType, aHeadOpt, aHeadOptVal,
        aFootOpt, aFootOptval, aGrpField, aGrpFCap, aColDesc, aExtraColNames, aObjRowId, aMstrColSize,
        aMstrFields, aMstrColAlign, aMstrcoldecimals, aMstrcolvisible, aMstrNumCols, aMstrTotals,
        aMstrSuppressZero, aMStrMultiLine, aOpBalAmt;
    QString sNumCol, sColFrmt, sColZerosup, sGrpTot, sGrndtot;
    // levelled build: sums by display position, and by field position the
    // sums at the last printed group end and the last printed totals
    std::vector<double> RunningSums, MarkedTotals, PrintedTotals;
    std::optional<reports::DataSet> LevelTotals; // in memory; the current row is the last
    int bCmpInfo = 0, bHeadPara = 0;
};
