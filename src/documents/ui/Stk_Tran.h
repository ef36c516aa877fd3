#pragma once
#include "documents/ItemFill.h"
#include "documents/ItemGrid.h"
#include "documents/GridEntry.h"
#include "documents/StockDocument.h"
#include "session/mainwindow/ActiveChildCommands.h"

#include <QWidget>
#include <memory>
#include <vector>

class QButtonGroup;
class QComboBox;
class QDateEdit;
class QFrame;
class QGroupBox;
class QIdentityProxyModel;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTableView;
class QTableWidget;

// The entry window of every stock document (bills, returns, challans,
// orders, indents, transfers, opening stock): a thin view over the document
// model.  An opener sets the public values, then calls Load() and shows it.
class Stk_Tran : public QWidget, public ActiveChildCommands {
    using StockDocument = documents::StockDocument;
    using DocSettings = documents::DocSettings;
    using ItemGridFormat = documents::ItemGridFormat;
    using ColWidths = documents::ColWidths;

    Q_OBJECT
public:
    explicit Stk_Tran(db::Connection& conn, QWidget* parent = nullptr);
    ~Stk_Tran() override;

    // ---- what the openers set --------------------------------------------
    bool IsSRNo_Found() const { return m_isSrNoFound; }
    void setIsSRNo_Found(bool v) { m_isSrNoFound = v; }
    int EdFileId() const { return m_edFileId; }
    void setEdFileId(int v) { m_edFileId = v; }
    bool edmode() const { return m_edmode; }
    void setEdmode(bool v) { m_edmode = v; }
    double ItemNetValue() const { return m_itemNetValue; }
    void setItemNetValue(double v) { m_itemNetValue = v; }
    int TransId() const { return m_transId; }
    void setTransId(int v) { m_transId = v; }
    int DocumentId() const { return m_documentId; }
    void setDocumentId(int v) { m_documentId = v; }
    int ZDocumentId() const { return m_zDocumentId; }
    void setZDocumentId(int v) { m_zDocumentId = v; }
    QString sMode() const { return m_sMode; }
    void setSMode(const QString& v) { m_sMode = v; }
    bool DCSElected() const { return m_dcSelected; }
    void setDCSElected(bool v) { m_dcSelected = v; }
    bool DelDoc() const { return m_delDoc; }
    void setDelDoc(bool v) { m_delDoc = v; }
    bool CancelPDC() const { return m_cancelPdc; }
    void setCancelPDC(bool v) { m_cancelPdc = v; }
    bool CopyAnotherDoc() const { return m_copyAnotherDoc; }
    void setCopyAnotherDoc(bool v) { m_copyAnotherDoc = v; }
    bool ReadOnlyDocument() const { return m_readOnly; }
    void setReadOnlyDocument(bool v) { m_readOnly = v; }

    // Sets the window up for its type (and document).  False, after a
    // message, when it cannot: the caller then shows nothing.
    bool Load();

    // ---- what tests and the main window read -----------------------------
    StockDocument& Doc() { return *m_doc; }
    const DocSettings& Settings() const { return *m_settings; }
    const ItemGridFormat& GridFormat() const { return m_format; }
    const ColWidths& ItemColWidths() const { return m_colWidths; }
    int mTaskId() const { return m_taskId; }
    bool DocChanged() const { return m_doc && m_doc->flags.DocChanged; }
    void setDocChanged(bool v) { m_doc->flags.DocChanged = v; }
    QTableView* ItemGrid() const { return FG_Items; }
    QPushButton* SaveButton() const { return m_save; }
    QWidget* Control(const QString& name) const;
    // The current grid widths applied to the view (pixels), by column.
    int ShownColumnWidth(int col) const;

    bool ChildCommand(const QString& name, const QVariantList& args) override;

    // ---- item lines (Stk_Tran_Lines.cpp) ----------------------------------
    // Places the item whose code is `code` on grid row `row` (an empty code:
    // the item by `column`), then does what the fill asks: a message, the
    // pick list, or the next cell.
    documents::FillResult FillItemLine(int row, const QString& code, int column = documents::linecol::Code);
    // The item pick list for row `row` (F2 in the code cell), showing the
    // items whose name or code holds `typed`; true when an item was placed.
    bool PickItem(int row, const QString& typed = {});

    // ---- typing in the grid (Stk_Tran_Typing.cpp) -------------------------
    // What entering the current cell decided: where the cursor rests and
    // which editor, with its limits, is over it.
    const documents::CellEntry& CurrentEntry() const { return m_entry; }

    // Opens a stock document (the window registry's "OpenStockDocument").
    // Existing documents need their edit lock: taken here unless the
    // caller hands it over in EdFileId.  Returns the window, or null when
    // none opened.
    static Stk_Tran* OpenStockDocument(const QVariantMap& vars, db::Connection& conn, QWidget* parent);

    // ---- header: number, party and payment mode (Stk_Tran_Header.cpp) ----
    void GetNextDocNo(const QString& series, bool recompute);
    bool DocNoExists();
    void LoadParty(int actId);
    void ClearForNewDoc();
    void PickParty();
    void Check_Duplicate_SupBillno();

