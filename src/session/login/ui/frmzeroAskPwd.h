#pragma once
#include <QDialog>
#include <functional>

class QLineEdit;

// The view-mode password box: a borderless box with one password field.
// Enter confirms; closing it any other way leaves mPwd empty.
class frmzeroAskPwd : public QDialog {
    Q_OBJECT
public:
    explicit frmzeroAskPwd(QWidget* parent = nullptr);
    QString mPwd;
    QLineEdit* txtPwd;

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

namespace mdl012 {
// Puts the password box and the chooser behind the view-mode hot keys, and
// the given routine behind the reset key (closing every child window).
void InstallModeDialogs(std::function<void()> closeAllChildWindows = {});
} // namespace mdl012
