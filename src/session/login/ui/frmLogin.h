#pragma once
#include "session/login/LoginChecks.h"
#include <QDialog>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

// The login window: user name, password, one of the user's companies, its
// financial years and the working date.  Login starts the session
// (login::ConfirmCredentials, then login::StartSession after the window has
// closed); Cancel closes it and nothing changes.
class frmLogin : public QDialog {
    Q_OBJECT
public:
    explicit frmLogin(QWidget* parent = nullptr);

    // Fills lSTfy with the company's years, newest selected; the list is
    // enabled only for user 1.
    void LoadFYS(const QString& companyName);
    // The login date from the selected year.
    void GetFY_StartEndDate();

    QLineEdit* txtUserName;
    QLineEdit* txtPassword;
    QComboBox* Combo1;
    QDateEdit* logdtp;
    QFrame* FraFY;
    QListWidget* lSTfy;
    QCheckBox* chksave;
    QPushButton* cmdOK;
    QPushButton* cmdCancel;
    QPushButton* Command1;
    QLabel* lblLabels[5];

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void ClearLists();
    void UserNameLostFocus();
    void PasswordLostFocus();
    void CompanyGotFocus();
    // The credential check of what the boxes hold (the remembered token while
    // the password box is empty and the remembered user is named).
    login::CredentialCheck CheckBoxes() const;
    // The user's companies after a blank entry, when the boxes pass the check;
    // the chosen company stays, else the one the user last opened, else the
    // first.  Its years follow.
    void FillCompanies();
    QString TokenInUse() const;
    void CompanyClick();
    void cmdOK_Click();
    void ShowDbError(const QString& what);

    bool m_activated = false;
    login::RememberedLogin m_remembered;
};
