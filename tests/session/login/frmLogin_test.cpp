#include "LoginFixture.h"
#include "session/login/LoginChecks.h"
#include "session/login/ui/frmLogin.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

using namespace testsupport;
using namespace logintest;

namespace {
// An installation with Alpha Traders (years 2016 to 2018 and the year of
// today, files in place) and Gamma Agencies, users admin and Ravi.
class LoginWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        data = home.Path("data");
        QDir().mkpath(data);
        gCoreConn = db::Connection::OpenSQLite(QDir(data).filePath("Ru_VAve.mdb"), true);
        installation::CreateCoreDatabase(*gCoreConn);
        AddUsersAndCompanies(*gCoreConn);
        for (const QDate& start : {QDate(2016, 4, 1), QDate(2017, 4, 1), QDate(2018, 4, 1),
                                   installation::FinancialYearStart(QDate::currentDate())})
            installation::CreateCompanyYear(*gCoreConn, "101", "Alpha Traders", start, data);
        gCoreConn->Execute("UPDATE fy SET Data_Location = ?", {data});
        gInfoConn = installation::CreateInfoDatabase(home.Path("Di_vode.ziz"));
    }
    void TearDown() override { ResetLoginState(); }

    // Shows the window and makes it the active one, as the main window does.
    void Show(frmLogin& w)
    {
        w.show();
        QApplication::setActiveWindow(&w);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    }
    // Types into a box that the user reaches with the keyboard.
    void TypeInto(QWidget* box, const QString& text)
    {
        box->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(box, text);
    }
    TempHome home;
    QString data;
};
} // namespace

TEST_F(LoginWindow, TypeUserAndPasswordPickCompanyAndLogIn)
{
    frmLogin w;
    Show(w);
    EXPECT_TRUE(w.txtUserName->hasFocus());
    EXPECT_EQ(w.logdtp->date(), QDate::currentDate());

    TypeInto(w.txtUserName, "admin");
    TypeInto(w.txtPassword, "admin\"");
    EXPECT_EQ(w.txtPassword->text(), "admin"); // the double quote is refused
    QTest::keyClick(w.txtPassword, Qt::Key_Tab);
    ASSERT_TRUE(w.Combo1->hasFocus());

    // The blank entry, then the active companies; the first is chosen and
    // its years are listed newest first, all of them open to user 1.
    ASSERT_EQ(w.Combo1->count(), 3);
    EXPECT_EQ(w.Combo1->itemText(0), "");
    EXPECT_EQ(w.Combo1->itemText(1), "Alpha Traders");
    EXPECT_EQ(w.Combo1->itemText(2), "Gamma Agencies");
    EXPECT_EQ(w.Combo1->currentText(), "Alpha Traders");
    ASSERT_EQ(w.lSTfy->count(), 4);
    EXPECT_EQ(w.lSTfy->currentRow(), 0);
    EXPECT_TRUE(w.lSTfy->isEnabled());
    EXPECT_EQ(w.logdtp->date(), QDate::currentDate());

    // An older year sets its last day.
    w.lSTfy->setCurrentRow(w.lSTfy->count() - 1);
    EXPECT_EQ(w.logdtp->date(), QDate(2017, 3, 31));
    w.lSTfy->setCurrentRow(0);
    w.chksave->setChecked(true);

    const QString shot = QDir::temp().filePath("vj_frmLogin.png");
    w.grab().save(shot);

    QStringList panels;
    gLoginUi.setUserPanel = [&](const QString& t) { panels << t; };
    QTest::mouseClick(w.cmdOK, Qt::LeftButton);
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(gUserId, 1);
    EXPECT_EQ(gUserName, "admin");
    EXPECT_EQ(gCompanyId, "101");
    EXPECT_EQ(gLoginDate, QDate::currentDate());
    EXPECT_TRUE(gCompanyConn);
    EXPECT_EQ(panels, QStringList{"admin"});

    // The next window starts from the remembered login and lists at once.
    frmLogin again;
    EXPECT_EQ(again.txtUserName->text(), "admin");
    EXPECT_EQ(again.txtPassword->text(), "admin");
    EXPECT_TRUE(again.chksave->isChecked());
    Show(again);
    EXPECT_TRUE(again.Combo1->hasFocus());
    EXPECT_EQ(again.Combo1->currentText(), "Alpha Traders");
    EXPECT_EQ(again.lSTfy->count(), 4);
}

TEST_F(LoginWindow, OtherUsersGetTheNewestYearOnly)
{
    frmLogin w;
    Show(w);
    TypeInto(w.txtUserName, "ravi");
    TypeInto(w.txtPassword, "Secret");
    TypeInto(w.Combo1, {});
    ASSERT_EQ(w.Combo1->currentText(), "Alpha Traders");
    EXPECT_FALSE(w.lSTfy->isEnabled());
    EXPECT_EQ(w.lSTfy->currentRow(), 0);
    EXPECT_TRUE(w.lSTfy->currentItem()->text().startsWith(
        installation::FinancialYearStart(QDate::currentDate()).toString("dd/MM/yyyy")));
    w.grab().save(QDir::temp().filePath("vj_frmLogin_user2.png"));

    // Choosing another company in the list keeps it when the box is entered again.
    w.Combo1->setCurrentIndex(2);
    EXPECT_EQ(w.lSTfy->count(), 0);
    w.logdtp->setFocus(Qt::TabFocusReason);
    w.Combo1->setFocus(Qt::BacktabFocusReason);
    EXPECT_EQ(w.Combo1->currentText(), "Gamma Agencies");

    // Changing the password empties both lists.
    TypeInto(w.txtPassword, "x");
    EXPECT_EQ(w.Combo1->count(), 0);
    EXPECT_EQ(w.lSTfy->count(), 0);
}

TEST_F(LoginWindow, RefusedLoginsStayInTheWindow)
{
    frmLogin w;
    Show(w);
    TypeInto(w.txtUserName, "ravi");
    TypeInto(w.txtPassword, "secret");
    ScriptedMsgBox::Instance().Expect("Invalid Password");
    QTest::mouseClick(w.cmdOK, Qt::LeftButton);
    EXPECT_TRUE(w.isVisible());
    EXPECT_TRUE(w.txtPassword->hasFocus());
    EXPECT_EQ(gUserId, 0);

    w.txtPassword->setText("wrong");
    ScriptedMsgBox::Instance().Expect("Invalid User Name or Password");
    QTest::mouseClick(w.cmdOK, Qt::LeftButton);
    EXPECT_TRUE(w.isVisible());
    EXPECT_TRUE(w.txtUserName->hasFocus());

    // No company chosen: the user is logged in and no company opens.
    w.txtPassword->setText("Secret");
    QTest::mouseClick(w.cmdOK, Qt::LeftButton);
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(gUserId, 2);
    EXPECT_FALSE(gCompanyConn);

    frmLogin next; // unticked: nothing remembered
    EXPECT_TRUE(next.txtUserName->text().isEmpty());
    EXPECT_TRUE(next.txtPassword->text().isEmpty());
}
