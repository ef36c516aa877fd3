#include "masters/ui/RateCalcWindow.h"
#include "masters/ui/frmch.h"
#include "masters/ui/frmchsel.h"
#include "masters/ui/frmchset.h"
#include "session/startup/Installation.h"
#include "shared/controls/ui/NTBox.h"
#include "shared/general/SessionState.h"
#include "support/TestSupport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>

namespace {

void Shot(QWidget* w, const QString& name)
{
    const QByteArray dir = qgetenv("VJ_SHOTS");
    if (dir.isEmpty())
        return;
    QDir().mkpath(QString::fromLocal8Bit(dir));
    w->grab().save(QString::fromLocal8Bit(dir) + QLatin1Char('/') + name + QStringLiteral(".png"));
}

class ChargeWindows : public ::testing::Test {
protected:
    void SetUp() override
    {
        t = std::make_unique<testsupport::TestDb>(testsupport::Engine::SQLite);
        installation::CreateCompanyDatabase(*t->conn);
        gCompanyConn = t->conn;
        gUserId = 1;
        gUserType = QStringLiteral("ADMIN");
    }
    void TearDown() override
    {
        gCompanyConn.reset();
        testsupport::ResetGlobals();
        t.reset();
    }
    int Add(const QString& name, int type, double rate, int style)
    {
        charges::Charge c;
        c.name = name;
        c.type = type;
        c.rate = rate;
        c.style = style;
        return charges::SaveCharge(*t->conn, c, true, {0, QDate(2024, 4, 1), 1});
    }
    std::unique_ptr<testsupport::TestDb> t;
};

} // namespace

TEST_F(ChargeWindows, ChargesMasterNewAndRateLimit)
{
    frmch w(*t->conn);
    w.show();
    EXPECT_EQ(w.chgrd->rowCount(), 0);
    EXPECT_FALSE(w.cmdacc[1]->isEnabled()); // nothing to edit
    w.cmdacc_Click(0);
    ASSERT_TRUE(w.fra_Det->isEnabled());
    EXPECT_FALSE(w.cmdok->isEnabled());
    QTest::keyClicks(w.txtname, QStringLiteral("   "));
    EXPECT_FALSE(w.cmdok->isEnabled()); // blanks only: no leading blank taken
    QTest::keyClicks(w.txtname, QStringLiteral("freight \"inward\""));
    EXPECT_EQ(w.txtname->text(), QStringLiteral("Freight inward"));
    EXPECT_TRUE(w.cmdok->isEnabled());

    // Percentage with 150 typed as an amount: the rate goes back to 0.
    w.chrg_style->setCurrentIndex(charges::StyleAmount);
    EXPECT_FALSE(w.chrg_gross->isEnabled());
    w.txtrate->SetText(QStringLiteral("150"));
    w.chrg_style->setCurrentIndex(charges::StylePercentage);
    EXPECT_EQ(w.txtrate->Text(), QStringLiteral("0"));
    EXPECT_TRUE(w.chrg_gross->isEnabled());
    w.txtrate->SetText(QStringLiteral("12.5"));
    w.chrg_type->setCurrentIndex(w.chrg_type->findText(QStringLiteral("Freight & Other Charges")));
    ASSERT_TRUE(w.cmdok_Click());
    ASSERT_EQ(w.chgrd->rowCount(), 1);
    EXPECT_EQ(w.chgrd->item(0, 1)->text(), QStringLiteral("Freight inward"));
    EXPECT_EQ(w.chgrd->item(0, 3)->text(), QStringLiteral("12.50"));
    EXPECT_FALSE(w.fra_Det->isEnabled());

    // The surcharge base shows only for the surcharge type.
    w.cmdacc_Click(0);
    w.chrg_type->setCurrentIndex(w.chrg_type->findText(QStringLiteral("Surcharge")));
    EXPECT_FALSE(w.Cmb_Higher->isHidden());
    w.chrg_type->setCurrentIndex(w.chrg_type->findText(QStringLiteral("Tax")));
    EXPECT_TRUE(w.Cmb_Higher->isHidden());
    w.cmdcancel_Click();
    w.resize(980, 520);
    Shot(&w, QStringLiteral("charges"));
}

TEST_F(ChargeWindows, ChargeSetsMoveAndSave)
{
    const int a = Add(QStringLiteral("A Tax"), 1, 5, 0);
    const int b = Add(QStringLiteral("B Freight"), 7, 10, 2);
    Add(QStringLiteral("C Discount"), 4, 2, 0);
    frmchset w(*t->conn);
    w.show();
    EXPECT_EQ(w.lstset->count(), 0);
    w.cmdnew_Click();
    ASSERT_TRUE(w.Picture1->isVisible());
    QTest::keyClicks(w.txtset, QStringLiteral("sales set"));
    // ">" appends each charge at the end.
    w.lstnsel->setCurrentRow(1); // B
    w.Command4_Click(1);
    w.lstnsel->setCurrentRow(0); // A
    w.Command4_Click(1);
    ASSERT_EQ(w.lstsel->count(), 2);
    EXPECT_EQ(w.lstsel->item(0)->text(), QStringLiteral("B Freight"));
    EXPECT_EQ(w.lstsel->item(1)->text(), QStringLiteral("A Tax"));
    // "<" puts it back at its place by name.
    w.lstsel->setCurrentRow(1);
    w.Command4_Click(2);
    EXPECT_EQ(w.lstnsel->item(0)->text(), QStringLiteral("A Tax"));
    w.lstnsel->setCurrentRow(0);
    w.Command4_Click(1);
    ASSERT_TRUE(w.CmdOK_Click());
    EXPECT_FALSE(w.Picture1->isVisible());
    ASSERT_EQ(w.lstset->count(), 1);
    EXPECT_EQ(w.lstset->item(0)->text(), QStringLiteral("Sales set"));
    ASSERT_EQ(w.grd->rowCount(), 2);
    EXPECT_EQ(w.grd->item(0, 0)->text(), QStringLiteral("B Freight"));
    const QList<charges::Charge> m = charges::SetMembers(*t->conn, 1);
    ASSERT_EQ(m.size(), 2);
    EXPECT_EQ(m[0].id, b);
    EXPECT_EQ(m[1].id, a);
    // Editing brings the members over in their order.
    w.cmdEdit_Click();
    ASSERT_EQ(w.lstsel->count(), 2);
    EXPECT_EQ(w.lstsel->item(0)->text(), QStringLiteral("B Freight"));
    EXPECT_EQ(w.lstnsel->count(), 1);
    w.resize(820, 560);
    Shot(&w, QStringLiteral("charge_sets"));
    w.CmdCancel_Click();
    EXPECT_EQ(w.lstnsel->count(), 3);
}

