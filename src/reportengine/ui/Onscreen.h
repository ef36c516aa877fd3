#pragma once
#include "reportengine/ClsRptParams.h"
#include "reportengine/Cls_Onscreen.h"
#include <QWidget>
#include <functional>
#include <memory>

class QLabel;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
class ClsPreivew;

// The tree report window: the rows of an outline report as a tree with
// caption lines above, the grand total below and the report's option lines
// in a header band.  A thin view over Cls_Onscreen.
class Onscreen : public QWidget {
    Q_OBJECT
public:
    explicit Onscreen(QWidget* parent = nullptr);

    std::unique_ptr<Cls_Onscreen> Obj; // released once loaded
    std::shared_ptr<ClsPreivew> prv;
    ClsRptParamsPtr Objparams;
    QString FrmCaption;
    QString File_Name;
    int Rptid = 0;
    QString HeadOpt, HeadOptVal; // "|" lists of the option lines

    // Fills the tree from Obj and lays the window out.
    void Load();

    QTreeWidget* TV_Accounts = nullptr;
    QLabel* Lbl_Caption = nullptr;
    QLabel* Lbl_Pcaption[5] = {};
    QLabel* Lbl_Pvalue[5] = {};
    QLabel* Lbl_ColCaption[2] = {};
    QLabel* Lbl_Footer = nullptr;
    QLabel* Lbl_Rec_Value = nullptr;
    QPushButton *CmdDeignPreview, *cmdclose, *CmdPreview, *cmdhelp, *CmdTxtPrint, *CmdRefresh;

    // Drill-down of the selected node (a leaf with a key only).
    void ZoomSelected();
    // Who may run a report (drill-down and Refresh); unset: the user's
    // task right on the report.
    std::function<bool(int reportId)> RightCheck;
    void Refresh();
    // The design preview of the receipts and payments registers.
    void Receipts_Reg_Report();

protected:
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void Swap(QTreeWidgetItem* item);
    void TextPrint();
    bool RunRoutine(int id, const QVariantMap& args);
};
