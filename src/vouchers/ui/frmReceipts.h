#pragma once
#include "session/mainwindow/ActiveChildCommands.h"
#include "vouchers/LineNavigator.h"
#include "vouchers/VoucherEntry.h"
#include "vouchers/VoucherIO.h"
#include <QWidget>
#include <memory>

class QDateEdit;
class QTableWidget;
class SelectAcnt_SSF;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

// The voucher entry window: header, line grid with one editor laid over the
// current cell, totals and the save buttons.  The cell rules are the
// navigator's; the window forwards keys and shows what it describes.
class frmReceipts : public QWidget, public ActiveChildCommands {
    Q_OBJECT
public:
    // What the opener sets.
    struct Opening {
        QString DocType;
        int Tid = 0;
        QString doc_name;
        bool edmode = false;
        int Doc_id = 0;
        int LockData = 0;
        bool ReadOnlyDocument = false;
        // The voucher task's New/Edit right; null: the user's task rights.
        std::function<bool(bool edit)> hasRight;
    };
    frmReceipts(const Opening& o, db::Connection& conn, QWidget* parent = nullptr);
    ~frmReceipts() override;
    // Reads the type, the header account and the number (or the stored
    // voucher); false when the voucher cannot be shown.
    bool Load();

    bool ChildCommand(const QString& name, const QVariantList& args) override;
    vouchers::Voucher& Model() { return *m_v; }
    vouchers::LineNavigator& Navigator() { return *m_nav; }
    QLineEdit* LineEditor() const { return m_editor; }
    QString NumberText() const;
    // F3 / F10: true when the voucher was saved.
    bool Save(bool print);

    // The line account list (F2) on a line; fromCode presets its code box
    // with the cell's text, else its name box.
    void OpenAccountList(int row, bool fromCode);
    // The standard narration list (F4) of a line's narration.
    void OpenNarrationList(int row);
    // The header account pick ("...").
    void PickHeaderAccount();
    // The analysis split of a line's amount (F5).
    void OpenAnalysis(int row);

    QLabel* HeaderBalance() const { return m_balance; }
    QLabel* LineBalance() const { return m_lineBalance; }
    QLabel* AccountBox() const { return m_account; }
    QPushButton* SaveButton() const { return m_save; }
    QPushButton* SavePrintButton() const { return m_savePrint; }
    QPushButton* AccountButton() const { return m_cmdAccount; }
    QPushButton* NarrationButton() const { return m_cmdNarration; }
    QTableWidget* Parameters() const { return m_params; }
    QTableView* Grid() const { return m_grid; }
    QLabel* NetTotal() const { return m_net; }

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void NewNavigator();
    void BuildUi();
    void Bind();
    void ShowEditor();
    void ShowTotals();
    void ReadHeader();
    void NewNumber();
    bool HandleKey(QKeyEvent* e);
    bool EditorKey(QKeyEvent* e);
    void RunPendingList();
    void ShowHeaderBalance();
    void ShowLineBalance(int accountId);
    QString Modes() const;
    void BuildParameters();
    void ParameterEdited(int row);
    void PlaceTotals();

    Opening m_o;
    db::Connection& m_conn;
    vouchers::VoucherContext m_ctx;
    int m_salestype = 0;
    std::unique_ptr<vouchers::Voucher> m_v;
    std::unique_ptr<vouchers::LineNavigator> m_nav;
    std::vector<int> m_widths;
    bool m_dirty = false;
    // The account list is kept while the window is open, rebuilt when the
    // header account changes.
    std::unique_ptr<SelectAcnt_SSF> m_lineList;
    int m_lineListFor = -1;
    // A list asked for while a key is handled opens once it is done.
    int m_pendingList = 0;
    bool m_pendingFromCode = false;
    bool m_refused = false;
    std::unique_ptr<vouchers::ModeHotKeys> m_hotKeys;
    std::vector<vouchers::DocParameter> m_paramDefs;
    bool m_fillingParams = false;

    QLabel* m_title = nullptr;
    QLineEdit* m_series = nullptr;
    QLineEdit* m_number = nullptr;
    QLineEdit* m_ext = nullptr;
    QDateEdit* m_date = nullptr;
    QLabel* m_accCaption = nullptr;
    QLabel* m_account = nullptr;
    QLabel* m_balance = nullptr;
    QLabel* m_lineBalance = nullptr;
    QPushButton* m_cmdAccount = nullptr;
    QPushButton* m_cmdNarration = nullptr;
    QTableWidget* m_params = nullptr;
    QWidget* m_foot = nullptr;
    QLineEdit* m_narration = nullptr;
    QTableView* m_grid = nullptr;
    QLineEdit* m_editor = nullptr;
    QLabel* m_gross = nullptr;
    QLabel* m_discount = nullptr;
    QLabel* m_net = nullptr;
    QLabel* m_help = nullptr;
    QPushButton* m_save = nullptr;
    QPushButton* m_savePrint = nullptr;
    QPushButton* m_close = nullptr;
};

namespace vouchersui {
// Registers "frmReceipts" and the voucher type picker's hook.
void RegisterEntryWindows();
} // namespace vouchersui
