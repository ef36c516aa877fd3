#pragma once
#include "platform/db/Connection.h"
#include "session/mainwindow/ActiveChildCommands.h"

#include <QWidget>

class QLabel;
class QMenu;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

// The document types browser (Reg_type 0, "Document Types") and the register
// formats browser (Reg_type 1, "Register Formats Creation"): a tree of kinds
// and their types or formats, with New, Edit and Delete.
class frmttypes : public QWidget, public ActiveChildCommands {
    Q_OBJECT
public:
    frmttypes(db::ConnectionPtr conn, int regType, QWidget* parent = nullptr);

    QLabel* Label1 = nullptr;
    QTreeWidget* tv = nullptr;
    QPushButton* cmdnew = nullptr;
    QPushButton* cmdedit = nullptr;
    QPushButton* cmddel = nullptr;
    QPushButton* cmdrefresh = nullptr;
    QPushButton* cmdclose = nullptr;
    QPushButton* cmdhelp = nullptr;

    void New_Click();
    void Edit_Click();
    void Delete_Click();
    void Refresh_Click();
    // The main window's commands: New, Edit, Delete, Refresh, Close, Help
    // and Options (which does nothing).
    bool ChildCommand(const QString& name, const QVariantList& args) override;
    void SetButtonsForNode(QTreeWidgetItem* node);
    // Selects the node with the key ("GSales", "A12", "RG3").
    bool SelectKey(const QString& key);
    // The pop-up menu of the tree (right button, context-menu key): New,
    // Edit and Delete as the buttons are enabled, Refresh and Close.  The
    // caller owns it.
    QMenu* BuildPopup();

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void FillTypesTree();
    void FillRegisterTree();
    QString Key(QTreeWidgetItem* n) const;
    void ShowPopup(const QPoint& globalPos);
    void OpenTypeScreen(const QString& kind, bool edit, int id, int lock);

    db::ConnectionPtr m_conn;
    int m_regType;
    int m_taskId;
};
