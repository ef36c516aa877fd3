#include "platform/files/Settings.h"
#include "platform/reports/ReportRender.h"
#include "reportengine/ReceiptsRegisterPreview.h"
#include "reportengine/ui/Col_Settings.h"
#include "reportengine/ui/frmRegSetup.h"
#include "session/schema/Schema.h"
#include "support/TemplateDb.h"
#include "support/TestSupport.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>

using namespace testsupport;

namespace {

void Shot(QWidget* w, const QString& name)
{
    const QString dir = qEnvironmentVariable("VJ_SHOTS");
    if (!dir.isEmpty())
        w->grab().save(QDir(dir).filePath(name + ".png"));
}

class LayoutWindows : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        if (IsSkipped())
            return;
        ScriptedMsgBox::Instance().Reset();
        core = std::make_unique<TestDb>(GetParam(), "core");
        CreateFromTemplate(*core, schema::DbKind::Core);
        core->conn->Execute("INSERT INTO ddp_page (DD_ID, DD_Type, DD_Name, DD_MTitle, DD_Width) "
                            "VALUES (13213, 0, 'Summary', 'Account Summary', 80)");
        struct R { int id; const char* caption; double left, width; };
        for (const R& r : {R{1, "Particulars", 0, 30}, R{2, "Debit", 1, 14}, R{3, "Credit", 2, 14}, R{4, "Balance", 3, 16}})
            core->conn->Execute("INSERT INTO ddp_Cols (DD_ID, Obj_Section, Obj_ID, Obj_Caption, Obj_Left, Obj_Width, "
                                "Obj_GrdTot, Obj_Align, Obj_Font, Obj_Decimals) VALUES (13213, 2, ?, ?, ?, ?, 0, 1, 10, 2)",
                                {r.id, r.caption, r.left, r.width});
        company = std::make_unique<TestDb>(GetParam(), "company");
        CreateFromTemplate(*company, schema::DbKind::Company);
        company->conn->Execute("DELETE FROM ttypes");
        company->conn->Execute("INSERT INTO ttypes (tt_id, ttype, vouchtype, inward) VALUES "
                               "(11, 'Cash Sales', 'Sales', 0), (12, 'Credit Sales', 'Sales', 0)");
    }
    void TearDown() override { ScriptedMsgBox::Instance().VerifyDone(); }
    std::unique_ptr<TestDb> core, company;
};

TEST_P(LayoutWindows, ColumnSettingsUncheckAndReadOnly)
{
    {
        Col_Settings ro(*core->conn, 13213, false);
        ro.show();
        EXPECT_FALSE(ro.Cmd_OK->isEnabled()) << "without the designer's right the dialog is read-only";
        EXPECT_FALSE(ro.Txt_Width->isEnabled());
        ro.Save();
        EXPECT_EQ(core->conn->Scalar("SELECT obj_width FROM ddp_Cols WHERE dd_id = 13213 AND obj_id = 3").toDouble(), 14);
    }
    Col_Settings w(*core->conn, 13213, true);
    w.show();
    EXPECT_EQ(w.Lbl_First->text(), "Particulars");
    ASSERT_EQ(w.LV->topLevelItemCount(), 3);
    EXPECT_EQ(w.Lbl_Totwidth->text(), "44");
    w.LV->topLevelItem(1)->setCheckState(0, Qt::Unchecked);
    w.LV->setCurrentItem(w.LV->topLevelItem(2));
    w.Cmb_Align->setCurrentIndex(0);
    Shot(&w, "Col_Settings");
    ScriptedMsgBox::Instance().Expect("Successfully saved");
    w.Cmd_OK->click();
    const QVariantList credit{2.0, 0.0, 1.0, 10.0, 0.0, 2.0};
    QVariantList got;
    core->conn->ForEachRow("SELECT obj_left, obj_width, obj_align, obj_font, obj_grdtot, obj_decimals FROM ddp_Cols "
                           "WHERE dd_id = 13213 AND obj_id = 3",
                           {}, [&](const db::Row& r) {
                               for (int i = 0; i < 6; ++i)
                                   got << r.Field(i).toDouble();
                           });
    EXPECT_EQ(got, credit) << "unchecking saves only obj_width 0";
    EXPECT_EQ(core->conn->Scalar("SELECT obj_align FROM ddp_Cols WHERE dd_id = 13213 AND obj_id = 4").toInt(), 0);
    EXPECT_EQ(core->conn->Scalar("SELECT obj_width FROM ddp_Cols WHERE dd_id = 13213 AND obj_id = 2").toDouble(), 14);
}

