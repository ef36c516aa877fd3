#include "setup/TTypeRecord.h"
#include "setup/ui/Tran_Types.h"
#include "setup/ui/frmPOSOptions.h"
#include "setup/ui/frmparameters.h"
#include "setup/ui/frmttypes.h"
#include "shared/lists/ui/PickListModel.h"
#include "shared/lists/ui/SelectAcnt_SSF.h"

#include "TypesFixture.h"
#include "session/company/CompanyOptions.h"
#include "session/gst/GstSeeding.h"
#include "session/login/LoginOptions.h"
#include "session/startup/WindowDriver.h"

#include <QButtonGroup>
#include <QMenu>
#include <QTableWidget>
#include <QtTest/QTest>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QPushButton>
#include <QTreeWidget>

namespace {

void Shot(QWidget* w, const QString& name)
{
    const QByteArray dir = qgetenv("VJ_SHOTS");
    if (dir.isEmpty())
        return;
    QDir().mkpath(QString::fromLocal8Bit(dir));
    w->grab().save(QString::fromLocal8Bit(dir) + QLatin1Char('/') + name + QStringLiteral(".png"));
}

class TypeWindows : public typesfixture::CompanyTest {
protected:
    void TearDown() override
    {
        testsupport::ScriptedMsgBox::Instance().VerifyDone();
        testsupport::ScriptedMsgBox::Instance().Reset();
        gGSTOn = 0;
        CompanyTest::TearDown();
    }
    int Type(const QString& kind, const QString& name)
    {
        ttypes::TTypeRecord r = ttypes::NewRecord(kind, {});
        r.name = name;
        r.shortName = name.left(4).toUpper();
        r.series = "X";
        r.ttId = mdlGeneral::NextDocMaxIds("TTYPES", "1").toInt();
        ttypes::SaveTType(c(), r, true, {1, QDate(2024, 5, 2)});
        return r.ttId;
    }
};

TEST_P(TypeWindows, BrowserRefusesDefaultsUsedTypesAndLockedEdits)
{
    auto& msg = testsupport::ScriptedMsgBox::Instance();
    const int id = Type("Sales", "Busy Sales");
    for (int i = 0; i < 3; ++i)
        Doc(id);
    gOrdersOn = 1;
    frmttypes w(t->conn, 0);
    w.resize(420, 520);
    w.show();
    Shot(&w, "frmttypes");

    ASSERT_TRUE(w.SelectKey("A-11"));
    msg.Expect("Default Transaction Types can't be Deleted.");
    w.Delete_Click();

    ASSERT_TRUE(w.SelectKey(QStringLiteral("A%1").arg(id)));
    msg.Expect("Are you sure you want to delete this Transaction", vbYes);
    msg.Expect("'Busy Sales' Transaction has 3 Document(s).  You can't Delete this Transaction");
    w.Delete_Click();
    EXPECT_TRUE(w.SelectKey(QStringLiteral("A%1").arg(id)));

    const int held = mdlGeneral::AcquireEditLock(QStringLiteral("TT%1").arg(id));
    ASSERT_GT(held, 0);
    msg.Expect("Another User is Modifying this Transaction Type");
    w.Edit_Click();
    mdlGeneral::ReleaseEditLock(QStringLiteral("TT%1").arg(id), held);
}

TEST_P(TypeWindows, TypeScreenLocksWhatDocumentsDependOn)
{
    const int used = Type("Sales", "Used Sales");
    const int fresh = Type("Sales", "Fresh Sales");
    Doc(used);
    Tran_Types a(t->conn, "Sales", true, used, 0);
    ASSERT_TRUE(a.Opened());
    for (QWidget* w : a.InUseLocked())
        EXPECT_FALSE(w->isEnabled()) << w->metaObject()->className();
    Tran_Types b(t->conn, "Sales", true, fresh, 0);
    for (QWidget* w : b.InUseLocked())
        EXPECT_TRUE(w->isEnabled());
}

TEST_P(TypeWindows, NewGstSalesTypeShowsItsTaxTypesAndSaves)
{
    gGSTOn = 1;
    Tran_Types w(t->conn, "Sales", false, 0, 0);
    w.resize(640, 620);
    w.show();
    EXPECT_EQ(w.OPt_Tax->button(0)->text(), QStringLiteral("IGST Sales"));
    EXPECT_EQ(w.OPt_Tax->checkedButton()->text(), QStringLiteral("GST Sales"));
    EXPECT_EQ(w.OPt_Tax->button(2)->text(), QStringLiteral("Exempted"));
    EXPECT_EQ(w.LstCols->topLevelItemCount(), 22);
    Shot(&w, "Tran_Types_Sales");
    w.SSt_TType->setCurrentIndex(ttypes::TabColumns);
    Shot(&w, "Tran_Types_Sales_Columns");
    w.txtttname->setText("Counter");
    w.Txt_short->setText("CTR");
    w.txtseries->setText("C");
    w.cmdok_Click();
    EXPECT_EQ(c().Scalar("SELECT COUNT(*) FROM Ttype_POptions p INNER JOIN TTYPES t ON t.TT_ID = p.Tt_Id "
                         "WHERE t.TType = 'Counter'")
                  .toInt(),
              22);
}

TEST_P(TypeWindows, DebitNoteLabelsItsAccount)
{
    Tran_Types w(t->conn, "Debit Note", false, 0, 0);
    EXPECT_EQ(w.LblRate->text(), QStringLiteral("Debit  Account "));
}

TEST_P(TypeWindows, TabOptionsOfANeverSavedType)
{
    const int id = Type("Sales Return", "Returns");
    frmPOSOptions w(c());
    w.setProperty("Tran_Id", id);
    w.show();
    Shot(&w, "frmPOSOptions");
    for (auto it = w.boxes.cbegin(); it != w.boxes.cend(); ++it)
        EXPECT_EQ(it.value()->isChecked(), it.key() != QLatin1String("Plumber")) << it.key().toStdString();
    EXPECT_EQ(w.boxes["SBillNo"]->text(), QStringLiteral("Reference No."));
    w.boxes["Town"]->setChecked(false);
    w.cmdok_Click();
    EXPECT_EQ(c().Scalar("SELECT COUNT(*) FROM POS_Options WHERE Tt_Id = ?", {id}).toInt(), 18);
    EXPECT_EQ(c().Scalar("SELECT Value FROM POS_Options WHERE Tt_Id = ? AND Id_name = 'Town'", {id}).toInt(), 0);
}

TEST_P(TypeWindows, ParameterDialogRefusesAddsAndLocksTypesInUse)
{
    auto& msg = testsupport::ScriptedMsgBox::Instance();
    ttypes::TTypeRecord r = ttypes::NewRecord("Sales", {});
    r.name = "Parameter Sales";
    r.shortName = "PSAL";
    r.series = "P";
    for (const char* p : {"Vehicle", "Driver", "Route"})
        r.params << ttypes::Parameter{0, p, 1, 0, {}, 0};
    r.ttId = mdlGeneral::NextDocMaxIds("TTYPES", "1").toInt();
    ttypes::SaveTType(c(), r, true, {1, QDate(2024, 5, 2)});
    c().Execute("INSERT INTO PVALUES (Doc_Id, PM_ID, Value) VALUES (?, 3, 'North')", {Doc(r.ttId)});

    Tran_Types w(t->conn, "Sales", true, r.ttId, 0);
    ASSERT_TRUE(w.Opened());
    ASSERT_EQ(w.grd->rowCount(), 3);

    // Add: the fixed field name and a blank name are refused, the dialog stays.
    bool stayed = false;
    testwindows::ModalScript script;
    script.Expect<frmparameters>([&](frmparameters* d) {
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Parameter Details"));
        EXPECT_EQ(d->cmbtype->currentText(), QStringLiteral("Text"));
        d->txt_param->setText("PANNO");
        msg.Expect("Default Field Name Found. Give Another Name");
        d->cmdok_Click();
        EXPECT_EQ(d->txt_param->selectedText(), QStringLiteral("PANNO"));
        d->txt_param->setText("   ");
        msg.Expect(" Parameter Name Should Not be Empty");
        d->cmdok_Click();
        stayed = d->isVisible();
        d->txt_param->setText("Loader");
        d->cmbtype->setCurrentIndex(d->cmbtype->findText("Date"));
        d->chk_param->setChecked(true);
        d->Cmb_ParamField->setCurrentIndex(2);
        d->resize(360, 220);
        Shot(d, "frmparameters");
        d->cmdok_Click();
    });
    w.ParamNew();
    EXPECT_TRUE(stayed);
    ASSERT_EQ(w.grd->rowCount(), 4);
    EXPECT_EQ(w.grd->currentRow(), 3);
    EXPECT_EQ(w.grd->item(3, 1)->text(), QStringLiteral("Date"));
    EXPECT_EQ(w.grd->item(3, 5)->text(), QStringLiteral("Category"));

    // Edit: the type of a parameter documents hold values for is locked.
    for (const auto& k : {std::pair{2, false}, std::pair{1, true}}) {
        w.grd->setCurrentCell(k.first, 0);
        bool typeFree = !k.second;
        QString shown;
        script.Expect<frmparameters>([&](frmparameters* d) {
            typeFree = d->cmbtype->isEnabled();
            shown = d->txt_param->text();
            d->reject();
        });
        w.ParamEdit();
        EXPECT_EQ(typeFree, k.second) << k.first;
        EXPECT_EQ(shown, w.grd->item(k.first, 0)->text());
    }

    w.cmdok_Click();
    EXPECT_EQ(c().Scalar("SELECT Type FROM Ttype_Prm WHERE Tt_id = ? AND Pname = 'Loader'", {r.ttId}).toInt(), 3);
    EXPECT_EQ(c().Scalar("SELECT param_Value FROM Ttype_Prm WHERE Tt_id = ? AND Pname = 'Loader'", {r.ttId}).toInt(), 2);
    EXPECT_EQ(c().Scalar("SELECT Pid FROM Ttype_Prm WHERE Tt_id = ? AND Pname = 'Route'", {r.ttId}).toInt(), 3);
}

TEST_P(TypeWindows, GroupsChargesAndPrintingRoundTrip)
{
    c().Execute("DELETE FROM Groups");
    for (const auto& g : {std::tuple{1, "Toiletries", 0, 1}, std::tuple{2, "Soaps", 1, 2}, std::tuple{3, "Snacks", 0, 3}})
        c().Execute("INSERT INTO Groups (Grp_Id, Grp_Name, Rec_higher, Rec_Order, Grp_Behave) VALUES (?, ?, ?, ?, 'G')",
                    {std::get<0>(g), QString::fromLatin1(std::get<1>(g)), std::get<2>(g), std::get<3>(g)});
    for (const auto& i : {std::pair{10, 2}, std::pair{11, 3}}) {
        c().Execute("INSERT INTO Items (Item_ID, Item_Name) VALUES (?, ?)", {i.first, QStringLiteral("Item %1").arg(i.first)});
        c().Execute("INSERT INTO Item_Grp (IC_ID, ITEM_ID, GRP_ID, Cat_Id, Item_Usage) VALUES (?, ?, ?, 0, 1)",
                    {i.first + 100, i.first, i.second});
    }
    c().Execute("INSERT INTO ChrgSetMst (set_no, set_name) VALUES (4, 'Freight')");
    c().Execute("INSERT INTO SMS_Templates (SMSTmpname, SMSTmpMsg) VALUES ('Thanks', 'Thank you')");
    const int sms = c().Scalar("SELECT SMSTmpID FROM SMS_Templates").toInt();
    gTransportOn = 1;
    gViewModesOn = true;

    Tran_Types w(t->conn, "Sales", false, 0, 0);
    w.resize(640, 620);
    w.show();
    ASSERT_EQ(w.TvGroups->topLevelItemCount(), 2);
    QTreeWidgetItem* toiletries = w.TvGroups->topLevelItem(0);
    ASSERT_EQ(toiletries->childCount(), 1);
    toiletries->setCheckState(0, Qt::Checked);
    EXPECT_EQ(toiletries->child(0)->checkState(0), Qt::Checked); // the subtree follows
    w.SSt_TType->setCurrentIndex(ttypes::TabGroups);
    Shot(&w, "Tran_Types_Groups");

    EXPECT_FALSE(!w.Fra_VatCharges->isHidden());
    w.Cmbichrg->setCurrentIndex(w.Cmbichrg->findData(4));
    EXPECT_TRUE(!w.Fra_VatCharges->isHidden());
    w.OptCharges->button(1)->setChecked(true);
    w.Roundoff->button(1)->setChecked(true);
    w.Txt_Round->setText("0.5");
    w.cmbTransSet->setCurrentIndex(w.cmbTransSet->findData(4));
    w.ChkSrateBox_PRate_MarginEntry->setChecked(true);
    w.SSt_TType->setCurrentIndex(ttypes::TabCharges);
    Shot(&w, "Tran_Types_Charges");
    EXPECT_TRUE(!w.Fra_AccBill->isHidden());
    w.cmbSMSTemp->setCurrentIndex(w.cmbSMSTemp->findData(sms));
    w.Txt_EstCopies->setText("2");
    w.chkPrintHSNwise_TaxSum->setChecked(true);
    w.SSt_TType->setCurrentIndex(ttypes::TabPrinting);
    Shot(&w, "Tran_Types_Printing");
    w.txtttname->setText("Grouped");
    w.Txt_short->setText("GRP");
    w.txtseries->setText("G");
    w.cmdok_Click();
    const int id = w.TtId();
    ASSERT_GT(id, 0);
    db::Recordset rs = c().OpenRecordset(
        "SELECT TGroups, Item_Charges_Type, RoundedOffType, RoundedOffTo, Veh_ChrgsetID, Tt_SrateBox_PRate_MarginEntry, "
        "Tt_SMSTMPID, Bl_Copies_2, PrintHSNwise_TaxSum, itmsetno FROM TTYPES WHERE TT_ID = ?",
        {id});
    ASSERT_FALSE(rs.Eof());
    EXPECT_EQ(rs.Field(0).toString(), QStringLiteral("1,2"));
    EXPECT_EQ(rs.Field(1).toInt(), 1);
    EXPECT_EQ(rs.Field(2).toInt(), 1);
    EXPECT_DOUBLE_EQ(rs.Field(3).toDouble(), 0.5);
    EXPECT_EQ(rs.Field(4).toInt(), 4);
    EXPECT_EQ(rs.Field(5).toInt(), 1);
    EXPECT_EQ(rs.Field(6).toInt(), sms);
    EXPECT_EQ(rs.Field(7).toInt(), 2);
    EXPECT_EQ(rs.Field(8).toInt(), 1);
    EXPECT_EQ(rs.Field(9).toInt(), 4);

    // Reopened: all shown again; the item charge set is locked once saved
    // lines carry charges, not merely because documents exist.
    const int doc = Doc(id);
    for (bool lineCharges : {false, true}) {
        if (lineCharges)
            c().Execute("INSERT INTO DOCCHDET (Doc_Id, Ln_No, Chrg_Id) VALUES (?, 1, 1)", {doc});
        Tran_Types e(t->conn, "Sales", true, id, 0);
        ASSERT_TRUE(e.Opened());
        EXPECT_EQ(e.TickedGroupIds(), (QStringList{"1", "2"}));
        EXPECT_EQ(e.Roundoff->checkedId(), 1);
        EXPECT_EQ(e.Txt_Round->text(), QStringLiteral("0.5"));
        EXPECT_EQ(e.cmbTransSet->currentData().toInt(), 4);
        EXPECT_EQ(e.cmbSMSTemp->currentData().toInt(), sms);
        EXPECT_TRUE(e.chkPrintHSNwise_TaxSum->isChecked());
        EXPECT_EQ(e.Cmbichrg->isEnabled(), !lineCharges);
        EXPECT_FALSE(e.Fra_VatCharges->isEnabled()); // in use
    }
    gTransportOn = 0;
    gViewModesOn = false;
}

TEST_P(TypeWindows, BrowserKeepsItsTreeAfterASaveAndOffersItsButtonsInAMenu)
{
    gOrdersOn = 1;
    const int id = Type("Sales", "Counter Sales");
    frmttypes w(t->conn, 0);
    w.resize(420, 520);
    w.show();
    ASSERT_TRUE(w.SelectKey("GPurchase"));
    QTreeWidgetItem* purchase = w.tv->currentItem();
    // The pop-up on a group: New only.
    std::unique_ptr<QMenu> menu(w.BuildPopup());
    const QList<QAction*> acts = menu->actions();
    ASSERT_GE(acts.size(), 3);
    EXPECT_TRUE(acts[0]->isEnabled());
    EXPECT_FALSE(acts[1]->isEnabled());
    EXPECT_FALSE(acts[2]->isEnabled());
    purchase->setExpanded(false);

    ASSERT_TRUE(w.SelectKey(QStringLiteral("A%1").arg(id)));
    testwindows::ModalScript script;
    script.Expect<Tran_Types>([](Tran_Types* d) {
        d->txtttname->setText("Counter Sales 2");
        d->cmdok_Click();
    });
    w.Edit_Click();
    EXPECT_EQ(w.tv->currentItem()->text(0), QStringLiteral("Counter Sales 2"));
    EXPECT_FALSE(purchase->isExpanded()); // the tree was not rebuilt

    ASSERT_TRUE(w.SelectKey("GSales"));
    script.Expect<Tran_Types>([](Tran_Types* d) {
        d->txtttname->setText("Van Sales");
        d->Txt_short->setText("VAN");
        d->txtseries->setText("V");
        d->cmdok_Click();
    });
    w.New_Click();
    QTreeWidgetItem* added = w.tv->currentItem();
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->text(0), QStringLiteral("Van Sales"));
    EXPECT_EQ(added->parent(), w.tv->topLevelItem(w.tv->indexOfTopLevelItem(added->parent())));
    EXPECT_FALSE(purchase->isExpanded());
    const int newId = c().Scalar("SELECT TT_ID FROM TTYPES WHERE TType = 'Van Sales'").toInt();
    EXPECT_EQ(added->data(0, Qt::UserRole).toString(), QStringLiteral("A%1").arg(newId));
    menu.reset(w.BuildPopup());
    EXPECT_TRUE(menu->actions()[1]->isEnabled());
    EXPECT_TRUE(menu->actions()[2]->isEnabled());
    // The main window's maintenance commands reach the same handlers.
    EXPECT_TRUE(w.ChildCommand(childcmd::Refresh_Click, {}));
    EXPECT_TRUE(w.ChildCommand(childcmd::Options_Click, {}));
    EXPECT_FALSE(w.ChildCommand(childcmd::Preview_Click, {}));
}

