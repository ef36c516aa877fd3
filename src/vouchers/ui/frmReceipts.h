#pragma once
#include "session/mainwindow/ActiveChildCommands.h"
#include "vouchers/LineNavigator.h"
#include "vouchers/VoucherIO.h"
#include <QWidget>
#include <memory>

class QDateEdit;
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

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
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

    Opening m_o;
    db::Connection& m_conn;
    vouchers::VoucherContext m_ctx;
    int m_salestype = 0;
    std::unique_ptr<vouchers::Voucher> m_v;
    std::unique_ptr<vouchers::LineNavigator> m_nav;
    std::vector<int> m_widths;
    bool m_dirty = false;

    QLabel* m_title = nullptr;
    QLineEdit* m_series = nullptr;
    QLineEdit* m_number = nullptr;
    QLineEdit* m_ext = nullptr;
    QDateEdit* m_date = nullptr;
    QLabel* m_accCaption = nullptr;
    QLabel* m_account = nullptr;
    QLabel* m_balance = nullptr;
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