TEST_P(LayoutWindows, RegisterSetupRefusesASecondTitle)
{
    auto make = [&](const QString& title) {
        frmRegSetup w(*company->conn, "Sales", 0);
        w.show();
        w.txtdoctitle->setText(title);
        w.LstTtypes->item(0)->setSelected(true);
        w.SSTab1->setCurrentIndex(1);
        w.lstAll->setCurrentRow(0);
        w.Move(0);
        w.Move(0);
        Shot(&w, "frmRegSetup");
        w.CmdOK->click();
        return w.SavedId;
    };
    const int first = make("x");
    EXPECT_GT(first, 0);
    EXPECT_EQ(company->conn->Scalar("SELECT reg_title FROM registers WHERE reg_id = ?", {first}).toString(), "X")
        << "the title's first letter is upper-cased";
    ScriptedMsgBox::Instance().Expect("Already One Register is Found with This Title 'X' in Sales Category");
    EXPECT_EQ(make("X"), 0);

    frmRegSetup edit(*company->conn, "Sales", first);
    edit.show();
    EXPECT_EQ(edit.lstReport->count(), 2);
    EXPECT_TRUE(edit.LstTtypes->item(0)->isSelected());
    edit.txtdoctitle->setText("X monthly");
    edit.CmdOK->click();
    EXPECT_EQ(edit.SavedId, first) << "an edit keeps the id";
}

INSTANTIATE_TEST_SUITE_P(Engines, LayoutWindows, AllEngines(), EngineName);

class ReceiptsPreview : public EngineTest {};

TEST_P(ReceiptsPreview, GroupRowsBecomeHeadings)
{
    TestDb info(GetParam());
    info.conn->Execute("CREATE TABLE reppaymentreg (id INTEGER, Srno INTEGER, Hid VARCHAR(10), Doc_date VARCHAR(20), "
                       "ttype_short VARCHAR(10), Tno DOUBLE PRECISION, accmst_saccname VARCHAR(60), Mode VARCHAR(10), "
                       "Amount DOUBLE PRECISION, Discount DOUBLE PRECISION, NetAmount DOUBLE PRECISION, Gname VARCHAR(60))");
    const reports::Statement q{"SELECT * FROM reppaymentreg ORDER BY id", {}};
    const receiptsreg::Preview none = receiptsreg::Build(*info.conn, q, settings::AssetsFolder(), "C", "A", "T");
    EXPECT_FALSE(none.spec);
    EXPECT_EQ(none.message, "No Data found for the selected parameters.");
    info.conn->Execute("INSERT INTO reppaymentreg VALUES (1, 0, NULL, 'North', NULL, NULL, NULL, NULL, NULL, NULL, NULL, 'North'), "
                       "(2, 1, '1', '01/Apr/2026', 'RC', 4, 'Ravi Traders', 'Cash', 1200, 20, 1180, 'North'), "
                       "(3, 2, '1', '03/Apr/2026', 'RC', 7, 'Mehta & Sons', 'Bank', 5000, 0, 5000, 'North')");
    const receiptsreg::Preview p =
        receiptsreg::Build(*info.conn, q, settings::AssetsFolder(), "Vendora Traders", "Main Road, Pune",
                           "Receipts Register from 01/Apr/2026 to 30/Apr/2026");
    ASSERT_TRUE(p.spec) << p.message.toStdString();
    EXPECT_EQ(p.spec->rows->main.RowCount(), 2);
    const reports::ReportResult r = reports::RunReport(*p.spec);
    ASSERT_TRUE(r.doc) << r.error.toStdString();
    EXPECT_EQ(r.doc->PageCount(), 1);
    const QString dir = qEnvironmentVariable("VJ_SHOTS");
    if (!dir.isEmpty() && GetParam() == Engine::SQLite)
        reports::RenderPage(*r.doc, 0, 96).save(QDir(dir).filePath("Receipts_Register.png"));
}

INSTANTIATE_TEST_SUITE_P(Engines, ReceiptsPreview, AllEngines(), EngineName);

} // namespace
