#include "documents/DocCalc.h"
#include "documents/ui/Stk_Tran.h"
#include "platform/msg/MsgBox.h"
#include "session/company/CompanyOptions.h"
#include "session/gst/GstSeeding.h"
#include "session/login/LoginOptions.h"
#include "session/schema/Schema.h"
#include "shared/general/SessionState.h"
#include "shared/general/WindowRegistry.h"
#include "shared/general/mdlGeneral.h"
#include "shared/lists/ui/ItemPickList.h"
#include "StkTranWindows.h"
#include "support/CompanySession.h"
#include "support/TestSupport.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTableView>
#include <QTest>

using namespace testsupport;
using namespace documents;
namespace lc = documents::linecol;

namespace {

// Stands in for the item side's pick list: hands back item 2.
class FakePick : public QDialog, public ItemPickList {
public:
    using QDialog::QDialog;
    void SetPackCol(int) override {}
    void FillGrid(const QString& sql, const QVariantList& params) override
    {
        lastSql = sql;
        lastParams = params;
    }
    int exec() override
    {
        gSelectedIcId = 2;
        return Accepted;
    }
    static inline QString lastSql;
    static inline QVariantList lastParams;
};

class StkTranLinesTest : public EngineTest {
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
                              "POS_Options", "Doc_Header", "Items", "Item_Grp", "Groups", "Ttype_Acnt",
                              "Dis_Structure", "Stock_Recd", "Stock_Delv", "NAME_TRAN", "SALE_TYPES", "AccAdr", "Ttype_Prm"})
            schema::EnsureTable(*t->conn, *schema::FindTable(QString::fromLatin1(n), schema::DbKind::Company));
        auto& c = *t->conn;
        c.Execute("DELETE FROM TTYPES");
        c.Execute("UPDATE Sysprm SET Opt_Fld2 = 1");
        c.Execute("INSERT INTO TTYPES (TT_ID, TType, VouchType, InWard, FirstOr, trmode, SeriesType, Type_Rate) "
                  "VALUES (5, 'GST Sales', 'Sales', 0, 1, 1, 1, 1)");
        c.Execute("INSERT INTO TType_POptions (Tt_Id, Control_Id, Control_Value) VALUES (5, 20013, 1), (5, 20016, 1), "
                  "(5, 20017, 1), (5, 20018, 1), (5, 20019, 1), (5, 20004, 1)");
        c.Execute("INSERT INTO Items (Item_ID, Item_Code, Item_Name) VALUES (1, 'P1', 'Primer 1 Ltr'), "
                  "(2, 'O''NEIL', 'Oneil Brush 2 Inch')");
        c.Execute("INSERT INTO Item_Grp (IC_ID, ITEM_ID, GRP_ID, Sale_PACK, Srate, PsTax, CGST, SGST, GSTCess, HSNCODE, "
                  "Itm_Stat) VALUES (1, 1, 1, 'LTR', 1234.5, 18, 9, 9, 1, '3208', 0), "
                  "(2, 2, 1, 'PCS', 50, 12, 6, 6, 0, '9603', 0)");
        documentsui::RegisterWindows();
        registry::RegisterFactory(kItemPickListName, [](QWidget* parent) { return new FakePick(parent); });
    }
    void TearDown() override
    {
        stktranfixture::CloseStockWindows();
        gGSTOn = 0;
        gStopBillNegStock = 0;
        gUserType.clear();
        gCompanyConn.reset();
        t.reset();
    }
    // A new sales document, shown.
    Stk_Tran* OpenShown()
    {
        Stk_Tran* w = Stk_Tran::OpenStockDocument({{"TransId", 5}, {"edmode", false}}, *t->conn, nullptr);
        if (!w)
            return nullptr;
        w->resize(1200, 600);
        w->show();
        return QTest::qWaitForWindowExposed(w) ? w : nullptr;
    }
    QLineEdit* EditCode(Stk_Tran* w, int row, int col = lc::Code)
    {
        const QModelIndex idx = w->ItemGrid()->model()->index(row - 1, col);
        w->ItemGrid()->setCurrentIndex(idx);
        w->ItemGrid()->edit(idx);
        return qobject_cast<QLineEdit*>(w->ItemGrid()->indexWidget(idx));
    }
    std::unique_ptr<TestDb> t;
};