TEST_P(TypeWindows, FindAccountPostsEveryItemOfANewType)
{
    c().Execute("INSERT INTO Accmst (Act_Id, Act_Name, Act_Code, Act_Cat, Act_MG) VALUES (900, 'Counter Income', 'CI', 'A', 'I'), "
                "(901, 'Counter Debtor', 'CD', 'A', 'A')");
    for (int i : {10, 11}) {
        c().Execute("INSERT INTO Items (Item_ID, Item_Name) VALUES (?, ?)", {i, QStringLiteral("Item %1").arg(i)});
        c().Execute("INSERT INTO Item_Grp (IC_ID, ITEM_ID, GRP_ID, Cat_Id, Item_Usage) VALUES (?, ?, 1, 0, 1)", {i + 100, i});
    }
    Tran_Types w(t->conn, "Sales", false, 0, 0);
    testwindows::ModalScript script;
    QStringList offered;
    script.Expect<SelectAcnt_SSF>([&](SelectAcnt_SSF* d) {
        for (int r = 0; r < d->Model()->rowCount(); ++r)
            offered << d->Model()->index(r, 2).data().toString();
        QTest::keyClicks(d->Txt_Name, "Counter I");
        QTest::keyClick(d->Txt_Name, Qt::Key_Return);
    });
    w.cmdfnd_Click();
    EXPECT_TRUE(offered.contains("Counter Income"));
    EXPECT_FALSE(offered.contains("Counter Debtor")); // income and expense accounts only
    EXPECT_EQ(w.Lbl_Accont->text(), QStringLiteral("Counter Income"));
    w.txtttname->setText("Counter");
    w.Txt_short->setText("CTR");
    w.txtseries->setText("C");
    w.cmdok_Click();
    EXPECT_EQ(c().Scalar("SELECT COUNT(*) FROM Ttype_Acnt WHERE TT_ID = ? AND Act_ID = 900", {w.TtId()}).toInt(), 2);
}

