#pragma once
#include "documents/ItemGrid.h"
#include "documents/ItemLines.h"
#include "documents/StockDocumentIO.h"

// Placing an item on a line: the lookup by typed code or by the grid's
// column, and every column of the line taken from the item, the party and
// the document type.  The window does what the result asks next.
namespace documents {

// What an entry window keeps for its fills: read once, searched in memory.
struct LineFillCache {
    LineFillSettings opts;
    DiscountStructures discounts;
    std::vector<ItemListRow> items;
    bool itemsLoaded = false;
    // Reads the options, the discount structures and (on first use) the
    // type's item list.
    void Load(db::Connection& c, const DocSettings& s);
    const std::vector<ItemListRow>& Items(db::Connection& c, const DocSettings& s);
};

// What the window hands the fill besides the document.
struct FillInputs {
    int column = linecol::Code;      // the grid's current column
    QString codeBoxText;             // the in-grid code box
    int partyId = 0;                 // the party box's account (0: none)
    int partyRateType = 0;           // AccAdr.Act_Rate of that party
    bool creditCard = false;         // payment mode "Credit Card"
    int stockPointId = 0;            // the header's stock point (0: none chosen)
    int firstStockPointId = 1;       // the first entry of the header's list
    bool stockPointsOn = false;      // the company keeps stock per stock point
    bool editMode = false;           // an existing document is open
    QString modeText;                // the window's view mode
    ColWidths widths{};              // 0 = hidden
};

enum class FillNext {
    Placed,        // the line holds the item; go to `column` of `row`
    NotFound,      // show `message`; the line is unchanged
    Quiet,         // nothing found, nothing to say (code-and-name search on)
    OpenPickList,  // the line was reset; open the item pick list
    SelectBatch,   // a batch-tracked item on an issue: the batch dialog
    PieceLengths,  // the piece-lengths dialog
};

struct FillResult {
    FillNext next = FillNext::NotFound;
    QString message;
    int row = 0, column = 0;
    int icId = 0;
    bool description = false;  // also open the item description dialog
    bool stockPointChosen = false; // the header had none: the first was taken
    double stock = 0;          // in the line's pack, when shown
    bool stockShown = false;
    std::optional<double> maxDiscPct; // the cap of the line's discount, when the party path set one
};

inline const QString kNoItemsMessage = QStringLiteral("There is no Items. Create Items in setup menu");
QString NoItemMessage(const QString& code);

// Fills row `row` from the item whose code is `code` exactly (bound, so any
// character is found as typed), or,
// with an empty code, from the item list by the grid's column.  A failure
// leaves the line as it was and the grid guard as it was.
FillResult FillItemLine(StockDocument& doc, int row, QString code, const DocContext& ctx, LineFillCache& cache,
                        const FillInputs& in);

// Writes one found item into the row (the steps after the lookup).
FillResult PlaceItem(StockDocument& doc, int row, const ItemListRow& item, const DocContext& ctx,
                     LineFillCache& cache, const FillInputs& in);

} // namespace documents
