#pragma once
#include <QDialog>

class QLineEdit;
class QPushButton;
class QSpinBox;

// "SQL Server Setup Parameters": the database server every server company
// uses (host or socket folder, port, database) and its login.  OK tries the
// login and keeps it: the server and login in the core database's sqlopt
// row, the password only in the installation's password file (mode 0600).
// The password box is never filled: left blank, the saved password stays.
class SQLOPT : public QDialog {
    Q_OBJECT
public:
    explicit SQLOPT(QWidget* parent = nullptr);

    QLineEdit* txtSRVR;
    QSpinBox* txtPORT;
    QLineEdit* txtDB;
    QLineEdit* txtUNAME;
    QLineEdit* txtPWD;
    QPushButton* cmdTEST;
    QPushButton* cmdOK;
    QPushButton* cmdCANCEL;

    // Tries the login the boxes hold: "" when the server accepts it, else
    // the server's reason.
    QString TryLogin() const;

private:
    void LoadSettings();
    void cmdTEST_Click();
    void cmdOK_Click();
};
