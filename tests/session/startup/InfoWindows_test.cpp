#include "session/startup/Installation.h"
#include "session/startup/ui/frmAbout.h"
#include "session/startup/ui/frminfo.h"
#include "session/startup/ui/frmmessage.h"
#include "shared/general/SessionState.h"
#include "support/TestSupport.h"
#include "session/startup/WindowDriver.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

using namespace testsupport;
using testwindows::Shot;

namespace {
QStringList Row(QTableWidget* t, int r)
{
    QStringList cells;
    for (int c = 0; c < t->columnCount(); ++c)
        cells << (t->item(r, c) ? t->item(r, c)->text() : QString());
    return cells;
}
} // namespace

class InfoWindowTest : public EngineTest {};

TEST_P(InfoWindowTest, ShowsTheOpenCompanyAndItsYears)
{
    TestDb t(GetParam(), "core");
    installation::CreateCoreDatabase(*t.conn);
    // A company id with a quote is a value like any other; the years of
    // another company do not show.
    for (const auto& [cid, fy] : std::initializer_list<std::pair<const char*, int>>{
             {"0'1", 2019}, {"0'1", 2018}, {"0'2", 2018}, {"0'1", 2020}})
        t.conn->Execute("INSERT INTO fy (cid, fy, yindex, startdt, enddt) VALUES (?, ?, 'A', ?, ?)",
                        {cid, fy, QDate(fy, 4, 1), QDate(fy + 1, 3, 31)});
    gCoreConn = t.conn;
    gCompanyId = "0'1";
    gCompanyName = "O'Brien Stores";
    gFyStart = QDate(2018, 4, 1);
    gFyEnd = QDate(2019, 3, 31);
    gLoginDate = QDate(2018, 8, 15);
    gUserName = "admin";

    frminfo w;
    w.show();
    EXPECT_EQ(w.windowTitle(), "Current Information");
    EXPECT_EQ(w.lblcname->text(), "O'Brien Stores");
    EXPECT_EQ(w.lblfy->text(), "01/Apr/2018 To 31/Mar/2019");
    EXPECT_EQ(w.lbllogdt->text(), "15/Aug/2018  ");
    EXPECT_EQ(w.lbluser->text(), "admin");
    EXPECT_EQ(w.lstfy->horizontalHeaderItem(0)->text(), "Financial Year");
    ASSERT_EQ(w.lstfy->rowCount(), 3);
    EXPECT_EQ(Row(w.lstfy, 0), QStringList({"A2018", "01/Apr/2018", "31/Mar/2019"}));
    EXPECT_EQ(Row(w.lstfy, 1), QStringList({"A2019", "01/Apr/2019", "31/Mar/2020"}));
    EXPECT_EQ(Row(w.lstfy, 2), QStringList({"A2020", "01/Apr/2020", "31/Mar/2021"}));
    if (GetParam() == Engine::SQLite)
        Shot(&w, "frminfo");
    w.Command1->click();
    EXPECT_FALSE(w.isVisible());
}

INSTANTIATE_TEST_SUITE_P(Engines, InfoWindowTest, AllEngines(), EngineName);

TEST(InfoWindow, WhatCannotBeReadStaysEmpty)
{
    // No company open, and a core database without a year table: no message.
    TestDb t(Engine::SQLite);
    gCoreConn = t.conn;
    gCompanyId = "001";
    frminfo w;
    EXPECT_EQ(w.lblcname->text(), "");
    EXPECT_EQ(w.lblfy->text(), "");
    EXPECT_EQ(w.lstfy->rowCount(), 0);
}

TEST(AboutBox, ShowsTheProgramsVersion)
{
    const QString was = QCoreApplication::applicationVersion();
    QCoreApplication::setApplicationVersion("2.14.3");
    frmAbout a;
    EXPECT_EQ(a.windowTitle(), "About VJ VENDORA+");
    EXPECT_EQ(a.lblVersion->text(), "Version 2.14.3");
    a.show();
    a.cmdOK->click();
    EXPECT_FALSE(a.isVisible());
    QCoreApplication::setApplicationVersion(was);
}

TEST(NewCompanyMessage, TheButtonsTellWhetherToLogOnNow)
{
    enum Action { Logon, Ok, CloseBox };
    struct R { Action action; bool before; bool want; };
    for (const R& r : {R{Logon, false, true}, R{Ok, true, false}, R{CloseBox, true, true}, R{CloseBox, false, false}}) {
        SCOPED_TRACE(int(r.action));
        bool loginnow = r.before;
        frmmessage m("Demo Traders", QDate(2018, 4, 1), QDate(2019, 3, 31), "DT", &loginnow);
        m.show();
        EXPECT_EQ(m.windowTitle(), "New Company Creation");
        EXPECT_EQ(m.lacmp->text(), "Demo Traders");
        EXPECT_EQ(m.lafin->text(), "01/Apr/2018 - 31/Mar/2019");
        EXPECT_EQ(m.lashrt->text(), "DT");
        if (r.action == Logon && !r.before)
            Shot(&m, "frmmessage");
        if (r.action == Logon)
            m.cmdlogon->click();
        else if (r.action == Ok)
            m.cmdok->click();
        else
            m.close();
        EXPECT_FALSE(m.isVisible());
        EXPECT_EQ(loginnow, r.want);
    }
}
