#include "documents/ui/Stk_Tran.h"
#include "platform/msg/MsgBox.h"
#include "session/company/CompanyOptions.h"
#include "session/gst/GstSeeding.h"
#include "session/schema/Schema.h"
#include "shared/general/SessionState.h"
#include "shared/general/WindowRegistry.h"
#include "shared/general/mdlGeneral.h"
#include "StkTranWindows.h"
#include "support/CompanySession.h"
#include "support/TestSupport.h"

#include <QApplication>
#include <QDateEdit>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QTest>

using namespace testsupport;
using namespace documents;

namespace {

class StkTranTest : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        t = std::make_unique<TestDb>(GetParam());
        OpenCompanyYear(*t, 2024);
        LogInAdmin(QDate(2024, 6, 1));
        gGSTOn = 1;
        for (const char* n : {"Sysprm", "TTYPES", "CHRG_TYPES", "Charges", "ChrgSets", "TType_POptions", "Col_Captions",
                              "POS_Options", "Doc_Header", "NAME_TRAN", "Stock_Delv", "Item_Grp", "Items",
                              "SALE_TYPES", "Groups", "Ttype_Acnt", "DOCCHDET", "APM_VALUES", "Ttype_Prm",
                              "PVALUES", "Doc_Split", "CreditCard", "daybook"})
            schema::EnsureTable(*t->conn, *schema::FindTable(QString::fromLatin1(n), schema::DbKind::Company));
        auto& c = *t->conn;
        c.Execute("DELETE FROM TTYPES");
        c.Execute("UPDATE Sysprm SET Opt_Fld2 = 1");
        c.Execute("INSERT INTO TTYPES (TT_ID, TType, VouchType, InWard, FirstOr, trmode, SeriesType) VALUES "
                  "(5, 'GST Sales', 'Sales', 0, 1, 1, 1), (6, 'IGST Sales', 'Sales', 0, 0, 1, 1), "
                  "(-3, 'Stock Transfer', 'Transfer', 0, 0, 0, 0)");
        c.Execute("INSERT INTO TType_POptions (Tt_Id, Control_Id, Control_Value) VALUES (5, 20013, 1), (5, 20016, 1), "
                  "(5, 20017, 1), (5, 20018, 1), (5, 20019, 1), (5, 20004, 1), "
                  "(6, 20003, -1), (6, 20013, -1), (6, 20014, -1), (6, 20015, -1)");
        // Captions as the type window saves them.
        c.Execute("INSERT INTO Col_Captions (tt_id, col_id, col_cap) VALUES (5, 20016, 'CGST %'), (5, 20018, 'SGST %'), "
                  "(6, 20003, 'Discount (%)'), (6, 20013, 'HSN Code'), (6, 20014, 'IGST%'), (6, 20015, 'IGST Amt')");
        c.Execute("INSERT INTO Doc_Header (Doc_Id, TT_ID, Doc_Date) VALUES (77, 5, ?)", {QDate(2024, 5, 2)});
        documentsui::RegisterWindows();
    }
    void TearDown() override
    {
        stktranfixture::CloseStockWindows();
        gGSTOn = 0;
        gUserType.clear();
        gCompanyConn.reset();
        t.reset();
    }
    Stk_Tran* Open(QVariantMap vars)
    {
        return Stk_Tran::OpenStockDocument(vars, *t->conn, nullptr);
    }
    void Shot(QWidget* w, const char* name)
    {
        const QString dir = qEnvironmentVariable("VJ_SHOTS", QDir::tempPath());
        w->grab().save(dir + "/" + name);
    }
    std::unique_ptr<TestDb> t;
};

TEST_P(StkTranTest, NewGstSalesDocument)
{
    Stk_Tran* w = Open({{"TransId", 5}, {"edmode", false}});
    ASSERT_NE(w, nullptr);
    w->resize(1200, 700);
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    EXPECT_EQ(w->windowTitle(), "New : GST Sales");
    EXPECT_EQ(w->mTaskId(), 402);
    EXPECT_TRUE(w->Settings().lineTax);
    for (int col : {1, 2, 3, 4, 14, 21, 22, 23, 27, 28, 29, 30, 37})
        EXPECT_GT(w->ShownColumnWidth(col), 0) << col;
    for (int col : {5, 6, 25, 26, 38, 65, 125})
        EXPECT_EQ(w->ShownColumnWidth(col), 0) << col;
    EXPECT_EQ(w->ItemGrid()->model()->headerData(27, Qt::Horizontal).toString(), "CGST %");
    // The grid fills the window: the item name takes the room.
    int sum = 0;
    for (int col = 0; col < kShownColumns; ++col)
        sum += w->ShownColumnWidth(col);
    EXPECT_LE(sum, w->ItemGrid()->viewport()->width());
    EXPECT_GT(w->ShownColumnWidth(2), 2500 / 15);
    auto* ref = static_cast<QLabel*>(w->Control("lblrefno"));
    EXPECT_EQ(ref->text(), "Way Bill No");
    EXPECT_TRUE(w->SaveButton()->isVisible());
    auto* date = static_cast<QDateEdit*>(w->Control("DTP_Date"));
    EXPECT_EQ(date->date(), QDate(2024, 6, 1));
    Shot(w, "stk_tran_gst_sales.png");

    // Row 1 empty: closes without a question.
    EXPECT_TRUE(w->close());
    EXPECT_TRUE(ScriptedMsgBox::Instance().Shown().isEmpty());
}

