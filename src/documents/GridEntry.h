#pragma once
#include "documents/ItemGrid.h"
#include "documents/StockDocument.h"
#include "platform/db/Connection.h"
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

// Typing lines into the item grid without the view: which cell the cursor
// may rest on and which editor goes over it, the keys that walk the grid,
// inserting and deleting rows, and the line services the editors call.
namespace documents {

// ---- entering a cell ---------------------------------------------------------

enum class EditorKind {
    None,      // the grid keeps the focus; nothing is typed here
    CodeBox,   // item code, item name, batch
    TextBox,   // other values 1 and 2
    NumberBox, // every number cell
    SaleType,
    TradeType,
    SizeList,  // the size list of an issue document
};

// What the window knows besides the document when a cell is entered.
struct CellEntryState {
    int row = 1, col = 1;
    int itemRow = 1;          // the row the last entry completed on
    bool movingBack = false;  // Shift+Enter or Left: skip cells to the left
    bool readOnly = false;    // a document opened for viewing: no editor
    bool editMode = false;
    ColWidths widths{};       // 0 = hidden
    double stockShown = 1;    // the stock label of the line
    double itemMaxDisc = 100; // the item's maximum discount percent
    bool rateRestricted = false; // a rate on the line may not be changed by this user
    bool stopBillNegStock = false;  // StopBillNegStock
    bool chkMaxDiscInSale = false;  // ChkMaxDisc_In_Sale
    bool cashDiscPerPcs = false;    // Opt_Fld9 not 0
};

struct CellEntry {
    int row = 1, col = 1;     // the cell the cursor ends on
    bool addRow = false;      // a row was added under the last one first
    EditorKind editor = EditorKind::None;
    int maxLength = 0;        // text boxes
    double maxVal = 999999999.99; // number box; 0: no bound, -1: nothing typed
    int decimals = 2;
    bool locked = false;
    bool allowMinus = false;
};

// The first visible row from `from` to `to` that is not yet a line; `to`
// when all are.
int FirstIncompleteRow(const StockDocument& doc, int from, int to);

// Where the cursor lands when it enters (row, col) and which editor goes
// there.  The row guard keeps it from passing an unfinished line, removed
// lines and hidden columns are skipped (bounded by the grid), and the net
// amount column walks on to the code cell of the next row, adding a row
// under the last one; the document grows by that row here.
CellEntry EnterCell(StockDocument& doc, const CellEntryState& st);

// ---- keys --------------------------------------------------------------------

// The control that holds the focus when a key arrives.
enum class KeyFocus { Other, Grid, CodeBox, TextBox, NumberBox, Combo, HeaderField };

struct KeyEvent {
    int key = 0;              // Qt::Key
    bool shift = false;
    KeyFocus focus = KeyFocus::Other;
    int row = 1, col = 1, rows = 2; // rows counts the caption row
    QString text, tag;        // the editor's text; the code box's text at entry
    int caret = 0;
    bool selection = false;
    bool comboListOpen = false;
    bool col23Hidden = false;
};

struct KeyOutcome {
    bool consumed = false;    // the focused control does not see the key
    bool ended = false;       // no later rule runs
    int row = 1, col = 1;     // the new current cell
    std::optional<bool> movingBack;
    bool fillItem = false;    // place the code box's item on the line first
    bool lineCharges = false; // open the line charges of the row
    bool comboListClosed = false;
    QString setText;          // "0." into an empty quantity box
};

// One rule of the screen's key handling: it may move the cursor, consume
// the key or end the handling.
struct KeyRule {
    const char* name;
    std::function<void(const StockDocument&, const KeyEvent&, KeyOutcome&)> run;
};
// The walking rules in the order they are tried; other rules (the hot keys)
// are added to the same list by the window.
std::vector<KeyRule> WalkingRules();
// The number box's own arrow keys, tried after the screen's rules.
std::vector<KeyRule> NumberBoxRules();
// Runs the rules in order on one key.
KeyOutcome RunKeyRules(const std::vector<KeyRule>& rules, const StockDocument& doc, const KeyEvent& k);

// Whether a character typed into the number box is kept: a Sales document
// with the MRP-less-rate discount takes no typing in the discount cells.
bool NumberBoxTakesTyping(const DocSettings& s, int col);

// ---- rows --------------------------------------------------------------------

// Inserts an empty row before (or after) `row` and numbers the visible rows;
// returns the row of the new one.
int InsertItemRow(StockDocument& doc, int row, bool before);

inline const QString kLineInUseMessage =
    QStringLiteral("You cant't Delete this row.Related Information is found for this Item.");
inline const QString kSerialsUsedMessage =
    QStringLiteral("Related Information Found for this Document In 'Stock_Values' Table");

struct DeleteContext {
    QString lineTable;        // "Stock_Recd" or "Stock_Delv"
    db::Connection* conn = nullptr; // for the issued serial numbers of a received line
};
struct DeleteResult {
    bool deleted = false;
    QString message, title;   // why not
    bool releaseReservation = false; // an unsaved issue line's own reservation goes back
    int lastLine = 0;
    double gross = 0, net = 0;
};
// Hides a line (a saved line's stock effects go with the next save), adds an
// empty row, numbers the rows and recomputes the totals.  A line already
// adjusted by later documents, or whose received serials were issued, stays.
DeleteResult DeleteItemRow(StockDocument& doc, int row, const DeleteContext& ctx);

// ---- line services -----------------------------------------------------------

// The item's parameters and their defaults as the line keeps them,
// "3,Red,5," (empty when parameters are off or the item has none).
QString ItemParamDefaults(db::Connection& c, int icId, bool itemParamsOn);
// The item's parameters with their defaults into column 64 ("3,Red,5,"),
// emptied when the item has none or parameters are off.
QString SetLineParamDefaults(db::Connection& c, StockDocument& doc, int row, bool itemParamsOn);
// The sizes the line's item was received in (or its code alone under the
// quality-code option); the first is the one selected.
QStringList FillSizeList(db::Connection& c, const StockDocument& doc, int row, bool qualityCodeOn);

// The choices of the sale-type and trade-type combos: the sale types in
// their order, and the two trade types ("Second" 0, "First" 1).
struct ComboChoice {
    int id = 0;
    QString text;
};
std::vector<ComboChoice> SaleTypeChoices(db::Connection& c);
std::vector<ComboChoice> TradeTypeChoices();
// A choice made in a combo cell (sale type, trade type or size) goes on the
// line with the values that follow from it; other columns are left alone.
void ComboChosen(StockDocument& doc, int row, int col, const ComboChoice& choice);

constexpr int kSizeMaxLength = 15;
// A size typed into the size cell: kept to 15 characters; under a quantity
// equation the quantity and amount follow.  Returns the size kept.
QString SizeTyped(StockDocument& doc, int row, const QString& text);

} // namespace documents
