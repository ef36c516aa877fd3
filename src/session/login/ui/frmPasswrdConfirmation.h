#pragma once
#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

// "Bill Delete Confirmation": asks the logged-in user for the password
// again before a bill is deleted.  The typed text is checked against the
// user's stored password hash; it is kept nowhere.
class frmPasswrdConfirmation : public QDialog {
    Q_OBJECT
public:
    explicit frmPasswrdConfirmation(QWidget* parent = nullptr);

    // The typed text after O.K; empty after Cancel or any other close.
    QString ConfirmPassword() const { return m_confirmed; }

    // Whether a bill may be deleted: without the company option BillDel_Msg
    // set to 1, yes; otherwise when the user confirms with the login
    // password of gUserId.
    static bool ConfirmBillDelete(QWidget* parent);

    QLabel* Label1;
    QLineEdit* txtPwd;
    QPushButton* Command1;
    QPushButton* Command2;

private:
    QString m_confirmed;
};
