#include "MastersFixture.h"
#include "masters/ItemDependants.h"
#include "session/company/CompanyOptions.h"
#include "session/gst/GstSeeding.h"
#include "masters/ItemSave.h"
#include "masters/ui/Item_BOM.h"
#include "masters/ui/Items_IPD.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include "shared/general/WindowRegistry.h"

using namespace testsupport;
using namespace mastersfixture;

namespace {

class ItemRatesWindowTest : public CompanyTest {
protected:
    void SetRateOptions(int calcSrate, int up)
    {
        c().Execute("UPDATE Sysprm SET Calc_Srate = ?, upsalerates = ?", {calcSrate, up});
    }
    static void Leave(QLineEdit* e) { emit e->editingFinished(); }
};

TEST_P(ItemRatesWindowTest, MarginAndSalePackRates)
{
    struct Case {
        const char* ppSale;
        int up;
        const char* want;
    } cases[] = {{"0", 0, "120"}, {"130", 0, "130.00"}, {"130", 1, "120"}};
    for (const Case& k : cases) {
        SetRateOptions(0, k.up);
        Items_IPD w(t->conn, {});
        w.Field("txt_Issue_conv")->setText("1");
        w.Field("Txt_Prate")->setText("100");
        w.Field("Txt_PPSaleRate")->setText(k.ppSale);
        Leave(w.Field("Txt_PPSaleRate"));
        w.Field("Txt_Margin")->setText("20");
        Leave(w.Field("Txt_Margin"));
        EXPECT_EQ(w.Field("Txt_PPSaleRate")->text(), k.want) << k.ppSale << " " << k.up;
    }

    // With the sale rate calculator the sale pack's sale rate stays.
    SetRateOptions(1, 0);
    Items_IPD w(t->conn, {});
    w.Field("txt_Issue_conv")->setText("10");
    w.Field("Txt_PPSaleRate")->setText("300");
    w.Field("Txt_SRate")->setText("7.00");
    w.Field("Txt_Prate")->setText("250");
    EXPECT_EQ(w.Field("Txt_SPPurRate")->text(), "25.00");
    EXPECT_EQ(w.Field("Txt_SRate")->text(), "7.00");

    // Six rate decimals: cut to four.
    gRateFormat = "000000";
    w.Field("Txt_MRP")->setText("12.345678");
    Leave(w.Field("Txt_MRP"));
    EXPECT_EQ(w.Field("Txt_MRP")->text(), "12.3456");
}

TEST_P(ItemRatesWindowTest, GstLedgersFromTheRateAndResetAtZero)
{
    gGSTOn = 1;
    c().Execute("DELETE FROM TTYPES");
    c().Execute("INSERT INTO TTYPES (Tt_Id, TType, VouchType, Firstor) VALUES (5, 'IGST Purchase', 'Purchase', 0), "
                "(6, 'GST Purchase', 'Purchase', 1), (7, 'GST Sales', 'Sales', 1)");
    int id = 9000;
    for (const char* t : {"IGST Purchase 18%", "GST Purchase 18%", "GST Sales 18%", "IGST Input 18%", "SGST Input 9%",
                          "IGST Output 18%", "CGST Output 9%", "SGST Output 9%", "Cess ledger"})
        c().Execute("INSERT INTO Accmst (Act_Id, Act_Name, Act_Code, Act_Cat, Act_MG, Act_TT) VALUES (?, ?, ?, 'A', 'A', ?)",
                    {++id, QString(t), QStringLiteral("G%1").arg(id), QString(t)});
    Items_IPD w(t->conn, {});
    w.RateBox()->setText("18");
    for (int i = 0; i < 6; ++i)
        EXPECT_TRUE(w.TaxButton(i)->isEnabled()) << i;
    w.CmdSetVat_Click();
    const auto& rows = w.Grid()->Rows();
    QStringList names;
    for (const auto& r : rows)
        if (!r.Heading())
            names << r.actName;
    EXPECT_EQ(names, (QStringList{"IGST Purchase 18%", "GST Purchase 18%", "GST Sales 18%"}));
    EXPECT_EQ(w.LedgerLabel(0)->text(), "IGST Input 18%");
    EXPECT_EQ(w.LedgerLabel(2)->text(), ""); // no account tagged "CGST Input 9%"
    EXPECT_EQ(w.LedgerId(2), 0);
    EXPECT_EQ(w.LedgerLabel(4)->text(), "SGST Input 9%");

    // The cess ledger picked by hand, then the rate typed down to 0.
    Items_IPD::LedgerPicker() = [&](QWidget*, const lists::PickQuery&, int) {
        return std::make_pair(id, QStringLiteral("Cess ledger"));
    };
    w.PickLedger(6);
    w.RateBox()->setText("0");
    for (int i = 0; i < 6; ++i) {
        EXPECT_FALSE(w.TaxButton(i)->isEnabled()) << i;
        EXPECT_EQ(w.LedgerId(i), 0) << i;
    }
    EXPECT_EQ(w.LedgerLabel(0)->text(), "Select IGST Input Account");
    EXPECT_EQ(w.LedgerLabel(4)->text(), "Select SGST Input Account");
    EXPECT_EQ(w.LedgerLabel(6)->text(), "Cess ledger");
    EXPECT_EQ(w.LedgerId(6), id);
    w.resize(1000, 640);
    w.Tabs()->setCurrentIndex(1);
    const QString dir = qEnvironmentVariable("VJ_SHOTS", QDir::tempPath());
    w.grab().save(dir + "/items_ipd_ledgers.png");
}

TEST_P(ItemRatesWindowTest, BillOfMaterialCancelKeepsTheStoredBill)
{
    gBomOn = 1;
    c().Execute("INSERT INTO Groups (Grp_Id, GRP_NAME, Grp_Short, Grp_Behave, Rec_higher, Rec_index, Rec_Order) "
                "VALUES (10, 'Soaps', 'SP', 'G', 1, 2, 2)");
    int ids[3] = {};
    for (int i = 0; i < 3; ++i) {
        masters::ItemSaveRequest r;
        r.rec.name = QStringLiteral("Part %1").arg(i);
        r.rec.code = QStringLiteral("P%1").arg(i);
        r.rec.grpId = 10;
        r.rec.purPack = r.rec.salePack = "NOS";
        r.loginDate = r.today = QDate(2024, 5, 2);
        const masters::ItemSaveResult sr = masters::SaveItem(c(), r);
        ASSERT_TRUE(sr.saved) << sr.message.toStdString();
        ids[i] = sr.isno;
    }
    masters::WriteItemBom(c(), ids[0], {{ids[1], 2}});
    mastersui::RegisterItemBom();

    // The window: the parent is never offered; a pick then Cancel.
    QVariantList offeredParams;
    Item_BOM::ComponentPicker() = [&](QWidget*, const QString&, const QVariantList& p) {
        offeredParams = p;
        return std::make_pair(ids[2], QStringLiteral("Part 2"));
    };
    {
        Item_BOM b(t->conn, ids[0], "Part 0");
        b.resize(560, 420);
        b.show();
        QApplication::processEvents();
        EXPECT_EQ(b.Bill().RowCounter(), 1);
        b.EnterCell(5);
        EXPECT_EQ(b.Msf_Bill->currentRow(), 1); // lands on the first empty row
        b.PickComponent();
        EXPECT_EQ(offeredParams.value(0).toInt(), ids[0]);
        b.Txt_Qnty->setText("4");
        EXPECT_EQ(b.Lines().size(), 2u);
        const QString dir = qEnvironmentVariable("VJ_SHOTS", QDir::tempPath());
        b.grab().save(dir + "/item_bom.png");
    }

    // Through the item master: Cancel, then save: the stored bill is unchanged.
    Items_IPD::FindPicker() = [&](QWidget*, db::Connection&) { return std::make_pair(ids[0], QStringLiteral("Part 0")); };
    Items_IPD w(t->conn, {});
    ScriptedMsgBox::Instance().Expect("Do you want modify", vbYes);
    w.cmdFind_Click();
    ASSERT_TRUE(w.BillRecord().has_value());
    registry::RegisterService("Item_BOM", [](const QVariantMap&) {
        return QVariant(QVariantMap{{"Accepted", false}, {"Lines", QVariantList{QVariantMap{{"IcId", 99}, {"Qty", 1}}}}});
    });
    w.CmdBom_Click();
    EXPECT_FALSE(w.BillRecord().has_value());
    w.Cmd_Butn_Click(0);
    const auto stored = masters::LoadItemBom(c(), ids[0]);
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0].icId, ids[1]);
    EXPECT_EQ(stored[0].qty, 2);
}

INSTANTIATE_TEST_SUITE_P(Engines, ItemRatesWindowTest, AllEngines(), EngineName);

} // namespace
