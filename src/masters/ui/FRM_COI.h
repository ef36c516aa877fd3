#pragma once
#include "platform/db/Connection.h"
#include "session/mainwindow/ActiveChildCommands.h"

#include <QDate>
#include <QVariantMap>
#include <QWidget>
#include <functional>

class QLabel;
class QMdiArea;
class QPushButton;
class QRadioButton;
class QTreeWidget;
class QTreeWidgetItem;

// The list of items: every item filed under its group or under its company
// (masters::LoadItemList), from which items are created and changed in the
// item master, deleted (masters::DeleteItem), found in the item pick list
// and their stock ledger opened.  One shared instance, an MDI child
// answering the main window's list commands.
class FRM_COI : public QWidget, public ActiveChildCommands {
    Q_OBJECT
public:
    // What the window opens in later subsystems; empty: the button stays off.
    struct Hooks {
        // The item master with its public variables (FromList, Editmode,
        // Isno, GrpNo, CatNo), shown modally.
        std::function<void(const QVariantMap&)> openItemMaster;
        // The stock ledger of one item over a period, every stock point
        // and branch, quantities as stored; modeCond: the view-mode filter.
        std::function<void(qint64 icId, const QDate& from, const QDate& to, const QString& modeCond)> openStockLedger;
    };
    static Hooks& hooks();

    explicit FRM_COI(db::ConnectionPtr conn, QWidget* parent = nullptr);
    ~FRM_COI() override;

    static FRM_COI* ShowShared(QMdiArea* area, db::ConnectionPtr conn);
    static FRM_COI* Shared();

    int FocusIndx = 0; // set by the item master after a new item

    // view 0: groups; any other: companies.
    void FillTree(int view, int focus = 0);
    static int Screen_ResWise_Width();
    // The item master's write-back after a save from this window: an edit
    // replaces the selected node's text; a new item is added under its
    // group (group view) or its company (company view, when it has one).
    void WriteBackItem(qint64 icId, bool isNew, int grpId, int catId, const QString& text);

    bool ChildCommand(const QString& name, const QVariantList& args) override;

    void New_Click();
    void Edit_Click();
    void Delete_Click();
    void Ledger_Click();
    void Find_Click();
    void Refresh_Click();

    // For the tests and the main window.
    QTreeWidget* Tree() const { return m_tree; }
    QLabel* Header() const { return m_header; }
    QPushButton* Button(const QString& caption) const;
    QRadioButton* CompanyOption() const { return m_byCompany; }
    bool SelectKey(const QString& key);
    QString SelectedKey() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    int View() const;
    int ExtraWidth() const;
    void NodeClicked();
    QTreeWidgetItem* ItemByKey(const QString& key) const;

    db::ConnectionPtr m_conn;
    QString m_rights;
    int m_lastExtra = -1;
    QLabel* m_header = nullptr;
    QTreeWidget* m_tree = nullptr;
    QRadioButton* m_byGroup = nullptr;
    QRadioButton* m_byCompany = nullptr;
    QPushButton *m_refresh, *m_new, *m_edit, *m_delete, *m_ledger, *m_close, *m_help, *m_find;
};
