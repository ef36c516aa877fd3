#include "setup/company/CompanyWriter.h"
#include "setup/company/SchemaCopy.h"
#include "setup/company/ui/CompanyToolWindows.h"
#include "SetupFixture.h"

#include <QDateEdit>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

using namespace setup;

namespace {

class CompanyToolWindowsTest : public setupfixture::CoreTest {
protected:
    void SetUp() override
    {
        CoreTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        Drop();
        CompanyDetails d;
        d.cid = "TW";
        d.name = "Tool Works";
        for (int y : {2017, 2018}) {
            NewCompanyYear fy;
            fy.start = QDate(y, 4, 1);
            fy.end = YearEndFor(fy.start);
            fy.dataLocation = data;
            fy.dbType = DbType();
            if (y == 2017)
                ASSERT_TRUE(CreateNewCompany(c(), d, fy).ok);
            else // a second year of the same company
                installation::CreateCompanyYear(c(), "TW", "Tool Works", fy.start, data, DbType()).reset();
        }
        gCompanyId = "TW";
        gFinYear = "2018";
    }
    void TearDown() override
    {
        if (!IsSkipped())
            Drop();
        CoreTest::TearDown();
    }
    void Drop()
    {
        if (Server())
            for (const char* s : {"tmpl1", "jqtw2017", "jqtw2018"})
                DropPgSchema(*Admin(), QLatin1String(s));
    }
    void Shot(QWidget& w, const QString& name)
    {
        if (const QString dir = qEnvironmentVariable("VJ_SHOTS"); !dir.isEmpty() && !Server())
            w.grab().save(dir + "/" + name + ".png");
    }
};

TEST_P(CompanyToolWindowsTest, TemplateFromThePickedCompany)
{
    frmsat w(core->conn, nullptr, false);
    ASSERT_EQ(w.List1->count(), 1);
    EXPECT_FALSE(w.cmdok->isEnabled());
    w.Text1->setText("Hardware ");
    Shot(w, "frmsat");
    w.cmdok->click();
    EXPECT_EQ(w.result(), QDialog::Accepted);
    EXPECT_EQ(c().Scalar("SELECT tmpfname FROM Templates WHERE TmpId = 1").toString(),
              Server() ? "tmpl1" : "tmpl1.mdb");
}

TEST_P(CompanyToolWindowsTest, YearDeletionAndDayBookClosing)
{
    frmdelfy w(core->conn);
    ASSERT_EQ(w.lstfy->rowCount(), 2);
    EXPECT_EQ(w.lstfy->item(0, 0)->text(), "A2017");
    Shot(w, "frmdelfy");
    // the latest year is the open one: refused
    testsupport::ScriptedMsgBox::Instance().Expect("Are you sure you want to delete selected Financial year?", vbYes);
    testsupport::ScriptedMsgBox::Instance().Expect("The financial year open now can't be deleted");
    w.cmdok->click();
    w.optold->setChecked(true);
    testsupport::ScriptedMsgBox::Instance().Expect("Are you sure you want to delete selected Financial year?", vbYes);
    w.cmdok->click();
    EXPECT_EQ(w.result(), QDialog::Accepted);
    frmdelfy one(core->conn);
    testsupport::ScriptedMsgBox::Instance().Expect(" Selected company has only one financial year. You can't delete it");
    one.cmdok->click();

    FrmCloseDaybook close(core->conn);
    close.DtClose->setDate(QDate(2018, 3, 31));
    Shot(close, "FrmCloseDaybook");
    testsupport::ScriptedMsgBox::Instance().Expect("Close the Daybook till then 31/Mar/2018", vbYes);
    testsupport::ScriptedMsgBox::Instance().Expect("sucessfully DayBook closed as on 31/Mar/2018");
    close.cmdOk->click();
    EXPECT_EQ(c().Scalar("SELECT closingdate FROM fy WHERE cid = 'TW' AND fy = 2018").toDate(), QDate(2018, 4, 1));
    testsupport::ScriptedMsgBox::Instance().VerifyDone();
}

INSTANTIATE_TEST_SUITE_P(Engines, CompanyToolWindowsTest, testsupport::AllEngines(), testsupport::EngineName);

} // namespace