TEST_P(StkTranLinesTest, CodeCellFillsLines)
{
    Stk_Tran* w = OpenShown();
    ASSERT_NE(w, nullptr);
    StockDocument& doc = w->Doc();

    // A typed code, Enter: the item goes on the line.
    QLineEdit* box = EditCode(w, 1);
    ASSERT_NE(box, nullptr);
    QTest::keyClicks(box, "P1");
    QTest::keyClick(box, Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([&] { return doc.lines.Line(1).itemId == 1; }, 3000));
    EXPECT_EQ(doc.lines.DisplayText(1, lc::Rate), "1,234.50");
    EXPECT_EQ(doc.lines.DisplayText(1, lc::CgstRate), "9.00");
    EXPECT_EQ(doc.lines.DisplayText(1, lc::TaxRate), "19.00");
    EXPECT_NE(w->ItemGrid()->currentIndex().column(), lc::Code);
    RecomputeLine(doc, 1, lc::Qty, 2.0);

    // F2 in the code cell: the pick list's item on row 2.
    box = EditCode(w, 2);
    ASSERT_NE(box, nullptr);
    QTest::keyClick(box, Qt::Key_F2);
    ASSERT_TRUE(QTest::qWaitFor([&] { return doc.lines.Line(2).itemId == 2; }, 3000));
    EXPECT_EQ(doc.lines.Line(2).Text(lc::Code), "O'NEIL");
    EXPECT_EQ(t->conn->OpenRecordset(FakePick::lastSql, FakePick::lastParams).RecordCount(), 2);
    RecomputeLine(doc, 2, lc::Qty, 3.0);
    EXPECT_EQ(doc.lines.DisplayText(2, lc::CgstAmt), "9.00"); // tax amounts in rupees and paise

    // An unknown code: the message, the row as it was.
    ScriptedMsgBox::Instance().Expect("No One Item Found with this Code 'ZZ'");
    const FillResult r = w->FillItemLine(3, QStringLiteral("ZZ"));
    EXPECT_EQ(r.next, FillNext::NotFound);
    EXPECT_EQ(doc.lines.Line(3).itemId, 0);
    ScriptedMsgBox::Instance().VerifyDone();

    w->FillItemLine(1, QString(), lc::Qty); // refreshes the totals shown
    EXPECT_EQ(static_cast<QLabel*>(w->Control("LblGross"))->text(), "2,619.00");
    EXPECT_EQ(static_cast<QLabel*>(w->Control("Lbl_NetAmt"))->text(), "3,106.11");
    const QString dir = qEnvironmentVariable("VJ_SHOTS", QDir::tempPath());
    w->grab().save(dir + "/stk_tran_two_lines.png");
}

TEST_P(StkTranLinesTest, TypingLinesAndQuantityBox)
{
    Stk_Tran* w = OpenShown();
    ASSERT_NE(w, nullptr);
    StockDocument& doc = w->Doc();
    for (int row = 1; row <= 3; ++row) {
        ASSERT_EQ(w->FillItemLine(row, row == 2 ? QStringLiteral("O'NEIL") : QStringLiteral("P1")).next, FillNext::Placed);
        RecomputeLine(doc, row, lc::Qty, double(row));
    }

    // Typed letters: all capitals in the code cell, a capital first in the
    // name cell; a leading blank is refused.
    QLineEdit* box = EditCode(w, 4);
    ASSERT_NE(box, nullptr);
    QTest::keyClicks(box, " ab\"");
    EXPECT_EQ(box->text(), "AB");
    QTest::keyClick(box, Qt::Key_Escape);
    QLineEdit* nameBox = EditCode(w, 4, lc::ItemName);
    ASSERT_NE(nameBox, nullptr);
    QTest::keyClicks(nameBox, " ab");
    EXPECT_EQ(nameBox->text(), "Ab");
    QTest::keyClick(nameBox, Qt::Key_Escape);

    // A quantity typed into its box recomputes the line.
    QLineEdit* qtyBox = EditCode(w, 3, lc::Qty);
    ASSERT_NE(qtyBox, nullptr);
    qtyBox->selectAll();
    QTest::keyClicks(qtyBox, "4");
    const QString dir = qEnvironmentVariable("VJ_SHOTS", QDir::tempPath());
    w->grab().save(dir + "/stk_tran_three_lines_qty_box.png");
    QTest::keyClick(qtyBox, Qt::Key_Tab);
    EXPECT_DOUBLE_EQ(doc.lines.Num(3, lc::Qty), 4);
    EXPECT_DOUBLE_EQ(doc.lines.Num(3, lc::Amount), 4 * 1234.5);

    // The row menu: delete line 2, the others numbered again.
    w->ItemGrid()->setCurrentIndex(w->ItemGrid()->model()->index(1, lc::Code));
    const int rows = doc.lines.Rows();
    EXPECT_TRUE(w->ChildCommand(childcmd::DeleteRow, {}));
    EXPECT_TRUE(doc.lines.Line(2).hidden);
    EXPECT_TRUE(w->ItemGrid()->isRowHidden(1));
    EXPECT_EQ(doc.lines.Rows(), rows + 1);
    EXPECT_EQ(doc.lines.DisplayText(3, lc::SNo), "2.");
    delete w;

    // A document opened read-only offers no editor.
    w = Stk_Tran::OpenStockDocument({{"TransId", 5}, {"edmode", false}, {"ReadOnlyDocument", true}}, *t->conn, nullptr);
    ASSERT_NE(w, nullptr);
    w->show();
    EXPECT_EQ(EditCode(w, 1), nullptr);
}