TEST_F(ChargeWindows, ChargeSelection)
{
    const int a = Add(QStringLiteral("A Tax"), 1, 5, 0);
    Add(QStringLiteral("Cash Discount"), 4, 2.5, charges::StyleQuantity);
    gSelectedName = QStringLiteral("left over");
    {
        frmchsel d(*t->conn, {a}, 0);
        d.lstchrgType->setCurrentRow(
            d.lstchrgType->row(d.lstchrgType->findItems(QStringLiteral("Discount"), Qt::MatchExactly).value(0)));
        ASSERT_EQ(d.grdCharge->rowCount(), 1);
        EXPECT_EQ(d.grdCharge->item(0, 3)->text(), QStringLiteral("Amount"));
        Shot(&d, QStringLiteral("charge_selection"));
        d.accept();
        EXPECT_EQ(d.Selected().name, QStringLiteral("Cash Discount"));
        EXPECT_TRUE(gSelectedName.startsWith(QStringLiteral("2\tCash Discount\t3\t\tFalse\t1\t")));
    }
    {
        frmchsel d(*t->conn, {a}, 2);
        d.lstchrgType->setCurrentRow(
            d.lstchrgType->row(d.lstchrgType->findItems(QStringLiteral("Tax"), Qt::MatchExactly).value(0)));
        EXPECT_EQ(d.grdCharge->rowCount(), 0); // already on the document
        EXPECT_FALSE(d.cmdOK->isEnabled());
        d.reject();
        EXPECT_TRUE(d.Selected().IsEmpty());
        EXPECT_TRUE(gSelectedName.isEmpty());
    }
}

TEST_F(ChargeWindows, RateCalculators)
{
    SaleRate_IPMm sale(0);
    sale.show();
    sale.txt_gross->SetText(QStringLiteral("100"));
    EXPECT_EQ(sale.NetRateText(), QStringLiteral("100.00"));
    EXPECT_EQ(sale.valueBox[ratecalc::Discount]->text(), QString());
    EXPECT_EQ(sale.rateBox[ratecalc::Discount]->Text(), QStringLiteral("0.00"));
    EXPECT_EQ(sale.rateBox[ratecalc::Add]->Text(), QString());
    EXPECT_EQ(sale.valueBox[ratecalc::Add]->text(), QStringLiteral("0"));
    sale.rateBox[ratecalc::Discount]->SetText(QStringLiteral("10"));
    EXPECT_EQ(sale.valueBox[ratecalc::Discount]->text(), QStringLiteral("10.00"));
    EXPECT_EQ(sale.NetRateText(), QStringLiteral("110.00"));
    // Switching to an amount recomputes at once.
    sale.spinner[ratecalc::Discount]->setValue(1);
    EXPECT_EQ(sale.typeBox[ratecalc::Discount]->text(), QStringLiteral("Amount"));
    EXPECT_EQ(sale.NetRateText(), QStringLiteral("110.00"));
    sale.rateBox[ratecalc::Discount]->SetText(QStringLiteral("1234.56"));
    sale.spinner[ratecalc::Discount]->setValue(2);
    EXPECT_EQ(sale.rateBox[ratecalc::Discount]->Text(), QStringLiteral("1234.5"));
    Shot(&sale, QStringLiteral("sale_rate"));

    PurchRate_IPMm purchase(1, true);
    purchase.show();
    EXPECT_EQ(purchase.rateBox[ratecalc::Sst]->Text(), QStringLiteral("0"));
    EXPECT_FALSE(purchase.rateBox[ratecalc::Sst]->isEnabled());
    purchase.txt_gross->SetText(QStringLiteral("100"));
    purchase.rateBox[ratecalc::BasicExcise]->SetText(QStringLiteral("10"));
    EXPECT_EQ(purchase.valueBox[ratecalc::BasicExcise]->text(), QStringLiteral("10.00"));
    EXPECT_EQ(purchase.valueBox[ratecalc::Discount]->text(), QStringLiteral("0"));
    EXPECT_EQ(purchase.NetRateText(), QStringLiteral("100.00"));
    purchase.spinner[ratecalc::Discount]->setValue(1);
    purchase.rateBox[ratecalc::Discount]->SetText(QStringLiteral("5"));
    EXPECT_EQ(purchase.NetRateText(), QStringLiteral("95.00"));
    EXPECT_EQ(purchase.BuildUp().rows[ratecalc::Discount].percent, false);
    Shot(&purchase, QStringLiteral("purchase_rate"));
}
