#include "MastersFixture.h"
#include "masters/ItemDelete.h"
#include "masters/ItemSave.h"
#include "masters/ui/Items_IPD.h"
#include "masters/ui/RateCalcWindow.h"
#include "shared/controls/ui/NTBox.h"

#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QApplication>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>

using namespace testsupport;
using namespace mastersfixture;

namespace {

class ItemWindowTest : public CompanyTest {};

TEST_P(ItemWindowTest, EmptyCompanyThenFindAndCancel)
{
    {
        Items_IPD w(t->conn, {});
        ASSERT_EQ(w.TypeBox()->count(), 1);
        EXPECT_EQ(w.TypeBox()->itemText(0), "I");
        EXPECT_EQ(w.UqcBox()->currentText(), "NOS-Numbers");
        EXPECT_EQ(w.RateBox()->text(), "0.00");
        for (int i = 0; i < 2; ++i)
            EXPECT_FALSE(w.TaxButton(i)->isEnabled());
        w.resize(1000, 640);
        const QString dir = qEnvironmentVariable("VJ_SHOTS", QDir::tempPath());
        w.grab().save(dir + "/items_ipd.png");
    }

    c().Execute("INSERT INTO Groups (Grp_Id, GRP_NAME, Grp_Short, Grp_Behave, Rec_higher, Rec_index, Rec_Order) "
                "VALUES (10, 'Soaps', 'SP', 'G', 1, 2, 2)");
    masters::ItemSaveRequest r;
    r.rec.name = "Lux";
    r.rec.code = "LX";
    r.rec.grpId = 10;
    r.rec.purPack = r.rec.salePack = "NOS";
    const masters::ItemSaveResult s = masters::SaveItem(c(), r);
    ASSERT_TRUE(s.saved);

    Items_IPD w(t->conn, {});
    Items_IPD::FindPicker() = [&](QWidget*, db::Connection&) { return std::make_pair(s.isno, QStringLiteral("Lux")); };
    auto& box = ScriptedMsgBox::Instance();
    box.Expect("Do you want modify the Item Details of 'Lux'", vbYes);
    w.cmdFind_Click();
    box.VerifyDone();
    EXPECT_TRUE(w.HoldsLock());
    EXPECT_EQ(w.Field("Txt_IName")->text(), "Lux");
    EXPECT_EQ(w.Button(1)->text(), "&Cancel");
    EXPECT_EQ(w.Button(3)->text(), "&Delete");
    w.Cmd_Butn_Click(1);
    EXPECT_FALSE(w.HoldsLock());
    EXPECT_EQ(w.Button(1)->text(), "&Close");
    EXPECT_EQ(w.Button(3)->text(), "&Another");
    EXPECT_TRUE(w.FindButton()->isEnabled());
    EXPECT_EQ(w.Field("Txt_Code")->text(), "");
    // The lock is free again: another desktop could take it.
    const int h = mdlGeneral::AcquireEditLock(masters::ItemLockKey(s.isno));
    EXPECT_GT(h, 0);
    mdlGeneral::ReleaseEditLock(masters::ItemLockKey(s.isno), h);
    Items_IPD::FindPicker() = nullptr;
}

// With the company building purchase rates up, the rate comes from the
// calculator, which starts from the item's build-up and hands it back.
TEST_P(ItemWindowTest, PurchaseRateFromTheCalculator)
{
    c().Execute("UPDATE Sysprm SET Calc_Prate = -1");
    Items_IPD w(t->conn, {});
    w.show();
    ASSERT_FALSE(w.RateCalculatorButton(true)->isHidden());
    EXPECT_TRUE(w.RateCalculatorButton(false)->isHidden());
    EXPECT_TRUE(w.Field("Txt_Prate")->isReadOnly());
    QString shownGross;
    auto drive = [&](bool setValues) {
        QTimer::singleShot(0, [&, setValues] {
            auto* calc = qobject_cast<RateCalcWindow*>(QApplication::activeModalWidget());
            ASSERT_NE(calc, nullptr);
            shownGross = calc->txt_gross->Text();
            if (setValues) {
                calc->txt_gross->SetText("100");
                calc->spinner[ratecalc::Discount]->setValue(1);
                calc->rateBox[ratecalc::Discount]->SetText("5");
            }
            calc->hide();
        });
    };
    drive(true);
    w.ShowRateCalculator(true);
    EXPECT_EQ(w.Field("Txt_Prate")->text(), "95.00");
    drive(false);
    w.ShowRateCalculator(true);
    EXPECT_EQ(shownGross, "100.00"); // the build-up was kept
}

INSTANTIATE_TEST_SUITE_P(Engines, ItemWindowTest, ::testing::Values(Engine::SQLite), EngineName);

} // namespace
