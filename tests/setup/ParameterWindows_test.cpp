#include "setup/parameters/ui/ParameterWindows.h"
#include "SetupFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTreeWidget>

using namespace setup;

namespace {

class ParameterWindowsTest : public setupfixture::CompanyTest {
protected:
    int Save(const QString& name, int type, const QString& def = {})
    {
        ParamDef d;
        d.name = name;
        d.type = type;
        d.def = def;
        return SaveParameter(c(), d, gLoginDate).id;
    }
    void Shot(QWidget& w, const QString& name)
    {
        if (const QString dir = qEnvironmentVariable("VJ_SHOTS"); !dir.isEmpty() && GetParam() == testsupport::Engine::SQLite)
            w.grab().save(dir + "/" + name + ".png");
    }
};

TEST_P(ParameterWindowsTest, DefinitionListAndLockedType)
{
    Param_Ipm list(t->conn);
    EXPECT_EQ(list.MSF_params->rowCount(), 0);
    {
        Frm_PM_new w(t->conn, false, 0, false);
        QObject::connect(&w, &Frm_PM_new::Saved, &list, [&](const ParamDef& d, bool) {
            list.MSF_params->insertRow(list.MSF_params->rowCount());
            list.MSF_params->setItem(list.MSF_params->rowCount() - 1, 0, new QTableWidgetItem(d.name));
        });
        QTest::keyClicks(w.Txt_Name, "Size");
        w.CMB_Format->setCurrentIndex(PmNumber);
        w.LineObjects(PmNumber);
        w.Txt_Rngfrom->setText("1");
        w.Txt_Rngto->setText("60");
        w.Txt_Def->setText("32");
        Shot(w, "Frm_PM_new");
        w.cmdok->click();
        EXPECT_EQ(w.Param_id, 1);
        EXPECT_EQ(w.result(), QDialog::Accepted);
    }
    EXPECT_EQ(list.MSF_params->rowCount(), 1);
    c().Execute("INSERT INTO param_values (Doc_id, Ln_No, pm_id, Value) VALUES (1, 1, 1, '40')");
    Frm_PM_new edit(t->conn, true, 1, false);
    EXPECT_EQ(edit.Txt_Name->text(), "Size");
    EXPECT_EQ(edit.Txt_Def->text(), "32");
    EXPECT_FALSE(edit.CMB_Format->isEnabled());
    edit.cmdanother->click();
    EXPECT_TRUE(edit.CMB_Format->isEnabled());
    EXPECT_TRUE(edit.Txt_Name->text().isEmpty());

    Param_Ipm again(t->conn);
    ASSERT_EQ(again.MSF_params->rowCount(), 1);
    EXPECT_EQ(again.MSF_params->item(0, 1)->text(), "Number");
    Shot(again, "Param_Ipm");
    testsupport::ScriptedMsgBox::Instance().Expect("Are you sure to delete this parameter..", vbYes);
    testsupport::ScriptedMsgBox::Instance().Expect("Related Information is found for this Parameters");
    again.cmddelete->click();
    EXPECT_EQ(again.MSF_params->rowCount(), 1);
    testsupport::ScriptedMsgBox::Instance().VerifyDone();
}

TEST_P(ParameterWindowsTest, SelectionAndValuesOfALine)
{
    for (int i = 1; i <= 7; ++i)
        Save(QString("P%1").arg(i), i == 3 ? PmNumber : i == 7 ? PmLogical : PmText);
    {
        frm_Pm_Selection sel(t->conn, 42);
        ASSERT_EQ(sel.LV->topLevelItemCount(), 7);
        for (int i = 0; i < 7; ++i) {
            QTreeWidgetItem* item = sel.LV->topLevelItem(i);
            const int id = item->data(0, Qt::UserRole).toInt();
            if (id == 3 || id == 7)
                item->setCheckState(0, Qt::Checked);
        }
        Shot(sel, "frm_Pm_Selection");
        sel.cmdok->click();
        SaveItemParameters(c(), 42, sel.Choices());
    }
    frm_Pm_Selection reopened(t->conn, 42);
    int marked = 0;
    for (const ParamChoice& ch : reopened.Choices())
        marked += ch.checked;
    EXPECT_EQ(marked, 2);

    QLocale::setDefault(QLocale(QLocale::German));
    FRMPMVALUES w(t->conn, 42, "");
    ASSERT_EQ(w.GRDCUSTOM->rowCount(), 2);
    auto* num = qobject_cast<QDoubleSpinBox*>(w.CurrentEditor());
    ASSERT_NE(num, nullptr);
    num->setValue(12.5);
    QTest::keyClick(&w, Qt::Key_Down);
    auto* flag = qobject_cast<QCheckBox*>(w.CurrentEditor());
    ASSERT_NE(flag, nullptr);
    flag->click();
    Shot(w, "FRMPMVALUES");
    w.Cmd_Ok->click();
    QLocale::setDefault(QLocale::c());
    EXPECT_EQ(w.ItemParamValues(), "3,12.5,7,True,");

    FRMPMVALUES cancelled(t->conn, 42, "3,9,7,False");
    cancelled.Cmd_Cancel->click();
    EXPECT_EQ(cancelled.ItemParamValues(), "3,9,7,False");
}

TEST_P(ParameterWindowsTest, TextEditorsRefuseCommas)
{
    Save("Colour", PmSelection);
    c().Execute("UPDATE param SET pm_sel = 'Red,Blue' WHERE pm_id = 1");
    c().Execute("INSERT INTO pm_set (pm_belongs, pm_belongs_id, pm_id, pm_default) VALUES ('I', 5, 1, '')");
    FRMPMVALUES w(t->conn, 5, "");
    auto* combo = qobject_cast<QComboBox*>(w.CurrentEditor());
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(combo->count(), 3);
    QTest::keyClicks(combo->lineEdit(), "Dark,Green");
    w.Cmd_Ok->click();
    EXPECT_EQ(w.ItemParamValues(), "1,DarkGreen,");
}

INSTANTIATE_TEST_SUITE_P(Engines, ParameterWindowsTest, testsupport::AllEngines(), testsupport::EngineName);

} // namespace