// The editor over the current cell, or the grid when the cell has none.
QWidget* Focused(Stk_Tran* w)
{
    QWidget* e = w->ItemGrid()->indexWidget(w->ItemGrid()->currentIndex());
    return e ? e : w->ItemGrid();
}

std::pair<int, int> Cell(Stk_Tran* w)
{
    const QModelIndex i = w->ItemGrid()->currentIndex();
    return {i.row() + 1, i.column()};
}

TEST_P(StkTranLinesTest, TypingLinesByKeysOnly)
{
    Stk_Tran* w = OpenShown();
    ASSERT_NE(w, nullptr);
    StockDocument& doc = w->Doc();
    QTableView* grid = w->ItemGrid();
    grid->setCurrentIndex(grid->model()->index(0, lc::Code));

    const char* codes[] = {"P1", "O'NEIL", "P1"};
    for (int row = 1; row <= 3; ++row) {
        auto* box = qobject_cast<QLineEdit*>(Focused(w));
        ASSERT_NE(box, nullptr) << row;
        EXPECT_EQ(Cell(w), std::make_pair(row, int(lc::Code)));
        QTest::keyClicks(box, codes[row - 1]);
        QTest::keyClick(box, Qt::Key_Return);
        ASSERT_TRUE(QTest::qWaitFor([&] { return doc.lines.Line(row).itemId > 0; }, 3000)) << row;
        // Enter walks on to the quantity; type it, then Enter on to the next row.
        for (int n = 0; n < 40 && Cell(w).second != lc::Qty; ++n)
            QTest::keyClick(Focused(w), Qt::Key_Return);
        ASSERT_EQ(Cell(w), std::make_pair(row, int(lc::Qty)));
        box = qobject_cast<QLineEdit*>(Focused(w));
        ASSERT_NE(box, nullptr);
        box->selectAll();
        QTest::keyClicks(box, QByteArray::number(row));
        if (row == 3) {
            const QString dir = qEnvironmentVariable("VJ_SHOTS", QDir::tempPath());
            w->grab().save(dir + "/stk_tran_typed_three_lines.png");
        }
        QTest::keyClick(box, Qt::Key_Return);
        EXPECT_DOUBLE_EQ(doc.lines.Num(row, lc::Qty), row);
        for (int n = 0; n < 40 && Cell(w).first == row; ++n)
            QTest::keyClick(Focused(w), Qt::Key_Return);
        ASSERT_EQ(Cell(w), std::make_pair(row + 1, int(lc::Code)));
    }
    // Walking through the cells with Enter changed none of them.
    EXPECT_EQ(doc.lines.DisplayText(1, lc::Amount), "1,234.50");
    EXPECT_EQ(doc.lines.DisplayText(2, lc::Amount), "100.00");
    EXPECT_EQ(doc.lines.DisplayText(3, lc::Amount), "3,703.50");
    EXPECT_EQ(doc.lines.DisplayText(3, lc::NetAmount), "4,407.17");
    // The totals strip follows every typed value, with no other refresh.
    auto label = [&](const char* n) { return static_cast<QLabel*>(w->Control(n))->text(); };
    EXPECT_TRUE(QTest::qWaitFor([&] { return label("lblQtyTot").toDouble() == 6; }, 2000)) << label("lblQtyTot").toStdString();
    // The taxable total of lines without discount is their amounts: the
    // tax's parts add up to the tax, no paisa is lost in the halving.
    EXPECT_EQ(label("LblGross"), "5,038.00");
}

