#include "session/login/ui/frmPasswrdConfirmation.h"
#include "shared/general/ui/FormStyle.h"
#include "session/login/LoginChecks.h"
#include "session/login/LoginOptions.h"
#include "shared/general/SessionState.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

frmPasswrdConfirmation::frmPasswrdConfirmation(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmPasswrdConfirmation"));
    setWindowTitle(QStringLiteral("Bill Delete Confirmation"));
    setModal(true);

    auto* top = new QGroupBox(this);
    Label1 = new QLabel(QStringLiteral("Enter &Password :"), top);
    Label1->setObjectName(QStringLiteral("Label1"));
    txtPwd = new QLineEdit(top);
    txtPwd->setObjectName(QStringLiteral("txtPwd"));
    txtPwd->setEchoMode(QLineEdit::Password);
    txtPwd->setMinimumWidth(180);
    Label1->setBuddy(txtPwd);
    auto* row = new QHBoxLayout(top);
    row->addWidget(Label1);
    row->addWidget(txtPwd, 1);

    auto* bottom = new QGroupBox(this);
    Command1 = new QPushButton(QStringLiteral("&O.K"), bottom);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setDefault(true);
    Command2 = new QPushButton(QStringLiteral("&Cancel"), bottom);
    Command2->setObjectName(QStringLiteral("Command2"));
    Command2->setAutoDefault(false);
    auto* buttons = new QHBoxLayout(bottom);
    buttons->addStretch(1);
    buttons->addWidget(Command1);
    buttons->addWidget(Command2);

    auto* main = new QVBoxLayout(this);
    main->addWidget(top);
    main->addWidget(bottom);

    connect(Command1, &QPushButton::clicked, this, [this] {
        m_confirmed = txtPwd->text();
        accept();
    });
    connect(Command2, &QPushButton::clicked, this, &QDialog::reject);
    // Cancel, Esc and the close box all leave nothing behind.
    connect(this, &QDialog::rejected, this, [this] { m_confirmed.clear(); });
    mdlGeneral::SetFormStyle(this);
}

bool frmPasswrdConfirmation::ConfirmBillDelete(QWidget* parent)
{
    if (gBillDelConfirm != 1)
        return true;
    frmPasswrdConfirmation box(parent);
    box.exec();
    const QString typed = box.ConfirmPassword();
    if (typed.isEmpty() || !gCoreConn)
        return false;
    try {
        return login::VerifyUserPassword(*gCoreConn, gUserId, typed);
    } catch (const db::DbError&) {
        return false;
    }
}
