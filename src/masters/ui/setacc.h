#pragma once
#include "platform/db/Connection.h"
#include "session/mainwindow/ActiveChildCommands.h"

#include <QVariantMap>
#include <QWidget>
#include <functional>

class QComboBox;
class QLabel;
class QMdiArea;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

// The list of accounts: the chart of accounts with its opening balances for
// a branch (masters::LoadChartTree), from which accounts and groups are
// created, edited, deleted and their ledger opened.  One shared instance,
// an MDI child answering the main window's list commands.
class setacc : public QWidget, public ActiveChildCommands {
    Q_OBJECT
public:
    // What the window opens in later subsystems; empty: the button stays off.
    struct Hooks {
        // The account master with its public variables (FromOnscr, m_ed,
        // m_accflg, SelectGroup, m_branchId, m_nactype, FocusAccount,
        // LOCK_ID, AccNo), shown modally.
        std::function<void(const QVariantMap&)> openAccountMaster;
        // The ledger of an account for the year, in a branch (0: all).
        std::function<void(int accNo, int branch)> openLedger;
    };
    static Hooks& hooks();

    explicit setacc(db::ConnectionPtr conn, QWidget* parent = nullptr);
    ~setacc() override;

    // The shared instance in the main window's work area, brought to the front.
    static setacc* ShowShared(QMdiArea* area, db::ConnectionPtr conn);
    static setacc* Shared();

    void FillTree(int branchId, int focusAccount);
    void GetTotals(int branchId);
    bool ChildCommand(const QString& name, const QVariantList& args) override;

    // For the tests and the main window.
    QTreeWidget* Tree() const { return m_tree; }
    QLabel* Header() const { return m_header; }
    QLabel* Footer() const { return m_footer; }
    QComboBox* Branches() const { return m_branch; }
    QPushButton* Button(const QString& caption) const;
    int SelectedId() const;
    bool SelectKey(const QString& key);

    void New_Click(bool group = false);
    void Edit_Click();
    void Delete_Click();
    void Ledger_Click();
    void Refresh_Click();

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    int BranchId() const;
    void ApplyButtonsRule();
    void NodeClicked();
    int ExtraWidth() const;

    db::ConnectionPtr m_conn;
    QString m_rights;
    int m_lockData = 0;
    int m_lastExtra = -1;
    QComboBox* m_branch = nullptr;
    QLabel* m_branchLabel = nullptr;
    QLabel* m_header = nullptr;
    QLabel* m_footer = nullptr;
    QTreeWidget* m_tree = nullptr;
    QPushButton *m_refresh, *m_new, *m_edit, *m_delete, *m_ledger, *m_close, *m_help, *m_find, *m_group;
};
