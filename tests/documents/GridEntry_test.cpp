#include "documents/GridEntry.h"
#include "DocFixtures.h"
#include "platform/msg/MsgBox.h"
#include "session/schema/Schema.h"
#include "support/TestSupport.h"

using namespace documents;
using namespace testsupport;
namespace lc = documents::linecol;

namespace {

ColWidths AllShown()
{
    ColWidths w{};
    w.fill(600);
    return w;
}

// Five filled lines with amounts 10, 20, 30, 40, 50.
std::unique_ptr<StockDocument> FiveLines(std::shared_ptr<DocSettings> s = docfix::Settings())
{
    auto doc = std::make_unique<StockDocument>(s);
    for (int i = 1; i <= 5; ++i)
        docfix::AddLine(*doc, {{lc::Qty, 1}, {lc::Rate, 10.0 * i}, {lc::Amount, 10.0 * i}, {lc::NetAmount, 10.0 * i}, {lc::Taxable, 10.0 * i}}, i);
    doc->lines.AddRow(); // the spare row
    return doc;
}

TEST(GridWalking, EnterAndShiftEnter)
{
    auto doc = FiveLines();
    const auto rules = WalkingRules();
    struct Case {
        const char* name;
        int key;
        bool shift;
        int row, col;
        bool col23Hidden;
        int toRow, toCol;
        bool consumed;
    };
    const Case cases[] = {
        {"shift+enter from the amount", Qt::Key_Return, true, 2, lc::Amount, false, 2, lc::Mrp, false},
        {"shift+enter from the sale type", Qt::Key_Return, true, 2, lc::SaleType, false, 2, lc::Unit, false},
        {"shift+enter from the code of row 3", Qt::Key_Return, true, 3, lc::Code, false, 2, lc::Oth8, false},
        {"shift+enter from the code of row 1", Qt::Key_Return, true, 1, lc::Code, false, 1, lc::Oth8, false},
        {"enter on discount, amount hidden", Qt::Key_Return, false, 2, lc::DiscPct, true, 2, lc::GstRate, true},
        {"enter on discount, amount shown", Qt::Key_Return, false, 2, lc::DiscPct, false, 2, lc::Discount, true},
        {"enter on the last column of a line", Qt::Key_Enter, false, 2, lc::Oth8, false, 3, lc::Code, true},
        {"enter on the last column of the last row", Qt::Key_Return, false, 6, lc::Oth8, false, 6, lc::Code, true},
        {"up on a line", Qt::Key_Up, false, 3, lc::Qty, false, 2, lc::Qty, true},
        {"down on a line", Qt::Key_Down, false, 3, lc::Qty, false, 4, lc::Qty, true},
    };
    for (const Case& c : cases) {
        KeyEvent k;
        k.key = c.key;
        k.shift = c.shift;
        k.focus = KeyFocus::NumberBox;
        k.row = c.row;
        k.col = c.col;
        k.rows = doc->lines.Rows();
        k.col23Hidden = c.col23Hidden;
        const KeyOutcome o = RunKeyRules(rules, *doc, k);
        EXPECT_EQ(o.row, c.toRow) << c.name;
        EXPECT_EQ(o.col, c.toCol) << c.name;
        EXPECT_EQ(o.consumed, c.consumed) << c.name;
        if (c.key == Qt::Key_Return && c.shift)
            EXPECT_EQ(o.movingBack, std::optional<bool>(true)) << c.name;
    }

    // Enter in the code cell: a changed code fills the line, an unchanged
    // one goes on to the trade type; the box still sees the key.
    KeyEvent k;
    k.key = Qt::Key_Return;
    k.focus = KeyFocus::CodeBox;
    k.row = 2;
    k.col = lc::Code;
    k.rows = doc->lines.Rows();
    k.text = "P2";
    k.tag = "P1";
    KeyOutcome o = RunKeyRules(rules, *doc, k);
    EXPECT_TRUE(o.fillItem);
    EXPECT_FALSE(o.consumed);
    k.tag = "P2";
    o = RunKeyRules(rules, *doc, k);
    EXPECT_FALSE(o.fillItem);
    EXPECT_EQ(o.col, lc::TradeType);
}

TEST(GridWalking, NumberBoxArrows)
{
    auto doc = FiveLines();
    auto rules = WalkingRules();
    for (KeyRule& r : NumberBoxRules())
        rules.push_back(r);
    KeyEvent k;
    k.focus = KeyFocus::NumberBox;
    k.rows = doc->lines.Rows();
    k.row = 6; // the empty spare row
    k.col = lc::Amount;
    k.text = "12";
    k.key = Qt::Key_Left;
    k.caret = 0;
    KeyOutcome o = RunKeyRules(rules, *doc, k);
    EXPECT_EQ(o.col, lc::Mrp);
    EXPECT_TRUE(o.consumed);
    k.selection = true; // a selection is edited, not walked
    o = RunKeyRules(rules, *doc, k);
    EXPECT_FALSE(o.consumed);
    k.selection = false;
    k.key = Qt::Key_Down; // the last row stays; without an item the code cell
    o = RunKeyRules(rules, *doc, k);
    EXPECT_EQ(o.row, 6);
    EXPECT_EQ(o.col, lc::Code);
    k.row = 1;
    k.key = Qt::Key_Up;
    o = RunKeyRules(rules, *doc, k);
    EXPECT_EQ(o.row, 1);
    EXPECT_TRUE(o.consumed);
}

TEST(CellEntry, EditorsLimitsAndWalking)
{
    auto doc = FiveLines(docfix::Settings([](DocSettings& s) { s.valueEdit = true; }));
    CellEntryState st;
    st.widths = AllShown();
    st.row = 2;
    st.itemRow = 2;
    doc->lines.Line(2).Set(lc::Qty, 7);

    st.col = lc::Free; // the free quantity cannot exceed the quantity
    CellEntry e = EnterCell(*doc, st);
    EXPECT_EQ(e.editor, EditorKind::NumberBox);
    EXPECT_DOUBLE_EQ(e.maxVal, 7);

    st.col = lc::Code;
    e = EnterCell(*doc, st);
    EXPECT_EQ(e.editor, EditorKind::CodeBox);
    EXPECT_EQ(e.maxLength, 15);
    st.readOnly = true; // a document opened for viewing: no editor
    EXPECT_EQ(EnterCell(*doc, st).editor, EditorKind::None);
    st.readOnly = false;

    // The net amount of the last row: a row is added, the code box on it.
    st.row = st.itemRow = doc->lines.Rows() - 1; // the spare row, filled
    doc->lines.Line(st.row).itemId = 9;
    doc->lines.Line(st.row).Set(lc::Qty, 1);
    st.col = lc::NetAmount;
    const int before = doc->lines.Rows();
    e = EnterCell(*doc, st);
    EXPECT_TRUE(e.addRow);
    EXPECT_EQ(doc->lines.Rows(), before + 1);
    EXPECT_EQ(e.row, st.row + 1);
    EXPECT_EQ(e.col, lc::Code);
    EXPECT_EQ(e.editor, EditorKind::CodeBox);

    // The net amount of an unfinished line: the cursor stays on it.
    const int open = e.row;
    doc->lines.Line(open).itemId = 3; // an item but no quantity yet
    st.row = st.itemRow = open;
    e = EnterCell(*doc, st);
    EXPECT_EQ(e.row, open);
    EXPECT_EQ(e.col, lc::Code);

    // Hidden columns are skipped in the walking direction, within the grid.
    st.row = st.itemRow = 2;
    st.widths[lc::Discount] = 0;
    st.col = lc::Discount;
    EXPECT_EQ(EnterCell(*doc, st).col, lc::GstRate);
    st.movingBack = true;
    EXPECT_EQ(EnterCell(*doc, st).col, lc::DiscPct);
    st.widths.fill(0);
    st.col = lc::Amount;
    e = EnterCell(*doc, st); // nothing shown: it stops at the grid's end
    EXPECT_EQ(e.editor, EditorKind::None);
}

TEST(GridRows, DeleteAndInsert)
{
    auto doc = FiveLines();
    const int rows = doc->lines.Rows();
    DeleteResult r = DeleteItemRow(*doc, 3, {QStringLiteral("Stock_Delv"), nullptr});
    ASSERT_TRUE(r.deleted);
    EXPECT_TRUE(doc->lines.Line(3).hidden);
    EXPECT_EQ(doc->lines.Rows(), rows + 1);
    QStringList shown;
    for (int row = 1; row <= 5; ++row)
        if (!doc->lines.Line(row).hidden)
            shown << doc->lines.Line(row).Text(lc::SNo);
    EXPECT_EQ(shown, (QStringList{"1.", "2.", "3.", "4."}));
    EXPECT_DOUBLE_EQ(r.gross, 10 + 20 + 40 + 50);

    // A line adjusted by later documents stays.
    doc->lines.Line(2).Set(lc::AdjustedQty, 1);
    r = DeleteItemRow(*doc, 2, {QStringLiteral("Stock_Delv"), nullptr});
    EXPECT_FALSE(r.deleted);
    EXPECT_EQ(r.message, "You cant't Delete this row.Related Information is found for this Item.");
    EXPECT_EQ(r.title, "VJ Vendora+ ");
    EXPECT_FALSE(doc->lines.Line(2).hidden);
    EXPECT_FALSE(DeleteItemRow(*doc, 7, {}).deleted); // the spare empty row

    // Insert before row 2: the former row 2 is numbered "3.".
    const int formerItem = doc->lines.Line(2).itemId;
    EXPECT_EQ(InsertItemRow(*doc, 2, true), 2);
    EXPECT_EQ(doc->lines.Line(2).itemId, 0);
    EXPECT_EQ(doc->lines.Line(3).itemId, formerItem);
    EXPECT_EQ(doc->lines.Line(3).Text(lc::SNo), "3.");
}

TEST(GridLines, SizeTyped)
{
    StockDocument doc(docfix::Settings([](DocSettings& s) { s.qtyEquation = 1; }));
    docfix::AddLine(doc, {{lc::Pieces, 4}, {lc::Rate, 10}});
    SizeTyped(doc, 1, QStringLiteral("2.5"));
    EXPECT_DOUBLE_EQ(doc.lines.Num(1, lc::Qty), 10);
    EXPECT_DOUBLE_EQ(doc.lines.Num(1, lc::Amount), 100);
    EXPECT_EQ(SizeTyped(doc, 1, QStringLiteral("ABCDEFGHIJKLMNOPQRST")), "ABCDEFGHIJKLMNO");
    EXPECT_EQ(doc.lines.Line(1).Text(lc::Size), "ABCDEFGHIJKLMNO");
}

class GridLineServices : public EngineTest {};

TEST_P(GridLineServices, ParamsAndSizes)
{
    TestDb t(GetParam());
    auto& c = *t.conn;
    for (const char* n : {"PM_Set", "Stock_Recd"})
        schema::EnsureTable(c, *schema::FindTable(QString::fromLatin1(n), schema::DbKind::Company));
    c.Execute("INSERT INTO PM_Set (pm_belongs, pm_belongs_id, pm_id, pm_default) VALUES ('I', 7, 5, NULL), "
              "('I', 7, 3, 'Red'), ('I', 8, 1, 'x')");
    c.Execute("INSERT INTO Stock_Recd (Recd_Id, Doc_Id, Ic_Id, Oth_Col2) VALUES (1, 1, 7, '12'), (2, 1, 7, '10'), "
              "(3, 2, 7, '12'), (4, 2, 8, '99')");
    StockDocument doc(docfix::Settings());
    docfix::AddLine(doc, {}, 7);
    docfix::AddLine(doc, {}, 9);
    doc.lines.Line(2).cell[lc::Code] = QStringLiteral("Q9");

    EXPECT_EQ(SetLineParamDefaults(c, doc, 1, true), "3,Red,5,");
    EXPECT_EQ(doc.lines.Line(1).Text(lc::ItemParams), "3,Red,5,");
    EXPECT_EQ(SetLineParamDefaults(c, doc, 1, false), "");
    EXPECT_EQ(doc.lines.Line(1).Text(lc::ItemParams), "");
    EXPECT_EQ(SetLineParamDefaults(c, doc, 2, true), "");

    EXPECT_EQ(FillSizeList(c, doc, 1, false), (QStringList{"10", "12"}));
    EXPECT_TRUE(FillSizeList(c, doc, 2, false).isEmpty());
    EXPECT_EQ(FillSizeList(c, doc, 2, true), (QStringList{"Q9"}));

    // The combos: sale types in their order, a choice with its number on the line.
    schema::EnsureTable(c, *schema::FindTable(QStringLiteral("SALE_TYPES"), schema::DbKind::Company));
    c.Execute("DELETE FROM Sale_Types");
    c.Execute("INSERT INTO Sale_Types (Sale_Type, Sale_Text) VALUES (4, 'Sample'), (0, 'Normal')");
    const std::vector<ComboChoice> sale = SaleTypeChoices(c);
    ASSERT_EQ(sale.size(), 2u);
    EXPECT_EQ(sale[0].text, "Normal");
    EXPECT_EQ(sale[1].id, 4);
    ComboChosen(doc, 1, lc::SaleType, sale[1]);
    EXPECT_EQ(doc.lines.Line(1).Text(lc::SaleType), "Sample");
    EXPECT_DOUBLE_EQ(doc.lines.Num(1, lc::SaleTypeId), 4);
    ComboChosen(doc, 1, lc::TradeType, TradeTypeChoices()[1]);
    EXPECT_EQ(doc.lines.Line(1).Text(lc::TradeType), "First");
    EXPECT_DOUBLE_EQ(doc.lines.Num(1, lc::TradeTypeCode), 1);
    ComboChosen(doc, 1, lc::Size, {0, QStringLiteral("12")});
    EXPECT_EQ(doc.lines.Line(1).Text(lc::Size), "12");
}

INSTANTIATE_TEST_SUITE_P(Engines, GridLineServices, AllEngines(), EngineName);

} // namespace
