#pragma once
#include "masters/Charges.h"

#include <QWidget>

class QLineEdit;
class QListWidget;
class QPushButton;
class QTableWidget;
class QWidget;

// "Setup Charge Sets": the sets by name, the charges of the chosen set, and
// the panel that makes or edits a set by moving charges between the
// available and the selected list.  A thin view over charges::.
class frmchset : public QWidget {
    Q_OBJECT
public:
    explicit frmchset(db::Connection& conn, QWidget* parent = nullptr);

    void LoadSetLists();
    void ShowSet();
    // ">>", ">", "<", "<<".
    void Command4_Click(int index);
    void cmdnew_Click();
    void cmdEdit_Click();
    bool CmdOK_Click();
    void CmdCancel_Click();
    void cmdDel_Click();
    // The set number the panel saves to (0 for a new set).
    int EditedSet() const { return m_editedSet; }

    QListWidget* lstset = nullptr;
    QTableWidget* grd = nullptr;
    QWidget* Frame1 = nullptr;
    QWidget* Picture1 = nullptr;
    QLineEdit* txtset = nullptr;
    QListWidget* lstnsel = nullptr;
    QListWidget* lstsel = nullptr;
    QList<QPushButton*> Command4;
    QPushButton* cmdnew = nullptr;
    QPushButton* cmdedit = nullptr;
    QPushButton* cmddel = nullptr;
    QPushButton* cmdok = nullptr;
    QPushButton* cmdcancel = nullptr;

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    void EnableMoveButtons();
    void InsertSelected(const QString& name, int id);
    void ReturnToAvailable(int row);
    void SetEditing(bool editing);
    void ApplyRights();

    db::Connection& m_conn;
    QList<charges::Charge> m_members;
    int m_editedSet = 0;
};