TEST_P(StkTranLinesTest, KeysWalkTheWindowsGrid)
{
    Stk_Tran* w = OpenShown();
    ASSERT_NE(w, nullptr);
    StockDocument& doc = w->Doc();
    QTableView* grid = w->ItemGrid();
    for (int row = 1; row <= 3; ++row) {
        ASSERT_EQ(w->FillItemLine(row, QStringLiteral("P1")).next, FillNext::Placed);
        RecomputeLine(doc, row, lc::Qty, 2.0);
    }
    // Columns this type hides, shown here for the walk.
    for (int col : {lc::TradeType, lc::SaleType, lc::Mrp, lc::SaleRatePrice, lc::GstRate, lc::Oth8}) {
        grid->setColumnHidden(col, false);
        grid->setColumnWidth(col, 40);
    }
    grid->setColumnHidden(lc::Discount, true);

    struct Case {
        int row, col;
        bool shift;
        int toRow, toCol;
    } cases[] = {
        {1, lc::Amount, true, 1, lc::Mrp},
        {1, lc::SaleType, true, 1, lc::ItemName}, // to column 3, the unit, which is never entered
        {1, lc::DiscPct, false, 1, lc::GstRate},  // column 23 hidden
        {3, lc::Code, true, 2, lc::Oth8},
    };
    for (const Case& c : cases) {
        grid->setCurrentIndex(grid->model()->index(c.row - 1, c.col));
        ASSERT_EQ(Cell(w), std::make_pair(c.row, c.col));
        QTest::keyClick(Focused(w), Qt::Key_Return, c.shift ? Qt::ShiftModifier : Qt::NoModifier);
        EXPECT_EQ(Cell(w), std::make_pair(c.toRow, c.toCol)) << c.row << "," << c.col;
    }

    // Entering the net amount of an unfinished line: the cursor stays on it,
    // in the code box.
    grid->setCurrentIndex(grid->model()->index(3, lc::Code));
    grid->setCurrentIndex(grid->model()->index(3, lc::NetAmount));
    EXPECT_EQ(Cell(w), std::make_pair(4, int(lc::Code)));
    EXPECT_NE(qobject_cast<QLineEdit*>(Focused(w)), nullptr);

    // A cell without an editor takes no typing.
    grid->setCurrentIndex(grid->model()->index(0, lc::HsnCode));
    ASSERT_EQ(w->CurrentEntry().editor, EditorKind::None);
    QTest::keyClicks(grid, "77");
    EXPECT_EQ(doc.lines.Line(1).Text(lc::HsnCode), "3208");
    EXPECT_EQ(grid->indexWidget(grid->currentIndex()), nullptr);

    // The free quantity cannot pass the line's quantity.
    grid->setCurrentIndex(grid->model()->index(0, lc::Free));
    auto* box = qobject_cast<QLineEdit*>(Focused(w));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(w->CurrentEntry().maxVal, 2);
    box->selectAll();
    QTest::keyClicks(box, "5");
    ScriptedMsgBox::Instance().Expect("The value must be between -2 and 2.");
    QTest::keyClick(box, Qt::Key_Return);
    ScriptedMsgBox::Instance().VerifyDone();
    EXPECT_EQ(doc.lines.Num(1, lc::Free), 0);
    QTest::keyClick(Focused(w), Qt::Key_Up); // Up on a line: one row up, the grid still usable
    EXPECT_EQ(Cell(w).first, 1);
}

TEST_P(StkTranLinesTest, WindowSettingsReachTheEditors)
{
    // The discount set from MRP less rate takes no typing; billing stops on no stock.
    t->conn->Execute("UPDATE Sysprm SET SetDiscAmt_MRP_Minus_SRate = 1");
    gStopBillNegStock = 1;
    Stk_Tran* w = OpenShown();
    ASSERT_NE(w, nullptr);
    StockDocument& doc = w->Doc();
    ASSERT_EQ(w->FillItemLine(1, QStringLiteral("P1")).next, FillNext::Placed);
    RecomputeLine(doc, 1, lc::Qty, 2.0);
    struct Case {
        int col;
        double stock;
        bool typing;
    } cases[] = {{lc::Qty, 0, false}, {lc::Qty, 5, true}, {lc::DiscPct, 5, false}, {lc::Rate, 5, true}};
    for (const Case& c : cases) {
        doc.lines.Line(1).Set(lc::Stock, c.stock);
        QLineEdit* box = EditCode(w, 1, c.col);
        ASSERT_NE(box, nullptr) << c.col;
        EXPECT_EQ(!box->isReadOnly(), c.typing) << c.col << " stock " << c.stock;
        QTest::keyClick(box, Qt::Key_Escape);
        w->ItemGrid()->setCurrentIndex(w->ItemGrid()->model()->index(0, lc::Code));
    }
}

INSTANTIATE_TEST_SUITE_P(Engines, StkTranLinesTest, AllEngines(), EngineName);

} // namespace