// Every heading of the grid shows whole, on the GST and the IGST layout.
TEST_P(StkTranTest, GridHeadingsShowWhole)
{
    for (const auto& [type, shot] : {std::pair{5, "stk_tran_gst_headings.png"}, std::pair{6, "stk_tran_igst_headings.png"}}) {
        Stk_Tran* w = Open({{"TransId", type}, {"edmode", false}});
        ASSERT_NE(w, nullptr);
        w->resize(1200, 700);
        w->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
        QTableView* grid = w->ItemGrid();
        const QFontMetrics fm(grid->horizontalHeader()->font());
        QStringList shown;
        for (int col = 0; col < kShownColumns; ++col) {
            if (grid->isColumnHidden(col))
                continue;
            const QString heading = grid->model()->headerData(col, Qt::Horizontal).toString();
            shown << heading;
            EXPECT_LE(fm.horizontalAdvance(heading) + 6, grid->columnWidth(col))
                << "type " << type << " column " << col << " \"" << heading.toStdString() << "\"";
        }
        if (type == 6)
            EXPECT_TRUE(shown.contains("Discount (%)")) << shown.join(", ").toStdString();
        Shot(w, shot);
        delete w;
    }
}

TEST_P(StkTranTest, StockTransferAndTheCloseQuestion)
{
    gStockPointsOn = 1;
    gBranchesOn = 1;
    Stk_Tran* w = Open({{"TransId", -3}, {"edmode", false}});
    gStockPointsOn = 0;
    gBranchesOn = 0;
    ASSERT_NE(w, nullptr);
    w->resize(1100, 650);
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    EXPECT_EQ(w->mTaskId(), 404);
    EXPECT_TRUE(w->Control("Fra_Party")->isVisible());
    EXPECT_FALSE(w->Control("CmbStock_Point")->isVisible());
    EXPECT_FALSE(w->Control("Txt_Name")->isVisible());
    EXPECT_FALSE(w->Control("Fra_Mode")->isVisible());
    EXPECT_EQ(static_cast<QLabel*>(w->Control("Lbl_SM"))->text(), "Incharge");
    EXPECT_FALSE(w->Control("Fra_Charges")->isVisible());
    Shot(w, "stk_tran_transfer.png");

    // A line with an item: the question, and No keeps the window.
    w->Doc().lines.Line(1).itemId = 9;
    ScriptedMsgBox::Instance().Expect("Are You sure You want to Close the Document", vbNo);
    EXPECT_FALSE(w->close());
    EXPECT_TRUE(w->isVisible());
    ScriptedMsgBox::Instance().Expect("Are You sure You want to Close the Document", vbYes);
    EXPECT_TRUE(w->close());
    ScriptedMsgBox::Instance().VerifyDone();
}

// An existing document: edited under its lock; a second opener gets the
// message and no window until the first one closes.
TEST_P(StkTranTest, EditLockBetweenTwoOpeners)
{
    Stk_Tran* first = Open({{"TransId", 5}, {"edmode", true}, {"DocumentId", 77}});
    ASSERT_NE(first, nullptr);
    EXPECT_GT(first->EdFileId(), 0);
    EXPECT_EQ(first->windowTitle().left(4), "Edit");
    first->show();
    ScriptedMsgBox::Instance().Expect("This Document is Modifying by Another User");
    EXPECT_EQ(Open({{"TransId", 5}, {"edmode", true}, {"DocumentId", 77}}), nullptr);
    ScriptedMsgBox::Instance().VerifyDone();

    // Unchanged: closes without asking; a change asks.
    first->setDocChanged(true);
    ScriptedMsgBox::Instance().Expect("Are You sure You want to Close the Document", vbNo);
    EXPECT_FALSE(first->close());
    first->setDocChanged(false);
    EXPECT_TRUE(first->close());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    Stk_Tran* second = Open({{"TransId", 5}, {"edmode", true}, {"DocumentId", 77}});
    ASSERT_NE(second, nullptr);
    delete second;
    // A read-only document has no Save button and no question.
    Stk_Tran* ro = Open({{"TransId", 5}, {"edmode", true}, {"DocumentId", 77}, {"ReadOnlyDocument", true}});
    ASSERT_NE(ro, nullptr);
    ro->show();
    EXPECT_FALSE(ro->SaveButton()->isVisible());
    ro->setDocChanged(true);
    EXPECT_TRUE(ro->close());
    // An unknown type: its message, no window.
    ScriptedMsgBox::Instance().Expect("not in the document types");
    EXPECT_EQ(Open({{"TransId", 99}, {"edmode", false}}), nullptr);
    ScriptedMsgBox::Instance().VerifyDone();
}

TEST_P(StkTranTest, RegisteredOpenerAndTypeListHook)
{
    EXPECT_TRUE(registry::HasOpener("OpenStockDocument"));
    EXPECT_TRUE(registry::Open("OpenStockDocument", {{"TransId", 5}, {"edmode", false}}));
    Stk_Tran* shown = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* s = qobject_cast<Stk_Tran*>(w))
            shown = s;
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(shown->isVisible());
    EXPECT_EQ(shown->TransId(), 5);
}

INSTANTIATE_TEST_SUITE_P(Engines, StkTranTest, AllEngines(), EngineName);

} // namespace