    // ---- saving (Stk_Tran_Save.cpp) ---------------------------------------
    // Saves what the window holds; true when saved.  A new document then
    // clears for the next one, an edited one closes the window.
    bool SaveDocument(bool printAfterSave);

protected:
    void closeEvent(QCloseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    // The document's context for the services: this window's connection
    // and settings, the logged-in user.
    documents::DocContext Context() const;
    void BuildControls();
    void SetTypeCaptions();
    void ApplyFieldPositions();
    void SetItemGridWidths();
    void ApplyRights();
    void ReleaseLock();
    void SetupItemLines();
    bool LoadLineFill();
    bool LoadStoredDocument();  // the stored document into the model and the boxes
    documents::FillInputs LineFillInputs(int column) const;
    void ShowFillTotals();
    QString LockKey() const;
    void SetupTyping();
    documents::CellEntryState EntryState(int row, int col, int fromRow) const;
    void CellEntered(const QModelIndex& current, int fromRow);
    void PlaceEditor(const QModelIndex& at);
    bool GridKey(QObject* o, QKeyEvent* e);
    void ScheduleTotals();
    void WireHeader();
    void ShowPartyBalance(int actId);
    void ShowHeaderParty();
    void OptModeClicked(int mode);
    void PartyBoxEdited();
    bool ValidateNumberBox(QWidget* box);
    void WireSave();
    void OnSaveClicked();
    void OnSavePrintClicked();
    // Parameters and card (Stk_Tran_Side.cpp).
    void BuildSideRecords();
    void ShowSideRecords();
    void TakeSideRecords();

    db::Connection& m_conn;
    bool m_isSrNoFound = false, m_edmode = false, m_dcSelected = false, m_delDoc = false, m_cancelPdc = false;
    bool m_copyAnotherDoc = false, m_readOnly = false;
    int m_edFileId = 0, m_transId = 0, m_documentId = 0, m_zDocumentId = 0;
    double m_itemNetValue = 0;
    QString m_sMode;

    std::shared_ptr<DocSettings> m_settings;
    std::unique_ptr<StockDocument> m_doc;
    ItemGridFormat m_format;
    ColWidths m_colWidths{};
    int m_taskId = 0;
    int mCreditLimit = -1;
    bool mPartyFields = true;
    bool m_loaded = false;
    documents::LineFillCache m_fill;
    bool m_fillLoaded = false;
    std::vector<documents::KeyRule> m_keyRules; // the screen's keys, tried in order
    documents::CellEntry m_entry;
    bool m_movingBack = false, m_entering = false, m_totalsPending = false;

    QLabel* Lbl_Head = nullptr;
    QLabel *Lbl_Date = nullptr, *Lbl_Number = nullptr, *LblStock_Point = nullptr, *Lbl_branch = nullptr;
    QDateEdit *DTP_Date = nullptr, *DTP_Duedate = nullptr, *dtpSupDate = nullptr, *Dtp_VisitDate = nullptr;
    QDateEdit* dtp_delvdate = nullptr;
    QLineEdit *Txt_Series = nullptr, *Txt_Number = nullptr, *Txt_Extn = nullptr;
    QComboBox *CmbStock_Point = nullptr, *Cmb_branch = nullptr;
    QTabWidget *SST_Party = nullptr, *SST_Others = nullptr;
    QGroupBox* Fra_Mode = nullptr;
    QLabel* LblMode = nullptr;
    QRadioButton* Opt_Mode[4] = {};
    QLabel *Lbl_Name = nullptr, *Lbl_Town = nullptr, *Lbl_Phone = nullptr, *lblrefno = nullptr, *lblBillDate = nullptr;
    QLineEdit *Txt_Name = nullptr, *Txt_Addr = nullptr, *Txt_Town = nullptr, *Txt_phone = nullptr, *Txt_Cell = nullptr;
    QLineEdit* Txt_BillNo = nullptr;
    QPushButton *Cmd_Acnt = nullptr, *cmdLedger = nullptr, *cmdOutstanding = nullptr;
    QLabel *Lbl_DueDate = nullptr, *Lbl_SM = nullptr, *lblplumber = nullptr, *Lbl_Van = nullptr, *Lbl_visitDate = nullptr;
    QLabel *Lbl_Status = nullptr, *lblBalCaption = nullptr, *lblBalance = nullptr;
    QComboBox *Cmb_Salesman = nullptr, *cmbplumber = nullptr, *cmb_Van = nullptr, *cmbStatus = nullptr;
    QGroupBox* Fra_Party = nullptr;
    QComboBox *Cmb_branchfrom = nullptr, *Cmb_branchTo = nullptr, *Cmb_Stk_from = nullptr, *Cmb_stk_to = nullptr;
    QLineEdit* txtNarration = nullptr;
    QGroupBox* Fra_Rate = nullptr;
    QRadioButton* Opt_Rate[2] = {};
    QTableView* FG_Items = nullptr;
    QIdentityProxyModel* m_gridProxy = nullptr;
    QFrame* Fra_Totals = nullptr;
    QLabel *lblQtyTot = nullptr, *LblGross = nullptr, *Lbl_NetAmt = nullptr, *Label17 = nullptr;
    QGroupBox* Fra_Charges = nullptr;
    QTableView* FG_Charges = nullptr;
    QPushButton *m_save = nullptr, *m_savePrint = nullptr, *m_close = nullptr;
    QLabel *lbl_AccCode = nullptr, *lblCrLimit = nullptr;
    QLineEdit *Txt_Cst = nullptr, *Txt_SST = nullptr, *TXt_Tin = nullptr, *txtGSTIn = nullptr, *txtPANNO = nullptr;
    QComboBox *cmbgsttype = nullptr, *TXT_STATE = nullptr;
    QTableWidget* grdparam = nullptr;
    QLineEdit *Text1 = nullptr, *Text2 = nullptr, *Text3 = nullptr;
    int m_paramsTab = -1, m_cardTab = -1;
};

namespace documentsui {
// Registers "OpenStockDocument" and the type list's hook.
void RegisterWindows();
} // namespace documentsui