TEST_P(TypeWindows, AVoucherTypeKeepsAReportFileNoLongerShipped)
{
    const int id = Type("Receipts", "Cash Receipts");
    c().Execute("UPDATE TTYPES SET docfrmt = 'Receipt.rpt' WHERE TT_ID = ?", {id});
    Tran_Types w(t->conn, "Receipts", true, id, 0);
    ASSERT_TRUE(w.Opened());
    EXPECT_EQ(w.cmbdoctypes->currentIndex(), -1);
    w.cmdok_Click();
    EXPECT_EQ(c().Scalar("SELECT docfrmt FROM TTYPES WHERE TT_ID = ?", {id}).toString(), QStringLiteral("Receipt.rpt"));
}

TEST_P(TypeWindows, AnAskAtEachPrintTypeOpensAndKeepsItsMode)
{
    const int id = Type("Sales", "Counter Sales");
    c().Execute("UPDATE TTYPES SET Bl_PrintMode = 2 WHERE TT_ID = ?", {id});
    auto mode = [&] { return c().Scalar("SELECT Bl_PrintMode FROM TTYPES WHERE TT_ID = ?", {id}).toInt(); };
    {
        Tran_Types w(t->conn, "Sales", true, id, 0);
        ASSERT_TRUE(w.Opened());
        EXPECT_EQ(w.OPt_PrnType->checkedId(), -1); // neither "Dos" nor "Windows"
        w.resize(640, 620);
        w.show();
        w.SSt_TType->setCurrentIndex(ttypes::TabPrinting);
        Shot(&w, "Tran_Types_AskPrintMode");
        w.Txt_BLCopies->setText("3");
        w.cmdok_Click();
        EXPECT_EQ(mode(), 2);
        EXPECT_EQ(c().Scalar("SELECT Bl_Copies_1 FROM TTYPES WHERE TT_ID = ?", {id}).toInt(), 3);
    }
    // Choosing an option stores it.
    Tran_Types w(t->conn, "Sales", true, id, 0);
    ASSERT_TRUE(w.Opened());
    w.OPt_PrnType->button(1)->setChecked(true);
    w.cmdok_Click();
    EXPECT_EQ(mode(), 1);
}

INSTANTIATE_TEST_SUITE_P(Engines, TypeWindows, ::testing::Values(testsupport::Engine::SQLite), testsupport::EngineName);

} // namespace
