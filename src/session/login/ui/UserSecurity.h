#pragma once
#include "session/login/UserSecurityModel.h"
#include <QDialog>
#include <memory>

class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QTabWidget;
class QTreeWidget;
class QTreeWidgetItem;
class QWidget;

// "Users Creation & Tasks Management": users, the companies each may open,
// the deactivated companies (through the account named admin) and each
// user's rights page by page.  A view over usersecurity::UserSecurityModel;
// only an administrator opens it.
class UserSecurity : public QDialog {
    Q_OBJECT
public:
    UserSecurity(db::Connection& core, QWidget* parent = nullptr);
    ~UserSecurity() override;

    // False (after a message) when the logged-in user may not manage users.
    bool Allowed();

    QListWidget* Lst_Users;
    QGroupBox* Fra_Command;
    QPushButton *Cmd_New, *Cmd_Edit, *Cmd_Delete, *Cmd_Close, *Cmd_Help;
    QPushButton *Cmd_Save, *Cmd_Cancel;
    QTabWidget* SSTab1;
    QWidget *Fra_General, *Fra_Tasks;
    QLineEdit *Txt_UserName, *Txt_Passward, *Txt_ShortName;
    QLabel* Lbl_CmpTitile;
    QListWidget* Lst_Comp;
    QGroupBox* Fra_DateRange;
    QDateEdit *DtpFrom, *DTPTo;
    QTreeWidget* TV_Tasks;

    usersecurity::UserSecurityModel& Model() { return *m_model; }

    void Cmd_New_Click();
    void Cmd_Edit_Click();
    void Cmd_Delete_Click();
    void Cmd_Save_Click();
    void Cmd_Cancel_Click();
    // A company row clicked by the user.
    void Lst_Comp_Click(QListWidgetItem* item);

private:
    void FillUsers();
    void FillCompanies();
    void ShowTree();       // the model's tree into the view, nothing propagated
    void ShowEntry();      // boxes and company ticks from the model
    void Browse();         // back to browsing
    void UserRowChanged();
    void TreeItemChanged(QTreeWidgetItem* item);
    void Focus(usersecurity::Field f);
    int HighlightedUid() const;

    std::unique_ptr<usersecurity::UserSecurityModel> m_model;
    bool m_tickHandling = false;
};

namespace loginui {
// Registers the users window under "UserSecurity".
void RegisterUserSecurity();
} // namespace loginui
