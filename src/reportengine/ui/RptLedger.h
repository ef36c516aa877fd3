#pragma once
#include "reportengine/ClsLedger.h"
#include "reportengine/ClsRptParams.h"
#include "session/mainwindow/ActiveChildCommands.h"
#include <QWidget>
#include <memory>

class QLabel;
class QPushButton;
class QScrollBar;
class QTableView;

// The ledger-style report window: company and caption on top, the report's
// options, the heading, detail and grand-total grids kept in step, a paging
// strip and the command strip.  A thin view over its ClsLedger, which fills
// the grids, writes the text pages and hands the report to the preview.
// Refresh and Change Selection reach the report's routine and option window
// through the window registry, by report id.
class RptLedger : public QWidget, public ActiveChildCommands {
    Q_OBJECT
public:
    explicit RptLedger(QWidget* parent = nullptr);
    ~RptLedger() override;

    // ---- set by the hand-over before Load ---------------------------------
    std::shared_ptr<ClsLedger> objLdg;
    QString FrmCaption;
    QString McompanyName;
    bool RefreshVisible = false;
    bool SearchFound = false;
    ClsRptParamsPtr Objparams;

    // Fills the grids and lays the window out.
    void Load();

    // The report pop-up commands.
    void GetZooming();
    void PreviewClicked();
    void TextPrintClicked();
    void ZoomClicked() { GetZooming(); }
    void ChangeselectionClicked();
    void RefreshClicked() { RefreshReport(); }
    void CloseClicked();
    void Helpclicked() {}
    bool ChildCommand(const QString& name, const QVariantList& args) override;

    // Paging: the first visible detail row and the rows of one page.
    int TopRow() const;
    void SetTopRow(int row);
    int PageRows() const;
    void Home();
    void Previous();
    void Next();
    void End();

    QTableView* Detail() const { return msh_Detail; }
    QPushButton* RefreshButton() const { return CmdRefresh; }
    // Report ids whose rows open their document on zoom.
    static bool Zooms(int reportId);

protected:
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void RefreshReport();
    void ShowPopup(const QPoint& global);
    void SizeGrids();

    bool m_loaded = false;
    bool m_textPrinting = false;
    QLabel *Lbl_Cmp, *Lbl_Caption, *Lbl_Rec_Value, *Lbl_Find;
    QTableView *Msh_Options, *Msh_COlHeading, *msh_Detail, *Msh_Totals;
    QScrollBar* Vs;
    QPushButton *Cmd_Home, *Cmd_Previous, *Cmd_Next, *Cmd_End;
    QPushButton *CmdPreview, *CmdTxtPrint, *CmdRefresh, *cmdclose, *cmdhelp;
};
