#include "LoginFixture.h"
#include "session/login/LoginChecks.h"
#include "session/login/ui/frmLogin.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDirIterator>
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

    // The next window starts from the remembered login (the user name and a
    // token, never the password) and lists at once.
    frmLogin again;
    EXPECT_EQ(again.txtUserName->text(), "admin");
    EXPECT_EQ(again.txtPassword->text(), "");
    EXPECT_EQ(again.txtPassword->placeholderText(), "(remembered)");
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

    // No company chosen while the user has companies: said, and the window stays.
    w.txtPassword->setText("Secret");
    ScriptedMsgBox::Instance().Expect("Select the company to open.");
    QTest::mouseClick(w.cmdOK, Qt::LeftButton);
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(gUserId, 0);
    EXPECT_TRUE(w.Combo1->hasFocus());
    EXPECT_EQ(w.Combo1->currentText(), "Alpha Traders");
    QTest::mouseClick(w.cmdOK, Qt::LeftButton);
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(gUserId, 2);
    EXPECT_EQ(gCompanyId, "101");

    frmLogin next; // unticked: nothing remembered
    EXPECT_TRUE(next.txtUserName->text().isEmpty());
    EXPECT_TRUE(next.txtPassword->text().isEmpty());
}

// Logging in by keys only: user, Tab, password, Enter opens a company; with
// two companies the one the user last opened is chosen.
TEST_F(LoginWindow, UserTabPasswordEnterOpensTheLastCompany)
{
    installation::CreateCompanyYear(*gCoreConn, "103", "Gamma Agencies", installation::FinancialYearStart(QDate::currentDate()), data)
        .reset();
    const char* shots[] = {"vj_frmLogin_keys.png", "vj_frmLogin_keys_again.png"};
    for (const QString& want : {QString("Alpha Traders"), QString("Gamma Agencies")}) {
        SCOPED_TRACE(want.toStdString());
        frmLogin w;
        Show(w);
        QTest::keyClicks(w.txtUserName, "admin");
        QTest::keyClick(w.txtUserName, Qt::Key_Tab);
        ASSERT_TRUE(w.txtPassword->hasFocus());
        QTest::keyClicks(w.txtPassword, "admin");
        if (want == "Alpha Traders") {
            // The first time: the first company.
            QTest::keyClick(w.txtPassword, Qt::Key_Tab);
            EXPECT_EQ(w.Combo1->currentText(), "Alpha Traders");
            w.grab().save(QDir::temp().filePath(shots[0]));
            w.txtPassword->setFocus(Qt::BacktabFocusReason);
        }
        QTest::keyClick(w.txtPassword, Qt::Key_Return);
        EXPECT_FALSE(w.isVisible());
        EXPECT_EQ(gUserId, 1);
        EXPECT_EQ(gCompanyName, want);
        ASSERT_TRUE(gCompanyConn);
        company::CloseCompanyConnections();
        // The next login chooses Gamma Agencies, the last one opened.
        login::KeepLastCompany(1, "Gamma Agencies");
        frmLogin peek;
        Show(peek);
        QTest::keyClicks(peek.txtUserName, "admin");
        QTest::keyClick(peek.txtUserName, Qt::Key_Tab);
        QTest::keyClicks(peek.txtPassword, "admin");
        QTest::keyClick(peek.txtPassword, Qt::Key_Tab);
        EXPECT_EQ(peek.Combo1->currentText(), "Gamma Agencies");
        peek.grab().save(QDir::temp().filePath(shots[1]));
        peek.reject();
    }
}

// Remember me: no file of the installation holds the password; the next
// window fills the user and logs in with the token by Enter; a password
// change makes the token useless.
TEST_F(LoginWindow, RememberMeLogsInWithATokenUntilThePasswordChanges)
{
    login::ChangePassword(*gCoreConn, 2, "Kx9-remember");
    {
        frmLogin w;
        Show(w);
        QTest::keyClicks(w.txtUserName, "ravi");
        QTest::keyClick(w.txtUserName, Qt::Key_Tab);
        QTest::keyClicks(w.txtPassword, "Kx9-remember");
        w.chksave->setChecked(true);
        QTest::keyClick(w.txtPassword, Qt::Key_Return);
        ASSERT_FALSE(w.isVisible());
        EXPECT_EQ(gCompanyId, "101");
        company::CloseCompanyConnections();
    }
    gInfoConn.reset(); // what is written reaches the files
    QDirIterator it(home.dir.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile f(it.next());
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        EXPECT_FALSE(bytes.contains("Kx9-remember") || bytes.contains(QByteArray("K\0x\09\0-\0r\0e\0m", 13)))
            << it.filePath().toStdString();
    }
    gInfoConn = db::Connection::OpenSQLite(home.Path("Di_vode.ziz"));

    {
        frmLogin w;
        EXPECT_EQ(w.txtUserName->text(), "ravi");
        EXPECT_TRUE(w.txtPassword->text().isEmpty());
        Show(w);
        ASSERT_TRUE(w.Combo1->hasFocus());
        EXPECT_EQ(w.Combo1->currentText(), "Alpha Traders");
        w.grab().save(QDir::temp().filePath("vj_frmLogin_remembered.png"));
        QTest::keyClick(w.Combo1, Qt::Key_Return);
        ASSERT_FALSE(w.isVisible());
        EXPECT_EQ(gUserId, 2);
        EXPECT_EQ(gCompanyId, "101");
        company::CloseCompanyConnections();
    }

    login::ChangePassword(*gCoreConn, 2, "Other");
    gUserId = 0;
    frmLogin w;
    Show(w);
    EXPECT_EQ(w.Combo1->count(), 1); // only the blank entry: the token no longer passes
    ScriptedMsgBox::Instance().Expect("Invalid User Name or Password");
    QTest::keyClick(w.Combo1, Qt::Key_Return);
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(gUserId, 0);
}
