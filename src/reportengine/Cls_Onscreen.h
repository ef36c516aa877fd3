#pragma once
#include "platform/reports/ReportData.h"
#include <QByteArray>
#include <QColor>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace db { class Connection; }

// The engine behind the tree report window: from a report's levelled rows
// (columns Lvlno, indx, Hid, the name in the first column, optional ZoomCol)
// it builds the outline as a model of its own and a paged fixed-pitch text
// copy of the report.  One engine serves one showing; nothing here touches a
// widget, so the window is a thin view over Nodes and the caption lines.
class Cls_Onscreen {
public:
    // Page settings of the report's layout row (ddp_page).
    struct PageSettings {
        QString fileBase;
        int height = 0;      // lines per page; 0 means 72
        int footerLines = 0; // lines kept free above the footer
        int printHead = 0;   // 0: option lines on every page
        int printCmp = 0;    // 0: company heading on every page
    };

    struct Node {
        QString key;        // "A" & indx
        int parent = -1;    // index into Nodes, -1 for a top row
        int depth = 0;
        QString text;       // the row's screen line
        QString tag;        // group: its total line (the other text); leaf: the drill key
        double zoomKey = 0; // leaf drill-down key (0: none)
        bool hasChildren = false;
        bool altBack = false; // odd node numbers take the band colour
        QColor fore;          // invalid: the tree's own colour
    };

    // What the creator sets.
    int Rptid = 0;
    QString m_compName, m_CompAddr, RptCaption, TPRptSummary;
    bool ZoomFound = false;
    bool NoCompanyHeader = false;
    QString HeadOpt, HeadOptVal;  // "|" lists
    reports::DataSet RstData;
    QString strColSize, strNumCols, strTotals, strCaption, strFields, strColAlign, strFormates, strcoldecimals,
        strcolvisible, strSuppressZero;
    int AvailableChars = 96;      // from the window's width (AvailableChars())
    PageSettings Page;
    bool Emphasis = true;         // ESC G / ESC H around emphasised lines
    QString TextFolder;           // where the text file goes (empty: the text-print folder)

    // Results of LoadValues.
    std::vector<Node> Nodes;
    QString ScrCapLine1, ScrCapLine2, TxtCapLine1, TxtCapLine2;
    bool TwoLineCaptions = false;
    QString FooterLine;           // the grand-total screen line
    int RecordCount = 0;
    QString File_Name;            // the text file of this showing
    QByteArray Text;              // the text file's bytes
    std::vector<int> TxtWidths, ScrWidths;
    int PageWidth = 0;

    // Reads the page settings and the emphasis switch of Rptid from the
    // layout database.  A missing row keeps the defaults.
    void GetDatabase(db::Connection& layouts);
    // Builds Nodes, the captions, the footer and the text file.  Returns
    // false when the text file could not be written (the model is built).
    bool LoadValues();

    // Extra characters of a screen wider than 1024 pixels.
    static int Screen_ResWise_Width(int screenWidthPx);
    // Characters the screen lines take for a window of the given inner width
    // (twips) on a screen of the given width (pixels).
    static int AvailableCharsFor(int innerWidthTwips, int screenWidthPx);
    // Fore colour by depth (invalid for black).
    static QColor LevelColor(int depth);

private:
    QStringList m_fields, m_align, m_dec, m_vis, m_caps;
    int v = 0;
    int m_line = 1, m_page = 1;
    QString m_on, m_off;
    int m_lastNode = -1;

    int Vis(int p) const;
    int Align(int c) const;
    bool InList(const QString& list, int p) const;
    QString FormatValue(const QVariant& value, int p) const;
    void SetScreenWidths();
    QString Rule() const;
    void Put(const QString& s);
    void Line(const QString& s);
    void Body(const QString& s, bool emph);
    void PrintCompHead();
    void PrintHeadOpts();
    void PrintSumBox();
    void PrintCaptions();
    void SplitCaptions();
    void CheckPageEnd(int endFlag);
};
