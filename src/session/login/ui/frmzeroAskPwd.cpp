#include "session/login/ui/frmzeroAskPwd.h"
#include "shared/general/ui/FormStyle.h"
#include "session/login/mdl012.h"
#include "session/login/ui/FrmZeroDialog.h"

#include <QApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QLineEdit>
#include <QVBoxLayout>

frmzeroAskPwd::frmzeroAskPwd(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("frmzeroAskPwd"));
    auto* frame = new QFrame(this);
    frame->setFrameShape(QFrame::Box);
    txtPwd = new QLineEdit(frame);
    txtPwd->setObjectName(QStringLiteral("txtPwd"));
    txtPwd->setEchoMode(QLineEdit::Password);
    txtPwd->setMaxLength(50);
    txtPwd->setMinimumWidth(180);
    auto* inner = new QVBoxLayout(frame);
    inner->addWidget(txtPwd);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(frame);
    connect(txtPwd, &QLineEdit::returnPressed, this, [this] {
        mPwd = txtPwd->text();
        accept();
    });
    mdlGeneral::SetFormStyle(this);
}

void frmzeroAskPwd::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        mPwd.clear();
        reject();
        return;
    }
    QDialog::keyPressEvent(event);
}

namespace mdl012 {

void InstallModeDialogs(std::function<void()> closeAllChildWindows)
{
    gModeUi.askPassword = [] {
        frmzeroAskPwd box(QApplication::activeWindow());
        box.exec();
        return box.mPwd;
    };
    gModeUi.chooseMode = [](int taskType, int accountsSide, QString* mode) {
        FrmZeroDialog chooser(taskType, *mode, QApplication::activeWindow());
        chooser.SecInvAcc = accountsSide;
        chooser.exec();
        if (chooser.Display)
            *mode = chooser.SecMode;
        return chooser.Display;
    };
    gModeUi.closeAllChildWindows = std::move(closeAllChildWindows);
}

} // namespace mdl012
