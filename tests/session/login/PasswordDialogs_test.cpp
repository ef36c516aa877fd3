#include "LoginFixture.h"
#include "session/login/ui/FrmZeroDialog.h"
#include "session/login/ui/frmPasswrdConfirmation.h"
#include "session/login/ui/frmzeroAskPwd.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

using namespace testsupport;
using namespace logintest;

namespace {
// Runs `act` on the modal dialog of type T once it is showing.
template <class T>
void WhenShown(std::function<void(T*)> act)
{
    QTimer::singleShot(0, [act] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<T*>(w); d && d->isVisible()) {
                act(d);
                return;
            }
        ADD_FAILURE() << "the dialog did not show";
    });
}
} // namespace

TEST(BillDeleteConfirmation, EnterConfirmsEscAndCloseBoxLeaveNothing)
{
    frmPasswrdConfirmation box;
    box.show();
    QTest::keyClicks(box.txtPwd, "Secret");
    QTest::keyClick(box.txtPwd, Qt::Key_Return);
    EXPECT_EQ(box.result(), QDialog::Accepted);
    EXPECT_EQ(box.ConfirmPassword(), "Secret");

    // The same box again: Esc, or the close box, forgets the earlier text.
    box.show();
    QTest::keyClick(box.txtPwd, Qt::Key_Escape);
    EXPECT_EQ(box.result(), QDialog::Rejected);
    EXPECT_EQ(box.ConfirmPassword(), "");
    box.show();
    box.txtPwd->setText("Secret");
    box.Command1->click();
    box.show();
    box.close();
    EXPECT_EQ(box.ConfirmPassword(), "");
    box.grab().save(QDir::temp().filePath("vj_frmPasswrdConfirmation.png"));
}

// The typed password is checked against the user's stored hash, not against
// anything kept from the login.
TEST(BillDeleteConfirmation, ChecksTheStoredPassword)
{
    QTemporaryDir dir;
    gCoreConn = db::Connection::OpenSQLite(dir.filePath("core.db"), true);
    installation::CreateCoreDatabase(*gCoreConn);
    AddUsersAndCompanies(*gCoreConn);
    gUserId = 2;

    gBillDelConfirm = 0;
    EXPECT_TRUE(frmPasswrdConfirmation::ConfirmBillDelete(nullptr)); // no question asked

    gBillDelConfirm = 1;
    struct Case { const char* typed; bool ok; };
    for (const Case& c : {Case{"secret", false}, Case{"Secret", true}, Case{"", false}}) {
        WhenShown<frmPasswrdConfirmation>([c](frmPasswrdConfirmation* d) {
            d->txtPwd->setText(c.typed);
            d->Command1->click();
        });
        EXPECT_EQ(frmPasswrdConfirmation::ConfirmBillDelete(nullptr), c.ok) << c.typed;
    }
    WhenShown<frmPasswrdConfirmation>([](frmPasswrdConfirmation* d) {
        d->txtPwd->setText("Secret");
        d->Command2->click();
    });
    EXPECT_FALSE(frmPasswrdConfirmation::ConfirmBillDelete(nullptr));
    ResetLoginState();
}

TEST(ModeDialogs, PasswordBoxAndChooser)
{
    QTemporaryDir dir;
    gCompanyConn = db::Connection::OpenSQLite(dir.filePath("company.db"), true);
    installation::CreateCompanyDatabase(*gCompanyConn);
    gViewModesOn = true;
    mdl012::InstallModeDialogs();

    WhenShown<frmzeroAskPwd>([](frmzeroAskPwd* d) {
        QTest::keyClicks(d->txtPwd, "Zero");
        QTest::keyClick(d->txtPwd, Qt::Key_Return);
    });
    EXPECT_EQ(mdl012::gModeUi.askPassword(), "Zero");
    WhenShown<frmzeroAskPwd>([](frmzeroAskPwd* d) {
        QTest::keyClicks(d->txtPwd, "Zero");
        QTest::keyClick(d->txtPwd, Qt::Key_Escape);
    });
    EXPECT_EQ(mdl012::gModeUi.askPassword(), "");

    // The chooser starts on the current mode's caption; on a report window
    // "Actual" is "0,1", on an entry window "0".
    struct Case { int taskType; const char* current; int preselected; int pick; const char* want; const char* mixed; };
    for (const Case& c : {Case{3, "1,2,3", 3, 0, "0,1", "All"}, Case{1, "0,1", 0, 1, "0,1,2,3", "All"},
                          Case{0, "3", 3, 0, "0", "Both"}, Case{2, "2,1", 3, 0, "0", "Both"}}) {
        WhenShown<FrmZeroDialog>([c](FrmZeroDialog* d) {
            EXPECT_TRUE(d->OptZero(c.preselected)->isChecked()) << c.current;
            EXPECT_EQ(d->OptZero(1)->text(), c.mixed);
            if (c.taskType == 3)
                d->grab().save(QDir::temp().filePath("vj_FrmZeroDialog.png"));
            d->OptZero(c.pick)->setChecked(true);
            d->cmdOK->click();
        });
        QString mode = c.current;
        EXPECT_TRUE(mdl012::gModeUi.chooseMode(c.taskType, 0, &mode));
        EXPECT_EQ(mode, c.want);
    }
    WhenShown<FrmZeroDialog>([](FrmZeroDialog* d) { d->cmdCancel->click(); });
    QString mode = "1,2,3";
    EXPECT_FALSE(mdl012::gModeUi.chooseMode(3, 1, &mode));
    EXPECT_EQ(mode, "1,2,3");
    ResetLoginState();
}
